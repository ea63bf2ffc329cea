/*
 * Drives the user interface by keyboard and gamepad and checks where the focus goes and which
 * widgets get pressed. Each test lays out buttons, feeds Input, steps the engine, and then reads
 * the focus from the UI system and the presses from the probe, which records the calls widgets
 * make. Together they set out the rules for arrows, Tab, dialogs, sliders, held keys, driving HUDs
 * and the back and pause keys. Focus carries over from one key to the next, so the order of the
 * presses within a test matters.
 */
#include <set>

#include "engine/input/input.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

struct NavigationTest : UiTest {
  Canvas& canvas = MakeCanvas(scene, "Canvas");
  GameObject& root = canvas.gameObject();
  Input& input = engine.Get<Input>();

  Button& ButtonAt(GameObject& parent, const std::string& name, float x, float y, float w = 100,
                   float h = 50) {
    // The button passes its own name to the probe, so pressing "C" is recorded as "String C".
    Button& b = MakeButton(parent, name, name, {&probe, "TakeString", name});
    PlaceAt(b, x, y, w, h);
    return b;
  }
  // A full tap over two frames: the press is seen in the first and the release in the second.
  // Without the second step, a repeated key would give no new press.
  void Key(KeyCode key) {
    input.KeyDown(key);
    engine.Step();
    input.KeyUp(key);
    engine.Step();
  }
  std::string Focused() {
    const Selectable* s = ui.Focused();
    return s ? s->gameObject().name : "<none>";
  }
  // A 3 x 2 grid, reading order A B C / D E F.
  void Grid() {
    // For i = 4, "E", x is 100 + 200 * 1 = 300 and y is 500 - 200 * 1 = 300. A larger y is higher
    // up, so A, B and C form the top row.
    for (int i = 0; i < 6; ++i)
      ButtonAt(root, std::string(1, static_cast<char>('A' + i)), 100.0f + 200.0f * (i % 3),
               500.0f - 200.0f * (i / 3));
  }
};

TEST_F(NavigationTest, ArrowsMoveToTheNearestButtonThatWayAndTabFollowsReadingOrder) {
  Grid();
  engine.Step();
  EXPECT_EQ(ui.Focused(), nullptr);  // nothing shows before a navigation key
  Key(KeyCode::DownArrow);           // the first key only brings the focus into view
  EXPECT_EQ(Focused(), "A");
  struct Step {
    KeyCode key;
    const char* then;
  };
  const Step steps[] = {
      {KeyCode::RightArrow, "B"},
      {KeyCode::DownArrow, "E"},
      {KeyCode::RightArrow, "F"},
      {KeyCode::UpArrow, "C"},
      {KeyCode::LeftArrow, "B"},
      {KeyCode::LeftArrow, "A"},
      // Nothing further that way: back one in reading order, or on one.
      {KeyCode::LeftArrow, "F"},
      {KeyCode::RightArrow, "A"},
      {KeyCode::Tab, "B"},
      {KeyCode::Tab, "C"},
      {KeyCode::Tab, "D"},
  };
  // Each row starts from where the row before it ended, so the table can't be reordered freely.
  for (const Step& s : steps) {
    Key(s.key);
    EXPECT_EQ(Focused(), s.then) << KeyCodeName(s.key);
  }
  // Shift is fed without a step of its own; it goes down in the same frame as the Tab and turns it
  // backwards, from D to C.
  input.KeyDown(KeyCode::LeftShift);
  Key(KeyCode::Tab);
  EXPECT_EQ(Focused(), "C");
  input.KeyUp(KeyCode::LeftShift);
  engine.Step();
  Key(KeyCode::Return);
  Key(KeyCode::KeypadEnter);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"String C", "String C"}));
}

// A panel's BACK comes first in reading order; its main action is where the
// player means to go.
TEST_F(NavigationTest, TheFocusStartsOnThePanelsMainAction) {
  Grid();
  // Set before any key, because the first navigation key decides where the focus starts; on a
  // plain grid that is A.
  root.FindChild("E")->GetComponent<Button>()->mainAction = true;
  engine.Step();
  Key(KeyCode::DownArrow);
  EXPECT_EQ(Focused(), "E");
  Key(KeyCode::LeftArrow);
  EXPECT_EQ(Focused(), "D");
}

