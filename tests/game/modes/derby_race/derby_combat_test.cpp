#include "derby_test_support.h"
#include "engine/ui/image.h"
#include "game/modes/derby_race/car_damage_look.h"
#include "kits/vehicle/car_controller.h"

using engine::Vector3;

namespace {

// A point on the car's side, at its middle: the car is hit side-on there.
Vector3 SideOf(engine::GameObject& car) {
  return car.transform.Position() + car.transform.Right() * 1.0f + Vector3{0, 0.6f, 0};
}
Vector3 NoseOf(engine::GameObject& car) {
  return car.transform.Position() + car.transform.Forward() * 2.2f + Vector3{0, 0.6f, 0};
}

// The player drives its nose into the opponent's side at `speed`.
void Ram(DerbyHost& d, int opponent, float speed) {
  // The contact points live in this vector, owned by the caller, so it has to outlast the use of
  // the collision.
  std::vector<engine::ContactPoint> storage;
  engine::GameObject& car = *d.Opponent(opponent);
  const engine::Collision hit = ContactFrom(d.Player(), speed, SideOf(car), storage);
  d.OpponentScript(opponent).OnCollisionEnter(hit);
}

// A ram that stays in contact for a physics step, as a push does.
void Push(DerbyHost& d, int opponent, float speed) {
  std::vector<engine::ContactPoint> storage;
  engine::GameObject& car = *d.Opponent(opponent);
  const engine::Collision hit = ContactFrom(d.Player(), speed, SideOf(car), storage);
  d.OpponentScript(opponent).OnCollisionEnter(hit);
  d.OpponentScript(opponent).OnCollisionStay(hit);
}

}  // namespace

struct HitCase {
  float speed;
  int healthAfter;
};

class DerbyOpponentHits : public testing::TestWithParam<HitCase> {};

// Above 6 m/s a hit counts at once, and the closing speed decides how much.
TEST_P(DerbyOpponentHits, OnlyAHitAboveSixCountsAndHarderHitsCostMore) {
  DerbyHost d(1);
  d.StartRacing();
  game::aiDerbyScript& ai = d.OpponentScript(0);
  ai.DecreasingValue = 10;
  // The player's car beside the opponent, nose to its side.
  Ram(d, 0, GetParam().speed);
  EXPECT_EQ(ai.Health, GetParam().healthAfter);
  EXPECT_FLOAT_EQ(ai.healthImage->fillAmount, GetParam().healthAfter / 100.0f);
}

INSTANTIATE_TEST_SUITE_P(Speeds, DerbyOpponentHits,
                         testing::Values(HitCase{5.0f, 100}, HitCase{6.0f, 100}, HitCase{6.01f, 90},
                                         HitCase{12.0f, 90}, HitCase{12.5f, 85}, HitCase{20.0f, 85},
                                         HitCase{20.5f, 80}));

TEST(DerbyOpponent, TenHitsEmptyItTheEleventhWrecksItAndItGoesOnce) {
  DerbyHost d(4);
  d.StartRacing();
  game::aiDerbyScript& ai = d.OpponentScript(0);
  ai.DecreasingValue = 10;
  engine::GameObject& car = *d.Opponent(0);
  // Held still, so only the contacts below touch it.
  d.Driver(0).SetEnabled(false);
  for (int hit = 1; hit <= 10; ++hit) {
    Ram(d, 0, 10);
    EXPECT_EQ(ai.Health, 100 - hit * 10);
    // Leaves before the bounce and the wait: health is now 0, and the next contact is to be the
    // wrecking one.
    if (hit == 10) break;
    // The bounce of the same crash does not count again.
    Ram(d, 0, 10);
    EXPECT_EQ(ai.Health, 100 - hit * 10);
    // Outlasts the short spell after a counted hit in which further contacts are ignored.
    d.Wait(0.65f);
  }
  // Zero health is not yet a wreck: the car burns, sheds parts and still counts among the two
  // left.
  EXPECT_FALSE(ai.vehicleDestroyed);
  EXPECT_TRUE(ai.fireSmoke->activeSelf());
  EXPECT_FALSE(ai.Smoke->activeSelf());
  auto* look = car.GetComponent<game::CarDamageLook>();
  EXPECT_GT(look->darkness(), 0.6f);
  EXPECT_GE(look->partsShed(), 3);
  EXPECT_EQ(d.Label("CarsLeftText"), "2");
  // No wait separates this from the tenth hit, yet it counts: at zero health the next contact
  // wrecks the car.
  Ram(d, 0, 10);
  EXPECT_TRUE(ai.vehicleDestroyed);
  // Without its tag the wreck is no longer found by searches for opponents, such as the
  // autopilot's.
  EXPECT_EQ(car.tag, "Untagged");
  EXPECT_FALSE(car.GetComponent<vehicle::CarController>()->enabled());
  EXPECT_TRUE(ai.SmokeBlast->activeSelf());
  // A wheel with a rigidbody of its own has come loose from the car.
  EXPECT_NE(ai.wheelModels[0]->GetComponent<engine::Rigidbody>(), nullptr);
  EXPECT_EQ(d.Label("CarsLeftText"), "1");
  // Rammed again, and pushed out in the same moment: counted once.
  Ram(d, 0, 10);
  // With this flag set, leaving the arena would normally be a kill for the player, so it tests
  // that a wreck can't be counted a second time.
  ai.PlayerHitting = true;
  DerbyHost::Teleport(car, d.Object("ArenaExit")->transform.Position());
  d.host->Frames(3);
  EXPECT_EQ(d.Label("CarsLeftText"), "1");
  // The wreck burns for five seconds, then it and its marker are gone.
  d.Wait(4.5f);
  EXPECT_NE(d.Opponent(0), nullptr);
  d.Wait(0.7f);
  EXPECT_EQ(d.Opponent(0), nullptr);
  EXPECT_EQ(d.Object("PositionPanel 0"), nullptr);
}

