/*
 * Shows and hides a panel through its active flag, which is set before the listeners run, so
 * reopening from a listener does nothing.
 */
#include "kits/slidepuzzle/puzzle_dialog.h"

namespace slidepuzzle {

TR_DEFINE_COMPONENT(PuzzleDialog) {
  ops.Add("Open", &PuzzleDialog::Open);
  ops.Add("OpenWith", &PuzzleDialog::OpenWith);
  ops.Add("Close", &PuzzleDialog::Close);
}

void PuzzleDialog::OpenWith(int value) {
  if (isOpen()) return;
  gameObject().SetActive(true);
  for (auto& fn : onOpened) fn(value);
}

void PuzzleDialog::Close() {
  gameObject().SetActive(false);
}

}  // namespace slidepuzzle
