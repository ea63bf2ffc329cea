/*
 * Builds the interchangeable rims of a wheel out of primitives. RimVariants fixes the order that
 * materials, child names and returned references share, so index i means the same rim in all of
 * them. The caller gets the materials from MakeRimMaterials and passes them to BuildRimVariants
 * for a wheel. That adds the variants as children of the wheel, and BuildVariant fills each
 * according to its style.
 */
#include "content/customization/rim_variants.h"

#include <string>

#include "content/parts/primitive_part.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/mesh_renderer.h"

namespace content {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Rgb;
using engine::Vector3;

namespace {

constexpr float kFaceThickness = 0.04f;

// A disc facing along X (a cylinder turned onto the axle).
void Disc(GameObject& rim, const std::string& name, const std::shared_ptr<engine::Material>& m,
          float radius, float thickness, float x = 0) {
  // The 90 degree turn about Z lays the cylinder's Y axis along X, so thickness goes in the Y
  // scale and the diameter in the other two.
  PrimitivePart(rim, PrimitiveType::Cylinder, name, m, {x, 0, 0},
                {radius * 2, thickness, radius * 2}, {0, 0, 90});
}

// A ring in the wheel's plane.
void Lip(GameObject& rim, const std::shared_ptr<engine::Material>& m, float radius) {
  // Takes the torus as having radius 0.5 at scale 1: a radius of 0.25 needs scale 0.5.
  const float s = radius / 0.5f;
  PrimitivePart(rim, PrimitiveType::Torus, "Lip", m, {0, 0, 0}, {s, s * 0.6f, s}, {0, 0, 90});
}

// Spokes from the hub out to `reach`, starting at `phase` degrees.
void Spokes(GameObject& rim, const std::shared_ptr<engine::Material>& m, int count, float hub,
            float reach, float width, float phase = 0) {
  const float length = reach - hub;
  for (int i = 0; i < count; ++i) {
    const float angle = phase + 360.0f * i / count;
    const engine::Quaternion turn = engine::Euler(angle, 0, 0);
    // Centre and cube turn by the same angle, so each spoke points outward. From hub 0.2 to reach
    // 0.76 the length is 0.56 and the centre sits at 0.48.
    PrimitivePart(rim, PrimitiveType::Cube, "Spoke" + std::to_string(i), m,
                  turn * Vector3{0, hub + length * 0.5f, 0}, {kFaceThickness, length, width},
                  {angle, 0, 0});
  }
}

void BuildVariant(GameObject& rim, const RimVariant& v, float r,
                  const std::shared_ptr<engine::Material>& m,
                  const std::shared_ptr<engine::Material>& dark) {
  switch (v.style) {
    case RimStyle::Spokes:
      Disc(rim, "Hub", m, r * 0.22f, kFaceThickness * 2);
      // The spokes start at 0.2 r, inside the 0.22 r hub, so no gap shows, and end on the lip's
      // radius.
      Spokes(rim, m, v.spokes, r * 0.2f, r * 0.76f, r * 0.16f);
      Lip(rim, m, r * 0.76f);
      break;
    case RimStyle::Disc:
      Disc(rim, "Face", m, r * 0.72f, kFaceThickness);
      for (int i = 0; i < 6; ++i) {
        const engine::Quaternion turn = engine::Euler(60.0f * i, 0, 0);
        PrimitivePart(rim, PrimitiveType::Cylinder, "Vent" + std::to_string(i), dark,
                      turn * Vector3{0.004f, r * 0.45f, 0}, {r * 0.16f, kFaceThickness, r * 0.16f},
                      {0, 0, 90});
      }
      Disc(rim, "Cap", dark, r * 0.14f, kFaceThickness * 2);
      break;
    case RimStyle::Mesh:
      Disc(rim, "Hub", m, r * 0.18f, kFaceThickness * 2);
      Spokes(rim, m, v.spokes, r * 0.16f, r * 0.76f, r * 0.06f);
      // Shorter spokes fill the gaps, half a step round: ten spokes stand 36 degrees apart, so
      // these start at 18.
      Spokes(rim, m, v.spokes, r * 0.4f, r * 0.76f, r * 0.05f, 180.0f / v.spokes);
      Lip(rim, m, r * 0.76f);
      break;
    case RimStyle::Split:
      Disc(rim, "Hub", m, r * 0.2f, kFaceThickness * 2);
      Spokes(rim, m, v.spokes, r * 0.18f, r * 0.76f, r * 0.07f, 0);
      // Pairs the spokes 14 degrees apart: with five of them the gaps alternate between 14 and 58
      // degrees.
      Spokes(rim, m, v.spokes, r * 0.18f, r * 0.76f, r * 0.07f, 14);
      Lip(rim, m, r * 0.76f);
      break;
    case RimStyle::Deep:
      // A painted dish with dark spokes across it.
      Disc(rim, "Dish", m, r * 0.74f, kFaceThickness * 0.5f, 0.005f);
      Spokes(rim, dark, v.spokes, r * 0.24f, r * 0.7f, r * 0.12f);
      Disc(rim, "Hub", m, r * 0.26f, kFaceThickness * 2);
      Lip(rim, m, r * 0.8f);
      break;
  }
}

}  // namespace

const std::vector<RimVariant>& RimVariants() {
  static const std::vector<RimVariant> variants = {
      {"Classic Five", RimStyle::Spokes, 5, Rgb(200, 204, 210), false},
      {"Black Steel", RimStyle::Disc, 0, Rgb(30, 30, 34), false},
      {"Gold Mesh", RimStyle::Mesh, 10, Rgb(215, 170, 60), false},
      {"Chrome Split", RimStyle::Split, 5, Rgb(235, 238, 245), true},
      {"Red Deep Dish", RimStyle::Deep, 8, Rgb(200, 25, 30), false},
  };
  return variants;
}

std::vector<std::shared_ptr<engine::Material>> MakeRimMaterials() {
  std::vector<std::shared_ptr<engine::Material>> out;
  for (const RimVariant& v : RimVariants()) {
    auto m = engine::Material::Create(
        "Rim" + v.name, v.finish,
        v.chrome ? engine::Shader::Find("Reflective/Bumped Specular") : engine::Shader{});
    if (v.chrome) m->SetFloat("_Reflectivity", 0.7f);
    out.push_back(std::move(m));
  }
  // The last one darkens vents and dishes.
  out.push_back(engine::Material::Create("RimShadow", Rgb(18, 18, 20)));
  return out;
}

std::vector<engine::Ref<GameObject>> BuildRimVariants(
    GameObject& wheel, float radius, float width, float side,
    const std::vector<std::shared_ptr<engine::Material>>& materials) {
  std::vector<engine::Ref<GameObject>> out;
  const auto& variants = RimVariants();
  // Five variants need six materials, since back() serves as the shadow. With fewer, the wheel is
  // left untouched and the result is empty.
  if (materials.size() < variants.size() + 1) {
    engine::Log::Errorf("BuildRimVariants: {} materials for {} rim variants and their shadow",
                        materials.size(), variants.size());
    return out;
  }
  for (size_t i = 0; i < variants.size(); ++i) {
    GameObject& rim = wheel.AddChild("rims" + std::to_string(i));
    // Puts the rim's centre 0.01 beyond the tyre's side face: a width of 0.3 gives 0.16 on the
    // right, -0.16 on the left.
    rim.transform.localPosition = {side * (width * 0.5f + 0.01f), 0, 0};
    BuildVariant(rim, variants[i], radius, materials[i], materials.back());
    rim.SetActive(i == 0);
    out.emplace_back(rim);
  }
  return out;
}

}  // namespace content
