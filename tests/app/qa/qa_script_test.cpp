// The automation driver in-process: a small build list of its own, so these
// tests pin the driver and not the game's content.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/harness/game_host.h"
#include "app/qa/script_runner.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"

using namespace engine;
using nlohmann::json;

namespace {

// Has one handler for each kind of argument a call can carry (none, float, string and object) and
// records what arrived, so a test can read it back.
class Counter : public Component {
  TR_COMPONENT(Counter, Component)
 public:
  static Ref<Counter> instance;
  int hits = 0;
  float level = 0;
  std::string said;
  Ref<GameObject> picked;
  // Each newly woken Counter takes over the instance, so after a scene is loaded again the tests
  // read the new one, with its counts at zero.
  void Awake() override { instance = this; }
  void Hit() { ++hits; }
  void SetLevel(float v) { level = v; }
  void Say(std::string s) { said = std::move(s); }
  void Pick(GameObject* g) { picked = g; }
};
Ref<Counter> Counter::instance;
TR_DEFINE_COMPONENT(Counter) {
  ops.Add("Hit", &Counter::Hit);
  ops.Add("SetLevel", &Counter::SetLevel);
  ops.Add("Say", &Counter::Say);
  ops.Add("Pick", &Counter::Pick);
  // Scripts name the component type and no object, and this supplies the live Counter for it.
  ops.SetSingleInstance([] { return Counter::instance.Get(); });
}

// Sets up one object for each outcome the tests need. The tap points in the expected messages put
// the canvas centre at (640, 360), which is where HitButton sits, and positions are offsets from
// there.
void BuildTestScene(Scene& s) {
  GameObject& root = MakeCanvas(s, "Root").gameObject();
  Counter& c = root.AddComponent<Counter>();
  MakeButton(root, "HitButton", "Hit", {Ref<Component>(&c), "Hit", {}});
  GameObject& slider = root.AddChild("LevelSlider");
  // The listener has no fixed argument; the test expects the slider's new value to reach SetLevel.
  slider.AddComponent<Slider>().onValueChanged.push_back({Ref<Component>(&c), "SetLevel", {}});
  GameObject& label = root.AddChild("Label");
  label.AddComponent<Text>().text = "hello";
  GameObject& hidden = root.AddChild("Hidden");
  hidden.AddComponent<Image>().fillAmount = 0.25f;
  // Switched off but still in the scene, so a dump reports it as existing and inactive while a
  // press is refused.
  hidden.SetActive(false);
  // Beside the hit button: one under a panel, one switched off, one past the edge.
  MakeButton(root, "Covered", "Covered").GetComponent<RectTransform>()->anchoredPosition = {0, 200};
  // Made after Covered and at the same place, so it lies on top and catches the tap. Swapping the
  // two lines would uncover the button.
  MakeImage(root, "Cover", "").GetComponent<RectTransform>()->anchoredPosition = {0, 200};
  Button& locked = MakeButton(root, "Locked", "Locked");
  locked.interactable = false;
  locked.GetComponent<RectTransform>()->anchoredPosition = {0, -200};
  // 640 + 900 puts the centre at x 1540, off the screen.
  MakeButton(root, "Far", "Far").GetComponent<RectTransform>()->anchoredPosition = {900, 0};
}

// The member order matters: runner is built from host and out, so both must be declared before it.
struct QaScriptTest : ::testing::Test {
  app::GameHost host{[] {
    app::HostOptions o;
    o.buildList = {{"Test", BuildTestScene}, {"Other", [](Scene& s) { s.CreateObject("O"); }}};
    return o;
  }()};
  std::ostringstream out;
  qa::ScriptRunner runner{host, out, false};

