#include <gtest/gtest.h>

#include "app/harness/game_host.h"
#include "content/demo/demo_scene.h"
#include "content/demo/render_bench_scene.h"
#include "engine/audio/audio.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "kits/vehicle/car_controller.h"

namespace {

using engine::KeyCode;

// The demo track, headless: what a player does in the window, through the
// same input and UI the window feeds.
struct DemoSceneTest : ::testing::Test {
  app::GameHost host;
  engine::Engine& engine = host.engine();
  engine::Input& input = engine.Get<engine::Input>();
  DemoSceneTest() {
    EXPECT_TRUE(host.Start("Demo").ok);
    host.Frames(2);
  }
  engine::GameObject& Car() { return *engine.Scenes().Find(content::kDemoCar); }
  void Hold(KeyCode key, float seconds) {
    input.KeyDown(key);
    host.Wait(seconds);
    input.KeyUp(key);
    host.Frames(1);
  }
};

TEST_F(DemoSceneTest, TheTrackHasWhatTheWindowDraws) {
  engine::Graphics& g = engine::Graphics::Current();
  EXPECT_GT(g.renderers.Size(), 40u);
  EXPECT_NE(engine::Camera::main(), nullptr);
  EXPECT_NE(g.Sun(), nullptr);
  EXPECT_EQ(g.shadows.Size(), 1u);
  EXPECT_TRUE(engine::RenderSettings::Current().fog);
  EXPECT_EQ(Car().tag, "Player");
  // Music and the engine's hum are heard from the start.
  const auto voices = engine.Get<engine::Audio>().ActiveVoices();
  EXPECT_EQ(std::count_if(voices.begin(), voices.end(), [](auto& v) { return v.loop; }), 2);
}

TEST_F(DemoSceneTest, GasDrivesForwardAndTheReadoutFollows) {
  const engine::Vector3 start = Car().transform.Position();
  Hold(KeyCode::UpArrow, 3.0f);
  const engine::Vector3 moved = Car().transform.Position();
  EXPECT_GT(moved.z - start.z, 10.0f);  // forward is +Z
  EXPECT_NEAR(moved.x, start.x, 0.5f);
  auto* car = Car().GetComponent<vehicle::CarController>();
  host.Frames(1);
  const std::string readout = engine.Scenes().Find("SpeedText")->GetComponent<engine::Text>()->text;
  EXPECT_EQ(readout, std::to_string(static_cast<int>(std::lround(car->speed()))) + " km/h");
  EXPECT_GT(car->speed(), 30);
  // Steering right while rolling turns the car toward +X.
  input.KeyDown(KeyCode::UpArrow);
  Hold(KeyCode::D, 1.0f);
  input.KeyUp(KeyCode::UpArrow);
  host.Frames(1);
  EXPECT_GT(Car().transform.Forward().x, 0.2f);
  // The space brake stops it.
  Hold(KeyCode::Space, 4.0f);
  EXPECT_LT(car->speed(), 3);
}

TEST_F(DemoSceneTest, TheRampLiftsTheCarAndItsTopLaunchesIt) {
  // The first ramp starts 65 m ahead: full gas and nitro up it.
  input.KeyDown(KeyCode::UpArrow);
  input.KeyDown(KeyCode::N);
  auto* car = Car().GetComponent<vehicle::CarController>();
  float highest = 0;
  bool flew = false;
  for (int i = 0; i < 60 * 7; ++i) {
    host.Frames(1);
    highest = std::max(highest, Car().transform.Position().y);
    flew |= car->groundedWheels() == 0 && Car().transform.Position().z > 75;
  }
  input.KeyUp(KeyCode::UpArrow);
  input.KeyUp(KeyCode::N);
  EXPECT_GT(highest, 2.0f);  // above the ramp's 2 m top
  EXPECT_TRUE(flew);
  host.Wait(2);
  EXPECT_EQ(car->groundedWheels(), 4);  // and down again, on its wheels
  ASSERT_TRUE(host.Press("ResetButton").ok);
  host.Wait(1.5f);
  const engine::Vector3 home = Car().transform.Position();
  EXPECT_NEAR(glm::length(engine::Vector2(home.x, home.z)), 0.0f, 0.2f);
  EXPECT_LT(home.y, 0.2f);  // back on the road at the start line
  EXPECT_EQ(car->groundedWheels(), 4);
}

TEST_F(DemoSceneTest, RRightsACarOnItsRoofWhereItLies) {
  Car().transform.SetPosition({5, 2, 30});
  Car().transform.SetRotation(engine::Euler(0, 0, 180));
  host.Wait(2);
  auto* car = Car().GetComponent<vehicle::CarController>();
  EXPECT_EQ(car->groundedWheels(), 0);  // upside down
  input.KeyDown(KeyCode::R);
  host.Frames(1);
  input.KeyUp(KeyCode::R);
  host.Wait(2);
  EXPECT_EQ(car->groundedWheels(), 4);
  EXPECT_NEAR(Car().transform.Position().z, 30, 1.5f);
}

// Off the road R puts the car back at the start line; a car that falls off
// the world comes back by itself; walls close the ground.
TEST_F(DemoSceneTest, ALostCarComesBackToTheRoad) {
  auto* car = Car().GetComponent<vehicle::CarController>();
  auto atStart = [&] {
    const engine::Vector3 p = Car().transform.Position();
    return glm::length(engine::Vector2(p.x, p.z)) < 0.5f && p.y < 1.0f;
  };
  Car().transform.SetPosition({150, 1, 150});  // far out on the grass
  host.Wait(1);
  input.KeyDown(KeyCode::R);
  host.Frames(1);
  input.KeyUp(KeyCode::R);
  host.Wait(1.5f);
  EXPECT_TRUE(atStart());
  EXPECT_EQ(car->groundedWheels(), 4);

  Car().transform.SetPosition({400, 5, 0});  // beyond the ground's edge
  host.Wait(3);
  EXPECT_TRUE(atStart());

  // Driven flat out at a wall, the car stays on the ground inside it.
  Car().transform.SetPosition({280, 0.5f, 0});
  Car().transform.SetRotation(engine::Euler(0, 90, 0));
  Hold(KeyCode::UpArrow, 4);
  EXPECT_LT(Car().transform.Position().x, 300);
  EXPECT_GT(Car().transform.Position().y, -1);
}

TEST_F(DemoSceneTest, PPausesTheDriveAndPResumesIt) {
  input.KeyDown(KeyCode::UpArrow);
  host.Wait(1);
  Hold(KeyCode::P, 0.1f);
  EXPECT_EQ(engine.GetTime().timeScale, 0);
  EXPECT_NE(engine.Scenes().Find("PausedText"), nullptr);
  const engine::Vector3 held = Car().transform.Position();
  host.Wait(1);
  EXPECT_NEAR(glm::distance(Car().transform.Position(), held), 0, 1e-3);
  Hold(KeyCode::P, 0.1f);
  input.KeyUp(KeyCode::UpArrow);
  EXPECT_EQ(engine.GetTime().timeScale, 1);
  EXPECT_EQ(engine.Scenes().Find("PausedText"), nullptr);
}

TEST_F(DemoSceneTest, PaintButtonRepaintsTheSharedBodyMaterialWithAClick) {
  engine::GameObject* button = engine.Scenes().Find("PaintButton");
  ASSERT_NE(button, nullptr);
  auto* body = engine.Scenes().Find("Body")->GetComponent<engine::MeshRenderer>();
  const engine::Color before = body->material()->color();
  engine.Get<engine::Audio>().ClearRecentPlays();
  ASSERT_TRUE(host.Press("PaintButton").ok);
  EXPECT_NE(body->material()->color(), before);
  ASSERT_FALSE(engine.Get<engine::Audio>().RecentPlays().empty());
  EXPECT_EQ(engine.Get<engine::Audio>().RecentPlays().back().clip, "click");
  EXPECT_EQ(button->FindChild("Text")->GetComponent<engine::Text>()->text, "Paint 2");
  // Six paints come round again.
  for (int i = 0; i < 5; ++i) host.Press("PaintButton");
  EXPECT_EQ(body->material()->color(), before);
}

TEST(RenderBenchSceneTest, TwoThousandBoxesAndNineMovingCars) {
  app::HostOptions options;
  options.buildList = {{"RenderBench", content::BuildRenderBenchScene}};
  app::GameHost host(options);
  ASSERT_TRUE(host.Start("RenderBench").ok);
  host.Frames(1);
  engine::Graphics& g = engine::Graphics::Current();
  // Ground and ring road, the boxes, and 6 parts for each car.
  EXPECT_EQ(g.renderers.Size(), 2u + content::kBenchBoxes + 6u * content::kBenchCars);
  EXPECT_EQ(g.shadows.Size(), static_cast<size_t>(content::kBenchCars));
  const engine::Vector3 before = host.engine().Scenes().Find("Car3")->transform.Position();
  host.Frames(30);
  const engine::Vector3 after = host.engine().Scenes().Find("Car3")->transform.Position();
  EXPECT_GT(glm::length(after - before), 5.0f);
  EXPECT_NEAR(glm::length(engine::Vector2(after.x, after.z)), 70.0f, 4.0f);
}

}  // namespace
