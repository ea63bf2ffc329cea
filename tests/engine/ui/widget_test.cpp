/*
 * Checks buttons, sliders, images, texts and the factory functions without a pointer: the tests
 * call Click, SetValue or a named operation directly. Bindings then write into the probe's journal
 * and listeners into local variables, and comparing whole journals catches missing, extra and
 * misplaced calls. The base fixture clears the log before each test body, so the exact line counts
 * cover just that test.
 */
#include <limits>

#include "ui_fixture.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// An exact comparison works here because the rectangles fall on whole pixels at scale 1.
void ExpectScreenRect(const Component& c, const Rect& want) {
  const std::optional<Rect> got = c.GetComponent<RectTransform>()->ScreenRect({1280, 720});
  ASSERT_TRUE(got.has_value()) << c.gameObject().name;
  EXPECT_EQ(*got, want) << c.gameObject().name;
}

// The order matters: root is taken from canvas, which is initialised first.
struct WidgetTest : UiTest {
  Canvas& canvas = MakeCanvas(scene, "Canvas");
  GameObject& root = canvas.gameObject();
};

// ---- buttons -------------------------------------------------------------------

TEST_F(WidgetTest, ClickCallsEachBindingWithItsArgumentThenTheListeners) {
  GameObject& target = scene.CreateObject("Target");
  Button& b = MakeButton(root, "Go", "Go");
  // Bindings run in list order. The journal shows 2.5 as 2.500000 because std::to_string prints
  // six decimals.
  b.onClick = {
      {&probe, "Ping", {}},
      {&probe, "TakeInt", 3},
      {&probe, "TakeFloat", 2.5f},
      {&probe, "TakeString", "garage"},
      {&probe, "TakeObject", &target},
      {&probe, "TakeObject", "Target"},  // named, as the automation driver passes it
  };
  b.AddListener([&] { probe.calls.push_back("listener"); });
  EXPECT_TRUE(b.Click());
  EXPECT_EQ(probe.calls, (Calls{"Ping", "Int 3", "Float 2.500000", "String garage", "Object Target",
                                "Object Target", "listener"}));
}

