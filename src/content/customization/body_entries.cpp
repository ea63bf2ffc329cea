/*
 * Builds the list of body paints and skins that BodyEntries and BodyEntryCount serve. MakeEntries
 * runs once, on the first call, and appends plain colours before skins, so an entry's position is
 * its index. A skin is a small function from u and v to a colour, which Paint samples for each
 * pixel to fill a texture. The camouflages and Lime Splash shape their colours with Blobs, which
 * draws its noise from fixed seeds.
 */
#include "content/customization/body_entries.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>

#include "engine/graphics/colors.h"

namespace content {

using engine::Color;
using engine::Rgb;

namespace {

constexpr int kSkinSize = 128;

// Paints a square skin pixel by pixel; u and v run 0..1.
std::shared_ptr<engine::Texture> Paint(const std::string& name,
                                       const std::function<Color(float u, float v)>& shade) {
  std::vector<uint8_t> rgba(static_cast<size_t>(kSkinSize * kSkinSize * 4));
  for (int y = 0; y < kSkinSize; ++y)
    for (int x = 0; x < kSkinSize; ++x) {
      // The half-pixel offset samples pixel centres, from 0.5 / 128 = 0.004 to 127.5 / 128 =
      // 0.996. Since u and v never reach 1, a cast such as int(u * 8) stays within 0 to 7.
      const Color c = shade((x + 0.5f) / kSkinSize, (y + 0.5f) / kSkinSize);
      uint8_t* p = &rgba[static_cast<size_t>((y * kSkinSize + x) * 4)];
      p[0] = engine::ToByte(c.r);
      p[1] = engine::ToByte(c.g);
      p[2] = engine::ToByte(c.b);
      p[3] = 255;
    }
  auto texture = std::make_shared<engine::Texture>(name);
  texture->SetPixels(kSkinSize, kSkinSize, std::move(rgba));
  return texture;
}

// Smooth value noise on a repeating grid of `cells`, for camouflage blobs.
class Blobs {
 public:
  Blobs(int cells, uint32_t seed) : cells_(cells), values_(static_cast<size_t>(cells * cells)) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> d(0, 1);
    for (float& v : values_) v = d(rng);
  }
  // Blends the four lattice values around the point. With 6 cells, u = 0.25 gives fx = 1.5, so
  // columns 1 and 2 count half each.
  float At(float u, float v) const {
    const float fx = u * cells_, fy = v * cells_;
    const int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    const float tx = Smooth(fx - x0), ty = Smooth(fy - y0);
    const float a = Cell(x0, y0), b = Cell(x0 + 1, y0), c = Cell(x0, y0 + 1),
                d = Cell(x0 + 1, y0 + 1);
    return engine::Lerp(engine::Lerp(a, b, tx), engine::Lerp(c, d, tx), ty);
  }

