/*
 * Turns a shader name into a drawing kind and an unlit flag by looking at its prefix. No list of
 * known shaders is consulted, so an unfamiliar name is kept as given and drawn as Opaque.
 */
#include "engine/graphics/shader.h"

#include <array>
#include <utility>

#include "engine/core/log.h"

namespace engine {

const char* ShaderKindName(ShaderKind kind) {
  switch (kind) {
    case ShaderKind::Opaque:
      return "Opaque";
    case ShaderKind::Transparent:
      return "Transparent";
    case ShaderKind::Reflective:
      return "Reflective";
    case ShaderKind::Unlit:
      return "Unlit";
    case ShaderKind::Additive:
      return "Additive";
    case ShaderKind::Skybox:
      return "Skybox";
  }
  return "Opaque";
}

namespace {

ShaderKind KindFromName(std::string_view name) {
  constexpr std::string_view kLegacy = "Legacy Shaders/";
  // The legacy prefix is dropped before matching, so "Legacy Shaders/Transparent/Diffuse" is
  // Transparent.
  if (name.starts_with(kLegacy)) name.remove_prefix(kLegacy.size());
  // The first match wins, so a longer prefix must stand before the shorter one it begins with:
  // "Unlit/Transparent" would otherwise be caught by "Unlit/".
  static constexpr std::array<std::pair<std::string_view, ShaderKind>, 8> kFamilies{{
      {"Transparent/", ShaderKind::Transparent},
      {"Reflective/", ShaderKind::Reflective},
      {"Unlit/Transparent", ShaderKind::Transparent},
      {"Unlit/", ShaderKind::Unlit},
      {"Particles/Additive", ShaderKind::Additive},
      {"Particles/", ShaderKind::Transparent},
      {"Skybox/", ShaderKind::Skybox},
      {"Sprites/", ShaderKind::Transparent},
  }};
  for (const auto& [prefix, kind] : kFamilies)
    if (name.starts_with(prefix)) return kind;
  return ShaderKind::Opaque;
}

}  // namespace

Shader Shader::Find(std::string_view name) {
  if (name.empty()) {
    Log::Error("Shader::Find: empty shader name, using \"Standard\"");
    return Shader{};
  }
  const ShaderKind kind = KindFromName(name);
  // Kind alone is not enough here, since "Unlit/Transparent" and "Sprites/" names blend as
  // Transparent yet take no light.
  const bool unlit = kind == ShaderKind::Unlit || kind == ShaderKind::Additive ||
                     kind == ShaderKind::Skybox || name.starts_with("Unlit/") ||
                     name.starts_with("Particles/") || name.starts_with("Sprites/");
  return Shader{std::string(name), kind, unlit};
}

}  // namespace engine
