#pragma once

namespace slidepuzzle {

// "Hint (" + count + ")" on the active button named "Hint-Button".
void RefreshHintLabel(int count);

// The kit's own advert hook: it only keeps its time gate, logging "show_ads"
// when at least `period` seconds of real time have passed since it last
// opened. True when it opened.
bool RequestInterstitial(float period);

}  // namespace slidepuzzle