TEST_F(NavigationTest, ThePointerHidesTheFocusAndTheNextKeyBringsItBackWhereItWas) {
  Grid();
  // The first Tab only shows the focus on A, and the second moves it to B.
  Key(KeyCode::Tab);
  Key(KeyCode::Tab);
  EXPECT_EQ(Focused(), "B");
  input.PointerMove(5, 5);
  engine.Step();
  EXPECT_EQ(ui.Focused(), nullptr);
  Key(KeyCode::Return);  // brings the focus back without pressing what a mouse user cannot see
  EXPECT_TRUE(probe.calls.empty());
  EXPECT_EQ(Focused(), "B");
}

TEST_F(NavigationTest, ADialogTrapsTheFocusAndClosingItReturnsToTheButtonFocusedBefore) {
  Grid();
  // The three extra buttons differ in one property each: inactive, not interactable, and not
  // navigable. They sit below the grid, where Down would find them if they weren't skipped.
  Button& hidden = ButtonAt(root, "Hidden", 100, 20);
  hidden.gameObject().SetActive(false);
  Button& off = ButtonAt(root, "Off", 300, 20);
  off.interactable = false;
  Button& hud = ButtonAt(root, "Hud", 500, 20);
  hud.navigable = false;
  Image& dialog = MakePanel(root, "Dialog", {0, 0, 0, 0.6f});
  ButtonAt(dialog.gameObject(), "Yes", 300, 300);
  ButtonAt(dialog.gameObject(), "No", 500, 300);
  dialog.gameObject().SetActive(false);

  // Hidden and switched-off buttons are never reached; a driving button
  // only by Tab.
  Key(KeyCode::Tab);
  std::set<std::string> byTab, byArrows;
  // Seven buttons can be reached, so nine presses go right round and past the start.
  for (int i = 0; i < 9; ++i) {
    byTab.insert(Focused());
    Key(KeyCode::Tab);
  }
  EXPECT_EQ(byTab, (std::set<std::string>{"A", "B", "C", "D", "E", "F", "Hud"}));
  while (Focused() != "A") Key(KeyCode::Tab);
  for (KeyCode k : {KeyCode::DownArrow, KeyCode::RightArrow}) {
    for (int i = 0; i < 9; ++i) {
      byArrows.insert(Focused());
      Key(k);
    }
  }
  EXPECT_EQ(byArrows, (std::set<std::string>{"A", "B", "C", "D", "E", "F"}));
  while (Focused() != "E") Key(KeyCode::Tab);

  // Opened while the focus is on E and not on A, so that coming back to E later proves it was
  // remembered and not just started afresh.
  dialog.gameObject().SetActive(true);
  engine.Step();
  EXPECT_EQ(Focused(), "Yes");  // the buttons beneath are covered
  // Includes directions in which the dialog has no further button; even then the focus must not
  // leak to the grid beneath.
  for (KeyCode k : {KeyCode::RightArrow, KeyCode::DownArrow, KeyCode::Tab, KeyCode::UpArrow}) {
    Key(k);
    EXPECT_TRUE(Focused() == "Yes" || Focused() == "No") << KeyCodeName(k) << " " << Focused();
  }
  dialog.gameObject().SetActive(false);
  engine.Step();
  EXPECT_EQ(Focused(), "E");
}

