/*
 * Builds the night stage seen behind the menu as a tree of primitive parts under one root object.
 * MakeLook first creates the materials, and BuildShowroom then shares them among the parts, so
 * several ramps, poles or lamps use one material. The tree is handed back switched off, and the
 * caller decides when it shows.
 */
#include <cmath>
#include <memory>
#include <string>

#include "content/main_menu/menu_parts.h"
#include "content/parts/primitive_part.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"

namespace content::menu {

using engine::GameObject;
using engine::Material;
using engine::PrimitiveType;
using engine::Rgb;
using engine::Shader;
using engine::Texture;

namespace {

struct StageLook {
  std::shared_ptr<Material> ground, stage, ring, ramp, pole, lamp, billboard;
};

StageLook MakeLook() {
  StageLook l;
  l.ground = Material::Create("StageGround", engine::kWhite);
  l.ground->SetMainTexture(Texture::Noise("StageAsphalt", 64, Rgb(52, 54, 60), 0.08f, 77));
  l.ground->SetMainTextureScale({16, 16});
  l.stage =
      Material::Create("StageDisc", Rgb(30, 32, 40), Shader::Find("Reflective/Bumped Specular"));
  l.stage->SetFloat("_Reflectivity", 0.4f);
  // The unlit shaders keep the ring, lamps and billboard at full colour whatever the stage light
  // does, so they seem to glow.
  l.ring = Material::Create("StageRing", Rgb(255, 184, 12), Shader::Find("Unlit/Color"));
  l.ramp = Material::Create("StageRamp", engine::kWhite);
  l.ramp->SetMainTexture(
      Texture::Stripes("StageRampStripes", 64, 8, 6, Rgb(230, 60, 30), Rgb(245, 245, 245), 0.5f));
  l.pole = Material::Create("StagePole", Rgb(90, 94, 104));
  l.lamp = Material::Create("StageLamp", Rgb(255, 250, 225), Shader::Find("Unlit/Color"));
  l.billboard = Material::Create("StageBillboard", engine::kWhite, Shader::Find("Unlit/Texture"));
  l.billboard->SetMainTexture(
      Texture::Gradient("StageBillboardGlow", 64, Rgb(255, 170, 20), Rgb(200, 30, 90)));
  return l;
}

}  // namespace

// A night stage round the car's spot: the menu view of the garage switch.
GameObject& BuildShowroom(engine::Scene& scene) {
  const StageLook l = MakeLook();
  GameObject& root = scene.CreateObject("MainMenuEnviornment");
  PrimitivePart(root, PrimitiveType::Cube, "StageGround", l.ground, {0, -0.06f, 0}, {90, 0.1f, 90});
  PrimitivePart(root, PrimitiveType::Cylinder, "StageDisc", l.stage, {0, 0.06f, 0}, {8, 0.12f, 8});
  GameObject& ring =
      PrimitivePart(root, PrimitiveType::Torus, "StageRing", l.ring, {0, 0.13f, 0}, {1, 1, 1});
  // The primitive's own mesh is swapped for one built at its final size, so the part's scale can
  // stay 1. The disc is 8 across, so a radius of 4.05 lays the ring along its rim.
  ring.GetComponent<engine::MeshRenderer>()->mesh = engine::Mesh::Torus(4.05f, 0.07f);
  for (int i = 0; i < 3; ++i) {
    // The yaws are 30, 150 and 270 degrees, measured from +z towards +x, hence sine for x and
    // cosine for z. Ramp 0 lands near (7.5, 13) and is turned to 210, half round from its outward
    // direction.
    const float yaw = 120.0f * i + 30;
    const float a = glm::radians(yaw);
    PrimitivePart(root, PrimitiveType::Wedge, "StageRamp" + std::to_string(i), l.ramp,
                  {std::sin(a) * 15, 0.8f, std::cos(a) * 15}, {4, 1.6f, 7}, {0, yaw + 180, 0});
  }
  for (int i = 0; i < 4; ++i) {
    // The corners come out as (-16, 16), (16, 16), (-16, -16) and (16, -16).
    const float x = i % 2 ? 16.0f : -16.0f, z = i < 2 ? 16.0f : -16.0f;
    PrimitivePart(root, PrimitiveType::Cylinder, "StagePole" + std::to_string(i), l.pole, {x, 4, z},
                  {0.35f, 8, 0.35f});
    PrimitivePart(root, PrimitiveType::Cube, "StageLamp" + std::to_string(i), l.lamp, {x, 8.2f, z},
                  {1.6f, 0.5f, 1.6f});
  }
  PrimitivePart(root, PrimitiveType::Cube, "StageBillboard", l.billboard, {0, 5, -22},
                {16, 5, 0.3f});

  GameObject& sun = root.AddChild("StageLight");
  sun.transform.localRotation = engine::Euler(50, 30, 0);
  auto& light = sun.AddComponent<engine::Light>();
  light.color = Rgb(210, 220, 255);
  light.intensity = 0.9f;
  // Switching off the root covers its children too, so the stage's light stays out with it.
  root.SetActive(false);
  return root;
}

}  // namespace content::menu
