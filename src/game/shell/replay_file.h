#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "kits/vehicle/replay_recorder.h"

namespace game {

// A replay to watch again later: the scene it was driven in, the saved
// settings that scene is built from (its level, the car) and the tape.
struct ReplayFile {
  std::string scene;
  std::vector<std::pair<std::string, int>> settings;
  vehicle::ReplayTape tape;
};

// "TRRP", a version, the scene and settings, the tape's checkpoints, steps,
// end and other vehicles, and a CRC-32 of everything before it.
// Little-endian throughout.
inline constexpr int kReplayVersion = 1;

std::string EncodeReplay(const ReplayFile& file);
// The replay, or nothing with the reason in `error`.
std::optional<ReplayFile> DecodeReplay(std::string_view bytes, std::string& error);

// "replays/LastRun.replay" beside the saved progress; empty while the
// progress is kept in memory only.
std::filesystem::path LastReplayPath();
// Through a temporary file, so a crash midway leaves the old one. False,
// logged, on failure.
bool SaveReplay(const std::filesystem::path& file, const ReplayFile& replay);
// Nothing, with the log line "Replay <file>: refused, <reason>", when the
// file is missing, damaged or from another version.
std::optional<ReplayFile> LoadReplayFile(const std::filesystem::path& file);

}  // namespace game
