/*
 * Puts the configured hint count into the label's own text when the component starts.
 */
#include "game/modes/puzzle/earn_hint_text.h"

#include <string>

#include "engine/ui/text.h"
#include "game/modes/puzzle/game_config.h"

namespace game {

TR_DEFINE_COMPONENT(EarnHintText) {}

void EarnHintText::Start() {
  auto* text = GetComponent<engine::Text>();
  if (!text || !GameConfig::instance) return;
  const std::string amount = std::to_string(GameConfig::instance->rewardedVideoAmount);
  std::string out = text->text;
  // The search resumes after the inserted number, so each "{0}" is replaced once.
  for (size_t at = out.find("{0}"); at != std::string::npos;
       at = out.find("{0}", at + amount.size()))
    out.replace(at, 3, amount);
  text->SetText(out);
}

}  // namespace game
