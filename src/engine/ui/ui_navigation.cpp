/*
 * Moves a keyboard and gamepad focus between widgets. Update turns the frame's input into a
 * request, and Apply lists the targets afresh, sorts them in reading order, settles on a focus if
 * the old one is no longer among them, then submits, cycles or moves. Tab walks the whole list,
 * while arrows, pad and stick see only navigable widgets. A focus can be set while shown_ is
 * false, and focused() then reports none. Earlier focuses wait in history_, latest last, to be
 * returned to.
 */
#include "engine/ui/ui_navigation.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

constexpr size_t kHistory = 32;

Vector2 Unit(NavDirection d) {
  switch (d) {
    case NavDirection::Up:
      return {0, 1};
    case NavDirection::Down:
      return {0, -1};
    case NavDirection::Left:
      return {-1, 0};
    case NavDirection::Right:
      return {1, 0};
    case NavDirection::None:
      break;
  }
  return {0, 0};
}

bool Horizontal(NavDirection d) {
  return d == NavDirection::Left || d == NavDirection::Right;
}

int IndexOf(const std::vector<FocusTarget>& targets, const Selectable* s) {
  for (size_t i = 0; i < targets.size(); ++i)
    if (targets[i].selectable == s) return static_cast<int>(i);
  return -1;
}

int Wrapped(int index, int step, int count) {
  // A negative left side gives a negative remainder, so count is added before the second one:
  // index 0, step -1, count 5 gives -1, then 4. The count must not be zero.
  return ((index + step) % count + count) % count;
}

}  // namespace

void SetNavigable(GameObject& root, bool navigable) {
  for (const auto& c : root.Components())
    if (auto* s = dynamic_cast<Selectable*>(c.get())) s->navigable = navigable;
  for (const auto& child : root.Children()) SetNavigable(*child, navigable);
}

void SortInReadingOrder(std::vector<FocusTarget>& targets) {
  // Height alone comes first: a single comparison that took nearby heights as equal would not be
  // transitive, which a sort requires.
  std::stable_sort(targets.begin(), targets.end(), [](const FocusTarget& a, const FocusTarget& b) {
    return a.rect.center().y > b.rect.center().y;
  });
  // Rows: each starts at its highest widget and takes those whose centres lie
  // within half that widget's height below it.
  for (size_t start = 0; start < targets.size();) {
    const float top = targets[start].rect.center().y;
    // Measured from the row's first widget, so a row cannot creep downwards: if that one is 40
    // high with its centre at 300, centres down to 280 join it and 279 starts the next row.
    const float reach = std::max(targets[start].rect.height * 0.5f, 1.0f);
    size_t end = start + 1;
    while (end < targets.size() && top - targets[end].rect.center().y <= reach) ++end;
    std::stable_sort(targets.begin() + static_cast<std::ptrdiff_t>(start),
                     targets.begin() + static_cast<std::ptrdiff_t>(end),
                     [](const FocusTarget& a, const FocusTarget& b) {
                       return a.rect.center().x < b.rect.center().x;
                     });
    start = end;
  }
}

int NearestToward(const std::vector<FocusTarget>& targets, int from, NavDirection direction) {
  if (from < 0 || from >= static_cast<int>(targets.size())) return -1;
  const Vector2 axis = Unit(direction);
  const Vector2 origin = targets[static_cast<size_t>(from)].rect.center();
  int best = -1;
  float bestScore = 0;
  for (size_t i = 0; i < targets.size(); ++i) {
    if (static_cast<int>(i) == from) continue;
    const Vector2 offset = targets[i].rect.center() - origin;
    const float ahead = glm::dot(offset, axis);
    // Drops widgets level with the origin as well as those behind it. With no direction the axis
    // is zero, so nothing passes and the result is -1.
    if (ahead < 1) continue;
    const float aside = std::abs(glm::dot(offset, Vector2{axis.y, -axis.x}));
    // Sideways distance counts double: a widget 100 ahead and straight on scores 100 and beats one
    // 60 ahead and 30 aside, which scores 120. Equal scores keep the earlier target.
    const float score = ahead + 2 * aside;
    if (best < 0 || score < bestScore) {
      best = static_cast<int>(i);
      bestScore = score;
    }
  }
  return best;
}

