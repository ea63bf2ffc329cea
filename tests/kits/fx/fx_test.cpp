// The effects kit: particles on the engine's particle renderer, the blur
// switch and the breakable pane.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/comfort_settings.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "kits/fx/breakable_glass.h"
#include "kits/fx/particle_emitter.h"
#include "kits/fx/radial_blur.h"

using namespace engine;

namespace {

TEST(ParticleEmitter, AStreamFlowsWhilePlayingAndFadesOutAfterStop) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Fx");
  auto& flames = scene.CreateObject("Flames").AddComponent<fx::ParticleEmitter>();
  fx::MakeFlames(flames);
  // The test adds no ParticleRenderer itself, so the emitter's object must already carry one here;
  // the dereference relies on it.
  auto& drawn = *flames.gameObject().GetComponent<ParticleRenderer>();
  // Frames pass without Play to show that the stream doesn't start on its own.
  engine.RunFrames(10);
  EXPECT_TRUE(drawn.particles.empty());
  flames.Play();
  engine.RunFrames(20);
  EXPECT_GT(drawn.particles.size(), 10u);
  // They leave along the emitter's back.
  EXPECT_LT(drawn.particles.front().position.z, -0.5f);
  flames.Stop();
  // These frames must outlast the longest-lived flame, since Stop is expected to let live
  // particles fade rather than remove them. A longer lifetime in MakeFlames needs a longer run
  // here.
  engine.RunFrames(60);
  EXPECT_TRUE(drawn.particles.empty());
}

TEST(ParticleEmitter, ABurstIsCappedAndFalls) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Fx");
  auto& confetti = scene.CreateObject("Confetti").AddComponent<fx::ParticleEmitter>();
  fx::MakeConfetti(confetti);
  confetti.maxParticles = 30;
  // Asks for 100 against a limit of 30. The count is read before any frame runs, so Emit has to
  // create the particles at once.
  confetti.Emit(100);
  EXPECT_EQ(confetti.liveCount(), 30u);
  engine.RunFrames(100);
  // Starting from 0 means an empty particle list fails the check below, so some confetti must
  // still be alive after the 100 frames.
  float lowest = 0;
  for (const auto& p : confetti.gameObject().GetComponent<ParticleRenderer>()->particles)
    lowest = std::min(lowest, p.position.y);
  EXPECT_LT(lowest, -0.5f);
}

// Reduced flashes keep a quarter of every burst and stream, never none.
TEST(ParticleEmitter, ReducedFlashesThinBurstsAndStreams) {
  struct Case {
    bool reduced;
    int burst;
    // A quarter of 100 is 25; a quarter of 2 is only 0.5, yet one particle must remain.
    size_t burstMade;
  } cases[] = {{false, 100, 100}, {true, 100, 25}, {true, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.burst);
    Engine engine;
    Scene& scene = engine.Scenes().CreateScene("Fx");
    // The setting is reached through a static call, not through this engine. Every case writes it,
    // true or false, so none depends on what the case before left behind.
    ComfortSettings::Current().reducedFlashes = c.reduced;
    auto& confetti = scene.CreateObject("Confetti").AddComponent<fx::ParticleEmitter>();
    fx::MakeConfetti(confetti);
    // Longer than the second of streaming below, so no particle expires before it is counted and
    // liveCount equals the number made.
    confetti.lifetime = 10;
    confetti.Emit(c.burst);
    EXPECT_EQ(confetti.liveCount(), c.burstMade);
    // Removes the burst so that the next count holds the stream alone: 60 a second for one second
    // gives 60, or 15 when reduced.
    confetti.Clear();
    confetti.rate = 60;
    confetti.Play();
    engine.RunFrames(60);  // one second of stream
    EXPECT_NEAR(static_cast<float>(confetti.liveCount()), c.reduced ? 15.0f : 60.0f, 2.0f);
  }
}

TEST(RadialBlur, TheSwitchBlursTheCameraOnlyWhileOn) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Fx");
  GameObject& g = scene.CreateObject("Cam");
  auto& cam = g.AddComponent<Camera>();
  auto& blur = g.AddComponent<fx::RadialBlur>();
  // No frame is run in this test: adding the component and switching it must each reach the camera
  // immediately.
  EXPECT_GT(cam.radialBlurStrength, 0);
  blur.SetEnabled(false);
  EXPECT_EQ(cam.radialBlurStrength, 0);
  blur.SetEnabled(true);
  EXPECT_FLOAT_EQ(cam.radialBlurStrength, blur.strength);
}

TEST(BreakableGlass, APaneShattersOnceIntoFallingShardsThatGoAway) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Fx");
  GameObject& pane = CreatePrimitive(scene, PrimitiveType::Cube, "Window");
  pane.transform.localPosition = {0, 5, 0};
  pane.transform.localScale = {3, 2, 0.1f};
  pane.AddComponent<BoxCollider>();
  auto& glass = pane.AddComponent<fx::BreakableGlass>();
  glass.columns = 3;
  glass.rows = 2;
  glass.shardLife = 1;
  glass.burst = 0;  // only the push: the fall is plain to see
  engine.Step();
  glass.BreakToward({0, 0, 10});
  // The second break must change nothing: 3 columns by 2 rows leave 6 shards, not 12.
  glass.Break();
  ASSERT_EQ(glass.shards().size(), 6u);
  // The pane object itself stays in the scene; only its drawing and its collision are switched
  // off.
  EXPECT_FALSE(pane.GetComponent<MeshRenderer>()->enabled());
  EXPECT_FALSE(pane.GetComponent<BoxCollider>()->enabled());
  const float startY = glass.shards()[0]->transform.Position().y;
  engine.Advance(0.5f);
  EXPECT_LT(glass.shards()[0]->transform.Position().y, startY - 0.5f);
  EXPECT_GT(glass.shards()[0]->transform.Position().z, 0.5f);
  // Brings the time since the break to 1.5 seconds, past the shardLife of 1, so every shard handle
  // must now test false.
  engine.Advance(1);
  for (const auto& shard : glass.shards()) EXPECT_FALSE(shard);
}

}  // namespace
