#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/shader.h"
#include "engine/graphics/texture.h"

namespace engine {

// A shared look: a shader, colours, textures and numbers by property name.
// Renderers hold materials by shared pointer, so a change to one shows on
// every renderer that uses it. The main colour is the property "_Color" and
// the main texture "_MainTex", as game code names them; other names are kept
// as given ("_EmissionColor" glows, "_Reflectivity" sets the mirror strength
// of reflective shaders).
class Material {
 public:
  explicit Material(std::string name, Shader shader = Shader{});
  static std::shared_ptr<Material> Create(std::string name, const Color& color,
                                          Shader shader = Shader{});
  // A copy with its own properties, as `new Material(other)` makes.
  std::shared_ptr<Material> Clone(std::string newName) const;

  std::string name;

  const Shader& shader() const { return shader_; }
  void SetShader(Shader shader);

  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& c) { SetColor("_Color", c); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }
  Vector2 mainTextureOffset() const { return GetTextureOffset("_MainTex"); }
  void SetMainTextureOffset(const Vector2& o) { SetTextureOffset("_MainTex", o); }
  Vector2 mainTextureScale() const { return GetTextureScale("_MainTex"); }
  void SetMainTextureScale(const Vector2& s) { SetTextureScale("_MainTex", s); }

  void SetColor(std::string_view property, const Color& c);
  // White for a colour never set.
  Color GetColor(std::string_view property) const;
  bool HasColor(std::string_view property) const;
  // A null texture clears the slot.
  void SetTexture(std::string_view property, std::shared_ptr<Texture> t);
  std::shared_ptr<Texture> GetTexture(std::string_view property) const;
  void SetFloat(std::string_view property, float v);
  float GetFloat(std::string_view property, float fallback = 0.0f) const;
  void SetTextureOffset(std::string_view property, const Vector2& o);
  Vector2 GetTextureOffset(std::string_view property) const;
  void SetTextureScale(std::string_view property, const Vector2& s);
  Vector2 GetTextureScale(std::string_view property) const;

  // Bumped by every change.
  uint64_t version() const { return version_; }

 private:
  struct TextureSlot {
    std::string property;
    std::shared_ptr<Texture> texture;
    Vector2 offset{0, 0};
    Vector2 scale{1, 1};
  };
  TextureSlot* FindSlot(std::string_view property);
  const TextureSlot* FindSlot(std::string_view property) const;
  TextureSlot& Slot(std::string_view property);

  Shader shader_;
  std::vector<std::pair<std::string, Color>> colors_;
  std::vector<std::pair<std::string, float>> floats_;
  std::vector<TextureSlot> textures_;
  uint64_t version_ = 1;
};

}  // namespace engine
