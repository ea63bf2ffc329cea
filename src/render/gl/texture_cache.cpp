/*
 * Turns engine textures into GL textures on demand, keyed by address, with a white texel wherever
 * there is nothing to show. Get uploads again when the texture's version or the cache's filter
 * settings have changed; Upload takes the pixels from a file or from memory, hands them to Fill
 * and measures their average. Named finds a texture by name and passes it on to Get. Sweep frees
 * the entries whose texture no longer exists.
 */
#include "render/gl/texture_cache.h"

#include <algorithm>
#include <vector>

#include "engine/core/log.h"
#include "engine/graphics/graphics.h"
#include "render/stb/stb.h"

namespace render {

TextureCache::TextureCache(std::filesystem::path assetsDir)
    : assetsDir_(std::move(assetsDir)), white_(GlKind::Texture) {
  const uint8_t texel[4] = {255, 255, 255, 255};
  glBindTexture(GL_TEXTURE_2D, white_.id());
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

GLuint TextureCache::Get(const std::shared_ptr<engine::Texture>& texture) {
  if (!texture) return white_.id();
  Entry& e = entries_[texture.get()];
  // An address can be reused after its texture is freed, so an entry with another source is
  // replaced whole, which also deletes its GL name.
  if (e.source.lock() != texture) e = Entry{texture, 0, false, 0, GlObject{}, std::nullopt};
  // The filter settings are compared too, since they decide whether mipmaps exist; a changed
  // setting reaches each texture at its next Get.
  if (e.version != texture->version() || e.trilinear != trilinear_ || e.anisotropy != anisotropy_)
    Upload(e, *texture);
  return e.gl ? e.gl.id() : white_.id();
}

const TexelAverage* TextureCache::Average(const std::shared_ptr<engine::Texture>& texture) {
  if (!texture) return nullptr;
  // Called for its upload. The pointer returned below points into the entry, so a later upload or
  // Sweep can end its life.
  Get(texture);
  const auto it = entries_.find(texture.get());
  return it != entries_.end() && it->second.average ? &*it->second.average : nullptr;
}

GLuint TextureCache::Named(const std::string& name) {
  if (name.empty()) return 0;
  if (auto t = engine::Graphics::Current().FindTexture(name)) return Get(t);
  auto it = namedFiles_.find(name);
  // A missing file is remembered as null, so the disk is checked once per name. The map owns the
  // textures it loads, so Sweep doesn't drop them.
  if (it == namedFiles_.end()) {
    std::shared_ptr<engine::Texture> file;
    if (std::filesystem::exists(assetsDir_ / "textures" / (name + ".png")))
      file = engine::Texture::FromFile(name, "textures/" + name + ".png");
    it = namedFiles_.emplace(name, file).first;
  }
  return it->second ? Get(it->second) : 0;
}

namespace {

void Fill(GLuint id, int w, int h, const uint8_t* rows, bool trilinear, float anisotropy,
          const engine::Texture& t) {
  glBindTexture(GL_TEXTURE_2D, id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rows);
  const bool point = t.filterMode == engine::FilterMode::Point;
  // Point filtering stays unmipped whatever the anisotropy; a Trilinear texture is mipmapped even
  // when that setting is 0.
  const bool mip = t.filterMode == engine::FilterMode::Trilinear || (anisotropy > 0 && !point);
  if (mip) glGenerateMipmap(GL_TEXTURE_2D);
  if (mip && epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) {
    GLfloat most = 1;
    glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
    // A setting of 0 is raised to 1, and 16 on a driver that allows 8 becomes 8. The inner max
    // keeps the upper bound from falling below the lower one, which std::clamp requires.
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT,
                    std::clamp(anisotropy, 1.0f, std::max(most, 1.0f)));
  }
  const GLint minify = point  ? GL_NEAREST
                       : !mip ? GL_LINEAR
                              : (trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
  const GLint wrap = t.wrapMode == engine::TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

void TextureCache::Upload(Entry& e, const engine::Texture& t) {
  // Recorded before loading, so an unreadable file is not tried again on each Get, only after a
  // change of version or settings.
  e.version = t.version();
  e.trilinear = trilinear_;
  e.anisotropy = anisotropy_;
  e.average.reset();
  if (!e.gl) e.gl = GlObject(GlKind::Texture);
  if (!t.file().empty()) {
    const std::filesystem::path path = assetsDir_ / t.file();
    int w = 0, h = 0, channels = 0;
    // GL wants the bottom row first, so v = 1 is the top of the picture.
    stbi_set_flip_vertically_on_load(1);
    // Asks for 4 channels whatever the file holds, to match GL_RGBA and the 4 bytes per texel that
    // TexelAverage reads.
    stbi_uc* data = stbi_load(path.string().c_str(), &w, &h, &channels, 4);
    if (!data) {
      // The insert succeeds once per path, so later failures of the same file stay out of the log.
      if (reported_.insert(path.string()).second)
        engine::Log::Errorf("Texture '{}': cannot read {}: {}", t.name, path.string(),
                            stbi_failure_reason());
      // With no GL name left, Get falls back to the white texel.
      e.gl.Release();
      return;
    }
    Fill(e.gl.id(), w, h, data, trilinear_, anisotropy_, t);
    e.average = TexelAverage::Of(data, w, h);
    stbi_image_free(data);
    return;
  }
  if (t.pixels().empty()) {
    e.gl.Release();
    return;
  }
  const int w = t.width(), h = t.height();
  std::vector<uint8_t> flipped(t.pixels().size());
  const size_t row = static_cast<size_t>(w) * 4;
  // Reverses the rows for GL, as the file path does through stb: with h = 3, row 0 lands in row 2.
  // The pixels must hold w * h * 4 bytes.
  for (int y = 0; y < h; ++y)
    std::copy_n(t.pixels().begin() + static_cast<long>(row * y), row,
                flipped.begin() + static_cast<long>(row * (h - 1 - y)));
  Fill(e.gl.id(), w, h, flipped.data(), trilinear_, anisotropy_, t);
  e.average = TexelAverage::Of(flipped.data(), w, h);
}

// Deletes the GL textures of the erased entries, so names returned by Get for them must no longer
// be used.
void TextureCache::Sweep() {
  std::erase_if(entries_, [](const auto& kv) { return kv.second.source.expired(); });
}

}  // namespace render
