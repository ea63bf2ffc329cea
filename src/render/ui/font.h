#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "render/gl/gl_object.h"

namespace render {

// One quad of a laid-out glyph: screen rectangle (pixels, y down) and its
// place in the atlas.
struct GlyphQuad {
  float x0, y0, x1, y1;
  float u0, v0, u1, v1;
};

// A TrueType font baked once into an alpha atlas (printable ASCII and
// Latin-1) with stb_truetype and drawn at any size by scaling.
class Font {
 public:
  enum class Atlas { Upload, MetricsOnly };
  // False (logged) when the file cannot be read or is not a font. MetricsOnly
  // keeps the glyph sizes without a GL texture, for measuring without a window.
  bool Load(const std::filesystem::path& ttf, float bakePixels = 56, Atlas atlas = Atlas::Upload);
  bool Loaded() const { return static_cast<bool>(atlas_); }
  GLuint Texture() const { return atlas_.id(); }

  float Ascent(float size) const { return ascent_ * size / bakePixels_; }
  float Descent(float size) const { return descent_ * size / bakePixels_; }
  float LineHeight(float size) const {
    return (ascent_ - descent_ + lineGap_) * size / bakePixels_;
  }
  float Measure(std::string_view utf8, float size) const;
  // Quads for one line whose baseline starts at (x, baseline).
  void Layout(std::string_view utf8, float size, float x, float baseline,
              std::vector<GlyphQuad>& out) const;

 private:
  struct Baked {
    float x0, y0, x1, y1;  // atlas pixels
    float xoff, yoff, xoff2, yoff2, advance;
  };
  const Baked* Find(uint32_t codepoint) const;

  GlObject atlas_;
  int atlasWidth_ = 1024, atlasHeight_ = 1024;
  float bakePixels_ = 56;
  float ascent_ = 0, descent_ = 0, lineGap_ = 0;
  std::vector<Baked> ascii_;   // 32..126
  std::vector<Baked> latin1_;  // 160..255
};

// Decodes one UTF-8 character at `i` and moves past it; malformed bytes
// read as U+FFFD.
uint32_t NextCodepoint(std::string_view s, size_t& i);

}  // namespace render