  // Repeated calls share one host, so the scene and the store carry over from one script to the
  // next.
  int Run(const std::string& script) {
    std::istringstream in(script);
    return runner.Run(in, "t.qa");
  }
  // Drops the final newline, then takes what follows the last one left. With a single line rfind
  // finds nothing, and npos + 1 wraps to 0, which selects the whole text. There must be some
  // output, since pop_back needs a character.
  json LastDump() {
    std::string text = out.str();
    text.pop_back();
    return json::parse(text.substr(text.rfind('\n') + 1));
  }
};

TEST_F(QaScriptTest, CallsPressesSlidesAndDumps) {
  ASSERT_EQ(Run("start Test\n"
                "call Counter.Hit\n"
                "press HitButton   # a comment\n"
                "slider LevelSlider 0.5\n"
                "call Counter.Say two words\n"
                "call Counter.Pick Label\n"
                "set int Coins 700\n"
                "set float Volume 0.5\n"
                "wait 0.5\n"
                "dump Label Hidden Missing\n"),
            0)
      << runner.error();
  Counter* c = Counter::instance.Get();
  ASSERT_NE(c, nullptr);
  // One hit from the call and one from the press.
  EXPECT_EQ(c->hits, 2);
  EXPECT_FLOAT_EQ(c->level, 0.5f);
  EXPECT_EQ(c->said, "two words");
  EXPECT_EQ(c->picked->name, "Label");

  const json d = LastDump();
  // The press took two frames, as a finger's tap does.
  EXPECT_NEAR(d["time"].get<double>(), 0.5 + 2.0 / 60, 0.005);
  EXPECT_EQ(d["scenes"], json::array({"Test"}));
  EXPECT_EQ(d["store"]["Coins"]["type"], "int");
  EXPECT_EQ(d["store"]["Coins"]["value"], 700);
  EXPECT_EQ(d["store"]["Volume"]["type"], "float");
  EXPECT_EQ(d["objects"]["Label"]["text"], "hello");
  EXPECT_EQ(d["objects"]["Hidden"]["exists"], true);
  EXPECT_EQ(d["objects"]["Hidden"]["active"], false);
  EXPECT_DOUBLE_EQ(d["objects"]["Hidden"]["fill"].get<double>(), 0.25);
  EXPECT_EQ(d["objects"]["Missing"]["exists"], false);
  // These depend on the run, so only their presence is checked.
  for (const char* key :
       {"realtime", "timeScale", "listenerVolume", "audioPaused", "events", "links", "log"})
    EXPECT_TRUE(d.contains(key)) << key;
}

TEST_F(QaScriptTest, ErrorsNameWhatIsUnknown) {
  struct Case {
    const char* script;
    const char* message;
  };
  // The number after the file name is the script line that failed. Two limits meet in the frame
  // cases: 2147483647 still parses as an int but passes the day's 86400 * 60 = 5184000 frames,
  // while 99999999999 does not fit an int and is refused as a number.
  const Case cases[] = {
      {"start Test\nfly away\n", "t.qa:2: unknown command 'fly'"},
      {"start Nowhere\n", "t.qa:1: unknown scene 'Nowhere'"},
      {"start Test\ncall Ghost.Hit\n", "t.qa:2: no live component of type 'Ghost'"},
      {"start Test\ncall Counter.Jump\n", "t.qa:2: Counter has no operation 'Jump'"},
      {"start Test\ncall Counter.SetLevel high\n",
       "t.qa:2: Counter.SetLevel takes a float argument, not 'high'"},
      {"start Test\ncall Counter.Pick Nobody\n", "t.qa:2: unknown object 'Nobody'"},
      {"start Test\ncall Counter.Hit twice\n",
       "t.qa:2: Counter.Hit takes no argument, not 'twice'"},
      {"start Test\ncall Counter.SetLevel\n", "t.qa:2: Counter.SetLevel needs a float argument"},
      {"start Test\ncall Counter.Pick\n", "t.qa:2: Counter.Pick needs a object argument"},
      {"start Test\npress Nobody\n", "t.qa:2: no active object named 'Nobody'"},
      {"start Test\npress Hidden\n", "t.qa:2: press: object 'Hidden' is inactive"},
      {"start Test\npress Label\n", "t.qa:2: object 'Label' has no button"},
      {"start Test\npress Covered\n",
       "t.qa:2: press: button 'Covered' is covered: the tap at (640, 560) is caught by 'Cover'"},
      {"start Test\npress Locked\n", "t.qa:2: press: button 'Locked' is not interactable"},
      {"start Test\npress Far\n",
       "t.qa:2: press: button 'Far' is off screen, its centre at (1540, 360)"},
      {"start Test\ntap 10 nan\n", "t.qa:2: tap: '10 nan' is not a point in pixels"},
      {"start Test\nslider HitButton 1\n", "t.qa:2: object 'HitButton' has no slider"},
      {"set int Coins lots\n", "t.qa:1: set int: 'lots' is not an integer"},
      {"wait soon\n", "t.qa:1: wait: 'soon' is not a number of seconds"},
      {"wait inf\n", "t.qa:1: wait: 'inf' is not a number of seconds"},
      {"wait nan\n", "t.qa:1: wait: 'nan' is not a number of seconds"},
      {"wait -1\n", "t.qa:1: wait: '-1' is not a number of seconds"},
      {"wait 1e38\n", "t.qa:1: wait: 1e38 s is longer than a day (86400 s)"},
      {"wait 86401\n", "t.qa:1: wait: 86401 s is longer than a day (86400 s)"},
      {"frames -3\n", "t.qa:1: frames: '-3' is not a number of frames"},
      {"frames 2147483647\n",
       "t.qa:1: frames: 2147483647 frames are longer than a day (5184000 frames)"},
      {"frames 99999999999\n", "t.qa:1: frames: '99999999999' is not a number of frames"},
      {"boot now\n", "t.qa:1: usage: boot"},
      {"press\n", "t.qa:1: usage: press NAME"},
      {"start Test\nautopilot maybe\n", "t.qa:2: autopilot: on or off, not 'maybe'"},
      {"start Test\nautopilot on\n", "t.qa:2: autopilot: no car in play"},
  };
  for (const Case& c : cases) {
    // A new runner for each case keeps errors apart, but the host is shared, so a script without a
    // start runs in whatever scene the case before left.
    qa::ScriptRunner fresh(host, out, false);
    std::istringstream in(c.script);
    EXPECT_EQ(fresh.Run(in, "t.qa"), 2) << c.script;
    EXPECT_EQ(fresh.error(), c.message);
  }
}

TEST_F(QaScriptTest, ATapReachesWhateverIsUnderThePoint) {
  // The first point is HitButton's centre and the second touches nothing that counts, yet a tap on
  // empty space is no error.
  ASSERT_EQ(Run("start Test\ntap 640 360\ntap 10 10\n"), 0) << runner.error();
  EXPECT_EQ(Counter::instance->hits, 1);
}

TEST_F(QaScriptTest, ADumpIsOneValidJsonLineWhateverTheStoreHolds) {
  // JSON has no infinity, so these values are expected back as strings, with their type still
  // float.
  host.SetFloat("Huge", INFINITY);
  host.SetFloat("Tiny", -INFINITY);
  // Neither byte is valid UTF-8 here: FF never occurs in it, and C3 must be followed by a
  // continuation byte, not a K. Such bytes come out as visible \x escapes, while the well-formed
  // key on the next line stays as it is.
  host.SetInt(std::string("Bad\xff\xc3Key"), 3);
  host.SetInt("Caf\xc3\xa9", 4);
  // These three bytes would encode a surrogate, which UTF-8 forbids, so each one is escaped.
  engine::Log::Warning(std::string("odd \xed\xa0\x80 text"));
  ASSERT_EQ(Run("dump\n"), 0) << runner.error();
  const std::string text = out.str();
  // A raw newline inside the dump would break readers that take it line by line, as LastDump does.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1);
  const json d = LastDump();
  const json& store = d["store"];
  for (const char* key : {"Huge", "Tiny", "Bad\\xFF\\xC3Key", "Caf\xc3\xa9"})
    ASSERT_TRUE(store.contains(key)) << key;
  EXPECT_EQ(store["Huge"]["value"], "inf");
  EXPECT_EQ(store["Tiny"]["value"], "-inf");
  EXPECT_EQ(store["Huge"]["type"], "float");
  EXPECT_EQ(store["Bad\\xFF\\xC3Key"]["value"], 3);
  EXPECT_EQ(store["Caf\xc3\xa9"]["value"], 4);
  EXPECT_EQ(d["log"].back(), "odd \\xED\\xA0\\x80 text");
}

TEST_F(QaScriptTest, TheSummarySaysInWordsWhereTheRunWentAndWhatItEarned) {
  // The coins figure is read from the TotalPoints key, not from a key called Coins.
  ASSERT_EQ(Run("start Test\nstart Other\nset int TotalPoints 750\nsummary\n"), 0)
      << runner.error();
  EXPECT_EQ(out.str(),
            "Scenes reached: Test, Other\n"
            "Coins: 750\n"
            "Adverts requested: 0\n"
            "Adverts shown: 0\n");
}

// Cards and buttons name their labels alike; a path tells them apart.
TEST_F(QaScriptTest, ADumpFindsAnObjectByAPathOfNames) {
  // The last path has a real parent and an unknown child; it must be reported as not existing and
  // must not fail the dump.
  ASSERT_EQ(Run("start Test\ndump HitButton/Text Covered/Text Root/Label HitButton/Nothing\n"), 0)
      << runner.error();
  const json d = LastDump();
  EXPECT_EQ(d["objects"]["HitButton/Text"]["text"], "Hit");
  EXPECT_EQ(d["objects"]["Covered/Text"]["text"], "Covered");
  EXPECT_EQ(d["objects"]["Root/Label"]["text"], "hello");
  EXPECT_EQ(d["objects"]["HitButton/Nothing"]["exists"], false);
}

// Once the game has quit (the exit dialogue's YES) no frame runs, so the next
// command must not pretend to.
TEST_F(QaScriptTest, ACommandAfterTheGameQuitSaysSoAndStops) {
  EXPECT_EQ(Run("start Test\ncall Counter.Hit\n"), 0);
  // Quits through the engine and not by a script command, so the next runner starts on a game that
  // is already over.
  host.engine().Quit();
  qa::ScriptRunner after(host, out, false);
  std::istringstream in("call Counter.Hit\nwait 1\n");
  EXPECT_EQ(after.Run(in, "t.qa"), 2);
  EXPECT_EQ(after.error(),
            "t.qa:1: the game has quit; 'call Counter.Hit' and the rest are not run");
  // Still the one hit from before the quit, so the refused call never reached the component.
  EXPECT_EQ(Counter::instance->hits, 1);
  EXPECT_NE(out.str().find("the game has quit"), std::string::npos);
}

// A quit inside the script is a normal end: the remaining lines are dropped and the status is 0,
// unlike a script started after the game has quit, which returns 2.
TEST_F(QaScriptTest, QuitStopsTheScript) {
  EXPECT_EQ(Run("start Test\nquit\ncall Counter.Hit\n"), 0);
  EXPECT_EQ(Counter::instance->hits, 0);
}

TEST_F(QaScriptTest, PauseAndFocusReachComponents) {
  struct Watcher : Component {
    std::vector<std::string> seen;
    void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { seen.push_back(f ? "focus" : "blur"); }
  };
  ASSERT_EQ(Run("start Test\n"), 0);
  // The reference stays good through the next run because that script loads no scene.
  auto& w = Find("Root")->AddComponent<Watcher>();
  ASSERT_EQ(Run("pause\nresume\nblur\nfocus\n"), 0);
  // Comparing the whole list pins the order and also that each command reaches the component
  // exactly once.
  EXPECT_EQ(w.seen, (std::vector<std::string>{"pause", "resume", "blur", "focus"}));
}

}  // namespace

