/*
 * Publishes the level data that woke last through a static reference, which is also what the
 * registered single instance returns. The skip control is passed to the stunt controller by
 * operation name, so no mode is included here. The hierarchy walk at the end turns an object tree
 * into a flat list.
 */
#include "game/shell/level_data_script.h"

#include "engine/core/scene.h"
#include "game/shell/level_controller.h"

namespace game {

engine::Ref<LevelDataScript> LevelDataScript::levelscript;
namespace {
const engine::ResetWithEachEngine kResetInstance([] { LevelDataScript::levelscript.Reset(); });
}  // namespace

TR_DEFINE_COMPONENT(LevelDataScript) {
  ops.SetSingleInstance([] { return LevelDataScript::levelscript.Get(); });
  ops.Add("SkipLvlAnim", &LevelDataScript::SkipLvlAnim);
}

void LevelDataScript::Awake() {
  levelscript = engine::Ref<LevelDataScript>(*this);
}

void LevelDataScript::Start() {
  engine::Scene* active = engine::Engine::Current().Scenes().ActiveScene();
  // Only a scene named "Game" looks up the spawn point; elsewhere, or when nothing is found, the
  // reference already set stays.
  if (!active || active->Name() != "Game") return;
  if (engine::GameObject* spot = engine::Find("CharacterSpawnpoint")) CharacterSpawnPoint = spot;
}

void LevelDataScript::SkipLvlAnim() {
  CallLevelController(kStuntLevelController, "Hide_StartingAnim_Of_Lvls");
}

namespace {
void Collect(const engine::GameObject& g, bool activeOnly,
             std::vector<engine::Ref<engine::GameObject>>& out) {
  for (const auto& child : g.Children()) {
    // An inactive child is skipped with its whole subtree, so active objects below it are left out
    // too.
    if (activeOnly && !child->activeSelf()) continue;
    out.emplace_back(child.get());
    Collect(*child, activeOnly, out);
  }
}
}  // namespace

std::vector<engine::Ref<engine::GameObject>> ChainBelow(const engine::GameObject& group,
                                                        bool activeOnly) {
  std::vector<engine::Ref<engine::GameObject>> out;
  Collect(group, activeOnly, out);
  return out;
}

}  // namespace game
