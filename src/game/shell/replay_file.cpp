/*
 * Turns a ReplayFile into bytes and back, and carries those bytes to and from disk. EncodeReplay
 * and DecodeReplay must walk the same fields in the same order, since nothing in the bytes names
 * them: a change to one needs the other changed too, and a new kReplayVersion. Decoding settles
 * the magic, the checksum and the version before it looks at any figure, then checks the counts
 * before the loops they drive. Both directions go through the whole-file helpers, and a failure is
 * logged in SaveReplay or LoadReplayFile, not in the codec.
 */
#include "game/shell/replay_file.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "game/shell/ghost_file.h"
#include "game/shell/saved_bytes.h"

namespace game {

namespace {

constexpr char kMagic[4] = {'T', 'R', 'R', 'P'};
// More than any window a recorder keeps; anything beyond is not ours.
constexpr uint32_t kMostSteps = 60 * 50;
// These caps are tested by the decoder only, so a file that is to be read back must keep within
// them when it is encoded.
constexpr uint32_t kMostOthers = 256;
constexpr uint32_t kMostSettings = 64;
// 64 MiB, tested against the file's size before a buffer for it is allocated.
constexpr uintmax_t kMostBytes = 64u << 20;

}  // namespace

std::string EncodeReplay(const ReplayFile& file) {
  ByteWriter w;
  w.bytes().append(kMagic, 4);
  w.U16(kReplayVersion);
  w.Str(file.scene);
  w.U16(static_cast<uint16_t>(file.settings.size()));
  for (const auto& [key, value] : file.settings) {
    w.Str(key);
    // The cast keeps the bits: -1 is stored as 0xFFFFFFFF and the decoder's cast back to int gives
    // -1 again.
    w.U32(static_cast<uint32_t>(value));
  }
  const vehicle::ReplayTape& t = file.tape;
  // All three counts come before the lists, so the decoder can hold them against each other before
  // it reads a single element.
  w.U32(static_cast<uint32_t>(t.steps.size()));
  w.U32(static_cast<uint32_t>(t.checkpoints.size()));
  w.U32(static_cast<uint32_t>(t.others.size()));
  for (const vehicle::VehicleSnapshot& s : t.checkpoints)
    for (const float f : s.ToFloats()) w.F32(f);
  for (const vehicle::ReplayStep& s : t.steps) {
    for (const float f : {s.controls.throttle, s.controls.brake, s.controls.steer,
                          s.controls.handbrake, s.controls.nitro})
      w.F32(f);
    w.Pose(s.pose);
    w.U8(s.groundedWheels);
    w.U8(s.canControl ? 1 : 0);
  }
  w.Pose(t.end);
  for (const vehicle::ReplayOther& o : t.others) {
    w.U32(static_cast<uint32_t>(o.first));
    w.U32(static_cast<uint32_t>(o.poses.size()));
    for (const vehicle::TrackPose& p : o.poses) w.Pose(p);
  }
  // The checksum is computed before its own four bytes are appended, so it covers everything from
  // the magic to the last pose.
  w.U32(Crc32(w.bytes()));
  // bytes() returns a reference, so without the move the whole buffer would be copied; w is not
  // used again.
  return std::move(w.bytes());
}

std::optional<ReplayFile> DecodeReplay(std::string_view bytes, std::string& error) {
  // Ten bytes are the magic, the version and the checksum. The size test must come first, as the
  // subtractions below would wrap on a shorter input.
  if (bytes.size() < 4 + 2 + 4 || bytes.substr(0, 4) != std::string_view(kMagic, 4)) {
    error = "not a replay file";
    return std::nullopt;
  }
  const std::string_view body = bytes.substr(0, bytes.size() - 4);
  // The checksum gets a reader of its own, so the main reader ends where the body does and left()
  // can be compared with zero at the end.
  ByteReader tail(bytes.substr(bytes.size() - 4));
  if (tail.U32() != Crc32(body)) {
    error = "damaged (checksum)";
    return std::nullopt;
  }
  ByteReader r(body.substr(4));
  const int version = r.U16();
  // Tested before the rest is read, because another version may lay out its fields differently.
  if (version != kReplayVersion) {
    error = fmt::format("version {} (this game reads {})", version, kReplayVersion);
    return std::nullopt;
  }
  ReplayFile file;
  file.scene = r.Str();
  const uint32_t settings = r.U16();
  if (settings > kMostSettings) {
    error = "too many settings";
    return std::nullopt;
  }
  for (uint32_t i = 0; i < settings && r.ok(); ++i) {
    std::string key = r.Str();
    file.settings.emplace_back(std::move(key), static_cast<int>(r.U32()));
  }
  const uint32_t steps = r.U32(), checkpoints = r.U32(), others = r.U32();
  const uint32_t every = vehicle::ReplayTape::kCheckpointSteps;
  // A checkpoint opens every stretch of steps, the last one perhaps partial, hence the rounding
  // up: with a spacing of 50, 101 steps need (101 + 49) / 50 = 3. The cap on steps is tested
  // first, so the sum cannot wrap.
  if (!r.ok() || file.scene.empty() || steps == 0 || steps > kMostSteps ||
      checkpoints != (steps + every - 1) / every || others > kMostOthers) {
    error = "figures that do not fit";
    return std::nullopt;
  }
  vehicle::ReplayTape& t = file.tape;
  std::vector<float> floats(vehicle::VehicleSnapshot::kFloats);
  for (uint32_t i = 0; i < checkpoints && r.ok(); ++i) {
    for (float& f : floats) f = r.F32();
    vehicle::VehicleSnapshot s;
    if (!vehicle::VehicleSnapshot::FromFloats(floats, s)) {
      error = "a checkpoint that is no car's state";
      return std::nullopt;
    }
    t.checkpoints.push_back(s);
  }
  for (uint32_t i = 0; i < steps && r.ok(); ++i) {
    vehicle::ReplayStep s;
    s.controls.throttle = r.F32();
    s.controls.brake = r.F32();
    s.controls.steer = r.F32();
    s.controls.handbrake = r.F32();
    s.controls.nitro = r.F32();
    s.pose = r.Pose();
    s.groundedWheels = r.U8();
    const uint8_t control = r.U8();
    // The flag must be exactly 0 or 1. A wheel count equal to kWheels passes, since all wheels may
    // be down at once.
    if (control > 1 || s.groundedWheels > vehicle::VehicleSnapshot::kWheels) {
      error = "a step that is no car's";
      return std::nullopt;
    }
    s.canControl = control == 1;
    t.steps.push_back(s);
  }
  t.end = r.Pose();
  for (uint32_t i = 0; i < others && r.ok(); ++i) {
    vehicle::ReplayOther o;
    o.first = static_cast<int>(r.U32());
    const uint32_t n = r.U32();
    // A stored figure above 0x7FFFFFFF turns negative in the cast to int, which the first test
    // catches; the second cast is then harmless.
    if (o.first < 0 || static_cast<uint32_t>(o.first) > steps || n > steps) {
      error = "figures that do not fit";
      return std::nullopt;
    }
    for (uint32_t k = 0; k < n && r.ok(); ++k) o.poses.push_back(r.Pose());
    t.others.push_back(std::move(o));
  }
  // The loops above merely stop when a read fails, leaving a partly filled tape; this is where
  // that becomes a refusal.
  if (!r.ok()) {
    error = "cut short or holding numbers that are not";
    return std::nullopt;
  }
  // Even with a matching checksum, bytes left over mean the counts do not describe the file.
  if (r.left() != 0) {
    error = "longer than its figures say";
    return std::nullopt;
  }
  return file;
}

std::filesystem::path LastReplayPath() {
  const auto& store = engine::Engine::Current().Get<engine::Store>().Path();
  if (store.empty()) return {};
  // A store at "save/progress" gives "save/replays/LastRun.replay".
  return store.parent_path() / "replays" / "LastRun.replay";
}

bool SaveReplay(const std::filesystem::path& file, const ReplayFile& replay) {
  if (const auto error = WriteWholeFile(file, EncodeReplay(replay))) {
    engine::Log::Errorf("Replay {}: could not be saved ({})", file.string(), *error);
    return false;
  }
  return true;
}

std::optional<ReplayFile> LoadReplayFile(const std::filesystem::path& file) {
  std::string error;
  std::optional<ReplayFile> replay;
  // Decoding runs only if the read succeeded, so `error` holds the reason of whichever stage
  // failed.
  if (const std::optional<std::string> bytes = ReadWholeFile(file, kMostBytes, error))
    replay = DecodeReplay(*bytes, error);
  if (!replay) engine::Log::Errorf("Replay {}: refused, {}", file.string(), error);
  return replay;
}

}  // namespace game
