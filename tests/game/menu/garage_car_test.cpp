/*
 * Starts and stops the rev effect on a car made from a catalog template and measures how far its
 * wheels turn. Performrev raises the flag and shows the effect; the frames after it do the
 * turning, until UndoRev drops the flag and the wheels stay at the angle they reached.
 */
#include "game/menu/garage_car.h"

#include <gtest/gtest.h>

#include "content/cars/car_catalog.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"

using namespace engine;

namespace {

struct GarageCarTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("MainMenu");
  // Initialised in declaration order: the scene must exist before the car, and the car before the
  // reference to its component.
  GameObject& car = Instantiate(*content::CarCatalog::Current().Template(3), scene);
  game::GarageCar& garageCar = *car.GetComponent<game::GarageCar>();

  // An axis and angle can describe one turn in two ways, so the sign of the axis is folded in: 90
  // degrees about -x comes back as -90. A wheel spinning backwards thus fails the test.
  static float AngleAboutX(const GameObject& wheel) {
    return glm::degrees(glm::angle(wheel.transform.localRotation)) *
           (glm::axis(wheel.transform.localRotation).x < 0 ? -1.0f : 1.0f);
  }
};

TEST_F(GarageCarTest, RevShowsTheEffectAndSpinsTheRearWheelsAtItsSpeed) {
  engine.Step();
  ASSERT_TRUE(garageCar.rev);
  EXPECT_FALSE(garageCar.rev->activeSelf());
  const Vector3 front = car.FindChild("Wheels/WheelFL")->transform.localPosition;
  garageCar.speedOfRotation = 90;
  garageCar.Performrev();
  EXPECT_TRUE(garageCar.doRev);
  EXPECT_TRUE(garageCar.rev->activeInHierarchy());
  EXPECT_TRUE(garageCar.rev->GetComponent<AudioSource>()->isPlaying());
  engine.RunFrames(60);  // one second at 90 degrees a second
  EXPECT_NEAR(AngleAboutX(*garageCar.rotateWheel1), 90, 0.5f);
  EXPECT_NEAR(AngleAboutX(*garageCar.rotateWheel2), 90, 0.5f);
  // The wheels turn about their axles: their places do not move, the front ones not at all.
  EXPECT_EQ(car.FindChild("Wheels/WheelFL")->transform.localPosition, front);
  EXPECT_FLOAT_EQ(glm::angle(car.FindChild("Wheels/WheelFL")->transform.localRotation), 0);

  garageCar.UndoRev();
  EXPECT_FALSE(garageCar.doRev);
  EXPECT_FALSE(garageCar.rev->activeSelf());
  // A copy, so it keeps the angle at the stop while later frames could still move the wheel.
  const Quaternion stopped = garageCar.rotateWheel1->transform.localRotation;
  engine.RunFrames(30);
  EXPECT_EQ(garageCar.rotateWheel1->transform.localRotation, stopped);
}

TEST_F(GarageCarTest, MissingWheelsAndEffectAreSkipped) {
  garageCar.rotateWheel1.Reset();
  garageCar.rotateWheel2.Reset();
  garageCar.rev.Reset();
  garageCar.Performrev();
  // Frames run with the flag up, so the per-frame turning also meets the missing wheels.
  engine.RunFrames(10);
  EXPECT_TRUE(garageCar.doRev);
  garageCar.UndoRev();
  EXPECT_FALSE(garageCar.doRev);
}

}  // namespace
