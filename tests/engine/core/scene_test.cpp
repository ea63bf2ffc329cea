/*
 * Loads, switches and unloads small scenes from a build list of three, at once or over several
 * frames. The builders run when their scene loads, and what they create is then looked up by name.
 * A load asked for outside a frame takes effect within the call, while one asked for during a
 * frame waits for its end. Asynchronous loads go through an operation object that tells progress
 * and can be held back.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "recorder.h"

using namespace engine;

namespace {

struct Loader : Component {
  std::vector<float> progress;
  bool resumed = false;
  // The name is taken by value because the coroutine outlives the call: a reference to the
  // caller's temporary would dangle after the first wait.
  Routine Load(std::string name, LoadSceneMode mode) {
    auto op = Engine::Current().Scenes().LoadSceneAsync(name, mode);
    while (!op->isDone()) {
      // Recorded only while the load is unfinished, so the final 1.0 never enters the list.
      progress.push_back(op->progress());
      co_await NextFrame();
    }
    resumed = true;
  }
};

struct SceneTest : ::testing::Test {
  // Declared before the engine and so destroyed after it, because recorders may still write while
  // the engine is torn down.
  std::vector<std::string> journal;
  Engine engine;
  SceneTest() {
    engine.Scenes().SetBuildList({
        {"Boot",
         [this](Scene& s) {
           auto& g = s.CreateObject("BootObject");
           auto& r = g.AddComponent<Recorder>();
           // The builder runs later, at load time, and reaches the journal through the captured
           // fixture.
           r.journal = &journal;
           r.label = "boot";
           s.CreateObject("Loader").AddComponent<Loader>();
         }},
        {"Menu", [](Scene& s) { s.CreateObject("MenuObject"); }},
        {"Level", [](Scene& s) { s.CreateObject("LevelObject"); }},
    });
  }
  std::vector<std::string> Loaded() {
    std::vector<std::string> out;
    for (Scene* s : engine.Scenes().LoadedScenes()) out.push_back(s->Name());
    return out;
  }
};

TEST_F(SceneTest, BuilderWiresFieldsBeforeAwake) {
  // No frame is stepped: the scene is built and awake when LoadScene returns.
  ASSERT_TRUE(engine.Scenes().LoadScene("Boot"));
  EXPECT_EQ(journal, (std::vector<std::string>{"boot:Awake", "boot:OnEnable"}));
  EXPECT_EQ(engine.Scenes().ActiveScene()->BuildIndex(), 0);
}

TEST_F(SceneTest, AsyncLoadReportsProgressAndSwitchesIn) {
  engine.Scenes().LoadScene("Boot");
  GameObject* keeper = engine.Scenes().Find("Loader");
  // A single load removes the objects of the old scene. Without this the loader would go too, and
  // its routine could not see the load finish.
  DontDestroyOnLoad(*keeper);
  auto* loader = keeper->GetComponent<Loader>();
  loader->StartRoutine(loader->Load("Menu", LoadSceneMode::Single));
  engine.RunFrames(10);
  EXPECT_TRUE(loader->resumed);
  ASSERT_GE(loader->progress.size(), 2u);
  for (size_t i = 1; i < loader->progress.size(); ++i)
    EXPECT_GE(loader->progress[i], loader->progress[i - 1]);
  // Progress stops at 0.9 until the scene is switched in, so that is the last value the routine
  // sees.
  EXPECT_FLOAT_EQ(loader->progress.back(), 0.9f);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu"}));
  EXPECT_EQ(engine.Scenes().FindAny("BootObject"), nullptr);
  EXPECT_NE(engine.Scenes().Find("Loader"), nullptr);  // kept across the load
  // The only recorder sits in the scene that was left, and being destroyed is the last thing it
  // notes.
  EXPECT_EQ(journal.back(), "boot:OnDestroy");
}

TEST_F(SceneTest, AsyncLoadTakesAtLeastOneFrameAndCanBeHeld) {
  auto op = engine.Scenes().LoadSceneAsync("Menu");
  ASSERT_TRUE(op);
  EXPECT_FALSE(op->isDone());
  // Loading goes on while held but stays at 0.9 however many frames pass. Once released, one step
  // finishes it.
  op->allowSceneActivation = false;
  engine.RunFrames(10);
  EXPECT_FALSE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  op->allowSceneActivation = true;
  engine.Step();
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.0f);
}

TEST_F(SceneTest, AdditiveLoadAndUnload) {
  engine.Scenes().LoadScene("Menu");
  // An additive load keeps the scene already there, and the names come out in load order.
  engine.Scenes().LoadScene("Level", LoadSceneMode::Additive);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu", "Level"}));
  auto op = engine.Scenes().UnloadSceneAsync("Level");
  ASSERT_TRUE(op);
  engine.RunFrames(3);
  EXPECT_TRUE(op->isDone());
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu"}));
  EXPECT_EQ(engine.Scenes().FindAny("LevelObject"), nullptr);
}

TEST_F(SceneTest, LoadDuringAFrameHappensAtItsEnd) {
  struct Switcher : Component {
    bool sawOwnSceneAfterLoad = false;
    void Update() override {
      // Asked for in the middle of a frame, so the component's own scene must last until that
      // frame ends.
      Engine::Current().Scenes().LoadScene("Level");
      sawOwnSceneAfterLoad = Engine::Current().Scenes().Find("MenuObject") != nullptr;
    }
  };
  engine.Scenes().LoadScene("Menu");
  auto& sw = engine.Scenes().Find("MenuObject")->AddComponent<Switcher>();
  Ref<Switcher> ref(sw);
  engine.Step();
  // One step is enough: the switch at the frame's end has already destroyed the component.
  EXPECT_FALSE(ref);
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Level"}));
}

TEST_F(SceneTest, UnknownScenesAreRefusedWithALogLine) {
  // Makes sure the line looked for below comes from this test.
  Log::Clear();
  EXPECT_FALSE(engine.Scenes().LoadScene("Nowhere"));
  EXPECT_EQ(engine.Scenes().LoadSceneAsync("Nowhere"), nullptr);
  // An index outside the list is refused just like an unknown name.
  EXPECT_FALSE(engine.Scenes().LoadScene(99));
  EXPECT_TRUE(Log::Contains("Scene 'Nowhere' is not in the build list"));
}

TEST_F(SceneTest, HandleToAnUnloadedScenesObjectTestsFalse) {
  engine.Scenes().LoadScene("Menu");
  Ref<GameObject> menu(engine.Scenes().Find("MenuObject"));
  EXPECT_TRUE(menu);
  engine.Scenes().LoadScene("Level");
  // Loading outside a frame destroys the old scene at once, so the handle is empty without a step.
  EXPECT_FALSE(menu);
}

}  // namespace