Selectable* UiNavigation::focused() const {
  return shown_ ? focus_.Get() : nullptr;
}

NavDirection UiNavigation::HeldDirection() const {
  struct Way {
    KeyCode key;
    GamepadButton pad;
    NavDirection direction;
  };
  static constexpr Way kWays[] = {
      {KeyCode::UpArrow, GamepadButton::DpadUp, NavDirection::Up},
      {KeyCode::DownArrow, GamepadButton::DpadDown, NavDirection::Down},
      {KeyCode::LeftArrow, GamepadButton::DpadLeft, NavDirection::Left},
      {KeyCode::RightArrow, GamepadButton::DpadRight, NavDirection::Right}};
  // A key pressed this frame wins over one held from before.
  for (const Way& w : kWays)
    if (Input::GetKeyDown(w.key) || Input::GetGamepadButtonDown(w.pad)) return w.direction;
  // With several held, the table's order decides, and the stick counts only when none is.
  for (const Way& w : kWays)
    if (Input::GetKey(w.key) || Input::GetGamepadButton(w.pad)) return w.direction;
  return StickDirection();
}

NavDirection UiNavigation::StickDirection() const {
  const float x = Input::GetGamepadAxis(GamepadAxis::LeftX);
  const float y = Input::GetGamepadAxis(GamepadAxis::LeftY);
  if (std::max(std::abs(x), std::abs(y)) < stickThreshold) return NavDirection::None;
  if (std::abs(x) > std::abs(y)) return x > 0 ? NavDirection::Right : NavDirection::Left;
  return y > 0 ? NavDirection::Up : NavDirection::Down;
}

NavRequest UiNavigation::ReadRequest() {
  NavRequest r;
  const double now = Time::unscaledTime();
  const NavDirection held = HeldDirection();
  // A new direction moves at once and then waits repeatDelay; holding it moves again every
  // repeatInterval.
  if (held != NavDirection::None && held != held_) {
    r.move = held;
    nextRepeat_ = now + repeatDelay;
  } else if (held != NavDirection::None && now >= nextRepeat_) {
    r.move = held;
    r.repeat = true;
    // Counted from now rather than from the missed time, so a long frame gives one repeat and not
    // a burst.
    nextRepeat_ = now + repeatInterval;
  }
  // None is stored too, so pressing the same direction again after a release is a fresh move.
  held_ = held;
  if (Input::GetKeyDown(KeyCode::Tab))
    r.cycle = Input::GetKey(KeyCode::LeftShift) || Input::GetKey(KeyCode::RightShift) ? -1 : 1;
  r.submit = Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter);
  r.padSubmit = Input::GetGamepadButtonDown(GamepadButton::A);
  return r;
}

void UiNavigation::Swallow() {
  // Marks the direction held now as already handled, and the infinite time keeps it from
  // repeating. A release or another direction gets moves going again.
  held_ = HeldDirection();
  nextRepeat_ = std::numeric_limits<double>::infinity();
}

void UiNavigation::Update(UiSystem& ui, const Vector2& screenSize, bool pointerUsed) {
  if (pointerUsed) Hide();
  // Read even while the focus is hidden, so that held_ and the repeat time keep up with the input.
  const NavRequest request = ReadRequest();
  if (!shown_ && !request.Any()) return;
  Apply(ui, screenSize, request);
}

