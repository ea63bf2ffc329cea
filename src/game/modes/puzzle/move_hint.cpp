/*
 * Marks the next slide with three images. Show asks the board for a move, places the marks from
 * its two cells and notes the slide count. Update compares that count each frame and hides the
 * marks once it differs or the path is complete.
 */
#include "game/modes/puzzle/move_hint.h"

#include <cmath>

#include "engine/ui/rect_transform.h"

namespace game {

engine::Ref<MoveHint> MoveHint::instance;

TR_DEFINE_COMPONENT(MoveHint) {
  ops.Add("Show", &MoveHint::Show);
  ops.Add("Hide", &MoveHint::Hide);
}

namespace {
const engine::ResetWithEachEngine kResetInstance([] { MoveHint::instance.Reset(); });
}

void MoveHint::Awake() {
  instance = engine::Ref<MoveHint>(this);
}

void MoveHint::Start() {
  Hide();
}

void MoveHint::Place(engine::Image* mark, engine::Vector2 at, engine::Vector2 size) const {
  if (!mark) return;
  mark->color = kColor;
  if (auto* rect = mark->gameObject().GetComponent<engine::RectTransform>())
    rect->SetPointAnchor({0.5f, 0.5f}, at, size);
  mark->gameObject().SetActive(true);
}

bool MoveHint::Show() {
  // Hiding first means a Show that finds no move leaves no earlier marks behind.
  Hide();
  if (!board) return false;
  const auto move = board->NextMove();
  if (!move) return false;
  const slidepuzzle::Cell to = slidepuzzle::BoardModel::Step(move->from, move->direction);
  const engine::Vector2 from = board->CellPosition(move->from);
  const engine::Vector2 target = board->CellPosition(to);
  const float cell = board->cellSize;
  const bool across = slidepuzzle::kColumnStep[move->direction] != 0;
  Place(tileMark.Get(), from, {cell * 0.9f, cell * 0.9f});
  // The bar is centred between the two cells and one cell long, so it joins their centres. With a
  // cell of 100, a move from x 0 to 100 puts a 100 by 12 bar at 50.
  Place(wayMark.Get(), (from + target) * 0.5f,
        across ? engine::Vector2{cell, cell * 0.12f} : engine::Vector2{cell * 0.12f, cell});
  Place(targetMark.Get(), target, {cell * 0.3f, cell * 0.3f});
  shown_ = true;
  shownAt_ = board->slides();
  return true;
}

void MoveHint::Hide() {
  for (auto* mark : {tileMark.Get(), wayMark.Get(), targetMark.Get()})
    if (mark) mark->gameObject().SetActive(false);
  shown_ = false;
}

void MoveHint::Update() {
  if (!shown_) return;
  if (!board || board->slides() != shownAt_ || board->pathCompleted()) Hide();
}

}  // namespace game
