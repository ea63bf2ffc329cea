/*
 * Turns a run into the ghost file's bytes and back, and stores those bytes per mode and level.
 * Steps are written as differences, a mask of changed controls followed by their new values, while
 * poses are written whole. EncodeGhost and DecodeGhost must walk the header, steps, poses and
 * checksum in the same order. Decoding checks the checksum, version and counts before it sizes the
 * lists, and returns a reason instead of a partial run.
 */
#include "game/shell/ghost_file.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "game/shell/saved_bytes.h"

namespace game {

namespace {

constexpr char kMagic[4] = {'T', 'R', 'G', 'H'};
// 24 bytes in all; with the checksum at the end, the shortest file DecodeGhost accepts for reading
// is 28.
constexpr size_t kHeader = 4 + 2 + 2 + 4 + 4 + 4 + 4;  // magic .. pose count
constexpr int kFields = 5;
// Three floats of position and four of rotation, 28 bytes.
constexpr size_t kPoseBytes = size_t{7} * 4;
// Ten hours of steps: anything more is not a run this game recorded.
constexpr uint32_t kMostSteps = 1'800'000;
constexpr uintmax_t kMostBytes = 64u << 20;

}  // namespace

namespace {

// This order fixes both the mask bits and the order of the values in the file. DecodeGhost
// rebuilds a step from the same five positions, so a change here changes the format.
std::array<float, kFields> Fields(const vehicle::VehicleControls& c) {
  return {c.throttle, c.brake, c.steer, c.handbrake, c.nitro};
}

std::optional<GhostRun> Cut(std::string& error) {
  error = "figures do not fit the file";
  return std::nullopt;
}

bool Finite(const vehicle::TrackPose& p) {
  for (int i = 0; i < 3; ++i)
    if (!std::isfinite(p.position[i])) return false;
  for (int i = 0; i < 4; ++i)
    if (!std::isfinite(p.rotation[i])) return false;
  return true;
}

}  // namespace

std::string EncodeGhost(const GhostRun& run) {
  // Stands in for a missing track, so such a run is written with no steps and no poses.
  static const vehicle::ControlsTrack kNone;
  const vehicle::ControlsTrack& t = run.track ? *run.track : kNone;
  ByteWriter w;
  w.Raw({kMagic, 4});
  w.U16(kGhostVersion);
  w.U16(static_cast<uint16_t>(t.poseEvery));
  w.F32(run.seconds);
  w.U32(static_cast<uint32_t>(run.vehicle));
  w.U32(static_cast<uint32_t>(t.steps.size()));
  w.U32(static_cast<uint32_t>(t.poses.size()));
  // Each step: a byte saying which controls changed since the step before,
  // then those, exactly.
  vehicle::VehicleControls before{};
  for (const auto& s : t.steps) {
    const std::array<float, kFields> now = Fields(s), was = Fields(before);
    // Values are compared as bits: going from 0.0 to -0.0 counts as a change, and a NaN with the
    // same bits does not, so the controls come back exactly.
    uint8_t changed = 0;
    for (int i = 0; i < kFields; ++i)
      if (std::bit_cast<uint32_t>(now[i]) != std::bit_cast<uint32_t>(was[i]))
        changed |= static_cast<uint8_t>(1u << i);
    // If only steer (bit 2) changed, the mask is 4 and the step takes 5 bytes; a step with no
    // change takes 1.
    w.U8(changed);
    for (int i = 0; i < kFields; ++i)
      if (changed & (1u << i)) w.F32(now[i]);
    before = s;
  }
  for (const auto& p : t.poses) {
    for (int i = 0; i < 3; ++i) w.F32(p.position[i]);
    for (int i = 0; i < 4; ++i) w.F32(p.rotation[i]);
  }
  w.U32(Crc32(w.bytes()));
  return std::move(w.bytes());
}

std::optional<GhostRun> DecodeGhost(std::string_view bytes, std::string& error) {
  if (bytes.size() < kHeader + 4 || std::memcmp(bytes.data(), kMagic, 4) != 0) {
    error = "not a ghost file";
    return std::nullopt;
  }
  const std::string_view body = bytes.substr(0, bytes.size() - 4);
  if (ByteReader(bytes.substr(body.size())).U32() != Crc32(body)) {
    error = "checksum does not match (damaged)";
    return std::nullopt;
  }
  // Starts past the magic. The size test above leaves at least 20 bytes here, just what the header
  // fields below take, so they are read without further tests.
  ByteReader r(body.substr(4));
  const int version = r.U16();
  if (version != kGhostVersion) {
    error = fmt::format("version {}, this game reads {}", version, kGhostVersion);
    return std::nullopt;
  }
  auto track = std::make_shared<vehicle::ControlsTrack>();
  track->poseEvery = r.U16();
  GhostRun run;
  run.seconds = r.F32();
  run.vehicle = static_cast<int>(r.U32());
  const uint32_t steps = r.U32();
  // There is one pose per `poseEvery` steps, rounded up: 11 steps at a spacing of 5 need (11 + 4)
  // / 5 = 3. The spacing is tested first below, so the division never meets a zero.
  const uint32_t poses = r.U32();
  // Every step takes a byte at least: no more steps than bytes left.
  if (track->poseEvery < 1 || steps > kMostSteps || !r.Has(steps) || !std::isfinite(run.seconds) ||
      run.seconds < 0 || run.vehicle < 0 ||
      poses != (steps + track->poseEvery - 1) / track->poseEvery) {
    error = "figures do not fit the file";
    return std::nullopt;
  }
  track->steps.resize(steps);
  // Carried from step to step: a control whose bit is clear keeps the value it last had, or zero
  // before its first change.
  std::array<float, kFields> fields{};
  for (auto& s : track->steps) {
    if (!r.Has(1)) return Cut(error);
    const uint8_t changed = r.U8();
    // Bits 5 to 7 belong to no control, so a mask of 32 or more is refused.
    if (changed >> kFields) {
      error = "a step is not a step";
      return std::nullopt;
    }
    for (int i = 0; i < kFields; ++i) {
      if (!(changed & (1u << i))) continue;
      if (!r.Has(4)) return Cut(error);
      fields[i] = r.F32();
      if (!std::isfinite(fields[i])) {
        error = "a control is not a number";
        return std::nullopt;
      }
    }
    s = {fields[0], fields[1], fields[2], fields[3], fields[4]};
  }
  // The poses must fill the rest of the body exactly. Spare bytes are refused as well as missing
  // ones, and the loop below can then read without testing each value.
  if (!r.Has(uint64_t{poses} * kPoseBytes) || r.left() != uint64_t{poses} * kPoseBytes)
    return Cut(error);
  track->poses.resize(poses);
  for (auto& p : track->poses) {
    for (int i = 0; i < 3; ++i) p.position[i] = r.F32();
    for (int i = 0; i < 4; ++i) p.rotation[i] = r.F32();
    if (!Finite(p)) {
      error = "a pose is not a number";
      return std::nullopt;
    }
  }
  run.track = std::move(track);
  return run;
}

std::filesystem::path GhostPath(const char* mode, int level) {
  const auto& store = engine::Engine::Current().Get<engine::Store>().Path();
  // An empty path means there is no place for ghosts: SaveGhost returns false on it and
  // LoadGhostFile returns nothing.
  if (store.empty()) return {};
  return store.parent_path() / "ghosts" / fmt::format("{}{}.ghost", mode, level);
}

bool SaveGhost(const char* mode, int level, const GhostRun& run) {
  const std::filesystem::path file = GhostPath(mode, level);
  if (file.empty()) {
    engine::Log::Warningf("Ghost {}{}: progress is kept in memory only, no ghost saved", mode,
                          level);
    return false;
  }
  if (const auto error = WriteWholeFile(file, EncodeGhost(run))) {
    engine::Log::Errorf("Ghost {}: {}", file.string(), *error);
    return false;
  }
  return true;
}

std::optional<GhostRun> LoadGhostFile(const std::filesystem::path& file) {
  std::error_code ec;
  // Having no ghost yet is normal and is not logged. The error code keeps a failed lookup from
  // throwing and gives the same quiet result.
  if (file.empty() || !std::filesystem::exists(file, ec)) return std::nullopt;
  std::string error;
  const std::optional<std::string> bytes = ReadWholeFile(file, kMostBytes, error);
  if (!bytes) {
    engine::Log::Warningf("Ghost {}: ignored, {}", file.string(), error);
    return std::nullopt;
  }
  auto run = DecodeGhost(*bytes, error);
  if (!run) engine::Log::Warningf("Ghost {}: ignored, {}", file.string(), error);
  return run;
}

std::optional<GhostRun> LoadGhost(const char* mode, int level) {
  return LoadGhostFile(GhostPath(mode, level));
}

}  // namespace game
