/*
 * Turns the UI system's draw list into quads, triangles and text in a QuadBatch. Draw walks the
 * elements in list order, stores the current one's alpha in alpha_, and passes its enabled image,
 * slider and text to their helpers; the focus ring comes after the loop, on top of them. Those
 * three helpers flip the element's rectangle to a top-left origin and send their colours through
 * Faded, so alpha_ must be set before they run. Labels are wrapped and measured at shrinking sizes
 * until they fit, and the wrap is left in lines_ for DrawText to print.
 */
#include "render/ui/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/log.h"
#include "engine/graphics/colors.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace render {

using engine::Color;
using engine::Vector2;

namespace {

// A UI rectangle flipped to the batch's top-left origin.
struct Box {
  float x, y, w, h;
};
// UI y runs up and batch y runs down, so the top edge, yMax, becomes the box's y. With y 100 and
// height 50 on a 720-pixel screen, the box starts at 720 - 150 = 570.
Box Flip(const engine::Rect& r, float screenHeight) {
  return {r.x, screenHeight - r.yMax(), r.width, r.height};
}

// Without an enabled Selectable on the object the colour comes back unchanged. The element's alpha
// is not applied here; callers wrap the result in Faded.
Color TintOf(const engine::GameObject& g, Color c) {
  if (const auto* s = g.GetComponent<engine::Selectable>(); s && s->enabled())
    c = engine::Multiply(c, s->CurrentTint());
  return c;
}

constexpr Color kFocusRing{1, 0.86f, 0.12f, 1};
constexpr Color kFocusRim{0.02f, 0.02f, 0.04f, 0.9f};

// Degrees about the view axis the object is turned by (spinning icons).
float TurnOf(const engine::GameObject& g) {
  // Only the local rotation is read, so a parent's turn is not added, and any tilt about x or y is
  // dropped.
  const engine::Vector3 e = engine::ToEuler(g.transform.localRotation);
  return e.z;
}

}  // namespace

// Greedy wrap: each word joins the current line unless that would pass the width.
void WrapText(const Font& font, std::string_view text, float size, float width,
              std::vector<std::string>& lines) {
  lines.clear();
  size_t start = 0;
  // The test is <= so that empty text still gives one empty line, and a trailing newline gives an
  // empty last line.
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    std::string_view paragraph = text.substr(start, end - start);
    std::string line;
    size_t i = 0;
    while (i < paragraph.size()) {
      const size_t space = paragraph.find(' ', i);
      const size_t wordEnd = space == std::string_view::npos ? paragraph.size() : space;
      const std::string_view word = paragraph.substr(i, wordEnd - i);
      const std::string candidate =
          line.empty() ? std::string(word) : line + " " + std::string(word);
      // A word wider than the box stays alone on its line instead of being split. Without the
      // empty test, a blank line would be pushed ahead of it.
      if (!line.empty() && font.Measure(candidate, size) > width) {
        lines.push_back(line);
        line = std::string(word);
      } else {
        line = candidate;
      }
      // Steps over one space. In a run of spaces the extra ones come through as empty words: kept
      // inside a line, lost at its start.
      i = wordEnd + 1;
    }
    lines.push_back(line);
    if (end >= text.size()) break;
    start = end + 1;
  }
}

bool TextFits(const Font& font, const std::vector<std::string>& lines, float size, float width,
              float height) {
  constexpr float kSlack = 0.5f;  // pixels of rounding
  // Two or more lines count at full line height, but a single line counts only its size, so a
  // 20-pixel label fits a 20-pixel box even where the font's line height is larger.
  const float tall =
      lines.size() <= 1 ? size : font.LineHeight(size) * static_cast<float>(lines.size());
  if (tall > height + kSlack) return false;
  return std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
    return font.Measure(line, size) <= width + kSlack;
  });
}

