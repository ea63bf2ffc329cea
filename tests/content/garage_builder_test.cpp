// The garage as the "MainMenu" scene gets it: a room around the car's spot,
// with every object the menu's fields refer to.
#include "content/garage/garage_builder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "content/cars/car_catalog.h"
#include "content/characters/character_catalog.h"
#include "engine/core/engine.h"
#include "engine/graphics/graphics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_system.h"

using namespace engine;

namespace {

// Builds the garage with default options and runs one frame before each test, so the tests look at
// a scene the engine has already stepped. The garage references stay valid only while engine,
// declared first and destroyed last, is alive.
struct GarageBuilderTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("MainMenu");
  content::GarageRefs garage;
  void TearDown() override { Log::SetEcho(true); }
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    garage = content::BuildGarage(scene);
    engine.Step();
  }
  // The path is relative to the Garage object and must name a child that has a mesh renderer, as
  // neither lookup is checked.
  Bounds BoundsOf(const char* path) {
    return garage.Garage->FindChild(path)->GetComponent<MeshRenderer>()->WorldBounds();
  }
};

TEST_F(GarageBuilderTest, ObjectsAreNamedAfterTheFieldsThatReferToThem) {
  EXPECT_EQ(garage.Garage->name, "Garage");
  EXPECT_EQ(garage.SpawnObject->name, "SpawnObject");
  EXPECT_EQ(garage.CameraScript->gameObject().name, "CameraScript");
  // Camera and orbit script share one object, so moving that object moves the view.
  EXPECT_EQ(&garage.camera->gameObject(), &garage.CameraScript->gameObject());
  EXPECT_EQ(Camera::main(), garage.camera.Get());
  EXPECT_EQ(garage.directionlight->gameObject().name, "directionlight");
  EXPECT_EQ(garage.GarageFloor->gameObject().name, "GarageFloor");
  EXPECT_EQ(garage.TyreCameraTarget->name, "TyreCameraTarget");
  EXPECT_EQ(garage.NeonCameraTarget->name, "NeonCameraTarget");
  ASSERT_EQ(garage.characters.size(), static_cast<size_t>(content::kCharacterCount));
  for (size_t m = 0; m < garage.characters.size(); ++m) {
    EXPECT_EQ(garage.characters[m]->name, "characters" + std::to_string(m));
    EXPECT_EQ(garage.characters[m]->activeSelf(), m == 0);
  }
  // The car stand is optional and off by default; the test with playerCarsStand set covers the
  // other case.
  EXPECT_FALSE(garage.playerCars);
  EXPECT_NE(Find("GarageFloor"), nullptr);  // the automation driver finds them by name
}

TEST_F(GarageBuilderTest, TheLightStartsOnAtTheSwitchsMiddleLevel) {
  EXPECT_TRUE(garage.directionlight->isActiveAndEnabled());
  EXPECT_FLOAT_EQ(garage.directionlight->intensity, 0.3f);
  EXPECT_EQ(Graphics::Current().Sun(), garage.directionlight.Get());
}

// The orbit camera never leaves the room, whichever way it is turned.
TEST_F(GarageBuilderTest, TheOrbitStaysInsideTheRoom) {
  const Bounds floor = BoundsOf("GarageFloor");
  const Bounds ceiling = BoundsOf("Ceiling");
  // Takes the inner faces: the far side of the left and back walls, the near side of the right and
  // front ones. What lies between them is the free space of the room.
  const float left = BoundsOf("WallLeft").Max().x, right = BoundsOf("WallRight").Min().x;
  const float back = BoundsOf("WallBack").Max().z, front = BoundsOf("WallFront").Min().z;
  game::RotateCamera& orbit = *garage.CameraScript;
  // The margin to every surface is the near clip distance. A camera closer than that to a wall it
  // faces would cut the wall out of the picture.
  const float near = garage.camera->nearClipPlane;
  // Each of the two pitch limits is paired with 24 yaw values, 0 to 345 in steps of 15, which
  // makes 48 poses.
  for (float pitch : {orbit.yMinLimit, orbit.yMaxLimit})
    for (float yaw = 0; yaw < 360; yaw += 15) {
      SCOPED_TRACE(testing::Message() << pitch << " " << yaw);
      // The script keeps its yaw in x and its pitch in y, both in degrees. They reach the camera's
      // position only when the engine steps.
      orbit.x = yaw;
      orbit.y = pitch;
      engine.Step();
      const Vector3 p = garage.camera->transform().Position();
      EXPECT_GT(p.y, floor.Max().y + near);
      EXPECT_LT(p.y, ceiling.Min().y - near);
      EXPECT_GT(p.x, left + near);
      EXPECT_LT(p.x, right - near);
      EXPECT_GT(p.z, back + near);
      EXPECT_LT(p.z, front - near);
    }
}

