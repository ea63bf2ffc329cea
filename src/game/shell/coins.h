#pragma once

namespace engine {
class Text;
}

namespace game {

// a + b held inside the range of int.
int SaturatingAdd(int a, int b);

// Adds `amount` (a grant, or a refund when negative) to the saved coin
// balance "TotalPoints" and returns the new balance. A balance never wraps:
// it stops at the largest (or smallest) int. Every addition is logged, a
// held one as a warning.
int AddCoins(int amount);

// The doubled level reward a rewarded advert grants: `points` doubles, the
// doubled amount is added to the balance, and both labels (if any) show it.
void GrantDoubledReward(int& points, engine::Text* totalLabel, engine::Text* pointsLabel);

}  // namespace game
