#pragma once

#include <filesystem>

namespace engine {

// The folder of the game's data files (levels, fonts, sounds): the
// TURBO_ASSETS_DIR environment variable if set, else the first "assets" or
// "share/turboramp/assets" found beside the running executable or up to three
// folders above it, so a build tree, a moved build tree and an install prefix
// all find theirs. Empty (and logged once) when there is none.
std::filesystem::path AssetsFolder();

// The same search from a given executable path.
std::filesystem::path FindAssetsFolder(const std::filesystem::path& executable);

}  // namespace engine
