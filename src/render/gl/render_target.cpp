/*
 * Gives the game an off-screen colour texture and depth buffer of its own size, then stretches the
 * colour onto the window. Resize has to succeed before BlitToWindow, which uses the size and
 * framebuffer it stored. Both leave the window bound, so the target must be bound again before
 * drawing into it.
 */
#include "render/gl/render_target.h"

#include "engine/core/log.h"

namespace render {

bool RenderTarget::Resize(int width, int height) {
  if (framebuffer_ && width == width_ && height == height_) return true;
  framebuffer_ = GlObject(GlKind::Framebuffer);
  color_ = GlObject(GlKind::Texture);
  depth_ = GlObject(GlKind::Renderbuffer);
  glBindTexture(GL_TEXTURE_2D, color_.id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) {
    engine::Log::Errorf("A {}x{} off-screen buffer is not available", width, height);
    // With the framebuffer dropped, the next Resize tries again even at the stored size.
    framebuffer_.Release();
    return false;
  }
  width_ = width;
  height_ = height;
  return true;
}

void RenderTarget::BlitToWindow(int x, int y, int width, int height) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Far corners are exclusive: x 10 with width 800 fills columns 10 to 809.
  glBlitFramebuffer(0, 0, width_, height_, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace render
