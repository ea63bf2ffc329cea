#pragma once

#include <string>
#include <string_view>

namespace engine {

// How a material is drawn. The front end has one program per kind.
enum class ShaderKind {
  Opaque,       // lit, depth-writing
  Transparent,  // lit, blended by the colour's alpha, drawn back to front
  Reflective,   // lit with a sky reflection on top
  Unlit,        // colour and texture only, no light or fog
  Additive,     // glows: adds its colour, never darkens
  Skybox,       // a sky: drawn behind everything
};

const char* ShaderKindName(ShaderKind kind);

// A shader by name, as materials are given one ("Standard",
// "Transparent/Bumped Specular", "Reflective/Bumped Specular"). The family
// prefix of the name decides how it is drawn.
struct Shader {
  std::string name = "Standard";
  ShaderKind kind = ShaderKind::Opaque;
  // Drawn without light or fog whatever its blending ("Unlit/Transparent").
  bool unlit = false;

  // Any name is a shader; its kind comes from the prefix ("Transparent/",
  // "Reflective/", "Unlit/", "Particles/", "Skybox/", "Legacy Shaders/..."),
  // Opaque otherwise. An empty name gives "Standard" with a logged error.
  static Shader Find(std::string_view name);
  bool operator==(const Shader&) const = default;
};

}  // namespace engine