TEST_F(WidgetTest, ButtonThatCannotBeUsedDoesNothing) {
  // spoil makes a working button unusable in one particular way, after its binding and listener
  // are in place.
  struct Case {
    const char* name;
    void (*spoil)(Button&);
  };
  const Case cases[] = {
      {"not interactable", [](Button& b) { b.interactable = false; }},
      {"object inactive", [](Button& b) { b.gameObject().SetActive(false); }},
      {"parent inactive", [](Button& b) { b.gameObject().Parent()->SetActive(false); }},
      {"switched off", [](Button& b) { b.SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    // Each case has its own panel, so switching off a parent does not reach the buttons of later
    // cases.
    Image& panel = MakePanel(root, std::string("Panel ") + c.name, {});
    Button& b = MakeButton(panel.gameObject(), c.name, c.name, {&probe, "Ping", {}});
    bool listened = false;
    b.AddListener([&] { listened = true; });
    c.spoil(b);
    EXPECT_FALSE(b.Click()) << c.name;
    EXPECT_FALSE(listened) << c.name;
    // The disabled colour has to cover all four causes, not just the interactable flag.
    EXPECT_EQ(b.CurrentTint(), b.colors.disabledColor) << c.name;
  }
  EXPECT_TRUE(probe.calls.empty());
}

TEST_F(WidgetTest, AGoneTargetIsLoggedAndTheOtherBindingsStillRun) {
  GameObject& doomed = scene.CreateObject("Doomed");
  UiProbe& gone = doomed.AddComponent<UiProbe>();
  Button& b = MakeButton(root, "Go", "Go");
  // The first binding loses its target and the last passes text that is no int. Each logs one
  // line, and the one between them must still run.
  b.onClick = {{&gone, "Ping", {}}, {&probe, "TakeInt", 1}, {&probe, "TakeInt", "abc"}};
  Destroy(&doomed);
  // Lets the destruction take effect, so the click meets a binding whose target no longer exists.
  engine.Step();
  // The result says that the button accepted the click, not that each binding succeeded.
  EXPECT_TRUE(b.Click());
  EXPECT_EQ(probe.calls, (Calls{"Int 1"}));
  EXPECT_TRUE(Log::Contains("Button 'Go': the target of 'Ping' is gone; skipped"));
  EXPECT_EQ(Log::Lines().size(), 2u);  // and the argument that is no int
}

TEST_F(WidgetTest, ButtonOperationsAreReachableByName) {
  Button& b = MakeButton(root, "Go", "Go", {&probe, "Ping", {}});
  EXPECT_TRUE(b.Call("Click"));
  EXPECT_TRUE(b.Call("SetInteractable", false));
  EXPECT_FALSE(b.interactable);
  EXPECT_TRUE(b.Call("Click"));  // the call is made; the button refuses it
  // One entry for two calls: the second came after interactable was switched off.
  EXPECT_EQ(probe.calls, (Calls{"Ping"}));
  auto* rt = b.GetComponent<RectTransform>();
  // Called on the rectangle, but it switches the whole object, as the next check shows.
  EXPECT_TRUE(rt->Call("SetActive", false));
  EXPECT_FALSE(b.gameObject().activeSelf());
}

// ---- sliders ---------------------------------------------------------------------

TEST_F(WidgetTest, SliderClampsAndNotifiesOncePerChange) {
  Slider& s = MakeSlider(root, "Volume", 0, 10, 5, {&probe, "TakeFloat", {}});
  std::vector<float> heard;
  s.AddListener([&](float v) { heard.push_back(v); });
  EXPECT_TRUE(probe.calls.empty());  // made without notifying
  // Clamped to 10, which makes the next call no change. Likewise -3 becomes 0, so four calls give
  // three notifications.
  s.SetValue(12);
  s.SetValue(10);  // no change
  s.SetValue(-3);
  s.SetValue(2.5f);
  EXPECT_EQ(probe.calls, (Calls{"Float 10.000000", "Float 0.000000", "Float 2.500000"}));
  EXPECT_EQ(heard, (std::vector<float>{10, 0, 2.5f}));
  // 2.5 in the range 0 to 10 is a quarter of the way.
  EXPECT_FLOAT_EQ(s.normalizedValue(), 0.25f);
}

TEST_F(WidgetTest, SliderWithWholeNumbersRounds) {
  Slider& s = MakeSlider(root, "Level", 1, 5, 1, {&probe, "TakeFloat", {}});
  s.wholeNumbers = true;
  // Rounds to 4, and the change is judged after rounding.
  s.SetValue(3.6f);
  s.SetValue(4.2f);  // rounds to 4 again: no change
  // A half goes up to 5. Rounding halves to the even number would give 4 again and no second call.
  s.SetValue(4.5f);
  EXPECT_EQ(probe.calls, (Calls{"Float 4.000000", "Float 5.000000"}));
  EXPECT_EQ(s.value(), 5);
}

TEST_F(WidgetTest, SetValueWithoutNotifyIsSilentAndNanIsRefused) {
  Slider& s = MakeSlider(root, "Volume", 0, 1, 0, {&probe, "TakeFloat", {}});
  s.SetValueWithoutNotify(0.7f);
  // The silent setter clamps too: 4 becomes 1.
  s.SetValueWithoutNotify(4);
  EXPECT_EQ(s.value(), 1);
  // Each ordered comparison with NaN is false, so plain clamping cannot be relied on to catch it.
  // The old value stays and one line is logged.
  s.SetValue(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(s.value(), 1);
  EXPECT_TRUE(probe.calls.empty());
  EXPECT_EQ(Log::Lines().size(), 1u);
}

TEST_F(WidgetTest, SliderBindingWithItsOwnArgumentKeepsIt) {
  Slider& s = MakeSlider(root, "Volume", 0, 1, 0);
  // With an empty argument the slider supplies its value, as the TakeFloat bindings in the other
  // tests show. A binding that has its own argument gets that instead, and Ping takes none.
  s.onValueChanged = {{&probe, "Ping", {}}, {&probe, "TakeString", "moved"}};
  s.SetNormalizedValue(0.5f);
  EXPECT_EQ(probe.calls, (Calls{"Ping", "String moved"}));
  EXPECT_TRUE(s.Call("SetValue", 0.25f));
  EXPECT_FLOAT_EQ(s.value(), 0.25f);
}

// ---- factory -----------------------------------------------------------------------

TEST_F(WidgetTest, FactoryBuildsNamedObjectsInPlace) {
  Image& panel = MakePanel(root, "PausePanel", {0, 0, 0, 0.5f});
  Button& resume = MakeButton(panel.gameObject(), "ResumeBtn", "Resume", {&probe, "Ping", {}});
  Text& title = MakeText(panel.gameObject(), "Title", "Paused", 40);
  Slider& music = MakeSlider(panel.gameObject(), "music", 0, 1, 0.5f);
  Image& icon = MakeImage(panel.gameObject(), "soundIMG", "SoundOn");

  EXPECT_EQ(Find("PausePanel"), &panel.gameObject());
  EXPECT_EQ(resume.gameObject().Parent(), &panel.gameObject());
  // The factory puts the caption in a child object named "Text", not on the button itself.
  GameObject* label = resume.gameObject().FindChild("Text");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<Text>()->text, "Resume");
  EXPECT_EQ(title.text, "Paused");
  EXPECT_EQ(title.fontSize, 40);
  EXPECT_FLOAT_EQ(music.value(), 0.5f);
  EXPECT_EQ(icon.picture, "SoundOn");
  EXPECT_EQ(panel.color.a, 0.5f);
  // A new panel fills its parent, here the whole canvas.
  ExpectScreenRect(panel, {0, 0, 1280, 720});
  // Not placed by the test, so this is the factory's default: 160 by 40 around the centre, (640 -
  // 80, 360 - 20) = (560, 340).
  ExpectScreenRect(resume, {560, 340, 160, 40});
  EXPECT_TRUE(resume.Click());
  EXPECT_EQ(probe.calls, (Calls{"Ping"}));
}

TEST_F(WidgetTest, FactoryRefusesABindingWithoutItsTarget) {
  Button& b = MakeButton(root, "Broken", "?", {nullptr, "Ping", {}});
  // The button itself is still made; the binding is dropped when it is created, not at the first
  // click.
  EXPECT_TRUE(b.onClick.empty());
  EXPECT_TRUE(Log::Contains("'Broken': the target of 'Ping' is missing; not bound"));
}

TEST_F(WidgetTest, ImageFillAndTextOperations) {
  Image& bar = MakeImage(root, "LoadingFill", "bar");
  bar.type = ImageType::Filled;
  EXPECT_TRUE(bar.Call("SetFillAmount", 1.7f));
  EXPECT_EQ(bar.FillFraction(), 1);
  bar.fillAmount = -2;  // written directly: drawn clamped
  EXPECT_EQ(bar.FillFraction(), 0);
  // fillAmount is still -2, but it counts just for the Filled type, so a simple image is drawn
  // whole.
  bar.type = ImageType::Simple;
  EXPECT_EQ(bar.FillFraction(), 1);
  EXPECT_TRUE(bar.Call("SetAlpha", 0.25f));
  EXPECT_EQ(bar.color.a, 0.25f);

  Text& coins = MakeText(root, "TotalCoins", "0");
  // The text arrives as a named operation's argument, the same route that bindings use.
  EXPECT_TRUE(coins.Call("SetText", "1500"));
  EXPECT_EQ(coins.text, "1500");
}

}  // namespace
