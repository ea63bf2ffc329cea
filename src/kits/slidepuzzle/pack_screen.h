#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kits/slidepuzzle/puzzle_level.h"

namespace slidepuzzle {

// The pack screen: a button per pack, locked ones greyed with their lock
// shown, each with the stars earned in it; choosing an open pack opens its
// level screen.
class PackScreen : public engine::Component {
  TR_COMPONENT(PackScreen, engine::Component)
 public:
  std::shared_ptr<const std::vector<PackData>> packs;
  std::vector<engine::Ref<engine::Button>> packButtons;
  std::vector<engine::Ref<engine::GameObject>> packLocks;
  std::vector<engine::Ref<engine::Text>> packStars;
  std::string levelScene = "SelectLevel";

  void Start() override;
  void Refresh();
  void SelectPack(int pack);
};

// The level screen of the current pack: a button per level with its lock
// and best stars; choosing an open level loads the board.
class LevelScreen : public engine::Component {
  TR_COMPONENT(LevelScreen, engine::Component)
 public:
  std::shared_ptr<const std::vector<PackData>> packs;
  std::vector<engine::Ref<engine::Button>> levelButtons;
  std::vector<engine::Ref<engine::GameObject>> levelLocks;
  engine::Ref<engine::Text> title;
  std::string boardScene = "Main";
  std::string packScene = "SelectPack";
  // Each level button as it is shown: level (from 1), best stars, open.
  std::vector<std::function<void(int level, int stars, bool unlocked)>> onLevelShown;

  void Start() override;
  void Refresh();
  void SelectLevel(int level);
  // Back to the pack screen.
  void Back();
  int pack() const;
};

}  // namespace slidepuzzle