 private:
  // Eases the weight with zero slope at 0 and 1, which hides creases along the cell borders.
  static float Smooth(float t) { return t * t * (3 - 2 * t); }
  float Cell(int x, int y) const {
    // C++ % keeps the sign of its left operand, hence the second step: with 6 cells, -1 becomes 5
    // and 6 becomes 0. The last column thus blends into the first and the noise tiles.
    x = ((x % cells_) + cells_) % cells_;
    y = ((y % cells_) + cells_) % cells_;
    return values_[static_cast<size_t>(y * cells_ + x)];
  }
  int cells_;
  std::vector<float> values_;
};

// Mixes large and small blobs and cuts the result into four tones. The weights add up to 1, so n
// stays within 0 to 1: coarse 0.5 and fine 0.8 give 0.59, band 2. The array reference fixes the
// tone count at four, which keeps every band a valid index.
std::shared_ptr<engine::Texture> Camo(const std::string& name, const Color (&tones)[4],
                                      uint32_t seed) {
  const Blobs coarse(6, seed), fine(14, seed + 1);
  return Paint(name, [&](float u, float v) {
    const float n = coarse.At(u, v) * 0.7f + fine.At(u, v) * 0.3f;
    const int band = n < 0.38f ? 0 : n < 0.5f ? 1 : n < 0.62f ? 2 : 3;
    return tones[band];
  });
}

Color Mix(const Color& a, const Color& b, float t) {
  return engine::LerpColor(a, b, t);
}

std::vector<BodyEntry> MakeEntries() {
  std::vector<BodyEntry> e;
  auto plain = [&](const char* name, Color c) { e.push_back({name, c, nullptr}); };
  auto skin = [&](const char* name, std::shared_ptr<engine::Texture> t) {
    e.push_back({name, engine::kWhite, std::move(t)});
  };

  // The twenty plain colours must stay ahead of the skins: the first skin lands at index 20, which
  // kFirstSkinEntry states. Inserting an entry shifts the index of every later one.
  plain("Racing Red", Rgb(200, 24, 30));
  plain("Royal Blue", Rgb(28, 70, 190));
  plain("Pearl White", Rgb(236, 236, 232));
  plain("Jet Black", Rgb(22, 22, 26));
  plain("Sun Yellow", Rgb(250, 200, 20));
  plain("Forest Green", Rgb(26, 120, 52));
  plain("Blaze Orange", Rgb(245, 110, 20));
  plain("Silver", Rgb(176, 180, 188));
  plain("Violet", Rgb(110, 40, 170));
  plain("Sky Blue", Rgb(90, 170, 235));
  plain("Candy Pink", Rgb(240, 105, 170));
  plain("Gunmetal", Rgb(70, 76, 84));
  plain("Lime", Rgb(150, 220, 30));
  plain("Teal", Rgb(0, 140, 140));
  plain("Maroon", Rgb(120, 16, 30));
  plain("Gold", Rgb(212, 170, 60));
  plain("Navy", Rgb(18, 30, 80));
  plain("Bronze", Rgb(150, 95, 50));
  plain("Mint", Rgb(150, 230, 190));
  plain("Magenta", Rgb(210, 20, 150));

  skin("Carbon Weave", Paint("SkinCarbon", [](float u, float v) {
         const int cx = static_cast<int>(u * 32), cy = static_cast<int>(v * 32);
         const float ridge = std::fabs(std::sin((u + v) * 3.14159f * 32));
         const Color base = (cx + cy) % 2 ? Rgb(30, 30, 34) : Rgb(52, 52, 58);
         return Mix(base, Rgb(80, 80, 88), ridge * 0.25f);
       }));
  const Color forest[4] = {Rgb(40, 60, 30), Rgb(80, 100, 50), Rgb(110, 90, 60), Rgb(30, 35, 25)};
  skin("Forest Camo", Camo("SkinCamoForest", forest, 21));
  const Color desert[4] = {Rgb(200, 170, 120), Rgb(170, 135, 90), Rgb(130, 100, 70),
                           Rgb(225, 205, 160)};
  skin("Desert Camo", Camo("SkinCamoDesert", desert, 22));
  const Color urban[4] = {Rgb(60, 62, 66), Rgb(120, 122, 126), Rgb(180, 182, 186),
                          Rgb(230, 230, 232)};
  skin("Urban Camo", Camo("SkinCamoUrban", urban, 23));
  skin("Twin Stripes", Paint("SkinStripes", [](float u, float) {
         const float d = std::fabs(u - 0.5f);
         const bool stripe = (d > 0.06f && d < 0.16f);
         return stripe ? Rgb(245, 245, 245) : Rgb(20, 60, 170);
       }));
  skin("Chequered", Paint("SkinChequered", [](float u, float v) {
         const int cx = static_cast<int>(u * 8), cy = static_cast<int>(v * 8);
         return (cx + cy) % 2 ? Rgb(20, 20, 20) : Rgb(240, 240, 240);
       }));
  skin("Tiger", Paint("SkinTiger", [](float u, float v) {
         const float wave = std::sin(v * 6.2832f * 3) * 0.04f;
         // Position within one of seven stripes, scaled to 0..1. fmod keeps the sign of its first
         // argument, so the added 1, seven whole periods, guards against a negative wave without
         // moving the pattern. At wave 0, u = 0.2 gives 0.4, orange.
         const float band = std::fmod(u + wave + 1.0f, 1.0f / 7) * 7;
         return band < 0.28f ? Rgb(25, 18, 10) : Rgb(240, 130, 20);
       }));
  skin("Zebra", Paint("SkinZebra", [](float u, float v) {
         const float wave = std::sin(u * 6.2832f * 2) * 0.05f + std::sin(u * 6.2832f * 5) * 0.02f;
         const float band = std::fmod(v + wave + 1.0f, 1.0f / 9) * 9;
         return band < 0.45f ? Rgb(15, 15, 15) : Rgb(245, 245, 240);
       }));
  skin("Hot Flames", Paint("SkinFlames", [](float u, float v) {
         const float tongue =
             0.45f + 0.2f * std::sin(u * 6.2832f * 4) * std::sin(u * 6.2832f * 1.5f);
         if (v < tongue) return Rgb(25, 25, 30);
         const float t = engine::Clamp01((v - tongue) / (1 - tongue));
         return Mix(Rgb(255, 220, 40), Rgb(220, 30, 10), t);
       }));
  skin("Sunset Fade", Paint("SkinSunset", [](float, float v) {
         return v < 0.5f ? Mix(Rgb(70, 20, 120), Rgb(230, 60, 90), v * 2)
                         : Mix(Rgb(230, 60, 90), Rgb(255, 180, 40), (v - 0.5f) * 2);
       }));
  const Blobs splash(10, 30);
  skin("Lime Splash", Paint("SkinLimeSplash", [&splash](float u, float v) {
         const float n = splash.At(u, v);
         // The higher threshold goes first; swapped, the white test would catch the black cores
         // too.
         if (n > 0.72f) return Rgb(20, 20, 20);
         if (n > 0.66f) return Rgb(245, 245, 245);
         return Rgb(140, 215, 30);
       }));
  skin("Ocean Wave", Paint("SkinOcean", [](float u, float v) {
         const float wave = std::sin((u * 3 + v * 0.5f) * 6.2832f) * 0.03f;
         const float line = std::fmod(v + wave + 1.0f, 0.125f) * 8;
         const Color deep = Mix(Rgb(10, 40, 110), Rgb(20, 150, 200), v);
         return line < 0.12f ? Rgb(220, 240, 255) : deep;
       }));
  skin("Hex Chrome", Paint("SkinHex", [](float u, float v) {
         // Distance to the nearest centre of a hexagonal lattice.
         const float s = 10, h = 0.8660254f;
         // Rows lie h apart and odd rows shift by half a cell. Only the centre in the pixel's own
         // row is tried, which suffices because the dot radius 0.42 is below half the row spacing,
         // 0.433.
         const float px = u * s, py = v * s / h;
         const float row = std::floor(py);
         const float shift = std::fmod(row, 2.0f) * 0.5f;
         const float cx = std::floor(px - shift) + 0.5f + shift, cy = row + 0.5f;
         const float dx = px - cx, dy = (py - cy) * h;
         const float d = std::sqrt(dx * dx + dy * dy);
         return d > 0.42f ? Rgb(30, 60, 120) : Mix(Rgb(230, 235, 240), Rgb(150, 160, 175), d * 2);
       }));
  skin("Pixel Glitch", Paint("SkinGlitch", [](float u, float v) {
         const int cx = static_cast<int>(u * 16), cy = static_cast<int>(v * 16);
         // A cell hashes to the same colour each time. Cell numbers end at 15, so the larger
         // product, 1107841395, fits an int; above 29 the signed multiplication would overflow.
         const uint32_t hash =
             static_cast<uint32_t>(cx * 73856093) ^ static_cast<uint32_t>(cy * 19349663);
         const Color palette[4] = {Rgb(0, 230, 255), Rgb(255, 0, 160), Rgb(20, 20, 30),
                                   Rgb(250, 250, 250)};
         return palette[(hash >> 3) % 4];
       }));
  skin("Polka Dots", Paint("SkinPolka", [](float u, float v) {
         const float fx = std::fmod(u * 6, 1.0f) - 0.5f, fy = std::fmod(v * 6, 1.0f) - 0.5f;
         return fx * fx + fy * fy < 0.09f ? Rgb(250, 250, 250) : Rgb(220, 30, 60);
       }));
  skin("Neon Grid", Paint("SkinNeonGrid", [](float u, float v) {
         // A cell is 16 pixels wide, with pixel centres at 0.031, 0.094 and so on, so 0.08 draws
         // lines one pixel thick.
         const float fx = std::fmod(u * 8, 1.0f), fy = std::fmod(v * 8, 1.0f);
         const bool line = fx < 0.08f || fy < 0.08f;
         return line ? Rgb(255, 40, 220) : Rgb(14, 10, 30);
       }));
  return e;
}

}  // namespace

// The function-local static is filled on the first call, which paints all sixteen skins; later
// calls return the same vector, so references to it stay valid.
const std::vector<BodyEntry>& BodyEntries() {
  static const std::vector<BodyEntry> entries = MakeEntries();
  return entries;
}

int BodyEntryCount() {
  return static_cast<int>(BodyEntries().size());
}

}  // namespace content
