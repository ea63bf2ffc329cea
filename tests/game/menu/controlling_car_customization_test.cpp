// The neon underglow: a menu, its purchase panel and the neon panel's
// buttons, on the cars' real neon materials and colours.
#include "game/menu/controlling_car_customization.h"
#include "game/menu/menu_customization.h"

#include <gtest/gtest.h>

#include "content/cars/car_catalog.h"
#include "content/customization/neon_colors.h"
#include "content/main_menu/menu_data.h"
#include "engine/core/engine.h"
#include "engine/graphics/colors.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/text.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/menu_garage.h"
#include "game/shell/saved_keys.h"
#include "main_menu_test_support.h"

using namespace engine;
using game::ControllingCarCustomization;
using game::MainMenuManager;
namespace keys = game::keys;

namespace {

// Builds a small menu by hand, with just the objects the neon code touches, and keeps pointers to
// them for the checks. A test first saves what the car owns, then calls Build, then acts on
// `neon`.
struct NeonTest : ::testing::Test {
  Engine engine;
  // Members are initialised in the order they are declared, so `engine` must stay above the scene
  // it creates.
  Scene& scene = engine.Scenes().CreateScene("MainMenu");
  MainMenuManager* menu = nullptr;
  ControllingCarCustomization* neon = nullptr;
  GameObject* panel = nullptr;
  Text* message = nullptr;
  Text* coins = nullptr;
  GameObject* buyBtn = nullptr;
  GameObject* rewardBtn = nullptr;

  // Echo is a global switch of the log; left off, it would silence the tests that run after this
  // one.
  void TearDown() override { Log::SetEcho(true); }
  void SetUp() override {
    Log::Clear();
    Log::SetEcho(false);
    PlayerPrefs::SetInt(keys::kFirstTime, 1);  // past the first run: no seeded neon
  }
  // The menu shows the selected car from its first frame on.
  void Build(int vehicle) {
    // The saved values must be written before the first Step below, which already shows the
    // selected car. Car 0 gets no ownership key, as only cars above 0 need one here.
    PlayerPrefs::SetInt(keys::kSelectedVehicle, vehicle);
    if (vehicle > 0) PlayerPrefs::SetInt(keys::Car(vehicle), 1);
    // The components are added and their fields filled between BeginBuild and EndBuild, so their
    // first frame finds each reference in place.
    engine.BeginBuild();
    GameObject& m = scene.CreateObject("MainMenuManager");
    menu = &m.AddComponent<MainMenuManager>();
    menu->PanelController<game::MenuGarage>().PlayerVehicles =
        content::CarCatalog::Current().Templates();
    panel = &scene.CreateObject("insufficeintCoinsPanel");
    panel->SetActive(false);
    message = &panel->AddChild("VehiclePurchasingInfoText").AddComponent<Text>();
    coins = &scene.CreateObject("TotalCoins").AddComponent<Text>();
    menu->PanelController<game::MenuGarage>().insufficeintCoinsPanel = panel;
    menu->PanelController<game::MenuGarage>().VehiclePurchasingInfoText = message;
    menu->PanelController<game::MenuGarage>().TotalCoins = coins;
    buyBtn = &scene.CreateObject("NeonBuyBtn");
    rewardBtn = &scene.CreateObject("RewardAd_For_NeonBtn");
    neon = &scene.CreateObject("ControllingCarCustomization")
                .AddComponent<ControllingCarCustomization>();
    neon->NeonMaterial = content::CarCatalog::Current().NeonMaterials();
    neon->colors = content::NeonColors();
    neon->neonPrice = content::menu::kItemPrice;
    neon->mainmenu = menu;
    neon->NeonBuyBtn = buyBtn;
    neon->RewardAd_For_NeonBtn = rewardBtn;
    // The garage and the neon component refer to each other, so this link can only be made once
    // both exist.
    menu->PanelController<game::MenuGarage>().carCustomization = neon;
    engine.EndBuild();
    engine.Step();
  }
  // Reads the catalogue's own material, the one the component paints, so the result is what would
  // be seen on the car.
  Color Glow(int vehicle) const {
    return content::CarCatalog::Current().NeonMaterial(vehicle)->GetColor("_Color");
  }
  // This and ButtonsHidden are not opposites: with just one of the two buttons active, both return
  // false.
  bool ButtonsShown() const { return buyBtn->activeSelf() && rewardBtn->activeSelf(); }
  bool ButtonsHidden() const { return !buyBtn->activeSelf() && !rewardBtn->activeSelf(); }
  // Marks a colour as owned without selecting it. The selected colour lives under the key that
  // takes the vehicle alone.
  static void Own(int vehicle, int colour) {
    PlayerPrefs::SetInt(keys::VehicleNeon(vehicle, colour), 1);
  }
};

// Alpha is passed apart from the colour, because the fade changes it while red, green and blue
// must match the list.
void ExpectColor(const Color& got, const Color& rgb, float alpha) {
  EXPECT_NEAR(got.r, rgb.r, 1e-4f);
  EXPECT_NEAR(got.g, rgb.g, 1e-4f);
  EXPECT_NEAR(got.b, rgb.b, 1e-4f);
  EXPECT_NEAR(got.a, alpha, 1e-4f);
}

// Entry 10 of the colour list serves as "no neon": its alpha is 0, so painting it makes the glow
// vanish.
TEST_F(NeonTest, ACarOwningNoNeonShowsNoGlow) {
  Build(4);
  EXPECT_TRUE(neon->NoNeonForCurrentbool);
  EXPECT_TRUE(ButtonsHidden());
  ExpectColor(Glow(4), content::NeonColors()[10], 0);
  EXPECT_FLOAT_EQ(neon->colors[10].a, 0);
}

// Two colours are owned, so the saved choice has to decide between them. Full alpha after the
// single Step in Build means that the saved colour does not fade in.
TEST_F(NeonTest, TheSavedColourGlowsFullyOnTheFirstFrame) {
  Own(6, 2);
  Own(6, 5);
  PlayerPrefs::SetInt(keys::VehicleNeon(6), 5);
  Build(6);
  EXPECT_FALSE(neon->NoNeonForCurrentbool);
  EXPECT_TRUE(ButtonsHidden());
  ExpectColor(Glow(6), content::NeonColors()[5], 1);
}

TEST_F(NeonTest, APreviewFadesInOverHalfASecond) {
  Own(1, 0);
  Build(1);
  neon->ChangeNeon(3);
  engine.RunFrames(15);  // a quarter second
  // A quarter of the half second gives alpha 0.5. The tolerance of 0.04 allows for about one
  // frame, which adds 1/30.
  EXPECT_NEAR(Glow(1).a, 0.5f, 0.04f);
  // With alpha set to 0 on both sides only the hue is compared: it is complete from the start, and
  // alpha alone fades.
  ExpectColor(WithAlpha(Glow(1), 0), content::NeonColors()[3], 0);
  // This makes 35 frames in all, about 0.58 s, which is past the end of the fade.
  engine.RunFrames(20);
  EXPECT_FLOAT_EQ(Glow(1).a, 1);
  // A locked colour is previewed but neither owned nor saved.
  EXPECT_TRUE(ButtonsShown());
  EXPECT_EQ(PlayerPrefs::GetInt(keys::VehicleNeon(1)), 0);
  // An owned one is saved at once and hides the buttons.
  neon->ChangeNeon(0);
  EXPECT_TRUE(ButtonsHidden());
  EXPECT_EQ(PlayerPrefs::GetInt(keys::VehicleNeon(1)), 0);
  // Colour 0 reads the same as a key that was never written, so it takes colour 7 to show that an
  // owned preview is saved.
  Own(1, 7);
  neon->ChangeNeon(7);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::VehicleNeon(1)), 7);
}