TEST(DerbyOpponent, PushedOutByThePlayerItLeavesAloneItComesBackOnItsRoute) {
  DerbyHost d(4);
  d.StartRacing();
  engine::GameObject& exit = *d.Object("ArenaExit");
  game::aiDerbyScript& loner = d.OpponentScript(1);
  ASSERT_FALSE(loner.PlayerHitting);
  const Vector3 waypoint = d.Driver(1).CurrentWaypoint()->transform().Position();
  DerbyHost::Teleport(*d.Opponent(1), exit.transform.Position());
  d.host->Frames(3);
  EXPECT_FALSE(loner.vehicleDestroyed);
  EXPECT_EQ(d.Label("CarsLeftText"), "2");
  EXPECT_LT(glm::length(d.Opponent(1)->transform.Position() - waypoint), 2.0f);

  // A first touch alone is no push yet: out at that moment, it comes back.
  Ram(d, 0, 3);
  EXPECT_FALSE(d.OpponentScript(0).PlayerHitting);
  // Pushed by the player, then out: the player's kill.
  Push(d, 0, 3);
  DerbyHost::Teleport(*d.Opponent(0), exit.transform.Position());
  d.host->Frames(3);
  EXPECT_TRUE(d.OpponentScript(0).vehicleDestroyed);
  EXPECT_EQ(d.Label("CarsLeftText"), "1");
}

TEST(DerbyOpponent, ThreeSecondsAfterThePlayerLetGoAPushOutIsARespawn) {
  DerbyHost d(4);
  d.StartRacing();
  game::aiDerbyScript& ai = d.OpponentScript(0);
  Push(d, 0, 3);
  std::vector<engine::ContactPoint> storage;
  ai.OnCollisionExit(ContactFrom(d.Player(), 0, SideOf(*d.Opponent(0)), storage));
  d.Wait(2.8f);
  EXPECT_TRUE(ai.PlayerHitting);
  d.Wait(0.4f);
  EXPECT_FALSE(ai.PlayerHitting);
  DerbyHost::Teleport(*d.Opponent(0), d.Object("ArenaExit")->transform.Position());
  d.host->Frames(3);
  EXPECT_FALSE(ai.vehicleDestroyed);
  EXPECT_EQ(d.Label("CarsLeftText"), "2");
}

TEST(DerbyOpponent, AFallBelowTheWorldRemovesItAndItsMarkerGoesTheNextFrame) {
  DerbyHost d(4);
  d.StartRacing();
  engine::GameObject& car = *d.Opponent(1);
  // Kinematic, so physics does not move the car away from the height set on the next line.
  car.GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
  car.transform.SetPosition({0, -250, 0});
  d.host->Frames(2);
  EXPECT_TRUE(d.OpponentScript(1).OpponentDead);
  EXPECT_EQ(d.Label("CarsLeftText"), "1");
  // The count drops within two frames, but the object itself stays for about a second longer.
  d.Wait(1.1f);
  EXPECT_EQ(d.Opponent(1), nullptr);
  d.host->Frames(1);
  EXPECT_EQ(d.Object("PositionPanel 1"), nullptr);
}

