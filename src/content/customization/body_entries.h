#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/texture.h"

namespace content {

// One body entry of the paint shop: a plain colour (no texture), or a skin
// (a texture drawn on a white base).
struct BodyEntry {
  std::string name;
  engine::Color bodyclor{1, 1, 1, 1};
  std::shared_ptr<engine::Texture> bodytexture;  // null for a plain colour
  bool IsSkin() const { return bodytexture != nullptr; }
};

// Entries 0 to 19 are plain colours, 20 on are skins; the first-run
// defaults reach up to entry 32.
inline constexpr int kFirstSkinEntry = 20;

// Every body entry by index. The textures are made once per process.
const std::vector<BodyEntry>& BodyEntries();
int BodyEntryCount();

}  // namespace content
