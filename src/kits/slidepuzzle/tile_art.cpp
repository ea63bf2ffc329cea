/*
 * Paints the kit's pictures pixel by pixel and chooses one for each tile. A picture is a list of
 * layers, functions that may each replace the colour left by the layers before, so their order
 * decides what lies on top. Paint runs the layers over the pixels and registers the texture under
 * its name. PictureOf and TurnOf belong together: road pictures are painted in one orientation
 * only, and the turn brings them round to the tile's openings.
 */
#include "kits/slidepuzzle/tile_art.h"

#include <cmath>
#include <functional>
#include <memory>

#include "engine/graphics/graphics.h"
#include "engine/graphics/texture.h"

namespace slidepuzzle {

namespace {

using engine::Color;
constexpr int kSize = 96;
constexpr float kHalf = kSize * 0.5f;
// Half a road's width, 19.2 of the 96 pixels. Straight and curved roads share it and cross the
// tile's edge at its middle, so neighbouring tiles join up.
constexpr float kRoadHalf = kSize * 0.2f;

constexpr Color kGrass{0.33f, 0.6f, 0.3f, 1};
constexpr Color kEdge{0.2f, 0.4f, 0.18f, 1};
constexpr Color kRoad{0.24f, 0.25f, 0.28f, 1};
constexpr Color kKerb{0.92f, 0.92f, 0.9f, 1};
constexpr Color kLine{1, 0.85f, 0.2f, 1};

// Colour of pixel (x, y), y down from the top, or nothing to leave the layer below.
using Layer = std::function<bool(float x, float y, Color& out)>;

void Paint(const std::string& name, const std::vector<Layer>& layers) {
  auto& g = engine::Graphics::Current();
  if (g.FindTexture(name)) return;
  auto t = std::make_shared<engine::Texture>(name);
  t->filterMode = engine::FilterMode::Bilinear;
  t->wrapMode = engine::TextureWrapMode::Clamp;
  std::vector<uint8_t> px(kSize * kSize * 4);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // Starts transparent, so a pixel that no layer paints stays clear, as around the stars and
      // the car.
      Color c{0, 0, 0, 0};
      // The layers' return values are not needed here, since a layer that returns false has left c
      // alone. Adding 0.5 samples pixel centres, which lie evenly on both sides of kHalf.
      for (const Layer& layer : layers) layer(x + 0.5f, y + 0.5f, c);
      uint8_t* p = &px[(y * kSize + x) * 4];
      p[0] = static_cast<uint8_t>(c.r * 255);
      p[1] = static_cast<uint8_t>(c.g * 255);
      p[2] = static_cast<uint8_t>(c.b * 255);
      p[3] = static_cast<uint8_t>(c.a * 255);
    }
  t->SetPixels(kSize, kSize, std::move(px));
  g.RegisterTexture(std::move(t));
}

Layer Ground(Color fill, Color edge) {
  return [=](float x, float y, Color& c) {
    // Distance to the nearest side. Pixel centres at 0.5 to 3.5 fall below 4, which makes a frame
    // four pixels wide.
    const float border = std::min(std::min(x, y), std::min(kSize - x, kSize - y));
    c = border < 4 ? edge : fill;
    return true;
  };
}

// A road whose centre lies `d` pixels from the line, dashes along `along`.
bool RoadAt(float d, float along, Color& c) {
  // From the outside in: nothing beyond 19.2, a kerb 3 pixels wide, then road. The centre line is
  // 12 pixels on and 12 off. `along` must not be negative, because fmod would then be negative too
  // and the gaps would fill up.
  const float a = std::abs(d);
  if (a > kRoadHalf) return false;
  if (a > kRoadHalf - 3)
    c = kKerb;
  else if (a < 2 && std::fmod(along, 24.0f) < 12)
    c = kLine;
  else
    c = kRoad;
  return true;
}

// From the top edge down to `to` (the centre for a stub).
Layer VerticalRoad(float to = kSize) {
  return [=](float x, float y, Color& c) {
    // A stub runs half a road's width past its end: with `to` at 48 it stops at 67.2. For a full
    // road the comparison is 0 and adds nothing.
    return y <= to + kRoadHalf * (to < kSize) && RoadAt(x - kHalf, y, c);
  };
}
Layer HorizontalRoad() {
  return [](float x, float y, Color& c) { return RoadAt(y - kHalf, x, c); };
}
// The quarter circle from the top edge to the right edge.
Layer CurveRoad() {
  return [](float x, float y, Color& c) {
    const float dx = x - kSize, dy = y;
    const float r = std::sqrt(dx * dx + dy * dy);
    // The circle's centre is the tile's top right corner and its radius kHalf, so the road leaves
    // through the middle of both edges. Angle times radius is the length along the arc, which
    // keeps the dashes as long as on a straight road.
    return RoadAt(r - kHalf, std::atan2(dy, -dx) * kHalf, c);
  };
}
Layer Disc(float radius, std::function<Color(float x, float y)> fill) {
  return [=](float x, float y, Color& c) {
    const float dx = x - kHalf, dy = y - kHalf;
    if (dx * dx + dy * dy > radius * radius) return false;
    c = fill(x, y);
    return true;
  };
}

bool InStar(float x, float y, float outer) {
  const float dx = x - kHalf, dy = kHalf - y;
  const float r = std::sqrt(dx * dx + dy * dy);
  const float a = std::atan2(dx, dy);
  const float sector = 6.2831853f / 5;
  // t is 1 along the five points, one of them straight up, and 0 halfway between them. The limit
  // below thus swings between outer and 0.45 of it: 46 and 20.7 for the larger star.
  const float t = std::abs(std::fmod(a + 6.2831853f, sector) - sector / 2) / (sector / 2);
  return r < outer * (0.45f + 0.55f * t * t);
}

void PaintTiles() {
  Paint(kStraightPicture, {Ground(kGrass, kEdge), VerticalRoad()});
  Paint(kCurvePicture, {Ground(kGrass, kEdge), CurveRoad()});
  // The vertical road comes last, so it runs unbroken over the horizontal one.
  Paint(kCrossPicture, {Ground(kGrass, kEdge), HorizontalRoad(), VerticalRoad()});
  const Color startGround{0.3f, 0.55f, 0.85f, 1};
  // The disc of 21 on top of the one of 26 leaves a white ring 5 pixels wide.
  Paint(kStartPicture, {Ground(startGround, {0.15f, 0.3f, 0.6f, 1}), VerticalRoad(kHalf),
                        Disc(26,
                             [](float, float) {
                               return Color{1, 1, 1, 1};
                             }),
                        Disc(21, [](float, float) {
                          return Color{0.1f, 0.75f, 0.25f, 1};
                        })});
  const Color goalGround{0.85f, 0.35f, 0.3f, 1};
  Paint(kGoalPicture, {Ground(goalGround, {0.55f, 0.15f, 0.12f, 1}), VerticalRoad(kHalf),
                       Disc(26, [](float x, float y) {
                         // Column and row numbers of 8-pixel squares are added; an odd sum is
                         // dark, which gives a chequered pattern.
                         const bool dark = (static_cast<int>(x / 8) + static_cast<int>(y / 8)) % 2;
                         return dark ? Color{0.05f, 0.05f, 0.05f, 1} : Color{1, 1, 1, 1};
                       })});
  Paint(kBlockedPicture,
        {Ground({0.42f, 0.34f, 0.28f, 1}, {0.25f, 0.2f, 0.16f, 1}), [](float x, float y, Color& c) {
           // a is 0 on one diagonal and b on the other, so keeping the smaller within 7 draws a
           // cross. The limits on x cut its arms short of the sides.
           const float a = std::abs(x - y), b = std::abs(x + y - kSize);
           if (std::min(a, b) > 7 || x < 16 || x > kSize - 16) return false;
           c = {0.85f, 0.2f, 0.15f, 1};
           return true;
         }});
  Paint(kSlotPicture, {Ground({0.1f, 0.12f, 0.16f, 1}, {0.07f, 0.08f, 0.1f, 1})});
}

void PaintPieces() {
  Paint(kStarPicture, {[](float x, float y, Color& c) {
          if (!InStar(x, y, 46)) return false;
          // The smaller star fills the middle, and what remains of the larger one shows as a rim.
          c = InStar(x, y, 38) ? Color{1, 0.82f, 0.1f, 1} : Color{0.7f, 0.45f, 0, 1};
          return true;
        }});
  Paint(kEmptyStarPicture, {[](float x, float y, Color& c) {
          if (!InStar(x, y, 46)) return false;
          c = InStar(x, y, 38) ? Color{0.25f, 0.27f, 0.33f, 1} : Color{0.5f, 0.52f, 0.6f, 1};
          return true;
        }});
  // A red car seen from above, nose up.
  Paint(kRunnerPicture, {[](float x, float y, Color& c) {
          if (x < 26 || x > 70 || y < 8 || y > 88) return false;
          const bool glass = y > 26 && y < 42 && x > 32 && x < 64;
          const bool rear = y > 68 && y < 78 && x > 33 && x < 63;
          const bool lamp = y < 14 && (x < 36 || x > 60);
          c = lamp            ? Color{1, 0.95f, 0.6f, 1}
              : glass || rear ? Color{0.15f, 0.2f, 0.3f, 1}
                              : Color{0.9f, 0.12f, 0.1f, 1};
          return true;
        }});
  Paint(kLockPicture, {[](float x, float y, Color& c) {
          const bool body = x > 22 && x < 74 && y > 44 && y < 88;
          const float dx = x - kHalf, dy = y - 44;
          const float r = std::sqrt(dx * dx + dy * dy);
          // The upper half of a ring centred on the body's top edge, 8 pixels thick.
          const bool shackle = y <= 44 && r > 14 && r < 22;
          if (!body && !shackle) return false;
          c = body && std::abs(x - kHalf) < 4 && y > 58 && y < 76 ? Color{0.2f, 0.2f, 0.22f, 1}
                                                                  : Color{0.85f, 0.85f, 0.88f, 1};
          return true;
        }});
}

}  // namespace

