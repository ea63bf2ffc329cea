/*
 * Checks how input fed from outside turns into what game code reads during a frame. Fed events
 * wait until the next Step(), which turns them into held states, down and up edges that last one
 * frame, touches and axes. Some tests use a probe component that records the static Input calls in
 * its Update; the others read the same calls after Step() returns, when the values of the frame
 * just run are still in place. The number of steps between feeding and reading is therefore part
 * of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"

using namespace engine;

namespace {

// Samples input in its Update, as game code reads it.
class InputProbe : public Component {
  TR_COMPONENT(InputProbe, Component)
 public:
  struct Sample {
    bool spaceDown, space, spaceUp;
    bool mouseDown, mouse, mouseUp;
    int touches;
  };
  std::vector<Sample> samples;
  // Set by a test to have one key press fed from inside the next Update.
  bool feedInUpdate = false;

  void Update() override {
    samples.push_back({Input::GetKeyDown(KeyCode::Space), Input::GetKey(KeyCode::Space),
                       Input::GetKeyUp(KeyCode::Space), Input::GetMouseButtonDown(0),
                       Input::GetMouseButton(0), Input::GetMouseButtonUp(0), Input::touchCount()});
    if (feedInUpdate) {
      // Cleared first, so a single press is fed and later frames add nothing.
      feedInUpdate = false;
      Input::Current("test")->KeyDown(KeyCode::Space);
    }
  }
};
TR_DEFINE_COMPONENT(InputProbe) {}

struct InputTest : ::testing::Test {
  Engine engine;
  // Members are initialised in declaration order, and both this line and the next need the engine,
  // so it has to stay above them.
  Scene& scene = engine.Scenes().CreateScene("Test");
  Input& input = engine.Get<Input>();

  // Runs after the engine and scene are built, so a test that counts log lines does not see those
  // from setup.
  void SetUp() override { Log::Clear(); }

  // Call this before feeding input: its Step would use up events already waiting, and the sample
  // that saw them is thrown away.
  InputProbe& MakeProbe() {
    InputProbe& p = scene.CreateObject("Probe").AddComponent<InputProbe>();
    engine.Step();  // Start runs; the first sample is of a quiet frame
    p.samples.clear();
    return p;
  }
};

TEST_F(InputTest, KeyEdgesLastExactlyTheFrameAfterTheyAreFed) {
  InputProbe& probe = MakeProbe();
  // The press shows in sample 0 as an edge and in samples 0 and 1 as held; the release shows in
  // sample 2, and sample 3 is quiet.
  input.KeyDown(KeyCode::Space);
  engine.Step();
  engine.Step();
  input.KeyUp(KeyCode::Space);
  engine.Step();
  engine.Step();
  ASSERT_EQ(probe.samples.size(), 4u);
  const auto& s = probe.samples;
  EXPECT_TRUE(s[0].spaceDown && s[0].space && !s[0].spaceUp);
  EXPECT_TRUE(!s[1].spaceDown && s[1].space && !s[1].spaceUp);
  EXPECT_TRUE(!s[2].spaceDown && !s[2].space && s[2].spaceUp);
  EXPECT_TRUE(!s[3].spaceDown && !s[3].space && !s[3].spaceUp);
}

TEST_F(InputTest, PointerEdgesLastOneFrameAndMouseIsFingerZero) {
  InputProbe& probe = MakeProbe();
  input.PointerDown(10, 20);
  engine.Step();
  engine.Step();
  input.PointerUp(10, 20);
  engine.Step();
  engine.Step();
  const auto& s = probe.samples;
  ASSERT_EQ(s.size(), 4u);
  EXPECT_TRUE(s[0].mouseDown && s[0].mouse && !s[0].mouseUp);
  EXPECT_TRUE(!s[1].mouseDown && s[1].mouse && !s[1].mouseUp);
  EXPECT_TRUE(!s[2].mouseDown && !s[2].mouse && s[2].mouseUp);
  EXPECT_TRUE(!s[3].mouseDown && !s[3].mouse && !s[3].mouseUp);
  // The touch is there while held and in the frame it ends, then gone.
  EXPECT_EQ(s[0].touches, 1);
  EXPECT_EQ(s[2].touches, 1);
  EXPECT_EQ(s[3].touches, 0);
  // The position outlives the release; no finger is down by now.
  EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
}

TEST_F(InputTest, PressAndReleaseFedTogetherAreHeldForOneFrame) {
  InputProbe& probe = MakeProbe();
  // Both events wait for the same frame. Applied together they would cancel out and a quick tap
  // would be lost, so the press is shown in sample 0 and the release is put off to sample 1.
  input.KeyDown(KeyCode::Space);
  input.KeyUp(KeyCode::Space);
  input.PointerDown(5, 5);
  input.PointerUp(5, 5);
  engine.RunFrames(3);
  const auto& s = probe.samples;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_TRUE(s[0].spaceDown && s[0].space && !s[0].spaceUp);
  EXPECT_TRUE(s[1].spaceUp && !s[1].space);
  EXPECT_TRUE(s[0].mouseDown && s[0].mouse && !s[0].mouseUp);
  EXPECT_TRUE(s[1].mouseUp && !s[1].mouse);
  EXPECT_FALSE(s[2].spaceUp || s[2].mouseUp || s[2].space || s[2].mouse);
  // The release that was put off must have left the queue as well.
  EXPECT_EQ(input.PendingEvents(), 0u);
}

TEST_F(InputTest, InputFedDuringAFrameIsSeenByTheNextOne) {
  InputProbe& probe = MakeProbe();
  probe.feedInUpdate = true;
  engine.Step();
  // The press was fed during this frame's Update, so it is still waiting and even a read after the
  // Step sees nothing.
  EXPECT_FALSE(Input::GetKey(KeyCode::Space));
  engine.Step();
  ASSERT_EQ(probe.samples.size(), 2u);
  EXPECT_FALSE(probe.samples[0].spaceDown);
  EXPECT_TRUE(probe.samples[1].spaceDown);
}

TEST_F(InputTest, MouseAxesArePointerMovementTimesATenth) {
  // Gives the pointer a starting position from which the next movement is measured.
  input.PointerMove(100, 100);
  engine.Step();
  input.PointerMove(120, 95);
  input.PointerMove(130, 80);  // moves between two frames add up
  engine.Step();
  // From (100, 100) to (130, 80) is 30 and -20, and a tenth of that is 3 and -2. The sign of y is
  // kept as fed.
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 3.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), -2.0f);
  engine.Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
  // A press far away (a touch screen has no hover) does not jump the axes.
  input.PointerDown(900, 600);
  engine.Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 0.0f);
  // The press moved the reference point to 900, so this counts as 10 units and not 780.
  input.PointerMove(910, 600);
  engine.Step();
  EXPECT_FLOAT_EQ(Input::GetAxis("Mouse X"), 1.0f);
}

TEST_F(InputTest, TouchPhasesAcrossADrag) {
  input.PointerDown(100, 100);
  engine.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  Touch t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Began);
  EXPECT_EQ(t.deltaPosition, Vector2(0, 0));

  input.PointerMove(140, 90);
  engine.Step();
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Moved);
  EXPECT_EQ(t.position, Vector2(140, 90));
  EXPECT_EQ(t.deltaPosition, Vector2(40, -10));

  // With nothing fed, a held finger stays listed but turns Stationary and its delta returns to
  // zero.
  engine.Step();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));

  input.PointerDown(500, 500, 1);  // a second finger joins
  engine.Step();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));  // only finger 0 is the mouse

  // The release may come at a new place: 140 to 150 is still reported as a delta of 10 in the
  // frame the touch ends.
  input.PointerUp(150, 90);
  engine.Step();
  t = Input::GetTouch(0);
  EXPECT_EQ(t.phase, TouchPhase::Ended);
  EXPECT_EQ(t.deltaPosition, Vector2(10, 0));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  engine.Step();
  ASSERT_EQ(Input::touchCount(), 1);
  // The index is a place in the current list and not the finger's id: once finger 0 is gone,
  // finger 1 moves to index 0.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
}

TEST_F(InputTest, HorizontalAndVerticalFromArrowsAndWasd) {
  struct Case {
    std::vector<KeyCode> held;
    float horizontal, vertical;
  };
  // Opposite directions cancel across the two key sets, as with LeftArrow and D. Two keys for the
  // same direction do not add up: DownArrow with S gives -1, not -2.
  const std::vector<Case> cases = {
      {{}, 0, 0},
      {{KeyCode::RightArrow}, 1, 0},
      {{KeyCode::A}, -1, 0},
      {{KeyCode::LeftArrow, KeyCode::D}, 0, 0},
      {{KeyCode::W}, 0, 1},
      {{KeyCode::DownArrow, KeyCode::S}, 0, -1},
      {{KeyCode::UpArrow, KeyCode::LeftArrow}, -1, 1},
  };
  for (const Case& c : cases) {
    for (KeyCode k : c.held) input.KeyDown(k);
    engine.Step();
    EXPECT_FLOAT_EQ(Input::GetAxis("Horizontal"), c.horizontal) << c.held.size() << " keys";
    EXPECT_FLOAT_EQ(Input::GetAxis("Vertical"), c.vertical) << c.held.size() << " keys";
    // Releases the keys and runs a frame, so the next case starts with nothing held.
    for (KeyCode k : c.held) input.KeyUp(k);
    engine.Step();
  }
}

TEST_F(InputTest, UnknownAxisLogsOnceAndReadsZero) {
  EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
  EXPECT_EQ(Input::GetAxis("Jump"), 0.0f);
  int errors = 0;
  // Counts only errors that name the axis, so unrelated log lines do not disturb the result.
  for (const LogLine& l : Log::Lines())
    if (l.level == LogLevel::Error && l.text.find("'Jump'") != std::string::npos) ++errors;
  EXPECT_EQ(errors, 1);
}

TEST_F(InputTest, BadIndicesAndKeysAreLoggedAndSkipped) {
  input.PointerDown(1, 1);
  engine.Step();
  Log::Clear();
  // One finger is down, so index 1 is the first one past the end; the call returns a touch at the
  // origin.
  const Touch none = Input::GetTouch(1);
  EXPECT_EQ(none.position, Vector2(0, 0));
  EXPECT_FALSE(Input::GetMouseButton(3));
  EXPECT_FALSE(Input::GetMouseButton(-1));
  input.KeyDown(KeyCode::None);
  input.KeyDown(static_cast<KeyCode>(9999));
  input.PointerDown(std::numeric_limits<float>::quiet_NaN(), 0, 2);
  // The bad key codes and the NaN position are turned away when fed, so they never wait for a
  // frame.
  EXPECT_EQ(input.PendingEvents(), 0u);
  // One line for each bad call: the touch index, two mouse buttons, two keys and the NaN pointer.
  EXPECT_EQ(Log::Lines().size(), 6u);
  for (const LogLine& l : Log::Lines()) EXPECT_EQ(l.level, LogLevel::Error) << l.text;
  EXPECT_TRUE(Input::GetMouseButton(0));  // what was there is untouched
}

TEST_F(InputTest, LosingFocusReleasesEverythingHeld) {
  input.KeyDown(KeyCode::UpArrow);
  input.PointerDown(50, 50);
  engine.Step();
  // No KeyUp or PointerUp is fed. Losing focus must produce the releases itself, or the key and
  // finger would stay held after the application stops hearing about them.
  engine.SetApplicationFocus(false);
  engine.Step();
  EXPECT_TRUE(Input::GetKeyUp(KeyCode::UpArrow));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::anyKey());
  EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

TEST_F(InputTest, TiltAndBackKey) {
  input.SetTilt({0.25f, -0.5f, -0.8f});
  input.KeyDown(kBackKey);
  engine.Step();
  // Compared exactly, so the tilt has to arrive without scaling or smoothing.
  EXPECT_EQ(Input::acceleration(), Vector3(0.25f, -0.5f, -0.8f));
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::anyKeyDown());
}

TEST(KeyCodeNames, RoundTripAndShortForms) {
  for (int i = 1; i < kKeyCodeCount; ++i) {
    const KeyCode k = static_cast<KeyCode>(i);
    // Also catches two codes sharing a name, since parsing it could give back only one of them.
    EXPECT_EQ(KeyCodeFromName(KeyCodeName(k)), k) << KeyCodeName(k);
  }
  // A single letter may be lower case and a digit alone means the Alpha key, but longer names must
  // match in case, so "escape" is refused below.
  EXPECT_EQ(KeyCodeFromName("n"), KeyCode::N);
  EXPECT_EQ(KeyCodeFromName("7"), KeyCode::Alpha7);
  EXPECT_EQ(KeyCodeFromName("F11"), KeyCode::F11);
  EXPECT_FALSE(KeyCodeFromName("None").has_value());
  EXPECT_FALSE(KeyCodeFromName("escape").has_value());
}

}  // namespace
