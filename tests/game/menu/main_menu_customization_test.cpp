/*
 * Buys, previews and leaves paints, tyres, neon colours and window tints by pressing the real
 * menu's buttons, then checks the car's materials, the saved keys and the coins. Each item has two
 * kinds of key: one per index that says it is owned, and one per car that holds the selected
 * index. Most tests seed these through Returning before StartMenu, since the menu reads them as it
 * starts. A locked preview changes only what is on show, so leaving it must bring back the saved
 * selection. The last tests follow the camera between close-up and orbit, and a car that keeps its
 * own paint.
 */
#include <gtest/gtest.h>

#include "content/customization/body_entries.h"
#include "content/customization/neon_colors.h"
#include "content/customization/window_tints.h"
#include "engine/graphics/colors.h"
#include "game/menu/controlling_car_customization.h"
#include "game/menu/garage_car.h"
#include "game/menu/menu_customization.h"
#include "main_menu_test_support.h"

namespace {

constexpr int kSkin = 24;    // a skin entry
constexpr int kPlain = 12;   // a plain colour nobody owns at first
constexpr int kLocked = 15;  // another one

// Gives car 0 its first paint, tyre and neon colour, so that there is an owned look to fall back
// to. It returns the same host, so a test can chain more saved values before the start.
MenuHost& Returning(MenuHost& s, int coins) {
  return s.Returning()
      .Saved("TotalPoints", coins)
      .Saved("vehicle0bodycolor0", 1)
      .Saved("vehicle0Tyre0", 1)
      .Saved("vehicle0Neon0", 1);
}

// Looks the material up through the menu on each call, so a check made after a restart does not
// hold on to an old reference.
engine::Material& Body(MenuHost& s, int v = 0) {
  return *s.Menu().PanelController<game::MenuCustomization>().CarsMAterial[static_cast<size_t>(v)];
}

// Which rim variant the display car's first wheel shows; -1 for none.
int ShownRim(MenuHost& s) {
  // Reads the car that stands in the garage, not the saved index, so it shows what the player
  // sees. `at(0)` throws if the car has no wheel script.
  game::GarageCar* car = s.Garage().Player->GetComponent<game::GarageCar>();
  const auto& rims = car->rimsScript.at(0)->rims;
  for (size_t i = 0; i < rims.size(); ++i)
    if (rims[i]->activeSelf()) return static_cast<int>(i);
  return -1;
}

TEST(MainMenuCustomization, ASkinShowsOnWhiteAndAPlainColourTintsTheCarsOwnTexture) {
  MenuHost s;
  Returning(s, 0);
  s.StartMenu();
  const auto& entries = content::BodyEntries();
  // The indices are fixed numbers into the content list. These checks stop the test if the list
  // changes and an index no longer means a skin or a plain colour.
  ASSERT_TRUE(entries[kSkin].IsSkin());
  ASSERT_FALSE(entries[kPlain].IsSkin());
  s.Press("PaintTab");
  s.Press("SkinsTab");
  EXPECT_FALSE(s.Shown("ColorSelectionPanel"));
  s.Press("Skin" + std::to_string(kSkin));
  EXPECT_EQ(Body(s).mainTexture(), entries[kSkin].bodytexture);
  // The colour multiplies the texture, so white leaves the skin as drawn, while a tint from an
  // earlier paint would discolour it.
  EXPECT_EQ(Body(s).color(), engine::kWhite);
  s.Press("ColorsTab");
  EXPECT_FALSE(s.Shown("TextureSelectionPanel"));
  s.Press("Color" + std::to_string(kPlain));
  game::MenuCustomization& looks = s.Menu().PanelController<game::MenuCustomization>();
  // The plain colour comes after the skin on purpose: the car's own texture must return, or the
  // tint would lie over the skin.
  EXPECT_EQ(Body(s).mainTexture(), looks.CarsDefaultTextures[0]);
  EXPECT_EQ(Body(s).color(), entries[kPlain].bodyclor);
  EXPECT_EQ(looks.currentcolor, kPlain);
}

TEST(MainMenuCustomization, LeavingALockedPreviewRestoresTheSavedPaint) {
  MenuHost s;
  // The first key selects colour 3 and the second marks it as owned; the restore below relies on
  // this pair.
  Returning(s, 0).Saved("vehicle0bodycolor", 3).Saved("vehicle0bodycolor3", 1);
  s.StartMenu();
  const auto& entries = content::BodyEntries();
  s.Press("PaintTab");
  s.Press("Color" + std::to_string(kLocked));
  EXPECT_EQ(Body(s).color(), entries[kLocked].bodyclor);
  EXPECT_TRUE(s.Shown("BuySkinBtn"));
  EXPECT_TRUE(s.Shown("Reward_BuyColorBtn"));
  EXPECT_EQ(s.Int("vehicle0bodycolor"), 3);  // a locked preview is not saved

  s.Press("PaintClose");
  game::MenuCustomization& looks = s.Menu().PanelController<game::MenuCustomization>();
  // Closing the panel resets the held index as well as the material, so the menu does not go on
  // working with the locked colour.
  EXPECT_EQ(looks.currentcolor, 3);
  EXPECT_EQ(Body(s).color(), entries[3].bodyclor);
  EXPECT_EQ(s.Int("vehicle0bodycolor"), 3);
  EXPECT_FALSE(s.Shown("PaintPanel"));
  EXPECT_TRUE(s.Shown("SkinPanel"));

  // An owned preview is saved at once.
  looks.ChangeColor(0);
  // Colour 0 is owned through Returning, so the selection moves from 3 to 0 without a purchase,
  // and no buy button is needed.
  EXPECT_EQ(s.Int("vehicle0bodycolor"), 0);
  EXPECT_FALSE(s.Shown("BuySkinBtn"));
}

TEST(MainMenuCustomization, ExactlyFiveHundredCoinsBuyAPaintATyreOrANeonColour) {
  // One row for each kind of item. `preview` is a function because the paint button's name is put
  // together from kLocked. `owned` is the key of the single item, and `selection` the key that
  // holds the chosen index.
  struct Case {
    const char* item;
    std::function<void(MenuHost&)> preview;
    const char* buy;
    const char* owned;
    const char* selection;
    int value;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"paint", [](MenuHost& s) { s.Press("Color" + std::to_string(kLocked)); }, "BuySkinBtn",
       "vehicle0bodycolor15", "vehicle0bodycolor", kLocked, "Color Purchased...!"},
      {"tyre", [](MenuHost& s) { s.Press("Rim3"); }, "CarTyreBuyBtn", "vehicle0Tyre3",
       "vehicle0Tyre", 3, "Tyre Purchased...!"},
      {"neon", [](MenuHost& s) { s.Press("Neon6"); }, "NeonBuyBtn", "vehicle0Neon6", "vehicle0Neon",
       6, "Neon Purchased...!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    MenuHost s;
    // Each item gets a new host with exactly 500 coins, so every purchase is tested at the edge
    // where the balance just suffices.
    Returning(s, 500);
    s.StartMenu();
    // `item` is a plain character pointer, so one side is made a std::string to compare the text
    // and not the addresses.
    s.Press(c.item == std::string("paint")  ? "PaintTab"
            : c.item == std::string("tyre") ? "TyreTab"
                                            : "NeonTab");
    c.preview(s);
    // The preview alone must not grant the item; otherwise the check after the purchase would
    // prove nothing.
    EXPECT_EQ(s.Int(c.owned), 0);
    ASSERT_TRUE(s.Shown(c.buy));
    s.Press(c.buy);
    EXPECT_EQ(s.Int(c.owned), 1);
    EXPECT_EQ(s.Int(c.selection), c.value);
    EXPECT_EQ(s.Coins(), 0);
    EXPECT_EQ(s.Label("TotalCoins"), "0");
    EXPECT_EQ(s.Label("VehiclePurchasingInfoText"), c.message);
    EXPECT_FALSE(s.Shown(c.buy));
  }
}

// The three panels answer a failed purchase differently. Paint keeps its buy button and hides the
// advert button for good, tyres hide both and bring them back, and neon keeps both in view.
TEST(MainMenuCustomization, TooFewCoinsLeaveTheItemLockedAndTheBalanceAlone) {
  struct Case {
    const char* tab;
    const char* preview;
    const char* buy;
    const char* video;
    const char* owned;
    const char* message;
    bool buyShown, videoShown;  // right after the press
    bool backLater;             // both buttons shown 1.7 s later
  };
  for (const Case c : {Case{"PaintTab", "Color15", "BuySkinBtn", "Reward_BuyColorBtn",
                            "vehicle0bodycolor15", "Insufficient Points..!!", true, false, false},
                       Case{"TyreTab", "Rim3", "CarTyreBuyBtn", "Reward_BuyTyreBtn",
                            "vehicle0Tyre3", "Not enough coins...!", false, false, true},
                       Case{"NeonTab", "Neon6", "NeonBuyBtn", "RewardAd_For_NeonBtn",
                            "vehicle0Neon6", "Not enough coins...!", true, true, true}}) {
    SCOPED_TRACE(c.tab);
    MenuHost s;
    Returning(s, 499);
    app::GameHost& game = s.StartMenu();
    s.Press(c.tab);
    s.Press(c.preview);
    s.Press(c.buy);
    EXPECT_EQ(s.Int(c.owned), 0);
    EXPECT_EQ(s.Coins(), 499);
    EXPECT_EQ(s.Label("VehiclePurchasingInfoText"), c.message);
    EXPECT_EQ(s.Shown(c.buy), c.buyShown);
    EXPECT_EQ(s.Shown(c.video), c.videoShown);
    // The waits lie on either side of the 1.7 s delay: at 1.65 s nothing has changed yet, and at
    // 1.75 s the buttons that return are back.
    game.Wait(1.65f);
    EXPECT_EQ(s.Shown(c.buy), c.buyShown);
    game.Wait(0.1f);
    // For tyres this is false || true, so the button is back; for the paint's advert button below
    // it is false || false, so it stays hidden.
    EXPECT_EQ(s.Shown(c.buy), c.buyShown || c.backLater);
    EXPECT_EQ(s.Shown(c.video), c.videoShown || c.backLater);
    EXPECT_EQ(s.Int(c.owned), 0);
    EXPECT_EQ(s.Coins(), 499);
  }
}

// Previewing a tyre does not give it away, so tyres can be sold at all.
TEST(MainMenuCustomization, ATyrePreviewShowsTheRimsButKeepsTheOwnedOneSaved) {
  MenuHost s;
  Returning(s, 0);
  s.StartMenu();
  s.Press("TyreTab");
  EXPECT_EQ(ShownRim(s), 0);
  s.Press("Rim2");
  EXPECT_EQ(ShownRim(s), 2);
  // Neither key changes: tyre 2 is not owned, and the selection stays on tyre 0 although the car
  // shows other rims.
  EXPECT_EQ(s.Int("vehicle0Tyre2"), 0);
  EXPECT_EQ(s.Int("vehicle0Tyre"), 0);
  EXPECT_TRUE(s.Shown("CarTyreBuyBtn"));
  EXPECT_TRUE(s.Shown("Reward_BuyTyreBtn"));
  EXPECT_EQ(s.Label("CarTyrePrice"), "500");

  s.Press("TyrePanelbackBtn");
  EXPECT_EQ(ShownRim(s), 0);
  EXPECT_EQ(s.Int("vehicle0Tyre"), 0);
  EXPECT_FALSE(s.Shown("CarTyresPanel"));

  // Leaving through another tab, or playing, puts the owned rims back too.
  for (const char* way : {"PaintTab", "WindowTab", "NeonTab", "PlayBTN"}) {
    SCOPED_TRACE(way);
    // The tab is opened again in each round, because the way out tried before it has closed the
    // tyre panel.
    s.Press("TyreTab");
    s.Press("Rim3");
    // Makes sure that rim 3 is really on show; without this, finding rim 0 after leaving could
    // pass with no preview at all.
    ASSERT_EQ(ShownRim(s), 3);
    s.Press(way);
    EXPECT_EQ(ShownRim(s), 0);
    // Play leaves the menu, so it is started again for the presses that follow the loop.
    if (std::string(way) == "PlayBTN") s.Restart();
  }

  // A restart shows the owned rims.
  s.Press("TyreTab");
  s.Press("Rim4");
  // The restart comes in the middle of a preview, with no way out taken first, so the rims must
  // come from the saved selection.
  s.Restart();
  EXPECT_EQ(ShownRim(s), 0);
}

TEST(MainMenuCustomization, TheWindowTintFallsBackToTheFirstAfterARestart) {
  MenuHost s;
  Returning(s, 0);
  s.StartMenu();
  const auto& tints = content::WindowTints();
  s.Press("WindowTab");
  s.Press("Window3");
  // A press on a tint saves it as the selection straight away, with no coins in the balance. The
  // key that marks it as owned is checked only after WindowApply.
  EXPECT_EQ(s.Int("vehicle0windowcolor"), 3);
  game::MenuCustomization& looks = s.Menu().PanelController<game::MenuCustomization>();
  EXPECT_EQ(looks.WindowCarsMAterial[0]->color(), tints[3]);
  s.Press("WindowApply");
  EXPECT_EQ(s.Int("vehicle0windowcolor3"), 1);
  // Showing the car saves the tint the menu holds, 0 after a start, before
  // the saved tint is applied.
  s.Restart();
  EXPECT_EQ(s.Int("vehicle0windowcolor"), 0);
  EXPECT_EQ(s.Menu().PanelController<game::MenuCustomization>().WindowCarsMAterial[0]->color(),
            tints[0]);
}

TEST(MainMenuCustomization, ACarWithoutAnOwnedNeonColourShowsNoGlow) {
  MenuHost s;
  // Uses the host's own Returning and not the helper above, which would give the car neon colour 0
  // and with it a glow.
  s.Returning().Saved("vehicle0bodycolor0", 1);
  app::GameHost& game = s.StartMenu();
  game.Frames(1);
  const engine::Color glow = s.Garage().carCustomization->NeonMaterial[0]->color();
  const engine::Color none = content::NeonColors()[10];
  EXPECT_FLOAT_EQ(glow.a, 0);
  EXPECT_FLOAT_EQ(glow.r, none.r);
  EXPECT_FLOAT_EQ(glow.g, none.g);
  EXPECT_TRUE(s.Garage().carCustomization->NoNeonForCurrentbool);
}

TEST(MainMenuCustomization, TheTyreCloseUpGlidesAndThePaintPanelHandsBackToTheOrbit) {
  MenuHost s;
  Returning(s, 0).Saved("firsttimepolicy", 1);
  app::GameHost& game = s.StartMenu();
  game::MainMenuManager& m = s.Menu();
  game::MenuGarage& garage = m.PanelController<game::MenuGarage>();
  engine::Transform& camera = garage.CameraScript->transform();
  game::MenuCustomization& looks = m.PanelController<game::MenuCustomization>();
  // A copy of the position, taken before the tab is pressed, so all the distances below are
  // measured to the same point.
  const engine::Vector3 target = looks.TyreCameraTarget->transform.Position();
  s.Press("TyreTab");
  // The orbit script is switched off during the close-up; if it ran, it would pull the camera back
  // while the glide moves it.
  EXPECT_FALSE(garage.CameraScript->enabled());
  EXPECT_TRUE(looks.MoveCameraToTyre);
  EXPECT_FALSE(s.Shown("RightArrows"));
  EXPECT_FALSE(s.Shown("Leftarrows"));
  EXPECT_TRUE(s.Shown("TyrePanelbackBtn"));
  EXPECT_FALSE(s.Shown("SelectButton"));
  EXPECT_FALSE(s.Shown("CarSelect_button_of_CarSelectPanel"));
  EXPECT_TRUE(s.Shown("RewardAdShow_Btn"));
  const float before = glm::length(camera.Position() - target);
  game.Wait(0.5f);
  const float after = glm::length(camera.Position() - target);
  // At most 10 units a second.
  EXPECT_LT(after, before);
  // In 0.5 s the camera may come at most 10 * 0.5 = 5 units closer, with 0.05 allowed for frame
  // timing. A jump straight to the target would break this limit when it starts further away.
  EXPECT_GE(after, before - 10 * 0.5f - 0.05f);
  game.Wait(3);
  EXPECT_LT(glm::length(camera.Position() - target), 0.01f);

  s.Press("PaintTab");
  // Opening another tab must undo both halves of the close-up: the orbit script runs again and the
  // glide stops. If the glide went on, the two would compete for the camera.
  EXPECT_TRUE(garage.CameraScript->enabled());
  EXPECT_FALSE(looks.MoveCameraToTyre);
  EXPECT_FALSE(s.Shown("CarTyresPanel"));
  EXPECT_FALSE(s.Shown("TyrePanelbackBtn"));
  EXPECT_TRUE(s.Shown("PaintPanel"));
  EXPECT_TRUE(s.Shown("RightArrows"));
  EXPECT_TRUE(s.Shown("SelectButton"));
  // The orbit script places the camera as frames run, so the distance to the car is checked only
  // after it has had a turn.
  game.Frames(2);
  // Back on its orbit round the car.
  EXPECT_NEAR(glm::length(camera.Position() - garage.CameraScript->target->transform.Position()),
              garage.CameraScript->distance, 0.01f);
}

TEST(MainMenuCustomization, TheCarThatKeepsItsOwnPaintIsNotRepainted) {
  MenuHost s;
  // Car 11 is owned and has a plain colour saved. That colour would tint it if the car were
  // treated like the others.
  Returning(s, 0).Saved("car11", 1).Saved("vehicle11bodycolor", kPlain);
  s.StartMenu();
  game::MainMenuManager& m = s.Menu();
  game::MenuCustomization& looks = m.PanelController<game::MenuCustomization>();
  // Noted before the car comes on show, so a texture swapped while browsing would be caught.
  const auto livery = looks.CarsDefaultTextures[11];
  // The menu starts at car 0, and each press moves on by one car.
  for (int i = 0; i < 11; ++i) s.Press("RightArrows");
  ASSERT_EQ(m.currentVehicle(), 11);
  EXPECT_EQ(Body(s, 11).mainTexture(), livery);
  EXPECT_EQ(Body(s, 11).color(), engine::kWhite);
  looks.ChangeColor(kSkin);
  EXPECT_EQ(Body(s, 11).mainTexture(), livery);
  // The refused skin must not become the held index either: it stays at 12, the saved colour, and
  // does not turn into 24.
  EXPECT_EQ(looks.currentcolor, kPlain);
}

}  // namespace
