/*
 * Supplies the byte-level work under the game's saved files: a checksum, a writer and reader that
 * mirror each other, and whole-file input and output. Larger figures are read through U8, which
 * checks the bounds, while Str checks its length itself. A failed read clears ok_ for good, so a
 * caller may read a run of fields and ask once. The file functions return their reason for failing
 * and log nothing.
 */
#include "game/shell/saved_bytes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <system_error>

namespace game {

uint32_t Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      // Eight shifts, one per bit: entry 128 shifts down to 1 in seven, and the eighth makes it
      // 0xEDB88320.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  // Starting from all ones makes leading zero bytes count. Empty input gives 0, as the final XOR
  // undoes the start value.
  uint32_t crc = 0xFFFFFFFFu;
  for (const char ch : bytes) crc = table[(crc ^ static_cast<uint8_t>(ch)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void ByteWriter::Str(const std::string& s) {
  // Without the cap, a length of 70,000 would be stored as 4,464 and the reader would lose its
  // place.
  const size_t n = std::min<size_t>(s.size(), 0xFFFF);
  U16(static_cast<uint16_t>(n));
  out_.append(s.data(), n);
}

void ByteWriter::Pose(const vehicle::TrackPose& p) {
  for (int k = 0; k < 3; ++k) F32(p.position[k]);
  for (int k = 0; k < 4; ++k) F32(p.rotation[k]);
}

uint8_t ByteReader::U8() {
  if (at_ >= in_.size()) {
    ok_ = false;
    return 0;
  }
  return static_cast<uint8_t>(in_[at_++]);
}

float ByteReader::F32() {
  const float f = std::bit_cast<float>(U32());
  // The value is still returned as read, so ok() must be asked before it is used.
  if (!std::isfinite(f)) ok_ = false;
  return f;
}

std::string ByteReader::Str() {
  const size_t n = U16();
  if (n > left()) {
    ok_ = false;
    return {};
  }
  std::string s(in_.substr(at_, n));
  at_ += n;
  return s;
}

vehicle::TrackPose ByteReader::Pose() {
  vehicle::TrackPose p;
  for (int k = 0; k < 3; ++k) p.position[k] = F32();
  for (int k = 0; k < 4; ++k) p.rotation[k] = F32();
  return p;
}

std::optional<std::string> WriteWholeFile(const std::filesystem::path& file,
                                          std::string_view bytes) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  const std::filesystem::path temp = file.string() + ".new";
  {
    // The inner block closes the stream, handing over its buffered bytes before the rename;
    // Windows may also refuse to rename an open file.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return "cannot be written";
  }
  std::filesystem::rename(temp, file, ec);
  if (ec) return ec.message();
  return std::nullopt;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, uintmax_t mostBytes,
                                         std::string& error) {
  std::error_code ec;
  const uintmax_t size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = "no such file";
    return std::nullopt;
  }
  if (size > mostBytes) {
    error = "far too large";
    return std::nullopt;
  }
  std::string bytes(static_cast<size_t>(size), '\0');
  std::ifstream in(file, std::ios::binary);
  in.read(bytes.data(), static_cast<std::streamsize>(size));
  // Reading fewer bytes than the size asked for sets the fail state, so a file that shrank
  // meanwhile is refused.
  if (!in) {
    error = "cannot be read";
    return std::nullopt;
  }
  return bytes;
}

}  // namespace game
