/*
 * Drives delayed calls, coroutine waits, fixed steps and seeded random numbers through an engine
 * whose frames the tests run by hand. One object carries both a Recorder, which the tests call by
 * operation name, and a Sequencer, whose routines append to a list as they pass each wait. A test
 * starts a call or routine, moves the clock with RunFrames or Advance, then compares counters and
 * lists with the time gone by.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "recorder.h"

using namespace engine;

namespace {

struct Sequencer : Component {
  std::vector<std::string> steps;
  // Building the routine must not run its body: RoutineCannotStartOnAnInactiveObject creates this
  // one, has it refused, and expects no "begin".
  Routine GameClock() {
    steps.push_back("begin");
    co_await Wait(1.0f);
    steps.push_back("after 1s");
    co_await NextFrame();
    steps.push_back("next frame");
  }
  Routine RealClock() {
    co_await WaitRealtime(1.0f);
    steps.push_back("real 1s");
  }
  Routine Child() {
    co_await Wait(0.5f);
    steps.push_back("child");
  }
  Routine Parent() {
    co_await Child();
    steps.push_back("parent");
  }
  Routine SelfDeactivating() {
    co_await NextFrame();
    gameObject().SetActive(false);
    steps.push_back("still running until the next wait");
    co_await NextFrame();
    steps.push_back("never");
  }
};

// Member order matters: the references below point into the engine, so it has to be built first.
struct TimingTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Test");
  GameObject& holder = scene.CreateObject("Holder");
  Recorder& rec = holder.AddComponent<Recorder>();
  Sequencer& seq = holder.AddComponent<Sequencer>();
};

TEST_F(TimingTest, InvokeFiresAfterItsDelayInGameTime) {
  rec.Invoke("Ping", 0.5f);
  EXPECT_TRUE(rec.IsInvoking("Ping"));
  engine.RunFrames(29);  // 0.483 s
  EXPECT_EQ(rec.pings, 0);
  engine.RunFrames(1);  // 0.5 s
  EXPECT_EQ(rec.pings, 1);
  EXPECT_FALSE(rec.IsInvoking());
}

TEST_F(TimingTest, TimeScaleZeroFreezesGameTimeButNotRealTime) {
  rec.Invoke("Ping", 0.5f);
  seq.StartRoutine(seq.GameClock());
  seq.StartRoutine(seq.RealClock());
  Time::SetTimeScale(0);
  engine.Advance(3.0f);
  EXPECT_EQ(rec.pings, 0);
  // "begin" comes before any wait, so it needs no game time; "real 1s" shows the other clock still
  // moved.
  EXPECT_EQ(seq.steps, (std::vector<std::string>{"begin", "real 1s"}));
  EXPECT_FLOAT_EQ(Time::time(), 0.0f);
  EXPECT_NEAR(Time::unscaledTime(), 3.0f, 1e-3);
  Time::SetTimeScale(1);
  // Covers the 0.5 s call and the 1 s wait, with about 0.1 s left for the extra frame that
  // NextFrame takes.
  engine.Advance(1.1f);
  EXPECT_EQ(rec.pings, 1);
  EXPECT_EQ(seq.steps, (std::vector<std::string>{"begin", "real 1s", "after 1s", "next frame"}));
}

TEST_F(TimingTest, RepeatingCallsAndCancellation) {
  rec.InvokeRepeating("Ping", 0.1f, 0.25f);
  rec.Invoke("SetValue", 0.2f);  // needs an argument: refused at firing with a log line
  engine.Advance(1.0f);
  // The next call would fall at 1.10 s, inside the second Advance, so the unchanged count below
  // proves the cancellation.
  EXPECT_EQ(rec.pings, 4);  // 0.1, 0.35, 0.6, 0.85
  rec.CancelInvoke("Ping");
  engine.Advance(1.0f);
  EXPECT_EQ(rec.pings, 4);
  EXPECT_TRUE(Log::Contains("Recorder.SetValue needs a int argument"));
}

TEST_F(TimingTest, UnknownOperationIsRefusedWithALogLine) {
  Log::Clear();
  // An unknown name is refused when it is scheduled, whereas a missing argument shows up only at
  // firing.
  rec.Invoke("Nope", 0.1f);
  EXPECT_FALSE(rec.IsInvoking());
  EXPECT_TRUE(Log::Contains("Invoke: Recorder has no operation 'Nope'"));
  EXPECT_FALSE(rec.Call("Nope"));
  EXPECT_TRUE(rec.Call("SetValue", Arg("42")));
  EXPECT_EQ(rec.lastArg, 42);
  EXPECT_TRUE(rec.Call("SetValue", Arg("4x")));  // found, but the argument is refused
  // A lenient parse of "4x" would have left 4 here.
  EXPECT_EQ(rec.lastArg, 42);
}

TEST_F(TimingTest, CallsEndWithTheirComponent) {
  rec.Invoke("Ping", 0.5f);
  Destroy(&rec);
  engine.Advance(1.0f);
  // Asks the scheduler, because rec may no longer be used once destroyed.
  EXPECT_EQ(engine.GetScheduler().PendingCount(), 0u);
}

TEST_F(TimingTest, ChildRoutineResumesItsParent) {
  seq.StartRoutine(seq.Parent());
  engine.Advance(0.4f);
  EXPECT_TRUE(seq.steps.empty());
  engine.Advance(0.2f);
  EXPECT_EQ(seq.steps, (std::vector<std::string>{"child", "parent"}));
  EXPECT_EQ(engine.RoutineCount(), 0u);
}

TEST_F(TimingTest, RoutineStopsWhenItsObjectIsDeactivated) {
  seq.StartRoutine(seq.GameClock());
  engine.Advance(0.5f);
  holder.SetActive(false);
  // Switching back on at once shows that deactivation ends a routine rather than pausing it.
  holder.SetActive(true);
  engine.Advance(2.0f);
  EXPECT_EQ(seq.steps, (std::vector<std::string>{"begin"}));
  EXPECT_EQ(engine.RoutineCount(), 0u);
}

TEST_F(TimingTest, RoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
  seq.StartRoutine(seq.SelfDeactivating());
  engine.RunFrames(4);
  EXPECT_EQ(seq.steps, (std::vector<std::string>{"still running until the next wait"}));
  EXPECT_EQ(engine.RoutineCount(), 0u);
}

TEST_F(TimingTest, RoutineCannotStartOnAnInactiveObject) {
  holder.SetActive(false);
  EXPECT_EQ(seq.StartRoutine(seq.GameClock()), 0u);
  EXPECT_TRUE(seq.steps.empty());
}

TEST_F(TimingTest, FixedStepsFollowGameTime) {
  struct Physics : Component {
    int steps = 0;
    float dt = 0;
    void FixedUpdate() override {
      ++steps;
      dt = Time::deltaTime();
    }
  };
  auto& p = holder.AddComponent<Physics>();
  engine.Advance(1.0f);
  // One second holds 1 / 0.02 = 50 steps; the margin of one allows for rounding in the accumulated
  // time.
  EXPECT_NEAR(p.steps, 50, 1);
  EXPECT_FLOAT_EQ(p.dt, 0.02f);
  Time::SetTimeScale(0);
  const int before = p.steps;
  engine.Advance(1.0f);
  EXPECT_EQ(p.steps, before);
}

TEST_F(TimingTest, SeededRandomRepeats) {
  Random::Seed(7);
  std::vector<int> a;
  for (int i = 0; i < 5; ++i) a.push_back(Random::Range(0, 100));
  Random::Seed(7);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Random::Range(0, 100), a[static_cast<size_t>(i)]);
  EXPECT_EQ(Random::Range(5, 5), 5);
  for (int i = 0; i < 100; ++i) {
    const float f = Random::Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
  }
}

}  // namespace
