/*
 * Works out what the player sees and can touch, and turns pointer events and keys into calls on UI
 * handlers. DrawList flattens the live canvases into one back-to-front list of screen rectangles,
 * and the hit tests read that list from its end, so what is drawn last is hit first. OnBeginFrame
 * drives the rest: the pause key, then the focus navigation, then the frame's pointer events. A
 * Down stores a press with the handler it hit, and later Move and Up events go to that handler
 * wherever the pointer is. Handlers are held through Ref and looked up again after a callback,
 * since a callback may destroy them.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace engine {
namespace {

bool IsHandler(const Component& c) {
  return dynamic_cast<const PointerHandler*>(&c) != nullptr;
}

// Looks at the component alone. An inactive object needs no test here, because Visit leaves its
// whole tree out of the draw list.
bool Usable(const Component& c) {
  return !c.destroyed() && c.enabled();
}

// Alphas multiply down the tree: a group of 0.5 inside a group of 0.5 gives 0.25. A missing or
// disabled group passes the value from above unchanged.
float GroupAlpha(const GameObject& g, float above) {
  const auto* group = g.GetComponent<CanvasGroup>();
  return group && group->enabled() ? above * group->alpha : above;
}

// An object catches the pointer through a graphic that asks for it or through a handler of its
// own, so a handler counts even when the graphic beside it has raycastTarget off. Disabled
// components are skipped first and catch nothing.
bool IsRaycastTarget(const GameObject& g) {
  for (const auto& c : g.Components()) {
    if (!Usable(*c)) continue;
    if (auto* graphic = dynamic_cast<const Graphic*>(c.get()); graphic && graphic->raycastTarget)
      return true;
    if (IsHandler(*c)) return true;
  }
  return false;
}

PointerHandler* AsHandler(Component* c) {
  return c ? dynamic_cast<PointerHandler*>(c) : nullptr;
}

}  // namespace

UiSystem::UiSystem() {
  if (Engine::HasCurrent()) Engine::Current().Get<Input>();
}

UiSystem* UiSystem::Current(std::string_view caller) {
  if (Engine::HasCurrent()) return &Engine::Current().Get<UiSystem>();
  Log::Errorf("{} with no engine running; ignored", caller);
  return nullptr;
}

Vector2 UiSystem::ScreenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

bool UiSystem::BackPressed() {
  // Find may give no UI system, and then the keys are read directly. The consumed mark is a frame
  // number, so it expires by itself: consumed in frame 120, back reads false for the rest of 120
  // and works again in 121.
  if (Engine::HasCurrent())
    if (const UiSystem* ui = Engine::Current().Find<UiSystem>();
        ui && (ui->keysCaptured || ui->backConsumedFrame_ == Time::frameCount()))
      return false;
  return Input::GetKeyDown(kBackKey) || Input::GetGamepadButtonDown(GamepadButton::B);
}

void UiSystem::ConsumeBack() {
  if (!Engine::HasCurrent()) return;
  if (UiSystem* ui = Engine::Current().Find<UiSystem>())
    ui->backConsumedFrame_ = Time::frameCount();
}

bool UiSystem::PausePressed() {
  // Whatever the player bound to pause, so a rebinding reaches the menus too.
  return InputActions::Down(InputAction::Pause);
}

// ---- order and layout ------------------------------------------------------------

void UiSystem::Track(Canvas& canvas) {
  // Canvases of unloaded scenes go here too, so a session that never draws
  // or taps does not keep one entry per canvas it ever built.
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  // A canvas that wakes again keeps its first place, which decides the order among equal
  // sortingOrder values.
  for (const Ref<Canvas>& c : canvases_)
    if (c == &canvas) return;
  canvases_.emplace_back(&canvas);
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
  // Dropping the dead references first is what lets the loop below use Get() without a null check.
  // The list is mutable so that this const query can do it.
  std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
  std::vector<Canvas*> roots;
  for (const Ref<Canvas>& ref : canvases_) {
    Canvas* c = ref.Get();
    if (c->isActiveAndEnabled() && !c->gameObject().destroyPending() && c->IsRoot())
      roots.push_back(c);
  }
  // The sort must be stable to keep the waking order on ties: A, B, C with orders 1, 0, 0 come out
  // as B, C, A.
  std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
    return a->sortingOrder < b->sortingOrder;
  });
  return roots;
}

// A parent is added before its children and a sibling before the next one, so the last entry
// containing a point is the topmost there. Drawing order and hit tests both rest on this.
std::vector<UiElement> UiSystem::DrawList(const Vector2& screenSize) const {
  std::vector<UiElement> out;
  for (Canvas* canvas : RootCanvases()) {
    const UiFrame root = UiFrame::OfCanvas(*canvas, screenSize);
    GameObject& g = canvas->gameObject();
    const float alpha = GroupAlpha(g, 1);
    // A canvas object without a RectTransform gets no entry of its own, but its children are still
    // laid out in the root frame.
    if (auto* rt = g.GetComponent<RectTransform>())
      out.push_back({&g, rt, canvas, root.ScreenRect(), 0, alpha});
    for (const auto& child : g.Children()) Visit(*child, root, *canvas, 1, alpha, out);
  }
  return out;
}

void UiSystem::Visit(GameObject& object, const UiFrame& parent, Canvas& canvas, int depth,
                     float alpha, std::vector<UiElement>& out) const {
  if (!object.activeSelf() || object.destroyPending()) return;
  // A disabled nested canvas hides everything below it. An enabled one is listed like any other
  // object, under the root canvas and without a sorting of its own.
  if (const Canvas* nested = object.GetComponent<Canvas>(); nested && !nested->enabled()) return;
  alpha = GroupAlpha(object, alpha);
  // An object without a RectTransform adds no rectangle; its children use the parent's frame,
  // though they still count one level deeper and take its group alpha.
  UiFrame frame = parent;
  if (auto* rt = object.GetComponent<RectTransform>()) {
    frame = parent.Child(*rt);
    out.push_back({&object, rt, &canvas, frame.ScreenRect(), depth, alpha});
  }
  for (const auto& child : object.Children()) Visit(*child, frame, canvas, depth + 1, alpha, out);
}

// ---- hit tests --------------------------------------------------------------------

GameObject* UiSystem::RaycastTop(const Vector2& point, const Vector2& screenSize) const {
  return RaycastTop(point, DrawList(screenSize));
}

// The first match from the end wins. Alpha plays no part, so a fully transparent raycast target
// still catches the pointer.
GameObject* UiSystem::RaycastTop(const Vector2& point, const std::vector<UiElement>& drawn) {
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
    if (it->screenRect.Contains(point) && IsRaycastTarget(*it->object)) return it->object;
  return nullptr;
}

Component* UiSystem::HandlerAt(const Vector2& point, const Vector2& screenSize) const {
  return HandlerAt(point, DrawList(screenSize));
}

// Climbs from the hit object, so a tap on a button's label finds the button. If no ancestor has a
// usable handler the result is null, and nothing drawn beneath is tried: a plain raycast panel
// blocks what it covers.
Component* UiSystem::HandlerAt(const Vector2& point, const std::vector<UiElement>& drawn) {
  for (GameObject* g = RaycastTop(point, drawn); g; g = g->Parent())
    for (const auto& c : g->Components())
      if (Usable(*c) && IsHandler(*c)) return c.get();
  return nullptr;
}

Button* UiSystem::TopmostTagged(std::string_view tag, const Vector2& screenSize) const {
  const std::vector<UiElement> drawn = DrawList(screenSize);
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    if (!it->object->CompareTag(tag)) continue;
    auto* button = it->object->GetComponent<Button>();
    if (button && button->IsInteractable()) return button;
  }
  return nullptr;
}

// The handler found must be this very component, so a child handler drawn over the centre makes it
// covered. An object that is not in the draw list reads as covered too.
bool UiSystem::Uncovered(const Component& handler, const Vector2& screenSize) const {
  for (const UiElement& e : DrawList(screenSize))
    if (e.object == &handler.gameObject())
      return HandlerAt(e.screenRect.center(), screenSize) == &handler;
  return false;
}

void UiSystem::TapPauseKeyButton(const Vector2& screenSize) {
  // Under a loading screen or a dialogue the key does nothing, as a tap would.
  if (Button* pause = TopmostTagged(kPauseKeyTag, screenSize);
      pause && Uncovered(*pause, screenSize))
    pause->Click();
}

Selectable* UiSystem::TopmostAt(const Vector2& point, const Vector2& screenSize) const {
  for (GameObject* g = RaycastTop(point, screenSize); g; g = g->Parent())
    for (const auto& c : g->Components())
      if (auto* s = dynamic_cast<Selectable*>(c.get()); s && Usable(*s))
        return s->IsInteractable() ? s : nullptr;
  return nullptr;
}

std::vector<FocusTarget> UiSystem::FocusTargets(const Vector2& screenSize) const {
  const std::vector<UiElement> drawn = DrawList(screenSize);
  const Rect screen{0, 0, screenSize.x, screenSize.y};
  std::vector<FocusTarget> targets;
  for (const UiElement& e : drawn) {
    const Vector2 centre = e.screenRect.center();
    if (!screen.Contains(centre)) continue;
    for (const auto& c : e.object->Components()) {
      auto* s = dynamic_cast<Selectable*>(c.get());
      if (!s || !s->IsInteractable()) continue;
      // The one list built above serves each test here; the overload taking a screen size would
      // rebuild it for every widget.
      if (HandlerAt(centre, drawn) == s) targets.push_back({s, e.screenRect});
      // At most one target per object: the first interactable Selectable settles it, reachable or
      // not.
      break;
    }
  }
  return targets;
}

bool UiSystem::Submit(Selectable& selectable, const Vector2& screenSize) {
  const auto* rt = selectable.GetComponent<RectTransform>();
  const std::optional<Rect> rect = rt ? rt->ScreenRect(screenSize) : std::nullopt;
  if (!rect || HandlerAt(rect->center(), screenSize) != &selectable) return false;
  // A press of its own, so a finger's press in progress is left alone.
  Press press{-1, Ref<Component>(&selectable), rect->center(), rect->center()};
  const PointerEventData data = DataOf(press, {0, 0}, screenSize);
  selectable.OnPointerDown(data);
  // The Ref is tested before each further call, since the press or the release may have destroyed
  // the widget.
  if (press.handler) selectable.OnPointerUp(data);
  // Hit-tested again, as in Up: if the press or release opened something over the widget, the
  // click is dropped. The result is still true, because the press did reach it.
  if (press.handler && HandlerAt(rect->center(), screenSize) == &selectable)
    selectable.OnPointerClick(data);
  return true;
}

bool UiSystem::IsPointerOverUi(const Vector2& point) const {
  return RaycastTop(point, ScreenSize()) != nullptr;
}

bool UiSystem::IsPointerOverUi() const {
  return IsPointerOverUi(Input::mousePosition());
}

// ---- pointer events ------------------------------------------------------------------

void UiSystem::OnBeginFrame() {
  const Input* input = Engine::Current().Find<Input>();
  if (!input) return;
  const Vector2 screen = ScreenSize();
  // Capture stops the keys and the pad only; pointer events below are still handled.
  if (keysCaptured) {
    navigation_.Swallow();
  } else {
    // Pause goes first, so the navigation then works on the panels as that click left them.
    if (PausePressed()) TapPauseKeyButton(screen);
    navigation_.Update(*this, screen, !input->FramePointerEvents().empty());
  }
  if (input->FramePointerEvents().empty()) return;
  // A copy: a handler may feed input, which must wait for the next frame anyway.
  const std::vector<PointerEvent> events = input->FramePointerEvents();
  for (const PointerEvent& e : events) Handle(e, screen);
}

void UiSystem::Handle(const PointerEvent& e, const Vector2& screenSize) {
  switch (e.kind) {
    case PointerEvent::Kind::Down:
      Down(e, screenSize);
      break;
    case PointerEvent::Kind::Move:
      Move(e, screenSize);
      break;
    case PointerEvent::Kind::Up:
      Up(e, screenSize);
      break;
  }
}

// The pointer returned is into presses_, so it holds only until that vector changes.
UiSystem::Press* UiSystem::FindPress(int pointer) {
  for (Press& p : presses_)
    if (p.pointer == pointer) return &p;
  return nullptr;
}

PointerEventData UiSystem::DataOf(const Press& p, const Vector2& delta, const Vector2& screenSize) {
  PointerEventData d;
  d.pointerId = p.pointer;
  d.position = p.position;
  d.delta = delta;
  d.pressPosition = p.pressPosition;
  d.screenSize = screenSize;
  d.dragging = p.dragging;
  return d;
}

void UiSystem::Down(const PointerEvent& e, const Vector2& screenSize) {
  // Keeps one press per finger: a second Down without an Up replaces the old press, whose handler
  // gets no further calls.
  std::erase_if(presses_, [&](const Press& p) { return p.pointer == e.finger; });
  // A press over nothing is stored as well, with a null handler. Sliding onto a button afterwards
  // therefore neither drags nor clicks it.
  Press press{e.finger, Ref<Component>(HandlerAt(e.position, screenSize)), e.position, e.position};
  presses_.push_back(press);
  if (PointerHandler* h = AsHandler(press.handler.Get()))
    h->OnPointerDown(DataOf(press, {0, 0}, screenSize));
}

void UiSystem::Move(const PointerEvent& e, const Vector2& screenSize) {
  // Handlers cannot press or release (fed input waits for the next frame), so
  // the press stays put while they run.
  Press* p = FindPress(e.finger);
  if (!p) return;
  const Vector2 delta = e.position - p->position;
  p->position = e.position;
  PointerHandler* h = AsHandler(p->handler.Get());
  if (!h) return;
  // Measured from where the press began, not from the last event. With a threshold of 10, going
  // from (100, 100) to (106, 108) is a distance of exactly 10 and starts the drag. Once set,
  // dragging stays on even if the pointer comes back.
  if (!p->dragging && glm::length(p->position - p->pressPosition) >= dragThreshold) {
    p->dragging = true;
    h->OnBeginDrag(DataOf(*p, delta, screenSize));
    h = AsHandler(p->handler.Get());
  }
  // The event that starts a drag sends OnBeginDrag and then OnDrag with the same delta, so the
  // first step of the movement is not lost.
  if (h && p->dragging) h->OnDrag(DataOf(*p, delta, screenSize));
}

void UiSystem::Up(const PointerEvent& e, const Vector2& screenSize) {
  Press* found = FindPress(e.finger);
  if (!found) return;
  // Copied and removed before any handler runs, so the callbacks below work on a press that is
  // already over.
  Press p = *found;
  std::erase_if(presses_, [&](const Press& q) { return q.pointer == e.finger; });
  const Vector2 delta = e.position - p.position;
  p.position = e.position;
  const PointerEventData data = DataOf(p, delta, screenSize);
  if (PointerHandler* h = AsHandler(p.handler.Get())) h->OnPointerUp(data);
  // A click needs the release to land on the handler that was pressed. The null test comes first,
  // else a press and a release both over nothing would compare equal. A drag that ends on its own
  // handler clicks too, and OnEndDrag comes last.
  if (p.handler && HandlerAt(e.position, screenSize) == p.handler.Get())
    if (PointerHandler* h = AsHandler(p.handler.Get())) h->OnPointerClick(data);
  if (p.dragging)
    if (PointerHandler* h = AsHandler(p.handler.Get())) h->OnEndDrag(data);
}

}  // namespace engine
