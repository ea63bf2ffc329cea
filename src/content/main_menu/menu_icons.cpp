/*
 * Paints the menu's pictures in code and hands them to the renderer by name. A shape is a function
 * that gives its coverage, 0 to 1, at a point of the unit square; small primitives are combined
 * into icons by taking the larger value or by multiplying. Draw and DrawLayers sample a shape at
 * each pixel centre and fill an RGBA buffer that becomes a texture. DrawAll gathers the finished
 * textures, and RegisterMenuIcons keeps that list for the life of the process and registers it
 * with whichever graphics object is current.
 */
#include "content/main_menu/menu_icons.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/colors.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/texture.h"

namespace content::menu {

using engine::Color;
using engine::Rgb;

namespace {

// Side of each picture in pixels, and also the edge sharpness: a distance in u, v times kSize is a
// distance in pixels, so the soft edges stay one pixel wide if this changes.
constexpr int kSize = 64;
constexpr float kPi = 3.14159265f;

// Coverage of a shape at a point: u and v run 0..1, v from the top.
using Shape = std::function<float(float u, float v)>;

// r - d is positive inside. On the rim the result is 0.5; half a pixel further in it reaches 1,
// half a pixel out it reaches 0, which smooths the edge.
float Circle(float u, float v, float cx, float cy, float r) {
  const float d = std::hypot(u - cx, v - cy);
  return engine::Clamp01((r - d) * kSize + 0.5f);
}
// r is the middle of the band, with half the width on either side: r 0.36 and width 0.09 cover
// radii 0.315 to 0.405.
float Ring(float u, float v, float cx, float cy, float r, float width) {
  const float d = std::fabs(std::hypot(u - cx, v - cy) - r);
  return engine::Clamp01((width * 0.5f - d) * kSize + 0.5f);
}
// Uses the distance to the nearest side, negative outside. A rectangle from 0 to 1 is solid up to
// the picture's border: the first pixel centre lies 0.5 / 64 inside, which gives 0.5 + 0.5 = 1.
float RectShape(float u, float v, float x0, float y0, float x1, float y1) {
  const float dx = std::min(u - x0, x1 - u), dy = std::min(v - y0, y1 - v);
  return engine::Clamp01(std::min(dx, dy) * kSize + 0.5f);
}
// A thick segment from (x0, y0) to (x1, y1).
float Segment(float u, float v, float x0, float y0, float x1, float y1, float width) {
  const float px = u - x0, py = v - y0, dx = x1 - x0, dy = y1 - y0;
  // Projects the point on the line and holds it between the ends, which rounds them off. The ends
  // must differ, since the squared length is the divisor.
  const float t = engine::Clamp01((px * dx + py * dy) / (dx * dx + dy * dy));
  const float d = std::hypot(px - dx * t, py - dy * t);
  return engine::Clamp01((width * 0.5f - d) * kSize + 0.5f);
}
// The largest coverage wins, so overlapping parts never add up past 1; an empty list gives 0.
float Union(std::initializer_list<float> parts) {
  float a = 0;
  for (float p : parts) a = std::max(a, p);
  return a;
}

// Writes the colour unblended into all pixels, even uncovered ones, and lets alpha alone carry the
// shape. Filtering at an edge then mixes in no foreign colour.
std::shared_ptr<engine::Texture> Draw(const std::string& name, const Shape& shape,
                                      const Color& color) {
  std::vector<uint8_t> rgba(static_cast<size_t>(kSize * kSize * 4));
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // The 0.5 moves the sample to the pixel's centre. Row 0 is the top of the picture, because v
      // runs downwards.
      const float a = shape((x + 0.5f) / kSize, (y + 0.5f) / kSize) * color.a;
      uint8_t* p = &rgba[static_cast<size_t>((y * kSize + x) * 4)];
      p[0] = engine::ToByte(color.r);
      p[1] = engine::ToByte(color.g);
      p[2] = engine::ToByte(color.b);
      p[3] = engine::ToByte(a);
    }
  auto t = std::make_shared<engine::Texture>(name);
  // Without clamping, filtering at the border could pick up pixels from the opposite side.
  t->wrapMode = engine::TextureWrapMode::Clamp;
  t->SetPixels(kSize, kSize, std::move(rgba));
  return t;
}

// A picture in several colours: each layer a shape and its colour, later on top.
std::shared_ptr<engine::Texture> DrawLayers(const std::string& name,
                                            const std::vector<std::pair<Shape, Color>>& layers) {
  std::vector<uint8_t> rgba(static_cast<size_t>(kSize * kSize * 4));
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      Color out{0, 0, 0, 0};
      for (const auto& [shape, c] : layers) {
        const float a = shape((x + 0.5f) / kSize, (y + 0.5f) / kSize) * c.a;
        // Moves the colour towards the layer by a, while alpha covers that share of what is still
        // open: two layers of 0.5 give 0.5, then 0.5 + 0.5 * 0.5 = 0.75. The new value is built in
        // full from the old one before it is assigned.
        out = {out.r + (c.r - out.r) * a, out.g + (c.g - out.g) * a, out.b + (c.b - out.b) * a,
               out.a + (1 - out.a) * a};
      }
      uint8_t* p = &rgba[static_cast<size_t>((y * kSize + x) * 4)];
      p[0] = engine::ToByte(out.r);
      p[1] = engine::ToByte(out.g);
      p[2] = engine::ToByte(out.b);
      p[3] = engine::ToByte(out.a);
    }
  auto t = std::make_shared<engine::Texture>(name);
  t->wrapMode = engine::TextureWrapMode::Clamp;
  t->SetPixels(kSize, kSize, std::move(rgba));
  return t;
}