TEST(DerbyHunter, OneOpponentHuntsThePlayerAndHandsTheHuntOn) {
  DerbyHost d(7);
  d.StartDerby();
  // Lists the opponents now in chase mode among the first four, skipping those already removed.
  // Exactly one entry means a single hunter.
  const auto chasers = [&d] {
    std::vector<int> out;
    for (int i = 0; i < 4; ++i)
      if (d.Opponent(i) && d.Driver(i).navigationMode == vehicle::NavigationMode::ChaseTarget)
        out.push_back(i);
    return out;
  };
  EXPECT_TRUE(chasers().empty());
  // The hunter is appointed a little over two seconds in at the latest; until then every opponent
  // keeps to its route.
  d.Wait(2.1f);
  ASSERT_EQ(chasers().size(), 1u);
  const int hunter = chasers()[0];
  EXPECT_EQ(d.Driver(hunter).target.Get(), &d.Player());
  // Its first touch of the player sends it back to its route; another takes over.
  std::vector<engine::ContactPoint> storage;
  d.OpponentScript(hunter).OnCollisionEnter(
      ContactFrom(d.Player(), 1, SideOf(*d.Opponent(hunter)), storage));
  EXPECT_TRUE(chasers().empty());
  d.Wait(2.1f);
  ASSERT_EQ(chasers().size(), 1u);
  // A wrecked hunter hands the hunt on too.
  const int next = chasers()[0];
  game::aiDerbyScript& script = d.OpponentScript(next);
  // At zero health even a touch at speed 1 wrecks it, so no series of hits is needed.
  script.Health = 0;
  script.OnCollisionEnter(ContactFrom(d.Player(), 1, SideOf(*d.Opponent(next)), storage));
  ASSERT_TRUE(script.vehicleDestroyed);
  d.Wait(2.1f);
  // The wreck burns for five seconds and so still exists here; a single entry shows that it has
  // also left chase mode.
  const auto now = chasers();
  ASSERT_EQ(now.size(), 1u);
  EXPECT_NE(now[0], next);
}

TEST(DerbyFairness, TheRammerIsSparedAndTheCarHitSideOnTakesTheDamage) {
  DerbyHost d(1);
  d.StartRacing();
  engine::GameObject& me = d.Player();
  engine::GameObject& opponent = *d.Opponent(0);
  d.Driver(0).SetEnabled(false);
  // Puts the opponent at an offset from the player, turned by yaw relative to the player's
  // heading. Both cars are made kinematic so that they hold the pose while the collisions are
  // handed in.
  const auto place = [&](const Vector3& offset, float yaw) {
    me.GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    opponent.GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    opponent.transform.SetPosition(me.transform.Position() + offset);
    opponent.transform.SetRotation(me.transform.Rotation() * engine::Euler(0, yaw, 0));
  };
  // Across the player's nose: the player rams its side.
  place(me.transform.Forward() * 4.2f, 90);
  d.Wait(1.6f);
  // Reset after the wait, so nothing that happened during it affects the figures below.
  d.PlayerScript().Health = 100;
  std::vector<engine::ContactPoint> storage;
  // The contact is at the player's own nose, which makes the player the rammer, so its health
  // stays at 100.
  d.PlayerScript().OnCollisionEnter(ContactFrom(opponent, 10, NoseOf(me), storage));
  EXPECT_EQ(d.PlayerScript().Health, 100);
  Ram(d, 0, 10);
  EXPECT_EQ(d.OpponentScript(0).Health, 100 - d.OpponentScript(0).DecreasingValue);
  // Beside the player, nose first: the player is hit side-on and takes it.
  place(me.transform.Right() * 3.2f, -90);
  std::vector<engine::ContactPoint> storage2;
  // The same opponent and speed as before, but the contact is now on the player's side and costs
  // 10. It follows the spared contact without a wait, so a spared one does not shield the player
  // from the next.
  d.PlayerScript().OnCollisionEnter(ContactFrom(opponent, 10, SideOf(me), storage2));
  EXPECT_EQ(d.PlayerScript().Health, 90);
}

