/*
 * Describes four characters as data and assembles each from primitive shapes. MakeLooks fills the
 * list once, CharacterLooks hands it out, and BuildCharacter turns one entry into a "Model" child
 * with body parts under it. CharacterTemplates wraps the same builder in one prefab per look, so
 * the position in the list serves as the character index throughout.
 */
#include "content/characters/character_catalog.h"

#include <memory>
#include <string>

#include "content/parts/primitive_part.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"

namespace content {

using engine::GameObject;
using engine::PrimitiveType;
using engine::Rgb;
using Headwear = CharacterLook::Headwear;

namespace {

// The order sets the character index used by BuildCharacter, so moving an entry changes who a
// given number means. Fields an entry doesn't set keep the defaults of CharacterLook.
std::vector<CharacterLook> MakeLooks() {
  std::vector<CharacterLook> looks;
  {
    CharacterLook c;
    c.name = "Max";
    c.shirt = Rgb(30, 80, 200);
    c.trousers = Rgb(40, 45, 60);
    c.headwear = Headwear::Cap;
    c.headwearColor = Rgb(220, 30, 30);
    looks.push_back(c);
  }
  {
    CharacterLook c;
    c.name = "Rosa";
    c.height = 1.68f;
    c.bulk = 0.85f;
    c.skin = Rgb(160, 110, 80);
    c.hair = Rgb(30, 20, 15);
    c.shirt = Rgb(240, 240, 240);
    c.trousers = Rgb(200, 30, 90);
    c.jacket = true;
    c.jacketColor = Rgb(20, 20, 22);
    looks.push_back(c);
  }
  {
    CharacterLook c;
    c.name = "Tank";
    c.height = 1.92f;
    c.bulk = 1.3f;
    c.skin = Rgb(100, 66, 45);
    c.shirt = Rgb(70, 90, 40);
    c.trousers = Rgb(90, 80, 60);
    c.shoes = Rgb(60, 40, 20);
    c.headwear = Headwear::Bandana;
    c.headwearColor = Rgb(30, 30, 30);
    looks.push_back(c);
  }
  {
    CharacterLook c;
    c.name = "Ace";
    c.height = 1.78f;
    c.skin = Rgb(240, 200, 170);
    c.hair = Rgb(230, 190, 90);
    c.shirt = Rgb(250, 140, 10);
    c.trousers = Rgb(250, 140, 10);  // a racing suit
    c.shoes = Rgb(20, 20, 20);
    c.headwear = Headwear::Helmet;
    c.headwearColor = Rgb(245, 245, 245);
    looks.push_back(c);
  }
  return looks;
}

using MaterialPtr = std::shared_ptr<engine::Material>;

}  // namespace

const std::vector<CharacterLook>& CharacterLooks() {
  static const std::vector<CharacterLook> looks = MakeLooks();
  return looks;
}

// The index is checked before anything is added, so a bad one is logged and leaves root without a
// model.
void BuildCharacter(GameObject& root, int m) {
  const auto& looks = CharacterLooks();
  if (m < 0 || m >= static_cast<int>(looks.size())) {
    engine::Log::Errorf("BuildCharacter: no character {} (there are {})", m, looks.size());
    return;
  }
  const CharacterLook& c = looks[static_cast<size_t>(m)];
  const std::string id = std::to_string(m);
  // The index goes into the name, giving "Character2Skin" for character 2, so the same part has a
  // different material name on each character.
  auto mat = [&](const char* part, const engine::Color& color) {
    return engine::Material::Create(std::string("Character") + id + part, color);
  };
  const MaterialPtr skin = mat("Skin", c.skin), hair = mat("Hair", c.hair),
                    shirt = mat("Shirt", c.shirt), legs = mat("Trousers", c.trousers),
                    shoes = mat("Shoes", c.shoes), hat = mat("Headwear", c.headwearColor),
                    jacket = mat("Jacket", c.jacketColor), eyes = mat("Eyes", Rgb(20, 20, 24));

  // Proportions of a 1.8 m figure, scaled to the character's height.
  const float k = c.height / 1.8f;
  // Bulk widens the legs, shoes and torso and moves the limbs apart, but leaves heights alone. It
  // combines with k: for character 1, k is 1.68 / 1.8, about 0.93, and a leg is 0.16 * 0.85 =
  // 0.136 wide before that scale.
  const float w = c.bulk;
  GameObject& body = root.AddChild("Model");
  // The scale goes on the child and not on root, so root's own transform stays free for whoever
  // places the character.
  body.transform.localScale = {k, k, k};
  for (float side : {-1.0f, 1.0f}) {
    const char* s = side < 0 ? "L" : "R";
    PrimitivePart(body, PrimitiveType::Cube, std::string("Leg") + s, legs,
                  {side * 0.11f * w, 0.45f, 0}, {0.16f * w, 0.82f, 0.18f});
    PrimitivePart(body, PrimitiveType::Cube, std::string("Shoe") + s, shoes,
                  {side * 0.11f * w, 0.04f, 0.04f}, {0.17f * w, 0.08f, 0.28f});
    // The arm keeps its 0.12 width at any bulk; only its distance from the middle grows, which
    // holds it clear of the torso. At bulk 1 its centre is at 0.30, and the hand below is set at
    // 0.35 to follow the outward tilt.
    PrimitivePart(body, PrimitiveType::Cube, std::string("Arm") + s, c.jacket ? jacket : shirt,
                  {side * (0.27f * w + 0.03f), 1.12f, 0}, {0.12f, 0.62f, 0.14f}, {0, 0, side * 6});
    PrimitivePart(body, PrimitiveType::Sphere, std::string("Hand") + s, skin,
                  {side * (0.3f * w + 0.05f), 0.78f, 0}, {0.11f, 0.11f, 0.11f});
    PrimitivePart(body, PrimitiveType::Cube, std::string("Eye") + s, eyes,
                  {side * 0.05f, 1.6f, 0.115f}, {0.03f, 0.03f, 0.01f});
  }
  // The torso spans 0.81 to 1.43 in height and the legs end at 0.86, so the two overlap and no gap
  // shows at the waist.
  PrimitivePart(body, PrimitiveType::Cube, "Torso", shirt, {0, 1.12f, 0},
                {0.44f * w, 0.62f, 0.24f * w});
  // Each panel covers 0.075 to 0.225 of the bulk from the middle, so a strip of shirt shows
  // between them. They are slightly deeper than the torso and set forward by 0.005, which keeps
  // their front faces from coinciding with the shirt's.
  if (c.jacket)
    for (float side : {-1.0f, 1.0f})
      PrimitivePart(body, PrimitiveType::Cube, side < 0 ? "JacketL" : "JacketR", jacket,
                    {side * 0.15f * w, 1.12f, 0.005f}, {0.15f * w, 0.64f, 0.25f * w});
  PrimitivePart(body, PrimitiveType::Cylinder, "Neck", skin, {0, 1.46f, 0}, {0.1f, 0.08f, 0.1f});
  PrimitivePart(body, PrimitiveType::Sphere, "Head", skin, {0, 1.6f, 0}, {0.24f, 0.27f, 0.24f});
  // Hair is built only when there is no headwear, so a character with a cap, helmet or bandana
  // shows none.
  switch (c.headwear) {
    case Headwear::None:
      // Set back by 0.02 and raised above the head's centre, so the hair covers the crown and
      // leaves the face clear.
      PrimitivePart(body, PrimitiveType::Sphere, "Hair", hair, {0, 1.66f, -0.02f},
                    {0.25f, 0.2f, 0.25f});
      break;
    case Headwear::Cap:
      PrimitivePart(body, PrimitiveType::Sphere, "Cap", hat, {0, 1.68f, 0},
                    {0.255f, 0.16f, 0.255f});
      PrimitivePart(body, PrimitiveType::Cube, "CapPeak", hat, {0, 1.68f, 0.14f},
                    {0.2f, 0.02f, 0.12f});
      break;
    case Headwear::Helmet:
      PrimitivePart(body, PrimitiveType::Sphere, "Helmet", hat, {0, 1.62f, 0},
                    {0.32f, 0.33f, 0.32f});
      // Borrows the dark eye material, so the visor needs none of its own. It sits at z 0.14, in
      // front of the eyes at 0.115.
      PrimitivePart(body, PrimitiveType::Cube, "Visor", eyes, {0, 1.62f, 0.14f},
                    {0.22f, 0.08f, 0.04f});
      break;
    case Headwear::Bandana:
      PrimitivePart(body, PrimitiveType::Cylinder, "Bandana", hat, {0, 1.68f, 0},
                    {0.25f, 0.07f, 0.25f});
      break;
  }
}

// Makes new prefabs on each call, in the order of the looks. The callback captures m by value
// because it runs after this loop has ended.
std::vector<engine::Prefab> CharacterTemplates() {
  std::vector<engine::Prefab> out;
  const auto& looks = CharacterLooks();
  out.reserve(looks.size());
  for (int m = 0; m < static_cast<int>(looks.size()); ++m)
    out.push_back(
        {looks[static_cast<size_t>(m)].name, [m](GameObject& root) { BuildCharacter(root, m); }});
  return out;
}

}  // namespace content