float FitText(const Font& font, std::string_view text, float size, float smallest, float width,
              float height, std::vector<std::string>& lines) {
  constexpr float kStep = 0.94f;
  // Each try wraps afresh, since the breaks move with the size. From 40 down to 30 it tries 40,
  // 37.6, 35.3, 33.2 and 31.2, then falls to 30. The result can therefore be up to six per cent
  // under the true largest fit.
  for (float s = size; s > smallest; s *= kStep) {
    WrapText(font, text, s, width, lines);
    if (TextFits(font, lines, s, width, height)) return s;
  }
  // The last resort is not tested for fit, so text may still overflow at this size.
  WrapText(font, text, smallest, width, lines);
  return smallest;
}

// The default font object exists from here on but holds nothing until Init loads it, so Init must
// come before drawing.
UiRenderer::UiRenderer(TextureCache& textures, std::filesystem::path fontsDir)
    : textures_(textures), fontsDir_(std::move(fontsDir)), defaultFont_(std::make_unique<Font>()) {}

bool UiRenderer::Init() {
  return defaultFont_->Load(fontsDir_ / "DejaVuSans-Bold.ttf");
}

// Each name is looked for on disk once; after that the map answers, whether the load worked or
// not.
const Font& UiRenderer::FontNamed(const std::string& name) {
  if (name.empty()) return *defaultFont_;
  auto it = fonts_.find(name);
  if (it == fonts_.end()) {
    auto font = std::make_unique<Font>();
    const std::filesystem::path file = fontsDir_ / (name + ".ttf");
    if (!std::filesystem::exists(file) || !font->Load(file)) {
      engine::Log::Warningf("UI font '{}' is not in {}; using the default font", name,
                            fontsDir_.string());
      // A null entry is stored for a failed name, so later calls go straight to the default font
      // without another warning or disk check.
      font.reset();
    }
    it = fonts_.emplace(name, std::move(font)).first;
  }
  return it->second ? *it->second : *defaultFont_;
}

void UiRenderer::Draw(QuadBatch& batch, const Vector2& screen) {
  drawn_ = 0;
  engine::UiSystem* ui = engine::UiSystem::Current("UiRenderer::Draw");
  if (!ui) return;
  const engine::Selectable* focused = ui->Focused();
  const engine::UiElement* focus = nullptr;
  // The list must outlive the loop unchanged, because focus points into it until DrawFocus is
  // done.
  const std::vector<engine::UiElement> drawn = ui->DrawList(screen);
  for (const engine::UiElement& e : drawn) {
    const engine::GameObject& g = *e.object;
    // Skipping here, before the focus test, also means a faded-out widget gets no ring.
    if (e.alpha <= 0) continue;  // faded out: still there for taps, not drawn
    alpha_ = e.alpha;
    if (focused && &g == &focused->gameObject()) focus = &e;
    if (const auto* image = g.GetComponent<engine::Image>(); image && image->enabled()) {
      DrawImage(batch, *image, e, screen.y);
      // Counts components, not objects: an image and a text on one object add two, and an image
      // with no fill still counts.
      ++drawn_;
    }
    if (const auto* slider = g.GetComponent<engine::Slider>(); slider && slider->enabled()) {
      DrawSlider(batch, *slider, e, screen.y);
      ++drawn_;
    }
    if (const auto* text = g.GetComponent<engine::Text>(); text && text->enabled()) {
      DrawText(batch, *text, e, screen);
      ++drawn_;
    }
  }
  if (focus) DrawFocus(batch, *focus, screen);
}