void RegisterTileArt() {
  PaintTiles();
  PaintPieces();
}

std::string PictureOf(const TileSpec& tile) {
  switch (tile.kind) {
    case TileKind::Empty:
      return kSlotPicture;
    case TileKind::Cross:
      return kCrossPicture;
    case TileKind::Start:
      return kStartPicture;
    case TileKind::Goal:
      return kGoalPicture;
    case TileKind::Blocked:
      return kBlockedPicture;
    case TileKind::Track:
      break;
  }
  // Two opposite openings make a straight; a track with other openings gets the curve picture.
  const bool straight =
      tile.openings == (Bit(kNorth) | Bit(kSouth)) || tile.openings == (Bit(kEast) | Bit(kWest));
  return straight ? kStraightPicture : kCurvePicture;
}

float TurnOf(const TileSpec& tile) {
  // Counter-clockwise turns: a picture opening north turned by 90 opens west.
  if (tile.kind == TileKind::Start || tile.kind == TileKind::Goal) return -90.0f * tile.Side();
  if (tile.kind != TileKind::Track) return 0;
  const uint8_t o = tile.openings;
  if (o == (Bit(kEast) | Bit(kWest))) return 90;
  // The curve is painted opening north and east. Turning it by -90 takes north to east and east to
  // south, which fits this tile; the next two cases follow in the same way.
  if (o == (Bit(kEast) | Bit(kSouth))) return -90;
  if (o == (Bit(kSouth) | Bit(kWest))) return 180;
  if (o == (Bit(kNorth) | Bit(kWest))) return 90;
  // North-south and north-east tracks already lie as painted.
  return 0;
}

}  // namespace slidepuzzle