// Two upright blocks of unequal height on a common base at v 0.82, with a short stroke above the
// left one.
float TouchButtons(float u, float v) {
  return Union({RectShape(u, v, 0.12f, 0.3f, 0.42f, 0.82f),
                RectShape(u, v, 0.58f, 0.5f, 0.88f, 0.82f),
                Segment(u, v, 0.27f, 0.2f, 0.27f, 0.12f, 0.06f)});
}
// The crossbar ends 0.34 from the centre, within the rim's band of 0.315 to 0.405, so no gap shows
// between spoke and rim.
float SteeringWheel(float u, float v) {
  return Union({Ring(u, v, 0.5f, 0.5f, 0.36f, 0.09f), Circle(u, v, 0.5f, 0.5f, 0.08f),
                Segment(u, v, 0.16f, 0.5f, 0.84f, 0.5f, 0.07f),
                Segment(u, v, 0.5f, 0.5f, 0.5f, 0.86f, 0.07f)});
}
float TiltPhone(float u, float v) {
  // A phone turned 20 degrees, with its screen cut out.
  const float a = 20 * kPi / 180, c = std::cos(a), s = std::sin(a);
  // Turns the sample point, not the phone, so the rectangles below can stay upright. The picture
  // turns the opposite way: the phone's right end comes out higher than its left.
  const float x = (u - 0.5f) * c - (v - 0.5f) * s + 0.5f,
              y = (u - 0.5f) * s + (v - 0.5f) * c + 0.5f;
  const float body = RectShape(x, y, 0.22f, 0.3f, 0.78f, 0.7f);
  const float screen = RectShape(x, y, 0.3f, 0.36f, 0.7f, 0.64f);
  // The screen lies wholly inside the body, so the difference cuts a hole and leaves a frame.
  return std::max(0.0f, body - screen);
}
// Multiplying two coverages keeps what they share. Here the rectangle cuts the rounded ends off a
// very thick segment, leaving a block with v from 0.28 to 0.72 at its left side.
float Speaker(float u, float v) {
  return Union(
      {RectShape(u, v, 0.14f, 0.38f, 0.32f, 0.62f),
       Segment(u, v, 0.3f, 0.5f, 0.5f, 0.5f, 0.44f) * RectShape(u, v, 0.3f, 0.2f, 0.52f, 0.8f)});
}
// Two rings around u 0.45, masked to the right of u 0.56, so that arcs remain beside the speaker.
float SoundWaves(float u, float v) {
  const float right = RectShape(u, v, 0.56f, 0, 1, 1);
  return Union({Ring(u, v, 0.45f, 0.5f, 0.18f, 0.06f) * right,
                Ring(u, v, 0.45f, 0.5f, 0.32f, 0.06f) * right});
}
// Takes the place of the sound waves, right of the speaker, whose shape ends at u 0.52.
float Cross(float u, float v) {
  return Union({Segment(u, v, 0.6f, 0.36f, 0.86f, 0.64f, 0.08f),
                Segment(u, v, 0.6f, 0.64f, 0.86f, 0.36f, 0.08f)});
}
// Both strokes share the point (0.42, 0.76), where their round ends close the corner.
float Tick(float u, float v) {
  return Union({Segment(u, v, 0.18f, 0.52f, 0.42f, 0.76f, 0.14f),
                Segment(u, v, 0.42f, 0.76f, 0.84f, 0.26f, 0.14f)});
}
float Bulb(float u, float v) {
  return Union({Circle(u, v, 0.5f, 0.4f, 0.27f), RectShape(u, v, 0.38f, 0.62f, 0.62f, 0.86f)});
}
float Star(float u, float v) {
  // Five points: inside where the radius stays under the star's outline.
  const float dx = u - 0.5f, dy = v - 0.52f;
  const float r = std::hypot(dx, dy), angle = std::atan2(dy, dx) + kPi / 2;
  // k runs 0 to 1 between neighbouring tips, and angle 0 points straight up. At k = 0 the edge is
  // 0.18 + 0.2 = 0.38, a tip; at k = 0.5 it is 0.18, a notch. Taking the absolute angle mirrors
  // the star left to right without moving a tip, as they lie 72 degrees apart.
  const float k = std::fmod(std::fabs(angle) * 5 / (2 * kPi), 1.0f);
  const float edge = 0.18f + 0.2f * std::fabs(k - 0.5f) * 2;
  return engine::Clamp01((edge - r) * kSize + 0.5f);
}