void UiRenderer::DrawFocus(QuadBatch& batch, const engine::UiElement& e, const Vector2& screen) {
  // A bright ring in a dark rim just outside the widget, so it shows on light
  // and dark backdrops alike and leaves the widget's own face alone.
  const float scale = e.canvas ? e.canvas->ScaleFactorFor(screen) : 1.0f;
  // The minimums keep the ring visible on small screens. At scale 1 the ring is 4, the rim 2 and
  // the gap 3, so the three frames start 9, 7 and 3 pixels outside the widget.
  const float ring = std::max(3.0f, 4 * scale);
  const float rim = std::max(2.0f, 2 * scale);
  const float gap = std::max(2.0f, 3 * scale);
  const Box b = Flip(e.screenRect, screen.y);
  const float out = gap + ring + rim;
  batch.Frame(b.x - out, b.y - out, b.w + 2 * out, b.h + 2 * out, rim, kFocusRim);
  const float in = gap + ring;
  batch.Frame(b.x - in, b.y - in, b.w + 2 * in, b.h + 2 * in, ring, kFocusRing);
  batch.Frame(b.x - gap, b.y - gap, b.w + 2 * gap, b.h + 2 * gap, rim, kFocusRim);
}

void UiRenderer::DrawImage(QuadBatch& batch, const engine::Image& image, const engine::UiElement& e,
                           float screenHeight) {
  const Box b = Flip(e.screenRect, screenHeight);
  const Color c = Faded(TintOf(image.gameObject(), image.color));
  GLuint texture = 0;
  if (!image.picture.empty()) {
    texture = textures_.Named(image.picture);
    // insert reports true only for a new name, so a missing picture is logged once and not every
    // frame.
    if (!texture && missingPictures_.insert(image.picture).second)
      engine::Log::Infof("UI picture '{}' has no texture; drawn as a plain rectangle",
                         image.picture);
  }
  const float fill = image.FillFraction();
  if (fill <= 0) return;
  if (image.type == engine::ImageType::Filled && fill < 1) {
    switch (image.fillMethod) {
      case engine::FillMethod::Horizontal:
        // Width and texture range are cut together, so the picture is cropped and not squeezed: at
        // fill 0.25 a 200-pixel box shows the left quarter in 50 pixels.
        batch.Image(b.x, b.y, b.w * fill, b.h, texture, c, 0, 0, fill, 1);
        return;
      case engine::FillMethod::Vertical:
        // Fills from the bottom up. At 0.25 a 100-pixel box starts 75 down and shows the lowest
        // quarter of the picture, as v runs upwards.
        batch.Image(b.x, b.y + b.h * (1 - fill), b.w, b.h * fill, texture, c, 0, 0, 1, fill);
        return;
      case engine::FillMethod::Radial360: {
        // Clockwise from twelve o'clock, as a fan of thin slices.
        const int slices = std::max(1, static_cast<int>(std::ceil(fill * 48)));
        const Vector2 center{b.x + b.w * 0.5f, b.y + b.h * 0.5f};
        // Turn 0 is the top and 0.25 the right edge. The points lie on the ellipse inside the box,
        // so the box's corners stay empty.
        auto at = [&](float turn) {
          const float a = turn * 6.2831853f;
          return Vector2{center.x + std::sin(a) * b.w * 0.5f, center.y - std::cos(a) * b.h * 0.5f};
        };
        auto uvOf = [&](const Vector2& p) {
          return Vector2{(p.x - b.x) / b.w, 1 - (p.y - b.y) / b.h};
        };
        for (int i = 0; i < slices; ++i) {
          // One slice's end and the next one's start come from the same expression, so no gap
          // opens between them.
          const Vector2 p1 = at(fill * i / slices), p2 = at(fill * (i + 1) / slices);
          batch.Triangle({center, p1, p2}, {uvOf(center), uvOf(p1), uvOf(p2)}, texture, c);
        }
        return;
      }
    }
  }
  // A partly filled image has already returned, so its turn is not applied; one at full fill comes
  // through here.
  const float turn = TurnOf(image.gameObject());
  if (std::abs(turn) < 0.01f) {
    batch.Image(b.x, b.y, b.w, b.h, texture, c);
    return;
  }
  // Turned about the pivot; screen y runs down, so a positive turn is
  // counter-clockwise as the player sees it.
  const Vector2 pivot = e.rect->pivot;
  // The pivot's y counts from the bottom, hence 1 - y: a pivot of (0.5, 0) is the middle of the
  // lower edge.
  const Vector2 origin{b.x + b.w * pivot.x, b.y + b.h * (1 - pivot.y)};
  const float a = glm::radians(turn);
  const float cs = std::cos(a), sn = std::sin(a);
  // At 90 degrees a point 10 to the right of the origin lands 10 above it.
  auto turned = [&](float x, float y) {
    const float dx = x - origin.x, dy = y - origin.y;
    return Vector2{origin.x + dx * cs + dy * sn, origin.y - dx * sn + dy * cs};
  };
  batch.Quad({turned(b.x, b.y), turned(b.x + b.w, b.y), turned(b.x + b.w, b.y + b.h),
              turned(b.x, b.y + b.h)},
             {Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}, Vector2{0, 0}}, texture, c);
}

