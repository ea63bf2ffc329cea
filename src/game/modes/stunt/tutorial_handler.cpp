/*
 * Saves the tutorial flag and deactivates its panel in Start. Each call to next() hides all the
 * step objects, then shows the text and object at the new index, or closes the panel when the
 * steps run out.
 */
#include "game/modes/stunt/tutorial_handler.h"

#include "engine/core/time.h"
#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"

namespace game {

TR_DEFINE_COMPONENT(TutorialHandler) {
  ops.Add("next", &TutorialHandler::next);
}

void TutorialHandler::Start() {
  engine::PlayerPrefs::SetInt(keys::kTutoShow, 1);
  if (engine::PlayerPrefs::GetInt(keys::kTutoShow) == 1) {
    engine::Time::SetTimeScale(1);
    gameObject().SetActive(false);
  }
}

void TutorialHandler::next() {
  for (const auto& g : objectsToShow)
    if (g) g->SetActive(false);
  index += 1;
  // The shorter list sets the end: with three texts and two objects the panel closes when index
  // reaches 2.
  if (index >= static_cast<int>(textToShow.size()) ||
      index >= static_cast<int>(objectsToShow.size())) {
    engine::PlayerPrefs::SetInt(keys::kTutoShow, 1);
    engine::Time::SetTimeScale(1);
    gameObject().SetActive(false);
    return;
  }
  if (textField) textField->SetText(textToShow[static_cast<size_t>(index)]);
  if (objectsToShow[static_cast<size_t>(index)])
    objectsToShow[static_cast<size_t>(index)]->SetActive(true);
}

}  // namespace game
