#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class GameObject;
class Selectable;
class UiSystem;

// A widget the focus can reach: interactable, and a tap on its centre would
// reach it (nothing drawn over it, on screen).
struct FocusTarget {
  Selectable* selectable = nullptr;
  Rect rect;
};

enum class NavDirection { None, Up, Down, Left, Right };

// What the keys and the pad ask of the focus in one frame.
struct NavRequest {
  NavDirection move = NavDirection::None;
  int cycle = 0;  // +1 next in reading order (Tab), -1 previous (Shift+Tab)
  bool submit = false;
  // The pad's A: it presses menu widgets only, since on a driving HUD's
  // button it belongs to the bound driving action.
  bool padSubmit = false;
  // The move is a held direction's repeat: at the last widget that way it
  // stays, rather than wrap round and come back on the next repeat.
  bool repeat = false;
  bool Any() const { return move != NavDirection::None || cycle != 0 || submit || padSubmit; }
};

// Marks every selectable under `root` as reached by the arrows or by Tab
// only: a driving HUD's are Tab-only, so the arrows drive instead of moving
// a focus.
void SetNavigable(GameObject& root, bool navigable);

// Targets sorted top to bottom, rows left to right; widgets whose centres are
// within half a height of each other share a row.
void SortInReadingOrder(std::vector<FocusTarget>& targets);

// The nearest target from `from` in that direction, by rectangle centres,
// weighing a sideways offset twice as much as the distance ahead; -1 when
// none lies that way.
int NearestToward(const std::vector<FocusTarget>& targets, int from, NavDirection direction);

// Menus without a pointer: the arrows, Tab, Enter and the pad's stick, D-pad
// and A work a focus over the targets of the top panel (what a covering panel
// hides is no target, so a dialog traps the focus). The focus shows from the
// first navigation key and hides on pointer input; when panels change it goes
// back to the widget focused before, else to the first one in reading order.
// The arrows pass over widgets that are not navigable (a driving HUD's):
// only Tab reaches those, and while one has the focus the arrows drive.
class UiNavigation {
 public:
  // Held arrows repeat their move after the delay, then every interval
  // (real seconds, so a paused game navigates too).
  float repeatDelay = 0.4f;
  float repeatInterval = 0.12f;
  // The stick counts as pushed beyond this.
  float stickThreshold = 0.5f;

  // The focused widget while the focus shows, else null.
  Selectable* focused() const;
  bool shown() const { return shown_; }
  void Hide() { shown_ = false; }

  // One frame: reads the keys and the pad, then moves, presses or follows
  // the panels.
  void Update(UiSystem& ui, const Vector2& screenSize, bool pointerUsed);
  // A frame whose keys belong to someone else (a rebinding): a direction held
  // now moves nothing until it is let go and pressed again.
  void Swallow();
  // Applies a request to the current targets (the keys' work, without them).
  void Apply(UiSystem& ui, const Vector2& screenSize, const NavRequest& request);

 private:
  NavRequest ReadRequest();
  NavDirection HeldDirection() const;
  // The left stick pushed past the threshold, along its larger axis.
  NavDirection StickDirection() const;
  // Puts the lost focus on a remembered target, else the first the arrows
  // reach, else none; its index among all targets, or -1.
  int Settle(const std::vector<FocusTarget>& all, const std::vector<FocusTarget>& arrows);
  void MoveTo(const std::vector<FocusTarget>& targets, int index);
  // Keeps the focused widget for a return to it.
  void Remember();
  void Move(const std::vector<FocusTarget>& targets, int current, NavDirection direction,
            bool repeat);

  Ref<Selectable> focus_;
  // Widgets focused before, latest last: where the focus returns when a
  // panel closes.
  std::vector<Ref<Selectable>> history_;
  bool shown_ = false;
  NavDirection held_ = NavDirection::None;
  double nextRepeat_ = 0;
};

}  // namespace engine