TEST_F(NeonTest, ExactlyFiveHundredCoinsBuysTheColourAndLeavesNothing) {
  Build(2);
  // The exact price is the edge case: a balance equal to the price must be enough, and 500 - 500
  // leaves 0.
  PlayerPrefs::SetInt(keys::kTotalPoints, 500);
  neon->ChangeNeon(8);
  ASSERT_TRUE(ButtonsShown());
  neon->BuyNeon();
  EXPECT_EQ(PlayerPrefs::GetInt(keys::kTotalPoints), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::VehicleNeon(2, 8)), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::VehicleNeon(2)), 8);
  // The panel named for too few coins also carries the message of a successful purchase.
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(message->text, "Neon Purchased...!");
  EXPECT_EQ(coins->text, "0");
  EXPECT_TRUE(ButtonsHidden());
}

TEST_F(NeonTest, TooFewCoinsLeaveEverythingAndBringTheButtonsBackAfterAMoment) {
  Build(2);
  // One coin short of the price, so the purchase must change neither the balance nor the saved
  // keys.
  PlayerPrefs::SetInt(keys::kTotalPoints, 499);
  neon->ChangeNeon(8);
  neon->BuyNeon();
  EXPECT_EQ(PlayerPrefs::GetInt(keys::kTotalPoints), 499);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::VehicleNeon(2, 8)), 0);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::VehicleNeon(2)), 0);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(message->text, "Not enough coins...!");
  // The panel's own close hides the buttons; they come back 1.7 s after the attempt.
  buyBtn->SetActive(false);
  rewardBtn->SetActive(false);
  // The two steps lie on either side of 1.7 s: still hidden at 1.6 s, back by 1.8 s.
  engine.Advance(1.6f);
  EXPECT_TRUE(ButtonsHidden());
  engine.Advance(0.2f);
  EXPECT_TRUE(ButtonsShown());
}

TEST_F(NeonTest, LeavingThePanelGoesBackToTheSavedColour) {
  Own(3, 0);
  Own(3, 4);
  PlayerPrefs::SetInt(keys::VehicleNeon(3), 4);
  Build(3);
  neon->ChangeNeon(9);
  neon->No_ChangeNeon();
  // The index goes back at once, but the glow fades in again, so its colour is checked after 0.6
  // s, longer than the half-second fade.
  EXPECT_EQ(neon->CurrentNeon, 4);
  engine.Advance(0.6f);
  ExpectColor(Glow(3), content::NeonColors()[4], 1);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::VehicleNeon(3, 9)), 0);
}

