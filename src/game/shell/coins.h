#pragma once

namespace engine {
class Text;
}

namespace game {

// a + b held inside the range of int.
int SaturatingAdd(int a, int b);

// The saved coin balance. A negative one (a damaged or hand-edited save) is
// read as 0, saved back as 0 and logged.
int CoinBalance();

// Adds `amount` (a grant, or a refund when negative) to the saved coin
// balance "TotalPoints" and returns the new balance. A balance never wraps:
// it stops at the largest int, and at 0 below. Every addition is logged, a
// held one as a warning.
int AddCoins(int amount);

// The doubled level reward a rewarded advert grants: `points` doubles, the
// doubled amount is added to the balance, and both labels (if any) show it.
void GrantDoubledReward(int& points, engine::Text* totalLabel, engine::Text* pointsLabel);

}  // namespace game
