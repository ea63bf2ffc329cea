/*
 * Creates and frees GL names by kind, builds shader programs from source text, drains GL's error
 * flags and lays out float vertex attributes. A GlObject picks the matching create and delete
 * calls from its kind, and the name 0 means it owns nothing. GlProgram::Build sends each source
 * through WithDefines and CompileStage, links in a local GlObject and moves that into the member
 * on success. A GL context has to be current for these calls, and also when an object that holds a
 * name is destroyed.
 */
#include "render/gl/gl_object.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"

namespace render {

GlObject::GlObject(GlKind kind) : kind_(kind) {
  switch (kind) {
    case GlKind::Buffer:
      glGenBuffers(1, &id_);
      break;
    case GlKind::VertexArray:
      glGenVertexArrays(1, &id_);
      break;
    case GlKind::Texture:
      glGenTextures(1, &id_);
      break;
    case GlKind::Program:
      id_ = glCreateProgram();
      break;
    case GlKind::Framebuffer:
      glGenFramebuffers(1, &id_);
      break;
    case GlKind::Renderbuffer:
      glGenRenderbuffers(1, &id_);
      break;
  }
}

// Deletes the name held so far, then leaves 0 in the source so that its destructor has nothing to
// delete. Without the self check, a move onto itself would delete the name it is meant to keep.
GlObject& GlObject::operator=(GlObject&& o) noexcept {
  if (this != &o) {
    Release();
    kind_ = o.kind_;
    id_ = std::exchange(o.id_, 0);
  }
  return *this;
}

void GlObject::Release() {
  if (!id_) return;
  switch (kind_) {
    case GlKind::Buffer:
      glDeleteBuffers(1, &id_);
      break;
    case GlKind::VertexArray:
      glDeleteVertexArrays(1, &id_);
      break;
    case GlKind::Texture:
      glDeleteTextures(1, &id_);
      break;
    case GlKind::Program:
      glDeleteProgram(id_);
      break;
    case GlKind::Framebuffer:
      glDeleteFramebuffers(1, &id_);
      break;
    case GlKind::Renderbuffer:
      glDeleteRenderbuffers(1, &id_);
      break;
  }
  // Makes a second Release, or the destructor after an explicit one, return at once instead of
  // deleting a name GL may have handed out again.
  id_ = 0;
}

namespace {

// GLSL wants #version ahead of the defines, so they go in after the first line, which must be the
// version line. A source without a line break comes back unchanged.
std::string WithDefines(std::string_view source, std::string_view defines) {
  std::string s(source);
  const size_t eol = s.find('\n');
  if (eol == std::string::npos || defines.empty()) return s;
  s.insert(eol + 1, std::string(defines) + "\n");
  return s;
}

// The caller owns the shader returned; 0 means it failed, and was logged and deleted here.
GLuint CompileStage(GLenum stage, const std::string& source, std::string_view name) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so the log prints as an empty string when the driver reports a
    // length of 0.
    std::vector<char> log(static_cast<size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    engine::Log::Errorf("Shader '{}' ({}) does not compile: {}", name,
                        stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log.data());
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

bool GlProgram::Build(std::string_view name, std::string_view vertex, std::string_view fragment,
                      std::string_view defines) {
  const GLuint vs = CompileStage(GL_VERTEX_SHADER, WithDefines(vertex, defines), name);
  const GLuint fs = CompileStage(GL_FRAGMENT_SHADER, WithDefines(fragment, defines), name);
  // Both stages have been compiled by now, so one call logs the errors of both; the one that did
  // compile still has to be deleted.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  GlObject program(GlKind::Program);
  glAttachShader(program.id(), vs);
  glAttachShader(program.id(), fs);
  glLinkProgram(program.id());
  // GL keeps an attached shader alive until its program goes, so both can be given up here whether
  // or not the link worked.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program.id(), GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program.id(), sizeof log, nullptr, log);
    engine::Log::Errorf("Shader '{}' does not link: {}", name, log);
    return false;
  }
  // Replaces and deletes any earlier program, so uniform locations taken from that one must be
  // looked up again. A failed build returns before this and leaves the member as it was.
  program_ = std::move(program);
  return true;
}

bool CheckGl(std::string_view where) {
  bool any = false;
  // GL can hold several error flags and hands out one per call, so this asks until none is left.
  for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError()) {
    engine::Log::Errorf("GL error 0x{:x} at {}", static_cast<unsigned>(e), where);
    any = true;
  }
  return any;
}

void DescribePackedFloatVertex(std::initializer_list<GLint> componentCounts) {
  GLsizei stride = 0;
  // The stride has to be known before the first pointer is set, hence two passes. Counts {3, 2}
  // give a stride of 20 bytes, with attribute 0 at offset 0 and attribute 1 at 12.
  for (GLint n : componentCounts) stride += n * static_cast<GLsizei>(sizeof(float));
  GLuint index = 0;
  size_t offset = 0;
  for (GLint n : componentCounts) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, n, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
    offset += static_cast<size_t>(n) * sizeof(float);
    ++index;
  }
}

}  // namespace render
