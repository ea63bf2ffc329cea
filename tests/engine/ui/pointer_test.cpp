/*
 * Checks which UI object a screen point hits, and what pressing, moving and releasing there does
 * to buttons, sliders and event triggers. Hit tests ask the UI system directly for a given screen
 * size. Pointer events go through the engine's Input, and a frame has to run before their effect
 * is checked. Bindings write into the probe's journal, so its contents and order show which events
 * arrived. Coordinates count from the lower-left corner.
 */
#include "engine/input/input.h"
#include "engine/ui/event_trigger.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;
// Same size as the canvas reference resolution, so one canvas unit is one pixel.
const Vector2 kScreen{1280, 720};

// Members are initialised in the order written: root is taken from canvas, and canvas needs the
// scene of the base fixture.
struct PointerTest : UiTest {
  Canvas& canvas = MakeCanvas(scene, "Canvas");
  GameObject& root = canvas.gameObject();
  Input& input = engine.Get<Input>();

  // The binding carries the button's own name, so a click on "Start" leaves "String Start" in the
  // journal.
  Button& ButtonAt(GameObject& parent, const std::string& name, float x, float y, float w,
                   float h) {
    Button& b = MakeButton(parent, name, name, {&probe, "TakeString", name});
    PlaceAt(b, x, y, w, h);
    return b;
  }
  // Null means that no usable widget gets the pointer, either because nothing is there or because
  // something else catches it.
  Selectable* At(float x, float y) { return ui.TopmostAt({x, y}, kScreen); }
  // Both events arrive before a frame runs, so a press and release within one frame must still
  // click. The second frame would show up a repeated click.
  void Tap(float x, float y) {
    input.PointerDown(x, y);
    input.PointerUp(x, y);
    engine.RunFrames(2);
  }
};

// ---- hit tests -------------------------------------------------------------------

TEST_F(PointerTest, LaterSiblingIsOnTopWhereButtonsOverlap) {
  // Low covers x 100 to 300 and High 200 to 400, so they overlap from 200 to 300.
  Button& low = ButtonAt(root, "Low", 100, 100, 200, 100);
  Button& high = ButtonAt(root, "High", 200, 100, 200, 100);
  EXPECT_EQ(At(150, 150), &low);
  EXPECT_EQ(At(250, 150), &high);
  EXPECT_EQ(At(350, 150), &high);
  EXPECT_EQ(At(450, 150), nullptr);
  EXPECT_EQ(At(250, 99), nullptr);  // just below both

  high.interactable = false;  // still there: it catches the pointer and ignores it
  EXPECT_EQ(At(250, 150), nullptr);
  // Unlike a button that is not interactable, an inactive one leaves the hit test and uncovers
  // what lies below.
  high.gameObject().SetActive(false);
  EXPECT_EQ(At(250, 150), &low);
}

TEST_F(PointerTest, AnImageAboveAButtonBlocksItUnlessItIsNoRaycastTarget) {
  Image& backdrop = MakeImage(root, "Backdrop", "");  // earlier in the tree: below
  PlaceAt(backdrop, 0, 0, 400, 400);
  Button& b = ButtonAt(root, "Play", 100, 100, 200, 100);
  Image& veil = MakeImage(root, "Veil", "", {0, 0, 0, 0});  // fully transparent, above
  PlaceAt(veil, 0, 0, 400, 400);
  // TopmostAt looks for a widget and finds none, while RaycastTop names the object that caught the
  // pointer. Zero alpha does not let the pointer through.
  EXPECT_EQ(At(150, 150), nullptr);
  EXPECT_EQ(ui.RaycastTop({150, 150}, kScreen), &veil.gameObject());
  veil.raycastTarget = false;
  EXPECT_EQ(At(150, 150), &b);
  // Set back so that the next check depends on the disabled component alone.
  veil.raycastTarget = true;
  veil.SetEnabled(false);
  EXPECT_EQ(At(150, 150), &b);
  EXPECT_EQ(At(350, 350), nullptr);  // the backdrop catches it: no button there
  EXPECT_EQ(ui.RaycastTop({350, 350}, kScreen), &backdrop.gameObject());
}

TEST_F(PointerTest, LabelOfAButtonDoesNotSwallowItsClicks) {
  Button& b = ButtonAt(root, "Buy", 100, 100, 200, 100);
  EXPECT_EQ(At(200, 150), &b);
  // A label that catches the pointer passes it on to its button.
  b.gameObject().FindChild("Text")->GetComponent<Text>()->raycastTarget = true;
  // TopmostAt goes from the label up to its button, while RaycastTop still reports the label.
  EXPECT_EQ(At(200, 150), &b);
  EXPECT_EQ(ui.RaycastTop({200, 150}, kScreen), b.gameObject().FindChild("Text"));
}

TEST_F(PointerTest, HigherSortingOrderCanvasIsOnTop) {
  Canvas& popup = MakeCanvas(scene, "Popup");
  // Both buttons cover the same rectangle, so the canvas order alone decides.
  Button& under = ButtonAt(root, "Under", 100, 100, 200, 100);
  Button& over = ButtonAt(popup.gameObject(), "Over", 100, 100, 200, 100);
  popup.sortingOrder = 5;
  EXPECT_EQ(At(150, 150), &over);
  popup.sortingOrder = -1;
  EXPECT_EQ(At(150, 150), &under);
  canvas.sortingOrder = -2;
  EXPECT_EQ(At(150, 150), &over);
  // The popup still has the higher order, but a disabled canvas takes its widgets out of the hit
  // test.
  popup.SetEnabled(false);
  EXPECT_EQ(At(150, 150), &under);
}

