/*
 * Steps simulated time past a strip of promotion icons and checks which one is visible. The
 * fixture adds the icons as children of the strip, hands them to the component and runs one frame,
 * after which the first icon must show. The rotation has three slots of three seconds, however
 * many icons are set.
 */
#include "game/menu/controlling_cross_promotion_icon.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

using namespace engine;

namespace {

struct CrossPromotionTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("MainMenu");
  GameObject& strip = scene.CreateObject("CrossPromotion");
  game::ControllingCrossPromotionIcon* promo = nullptr;
  std::vector<GameObject*> icons;

  void TearDown() override { Log::SetEcho(true); }
  void Build(int iconCount) {
    Log::Clear();
    Log::SetEcho(false);
    engine.BeginBuild();
    promo = &strip.AddComponent<game::ControllingCrossPromotionIcon>();
    for (int i = 0; i < iconCount; ++i) {
      GameObject& icon = strip.AddChild("CrossPromtionGameIcons" + std::to_string(i));
      icons.push_back(&icon);
      promo->CrossPromtionGameIcons.emplace_back(icon);
    }
    engine.EndBuild();
    engine.Step();
  }
  // Writes one digit per icon, so "010" means the second alone is visible; a single comparison
  // also catches two icons shown at once.
  std::string Shown() const {
    std::string s;
    for (const GameObject* i : icons) s += i->activeSelf() ? '1' : '0';
    return s;
  }
};

TEST_F(CrossPromotionTest, ShowsEachIconForThreeSecondsInTurn) {
  Build(3);
  EXPECT_EQ(Shown(), "100");
  engine.Advance(2.9f);
  EXPECT_EQ(Shown(), "100");
  // 3.1 s in total. The 0.1 s beyond the change is kept by the 3.0 s steps that follow, so no
  // check falls on a boundary.
  engine.Advance(0.2f);
  EXPECT_EQ(Shown(), "010");
  engine.Advance(3.0f);
  EXPECT_EQ(Shown(), "001");
  engine.Advance(3.0f);
  EXPECT_EQ(Shown(), "100");  // and round again
}

TEST_F(CrossPromotionTest, ReenablingDuringTheThirdIconStartsAgainAtTheFirst) {
  Build(3);
  // 7 s lies inside the third slot, which runs from 6 to 9 s.
  engine.Advance(7.0f);
  ASSERT_EQ(Shown(), "001");
  strip.SetActive(false);
  engine.Advance(5.0f);
  strip.SetActive(true);
  engine.Step();
  EXPECT_EQ(Shown(), "100");
  engine.Advance(2.8f);
  EXPECT_EQ(Shown(), "100");
  // 2.8 + 0.4 = 3.2 s since enabling: the first icon gets its full three seconds again and no time
  // is carried over.
  engine.Advance(0.4f);
  EXPECT_EQ(Shown(), "010");
}

TEST_F(CrossPromotionTest, ShortOfIconsItRotatesThoseItHasAndSaysSo) {
  Build(2);
  EXPECT_TRUE(Log::ContainsPrefix("ControllingCrossPromotionIcon: 2 icons set"));
  EXPECT_EQ(Shown(), "10");
  engine.Advance(3.1f);
  EXPECT_EQ(Shown(), "01");
  engine.Advance(3.0f);
  EXPECT_EQ(Shown(), "00");  // the third slot is empty
  engine.Advance(3.0f);
  EXPECT_EQ(Shown(), "10");
}

}  // namespace