namespace {

// A button whose handler loads another scene at once must not pull its own
// scene away while the click is still running.
class Leaver : public engine::Component {
  TR_COMPONENT(Leaver, engine::Component)
 public:
  // Loads from inside the click handler, while the button that called it is still in use.
  void Leave() { engine::Engine::Current().Scenes().LoadScene("Other"); }
};
TR_DEFINE_COMPONENT(Leaver) {
  ops.Add("Leave", &Leaver::Leave);
}

TEST(QaPress, AButtonThatLoadsASceneSynchronouslyIsSafe) {
  app::HostOptions o;
  o.buildList = {{"Here",
                  [](Scene& s) {
                    GameObject& canvas = MakeCanvas(s, "Canvas").gameObject();
                    Leaver& l = canvas.AddComponent<Leaver>();
                    MakeButton(canvas, "Door", "Leave", {Ref<Component>(&l), "Leave", {}});
                  }},
                 {"Other", [](Scene& s) { s.CreateObject("Beyond"); }}};
  app::GameHost host(o);
  ASSERT_TRUE(host.Start("Here").ok);
  // Press has to return normally although its own button's scene is replaced during the call.
  ASSERT_TRUE(host.Press("Door").ok);
  EXPECT_NE(host.engine().Scenes().Find("Beyond"), nullptr);
  // Together with the check above, this shows the switch is complete when Press returns: the new
  // scene's object is there and the old button is gone.
  EXPECT_EQ(host.engine().Scenes().FindAny("Door"), nullptr);
}

}  // namespace
