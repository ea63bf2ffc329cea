/*
 * Keeps the saved coin balance. Reads go through CoinBalance, which repairs a negative value;
 * changes go through AddCoins, which clamps, stores and logs the result, and GrantDoubledReward
 * builds on that before it updates the labels.
 */
#include "game/shell/coins.h"

#include <algorithm>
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
  // Overflow needs two operands of the same sign, so the sign of b alone tells which end was
  // passed: the largest int plus 1 stays the largest int.
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

namespace {
// The one write of the balance; tests/CMakeLists.txt checks that no other
// file writes it.
void StoreBalance(int balance) {
  engine::PlayerPrefs::SetInt(keys::kTotalPoints, balance);
}
}  // namespace

int CoinBalance() {
  const int saved = engine::PlayerPrefs::GetInt(keys::kTotalPoints);
  if (saved >= 0) return saved;
  engine::Log::Warningf("Coins: the saved balance {} is below 0; it is read as 0", saved);
  StoreBalance(0);
  return 0;
}

int AddCoins(int amount) {
  const int before = CoinBalance();
  // A spend larger than the balance stops at 0: a balance is never negative.
  const int after = std::max(0, SaturatingAdd(before, amount));
  StoreBalance(after);
  // Summed in the wider type, so it differs from the stored value exactly when that was held: 30 +
  // -50 gives -20 against 0.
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
