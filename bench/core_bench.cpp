// Frame costs of the runtime: the floor of an empty frame, a crowded scene,
// and the scheduler and routine runner under load.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"

using namespace engine;

namespace {

struct Spinner : Component {
  TR_COMPONENT(Spinner, Component)
  float angle = 0;
  int fired = 0;
  void Update() override { angle += Time::deltaTime(); }
  void Fire() { ++fired; }
  Routine Tick() {
    for (;;) co_await NextFrame();
  }
  Routine Sleep(float seconds) {
    for (;;) co_await Wait(seconds);
  }
};
TR_DEFINE_COMPONENT(Spinner) {
  ops.Add("Fire", &Spinner::Fire);
}

void BM_EmptyFrame(benchmark::State& state) {
  Engine engine;
  engine.Scenes().CreateScene("Empty");
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_EmptyFrame);

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Crowd");
  for (int i = 0; i < state.range(0); ++i) scene.CreateObject("o").AddComponent<Spinner>();
  engine.Step();
  for (auto _ : state) engine.Step();
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(10000);

// 10,000 calls pending far in the future: what they cost a frame that fires none.
void BM_FrameWithPendingCalls(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Calls");
  auto& s = scene.CreateObject("o").AddComponent<Spinner>();
  for (int i = 0; i < 10000; ++i) s.Invoke("Fire", 1e6f + static_cast<float>(i));
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_FrameWithPendingCalls);

// Cost of one firing: every frame fires a batch of calls due now.
void BM_ScheduledCallFiring(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Calls");
  auto& s = scene.CreateObject("o").AddComponent<Spinner>();
  for (int i = 0; i < 10000; ++i) s.Invoke("Fire", 1e6f);
  const int batch = 1000;
  for (auto _ : state) {
    for (int i = 0; i < batch; ++i) s.Invoke("Fire", 0);
    engine.Step();
  }
  state.SetItemsProcessed(state.iterations() * batch);
}
BENCHMARK(BM_ScheduledCallFiring);

// 1,000 routines resumed every frame.
void BM_FrameWithRunningRoutines(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Routines");
  auto& s = scene.CreateObject("o").AddComponent<Spinner>();
  for (int i = 0; i < 1000; ++i) s.StartRoutine(s.Tick());
  engine.Step();
  for (auto _ : state) engine.Step();
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWithRunningRoutines);

// 1,000 routines waiting on timers that do not fire: the idle cost.
void BM_FrameWithWaitingRoutines(benchmark::State& state) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Routines");
  auto& s = scene.CreateObject("o").AddComponent<Spinner>();
  for (int i = 0; i < 1000; ++i) s.StartRoutine(s.Sleep(1e6f));
  for (auto _ : state) engine.Step();
}
BENCHMARK(BM_FrameWithWaitingRoutines);

}  // namespace

BENCHMARK_MAIN();