TEST(DerbyPlayer, HitsBringItToZeroBeforeTheWreckAndRepairsCapAtAHundred) {
  DerbyHost d(1);
  d.StartRacing();
  game::PlayerDerbyScript& me = d.PlayerScript();
  engine::Image& bar = *d.Igm().HealthImage;
  engine::GameObject& opponent = *d.Opponent(0);
  d.Driver(0).SetEnabled(false);
  // Moved away from the player so that real contacts don't mix with the ones made below.
  DerbyHost::Teleport(opponent, {20, 0.3f, 20});
  d.Wait(1.6f);
  me.Health = 100;
  const auto hit = [&](float speed) {
    std::vector<engine::ContactPoint> storage;
    me.OnCollisionEnter(ContactFrom(opponent, speed, SideOf(d.Player()), storage));
  };
  // Speed 2 does nothing, while the 5 used below counts. The player is hurt at a speed that leaves
  // an opponent untouched, since theirs has to exceed 6.
  hit(2.0f);
  EXPECT_EQ(me.Health, 100);
  me.Health = 10;
  hit(5);
  // 10 - 10 = 0 sets the car on fire and turns the bar red, but as with the opponents the wreck
  // waits for another hit.
  EXPECT_EQ(me.Health, 0);
  EXPECT_FALSE(me.vehicleDestroyed);
  EXPECT_EQ(bar.color, (engine::Color{0.9f, 0.12f, 0.1f, 1}));
  EXPECT_TRUE(me.fireSmoke->activeSelf());
  EXPECT_TRUE(d.Active("CrackPanel"));
  // The cracked-glass panel is a brief effect and has to clear by itself.
  d.Wait(1.1f);
  EXPECT_FALSE(d.Active("CrackPanel"));

  // A pickup: 0 -> 40, still red; smoke instead of fire.
  d.Wait(8);
  // The long wait above is for this: the first pickup appears only after the level's respawning
  // time.
  engine::GameObject* pickup = d.Object("HealthPickup");
  ASSERT_NE(pickup, nullptr);
  DerbyHost::Teleport(d.Player(), pickup->transform.Position());
  d.host->Frames(3);
  EXPECT_EQ(me.Health, 40);
  EXPECT_FALSE(pickup->activeSelf());
  EXPECT_EQ(bar.color, (engine::Color{0.9f, 0.12f, 0.1f, 1}));
  EXPECT_TRUE(me.Smoke->activeSelf());
  EXPECT_FALSE(me.fireSmoke->activeSelf());
  EXPECT_FLOAT_EQ(bar.fillAmount, 0.4f);

  // The wreck comes with the next counted hit.
  me.Health = 0;
  hit(5);
  EXPECT_TRUE(me.vehicleDestroyed);
  EXPECT_EQ(d.Player().tag, "Untagged");
  // Losing the player's car ends the game, whereas a wrecked opponent only lowers the count.
  EXPECT_TRUE(d.Igm().GameFinished);
}

TEST(DerbyPickups, APickupAppearsHealsAndTheNextComesAfterTheDelay) {
  DerbyHost d(1);
  d.StartRacing();
  game::PlayerDerbyScript& me = d.PlayerScript();
  // Finds pickups by the "life" tag on objects with a collider. An object is listed once per
  // collider, so the size is the number of pickups as long as each has one.
  const auto live = [&d] {
    std::vector<engine::GameObject*> out;
    for (auto* s : d.host->engine().FindObjectsOfType<engine::Collider>())
      if (s->gameObject().CompareTag("life")) out.push_back(&s->gameObject());
    return out;
  };
  const auto pickups = [&] { return static_cast<int>(live().size()); };
  // The first comes the level's respawning time (8 s) after the race
  // started, 1.1 s before the countdown was over.
  d.Wait(6.7f);
  // The 8 s began 1.1 s before this test's clock, so the pickup is due at 8 - 1.1 = 6.9 s: none at
  // 6.7 s, one at 7.0 s.
  EXPECT_EQ(pickups(), 0);
  d.Wait(0.3f);
  ASSERT_EQ(pickups(), 1);
  engine::GameObject& kit = *live()[0];
  bool onASpawnPoint = false;
  // Any of the level's spawn points will do, within a centimetre, so the test does not depend on
  // which one was chosen.
  for (const auto& p : d.Igm().Level()->HealthSpawnPoint)
    onASpawnPoint |= glm::length(p->transform.Position() - kit.transform.Position()) < 0.01f;
  EXPECT_TRUE(onASpawnPoint);
  me.Health = 70;
  DerbyHost::Teleport(d.Player(), kit.transform.Position());
  d.host->Frames(3);
  // A repair is worth 40, so 70 + 40 = 110 is cut to 100.
  EXPECT_EQ(me.Health, 100);
  EXPECT_EQ(pickups(), 0);
  // The delay runs again from the moment of the pickup: nothing after 7.8 s, and the next one is
  // there by 8.1 s.
  d.Wait(7.8f);
  EXPECT_EQ(pickups(), 0);
  d.Wait(0.3f);
  EXPECT_EQ(pickups(), 1);
  // A second from 70 caps at 100 as well.
  me.Health = 70;
  DerbyHost::Teleport(d.Player(), live()[0]->transform.Position());
  d.host->Frames(3);
  EXPECT_EQ(me.Health, 100);
}