// Collects the pictures as they are drawn.
struct Sheet {
  std::vector<std::shared_ptr<engine::Texture>> all;
  // Despite its name this does not reach the renderer; RegisterMenuIcons does that with the
  // finished list.
  void RegisterTexture(std::shared_ptr<engine::Texture> t) { all.push_back(std::move(t)); }
};

// The name given to each picture is the key it is later found by, so a new icon needs a constant
// in the header and an entry here.
std::vector<std::shared_ptr<engine::Texture>> DrawAll() {
  Sheet g;
  const Color gold = Rgb(255, 196, 20), grey = Rgb(150, 156, 170), white = engine::kWhite;
  g.RegisterTexture(DrawLayers(
      icons::kCoin,
      {{[](float u, float v) { return Circle(u, v, 0.5f, 0.5f, 0.44f); }, Rgb(230, 160, 10)},
       {[](float u, float v) { return Circle(u, v, 0.5f, 0.5f, 0.34f); }, gold},
       {[](float u, float v) { return Ring(u, v, 0.5f, 0.5f, 0.22f, 0.05f); }, Rgb(235, 150, 0)}}));
  g.RegisterTexture(DrawLayers(
      icons::kLock,
      {{[](float u, float v) {
          // The ring is cut off below v 0.45. The body, drawn next, starts at 0.42 and hides the
          // cut ends.
          return Ring(u, v, 0.5f, 0.4f, 0.2f, 0.09f) * RectShape(u, v, 0, 0, 1, 0.45f);
        },
        grey},
       {[](float u, float v) { return RectShape(u, v, 0.22f, 0.42f, 0.78f, 0.88f); }, gold},
       {[](float u, float v) { return Circle(u, v, 0.5f, 0.62f, 0.07f); }, Rgb(60, 40, 0)}}));
  g.RegisterTexture(Draw(icons::kBulb, Bulb, Rgb(255, 236, 150)));
  g.RegisterTexture(Draw(icons::kTick, Tick, Rgb(60, 220, 90)));
  // Selected and unselected pictures share a shape and differ in colour alone, so they can be
  // swapped without anything shifting.
  g.RegisterTexture(Draw(icons::kButtonsSelected, TouchButtons, gold));
  g.RegisterTexture(Draw(icons::kButtonsUnselected, TouchButtons, grey));
  g.RegisterTexture(Draw(icons::kSteeringSelected, SteeringWheel, gold));
  g.RegisterTexture(Draw(icons::kSteeringUnselected, SteeringWheel, grey));
  g.RegisterTexture(Draw(icons::kTiltSelected, TiltPhone, gold));
  g.RegisterTexture(Draw(icons::kTiltUnselected, TiltPhone, grey));
  g.RegisterTexture(Draw(
      icons::kSoundOn,
      [](float u, float v) {
        return Union({Speaker(u, v), SoundWaves(u, v)});
      },
      white));
  g.RegisterTexture(Draw(
      icons::kSoundOff,
      [](float u, float v) {
        return Union({Speaker(u, v), Cross(u, v)});
      },
      Rgb(240, 90, 80)));
  // The blue square leaves a 0.06 frame of the orange one showing, and the star's alpha of 150
  // lets the blue through.
  g.RegisterTexture(
      DrawLayers(icons::kLevelMarker,
                 {{[](float u, float v) { return RectShape(u, v, 0.02f, 0.02f, 0.98f, 0.98f); },
                   Rgb(255, 170, 0)},
                  {[](float u, float v) { return RectShape(u, v, 0.08f, 0.08f, 0.92f, 0.92f); },
                   Rgb(40, 90, 200)},
                  {Star, Rgb(255, 220, 60, 150)}}));
  g.RegisterTexture(DrawLayers(
      icons::kVideo,
      {{[](float u, float v) { return RectShape(u, v, 0.1f, 0.26f, 0.68f, 0.74f); }, white},
       {[](float u, float v) {
          return Segment(u, v, 0.66f, 0.5f, 0.92f, 0.5f, 0.5f) *
                 RectShape(u, v, 0.66f, 0.24f, 0.92f, 0.76f);
        },
        white}}));
  // The promoted titles: a truck's big wheels, a bike, a drifting car's arc.
  g.RegisterTexture(DrawLayers(
      icons::kPromo[0],
      {{[](float u, float v) { return RectShape(u, v, 0, 0, 1, 1); }, Rgb(200, 60, 20)},
       {[](float u, float v) { return RectShape(u, v, 0.14f, 0.3f, 0.86f, 0.56f); },
        Rgb(250, 200, 40)},
       {[](float u, float v) {
          return Union({Circle(u, v, 0.3f, 0.7f, 0.15f), Circle(u, v, 0.7f, 0.7f, 0.15f)});
        },
        Rgb(25, 25, 25)}}));
  g.RegisterTexture(
      DrawLayers(icons::kPromo[1],
                 {{[](float u, float v) { return RectShape(u, v, 0, 0, 1, 1); }, Rgb(20, 110, 200)},
                  {[](float u, float v) {
                     return Union({Ring(u, v, 0.27f, 0.66f, 0.14f, 0.06f),
                                   Ring(u, v, 0.73f, 0.66f, 0.14f, 0.06f),
                                   Segment(u, v, 0.27f, 0.66f, 0.5f, 0.4f, 0.06f),
                                   Segment(u, v, 0.5f, 0.4f, 0.73f, 0.66f, 0.06f),
                                   Segment(u, v, 0.45f, 0.3f, 0.62f, 0.3f, 0.06f)});
                   },
                   white}}));
  // The ring's centre is at v 0.9, so its lower part falls outside the picture and an arch
  // remains, its top at 0.4 behind the car's block.
  g.RegisterTexture(DrawLayers(
      icons::kPromo[2],
      {{[](float u, float v) { return RectShape(u, v, 0, 0, 1, 1); }, Rgb(120, 30, 160)},
       {[](float u, float v) { return Ring(u, v, 0.5f, 0.9f, 0.5f, 0.07f); }, Rgb(255, 80, 200)},
       {[](float u, float v) { return RectShape(u, v, 0.3f, 0.34f, 0.7f, 0.52f); },
        Rgb(0, 230, 255)}}));
  // A member of a local object is not moved on return by itself; without the move the whole list
  // would be copied.
  return std::move(g.all);
}

}  // namespace

void RegisterMenuIcons() {
  // Drawn on the first call. The static list then keeps the textures alive, so later calls reuse
  // the same objects.
  static const std::vector<std::shared_ptr<engine::Texture>> pictures = DrawAll();
  // Looked up on each call, not stored, so that a new engine's graphics gets the pictures too. An
  // engine must be current by then.
  engine::Graphics& graphics = engine::Graphics::Current();
  for (const auto& picture : pictures) graphics.RegisterTexture(picture);
}

}  // namespace content::menu
