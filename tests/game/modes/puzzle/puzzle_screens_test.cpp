// The pack and level screens, and the road from the main menu to the board
// and back.
#include <gtest/gtest.h>

#include "engine/device/screen.h"
#include "game/ads/admanager.h"
#include "game/modes/puzzle/game_config.h"
#include "game/shell/saved_keys.h"
#include "kits/adnet/ad_network.h"
#include "kits/slidepuzzle/tile_art.h"
#include "puzzle_test_support.h"

namespace {

using slidepuzzle::PuzzleProgress;

TEST(PuzzleScreensTest, PacksOpenWithTheStarsEarnedOverAllPacks) {
  const auto packs = content::PuzzlePacks();
  ASSERT_GE(packs->size(), 3u);
  const int needed = (*packs)[1].starsToUnlock;
  ASSERT_GT(needed, 0);
  for (const bool enough : {false, true}) {
    PuzzleHost s;
    // Stars of pack 1, one short of the second pack or just enough.
    int left = needed - (enough ? 0 : 1);
    // The stars are dealt out at up to 3 a level until none are left. If 10 were needed, levels 1
    // to 4 would get 3, 3, 3 and 1, and one short would be 3, 3 and 3.
    for (int level = 1; left > 0; ++level) {
      s.Saved(PuzzleProgress::StarsKey(1, level), std::min(3, left));
      left -= 3;
    }
    s.StartScreen("SelectPack");
    EXPECT_TRUE(s.ButtonOf("Pack1")->IsInteractable());
    EXPECT_EQ(s.ButtonOf("Pack2")->IsInteractable(), enough);
    EXPECT_EQ(s.Active("PackLock2"), !enough);
    EXPECT_FALSE(s.ButtonOf("Pack3")->IsInteractable());
    // The 36 is 12 levels of 3 stars, so the label changes if pack 1 gets more levels.
    EXPECT_EQ(s.Label("PackStars1"), fmt::format("{} / 36", needed - (enough ? 0 : 1)));
    // The host's own Press is used because a refused tap is a right answer here, while the helper
    // of this fixture would count it as a failure.
    const auto tap = s.host->Press("Pack2");
    EXPECT_EQ(tap.ok, enough) << tap.error;
    s.host->Frames(2);
    EXPECT_EQ(s.Scene(), enough ? "SelectLevel" : "SelectPack");
  }
}

TEST(PuzzleScreensTest, LevelsOpenOneAfterAnotherAndShowTheirBestStars) {
  PuzzleHost s;
  s.Saved(PuzzleProgress::StarsKey(1, 1), 2);
  // A saved 0 still counts as finished, unlike a level with nothing saved. That is why level 3 is
  // open below while level 4 stays locked.
  s.Saved(PuzzleProgress::StarsKey(1, 2), 0);  // finished without a star
  s.StartScreen("SelectPack");
  s.Press("Pack1");
  s.host->Frames(2);
  ASSERT_EQ(s.Scene(), "SelectLevel");
  EXPECT_EQ(s.Label("PackTitle"), (*content::PuzzlePacks())[0].name);
  for (int level : {1, 2, 3})
    EXPECT_TRUE(s.ButtonOf("Level" + std::to_string(level))->IsInteractable());
  EXPECT_FALSE(s.ButtonOf("Level4")->IsInteractable());
  EXPECT_TRUE(s.Active("LevelLock4"));
  EXPECT_FALSE(s.Active("LevelLock3"));
  // Two saved stars fill the first two pictures of level 1 and leave the third empty.
  EXPECT_EQ(s.Picture("LevelStar1_1"), slidepuzzle::kStarPicture);
  EXPECT_EQ(s.Picture("LevelStar1_2"), slidepuzzle::kStarPicture);
  EXPECT_EQ(s.Picture("LevelStar1_3"), slidepuzzle::kEmptyStarPicture);
  EXPECT_EQ(s.Picture("LevelStar2_1"), slidepuzzle::kEmptyStarPicture);
  EXPECT_FALSE(s.host->Press("Level4").ok);
  s.Press("Level3");
  s.host->Frames(2);
  EXPECT_EQ(s.Scene(), "Main");
  EXPECT_EQ(s.Board().level(), 3);
  EXPECT_EQ(s.Board().pack(), 1);
  // The settings and the sounds came along from the first screen, once.
  EXPECT_EQ(s.host->engine().FindObjectsOfType<game::SoundManager>().size(), 1u);
  EXPECT_EQ(s.host->engine().FindObjectsOfType<game::GameConfig>().size(), 1u);
  // Objects in the persistent scene outlive a scene change, which is how the one from the pack
  // screen is still here on the board.
  EXPECT_EQ(game::SoundManager::instance->gameObject().scene(),
            &s.host->engine().Scenes().PersistentScene());
  // A better result is kept, a worse one is not.
  PuzzleProgress::RecordStars(1, 1, 1);
  EXPECT_EQ(PuzzleProgress::Stars(1, 1), 2);
  PuzzleProgress::RecordStars(1, 1, 3);
  EXPECT_EQ(PuzzleProgress::Stars(1, 1), 3);
}

TEST(PuzzleScreensTest, BackFromTheLevelsToThePacks) {
  PuzzleHost s;
  s.StartScreen("SelectLevel");
  s.Press("BackButton");
  s.host->Frames(2);
  EXPECT_EQ(s.Scene(), "SelectPack");
}

// From the menu into the puzzle in portrait, hints earned by a watched
// advert, and home to the menu in landscape.
TEST(PuzzleScreensTest, FromTheMenuToTheBoardInPortraitAndHomeInLandscape) {
  PuzzleHost s;
  s.Saved(game::keys::kHints, 0);
  s.Boot();
  s.host->Wait(15.5f);
  ASSERT_EQ(s.Scene(), "MainMenu");
  ASSERT_TRUE(game::admanager::Instance);
  ASSERT_TRUE(s.host->Call("MainMenuManager.Load_PuzzleScene").ok);
  s.host->Wait(2.5f);
  EXPECT_EQ(s.Scene(), "SelectPack");
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::Portrait);
  s.Press("Pack1");
  s.host->Frames(2);
  s.Press("Level1");
  s.host->Wait(1);
  ASSERT_EQ(s.Scene(), "Main");

  s.Press("Hint-Button");
  ASSERT_TRUE(s.Active("EarnHintsDialog"));
  s.Press("EarnHintsConfirm");
  s.host->Wait(4);
  EXPECT_EQ(s.Int(game::keys::kHints), 3);
  EXPECT_EQ(s.Label("Hint-Button"), "Hint (3)");
  EXPECT_EQ(s.Int(game::keys::kRewardKey), 9);
  // The advert closes first: the game behind it stands still until then.
  s.host->Wait(3);

  s.Press("HomeButton");
  s.host->Frames(2);
  EXPECT_EQ(engine::Screen::orientation(), engine::ScreenOrientation::LandscapeLeft);
  EXPECT_TRUE(s.host->engine().Scenes().GetSceneByName("LoadingScene"));
  EXPECT_EQ(s.Scene(), "Main");
  s.host->Wait(4.2f);
  EXPECT_EQ(s.Scene(), "MainMenu");
  EXPECT_FALSE(s.host->engine().Scenes().GetSceneByName("LoadingScene"));
}

}  // namespace
