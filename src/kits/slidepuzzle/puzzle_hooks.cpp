/*
 * Writes the hint count on its button and spaces out advert openings by real time.
 */
#include "kits/slidepuzzle/puzzle_hooks.h"

#include <optional>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace slidepuzzle {

void RefreshHintLabel(int count) {
  engine::GameObject* button = engine::Engine::Current().Scenes().Find("Hint-Button");
  engine::Text* label = button ? button->GetComponentInChildren<engine::Text>() : nullptr;
  if (label) label->SetText("Hint (" + std::to_string(count) + ")");
}

bool RequestInterstitial(float period) {
  static std::optional<float> lastOpened;
  const float now = engine::Time::realtimeSinceStartup();
  // With a period of 60, an opening at 100 refuses 130 and allows 160. Refusals leave the stored
  // time alone, and a clock that has gone backwards opens.
  if (lastOpened && now >= *lastOpened && now - *lastOpened < period) return false;
  lastOpened = now;
  engine::Log::Info("show_ads");
  return true;
}

}  // namespace slidepuzzle
