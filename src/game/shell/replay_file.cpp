#include "game/shell/replay_file.h"

#include <fmt/format.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/store/store.h"
#include "game/shell/ghost_file.h"

namespace game {

namespace {

constexpr char kMagic[4] = {'T', 'R', 'R', 'P'};
// More than any window a recorder keeps; anything beyond is not ours.
constexpr uint32_t kMostSteps = 60 * 50;
constexpr uint32_t kMostOthers = 256;
constexpr uint32_t kMostSettings = 64;
constexpr uintmax_t kMostBytes = 64u << 20;

class Writer {
 public:
  void U8(uint8_t v) { out_.push_back(static_cast<char>(v)); }
  void U16(uint16_t v) {
    U8(static_cast<uint8_t>(v));
    U8(static_cast<uint8_t>(v >> 8));
  }
  void U32(uint32_t v) {
    U16(static_cast<uint16_t>(v));
    U16(static_cast<uint16_t>(v >> 16));
  }
  void F32(float v) { U32(std::bit_cast<uint32_t>(v)); }
  void Str(const std::string& s) {
    U16(static_cast<uint16_t>(std::min<size_t>(s.size(), 0xFFFF)));
    out_.append(s.data(), std::min<size_t>(s.size(), 0xFFFF));
  }
  void Pose(const vehicle::TrackPose& p) {
    for (int k = 0; k < 3; ++k) F32(p.position[k]);
    for (int k = 0; k < 4; ++k) F32(p.rotation[k]);
  }
  std::string& bytes() { return out_; }

 private:
  std::string out_;
};

class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  bool ok() const { return ok_; }
  size_t left() const { return in_.size() - at_; }
  uint8_t U8() {
    if (at_ >= in_.size()) {
      ok_ = false;
      return 0;
    }
    return static_cast<uint8_t>(in_[at_++]);
  }
  uint16_t U16() {
    const uint16_t lo = U8();
    return static_cast<uint16_t>(lo | (U8() << 8));
  }
  uint32_t U32() {
    const uint32_t lo = U16();
    return lo | (static_cast<uint32_t>(U16()) << 16);
  }
  float F32() {
    const float f = std::bit_cast<float>(U32());
    if (!std::isfinite(f)) ok_ = false;
    return f;
  }
  std::string Str() {
    const size_t n = U16();
    if (n > left()) {
      ok_ = false;
      return {};
    }
    std::string s(in_.substr(at_, n));
    at_ += n;
    return s;
  }
  vehicle::TrackPose Pose() {
    vehicle::TrackPose p;
    for (int k = 0; k < 3; ++k) p.position[k] = F32();
    for (int k = 0; k < 4; ++k) p.rotation[k] = F32();
    return p;
  }

 private:
  std::string_view in_;
  size_t at_ = 0;
  bool ok_ = true;
};

}  // namespace

std::string EncodeReplay(const ReplayFile& file) {
  Writer w;
  w.bytes().append(kMagic, 4);
  w.U16(kReplayVersion);
  w.Str(file.scene);
  w.U16(static_cast<uint16_t>(file.settings.size()));
  for (const auto& [key, value] : file.settings) {
    w.Str(key);
    w.U32(static_cast<uint32_t>(value));
  }
  const vehicle::ReplayTape& t = file.tape;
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
  w.U32(Crc32(w.bytes()));
  return std::move(w.bytes());
}

std::optional<ReplayFile> DecodeReplay(std::string_view bytes, std::string& error) {
  if (bytes.size() < 4 + 2 + 4 || bytes.substr(0, 4) != std::string_view(kMagic, 4)) {
    error = "not a replay file";
    return std::nullopt;
  }
  const std::string_view body = bytes.substr(0, bytes.size() - 4);
  Reader tail(bytes.substr(bytes.size() - 4));
  if (tail.U32() != Crc32(body)) {
    error = "damaged (checksum)";
    return std::nullopt;
  }
  Reader r(body.substr(4));
  const int version = r.U16();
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
    if (o.first < 0 || static_cast<uint32_t>(o.first) > steps || n > steps) {
      error = "figures that do not fit";
      return std::nullopt;
    }
    for (uint32_t k = 0; k < n && r.ok(); ++k) o.poses.push_back(r.Pose());
    t.others.push_back(std::move(o));
  }
  if (!r.ok()) {
    error = "cut short or holding numbers that are not";
    return std::nullopt;
  }
  if (r.left() != 0) {
    error = "longer than its figures say";
    return std::nullopt;
  }
  return file;
}

std::filesystem::path LastReplayPath() {
  const auto& store = engine::Engine::Current().Get<engine::Store>().Path();
  if (store.empty()) return {};
  return store.parent_path() / "replays" / "LastRun.replay";
}

bool SaveReplay(const std::filesystem::path& file, const ReplayFile& replay) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const std::filesystem::path temp = file.string() + ".new";
  const std::string bytes = EncodeReplay(replay);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      engine::Log::Errorf("Replay {}: could not be written", temp.string());
      return false;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    engine::Log::Errorf("Replay {}: could not be saved ({})", file.string(), ec.message());
    return false;
  }
  return true;
}

std::optional<ReplayFile> LoadReplayFile(const std::filesystem::path& file) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  std::string error;
  std::optional<ReplayFile> replay;
  if (ec) {
    error = "no such file";
  } else if (size > kMostBytes) {
    error = "far too large";
  } else {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    replay = DecodeReplay(bytes, error);
  }
  if (!replay) engine::Log::Errorf("Replay {}: refused, {}", file.string(), error);
  return replay;
}

}  // namespace game
