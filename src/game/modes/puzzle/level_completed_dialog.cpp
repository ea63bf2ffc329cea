/*
 * Plays the star animation: ShowStars sets the number and starts the timer, Update calls FillNext
 * once per time step, and Reset stops it and empties the pictures.
 */
#include "game/modes/puzzle/level_completed_dialog.h"

#include <algorithm>

#include "game/modes/puzzle/sound_manager.h"

namespace game {

TR_DEFINE_COMPONENT(LevelCompletedDialog) {
  ops.Add("ShowStars", &LevelCompletedDialog::ShowStars);
  ops.Add("Reset", &LevelCompletedDialog::Reset);
}

void LevelCompletedDialog::Start() {
  FindStars();
}

// Looks up only the stars still missing, so repeated calls are cheap and can pick up objects that
// were not found earlier.
void LevelCompletedDialog::FindStars() {
  auto& scenes = engine::Engine::Current().Scenes();
  for (int i = 0; i < 3; ++i) {
    if (stars[i]) continue;
    engine::GameObject* g = scenes.FindWithTag("ui-star-" + std::to_string(i + 1));
    if (!g) continue;
    stars[i] = g->GetComponent<engine::Image>();
    particles[i] = g->GetComponentInChildren<slidepuzzle::StarBurst>(true);
  }
}

void LevelCompletedDialog::ShowStars(int n) {
  FindStars();
  if (n <= 0) return;
  // Capped at the three slots: 5 becomes 3. With 2, stars fill at about 0.5 and 1 second.
  numStars = std::min(n, 3);
  counter = 0;
  timer_ = 0;
  timerEnabled = true;
}

void LevelCompletedDialog::Reset() {
  FindStars();
  timerEnabled = false;
  for (auto& image : stars)
    if (image) image->SetPicture(emptyStar);
}

void LevelCompletedDialog::FillNext() {
  if (auto& image = stars[counter]; image && image->picture != star) {
    image->SetPicture(star);
    static constexpr engine::Ref<engine::AudioSource> SoundManager::*kSounds[] = {
        &SoundManager::star1Sound, &SoundManager::star2Sound, &SoundManager::star3Sound};
    PlayPuzzleSound(kSounds[counter]);
    if (particles[counter]) particles[counter]->Play();
  }
  // Advances even when the star was missing or already filled, so a silent slot still takes its
  // step.
  ++counter;
  if (counter >= numStars) timerEnabled = false;
}

void LevelCompletedDialog::Update() {
  if (!timerEnabled) return;
  timer_ += engine::Time::deltaTime();
  if (timer_ < timeStep) return;
  // Subtracting keeps the remainder: at 0.52 the next step starts from 0.02.
  timer_ -= timeStep;
  FillNext();
}

}  // namespace game