TEST_F(NeonTest, TheGrantKeyOwnsThePreviewedColourOnTheNextFrame) {
  Build(5);
  neon->ChangeNeon(6);
  neon->RewardAD_For_Neon();
  // The flag records which item the advert is for. The other three must be false, or one advert
  // could pay for several items.
  EXPECT_TRUE(MainMenuManager::NEON_RewardAd);
  EXPECT_FALSE(MainMenuManager::SkinColorBuy_RewardAd);
  EXPECT_FALSE(MainMenuManager::WindowColorBuy_RewardAd);
  EXPECT_FALSE(MainMenuManager::TyreBuy_RewardAd);
  // Writes the grant key by hand in place of a watched advert. The next frame must use it up and
  // set it back to 0, so that one grant gives one colour.
  PlayerPrefs::SetInt(keys::kNeonBuy, 1);
  engine.Step();
  EXPECT_EQ(PlayerPrefs::GetInt(keys::VehicleNeon(5, 6)), 1);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::VehicleNeon(5)), 6);
  EXPECT_EQ(PlayerPrefs::GetInt(keys::kNeonBuy), 0);
  EXPECT_TRUE(ButtonsHidden());
}

TEST_F(NeonTest, IndicesOutsideTheListsAreLoggedAndSkipped) {
  // With colour 0 owned, the car does not count as one without neon, and the bad saved index is
  // what gets tested.
  Own(0, 0);
  PlayerPrefs::SetInt(keys::VehicleNeon(0), 14);  // a saved colour that does not exist
  Build(0);
  EXPECT_TRUE(
      Log::ContainsPrefix("ControllingCarCustomization: the saved neon colour is neon colour 14"));
  Log::Clear();
  // The list ends at entry 10, so 11 is the first index outside it. The preview must not begin,
  // which the flag below confirms.
  neon->ChangeNeon(11);
  EXPECT_TRUE(Log::ContainsPrefix("ControllingCarCustomization: a neon preview is neon colour 11"));
  EXPECT_FALSE(neon->ChangeNeonbool);
  // A vehicle without a neon material previews nothing and paints nothing.
  Log::Clear();
  // Cars are numbered from 0, so the count itself, 12, is the first vehicle without a material.
  menu->currentVehicle() = content::kCarCount;
  Own(content::kCarCount, 0);
  neon->ApplySavedNeon();
  neon->ChangeNeon(2);
  // The glow is painted as frames pass, so a few must run to show that the missing material is
  // skipped there as well.
  engine.RunFrames(3);
  EXPECT_TRUE(Log::ContainsPrefix("ControllingCarCustomization: no neon material for vehicle 12"));
}

}  // namespace

// ---- through the real menu and the ads network --------------------------------------

namespace {

TEST(NeonInTheMenu, AWatchedAdvertOwnsThePreviewedColourForTheCarOnShow) {
  MenuHost s;
  app::GameHost& game = s.BootMenu();
  ASSERT_TRUE(game::MainMenuManager::mainmenu);
  const int car = s.Menu().currentVehicle();
  ASSERT_EQ(s.Int(keys::VehicleNeon(car, 0)), 1);  // the first run owns colour 0 only
  GameObject* panel = game.engine().Scenes().FindAny("NeonPanel");
  ASSERT_NE(panel, nullptr);
  s.Menu().PanelController<game::MenuCustomization>().MovingCameraToColorPosition(panel);
  ASSERT_TRUE(game.Call("ControllingCarCustomization.ChangeNeon", 4).ok);
  game.Frames(1);
  ASSERT_TRUE(s.Shown("RewardAd_For_NeonBtn"));
  // The coins and the advert count are noted before the press, so the checks below measure only
  // what the press changed.
  const int coins = s.Coins();
  const int shown = s.Shows(adnet::AdKind::Rewarded);
  s.Press("RewardAd_For_NeonBtn");
  // Leaves time for the advert to finish and for the menu to use up the grant key, which must read
  // 0 again below.
  game.Wait(3);
  EXPECT_EQ(s.Shows(adnet::AdKind::Rewarded), shown + 1);
  EXPECT_EQ(s.Int("RewardKey"), 3);
  EXPECT_EQ(s.Int(keys::VehicleNeon(car, 4)), 1);
  EXPECT_EQ(s.Int(keys::VehicleNeon(car)), 4);
  EXPECT_EQ(s.Int(keys::kNeonBuy), 0);
  // Nothing else was granted, and nothing was paid.
  EXPECT_EQ(s.Int(keys::kTyreBuy), 0);
  // The tyre has the same car and the same index as the neon colour, so a grant sent to the wrong
  // item would show up here.
  EXPECT_EQ(s.Int(keys::VehicleTyre(car, 4)), 0);
  EXPECT_EQ(s.Coins(), coins);
  EXPECT_FALSE(s.Shown("RewardAd_For_NeonBtn"));
}

}  // namespace
