#include <gtest/gtest.h>

#include <utility>

#include "engine/core/engine.h"
#include "engine/core/subsystem.h"

using namespace engine;

namespace {

template <int N>
struct Late : Subsystem {
  int frames = 0;
  void OnBeginFrame() override { ++frames; }
};

// Wants other services the first time its frame hook runs, as a button
// pressed by the input service may ask for the sound service.
struct Eager : Subsystem {
  int* lateFrames = nullptr;
  template <int... N>
  void MakeAll(std::integer_sequence<int, N...>) {
    (Engine::Current().Get<Late<N>>(), ...);
  }
  void OnBeginFrame() override {
    if (lateFrames) return;
    // Enough of them that the list of services must grow.
    MakeAll(std::make_integer_sequence<int, 40>{});
    lateFrames = &Engine::Current().Get<Late<0>>().frames;
  }
};

TEST(ServiceOrder, ServicesCreatedInsideAFrameHookJoinTheFrameLoopSafely) {
  Engine engine;
  engine.Scenes().CreateScene("Test");
  Eager& eager = engine.Get<Eager>();
  engine.Step(1.0f / 60);
  ASSERT_NE(eager.lateFrames, nullptr);
  engine.Step(1.0f / 60);
  EXPECT_GE(*eager.lateFrames, 1);
}

}  // namespace
