/*
 * Start runs one routine that fills in the title, waits, hides its own panel and, without waiting
 * again, starts the race.
 */
#include "content/derby/derby_intro.h"

namespace content {

TR_DEFINE_COMPONENT(DerbyIntro) {}

void DerbyIntro::Start() {
  StartRoutine(Play());
}

engine::Routine DerbyIntro::Play() {
  if (igm && title) {
    const auto level = static_cast<size_t>(igm->currentLevel);
    if (level < levelNames.size()) title->SetText(levelNames[level]);
  }
  co_await engine::Wait(kShown);
  gameObject().SetActive(false);
  if (igm) igm->startTheRace();
}

}  // namespace content
