#include "game/shell/ghost_file.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/store/store.h"

namespace game {

namespace {

constexpr char kMagic[4] = {'T', 'R', 'G', 'H'};
constexpr size_t kHeader = 4 + 2 + 2 + 4 + 4 + 4 + 4;  // magic .. pose count
constexpr int kFields = 5;
constexpr size_t kPoseBytes = size_t{7} * 4;
// Ten hours of steps: anything more is not a run this game recorded.
constexpr uint32_t kMostSteps = 1'800'000;
constexpr uintmax_t kMostBytes = 64u << 20;

}  // namespace

uint32_t Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : bytes) crc = table[(crc ^ static_cast<uint8_t>(ch)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

namespace {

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
  void Raw(const char* p, size_t n) { out_.append(p, n); }
  std::string& bytes() { return out_; }

 private:
  std::string out_;
};

class Reader {
 public:
  explicit Reader(std::string_view in) : in_(in) {}
  bool Has(uint64_t n) const { return n <= left(); }
  uint64_t left() const { return in_.size() - at_; }
  uint8_t U8() { return static_cast<uint8_t>(in_[at_++]); }
  uint16_t U16() {
    const uint16_t lo = U8();
    return static_cast<uint16_t>(lo | (U8() << 8));
  }
  uint32_t U32() {
    const uint32_t lo = U16();
    return lo | (static_cast<uint32_t>(U16()) << 16);
  }
  float F32() { return std::bit_cast<float>(U32()); }

 private:
  std::string_view in_;
  size_t at_ = 0;
};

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
  static const vehicle::ControlsTrack kNone;
  const vehicle::ControlsTrack& t = run.track ? *run.track : kNone;
  Writer w;
  w.Raw(kMagic, 4);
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
    uint8_t changed = 0;
    for (int i = 0; i < kFields; ++i)
      if (std::bit_cast<uint32_t>(now[i]) != std::bit_cast<uint32_t>(was[i]))
        changed |= static_cast<uint8_t>(1u << i);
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
  if (Reader(bytes.substr(body.size())).U32() != Crc32(body)) {
    error = "checksum does not match (damaged)";
    return std::nullopt;
  }
  Reader r(body.substr(4));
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
  const uint32_t poses = r.U32();
  // Every step takes a byte at least: no more steps than bytes left.
  if (track->poseEvery < 1 || steps > kMostSteps || !r.Has(steps) || !std::isfinite(run.seconds) ||
      run.seconds < 0 || run.vehicle < 0 ||
      poses != (steps + track->poseEvery - 1) / track->poseEvery) {
    error = "figures do not fit the file";
    return std::nullopt;
  }
  track->steps.resize(steps);
  std::array<float, kFields> fields{};
  for (auto& s : track->steps) {
    if (!r.Has(1)) return Cut(error);
    const uint8_t changed = r.U8();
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
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const std::filesystem::path temp = file.string() + ".new";
  const std::string bytes = EncodeGhost(run);
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      engine::Log::Errorf("Ghost {}: cannot be written", temp.string());
      return false;
    }
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    engine::Log::Errorf("Ghost {}: {}", file.string(), ec.message());
    return false;
  }
  return true;
}

std::optional<GhostRun> LoadGhostFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return std::nullopt;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec || size > kMostBytes) {
    engine::Log::Warningf("Ghost {}: ignored, {}", file.string(),
                          ec ? ec.message() : "far too large");
    return std::nullopt;
  }
  std::string bytes(static_cast<size_t>(size), '\0');
  std::ifstream in(file, std::ios::binary);
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  if (!in) {
    engine::Log::Warningf("Ghost {}: ignored, cannot be read", file.string());
    return std::nullopt;
  }
  std::string error;
  auto run = DecodeGhost(bytes, error);
  if (!run) engine::Log::Warningf("Ghost {}: ignored, {}", file.string(), error);
  return run;
}

std::optional<GhostRun> LoadGhost(const char* mode, int level) {
  return LoadGhostFile(GhostPath(mode, level));
}

}  // namespace game
