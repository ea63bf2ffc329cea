/*
 * Checks the arithmetic that turns anchors, pivots, offsets and sizes into screen rectangles, how
 * a canvas picks its scale, and the order in which elements are drawn. A rectangle is given by its
 * lower-left corner, width and height in pixels. The reference resolution is 1280x720, so expected
 * values there equal canvas units, and at 1920x1080 they are 1.5 times as large.
 */
#include <cmath>

#include "ui_fixture.h"

using namespace engine;

namespace {

// The ASSERT leaves just this helper when there is no rectangle, so the empty optional is not read
// and the calling test goes on.
void ExpectRect(const std::optional<Rect>& got, const Rect& want, const std::string& what) {
  ASSERT_TRUE(got.has_value()) << what;
  EXPECT_NEAR(got->x, want.x, 1e-3) << what;
  EXPECT_NEAR(got->y, want.y, 1e-3) << what;
  EXPECT_NEAR(got->width, want.width, 1e-3) << what;
  EXPECT_NEAR(got->height, want.height, 1e-3) << what;
}

RectTransform& AddRect(GameObject& parent, const std::string& name) {
  return parent.AddChild(name).AddComponent<RectTransform>();
}

TEST_F(UiTest, RectanglesFollowAnchorsAtTwoScreenSizes) {
  Canvas& canvas = MakeCanvas(scene, "Canvas");
  GameObject& root = canvas.gameObject();

  RectTransform& inset = AddRect(root, "Inset");  // stretched, 20 units in from each edge
  // Leaves 1280 - 40 = 1240 by 720 - 40 = 680.
  inset.Stretch(20);
  RectTransform& corner = AddRect(root, "Corner");  // held to the top-right corner
  // With the pivot in the same corner, the offset runs from corner to corner: the right edge is
  // 1280 - 20 = 1260 and the left 1060, the top is 710 and the bottom 660.
  corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
  corner.anchoredPosition = {-20, -10};
  corner.sizeDelta = {200, 50};
  RectTransform& offCentre = AddRect(root, "OffCentre");
  // The centre lands on (640 + 100, 360 - 50) = (740, 310). Taking off half the size, 80 and 20,
  // gives the corner (660, 290).
  offCentre.SetPointAnchor({0.5f, 0.5f}, {100, -50}, {160, 40});
  RectTransform& leftHalf = AddRect(inset.gameObject(), "LeftHalf");  // stretched in its parent
  leftHalf.anchorMin = {0, 0};
  leftHalf.anchorMax = {0.5f, 1};
  // Between spread anchors sizeDelta is added to the anchor span, so zero means exactly half of
  // 1240, which is 620.
  leftHalf.sizeDelta = {0, 0};
  RectTransform& footer = AddRect(inset.gameObject(), "Footer");  // stretched across, fixed height
  footer.anchorMin = {0, 0};
  footer.anchorMax = {1, 0};
  footer.pivot = {0.5f, 0};
  footer.anchoredPosition = {0, 10};
  // The width is 1240 - 100 = 1140, centred by the pivot, so the left edge is 20 + 50 = 70. The
  // anchors share one y, so the height is plainly 60, and the bottom is 20 + 10 = 30.
  footer.sizeDelta = {-100, 60};

  struct Case {
    RectTransform* rect;
    Rect at720, at1080;
  };
  const std::vector<Case> cases = {
      {&inset, {20, 20, 1240, 680}, {30, 30, 1860, 1020}},
      {&corner, {1060, 660, 200, 50}, {1590, 990, 300, 75}},
      {&offCentre, {660, 290, 160, 40}, {990, 435, 240, 60}},
      {&leftHalf, {20, 20, 620, 680}, {30, 30, 930, 1020}},
      {&footer, {70, 30, 1140, 60}, {105, 45, 1710, 90}},
  };
  for (const Case& c : cases) {
    const std::string& name = c.rect->gameObject().name;
    ExpectRect(c.rect->ScreenRect({1280, 720}), c.at720, name + " at 1280x720");
    ExpectRect(c.rect->ScreenRect({1920, 1080}), c.at1080, name + " at 1920x1080");
  }
  ExpectRect(canvas.GetComponent<RectTransform>()->ScreenRect({1920, 1080}), {0, 0, 1920, 1080},
             "canvas");
}

TEST_F(UiTest, MatchWidthOrHeightBlendsTheScale) {
  Canvas& canvas = MakeCanvas(scene, "Canvas");
  RectTransform& box = AddRect(canvas.gameObject(), "Box");
  box.SetPointAnchor({0.5f, 0.5f}, {0, 0}, {100, 100});
  const Vector2 wide{2560, 720};  // twice the reference width, the same height
  struct Case {
    float match, scale;
  };
  // Match 0 follows the width, 2560 / 1280 = 2, and match 1 the height, 720 / 720 = 1. Halfway the
  // blend is the geometric mean, about 1.414, not 1.5.
  for (const Case& c : {Case{0, 2}, Case{1, 1}, Case{0.5f, std::sqrt(2.0f)}}) {
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.ScaleFactorFor(wide), c.scale, 1e-4) << c.match;
    const float side = 100 * c.scale;
    ExpectRect(box.ScreenRect(wide), {1280 - side / 2, 360 - side / 2, side, side},
               "match " + std::to_string(c.match));
  }
  canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
  canvas.scaleFactor = 3;
  EXPECT_EQ(canvas.ScaleFactorFor(wide), 3);
  // Expanded, the reference resolution fits whole on any screen shape.
  canvas.scaleMode = CanvasScaleMode::ExpandToFit;
  // The smaller of the two ratios has to win: 720x1280 gives 720 / 1280 = 0.5625, so the reference
  // area takes 720 by 405.
  for (const Vector2 screen : {wide, Vector2{960, 720}, Vector2{720, 1280}, Vector2{640, 360}}) {
    const float f = canvas.ScaleFactorFor(screen);
    EXPECT_LE(1280 * f, screen.x + 1e-3f);
    EXPECT_LE(720 * f, screen.y + 1e-3f);
    // One side must fill the screen, or a scale that is far too small would pass the two limits
    // above.
    EXPECT_TRUE(std::abs(1280 * f - screen.x) < 1e-3f || std::abs(720 * f - screen.y) < 1e-3f);
  }
}

