/*
 * Spends hints and reveals the path with one component in two roles, told apart by whether hints
 * is empty. The button copy keeps the count label current; the path copy holds the segments.
 * ShowHint takes its count from Prefs and starts the reveal on the copy in instance, and Update
 * then carries it forward.
 */
#include "game/modes/puzzle/hint.h"

#include "engine/input/input.h"
#include "game/modes/puzzle/move_hint.h"
#include "game/modes/puzzle/prefs.h"
#include "game/modes/puzzle/sound_manager.h"
#include "kits/slidepuzzle/puzzle_hooks.h"

namespace game {

engine::Ref<Hint> Hint::instance;

TR_DEFINE_COMPONENT(Hint) {
  ops.Add("ShowHint", &Hint::ShowHint);
}

void Hint::Awake() {
  instance = engine::Ref<Hint>(this);
}

void Hint::Start() {
  HideAll();
  numHints = static_cast<int>(hints.size());
  if (!hints.empty()) return;
  // The button: its label follows the count.
  Prefs::hintCountChanged = [] { slidepuzzle::RefreshHintLabel(Prefs::hintCount()); };
  slidepuzzle::RefreshHintLabel(Prefs::hintCount());
}

// Only the button copy set the listener, so only it clears it.
void Hint::OnDestroy() {
  if (hints.empty()) Prefs::hintCountChanged = nullptr;
}

void Hint::HideAll() {
  for (auto& segment : hints)
    if (segment) segment->color = {1, 1, 1, 0};
  counter = 1;
  timer = 0;
  show = false;
}

void Hint::StartReveal() {
  HideAll();
  show = true;
}

void Hint::ShowHint() {
  if (Prefs::hintCount() <= 0) {
    if (earnHintsDialog) earnHintsDialog->Open();
    return;
  }
  PlayPuzzleSound(&SoundManager::hintSound);
  if (instance) instance->StartReveal();
  // The route says where to go; the mark says what to do next.
  if (MoveHint::instance) MoveHint::instance->Show();
  Prefs::SetHintCount(Prefs::hintCount() - 1);
}

void Hint::Update() {
  if (!show) return;
  if (fullyShown()) {
    if (engine::Input::GetMouseButtonDown(0)) HideAll();
    return;
  }
  timer += engine::Time::deltaTime();
  // The timer restarts from zero, so a long frame still reveals just one segment.
  if (timer <= timeStep) return;
  timer = 0;
  // The counter starts at 1. With 5 segments it ends at 6, where fullyShown stops the indexing.
  if (auto& segment = hints[counter - 1]) segment->color = kHintColor;
  ++counter;
}

}  // namespace game
