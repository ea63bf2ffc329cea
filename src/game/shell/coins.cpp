/*
 * Keeps the saved coin balance and pays rewards into it. GrantDoubledReward raises the caller's
 * points and hands them to AddCoins, which reads, adds, saves and logs; the results then go to the
 * labels that were given.
 */
#include "game/shell/coins.h"

#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/text.h"
#include "game/shell/saved_keys.h"

namespace game {

int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // Overflow needs two operands of the same sign, so the sign of b alone tells which limit was
  // passed.
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

int AddCoins(int amount) {
  const int before = engine::PlayerPrefs::GetInt(keys::kTotalPoints);
  const int after = SaturatingAdd(before, amount);
  engine::PlayerPrefs::SetInt(keys::kTotalPoints, after);
  // The wider sum cannot overflow, so it differs from the saved value exactly when the balance was
  // held at a limit.
  const long long wanted = static_cast<long long>(before) + amount;
  if (wanted != after)
    engine::Log::Warningf("Coins: {} + {} is out of range; the balance is held at {}", before,
                          amount, after);
  else
    engine::Log::Infof("Coins: {} + {} = {}", before, amount, after);
  return after;
}

void GrantDoubledReward(int& points, engine::Text* totalLabel, engine::Text* pointsLabel) {
  points = SaturatingAdd(points, points);
  const int balance = AddCoins(points);
  if (totalLabel) totalLabel->SetText(std::to_string(balance));
  if (pointsLabel) pointsLabel->SetText(std::to_string(points));
}

}  // namespace game