TEST_F(GarageBuilderTest, ADisplayCarAtTheSpotStandsOnTheTurntable) {
  const float top = BoundsOf("Turntable").Max().y;
  for (int v : {0, 6, 11}) {
    SCOPED_TRACE(v);
    GameObject& car = Instantiate(*content::CarCatalog::Current().Template(v), scene,
                                  garage.SpawnObject->transform.Position(),
                                  garage.SpawnObject->transform.Rotation());
    const Bounds tyre =
        car.FindChild("Wheels/WheelFL/Tyre")->GetComponent<MeshRenderer>()->WorldBounds();
    // Compares the lowest point of the front-left tyre with the turntable's top, so a change to
    // the height of either the spot or the turntable has to be matched by the other.
    EXPECT_NEAR(tyre.Min().y, top, 0.01f);
    Destroy(&car);
    engine.Step();
  }
}

TEST_F(GarageBuilderTest, CloseUpPosesLookAtTheWheelAndUnderTheCar) {
  // Returns the cosine of the angle between the pose's forward direction and the line to the
  // point: 1 is dead on, and the 0.98 used below allows about 11 degrees.
  auto looksAt = [](const GameObject& pose, const Vector3& point) {
    const Vector3 to = glm::normalize(point - pose.transform.Position());
    return glm::dot(pose.transform.Forward(), to);
  };
  const Vector3 spot = garage.SpawnObject->transform.Position();
  // The front-left wheel of a car on the spot, and the sill above its glow.
  EXPECT_GT(looksAt(*garage.TyreCameraTarget, spot + Vector3{-0.9f, 0.35f, 1.3f}), 0.98f);
  EXPECT_GT(looksAt(*garage.NeonCameraTarget, spot), 0.98f);
  // Looking at the spot is not enough, as a pose high above would pass too; the height limit keeps
  // this one low.
  EXPECT_LT(garage.NeonCameraTarget->transform.Position().y, 1.0f);
}

TEST_F(GarageBuilderTest, TheStandHoldsEveryCarAndShowsOnlyTheSelectedOne) {
  // A second scene, because SetUp has already filled the first with a garage that has no stand.
  Scene& other = engine.Scenes().CreateScene("Menu2");
  content::GarageOptions options;
  options.playerCarsStand = true;
  auto refs = content::BuildGarage(other, options);
  ASSERT_TRUE(refs.playerCars);
  EXPECT_EQ(refs.playerCars->gameObject().name, "PlayerCars");
  ASSERT_EQ(refs.playerCars->cars.size(), static_cast<size_t>(content::kCarCount));
  for (size_t v = 0; v < refs.playerCars->cars.size(); ++v)
    EXPECT_EQ(refs.playerCars->cars[v]->activeSelf(), v == 0) << v;
}

TEST_F(GarageBuilderTest, TheDragAreaCoversTheScreenBehindLaterPanels) {
  Canvas& canvas = MakeCanvas(scene, "Canvas");
  // Created before the panel on the same canvas. That order is what the raycasts below depend on:
  // the later panel has to win wherever the two overlap.
  EventTrigger& area = content::BuildGarageDragArea(canvas.gameObject(), *garage.CameraScript);
  Image& panel = MakePanel(canvas.gameObject(), "MainMenuPanel", {0, 0, 0, 0.5f});
  // A panel of 200 by 100 in the middle of the screen, so (640, 360) lies on it while the two
  // points near opposite corners fall through to the drag area.
  panel.GetComponent<RectTransform>()->SetPointAnchor({0.5f, 0.5f}, {0, 0}, {200, 100});
  EXPECT_EQ(area.gameObject().name, "GarageDragArea");
  ASSERT_EQ(area.onDrag.size(), 1u);
  EXPECT_EQ(area.onDrag[0].target.Get(), garage.CameraScript.Get());
  UiSystem& ui = engine.Get<UiSystem>();
  const Vector2 screen{1280, 720};
  EXPECT_EQ(ui.RaycastTop({5, 5}, screen), &area.gameObject());
  EXPECT_EQ(ui.RaycastTop({1275, 715}, screen), &area.gameObject());
  EXPECT_EQ(ui.RaycastTop({640, 360}, screen), &panel.gameObject());
}

}  // namespace
