#pragma once

#include <filesystem>

namespace engine {

// The folder of the game's data files (levels, fonts, sounds): the
// TURBO_ASSETS_DIR environment variable if set, else the first "assets",
// "share/turboramp/assets" or "share/games/turboramp/assets" found beside the
// running executable or up to three folders above it, so a build tree, a moved
// build tree, an install prefix and the Debian package all find theirs. Empty (and logged once)
// when there is none.
std::filesystem::path AssetsFolder();

// The same search from a given executable path.
std::filesystem::path FindAssetsFolder(const std::filesystem::path& executable);

}  // namespace engine
