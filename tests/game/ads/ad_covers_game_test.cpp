#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/time.h"
#include "game/modes/derby_race/race_test_support.h"

namespace {

std::vector<engine::Vector3> Where(const std::vector<engine::GameObject*>& cars) {
  std::vector<engine::Vector3> at;
  for (engine::GameObject* car : cars) at.push_back(car->transform.Position());
  return at;
}

std::vector<engine::GameObject*> Opponents(RaceHost& s) {
  std::vector<engine::GameObject*> cars;
  for (auto& car : s.Race().AICar)
    if (car) cars.push_back(car.Get());
  return cars;
}

float Apart(const std::vector<engine::Vector3>& a, const std::vector<engine::Vector3>& b) {
  float most = 0;
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    most = std::max(most, glm::distance(a[i], b[i]));
  return most;
}

// Runs frames until the advert is on screen, at most a few seconds.
bool UntilPresented(RaceHost& s) {
  for (int frame = 0; frame < 300 && !s.Net().Presented(); ++frame) s.host->Frames(1);
  return s.Net().Presented().has_value();
}

}  // namespace

// A phone stops an app a full-screen advert covers; the race behind one here
// must not go on without the player.
TEST(AdvertCoversTheGame, AnAdvertOverARaceStartClosesWithTheOpponentsWhereTheyStood) {
  RaceHost s;
  s.Race(1, true);
  // The advert comes up a moment before the green light, which would fall
  // while it shows if the race went on behind it.
  s.host->Wait(RaceHost::kReleased - 3.5f);
  const std::vector<engine::GameObject*> cars = Opponents(s);
  ASSERT_FALSE(cars.empty());
  game::admanager::Instance->ShowGenericVideoAd();
  ASSERT_TRUE(UntilPresented(s));
  s.host->Frames(1);
  const std::vector<engine::Vector3> before = Where(cars);
  const float clock = s.Race().timer;
  const double gameTime = engine::Time::time();
  const double realTime = engine::Time::unscaledTime();
  while (s.Net().Presented() && engine::Time::unscaledTime() - realTime < 10) s.host->Frames(1);
  EXPECT_FALSE(s.Net().Presented()) << "the advert's own count stopped";
  EXPECT_GT(engine::Time::unscaledTime() - realTime, 4.0);
  EXPECT_LT(Apart(before, Where(cars)), 0.01f);
  EXPECT_FLOAT_EQ(s.Race().timer, clock);
  EXPECT_NEAR(engine::Time::time(), gameTime, 0.05);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  // Once it closes the race goes on from where it stood.
  s.host->Wait(5);
  EXPECT_GT(Apart(before, Where(cars)), 0.5f);
  EXPECT_LT(s.Race().timer, clock);
}

// The hold stands above the time scale: a pause under the advert stays a
// pause, and the facade's overlay still closes in real time.
TEST(AdvertCoversTheGame, ThePauseUnderAnAdvertStaysAndTheOverlayStillCloses) {
  RaceHost s;
  s.Race(1, true);
  s.host->Wait(RaceHost::kReleased + 0.5f);
  s.Press("PauseBtn");  // the pause asks for an interstitial
  ASSERT_TRUE(UntilPresented(s));
  EXPECT_TRUE(engine::Time::gameTimeHeld());
  s.host->Wait(7);
  EXPECT_FALSE(s.Net().Presented());
  EXPECT_FALSE(engine::Time::gameTimeHeld());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  engine::GameObject* overlay = game::admanager::Instance->LoadingCanvas.Get();
  ASSERT_NE(overlay, nullptr);
  EXPECT_FALSE(overlay->activeInHierarchy());
  EXPECT_TRUE(s.Shown("PausePanel"));
}
