// Faults the stunt scene once had, each through the real scene: a preview
// that moved the restart point, fireworks spent during the intro or hiding
// each other's mesh, a helicopter set off on an earlier level, a gun with no
// control, the first mega ramp played twice, and a fuel gauge that ran dry
// to no effect.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "content/levels/level_builder.h"
#include "content/stunt/stunt_props.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "game/modes/stunt/firework.h"
#include "game/modes/stunt/moving_helicopters.h"
#include "stunt_host.h"

namespace {

using engine::GameObject;
using engine::Vector3;

void PutCar(StuntHost& s, const Vector3& at) {
  auto& body = *s.Gm().Player->GetComponent<engine::Rigidbody>();
  body.SetVelocity({0, 0, 0});
  body.MovePosition(at);
  s.Gm().Player->transform.SetPosition(at);
  s.host->Frames(3);
}

float DistanceToCar(StuntHost& s, const GameObject& g) {
  return glm::distance(s.Gm().Player->transform.Position(), g.transform.Position());
}

TEST(StuntFaults, ThePreviewNeverMovesTheRestartPointAndResetGoesToTheLastOneReached) {
  StuntHost s;
  s.Hurdle(2).Start();
  s.SkipIntro();
  s.GetIn();
  s.Press("SkipCameraAnimation");
  s.host->Frames(2);
  ASSERT_TRUE(s.Shown("SkipButton"));  // the preview runs
  auto& car = *s.Gm().Player->GetComponent<game::PlayerScript>();
  ASSERT_GE(car.path.size(), 4u);
  // Anything that shifts the car during the preview reaches no checkpoint.
  PutCar(s, car.path[2]->transform.Position());
  PutCar(s, car.path[1]->transform.Position());
  EXPECT_EQ(car.counter, 1);
  s.Gm().ResetCar();
  s.host->Frames(2);
  EXPECT_LT(DistanceToCar(s, *car.path[0]), 1.5f);
  // Driving, the car reaches the next one and RESET brings it back there.
  s.Press("SkipButton");
  s.host->Frames(2);
  PutCar(s, car.path[1]->transform.Position());
  EXPECT_EQ(car.counter, 2);
  PutCar(s, car.path[1]->transform.Position() + Vector3{0, 0, 30});
  s.Press("ResetCarButton");
  s.host->Frames(2);
  EXPECT_LT(DistanceToCar(s, *car.path[1]), 1.5f);
  EXPECT_EQ(car.RespawnPoint(), car.path[1].Get());
}

// The level's props built through the same factories, into the running track.
GameObject& BuildPropNow(StuntHost& s, const std::string& component, const std::string& name,
                         const Vector3& at) {
  std::map<std::string, content::levels::PropFactory, std::less<>> factories;
  content::AddStuntProps(factories);
  engine::Engine& e = s.host->engine();
  GameObject* level = s.Object("Level");
  EXPECT_NE(level, nullptr);
  content::levels::Prop prop;
  prop.component = component;
  prop.name = name;
  e.BeginBuild();
  GameObject& object = level->AddChild(name);
  object.transform.localPosition = at;
  object.transform.localRotation = engine::Euler(-80, 0, 0);
  factories.at(component)(object, prop);
  e.EndBuild();
  return object;
}

bool MeshShown(GameObject& rocket, const game::Firework& f) {
  GameObject* mesh = rocket.FindChild(f.MeshName());
  return mesh && mesh->activeSelf();
}

TEST(StuntFaults, FireworksGoUpOnceDrivingBeginsEachHidingItsOwnMesh) {
  StuntHost s;
  s.Hurdle(13).Start();
  s.host->Wait(0.5f);
  // The track's fireworks wait through the intro, the walk and the preview.
  const auto fireworks = s.host->engine().FindObjectsOfType<game::Firework>();
  ASSERT_GE(fireworks.size(), 3u);
  s.SkipIntro();
  s.GetIn();
  s.Press("SkipCameraAnimation");
  s.host->Wait(3);
  for (const auto* f : fireworks) {
    EXPECT_FALSE(f->launched());
    EXPECT_TRUE(f->rig->isKinematic());
  }
  s.Press("SkipButton");
  s.host->Frames(2);
  int near = 0;
  for (const auto* f : fireworks)
    if (DistanceToCar(s, f->gameObject()) <= f->launchRange) {
      ++near;
      EXPECT_TRUE(f->launched());
    }
  EXPECT_GE(near, 1);
  // A rocket and a firecracker of the same number, two of one kind: each
  // hides its own mesh when its own flight ends.
  const Vector3 by = s.Gm().Player->transform.Position() + Vector3{20, 0, 0};
  GameObject& rocket = BuildPropNow(s, "Rocket2", "TestRocket2", by);
  GameObject& cracker = BuildPropNow(s, "Firecracker2", "TestCracker2", by + Vector3{4, 0, 0});
  GameObject& twin = BuildPropNow(s, "Rocket2", "TestRocket2b", by + Vector3{8, 0, 0});
  auto& r = *rocket.GetComponent<game::Rocket2>();
  auto& c = *cracker.GetComponent<game::Firecracker2>();
  s.host->Wait(3.2f);
  EXPECT_TRUE(r.burst());
  EXPECT_FALSE(MeshShown(rocket, r));
  EXPECT_FALSE(MeshShown(twin, *twin.GetComponent<game::Rocket2>()));
  EXPECT_FALSE(c.burst());
  EXPECT_TRUE(MeshShown(cracker, c));
  s.host->Wait(2);
  EXPECT_TRUE(c.burst());
  EXPECT_FALSE(MeshShown(cracker, c));
}

TEST(StuntFaults, AHelicopterSetOffOnOneLevelStaysPutOnTheNext) {
  StuntHost s;
  s.Hurdle(2).Start();
  s.SkipIntro();
  game::MovingHelicopters::Moveheli = true;  // the car drove through the charge zone
  s.Press("PauseButton");
  s.Press("PauseRestartBtn");
  s.host->Wait(3);
  ASSERT_EQ(s.SceneName(), "Game");
  EXPECT_FALSE(game::MovingHelicopters::Moveheli);
  auto* heli = s.Object("ChargingHeli");
  ASSERT_NE(heli, nullptr);
  const Vector3 at = heli->transform.Position();
  s.host->Wait(2);
  EXPECT_LT(glm::distance(heli->transform.Position(), at), 0.01f);
}

TEST(StuntFaults, TheGunFiresFromItsButtonAndItsKeyOnlyOnLevelsWithBullets) {
  for (const int level : {1, 2}) {
    SCOPED_TRACE(level);
    StuntHost s;
    s.Hurdle(level).Start();
    s.SkipIntro();
    s.GetInAndDrive();
    const bool armed = level == 2;  // hurdle 2 places the bullet
    EXPECT_EQ(s.Shown("FireButton"), armed);
    if (!armed) continue;
    s.Press("FireButton");
    s.host->Frames(2);
    GameObject* shot = s.Object("bullet");
    ASSERT_NE(shot, nullptr);
    const Vector3 from = shot->transform.Position();
    EXPECT_LT(DistanceToCar(s, *shot), 8);  // from the muzzle, two frames on
    s.host->Wait(0.5f);
    EXPECT_GT(glm::distance(shot->transform.Position(), from), 5);
    s.host->Wait(7);
    EXPECT_EQ(s.Object("bullet"), nullptr);  // gone after its 7 s
    s.host->Key(engine::KeyCode::F);
    s.host->Frames(2);
    EXPECT_NE(s.Object("bullet"), nullptr);
  }
}

TEST(StuntFaults, AFreshStorePlaysTheFirstMegaRampOnceThenTheSecond) {
  StuntHost s;
  s.MegaRamp(0).Start();
  EXPECT_EQ(s.Gm().currentLevel, 1);
  EXPECT_EQ(s.Int("CurrentLevel"), 1);
  s.host->Wait(0.5f);
  EXPECT_TRUE(s.HasScene("FirstModeLevel1"));
  s.Gm().NextLevel();
  s.host->Wait(3.5f);
  EXPECT_EQ(s.Int("CurrentLevel"), 2);
  EXPECT_EQ(s.Gm().currentLevel, 2);
  EXPECT_TRUE(s.HasScene("FirstModeLevel2"));
}

TEST(StuntFaults, FuelRunsOnlyWhereALevelTurnsItOnAndRunningDryShowsTheFuelPanel) {
  StuntHost s;
  s.Hurdle(1).Start();
  s.SkipIntro();
  s.GetInAndDrive();
  game::IngameManager& gm = s.Gm();
  ASSERT_TRUE(gm.levelscript->FuelImg);
  engine::Image& gauge = *gm.levelscript->FuelImg;
  const float full = gauge.fillAmount;
  s.host->Wait(2);
  EXPECT_FALSE(gm.useFuel);  // stunt play never drains it
  EXPECT_FLOAT_EQ(gauge.fillAmount, full);
  gm.useFuel = true;
  gm.Fuel = 0.5f;
  gauge.fillAmount = 0.3f;
  s.host->Wait(1);
  EXPECT_TRUE(s.Shown("FuelFinishedPanel"));
  EXPECT_FALSE(gm.useFuel);
  EXPECT_EQ(s.Reported("stunt1_FuelFinished"), 1);
}

}  // namespace