TEST_F(NavigationTest, LeftAndRightStepAFocusedSliderAndUpAndDownLeaveIt) {
  ButtonAt(root, "Above", 100, 500);
  Slider& volume = MakeSlider(root, "Volume", 0, 1, 0.5f, {&probe, "TakeFloat"});
  PlaceAt(volume, 100, 300, 300, 30);
  Slider& level = MakeSlider(root, "Level", 1, 5, 3, {});
  level.wholeNumbers = true;
  PlaceAt(level, 100, 200, 300, 30);
  Key(KeyCode::Tab);
  Key(KeyCode::DownArrow);
  ASSERT_EQ(Focused(), "Volume");
  // One step is a tenth of this slider's range, so the value goes 0.5, 0.6, 0.5, 0.4 over three
  // presses.
  Key(KeyCode::RightArrow);
  EXPECT_NEAR(volume.value(), 0.6f, 1e-5f);
  Key(KeyCode::LeftArrow);
  Key(KeyCode::LeftArrow);
  EXPECT_NEAR(volume.value(), 0.4f, 1e-5f);
  EXPECT_EQ(probe.calls.size(), 3u);  // each step notifies, as a drag does
  Key(KeyCode::DownArrow);
  ASSERT_EQ(Focused(), "Level");
  // Starting from 3, the steps give 4, 5, 5, 5; the last two presses are held at the maximum and
  // don't move the focus on.
  for (int i = 0; i < 4; ++i) Key(KeyCode::RightArrow);
  EXPECT_EQ(level.value(), 5);  // whole steps, held at the end
  Key(KeyCode::UpArrow);
  EXPECT_EQ(Focused(), "Volume");
}

TEST_F(NavigationTest, AHeldArrowRepeatsAfterADelayInRealTimeEvenWhenTheGameIsPaused) {
  // Eight in a row, so the repeats can't reach the end and wrap round, which would hide a wrong
  // count.
  for (int i = 0; i < 8; ++i) ButtonAt(root, "B" + std::to_string(i), 20.0f + 150 * i, 300);
  Key(KeyCode::Tab);
  // Stops game time, so a repeat timed by it would never come.
  Time::SetTimeScale(0);
  input.KeyDown(KeyCode::RightArrow);
  engine.Step();
  EXPECT_EQ(Focused(), "B1");
  engine.RunFrames(20);  // a third of a second: not yet
  EXPECT_EQ(Focused(), "B1");
  engine.RunFrames(10);  // past the delay, then one more every interval
  EXPECT_EQ(Focused(), "B2");
  // Fifteen more frames, a quarter of a second, bring two more moves: the interval is shorter than
  // the first delay.
  engine.RunFrames(15);
  EXPECT_EQ(Focused(), "B4");
  input.KeyUp(KeyCode::RightArrow);
  engine.RunFrames(60);
  EXPECT_EQ(Focused(), "B4");
}

TEST_F(NavigationTest, OnADrivingHudTheArrowsAndEnterStayTheGamesAndOnlyTabReachesItsButtons) {
  ButtonAt(root, "Pause", 100, 600);
  ButtonAt(root, "Reset", 300, 600);
  ButtonAt(root, "Gas", 1000, 50);
  // Called after the three buttons exist and before the dialog is made; the dialog's own buttons
  // stay navigable and can take the arrows.
  SetNavigable(root, false);
  for (KeyCode k : {KeyCode::RightArrow, KeyCode::Return, KeyCode::DownArrow}) Key(k);
  EXPECT_EQ(ui.Focused(), nullptr);
  EXPECT_TRUE(probe.calls.empty());
  Key(KeyCode::Tab);
  EXPECT_EQ(Focused(), "Pause");
  Key(KeyCode::RightArrow);  // steering, not the focus
  EXPECT_EQ(Focused(), "Pause");
  // Moves on from Pause to Reset, and Enter now works because Tab has put the focus there.
  Key(KeyCode::Tab);
  Key(KeyCode::Return);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"String Reset"}));

  // A dialog over the HUD takes the arrows again.
  Image& dialog = MakePanel(root, "Dialog", {0, 0, 0, 0.6f});
  ButtonAt(dialog.gameObject(), "Resume", 300, 300);
  ButtonAt(dialog.gameObject(), "Restart", 500, 300);
  engine.Step();
  EXPECT_EQ(Focused(), "Resume");
  Key(KeyCode::RightArrow);
  EXPECT_EQ(Focused(), "Restart");
  // Closed, it leaves no focus on the HUD.
  dialog.gameObject().SetActive(false);
  engine.Step();
  // Reset had the focus before the dialog opened, but it isn't navigable, so it doesn't get it
  // back as a menu button would.
  EXPECT_EQ(ui.Focused(), nullptr);
}

