/*
 * Fills the pack and level menus from the pack list and the recorded progress, and turns a choice
 * into a scene change. The choice travels through PuzzleProgress: a screen stores the pack and
 * level there before it loads the next scene, and LevelScreen reads the pack back. Pack and level
 * numbers start at 1, list indexes at 0.
 */
#include "kits/slidepuzzle/pack_screen.h"

#include "kits/slidepuzzle/puzzle_progress.h"

namespace slidepuzzle {

TR_DEFINE_COMPONENT(PackScreen) {
  ops.Add("SelectPack", &PackScreen::SelectPack);
  ops.Add("Refresh", &PackScreen::Refresh);
}

TR_DEFINE_COMPONENT(LevelScreen) {
  ops.Add("SelectLevel", &LevelScreen::SelectLevel);
  ops.Add("Back", &LevelScreen::Back);
  ops.Add("Refresh", &LevelScreen::Refresh);
}

namespace {

// Null past the end, so a list shorter than the others leaves out that button, lock or label
// instead of being read beyond its size.
template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}

void ShowLocked(engine::Button* button, engine::GameObject* lock, bool unlocked) {
  if (button) button->SetInteractable(unlocked);
  if (lock) lock->SetActive(!unlocked);
}

}  // namespace

void PackScreen::Start() {
  Refresh();
}

void PackScreen::Refresh() {
  if (!packs) return;
  for (size_t i = 0; i < packs->size(); ++i) {
    const int pack = static_cast<int>(i) + 1;
    const int levels = static_cast<int>((*packs)[i].levels.size());
    const bool unlocked = PuzzleProgress::PackUnlocked(*packs, pack);
    ShowLocked(At(packButtons, i), At(packLocks, i), unlocked);
    // An open pack of 10 levels with 12 stars earned reads "12 / 30", as kMaxStars is 3.
    if (engine::Text* label = At(packStars, i))
      label->SetText(unlocked ? fmt::format("{} / {}", PuzzleProgress::PackStars(pack, levels),
                                            levels * kMaxStars)
                              : fmt::format("{} stars to open", (*packs)[i].starsToUnlock));
  }
}

void PackScreen::SelectPack(int pack) {
  if (!packs || !PuzzleProgress::PackUnlocked(*packs, pack)) {
    engine::Log::Warningf("Pack {} is locked", pack);
    return;
  }
  // Must come before the load, because the level screen takes its pack from here; level 1 stands
  // until SelectLevel stores another.
  PuzzleProgress::SetCurrent(pack, 1);
  engine::Engine::Current().Scenes().LoadScene(levelScene);
}

int LevelScreen::pack() const {
  return PuzzleProgress::CurrentPack();
}

void LevelScreen::Start() {
  Refresh();
}

void LevelScreen::Refresh() {
  if (!packs || pack() > static_cast<int>(packs->size())) return;
  const PackData& data = (*packs)[pack() - 1];
  if (title) title->SetText(data.name);
  for (size_t i = 0; i < levelButtons.size(); ++i) {
    const int level = static_cast<int>(i) + 1;
    const bool exists = level <= static_cast<int>(data.levels.size());
    // Testing `exists` first means LevelUnlocked is not asked about a level the pack lacks. With
    // 12 buttons and 10 levels, the last two buttons are hidden and reported to listeners as not
    // open.
    const bool unlocked = exists && PuzzleProgress::LevelUnlocked(pack(), level);
    if (engine::Button* b = At(levelButtons, i)) b->gameObject().SetActive(exists);
    ShowLocked(At(levelButtons, i), At(levelLocks, i), unlocked);
    for (auto& fn : onLevelShown) fn(level, PuzzleProgress::Stars(pack(), level), unlocked);
  }
}

void LevelScreen::SelectLevel(int level) {
  // The pack is checked before it is used as an index, and the level's range before its lock.
  if (!packs || pack() > static_cast<int>(packs->size()) || level < 1 ||
      level > static_cast<int>((*packs)[pack() - 1].levels.size()) ||
      !PuzzleProgress::LevelUnlocked(pack(), level)) {
    engine::Log::Warningf("Level {} of pack {} is locked", level, pack());
    return;
  }
  PuzzleProgress::SetCurrent(pack(), level);
  engine::Engine::Current().Scenes().LoadScene(boardScene);
}

}  // namespace slidepuzzle

namespace slidepuzzle {

void LevelScreen::Back() {
  engine::Engine::Current().Scenes().LoadScene(packScene);
}

}  // namespace slidepuzzle
