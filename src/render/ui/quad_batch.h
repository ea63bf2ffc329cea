#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "render/gl/gl_object.h"
#include "render/ui/font.h"

namespace render {

enum class TextAlign { Left, Center, Right };

// Flat 2D drawing in frame pixels from the top-left corner: coloured and
// textured rectangles and text, batched into as few draws as the textures
// allow. Begin, add, End.
class QuadBatch {
 public:
  // False (logged) when the program does not build.
  bool Init(GLuint whiteTexture);
  void Begin(int frameWidth, int frameHeight);
  void Rect(float x, float y, float w, float h, const engine::Color& c);
  // The part u0..u1, v0..v1 of a texture (v = 1 is the picture's top).
  void Image(float x, float y, float w, float h, GLuint texture, const engine::Color& c,
             float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1);
  void Frame(float x, float y, float w, float h, float thickness, const engine::Color& c);
  // Any four corners (clockwise from the top-left) with their texture places.
  void Quad(const engine::Vector2 (&corners)[4], const engine::Vector2 (&uvs)[4], GLuint texture,
            const engine::Color& c);
  void Triangle(const engine::Vector2 (&corners)[3], const engine::Vector2 (&uvs)[3],
                GLuint texture, const engine::Color& c);
  // One line of text whose box is (x, y, w, h), aligned across and centred down.
  void Text(const Font& font, std::string_view text, float size, float x, float y, float w, float h,
            TextAlign align, const engine::Color& c);
  void End();
  int DrawCalls() const { return drawCalls_; }

 private:
  void Use(GLuint texture);
  void Corner(float x, float y, float u, float v, const engine::Color& c);
  void Flush();

  GlProgram program_, plain_;
  GlObject array_, buffer_;
  GLuint white_ = 0;
  GLuint texture_ = 0;
  int width_ = 1, height_ = 1;
  int drawCalls_ = 0;
  std::vector<float> vertices_;
  std::vector<GlyphQuad> glyphs_;
};

}  // namespace render
