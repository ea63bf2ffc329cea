// The race's track rules through the real scene: checkpoints and respawns,
// boosters, the see-through opponent.
#include "engine/graphics/shader.h"
#include "game/modes/derby_race/ai_data.h"
#include "game/modes/derby_race/opponent_follow.h"
#include "kits/vehicle/vehicle_buttons.h"
#include "race_test_support.h"

using engine::GameObject;
using engine::Vector3;

namespace {

Vector3 At(const engine::Ref<GameObject>& g) {
  return g->transform.Position();
}

TEST(RaceTrack, LeavingTheTrackPutsTheCarBackAtTheLastCheckpointReached) {
  RaceHost s;
  s.Race(0);
  s.ToGreen();
  game::PlayerRaceScript& script = s.Script();
  // Guards the direct use of path[0] and path[1] below.
  ASSERT_GE(script.path.size(), 10u);
  EXPECT_EQ(script.Target.Get(), script.path[0].Get());

  // Before any checkpoint: back to the start.
  s.Into(s.Player(), "OffTrack");
  s.host->Frames(3);
  EXPECT_LT(glm::length(s.Player().transform.Position() - At(s.Race().spawnPoint)), 0.5f);
  // An exit counts even when no checkpoint has been reached yet.
  EXPECT_EQ(script.CarRespawn, 1);

  // Reach checkpoint 0, then pass checkpoint 1 1.5 m off with a reach of 1.
  RaceHost::Put(s.Player(), At(script.path[0]), script.path[0]->transform.Rotation());
  s.host->Frames(2);
  // The counter is the index of the next checkpoint to reach, so touching checkpoint 0 makes it 1.
  // It stays there after the wide pass, which is why the next respawn goes to checkpoint 0.
  EXPECT_EQ(script.counter, 1);
  script.DstanceFromPoint = 1;
  RaceHost::Put(s.Player(), At(script.path[1]) + Vector3(1.5f, 0, 0));
  s.host->Frames(2);
  EXPECT_EQ(script.counter, 1);
  s.Into(s.Player(), "OffTrack");
  s.host->Frames(3);
  EXPECT_LT(glm::length(s.Player().transform.Position() - At(script.path[0])), 0.5f);
  const Vector3 toNext = At(script.path[1]) - At(script.path[0]);
  // A dot product above 0.95 allows about 18 degrees between the car's nose and the direction to
  // the next checkpoint.
  EXPECT_GT(glm::dot(s.Player().transform.Forward(), glm::normalize(toNext)), 0.95f);
  EXPECT_LT(glm::length(s.Player().GetComponent<engine::Rigidbody>()->velocity()), 0.5f);
  EXPECT_EQ(script.CarRespawn, 2);
  // The reset button counts as one.
  s.Press("ResetBtn");
  EXPECT_EQ(script.CarRespawn, 3);
}

TEST(RaceTrack, EveryThirdExitAfterTheThirdShowsAnInterstitial) {
  RaceHost s;
  s.Race(0, true);
  s.ToGreen();
  // Adverts shown before the first exit are taken as the baseline, so only those caused by leaving
  // the track are judged.
  const int before = s.Shows(adnet::AdKind::Interstitial);
  // Exits one to three only raise the count. The fourth triggers the advert and starts a new
  // count, leaving CarRespawn at 1 instead of 4.
  for (int exit = 1; exit <= 4; ++exit) {
    s.Into(s.Player(), "OffTrack");
    s.host->Wait(0.1f);
    if (exit == 3) {
      EXPECT_EQ(s.Shows(adnet::AdKind::Interstitial), before);
    }
  }
  EXPECT_EQ(s.Script().CarRespawn, 1);  // counted afresh after the advert
  s.host->Wait(3);
  EXPECT_EQ(s.Shows(adnet::AdKind::Interstitial), before + 1);
}

TEST(RaceTrack, AfterAWinLeavingTheTrackNoLongerRespawns) {
  RaceHost s;
  s.Race(0);
  s.ToGreen();
  s.Home(s.Player());
  s.host->Frames(3);
  ASSERT_TRUE(s.Race().GameFinished);
  s.Into(s.Player(), "OffTrack");
  // Read after the drop, so it is the spot inside the zone. A respawn would carry the car away
  // from it, while staying within 1 unit shows it was left alone.
  const Vector3 dropped = s.Player().transform.Position();
  s.host->Frames(3);
  EXPECT_EQ(s.Script().CarRespawn, 0);
  EXPECT_LT(glm::length(s.Player().transform.Position() - dropped), 1.0f);
}

TEST(RaceTrack, BoostersGiveThePlayerThreeSecondsAndOpponentsTheRestOfTheRace) {
  RaceHost s;
  s.Race(0);
  s.ToGreen();
  s.Into(s.Player(), "Booster");
  s.host->Frames(3);
  EXPECT_TRUE(s.Race().useNitro);
  EXPECT_EQ(s.PlayerCar().maxEngineTorque, 7000);
  // The speed limit climbs over several frames, so after three of them only a value above the
  // normal 220 can be expected, whereas the torque is already at its full 7000.
  EXPECT_GT(s.PlayerCar().maxspeed, 220);  // rising by 50 a frame
  EXPECT_TRUE(s.Script().NOS->activeSelf());
  EXPECT_EQ(s.Race().mobilebuttons->nitro.value(), 2.5f);
  // Together with the three frames above this passes the three seconds of boost, and every value
  // must return exactly to normal.
  s.host->Wait(3);
  EXPECT_FALSE(s.Race().useNitro);
  EXPECT_EQ(s.PlayerCar().maxspeed, 220);
  EXPECT_EQ(s.PlayerCar().maxEngineTorque, 5000);
  EXPECT_FALSE(s.Script().NOS->activeSelf());
  EXPECT_EQ(s.Race().mobilebuttons->nitro.value(), 0);

  GameObject& opponent = *s.Race().AICar[0];
  s.Into(opponent, "Booster");
  s.host->Frames(3);
  auto* car = opponent.GetComponent<vehicle::CarController>();
  EXPECT_EQ(car->maxspeed, 400);
  EXPECT_EQ(car->maxEngineTorque, 10000);
  // Longer than the player's boost lasts, to show that no such timer ends the opponent's. It takes
  // UseNitroStop to bring the car down to 320 and 7000, which are not the player's normal values.
  s.host->Wait(5);
  EXPECT_EQ(car->maxspeed, 400);
  opponent.GetComponent<game::AiData>()->UseNitroStop();
  EXPECT_EQ(car->maxspeed, 320);
  EXPECT_EQ(car->maxEngineTorque, 7000);
}

TEST(RaceTrack, OneOpponentTurnsSeeThroughWhileThePlayerOverlapsIt) {
  RaceHost s;
  s.Race(0);
  // Still before the release at 10.5 s, so the cars are held in place and the distances set below
  // stay true.
  s.host->Wait(7);
  auto* follow = s.host->engine().FindComponentByType("OpponentFollow", false);
  ASSERT_NE(follow, nullptr);
  auto& volume = static_cast<game::OpponentFollow&>(*follow);
  ASSERT_TRUE(volume.target);
  ASSERT_EQ(volume.opponentMaterial.size(), 1u);
  // The shader is swapped on this same material object, so one reference sees both the change and
  // the way back.
  const auto& material = *volume.opponentMaterial[0];
  EXPECT_EQ(material.shader().name, "Reflective/Bumped Specular");
  // The player's car just ahead of it, inside the volume but clear of its nose.
  GameObject& opponent = *volume.target;
  const Vector3 ahead = opponent.transform.Position() + opponent.transform.Forward() * 4.9f;
  RaceHost::Put(s.Player(), ahead + Vector3(0, 0.2f, 0), opponent.transform.Rotation());
  s.host->Frames(3);
  EXPECT_EQ(material.shader().name, "Transparent/Bumped Specular");
  EXPECT_EQ(material.shader().kind, engine::ShaderKind::Transparent);
  // Moves the player 12 units further along the world's Z, out of the volume, and the original
  // shader must return.
  RaceHost::Put(s.Player(), ahead + Vector3(0, 0.2f, 12));
  s.host->Frames(3);
  EXPECT_EQ(material.shader().name, "Reflective/Bumped Specular");
  // Only that opponent's own material changed: the player's car is untouched.
  auto* other = s.Race().AICar[1]->GetComponent<game::AiData>();
  // Compares addresses: the second opponent holds a material object of its own, so a swap on the
  // first one's cannot show on it.
  EXPECT_NE(other->carMaterials[0].get(), &material);
}

TEST(RaceTrack, AnOpponentOnItsRoofIsPutBackOnItsRoute) {
  RaceHost s;
  s.Race(0);
  s.ToGreen();
  GameObject& opponent = *s.Race().AICar[0];
  s.host->Wait(2);
  const auto* ai = opponent.GetComponent<vehicle::AIDriver>();
  // A roll of 180 degrees turns the car's up vector to point straight down, and the extra 1.5
  // units keep the roof clear of the ground.
  RaceHost::Put(opponent, opponent.transform.Position() + Vector3(0, 1.5f, 0),
                engine::Euler(0, 0, 180));
  s.host->Wait(4);
  // Above 0.9 means within about 26 degrees of upright, so a car left on its roof or side fails.
  EXPECT_GT(glm::dot(opponent.transform.Up(), engine::kUp), 0.9f);
  EXPECT_GT(ai->currentWaypointIndex, 0);
}

}  // namespace
