/*
 * Works out where a UI rectangle lands on screen. RectTransform::ScreenRect collects the
 * rectangles from its own object up to the root canvas, starts with a frame that covers the
 * screen, and applies UiFrame::Child once per rectangle on the way down. Sizes stay in canvas
 * units until the last step, while pivot points are in pixels throughout. Nothing is cached, so a
 * changed anchor or scale counts from the next call.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace engine {

TR_DEFINE_COMPONENT(RectTransform) {
  ops.Add("SetActive", &RectTransform::SetActive);
}

// ---- frames ----------------------------------------------------------------

UiFrame UiFrame::OfCanvas(const Canvas& canvas, const Vector2& screenSize) {
  const float f = canvas.ScaleFactorFor(screenSize);
  const RectTransform* rt = canvas.GetComponent<RectTransform>();
  UiFrame frame;
  frame.pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
  frame.scale = {f, f};
  frame.size = screenSize / f;
  frame.pivotPoint = screenSize * frame.pivot;
  return frame;
}

UiFrame UiFrame::Child(const RectTransform& c) const {
  const Vector2 parentMin = -size * pivot;  // relative to our pivot, in our units
  const Vector2 aMin = parentMin + size * c.anchorMin;
  const Vector2 aMax = parentMin + size * c.anchorMax;
  const Vector3& ls = c.transform().localScale;
  UiFrame child;
  child.size = (aMax - aMin) + c.sizeDelta;
  child.pivot = c.pivot;
  // With a parent of 1280 x 720, all pivots and anchors at 0.5 and anchoredPosition (10, 0),
  // parentMin is (-640, -360) and both anchors fall on (0, 0); at scale 2 the child's pivot lies
  // 20 pixels right of the parent's.
  child.pivotPoint = pivotPoint + scale * (aMin + (aMax - aMin) * c.pivot + c.anchoredPosition);
  // The child's localScale goes into its scale but not into its pivot point, which is why scaling
  // leaves the pivot in place.
  child.scale = scale * Vector2{ls.x, ls.y};
  return child;
}

Rect UiFrame::ScreenRect() const {
  const Vector2 a = pivotPoint - scale * size * pivot;
  const Vector2 b = a + scale * size;
  // A negative size or scale flips the corners; the rectangle stays the same place.
  const Vector2 lo = glm::min(a, b);
  const Vector2 hi = glm::max(a, b);
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// ---- layout helpers --------------------------------------------------------------

void RectTransform::SetPointAnchor(const Vector2& anchor, const Vector2& position,
                                   const Vector2& size) {
  anchorMin = anchor;
  anchorMax = anchor;
  anchoredPosition = position;
  sizeDelta = size;
}

void RectTransform::Stretch(float inset) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  pivot = {0.5f, 0.5f};
  anchoredPosition = {0, 0};
  // The anchors already span the parent, so an inset of 10 gives -20: 10 units off each side.
  sizeDelta = {-2 * inset, -2 * inset};
}

void RectTransform::SetActive(bool active) {
  gameObject().SetActive(active);
}

// ---- chain -----------------------------------------------------------------------

RectTransform* RectTransform::ParentRect() const {
  for (GameObject* g = gameObject().Parent(); g; g = g->Parent())
    if (auto* rt = g->GetComponent<RectTransform>()) return rt;
  return nullptr;
}

Canvas* RectTransform::RootCanvas() const {
  Canvas* root = nullptr;
  // The walk goes on after a hit, so the topmost canvas wins over nested ones.
  for (GameObject* g = &gameObject(); g; g = g->Parent())
    if (auto* c = g->GetComponent<Canvas>()) root = c;
  return root;
}

std::optional<Rect> RectTransform::ScreenRect(const Vector2& screenSize) const {
  Canvas* root = RootCanvas();
  if (!root) return std::nullopt;
  std::vector<const RectTransform*> chain;  // from us up to, not including, the root's object
  // Objects without a RectTransform add no step, so their children lay out against the nearest
  // rectangle above.
  for (const GameObject* g = &gameObject(); g && g != &root->gameObject(); g = g->Parent())
    if (auto* rt = g->GetComponent<RectTransform>()) chain.push_back(rt);
  UiFrame frame = UiFrame::OfCanvas(*root, screenSize);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) frame = frame.Child(**it);
  return frame.ScreenRect();
}

std::optional<Rect> RectTransform::ScreenRect() const {
  return ScreenRect(UiSystem::ScreenSize());
}

}  // namespace engine