TEST_F(UiTest, LocalScaleGrowsARectangleAndItsChildrenAroundItsPivot) {
  Canvas& canvas = MakeCanvas(scene, "Canvas");
  RectTransform& parent = AddRect(canvas.gameObject(), "Parent");
  parent.SetPointAnchor({0.5f, 0.5f}, {0, 0}, {100, 100});
  // Doubles the 100-unit square around its centre, so it starts at (640 - 100, 360 - 100) = (540,
  // 260).
  parent.transform().localScale = {2, 2, 1};
  RectTransform& badge = AddRect(parent.gameObject(), "Badge");
  // Pinned to the parent's scaled top-right corner, (740, 460). The parent's scale makes it 20
  // pixels wide, so it starts at (720, 440).
  badge.anchorMin = badge.anchorMax = badge.pivot = {1, 1};
  badge.sizeDelta = {10, 10};
  badge.anchoredPosition = {0, 0};
  ExpectRect(parent.ScreenRect({1280, 720}), {540, 260, 200, 200}, "parent");
  ExpectRect(badge.ScreenRect({1280, 720}), {720, 440, 20, 20}, "badge");
}

TEST_F(UiTest, ARectangleOutsideAnyCanvasHasNoScreenRect) {
  RectTransform& loose = scene.CreateObject("Loose").AddComponent<RectTransform>();
  // Without a canvas there is no scale to apply, so the result is empty and not a rectangle in raw
  // units.
  EXPECT_FALSE(loose.ScreenRect({1280, 720}).has_value());
}

TEST_F(UiTest, BadScreenOrReferenceFallsBackToScaleOneWithALog) {
  Canvas& canvas = MakeCanvas(scene, "Canvas");
  EXPECT_EQ(canvas.ScaleFactorFor({0, 720}), 1);
  canvas.referenceResolution = {0, 0};
  EXPECT_EQ(canvas.ScaleFactorFor({1280, 720}), 1);
  // One line for each bad input: the screen without width, then the zero reference.
  EXPECT_EQ(Log::Lines().size(), 2u);
}

TEST_F(UiTest, DrawListIsCanvasOrderThenDepthFirstWithLaterSiblingsOnTop) {
  // Made before Base, so only its sortingOrder can put it last in the list.
  Canvas& top = MakeCanvas(scene, "Top");
  top.sortingOrder = 10;
  MakePanel(top.gameObject(), "TopPanel", {});
  Canvas& base = MakeCanvas(scene, "Base");
  Image& menu = MakePanel(base.gameObject(), "Menu", {});
  MakeImage(menu.gameObject(), "Logo", "logo");
  MakeImage(base.gameObject(), "Hidden", "x").gameObject().SetActive(false);
  MakeImage(base.gameObject(), "Overlay", "y");
  Canvas& off = MakeCanvas(scene, "Off");
  MakePanel(off.gameObject(), "OffPanel", {});
  off.SetEnabled(false);

  std::vector<std::string> names;
  for (const UiElement& e : ui.DrawList({1280, 720})) names.push_back(e.object->name);
  // Each canvas object comes before its children, and Logo, being inside Menu, comes before Menu's
  // sibling Overlay. The inactive image and the disabled canvas with its panel are left out.
  EXPECT_EQ(names,
            (std::vector<std::string>{"Base", "Menu", "Logo", "Overlay", "Top", "TopPanel"}));
}

}  // namespace