// Only coming back from an arena exit slows a car; a repair it drove through,
// or any other zone, leaves its speed and its hunt alone.
TEST(DerbyOpponent, ARepairDrivenThroughDoesNotSlowItOnlyAnArenaExitDoes) {
  DerbyHost d(4);
  d.StartRacing();
  game::DerbyModeIGM& igm = d.Igm();
  vehicle::AIDriver& driver = d.Driver(0);
  const float levelSpeed = static_cast<float>(igm.Level()->Aispeed);
  ASSERT_NE(levelSpeed, game::aiDerbyScript::kSlowedSpeed);
  engine::GameObject& car = *d.Opponent(0);
  engine::GameObject* kit = nullptr;
  d.host->engine().RunOutsideFrame([&] {
    kit = &engine::Instantiate(igm.healthobject, *igm.gameObject().scene(),
                               car.transform.Position(), car.transform.Rotation());
  });
  d.host->Frames(3);
  DerbyHost::Teleport(car, car.transform.Position() + engine::Vector3{0, 0, 8});
  d.host->Frames(3);
  // Told of the zone directly too, in case the layers keep the two apart.
  d.OpponentScript(0).OnTriggerExit(*kit->GetComponent<engine::Collider>());
  d.Wait(1);
  EXPECT_EQ(driver.maximumSpeed, levelSpeed);

  DerbyHost::Teleport(car, d.Object("ArenaExit")->transform.Position());
  d.host->Frames(3);
  EXPECT_FALSE(d.OpponentScript(0).vehicleDestroyed);
  EXPECT_EQ(driver.maximumSpeed, game::aiDerbyScript::kSlowedSpeed);
}

struct PlayerHitCase {
  float speed;
  int healthAfter;
};
class DerbyPlayerHits : public testing::TestWithParam<PlayerHitCase> {};

// The closing speed decides what a hit costs the player, and the bar and its
// number show it in the same moment, including that the next hit wrecks.
TEST_P(DerbyPlayerHits, TheClosingSpeedDecidesTheDamageAndTheBarShowsItAtOnce) {
  DerbyHost d(1);
  d.StartRacing();
  game::PlayerDerbyScript& me = d.PlayerScript();
  engine::GameObject& opponent = *d.Opponent(0);
  d.Driver(0).SetEnabled(false);
  DerbyHost::Teleport(opponent, {20, 0.3f, 20});
  d.host->Frames(2);
  me.Health = 100;
  std::vector<engine::ContactPoint> storage;
  me.OnCollisionEnter(ContactFrom(opponent, GetParam().speed, SideOf(d.Player()), storage));
  EXPECT_EQ(me.Health, GetParam().healthAfter);
  EXPECT_FLOAT_EQ(d.Igm().HealthImage->fillAmount, GetParam().healthAfter / 100.0f);
  EXPECT_EQ(d.Label("HealthText"), "HEALTH " + std::to_string(GetParam().healthAfter));
  // A bounce of the same crash costs nothing more.
  me.OnCollisionEnter(ContactFrom(opponent, GetParam().speed, SideOf(d.Player()), storage));
  EXPECT_EQ(me.Health, GetParam().healthAfter);
  d.Wait(1.6f);
  me.Health = 10;
  me.OnCollisionEnter(ContactFrom(opponent, 5, SideOf(d.Player()), storage));
  EXPECT_EQ(d.Label("HealthText"), "NEXT HIT WRECKS");
  EXPECT_FALSE(me.vehicleDestroyed);
}

INSTANTIATE_TEST_SUITE_P(Speeds, DerbyPlayerHits,
                         testing::Values(PlayerHitCase{2.0f, 100}, PlayerHitCase{5.0f, 90},
                                         PlayerHitCase{15.0f, 85}, PlayerHitCase{25.0f, 80}));
