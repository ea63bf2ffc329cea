/*
 * Builds an off-screen framebuffer with colour and depth, and copies its colour to another
 * framebuffer or the window. Resize chooses the storage: multisampled renderbuffers, or a texture
 * for colour when samples is 0. The blits read the size that the last successful Resize stored, so
 * that call comes first. They leave the destination framebuffer bound for both reading and
 * drawing.
 */
#include "render/gl/render_target.h"

#include "engine/core/log.h"

namespace render {

bool RenderTarget::Resize(int width, int height, int samples) {
  // A failed attempt releases the framebuffer, so asking again for the same size tries again
  // instead of returning early.
  if (framebuffer_ && width == width_ && height == height_ && samples == samples_) return true;
  // Remembered so that a resize in the middle of drawing leaves the caller's draw target bound.
  GLint previous = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &previous);
  // The old framebuffer and attachments are deleted by these assignments, so names taken from
  // framebuffer() earlier are no longer valid.
  framebuffer_ = GlObject(GlKind::Framebuffer);
  depth_ = GlObject(GlKind::Renderbuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  if (samples > 0) {
    color_ = GlObject(GlKind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, color_.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_.id());
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
  } else {
    color_ = GlObject(GlKind::Texture);
    glBindTexture(GL_TEXTURE_2D, color_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // GL's default minifying filter expects mipmaps; with only level 0 present, the texture would
    // count as incomplete when sampled.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  }
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (!complete) {
    engine::Log::Errorf("A {}x{} off-screen buffer ({} samples) is not available", width, height,
                        samples);
    // Empties the target, which makes the next Resize start over whatever size is still stored.
    framebuffer_.Release();
    return false;
  }
  width_ = width;
  height_ = height;
  samples_ = samples;
  return true;
}

void RenderTarget::BlitTo(GLuint framebuffer, int x, int y, int width, int height,
                          RenderTarget& resolve) const {
  GLuint from = framebuffer_.id();
  const bool scaled = width != width_ || height != height_;
  // GL copies out of a multisampled buffer only between rectangles of equal size. A 960x540 target
  // with 4 samples bound for 1280x720 is first resolved at 960x540 into `resolve`, then stretched
  // from there with linear filtering.
  if (samples_ > 0 && scaled && resolve.Resize(width_, height_)) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve.framebuffer());
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    from = resolve.framebuffer();
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  glBlitFramebuffer(0, 0, width_, height_, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                    scaled ? GL_LINEAR : GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

// Goes straight to the window with no resolve step, so a multisampled target shown at another size
// needs BlitTo instead.
void RenderTarget::BlitToWindow(int x, int y, int width, int height) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width_, height_, x, y, x + width, y + height, GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace render
