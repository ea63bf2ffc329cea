/*
 * Checks how shaders are sorted by name, how materials store named properties, how renderers share
 * materials, and how textures keep their pixels. A material maps property names to values, and its
 * main colour and texture are just the entries _Color and _MainTex. Renderers hold shared
 * pointers, so a change to one material shows on each object that uses it, while a clone goes its
 * own way. Materials and textures carry a version number that the tests read to tell whether a
 * change took effect.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/texture.h"

using namespace engine;

namespace {

TEST(ShaderTest, KindComesFromTheFamilyOfTheName) {
  // The kind is not simply the first word: "Legacy Shaders/" is passed over, and
  // "Unlit/Transparent" counts as transparent.
  const std::pair<const char*, ShaderKind> cases[] = {
      {"Standard", ShaderKind::Opaque},
      {"Mobile/Diffuse", ShaderKind::Opaque},
      {"Transparent/Bumped Specular", ShaderKind::Transparent},
      {"Reflective/Bumped Specular", ShaderKind::Reflective},
      {"Legacy Shaders/Reflective/Diffuse", ShaderKind::Reflective},
      {"Unlit/Color", ShaderKind::Unlit},
      {"Unlit/Transparent", ShaderKind::Transparent},
      {"Particles/Additive", ShaderKind::Additive},
      {"Skybox/Procedural", ShaderKind::Skybox},
  };
  for (const auto& [name, kind] : cases) {
    const Shader s = Shader::Find(name);
    EXPECT_EQ(s.kind, kind) << name;
    EXPECT_EQ(s.name, name);
  }
  // Whether a shader is lit is kept apart from its kind, so a transparent or additive shader can
  // be unlit too.
  EXPECT_TRUE(Shader::Find("Unlit/Transparent").unlit);
  EXPECT_TRUE(Shader::Find("Particles/Alpha Blended").unlit);
  EXPECT_FALSE(Shader::Find("Transparent/Diffuse").unlit);
  EXPECT_FALSE(Shader::Find("Reflective/Bumped Specular").unlit);
}

TEST(ShaderTest, EmptyNameFallsBackWithAnError) {
  Log::Clear();
  EXPECT_EQ(Shader::Find("").name, "Standard");
  EXPECT_TRUE(Log::ContainsPrefix("Shader::Find: empty shader name"));
}

TEST(MaterialTest, MainColourAndTextureAreTheirNamedProperties) {
  Material m("Body");
  m.SetColor("_Color", {1, 0, 0, 1});
  EXPECT_EQ(m.color(), (Color{1, 0, 0, 1}));
  auto skin = Texture::Solid("skin", {0, 1, 0, 1});
  m.SetMainTexture(skin);
  EXPECT_EQ(m.GetTexture("_MainTex"), skin);
  // A differently spelled property is a property of its own.
  m.SetTexture("_mainTexture", nullptr);
  // Clearing "_mainTexture" must leave "_MainTex" alone; names are matched exactly.
  EXPECT_EQ(m.mainTexture(), skin);
  // A colour that was never set reads as white, so HasColor is the way to tell it from a white
  // that was set.
  EXPECT_EQ(m.GetColor("_EmissionColor"), (Color{1, 1, 1, 1}));
  EXPECT_FALSE(m.HasColor("_EmissionColor"));
}

TEST(MaterialTest, OffsetsAndScalesBelongToTheirTextureSlot) {
  Material m("Road");
  m.SetMainTextureOffset({0.25f, 0.5f});
  m.SetMainTextureScale({4, 8});
  EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0.25f, 0.5f));
  EXPECT_EQ(m.mainTextureScale(), Vector2(4, 8));
  EXPECT_EQ(m.GetTextureScale("_DetailTex"), Vector2(1, 1));
  EXPECT_EQ(m.mainTexture(), nullptr);  // an offset alone sets no picture
}

TEST(MaterialTest, EveryChangeBumpsTheVersion) {
  Material m("Any");
  uint64_t last = m.version();
  // Moves last forward on each call, so every check covers only the change made since the one
  // before.
  auto bumped = [&] {
    const bool up = m.version() > last;
    last = m.version();
    return up;
  };
  m.SetColor({0, 0, 1, 1});
  EXPECT_TRUE(bumped());
  m.SetFloat("_Reflectivity", 0.8f);
  EXPECT_TRUE(bumped());
  m.SetShader(Shader::Find("Transparent/Diffuse"));
  EXPECT_TRUE(bumped());
  m.SetMainTextureOffset({1, 0});
  EXPECT_TRUE(bumped());
  // Read after the shader was swapped: properties belong to the material and survive a new shader.
  EXPECT_FLOAT_EQ(m.GetFloat("_Reflectivity"), 0.8f);
  EXPECT_FLOAT_EQ(m.GetFloat("_Missing", 0.3f), 0.3f);
}

TEST(MaterialTest, SharedMaterialChangesEveryRendererThatUsesIt) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Garage");
  auto paint = Material::Create("CarPaint", {1, 1, 1, 1});
  auto& a = CreatePrimitive(scene, PrimitiveType::Cube, "CarA", paint);
  auto& b = CreatePrimitive(scene, PrimitiveType::Cube, "CarB", paint);
  // The clone copies the white colour now, so recolouring paint afterwards does not reach it.
  auto& other = CreatePrimitive(scene, PrimitiveType::Cube, "Other", paint->Clone("Own"));
  paint->SetColor({0.2f, 0.4f, 0.6f, 1});
  EXPECT_EQ(a.GetComponent<MeshRenderer>()->material()->color(), paint->color());
  EXPECT_EQ(b.GetComponent<MeshRenderer>()->MaterialFor(0)->color(), paint->color());
  EXPECT_EQ(other.GetComponent<MeshRenderer>()->material()->color(), (Color{1, 1, 1, 1}));
  EXPECT_EQ(other.GetComponent<MeshRenderer>()->material()->name, "Own");
}

TEST(MaterialTest, RendererRepeatsItsLastMaterialAndSwapsTheFirst) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("S");
  auto& g = CreatePrimitive(scene, PrimitiveType::Cube, "Box");
  auto& r = *g.GetComponent<MeshRenderer>();
  // A primitive made without a material has none to repeat, so the lookup gives null and callers
  // must allow for it.
  EXPECT_EQ(r.MaterialFor(0), nullptr);
  auto red = Material::Create("Red", {1, 0, 0, 1});
  auto black = Material::Create("Black", {0, 0, 0, 1});
  r.SetMaterial(red);
  r.materials.push_back(
      Material::Create("Glass", {1, 1, 1, 0.3f}, Shader::Find("Transparent/Diffuse")));
  // Only slots 0 and 1 exist; an index past the end falls back to the last one, so a mesh may have
  // more parts than materials.
  EXPECT_EQ(r.MaterialFor(5)->name, "Glass");
  // One see-through material is enough to make the renderer non-opaque, even though the first is
  // opaque red.
  EXPECT_FALSE(r.IsOpaque());
  r.SetMaterial(black);
  // SetMaterial replaces slot 0 and adds nothing, so Glass keeps its place.
  EXPECT_EQ(r.materials.size(), 2u);
  EXPECT_EQ(r.material(), black);
}

TEST(TextureTest, ProceduralPicturesHoldTheirPixels) {
  // Eight pixels split into 2 cells per side gives cells of 4, so x = 4 starts the second colour
  // and (4, 4) is back to the first.
  auto checker = Texture::Checker("check", 8, 2, {1, 0, 0, 1}, {0, 0, 1, 1});
  ASSERT_EQ(checker->width(), 8);
  EXPECT_EQ(checker->GetPixel(0, 0), (Color{1, 0, 0, 1}));
  EXPECT_EQ(checker->GetPixel(4, 0), (Color{0, 0, 1, 1}));
  EXPECT_EQ(checker->GetPixel(4, 4), (Color{1, 0, 0, 1}));
  auto sky = Texture::Gradient("sky", 3, {0, 0, 1, 1}, {1, 1, 1, 1});
  EXPECT_EQ(sky->GetPixel(0, 0), (Color{0, 0, 1, 1}));
  EXPECT_EQ(sky->GetPixel(0, 2), (Color{1, 1, 1, 1}));
}

TEST(TextureTest, BadPixelsAndCoordinatesAreLoggedAndChangeNothing) {
  auto t = Texture::Solid("dot", {1, 1, 1, 1});
  const uint64_t version = t->version();
  Log::Clear();
  // A 2 by 2 picture needs 2 * 2 * 4 = 16 bytes, so 15 must be refused before the size is touched.
  EXPECT_FALSE(t->SetPixels(2, 2, std::vector<uint8_t>(15)));
  EXPECT_EQ(t->width(), 1);
  t->SetPixel(1, 0, {0, 0, 0, 1});
  EXPECT_EQ(t->version(), version);
  EXPECT_EQ(Log::Lines().size(), 2u);
  EXPECT_EQ(t->GetPixel(0, 0), (Color{1, 1, 1, 1}));
}

TEST(TextureTest, FilesMustStayInsideTheAssetsFolder) {
  EXPECT_EQ(Texture::FromFile("road", "textures/road.png")->file(), "textures/road.png");
  Log::Clear();
  // A refused path still yields a texture, only with an empty file name, so callers get no null
  // pointer.
  EXPECT_EQ(Texture::FromFile("bad", "../../etc/passwd")->file(), "");
  EXPECT_EQ(Texture::FromFile("bad", "/etc/passwd")->file(), "");
  EXPECT_EQ(Log::Lines().size(), 2u);
}

}  // namespace
