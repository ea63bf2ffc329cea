// What a stunt level pays and unlocks, the doubled reward through the ads
// network, the rate prompt, and the time-out and fuel-out refills.
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"
#include "stunt_host.h"

namespace {

// Collects by exact name from what lies below the level's own object, so like-named objects
// elsewhere in the scene are left out. The pointers do not own, and an object may go once frames
// run.
std::vector<engine::GameObject*> LevelObjects(StuntHost& s, std::string_view name) {
  std::vector<engine::GameObject*> out;
  for (const auto& g : game::ChainBelow(s.Gm().levelscript->gameObject(), false))
    if (g->name == name) out.push_back(g.Get());
  return out;
}

// Drives the car through every coin of the track by putting it on each.
int PickUpEveryCoin(StuntHost& s) {
  auto* body = s.Gm().Player->GetComponent<engine::Rigidbody>();
  int n = 0;
  // The coin zones; a spinning pickup's model is named so too.
  for (engine::GameObject* found : LevelObjects(s, "Coin")) {
    // Without a collider it is the model and not the zone, and counting it would expect 300 points
    // that no pickup pays.
    if (!found->GetComponent<engine::BoxCollider>()) continue;
    // The pickup may destroy the coin or just hide it. A Ref turns false for a destroyed object,
    // so the check below can accept both.
    engine::Ref<engine::GameObject> coin(found);
    body->SetVelocity({0, 0, 0});
    body->MovePosition(coin->transform.Position());
    s.host->Frames(3);
    EXPECT_TRUE(!coin || !coin->activeSelf());
    ++n;
  }
  return n;
}

// Ends the level by a direct call, with no driving. The wait covers the delay before the panel
// appears. An ASSERT in a helper leaves only the helper, so the calling test runs on after a
// failure.
void FinishAndWaitForResult(StuntHost& s) {
  s.Gm().LevelFinished();
  s.host->Wait(3.2f);
  ASSERT_TRUE(s.Shown("MissionCompletePanel"));
}

TEST(StuntResult, EachCoinAddsThreeHundredBeforeTheCompletionBonus) {
  struct Case {
    bool hurdle;
    int level, bonus;
  };
  // Level 3 pays 1500 and level 4 pays 2000 on top of the coins.
  for (const Case c : {Case{true, 3, 1500}, Case{false, 4, 2000}, Case{true, 1, 1500}}) {
    SCOPED_TRACE(c.level);
    StuntHost s;
    s.Saved("TotalPoints", 700).Family(c.hurdle, c.level).Start();
    s.SkipIntro();
    const int coins = PickUpEveryCoin(s);
    // A level without coins would make the sums below hold without testing a pickup.
    ASSERT_GT(coins, 0);
    EXPECT_EQ(s.Gm().points, 300 * coins);
    EXPECT_EQ(s.Gm().GoldCoins, 300 * coins);
    FinishAndWaitForResult(s);
    // Traced for hurdle 3 with two coins: the pickups give 600, the bonus makes the reward 2100,
    // and the saved total goes from 700 to 2800.
    const int reward = c.bonus + 300 * coins;
    EXPECT_EQ(s.Gm().points, reward);
    EXPECT_EQ(s.Label("currentPoints"), std::to_string(reward));
    EXPECT_EQ(s.Label("GoldCoinsText"), std::to_string(300 * coins));
    EXPECT_EQ(s.Int("TotalPoints"), 700 + reward);
    EXPECT_EQ(s.Label("TotalPoints"), std::to_string(700 + reward));
    EXPECT_TRUE(s.Shown("CongratulationPanel"));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    // A second finish, or the result scheduled again, pays nothing more.
    s.Gm().LevelFinished();
    s.Gm().ShowLevelComplete();
    // Longer than the 3.2 s allowed for the first result, so a second payment would have had time
    // to land.
    s.host->Wait(4);
    EXPECT_EQ(s.Int("TotalPoints"), 700 + reward);
    EXPECT_EQ(engine::Time::timeScale(), 0);
  }
}

TEST(StuntResult, UnlocksRiseAtTheirThresholdsAndNeverFall) {
  struct Case {
    const char* what;
    bool hurdle;
    int level, mode;
    // The before pairs are saved ahead of the start and the after pairs are read once the result
    // is up. A key that was never saved reads as 0, so a 0 in after means the clear did not raise
    // it.
    std::vector<std::pair<std::string, int>> before, after;
    bool dialogue;
  };
  // A cleared level saves its number plus one, as 3 gives 4, unless the key is already higher. For
  // mega-ramp 1 the saved mode picks which key rises. Rows that save a lock as 1 beforehand have
  // that mode open already, so a dialogue there can only come from another mode.
  const Case cases[] = {
      {"hurdle 3 raises the hurdle key", true, 3, 0, {}, {{"UnlockedHudelLevels", 4}}, false},
      {"a lower level never lowers it",
       true,
       3,
       0,
       {{"UnlockedHudelLevels", 10}},
       {{"UnlockedHudelLevels", 10}},
       false},
      {"hurdle 6 opens only the derby", true, 6, 1, {}, {{"MegaRampModeLock", 0}}, true},
      {"hurdle 7 opens the mega-ramp mode",
       true,
       7,
       1,
       {{"modelocksderby", 1}},
       {{"MegaRampModeLock", 1}, {"UnlockedHudelLevels", 8}},
       true},
      {"hurdle 7 again shows nothing new",
       true,
       7,
       1,
       {{"modelocksderby", 1}, {"MegaRampModeLock", 1}},
       {{"MegaRampModeLock", 1}},
       false},
      {"mega-ramp 1 with mode 0 raises its own key",
       false,
       1,
       0,
       {},
       {{"UnlockedLevels", 2}},
       false},
      {"mega-ramp 1 with mode 1 raises the hurdle key",
       false,
       1,
       1,
       {},
       {{"UnlockedHudelLevels", 2}, {"UnlockedLevels", 0}},
       false},
      {"mega-ramp 5 with mode 0 opens race and derby together",
       false,
       5,
       0,
       {},
       {{"modelocks", 1}, {"RaceModeLock", 1}, {"modelocksderby", 1}},
       true},
      {"hurdle 5 with mode 1 opens only the derby",
       true,
       5,
       1,
       {},
       {{"modelocks", 0}, {"RaceModeLock", 0}, {"modelocksderby", 1}},
       true},
      {"level 4 opens nothing", false, 4, 0, {}, {{"modelocks", 0}, {"modelocksderby", 0}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StuntHost s;
    s.Saved("mode", c.mode);
    for (const auto& [k, v] : c.before) s.Saved(k, v);
    s.Family(c.hurdle, c.level).Start();
    s.SkipIntro();
    FinishAndWaitForResult(s);
    for (const auto& [k, v] : c.after) EXPECT_EQ(s.Int(k), v) << k;
    // Hurdle 6 shows the dialogue only for the derby mode it opens.
    EXPECT_EQ(s.Shown("modeDialogue"), c.dialogue);
  }
}

TEST(StuntResult, TheLastMegaRampLevelRaisesNoLevelKey) {
  StuntHost s;
  s.Saved("modelocks", 1).Saved("modelocksderby", 1);
  s.MegaRamp(content::kMegaRampTracks).Start();
  // The list has one entry more than there are tracks, so its last index is the last level's
  // number. The usual plus one would name a level past the end.
  const int last = static_cast<int>(s.Gm().LevlesScript.size()) - 1;
  ASSERT_EQ(last, content::kMegaRampTracks);
  s.SkipIntro();
  FinishAndWaitForResult(s);
  EXPECT_EQ(s.Int("UnlockedLevels"), 0);
  EXPECT_EQ(s.Int("UnlockedHudelLevels"), 0);
}

TEST(StuntResult, TheRatePromptCountsFiveCompletionsThenStartsOver) {
  // Six completions in a row: 1, 2, 3, 4, 5, then back to 0, where a player
  // who already rated loses the button.
  StuntHost s;
  s.Saved("rateusdone", 1).Hurdle(1).Start();
  for (int completion = 1; completion <= 6; ++completion) {
    SCOPED_TRACE(completion);
    s.SkipIntro();
    FinishAndWaitForResult(s);
    // Completions 1 to 5 give themselves and 6 % 6 gives 0, which matches the counter starting
    // over.
    EXPECT_EQ(s.Int("rateus"), completion % 6);
    EXPECT_EQ(s.Shown("rateUs"), completion < 6);
    if (completion < 6) {
      // The restart loads the level again, so the next round can begin with SkipIntro; the sixth
      // result is left standing.
      s.Press("RestartBtn");
      s.host->Wait(3);
    }
  }
  // A player who has not rated keeps it on the sixth.
  StuntHost fresh;
  // Starting at 5 makes this single completion the sixth.
  fresh.Saved("rateus", 5).Hurdle(1).Start();
  fresh.SkipIntro();
  FinishAndWaitForResult(fresh);
  EXPECT_EQ(fresh.Int("rateus"), 0);
  EXPECT_TRUE(fresh.Shown("rateUs"));
  fresh.Press("rateUs");
  EXPECT_EQ(fresh.Int("rateusdone"), 1);
}

TEST(StuntResult, TheDoubledRewardComesOnceThroughTheAdsNetwork) {
  StuntHost s;
  s.WithAds().Saved("TotalPoints", 1000).Saved("modelocks", 1).MegaRamp(5).Start();
  s.SkipIntro();
  // Set by hand in place of picking coins up. Level 5 adds 2000, which gives the 2900 on the
  // label.
  s.Gm().points = 900;  // three coins
  s.Gm().GoldCoins = 900;
  FinishAndWaitForResult(s);
  EXPECT_EQ(s.Label("currentPoints"), "2900");
  s.host->Wait(5);  // the interstitial of the result
  EXPECT_EQ(s.Shows(adnet::AdKind::Interstitial), 1);
  s.Press("DoubleRewardBtn");
  s.host->Wait(7);
  EXPECT_EQ(s.Shows(adnet::AdKind::Rewarded), 1);
  EXPECT_EQ(s.Gm().points, 5800);
  EXPECT_EQ(s.Label("currentPoints"), "5800");
  // The clear has already saved 2900. The grant doubles points to 5800 and adds that whole figure
  // to the total: 1000 + 2900 + 5800 = 9700.
  EXPECT_EQ(s.Int("TotalPoints"), 1000 + 8700);
  EXPECT_EQ(s.Label("TotalPoints"), std::to_string(1000 + 8700));
  EXPECT_FALSE(s.Shown("DoubleRewardBtn"));
  EXPECT_TRUE(s.Shown("MissionCompletePanel"));
  EXPECT_EQ(engine::Time::timeScale(), 0);
  // The operation itself has no limit: a second grant doubles again.
  s.Gm().Doubling_Coinsafter_Reward();
  EXPECT_EQ(s.Gm().points, 11600);
  EXPECT_EQ(s.Int("TotalPoints"), 1000 + 8700 + 11600);
}

TEST(StuntResult, AGrantArrivingAfterThePlayerLeftPaysNothingTwice) {
  // The advert grants as it opens; its callback comes again once the player
  // has gone home or on to the next level.
  struct Way {
    const char* button;
    const char* scene;
  };
  for (const Way way : {Way{"HomeBtn", "MainMenu"}, Way{"NextBtn", "Game"}}) {
    SCOPED_TRACE(way.button);
    StuntHost s;
    s.WithAds().Saved("TotalPoints", 1000).Memory(4096).Hurdle(2).Start();
    s.SkipIntro();
    FinishAndWaitForResult(s);
    s.host->Wait(5);  // the result's interstitial
    s.Press("DoubleRewardBtn");
    s.host->Wait(7);
    ASSERT_EQ(s.Shows(adnet::AdKind::Rewarded), 1);
    const int doubled = 1000 + 1500 + 3000;
    ASSERT_EQ(s.Int("TotalPoints"), doubled);
    s.Press(way.button);
    s.host->Wait(8);
    ASSERT_EQ(s.SceneName(), way.scene);
    // Calls the grant by name, standing in for the callback that comes late.
    ASSERT_TRUE(s.host->Call("admanager.rewardOfRewardedVideo").ok);
    s.host->Frames(2);
    EXPECT_EQ(s.Int("TotalPoints"), doubled);
    // The menu may have no manager, hence the test for null. In the next level points are 0, and
    // doubling 0 adds nothing to the total.
    if (game::IngameManager::gm) {
      EXPECT_EQ(game::IngameManager::gm->points, 0);
    }
  }
}

TEST(StuntResult, RefillsCostFiveHundredOrAnAdvert) {
  struct Case {
    int coins;
    bool paid;
  };
  // 500 is exactly the price and still buys; 499 is one short and leaves the coins, the panel and
  // the frozen car as they were.
  for (const Case c : {Case{500, true}, Case{499, false}}) {
    SCOPED_TRACE(c.coins);
    StuntHost s;
    s.Saved("TotalPoints", c.coins).Hurdle(1).Start();
    s.SkipIntro();
    s.GetInAndDrive();
    game::IngameManager& gm = s.Gm();
    auto* body = gm.Player->GetComponent<engine::Rigidbody>();
    gm.TimeFinished();
    EXPECT_TRUE(s.Shown("timeFinishedPanel"));
    EXPECT_TRUE(body->isKinematic());
    EXPECT_FALSE(gm.useTimer);
    EXPECT_EQ(s.Reported("stunt1_timeover"), 1);
    const float before = gm.timer;
    s.Press("timeFinishedPanelPayBtn");
    EXPECT_EQ(s.Shown("No_Money_For_Time"), !c.paid);
    EXPECT_EQ(s.Int("TotalPoints"), c.paid ? 0 : c.coins);
    EXPECT_EQ(s.Shown("timeFinishedPanel"), !c.paid);
    EXPECT_EQ(body->isKinematic(), !c.paid);
    if (c.paid) {
      // The refill is added to the time that was left on the timer when the button was pressed.
      EXPECT_GE(gm.timer, before + 150);
      EXPECT_TRUE(gm.useTimer);
    }
  }
}

TEST(StuntResult, TheRewardedRefillsArriveThroughTheSavedFlags) {
  StuntHost s;
  s.WithAds().Hurdle(1).Start();
  s.SkipIntro();
  s.GetInAndDrive();
  game::IngameManager& gm = s.Gm();
  auto* body = gm.Player->GetComponent<engine::Rigidbody>();
  gm.FuelFinished();
  EXPECT_TRUE(s.Shown("FuelFinishedPanel"));
  EXPECT_EQ(s.Reported("stunt1_FuelFinished"), 1);
  // Lowered by hand so the refill shows as a rise.
  gm.levelscript->FuelImg->fillAmount = 0.1f;
  s.Press("FuelFinishedPanelWatchBtn");
  EXPECT_EQ(s.Int("RewardAdCallDB"), 1);
  s.host->Wait(8);
  EXPECT_EQ(s.Shows(adnet::AdKind::Rewarded), 1);
  EXPECT_FALSE(s.Shown("FuelFinishedPanel"));
  EXPECT_FALSE(body->isKinematic());
  EXPECT_GT(gm.levelscript->FuelImg->fillAmount, 0.1f);
  // The flag is back at 0 once used, so one advert cannot refill twice.
  EXPECT_EQ(s.Int("RewardWacthed_For_Fuel"), 0);

  gm.TimeFinished();
  s.host->Wait(8);  // its interstitial
  const float before = gm.timer;
  s.Press("timeFinishedPanelWatchBtn");
  s.host->Wait(8);
  // The count runs over the whole test: one advert for the fuel and one for the time.
  EXPECT_EQ(s.Shows(adnet::AdKind::Rewarded), 2);
  EXPECT_FALSE(s.Shown("timeFinishedPanel"));
  EXPECT_GE(gm.timer, before + 150);
  EXPECT_EQ(s.Int("RewardWacthed"), 0);
  EXPECT_EQ(s.Int("TotalPoints"), 0);  // free of coins

  // No advert to give: the flag 2 says so.
  s.host->SetInt("RewardWacthed", 2);
  s.host->Frames(1);
  EXPECT_TRUE(s.Shown("noRewardPanel"));
  EXPECT_EQ(s.Int("RewardWacthed"), 0);
}

}  // namespace
