#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "kits/vehicle/controls_track.h"

namespace game {

// A saved run: what was driven, in how long, with which car.
struct GhostRun {
  std::shared_ptr<const vehicle::ControlsTrack> track;
  float seconds = 0;  // the run's time on the level's clock
  int vehicle = 0;    // the car it was driven with
};

// The ghost file: "TRGH", a version, the run's figures, its steps and poses,
// and a CRC-32 of everything before it. Little-endian throughout.
inline constexpr int kGhostVersion = 1;

std::string EncodeGhost(const GhostRun& run);
// The run, or nothing with the reason in `error` (damaged, cut short, from
// another version, absurd figures).
std::optional<GhostRun> DecodeGhost(std::string_view bytes, std::string& error);

// Where a level's ghost lives: a "ghosts" folder beside the saved progress
// ("ghosts/Stunt3.ghost"); empty while the progress is kept in memory only.
std::filesystem::path GhostPath(const char* mode, int level);
// Writes the run in place of the level's ghost (through a temporary file,
// so a crash midway leaves the old one). False, logged, on failure.
bool SaveGhost(const char* mode, int level, const GhostRun& run);
// The level's ghost; nothing when it has none, and nothing with a logged
// line when its file is damaged or old.
std::optional<GhostRun> LoadGhost(const char* mode, int level);
std::optional<GhostRun> LoadGhostFile(const std::filesystem::path& file);

}  // namespace game
