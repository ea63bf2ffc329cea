#pragma once

#include <functional>
#include <vector>

#include "engine/core/engine.h"

namespace slidepuzzle {

// A dialog panel of the puzzle screens: the completion dialog, the offer of
// hints, the internet error. Opening one that is open does nothing, so what
// an opening triggers happens once per opening.
class PuzzleDialog : public engine::Component {
  TR_COMPONENT(PuzzleDialog, engine::Component)
 public:
  std::vector<std::function<void(int value)>> onOpened;

  void Open() { OpenWith(0); }
  // The value goes to the listeners (the completion dialog: stars earned).
  void OpenWith(int value);
  void Close();
  bool isOpen() const { return gameObject().activeSelf(); }
};

}  // namespace slidepuzzle