TEST_F(PointerTest, HitTestsScaleWithTheScreen) {
  Button& b = ButtonAt(root, "Corner", 0, 0, 100, 100);
  // At 1920x1080 the scale is 1.5, so the 100-unit button reaches 150 pixels and contains 140. At
  // 1280x720 it ends at 100.
  EXPECT_EQ(ui.TopmostAt({140, 140}, {1920, 1080}), &b);
  EXPECT_EQ(ui.TopmostAt({140, 140}, kScreen), nullptr);
}

// ---- events from the pointer ----------------------------------------------------

TEST_F(PointerTest, PressAndReleaseOverAButtonClicksItOnce) {
  Button& b = ButtonAt(root, "Start", 100, 100, 200, 100);
  input.PointerDown(150, 150);
  engine.Step();
  EXPECT_TRUE(b.pressed());
  EXPECT_EQ(b.CurrentTint(), b.colors.pressedColor);
  EXPECT_TRUE(probe.calls.empty());
  // A small move that stays on the button must not cancel the click.
  input.PointerMove(160, 150);
  input.PointerUp(160, 150);
  engine.Step();
  EXPECT_FALSE(b.pressed());
  EXPECT_EQ(probe.calls, (Calls{"String Start"}));
  engine.RunFrames(3);
  EXPECT_EQ(probe.calls.size(), 1u);
  Tap(150, 150);
  EXPECT_EQ(probe.calls.size(), 2u);
}

TEST_F(PointerTest, ReleaseAwayFromThePressedButtonDoesNotClick) {
  // A covers x 100 to 300 and B 400 to 600. A click needs the press and the release on the same
  // button.
  ButtonAt(root, "A", 100, 100, 200, 100);
  ButtonAt(root, "B", 400, 100, 200, 100);
  input.PointerDown(150, 150);
  input.PointerMove(450, 150);
  engine.Step();
  input.PointerUp(450, 150);
  engine.Step();
  input.PointerDown(700, 150);  // pressed on nothing, released on B
  input.PointerMove(450, 150);
  engine.Step();
  input.PointerUp(450, 150);
  engine.Step();
  EXPECT_TRUE(probe.calls.empty());
}

TEST_F(PointerTest, NonInteractableButtonShowsNoPressAndNoClick) {
  Button& b = ButtonAt(root, "Locked", 100, 100, 200, 100);
  b.interactable = false;
  input.PointerDown(150, 150);
  engine.Step();
  // Checked while the pointer is still down, since a release would clear the state anyway.
  EXPECT_FALSE(b.pressed());
  input.PointerUp(150, 150);
  engine.Step();
  EXPECT_TRUE(probe.calls.empty());
}

TEST_F(PointerTest, DraggingASliderFollowsThePointer) {
  Slider& s = MakeSlider(root, "sound", 0, 1, 0, {&probe, "TakeFloat", {}});
  // The slider runs from x 100 to 500, so x 200 gives (200 - 100) / 400 = 0.25 and x 400 gives
  // 0.75. At x 900 the result would be 2, which is clamped to 1.
  PlaceAt(s, 100, 300, 400, 40);
  input.PointerDown(200, 320);
  engine.Step();
  EXPECT_FLOAT_EQ(s.value(), 0.25f);
  input.PointerMove(400, 330);
  engine.Step();
  EXPECT_FLOAT_EQ(s.value(), 0.75f);
  input.PointerMove(900, 600);  // beyond the end, off the slider: still held
  engine.Step();
  EXPECT_FLOAT_EQ(s.value(), 1.0f);
  // Release and new press fall in the same frame, and the slider must still let go.
  input.PointerUp(900, 600);
  input.PointerDown(900, 600);
  input.PointerMove(50, 600);  // a new press elsewhere does not move it
  engine.RunFrames(2);
  EXPECT_FLOAT_EQ(s.value(), 1.0f);
  EXPECT_EQ(probe.calls, (Calls{"Float 0.250000", "Float 0.750000", "Float 1.000000"}));
}

TEST_F(PointerTest, EventTriggerSeesPressDragAndRelease) {
  Image& area = MakeImage(root, "DragArea", "");
  PlaceAt(area, 0, 0, 600, 600);
  auto& trigger = area.gameObject().AddComponent<EventTrigger>();
  trigger.onPointerDown = {{&probe, "TakeString", "down"}};
  trigger.onBeginDrag = {{&probe, "TakeString", "begin"}};
  trigger.onDrag = {{&probe, "TakeString", "drag"}};
  trigger.onPointerUp = {{&probe, "TakeString", "up"}};
  trigger.onPointerClick = {{&probe, "TakeString", "click"}};
  trigger.onEndDrag = {{&probe, "TakeString", "end"}};
  input.PointerDown(100, 100);
  engine.Step();
  input.PointerMove(105, 100);  // under the drag threshold
  engine.Step();
  // Now 40 pixels from the press: this move sends begin and the first drag, and the move to 180
  // sends the second drag.
  input.PointerMove(140, 100);
  engine.Step();
  input.PointerMove(180, 100);
  input.PointerUp(180, 100);
  engine.RunFrames(2);
  // A drag does not cancel the click when the release is over the same object, and end comes last.
  EXPECT_EQ(probe.calls, (Calls{"String down", "String begin", "String drag", "String drag",
                                "String up", "String click", "String end"}));
  EXPECT_TRUE(ui.IsPointerOverUi({100, 100}));
  // The canvas covers this point too, but a bare canvas does not count as UI under the pointer.
  EXPECT_FALSE(ui.IsPointerOverUi({700, 100}));
}

}  // namespace
