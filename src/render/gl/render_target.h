#pragma once

#include "render/gl/gl_object.h"

namespace render {

// An off-screen colour and depth buffer the game draws into when it asked
// for a resolution other than the window's; shown scaled to the window.
class RenderTarget {
 public:
  // Keeps the buffers when the size is unchanged.
  bool Resize(int width, int height);
  void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id()); }
  static void BindWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }
  // Copies the whole target, filtered, into a rectangle of the window.
  void BlitToWindow(int x, int y, int width, int height) const;
  int width() const { return width_; }
  int height() const { return height_; }
  GLuint framebuffer() const { return framebuffer_.id(); }

 private:
  GlObject framebuffer_, color_, depth_;
  int width_ = 0, height_ = 0;
};

}  // namespace render
