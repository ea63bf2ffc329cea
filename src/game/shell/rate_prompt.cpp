/*
 * Keeps the saved counter that decides when the rating panel appears, and the saved flag that
 * keeps it hidden once the player has gone to rate.
 */
#include "game/shell/rate_prompt.h"

#include "engine/core/game_object.h"
#include "engine/device/application.h"
#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"

namespace game {

namespace {
constexpr int kRatePromptEvery = 4;
}  // namespace

void CountRatePrompt(engine::GameObject* panel) {
  using engine::PlayerPrefs;
  const int count = PlayerPrefs::GetInt(keys::kRateUs);
  // From a saved 0, five calls raise the count to 5; the sixth resets it and decides the panel.
  if (count <= kRatePromptEvery) {
    PlayerPrefs::SetInt(keys::kRateUs, count + 1);
    return;
  }
  PlayerPrefs::SetInt(keys::kRateUs, 0);
  if (panel) panel->SetActive(PlayerPrefs::GetInt(keys::kRateUsDone) == 0);
}

void RateTheGame(const std::string& storeLink) {
  engine::PlayerPrefs::SetInt(keys::kRateUsDone, 1);
  engine::Application::OpenURL(storeLink);
}

}  // namespace game
