/*
 * Stores RGBA pictures and paints simple procedural ones. The pattern functions each supply a
 * colour for (x, y) to Paint, which fills a byte buffer and hands it to SetPixels, where size and
 * data are checked together. Pixel changes raise the version so that a cached upload can be told
 * apart from the current picture. Bad input is logged and leaves a usable object behind.
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/log.h"
#include "engine/graphics/colors.h"

namespace engine {

bool Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
  // Signs are checked before the casts, because a negative size would turn into a huge unsigned
  // one. Multiplying as size_t keeps large pictures from overflowing int.
  if (width <= 0 || height <= 0 ||
      rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    Log::Errorf("Texture '{}': {} bytes do not make a {}x{} RGBA picture", name, rgba.size(), width,
                height);
    return false;
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgba);
  ++version_;
  return true;
}

void Texture::SetPixel(int x, int y, const Color& c) {
  if (!InRange(x, y)) {
    Log::Errorf("Texture '{}': pixel ({}, {}) is outside {}x{}", name, x, y, width_, height_);
    return;
  }
  // Four bytes a pixel, row after row: in a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 +
  // 3) * 4 = 92.
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
  ++version_;
}

Color Texture::GetPixel(int x, int y) const {
  if (!InRange(x, y)) {
    Log::Errorf("Texture '{}': pixel ({}, {}) is outside {}x{}", name, x, y, width_, height_);
    return kClear;
  }
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return Rgb(p[0], p[1], p[2], p[3]);
}

namespace {

// Fills a fresh picture from a colour function of (x, y).
template <typename F>
std::shared_ptr<Texture> Paint(std::string name, int width, int height, F&& colorAt) {
  auto tex = std::make_shared<Texture>(std::move(name));
  if (width <= 0 || height <= 0) {
    Log::Errorf("Texture '{}': size {}x{} is not positive", tex->name, width, height);
    // A bad size shrinks to one pixel, so callers still get a texture with content and SetPixels
    // accepts it.
    width = height = 1;
  }
  std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
  // Colours are asked for row by row, once per pixel; Noise depends on this order to repeat its
  // picture for a seed.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const Color c = colorAt(x, y);
      uint8_t* p = &px[(static_cast<size_t>(y) * width + x) * 4];
      p[0] = ToByte(c.r);
      p[1] = ToByte(c.g);
      p[2] = ToByte(c.b);
      p[3] = ToByte(c.a);
    }
  tex->SetPixels(width, height, std::move(px));
  return tex;
}

}  // namespace

std::shared_ptr<Texture> Texture::FromFile(std::string name, std::string assetPath) {
  auto tex = std::make_shared<Texture>(std::move(name));
  // A rejected path leaves file_ empty, and the texture is still returned, never null. The empty
  // test must precede front().
  if (assetPath.empty() || assetPath.find("..") != std::string::npos || assetPath.front() == '/')
    Log::Errorf("Texture '{}': '{}' is not a path inside the assets folder", tex->name, assetPath);
  else
    tex->file_ = std::move(assetPath);
  return tex;
}

std::shared_ptr<Texture> Texture::Solid(std::string name, const Color& c) {
  return Paint(std::move(name), 1, 1, [&](int, int) { return c; });
}

std::shared_ptr<Texture> Texture::Checker(std::string name, int size, int cells, const Color& a,
                                          const Color& b) {
  // The inner max avoids dividing by zero, the outer one keeps a cell at least a pixel wide when
  // there are more cells than pixels. 64 pixels with 8 cells give cells of 8.
  const int cell = std::max(1, size / std::max(1, cells));
  return Paint(std::move(name), size, size,
               [&](int x, int y) { return ((x / cell + y / cell) % 2) ? b : a; });
}

std::shared_ptr<Texture> Texture::Stripes(std::string name, int width, int height, int stripes,
                                          const Color& base, const Color& stripe,
                                          float stripeWidth) {
  const float period = static_cast<float>(std::max(1, width)) / std::max(1, stripes);
  return Paint(std::move(name), width, height, [&](int x, int) {
    // Phase is the pixel centre's place within its period, 0 to 1, and the stripe sits in the
    // middle. Width 8 with 2 stripes has period 4 and phases 0.125, 0.375, 0.625 and 0.875, so a
    // stripeWidth of 0.5 colours pixels 1 and 2 of each period.
    const float phase = std::fmod(static_cast<float>(x) + 0.5f, period) / period;
    return std::abs(phase - 0.5f) < stripeWidth * 0.5f ? stripe : base;
  });
}

std::shared_ptr<Texture> Texture::Noise(std::string name, int size, const Color& base, float amount,
                                        uint32_t seed) {
  std::mt19937 rng(seed);
  std::uniform_real_distribution<float> grain(-amount, amount);
  return Paint(std::move(name), size, size, [&](int, int) {
    // One draw shifts all three channels alike, so the grain varies brightness rather than adding
    // coloured specks.
    const float g = grain(rng);
    return Color{base.r + g, base.g + g, base.b + g, base.a};
  });
}

std::shared_ptr<Texture> Texture::Gradient(std::string name, int height, const Color& top,
                                           const Color& bottom) {
  // Dividing by height - 1 makes the last row exactly the bottom colour: of 5 rows, row 2 is the
  // even mix. A single row gets the top colour.
  const float span = static_cast<float>(std::max(1, height - 1));
  return Paint(std::move(name), 1, height,
               [&](int, int y) { return LerpColor(top, bottom, static_cast<float>(y) / span); });
}

}  // namespace engine
