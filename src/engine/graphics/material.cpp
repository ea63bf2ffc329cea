/*
 * Stores material properties in short lists searched by name, one each for colours, numbers and
 * textures. Setters replace an entry or append one, then bump the version, so a reader can compare
 * versions to spot a change. Getters return a default for a missing name and add nothing. A
 * texture shares one slot with its offset and scale, so the three can be set in any order.
 */
#include "engine/graphics/material.h"

#include <algorithm>

#include "engine/graphics/colors.h"

namespace engine {

namespace {
// V deduces as const or not, so setters and const getters share this one linear search.
template <typename V>
auto FindNamed(V& list, std::string_view property) {
  return std::find_if(list.begin(), list.end(),
                      [&](const auto& entry) { return entry.first == property; });
}
}  // namespace

Material::Material(std::string name, Shader shader)
    : name(std::move(name)), shader_(std::move(shader)) {}

std::shared_ptr<Material> Material::Create(std::string name, const Color& color, Shader shader) {
  auto m = std::make_shared<Material>(std::move(name), std::move(shader));
  // SetColor bumps the version, so a material made here starts at 2.
  m->SetColor(color);
  return m;
}

std::shared_ptr<Material> Material::Clone(std::string newName) const {
  // The copy has its own property lists, but its texture pointers still refer to the same
  // textures.
  auto m = std::make_shared<Material>(*this);
  m->name = std::move(newName);
  // The count restarts, so a version number alone does not tell a clone from its source.
  m->version_ = 1;
  return m;
}

void Material::SetShader(Shader shader) {
  shader_ = std::move(shader);
  ++version_;
}

void Material::SetColor(std::string_view property, const Color& c) {
  auto it = FindNamed(colors_, property);
  if (it == colors_.end())
    colors_.emplace_back(std::string(property), c);
  else
    it->second = c;
  ++version_;
}

Color Material::GetColor(std::string_view property) const {
  auto it = FindNamed(colors_, property);
  return it == colors_.end() ? kWhite : it->second;
}

bool Material::HasColor(std::string_view property) const {
  return FindNamed(colors_, property) != colors_.end();
}

void Material::SetFloat(std::string_view property, float v) {
  auto it = FindNamed(floats_, property);
  if (it == floats_.end())
    floats_.emplace_back(std::string(property), v);
  else
    it->second = v;
  ++version_;
}

float Material::GetFloat(std::string_view property, float fallback) const {
  auto it = FindNamed(floats_, property);
  return it == floats_.end() ? fallback : it->second;
}

// The pointer aims into the vector, so a later Slot call that appends can leave it dangling.
Material::TextureSlot* Material::FindSlot(std::string_view property) {
  auto it = std::find_if(textures_.begin(), textures_.end(),
                         [&](const TextureSlot& s) { return s.property == property; });
  return it == textures_.end() ? nullptr : &*it;
}

const Material::TextureSlot* Material::FindSlot(std::string_view property) const {
  return const_cast<Material*>(this)->FindSlot(property);
}

Material::TextureSlot& Material::Slot(std::string_view property) {
  if (TextureSlot* s = FindSlot(property)) return *s;
  // The new slot keeps the default offset of 0 and scale of 1.
  textures_.push_back({std::string(property), nullptr});
  return textures_.back();
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> t) {
  // A null texture empties the slot but leaves its offset and scale in place.
  Slot(property).texture = std::move(t);
  ++version_;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  const TextureSlot* s = FindSlot(property);
  return s ? s->texture : nullptr;
}

void Material::SetTextureOffset(std::string_view property, const Vector2& o) {
  Slot(property).offset = o;
  ++version_;
}

Vector2 Material::GetTextureOffset(std::string_view property) const {
  const TextureSlot* s = FindSlot(property);
  return s ? s->offset : Vector2{0, 0};
}

void Material::SetTextureScale(std::string_view property, const Vector2& s) {
  Slot(property).scale = s;
  ++version_;
}

Vector2 Material::GetTextureScale(std::string_view property) const {
  const TextureSlot* s = FindSlot(property);
  return s ? s->scale : Vector2{1, 1};
}

}  // namespace engine