void UiRenderer::DrawSlider(QuadBatch& batch, const engine::Slider& slider,
                            const engine::UiElement& e, float screenHeight) {
  const Box b = Flip(e.screenRect, screenHeight);
  const Color tint = Faded(slider.CurrentTint());
  const float t = slider.normalizedValue();
  // The margin comes from the height on all four sides. A 200 by 50 box has 9 pixels of it, which
  // leaves a 182-pixel track, and half value fills 91.
  const float inset = b.h * 0.18f;
  batch.Rect(b.x + inset, b.y + inset, (b.w - 2 * inset) * t, b.h - 2 * inset,
             engine::Multiply(slider.fillColor, tint));
  if (!slider.interactable) return;  // a progress bar has no handle
  const float handleW = std::max(b.h * 0.7f, 6.0f);
  // Centres the handle on the end of the fill, so at 0 and 1 half of it reaches past the track.
  const float hx = b.x + inset + (b.w - 2 * inset) * t - handleW * 0.5f;
  batch.Rect(hx, b.y - b.h * 0.15f, handleW, b.h * 1.3f,
             engine::Multiply(slider.handleColor, tint));
}

void UiRenderer::DrawText(QuadBatch& batch, const engine::Text& text, const engine::UiElement& e,
                          const Vector2& screen) {
  if (text.text.empty()) return;
  const Font& font = FontNamed(text.font);
  const float scale = e.canvas ? e.canvas->ScaleFactorFor(screen) : 1.0f;
  const float shown = text.ShownFontSize();
  // Caps the lower limit at the shown size. If the text setting enlarges 20 to 30, FitText may
  // shrink back to 20; if nothing is enlarged, the label keeps its size even when it overflows.
  const float normal = std::min(shown, static_cast<float>(text.fontSize));
  const Box b = Flip(e.screenRect, screen.y);
  const float size = FitText(font, text.text, shown * scale, normal * scale, b.w, b.h, lines_);
  const float lineHeight = font.LineHeight(size);
  const float blockHeight = lineHeight * static_cast<float>(lines_.size());
  const int anchor = static_cast<int>(text.alignment);
  // Nine anchors in rows of three: 5 gives row 1, column 2, which is middle right.
  const int row = anchor / 3, column = anchor % 3;
  const TextAlign align = column == 0   ? TextAlign::Left
                          : column == 1 ? TextAlign::Center
                                        : TextAlign::Right;
  float top = b.y;
  // A block taller than its box gives a negative offset here, so it spills equally above and
  // below.
  if (row == 1) top = b.y + (b.h - blockHeight) * 0.5f;
  if (row == 2) top = b.y + b.h - blockHeight;
  const Color c = Faded(TintOf(text.gameObject(), text.color));
  for (const std::string& line : lines_) {
    batch.Text(font, line, size, b.x, top, b.w, lineHeight, align, c);
    top += lineHeight;
  }
}

}  // namespace render
