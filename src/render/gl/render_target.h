#pragma once

#include "render/gl/gl_object.h"

namespace render {

// An off-screen colour and depth buffer the game draws into when it asked
// for a resolution other than the window's, or the scene is drawn at a
// render scale or multisampled; shown scaled to the window.
class RenderTarget {
 public:
  // Keeps the buffers when the size is unchanged. With samples above 0 the
  // buffers are multisampled (and can only be copied out, not sampled).
  bool Resize(int width, int height, int samples = 0);
  void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id()); }
  static void BindWindow() { glBindFramebuffer(GL_FRAMEBUFFER, 0); }
  // Copies the whole target, filtered, into a rectangle of the window.
  void BlitToWindow(int x, int y, int width, int height) const;
  // The whole target into a rectangle of another framebuffer: resolved
  // first through `resolve` when it is multisampled and the sizes differ.
  void BlitTo(GLuint framebuffer, int x, int y, int width, int height, RenderTarget& resolve) const;
  int samples() const { return samples_; }
  int width() const { return width_; }
  int height() const { return height_; }
  GLuint framebuffer() const { return framebuffer_.id(); }

 private:
  GlObject framebuffer_, color_, depth_;
  int width_ = 0, height_ = 0, samples_ = 0;
};

}  // namespace render
