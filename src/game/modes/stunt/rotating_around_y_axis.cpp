/*
 * Spins a coin pickup and pays it out once when the player touches it. The trigger handler marks
 * it taken, detaches and shows the first child, credits the coins and then destroys the pickup.
 * The credit updates two saved totals and, where one exists, the level's label.
 */
#include "game/modes/stunt/rotating_around_y_axis.h"

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/store/player_prefs.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/player_contact.h"
#include "game/shell/coins.h"
#include "game/shell/saved_keys.h"

namespace game {

TR_DEFINE_COMPONENT(RotatingAroundYAxis) {}

void RotatingAroundYAxis::Update() {
  transform().Rotate({0, Speed * Per60HzFrame(engine::Time::deltaTime()), 0});
}

void RotatingAroundYAxis::OnTriggerEnter(engine::Collider& other) {
  if (taken_ || !IsPlayerCollider(other)) return;
  // Set before the payout, so a second player collider entering before the object is gone earns
  // nothing more.
  taken_ = true;
  LeaveChildBehind();
  CreditCoins();
  engine::Destroy(&gameObject());
}

void RotatingAroundYAxis::LeaveChildBehind() {
  if (gameObject().Children().empty()) return;
  engine::GameObject& child = *gameObject().Children().front();
  child.SetActive(true);
  // Detached so that destroying the pickup does not take the child with it; the child gets its own
  // timed destruction.
  child.SetParent(nullptr);
  engine::Destroy(&child, kShowSeconds);
}

// "TotalPointsAdded" keeps its old +50; the coins themselves go to the
// balance, and the level's coin label shows the new one at once.
void RotatingAroundYAxis::CreditCoins() {
  using engine::PlayerPrefs;
  PlayerPrefs::SetInt(keys::kTotalPointsAdded,
                      SaturatingAdd(PlayerPrefs::GetInt(keys::kTotalPointsAdded), kPickupCoins));
  const int balance = AddCoins(kPickupCoins);
  if (IngameManager::gm && IngameManager::gm->TotalPoints)
    IngameManager::gm->TotalPoints->SetText(std::to_string(balance));
}

}  // namespace game