void UiNavigation::Apply(UiSystem& ui, const Vector2& screenSize, const NavRequest& request) {
  std::vector<FocusTarget> all = ui.FocusTargets(screenSize);
  SortInReadingOrder(all);
  std::vector<FocusTarget> arrows;
  std::copy_if(all.begin(), all.end(), std::back_inserter(arrows),
               [](const FocusTarget& t) { return t.selectable->navigable; });
  int current = IndexOf(all, focus_.Get());
  if (current < 0) current = Settle(all, arrows);
  if (!shown_ || current < 0) {
    // The first key only brings the focus into view; on a driving HUD alone
    // only Tab does.
    const std::vector<FocusTarget>& from = request.cycle != 0 ? all : arrows;
    if (!request.Any() || from.empty()) return;
    shown_ = true;
    // Settle fails only when no arrow target exists, so this is Tab starting on the first of all
    // widgets.
    if (current < 0) MoveTo(from, 0);
    return;
  }
  Selectable& focused = *all[static_cast<size_t>(current)].selectable;
  // Enter presses whatever has the focus, the pad's A only a navigable widget. In one frame a
  // submit goes before Tab, and Tab before a move.
  if (request.submit || (request.padSubmit && focused.navigable)) {
    ui.Submit(focused, screenSize);
  } else if (request.cycle != 0) {
    MoveTo(all, Wrapped(current, request.cycle, static_cast<int>(all.size())));
  } else if (request.move != NavDirection::None) {
    // On a driving HUD's button (reached by Tab) the arrows drive.
    if (const int at = IndexOf(arrows, focus_.Get()); at >= 0)
      Move(arrows, at, request.move, request.repeat);
  }
}

int UiNavigation::Settle(const std::vector<FocusTarget>& all,
                         const std::vector<FocusTarget>& arrows) {
  std::erase_if(history_, [](const Ref<Selectable>& s) { return !s; });
  // Newest first, taking only widgets the arrows can reach now, so closing a panel can bring back
  // the focus held before it.
  for (auto it = history_.rbegin(); it != history_.rend(); ++it)
    if (IndexOf(arrows, it->Get()) >= 0) {
      // Copied before Remember, which erases from and appends to history_ and so may invalidate
      // the iterator.
      const Ref<Selectable> back = *it;
      Remember();
      focus_ = back;
      return IndexOf(all, back.Get());
    }
  // None to return to: the first the arrows reach. A driving HUD alone gets
  // no focus until Tab asks for one.
  Remember();
  focus_ = arrows.empty() ? Ref<Selectable>() : Ref<Selectable>(arrows.front().selectable);
  for (const FocusTarget& t : arrows)
    if (t.selectable->mainAction) {
      focus_ = Ref<Selectable>(t.selectable);
      break;
    }
  return IndexOf(all, focus_.Get());
}

void UiNavigation::MoveTo(const std::vector<FocusTarget>& targets, int index) {
  Selectable* next = targets[static_cast<size_t>(index)].selectable;
  // Landing on the widget already focused leaves the history alone.
  if (focus_.Get() != next) Remember();
  focus_ = Ref<Selectable>(next);
}

void UiNavigation::Remember() {
  if (!focus_) return;
  // Taking out an older entry first keeps each widget in the history once: A, B, C with A focused
  // becomes B, C, A.
  std::erase_if(history_, [&](const Ref<Selectable>& s) { return !s || s == focus_.Get(); });
  history_.push_back(focus_);
  if (history_.size() > kHistory) history_.erase(history_.begin());
}

void UiNavigation::Move(const std::vector<FocusTarget>& targets, int current,
                        NavDirection direction, bool repeat) {
  // A slider keeps sideways moves to itself even at the end of its range; only up and down leave
  // it.
  if (auto* slider = dynamic_cast<Slider*>(focus_.Get()); slider && Horizontal(direction)) {
    const float span = slider->maxValue - slider->minValue;
    // Whole numbers step by one, since a tenth of a short range would round back: on 0 to 3, 1
    // plus 0.3 is 1 again. The step takes the span's sign, so Right heads for maxValue even when
    // that is the smaller end.
    const float step = slider->wholeNumbers ? std::copysign(1.0f, span) : span / 10;
    slider->SetValue(slider->value() + (direction == NavDirection::Right ? step : -step));
    return;
  }
  int next = NearestToward(targets, current, direction);
  // Nothing that way: a fresh press goes on to the next (or back to the
  // previous) in reading order, so every widget stays within reach of the
  // arrows; a held one stops at the edge.
  if (next < 0 && repeat) return;
  if (next < 0) {
    const bool forward = direction == NavDirection::Right || direction == NavDirection::Down;
    // Wraps at the ends: Down on the last widget goes to the first, and a lone widget gets itself
    // back.
    next = Wrapped(current, forward ? 1 : -1, static_cast<int>(targets.size()));
  }
  MoveTo(targets, next);
}

}  // namespace engine
