#pragma once

#include <bit>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "kits/vehicle/controls_track.h"

namespace game {

// The binary files the game keeps beside its progress (ghosts, replays):
// little-endian figures, a CRC-32 at the end, written whole or not at all.

// The checksum ghost and replay files end with.
uint32_t Crc32(std::string_view bytes);

class ByteWriter {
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
  void Raw(std::string_view bytes) { out_.append(bytes); }
  // At most 65,535 bytes of it, after its length.
  void Str(const std::string& s);
  void Pose(const vehicle::TrackPose& p);
  std::string& bytes() { return out_; }

 private:
  std::string out_;
};

// Reads past the end, a string longer than what is left, or a number that is
// not finite, as zeros and clears ok(): a damaged file is refused, never read
// out of bounds.
class ByteReader {
 public:
  explicit ByteReader(std::string_view in) : in_(in) {}
  bool ok() const { return ok_; }
  size_t left() const { return in_.size() - at_; }
  bool Has(uint64_t n) const { return n <= left(); }
  uint8_t U8();
  uint16_t U16() {
    const uint16_t lo = U8();
    return static_cast<uint16_t>(lo | (U8() << 8));
  }
  uint32_t U32() {
    const uint32_t lo = U16();
    return lo | (static_cast<uint32_t>(U16()) << 16);
  }
  float F32();
  std::string Str();
  vehicle::TrackPose Pose();

 private:
  std::string_view in_;
  size_t at_ = 0;
  bool ok_ = true;
};

// Writes beside the file and renames over it, so a crash mid-write leaves the
// old file whole. The reason on failure, nothing on success.
std::optional<std::string> WriteWholeFile(const std::filesystem::path& file,
                                          std::string_view bytes);

// The file's bytes, or nothing with the reason in `error` (missing, larger
// than `mostBytes`, unreadable).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, uintmax_t mostBytes,
                                         std::string& error);

}  // namespace game
