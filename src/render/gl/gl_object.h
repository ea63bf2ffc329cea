#pragma once

#include <epoxy/gl.h>

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace render {

// OpenGL names a place in the bound buffer by a byte offset passed as a
// pointer; this is the one place that turns one into the other.
inline const void* BufferOffset(size_t bytes) {
  // GL's own convention, not a pointer to anything of ours.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  return reinterpret_cast<const void*>(bytes);
}

enum class GlKind { Buffer, VertexArray, Texture, Program, Framebuffer, Renderbuffer };

// One GL name that deletes itself; move-only, like a unique_ptr for GL.
class GlObject {
 public:
  GlObject() = default;
  explicit GlObject(GlKind kind);
  GlObject(GlKind kind, GLuint adopted) : kind_(kind), id_(adopted) {}
  GlObject(GlObject&& o) noexcept : kind_(o.kind_), id_(std::exchange(o.id_, 0)) {}
  GlObject& operator=(GlObject&& o) noexcept;
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;
  ~GlObject() { Release(); }

  GLuint id() const { return id_; }
  explicit operator bool() const { return id_ != 0; }
  void Release();

 private:
  GlKind kind_ = GlKind::Buffer;
  GLuint id_ = 0;
};

// A fence in the command stream that deletes itself; move-only.
class GlFence {
 public:
  GlFence() = default;
  explicit GlFence(GLsync sync) : sync_(sync) {}
  GlFence(GlFence&& o) noexcept : sync_(std::exchange(o.sync_, nullptr)) {}
  GlFence& operator=(GlFence&& o) noexcept {
    if (this != &o) {
      reset();
      sync_ = std::exchange(o.sync_, nullptr);
    }
    return *this;
  }
  GlFence(const GlFence&) = delete;
  GlFence& operator=(const GlFence&) = delete;
  ~GlFence() { reset(); }

  GLsync get() const { return sync_; }
  explicit operator bool() const { return sync_ != nullptr; }
  void reset() {
    if (sync_) glDeleteSync(std::exchange(sync_, nullptr));
  }

 private:
  GLsync sync_ = nullptr;
};

// For the bound vertex array and buffer: attributes 0, 1, 2... of the given
// float counts, packed one after another in each vertex.
void DescribePackedFloatVertex(std::initializer_list<GLint> componentCounts);

// A linked program with its uniform locations looked up once.
class GlProgram {
 public:
  GlProgram() = default;
  // Compiles both stages with `defines` put after the version line; on
  // failure logs the compiler's words and stays empty.
  bool Build(std::string_view name, std::string_view vertex, std::string_view fragment,
             std::string_view defines = {});
  explicit operator bool() const { return static_cast<bool>(program_); }
  void Use() const { glUseProgram(program_.id()); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_.id(), name); }
  GLuint id() const { return program_.id(); }

 private:
  GlObject program_;
};

// Logs any pending GL error with where it was noticed; true if there was one.
bool CheckGl(std::string_view where);

}  // namespace render
