/*
 * Turns a TrueType file into glyph metrics and a texture, then UTF-8 text into widths and quads.
 * Load bakes two character ranges at one pixel size; Measure and Layout step through text with
 * NextCodepoint, look each character up with Find and scale the baked numbers by size /
 * bakePixels_. Both add up the same advances, so a measured width matches where Layout leaves its
 * pen.
 */
#include "render/ui/font.h"

#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "render/stb/stb.h"

namespace render {

// Needs i < s.size(). Every path moves i forward by at least one byte, which is what ends the
// callers' loops. The lead byte gives the count of following bytes and the top bits: C3 A9 becomes
// (3 << 6) | 0x29 = 0xE9.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
  const uint8_t b0 = byte(i);
  int extra = 0;
  uint32_t cp = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1;
    cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2;
    cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3;
    cp = b0 & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  // A sequence cut off by the end of the text uses up the rest and yields one replacement.
  if (i + static_cast<size_t>(extra) >= s.size()) {
    i = s.size();
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    const uint8_t b = byte(i + static_cast<size_t>(k));
    // Stops at the offending byte without consuming it, so C3 41 reads as U+FFFD and then 'A'.
    if ((b & 0xC0) != 0x80) {
      i += static_cast<size_t>(k);
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

bool Font::Load(const std::filesystem::path& ttf, float bakePixels, Atlas atlas) {
  std::ifstream in(ttf, std::ios::binary);
  std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  if (file.empty()) {
    engine::Log::Errorf("Font: cannot read {}", ttf.string());
    return false;
  }
  stbtt_fontinfo info;
  if (!stbtt_InitFont(&info, file.data(), stbtt_GetFontOffsetForIndex(file.data(), 0))) {
    engine::Log::Errorf("Font: {} is not a TrueType font", ttf.string());
    return false;
  }
  bakePixels_ = bakePixels;
  const float scale = stbtt_ScaleForPixelHeight(&info, bakePixels);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
  ascent_ = ascent * scale;
  descent_ = descent * scale;
  lineGap_ = gap * scale;

  // One coverage byte per pixel; the 2 pixels of padding below keep filtering from picking up
  // neighbouring glyphs.
  std::vector<unsigned char> alpha(static_cast<size_t>(atlasWidth_) * atlasHeight_);
  stbtt_pack_context pack;
  if (!stbtt_PackBegin(&pack, alpha.data(), atlasWidth_, atlasHeight_, 0, 2, nullptr)) {
    engine::Log::Error("Font: cannot start packing the atlas");
    return false;
  }
  std::vector<stbtt_packedchar> a(95), l(96);
  // If the first range fails, the second is not tried and its entries stay zero: no quad, no
  // advance. Loading still goes on.
  const bool packed = stbtt_PackFontRange(&pack, file.data(), 0, bakePixels, 32, 95, a.data()) &&
                      stbtt_PackFontRange(&pack, file.data(), 0, bakePixels, 160, 96, l.data());
  stbtt_PackEnd(&pack);
  if (!packed) engine::Log::Warningf("Font: {} did not fit its atlas whole", ttf.string());
  auto keep = [](const std::vector<stbtt_packedchar>& from, std::vector<Baked>& to) {
    to.clear();
    for (const stbtt_packedchar& c : from)
      to.push_back({static_cast<float>(c.x0), static_cast<float>(c.y0), static_cast<float>(c.x1),
                    static_cast<float>(c.y1), c.xoff, c.yoff, c.xoff2, c.yoff2, c.xadvance});
  };
  keep(a, ascii_);
  keep(l, latin1_);
  // Leaves before the first GL call, so this path needs no context.
  if (atlas == Atlas::MetricsOnly) return true;

  // White with coverage in alpha, so text tints like any other quad.
  std::vector<uint8_t> rgba(alpha.size() * 4, 255);
  for (size_t i = 0; i < alpha.size(); ++i) rgba[i * 4 + 3] = alpha[i];
  atlas_ = GlObject(GlKind::Texture);
  glBindTexture(GL_TEXTURE_2D, atlas_.id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlasWidth_, atlasHeight_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               rgba.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return true;
}

// Characters outside both ranges show as '?', entry 31; null comes back only while no glyphs are
// loaded.
const Font::Baked* Font::Find(uint32_t cp) const {
  if (cp >= 32 && cp < 127 && cp - 32 < ascii_.size()) return &ascii_[cp - 32];
  if (cp >= 160 && cp < 256 && cp - 160 < latin1_.size()) return &latin1_[cp - 160];
  if (!ascii_.empty()) return &ascii_['?' - 32];
  return nullptr;
}

float Font::Measure(std::string_view utf8, float size) const {
  float w = 0;
  const float k = size / bakePixels_;
  for (size_t i = 0; i < utf8.size();)
    if (const Baked* g = Find(NextCodepoint(utf8, i))) w += g->advance * k;
  return w;
}

// Appends to out without clearing it. Baked at 56 and drawn at 28, k is 0.5, so an advance of 30
// moves the pen 15 pixels.
void Font::Layout(std::string_view utf8, float size, float x, float baseline,
                  std::vector<GlyphQuad>& out) const {
  const float k = size / bakePixels_;
  const float iw = 1.0f / static_cast<float>(atlasWidth_);
  const float ih = 1.0f / static_cast<float>(atlasHeight_);
  for (size_t i = 0; i < utf8.size();) {
    const Baked* g = Find(NextCodepoint(utf8, i));
    if (!g) continue;
    // A glyph with no width in the atlas, such as a space, adds no quad but still moves the pen.
    if (g->x1 > g->x0)
      out.push_back({x + g->xoff * k, baseline + g->yoff * k, x + g->xoff2 * k,
                     baseline + g->yoff2 * k, g->x0 * iw, g->y0 * ih, g->x1 * iw, g->y1 * ih});
    x += g->advance * k;
  }
}

}  // namespace render