TEST_F(NavigationTest, ThePadsStartTapsThePauseButtonAndItsBIsTheBackKey) {
  Button& pause = ButtonAt(root, "Pause", 100, 600);
  // Start finds its button by this tag, not by name or focus; nothing is focused here.
  pause.gameObject().tag = kPauseKeyTag;
  input.GamepadConnected(true);
  input.GamepadButtonDown(GamepadButton::Start);
  engine.Step();
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"String Pause"}));
  // Start and B are kept apart: pausing must not also count as going back.
  EXPECT_FALSE(UiSystem::BackPressed());
  input.GamepadButtonUp(GamepadButton::Start);
  input.GamepadButtonDown(GamepadButton::B);
  engine.Step();
  EXPECT_TRUE(UiSystem::BackPressed());
  engine.Step();
  EXPECT_FALSE(UiSystem::BackPressed());  // one edge per press
}

TEST_F(NavigationTest, ThePadsAPressesMenuWidgetsButOnAHudButtonItStaysTheDriversInput) {
  Button& hud = ButtonAt(root, "Nitro", 1000, 50);
  hud.navigable = false;
  ButtonAt(root, "Menu", 300, 300);
  input.GamepadConnected(true);
  // The pad's version of Key, with the same two steps for press and release.
  const auto padPress = [&](GamepadButton b) {
    input.GamepadButtonDown(b);
    engine.Step();
    input.GamepadButtonUp(b);
    engine.Step();
  };
  // Menu is higher up and comes first in reading order, so it takes two Tabs to reach Nitro.
  Key(KeyCode::Tab);
  Key(KeyCode::Tab);
  ASSERT_EQ(Focused(), "Nitro");
  // Ignored although Nitro has the focus, as A is also a driving control.
  padPress(GamepadButton::A);
  EXPECT_TRUE(probe.calls.empty());
  Key(KeyCode::Return);  // Enter still presses what Tab reached
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"String Nitro"}));
  Key(KeyCode::Tab);
  ASSERT_EQ(Focused(), "Menu");
  padPress(GamepadButton::A);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"String Nitro", "String Menu"}));
}

TEST_F(NavigationTest, AConsumedBackPressReadsFalseForTheRestOfItsFrameAndCapturedKeysReachNoMenu) {
  input.KeyDown(kBackKey);
  engine.Step();
  EXPECT_TRUE(UiSystem::BackPressed());
  // Lets one handler claim the press, so that a second one asking later in the frame doesn't act
  // on it too.
  UiSystem::ConsumeBack();
  EXPECT_FALSE(UiSystem::BackPressed());
  // The key has to be seen released first; a key that stays down gives no second press.
  input.KeyUp(kBackKey);
  engine.Step();
  input.KeyDown(kBackKey);
  engine.Step();
  EXPECT_TRUE(UiSystem::BackPressed());  // the next press is new

  Button& pause = ButtonAt(root, "Pause", 100, 600);
  pause.gameObject().tag = kPauseKeyTag;
  // While keys are captured, neither the pause key nor Tab gets through, and no focus appears.
  ui.keysCaptured = true;
  Key(kPauseKey);
  Key(KeyCode::Tab);
  EXPECT_TRUE(probe.calls.empty());
  EXPECT_EQ(ui.Focused(), nullptr);
  ui.keysCaptured = false;
  // The same key taps Pause again as soon as the capture ends.
  Key(kPauseKey);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"String Pause"}));

  // A direction held through a rebinding, a stick say, moves nothing after it.
  ButtonAt(root, "Left", 100, 300);
  ButtonAt(root, "Right", 400, 300);
  Key(KeyCode::Tab);
  while (Focused() != "Left") Key(KeyCode::Tab);
  ui.keysCaptured = true;
  // Goes down during the capture and is still down after it, so the menu never sees it being
  // pressed.
  input.KeyDown(KeyCode::RightArrow);
  engine.Step();
  ui.keysCaptured = false;
  // Sixty frames are well past the delay after which a held arrow repeats, so a repeat wrongly
  // started would show.
  for (int i = 0; i < 60; ++i) engine.Step();
  EXPECT_EQ(Focused(), "Left");
  input.KeyUp(KeyCode::RightArrow);
  engine.Step();
  // Only a fresh press, after the release, moves the focus.
  Key(KeyCode::RightArrow);
  EXPECT_EQ(Focused(), "Right");
}

}  // namespace
