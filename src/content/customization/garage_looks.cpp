/*
 * Supplies the garage's floor materials and light settings. Tiles and TreadPlate compute their
 * pixels from the coordinates alone, and MakeGarageFloorMaterials wraps them, with a noise texture
 * for the epoxy, into materials in the order that the floor index uses. Each call makes fresh
 * materials, while GarageLight hands out one shared constant.
 */
#include "content/customization/garage_looks.h"

#include <cmath>
#include <cstdint>

#include "engine/graphics/colors.h"
#include "engine/graphics/texture.h"

namespace content {

using engine::Rgb;

namespace {

// Square floor tiles with dark grout between them.
std::shared_ptr<engine::Texture> Tiles() {
  constexpr int n = 64;
  std::vector<uint8_t> rgba(static_cast<size_t>(n * n * 4));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Tiles are 32 pixels, two each way, so the light and dark pattern continues across the
      // texture's edges; grout takes the first two pixels of each tile.
      const bool grout = x % 32 < 2 || y % 32 < 2;
      const bool alt = ((x / 32) + (y / 32)) % 2;
      const engine::Color c = grout ? Rgb(60, 62, 66)
                              : alt ? Rgb(200, 202, 206)
                                    : Rgb(224, 226, 230);
      uint8_t* p = &rgba[static_cast<size_t>((y * n + x) * 4)];
      p[0] = engine::ToByte(c.r);
      p[1] = engine::ToByte(c.g);
      p[2] = engine::ToByte(c.b);
      p[3] = 255;
    }
  auto t = std::make_shared<engine::Texture>("GarageTiles");
  t->SetPixels(n, n, std::move(rgba));
  return t;
}

// Diamond tread plate: raised diagonal lozenges on brushed steel.
std::shared_ptr<engine::Texture> TreadPlate() {
  constexpr int n = 64;
  std::vector<uint8_t> rgba(static_cast<size_t>(n * n * 4));
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      const int cx = x % 16 - 8, cy = y % 16 - 8;
      // cx and cy run from -8 to 7 within a 16-pixel cell, and the lean alternates from cell to
      // cell. At (2, 3) an odd cell gives |2 - 3| = 1, a ridge, while an even one gives |2 + 3| =
      // 5, plain steel.
      const bool ridge = (((x / 16) + (y / 16)) % 2 ? std::abs(cx - cy) : std::abs(cx + cy)) < 2 &&
                         std::abs(cx) < 6 && std::abs(cy) < 6;
      const float brushed = 0.02f * ((x * 7 + y * 3) % 5);
      const engine::Color c =
          ridge ? Rgb(225, 228, 232)
                : engine::Color{0.55f + brushed, 0.56f + brushed, 0.58f + brushed, 1};
      uint8_t* p = &rgba[static_cast<size_t>((y * n + x) * 4)];
      p[0] = engine::ToByte(c.r);
      p[1] = engine::ToByte(c.g);
      p[2] = engine::ToByte(c.b);
      p[3] = 255;
    }
  auto t = std::make_shared<engine::Texture>("GarageTreadPlate");
  t->SetPixels(n, n, std::move(rgba));
  return t;
}

}  // namespace

std::vector<std::shared_ptr<engine::Material>> MakeGarageFloorMaterials() {
  auto tiles = engine::Material::Create("GarageFloorTiles", engine::kWhite,
                                        engine::Shader::Find("Reflective/Bumped Specular"));
  tiles->SetMainTexture(Tiles());
  tiles->SetMainTextureScale({8, 8});
  tiles->SetFloat("_Reflectivity", 0.25f);
  // The colour sits in the material here; the other two stay white and take theirs from the
  // texture.
  auto epoxy = engine::Material::Create("GarageFloorEpoxy", Rgb(60, 90, 140),
                                        engine::Shader::Find("Reflective/Bumped Specular"));
  epoxy->SetMainTexture(engine::Texture::Noise("GarageEpoxyFlakes", 64, engine::kWhite, 0.12f, 77));
  epoxy->SetMainTextureScale({10, 10});
  epoxy->SetFloat("_Reflectivity", 0.45f);
  auto steel = engine::Material::Create("GarageFloorSteel", engine::kWhite);
  steel->SetMainTexture(TreadPlate());
  steel->SetMainTextureScale({14, 14});
  return {tiles, epoxy, steel};
}

const GarageLightLook& GarageLight() {
  static const GarageLightLook look;
  return look;
}

}  // namespace content
