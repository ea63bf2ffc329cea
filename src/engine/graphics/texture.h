#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp };

// A picture shared by materials and UI images. Either pixels held here
// (procedural pictures) or a PNG under assets/ that the front end reads; a
// headless run never decodes files. Every change bumps version(), so the front
// end knows to upload again.
class Texture {
 public:
  explicit Texture(std::string name) : name(std::move(name)) {}

  std::string name;
  FilterMode filterMode = FilterMode::Trilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;

  int width() const { return width_; }
  int height() const { return height_; }
  // RGBA, 8 bits a channel, rows from the top.
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  // Path relative to the assets folder, empty for a procedural picture.
  const std::string& file() const { return file_; }
  uint64_t version() const { return version_; }

  // False (with a logged error, nothing changed) when the sizes disagree.
  bool SetPixels(int width, int height, std::vector<uint8_t> rgba);
  // Out-of-range coordinates are logged and skipped.
  void SetPixel(int x, int y, const Color& c);
  Color GetPixel(int x, int y) const;

  static std::shared_ptr<Texture> FromFile(std::string name, std::string assetPath);
  static std::shared_ptr<Texture> Solid(std::string name, const Color& c);
  static std::shared_ptr<Texture> Checker(std::string name, int size, int cells, const Color& a,
                                          const Color& b);
  // Light stripes on a base across the width: lane markings, kerbs.
  static std::shared_ptr<Texture> Stripes(std::string name, int width, int height, int stripes,
                                          const Color& base, const Color& stripe,
                                          float stripeWidth);
  // A base colour with seeded grain: asphalt, grass, sand.
  static std::shared_ptr<Texture> Noise(std::string name, int size, const Color& base, float amount,
                                        uint32_t seed);
  // Top to bottom blend, for skies and fades.
  static std::shared_ptr<Texture> Gradient(std::string name, int height, const Color& top,
                                           const Color& bottom);

 private:
  bool InRange(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  std::string file_;
  uint64_t version_ = 1;
};

}  // namespace engine
