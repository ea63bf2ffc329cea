#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/core/math.h"
#include "render/gl/texture_cache.h"
#include "render/ui/font.h"
#include "render/ui/quad_batch.h"

namespace engine {
class Image;
class Slider;
class Text;
struct UiElement;
}  // namespace engine

namespace render {

// Draws the engine's UI model over the scene: every canvas's rectangles back
// to front, images with their colour, alpha, picture and fill, texts in the
// shipped font, sliders with fill and handle, and the tints of pressed and
// disabled widgets.
class UiRenderer {
 public:
  UiRenderer(TextureCache& textures, std::filesystem::path fontsDir);
  // Loads the default font; false (logged) when it is missing.
  bool Init();
  const Font& DefaultFont() const { return *defaultFont_; }

  // The screen is the game's screen in pixels; the batch is begun on it.
  void Draw(QuadBatch& batch, const engine::Vector2& screen);
  int ElementsDrawn() const { return drawn_; }

 private:
  void DrawImage(QuadBatch& batch, const engine::Image& image, const engine::UiElement& e,
                 float screenHeight);
  void DrawSlider(QuadBatch& batch, const engine::Slider& slider, const engine::UiElement& e,
                  float screenHeight);
  void DrawText(QuadBatch& batch, const engine::Text& text, const engine::UiElement& e,
                const engine::Vector2& screen);
  // The ring around the widget the keys' focus is on.
  void DrawFocus(QuadBatch& batch, const engine::UiElement& e, const engine::Vector2& screen);
  const Font& FontNamed(const std::string& name);
  engine::Color Faded(engine::Color c) const {
    c.a *= alpha_;
    return c;
  }

  TextureCache& textures_;
  std::filesystem::path fontsDir_;
  std::unique_ptr<Font> defaultFont_;
  std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;
  std::set<std::string, std::less<>> missingPictures_;
  std::vector<std::string> lines_;
  int drawn_ = 0;
  float alpha_ = 1;  // of the element being drawn
};

// Breaks text into lines that fit `width` at `size`, at spaces where it can,
// keeping the text's own line breaks.
void WrapText(const Font& font, std::string_view text, float size, float width,
              std::vector<std::string>& lines);

// Whether wrapped lines at `size` fit a box: none wider than it, and the lines
// no taller (one line needs only its letters' height, `size`).
bool TextFits(const Font& font, const std::vector<std::string>& lines, float size, float width,
              float height);

// The size a label is drawn at: `size` when its text fits its box there, else
// the largest that fits, but never below `smallest` (the label's size at the
// normal text setting), so a larger text setting grows each label as far as
// its box allows. `lines` gets the wrap at the size returned.
float FitText(const Font& font, std::string_view text, float size, float smallest, float width,
              float height, std::vector<std::string>& lines);

}  // namespace render
