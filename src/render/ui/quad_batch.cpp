/*
 * Collects 2D quads and triangles in frame pixels and draws them in submission order with as few
 * draw calls as texture changes allow. Init comes once, then each frame runs Begin, any number of
 * shapes, and End. Every shape ends up as vertices in one shared array, which Flush uploads and
 * empties when the texture changes or the frame ends. Blending and viewport are not set here, so
 * the caller's state applies.
 */
#include "render/ui/quad_batch.h"

namespace render {

namespace {

constexpr int kFloats = 8;  // x, y, u, v, r, g, b, a

// Maps pixels with y down to clip space with y up: in an 800 by 600 frame, (0, 0) becomes (-1, 1)
// and (400, 300) becomes (0, 0).
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uFrame;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  vec2 ndc = vec2(aPosition.x / uFrame.x * 2.0 - 1.0, 1.0 - aPosition.y / uFrame.y * 2.0);
  gl_Position = vec4(ndc, 0.0, 1.0);
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef PLAIN
  fragColor = vColor;
#else
  fragColor = vColor * texture(uTexture, vUv);
#endif
}
)";

}  // namespace

bool QuadBatch::Init(GLuint whiteTexture) {
  white_ = whiteTexture;
  if (!program_.Build("ui", kVertex, kFragment)) return false;
  if (!plain_.Build("ui", kVertex, kFragment, "#define PLAIN\n")) return false;
  array_ = GlObject(GlKind::VertexArray);
  buffer_ = GlObject(GlKind::Buffer);
  glBindVertexArray(array_.id());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  DescribePackedFloatVertex({2, 2, 4});  // position, uv, colour
  // Corner, the attribute layout and the vertex count in Flush must agree on this size.
  static_assert(kFloats == 2 + 2 + 4);
  glBindVertexArray(0);
  return true;
}

void QuadBatch::Begin(int frameWidth, int frameHeight) {
  // At least 1, because the vertex shader divides by the frame size.
  width_ = std::max(frameWidth, 1);
  height_ = std::max(frameHeight, 1);
  drawCalls_ = 0;
  vertices_.clear();
  texture_ = white_;
}

// Must run before a shape adds its corners: vertices already queued belong to the old texture and
// are drawn first, which also keeps later shapes on top. Texture 0 stands for the white one.
void QuadBatch::Use(GLuint texture) {
  if (!texture) texture = white_;
  if (texture != texture_) {
    Flush();
    texture_ = texture;
  }
}

void QuadBatch::Corner(float x, float y, float u, float v, const engine::Color& c) {
  vertices_.insert(vertices_.end(), {x, y, u, v, c.r, c.g, c.b, c.a});
}

void QuadBatch::Rect(float x, float y, float w, float h, const engine::Color& c) {
  Image(x, y, w, h, white_, c);
}

void QuadBatch::Image(float x, float y, float w, float h, GLuint texture, const engine::Color& c,
                      float u0, float v0, float u1, float v1) {
  if (w <= 0 || h <= 0 || c.a <= 0) return;
  Use(texture);
  // Screen y grows down while v grows up the picture.
  Corner(x, y, u0, v1, c);
  Corner(x + w, y, u1, v1, c);
  Corner(x + w, y + h, u1, v0, c);
  Corner(x, y, u0, v1, c);
  Corner(x + w, y + h, u1, v0, c);
  Corner(x, y + h, u0, v0, c);
}

// Corners go around the outline, since the two triangles share the diagonal from 0 to 2. Texture
// coordinates are used as given, without the vertical flip Image makes.
void QuadBatch::Quad(const engine::Vector2 (&p)[4], const engine::Vector2 (&t)[4], GLuint texture,
                     const engine::Color& c) {
  if (c.a <= 0) return;
  Use(texture);
  for (int i : {0, 1, 2, 0, 2, 3}) Corner(p[i].x, p[i].y, t[i].x, t[i].y, c);
}

void QuadBatch::Triangle(const engine::Vector2 (&p)[3], const engine::Vector2 (&t)[3],
                         GLuint texture, const engine::Color& c) {
  if (c.a <= 0) return;
  Use(texture);
  for (int i = 0; i < 3; ++i) Corner(p[i].x, p[i].y, t[i].x, t[i].y, c);
}

// The side bars stop short of the top and bottom ones so a translucent colour is not blended twice
// at the corners. With h = 50 and t = 2 they are 46 high; at h <= 2t Image drops them.
void QuadBatch::Frame(float x, float y, float w, float h, float t, const engine::Color& c) {
  Rect(x, y, w, t, c);
  Rect(x, y + h - t, w, t, c);
  Rect(x, y + t, t, h - 2 * t, c);
  Rect(x + w - t, y + t, t, h - 2 * t, c);
}

void QuadBatch::Text(const Font& font, std::string_view text, float size, float x, float y, float w,
                     float h, TextAlign align, const engine::Color& c) {
  if (!font.Loaded() || text.empty() || c.a <= 0 || size <= 0) return;
  const float width = font.Measure(text, size);
  float left = x;
  if (align == TextAlign::Center) left = x + (w - width) * 0.5f;
  if (align == TextAlign::Right) left = x + w - width;
  // Centres the span from ascent to descent in the box; descent is normally negative. With h = 40,
  // ascent 20 and descent -5 the baseline is 27.5 below y, leaving 7.5 above and below.
  const float baseline = y + (h + font.Ascent(size) + font.Descent(size)) * 0.5f;
  glyphs_.clear();
  font.Layout(text, size, left, baseline, glyphs_);
  Use(font.Texture());
  for (const GlyphQuad& g : glyphs_) {
    // The atlas is stored top row first, so its v runs down like the screen.
    Corner(g.x0, g.y0, g.u0, g.v0, c);
    Corner(g.x1, g.y0, g.u1, g.v0, c);
    Corner(g.x1, g.y1, g.u1, g.v1, c);
    Corner(g.x0, g.y0, g.u0, g.v0, c);
    Corner(g.x1, g.y1, g.u1, g.v1, c);
    Corner(g.x0, g.y1, g.u0, g.v1, c);
  }
}

void QuadBatch::Flush() {
  // Vertices are dropped when there is no program to draw them, so they do not pile up.
  if (vertices_.empty() || !program_) {
    vertices_.clear();
    return;
  }
  // Coloured rectangles skip the texture fetch: the white texel changes nothing.
  GlProgram& program = texture_ == white_ ? plain_ : program_;
  program.Use();
  glUniform2f(program.Uniform("uFrame"), static_cast<float>(width_), static_cast<float>(height_));
  glUniform1i(program.Uniform("uTexture"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(array_.id());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
               vertices_.data(), GL_STREAM_DRAW);
  // Eight floats make a vertex, so one quad of 48 floats draws as 6 vertices.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size() / kFloats));
  ++drawCalls_;
  vertices_.clear();
}

// Draws what is still queued; without this call the next Begin would discard it.
void QuadBatch::End() {
  Flush();
  glBindVertexArray(0);
}

}  // namespace render
