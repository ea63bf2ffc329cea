/*
 * Builds the text of the lock cards from the same limits that open the modes, and fills and shows
 * the dialogue that announces an unlocked mode.
 */
#include "game/shell/mode_unlocks.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace game {

namespace unlocks {

std::string LockHint(ModeLock lock) {
  const auto clear = [](const char* list, int level) {
    return std::string("Clear ") + list + " level " + std::to_string(level);
  };
  switch (lock) {
    case ModeLock::Race:
    case ModeLock::Bike:
    case ModeLock::MegaRamp:
      // The limit is the last level that does not open the mode, so the hint names the one after:
      // 4 + 1 gives "Clear hurdle level 5".
      return clear("hurdle", kStuntLevelsBeforeModes + 1);
    case ModeLock::Derby:
      return clear("hurdle", kStuntLevelsBeforeModes + 1) + " or bike level " +
             std::to_string(kBikeLevelsBeforeDerby + 1);
    case ModeLock::OpenWorld:
      // This limit counts unlocked levels, so nothing is added and the hint names level 3.
      return clear("race", kRaceLevelsBeforeOpenWorld);
    case ModeLock::FreeDrive:
      return clear("hurdle", kHurdleLevelsBeforeFreeDrive);
  }
  return "";
}

}  // namespace unlocks

namespace {
void Say(engine::GameObject* dialogue, const char* path, const std::string& text) {
  engine::GameObject* g = dialogue->FindChild(path);
  // A missing child, or one without a text, is passed over.
  if (auto* label = g ? g->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}
}  // namespace

void ShowModeUnlocked(engine::GameObject* dialogue, const std::string& mode,
                      const std::string& alsoOpen) {
  if (!dialogue) return;
  Say(dialogue, "Box/Title", mode + " MODE UNLOCKED");
  Say(dialogue, "Box/Body", alsoOpen);
  dialogue->SetActive(true);
}

}  // namespace game
