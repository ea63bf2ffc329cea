#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/graphics/texture.h"
#include "render/gl/gl_object.h"
#include "render/gl/texel_average.h"

namespace render {

// GL textures for engine textures, uploaded on first use and again when a
// texture's version moves on; PNG files are read from the assets folder.
// Entries whose texture is gone are freed by Sweep().
class TextureCache {
 public:
  explicit TextureCache(std::filesystem::path assetsDir);

  // The GL name for the texture (a white texel for null or unreadable ones).
  GLuint Get(const std::shared_ptr<engine::Texture>& texture);
  // A picture by name: the engine's texture library, else
  // assets/textures/NAME.png, else nothing (0).
  GLuint Named(const std::string& name);
  GLuint White() const { return white_.id(); }
  // The texture's mean colour and spread, uploading it first if need be;
  // null for null or unreadable ones.
  const TexelAverage* Average(const std::shared_ptr<engine::Texture>& texture);
  // Trilinear filtering blends two mipmap levels; without it the nearer
  // level is taken, which is cheaper on software renderers.
  void SetTrilinear(bool on) { trilinear_ = on; }
  // Above 0, every filtered texture is mipmapped and sampled with up to this
  // many taps along a slant (as far as the driver allows; 1 is plain
  // mipmapping), for surfaces seen at a slant: roads ahead.
  void SetAnisotropy(float most) { anisotropy_ = most; }
  void Sweep();
  size_t Size() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<engine::Texture> source;
    uint64_t version = 0;
    bool trilinear = false;
    float anisotropy = 0;
    GlObject gl;
    std::optional<TexelAverage> average;
  };
  void Upload(Entry& e, const engine::Texture& t);

  std::filesystem::path assetsDir_;
  GlObject white_;
  bool trilinear_ = true;
  float anisotropy_ = 0;
  std::unordered_map<const engine::Texture*, Entry> entries_;
  std::unordered_map<std::string, std::shared_ptr<engine::Texture>> namedFiles_;
  std::unordered_set<std::string> reported_;
};

}  // namespace render
