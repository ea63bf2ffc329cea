#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

inline constexpr std::string_view kSaveFileName = "saves.db";

// $XDG_DATA_HOME/turboramp, else ~/.local/share/turboramp; empty when the
// environment names no home at all.
std::filesystem::path DefaultDataDir();
// DefaultDataDir() / kSaveFileName; empty (memory only) without a data folder.
std::filesystem::path DefaultSaveFile();

}  // namespace engine
