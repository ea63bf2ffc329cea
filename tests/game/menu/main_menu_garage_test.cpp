/*
 * Drives the menu's garage end to end. A test seeds saved values, starts the menu, presses buttons
 * by object name, then reads back saved keys, labels, visibility or component fields. Seeding
 * comes before the start, and timed effects are checked by advancing the host with Frames or Wait.
 * Camera and rev tests send raw pointer events instead, because they need the pointer held down
 * between frames. RotateCamera::isDrag and MainMenuManager::CarBuyRewardAd are static, so they
 * belong to no single host.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "game/menu/garage_car.h"
#include "game/menu/menu_garage_light.h"
#include "game/menu/rotate_camera.h"
#include "main_menu_test_support.h"

namespace {

// A returning player with coins, who owns the first car's paint.
MenuHost& Garage(MenuHost& s, int coins) {
  // Returns the host so that a test can chain further saved values before StartMenu, as the light
  // and drag tests do.
  return s.Returning().Saved("TotalPoints", coins).Saved("vehicle0bodycolor0", 1);
}

// Counts the objects named "Player", leaving out those already marked for destruction, so a
// replaced car that is still listed is not counted twice.
int DisplayCars(MenuHost& s) {
  int cars = 0;
  s.host->engine().Scenes().ForEachObject([&](engine::GameObject& g) {
    if (g.name == "Player" && !g.destroyPending()) ++cars;
  });
  return cars;
}

TEST(MainMenuGarage, BuyingACarWithExactlyItsPriceLeavesNoCoins) {
  MenuHost s;
  const int price = 1500;
  Garage(s, price);
  app::GameHost& game = s.StartMenu();
  game::MainMenuManager& m = s.Menu();
  // The saved coins equal the price only while entry 1 holds 1500. The assert stops the test here
  // if the price list changes, since the later checks rest on that sum.
  ASSERT_EQ(m.PanelController<game::MenuGarage>().CarUnlockingPoints[1], price);
  s.Press("RightArrows");
  EXPECT_EQ(m.currentVehicle(), 1);
  EXPECT_EQ(s.Label("vehiclePrice"), "1500");
  EXPECT_TRUE(s.Shown("BuyBTN"));
  EXPECT_TRUE(s.Shown("VideoBtn"));
  EXPECT_FALSE(s.Shown("PlayBTN"));
  EXPECT_FALSE(s.Shown("CustomizationPanel"));

  s.Press("BuyBTN");
  EXPECT_EQ(s.Int("car1"), 1);
  EXPECT_EQ(s.Coins(), 0);
  EXPECT_EQ(s.Label("TotalCoins"), "0");
  EXPECT_TRUE(s.Shown("PlayBTN"));
  EXPECT_TRUE(s.Shown("CarSelect_button_of_CarSelectPanel"));
  EXPECT_FALSE(s.Shown("BuyBTN"));
  EXPECT_FALSE(s.Shown("VideoBtn"));
  EXPECT_TRUE(s.Shown("CustomizationPanel"));
  // Despite its name, this panel also carries the success message.
  EXPECT_TRUE(s.Shown("insufficeintCoinsPanel"));
  EXPECT_EQ(s.Label("VehiclePurchasingInfoText"), "Car Purchased..!!");
  // Browsing does not select; the play button does.
  EXPECT_EQ(s.Int("SelectedVehicle"), 0);
  s.Press("PlayBTN");
  EXPECT_EQ(s.Int("SelectedVehicle"), 1);
  (void)game;
}

TEST(MainMenuGarage, TheCarSelectViewOffersALockedCarOnlyForCoinsOrAnAdvert) {
  // The owned case stays on car 0. The locked case steps to car 1, which has no saved purchase,
  // with zero coins.
  for (const bool locked : {false, true}) {
    SCOPED_TRACE(locked ? "locked car" : "owned car");
    MenuHost s;
    Garage(s, 0);
    app::GameHost& game = s.StartMenu();
    if (locked) s.Press("RightArrows");
    s.Press("StageButton");
    game.Wait(4.1f);  // the view switch's loading screen
    EXPECT_EQ(s.Shown("CarSelect_button_of_CarSelectPanel"), !locked);
    if (!locked) continue;
    s.Press("VideoBtn");  // not covered by a select button
    EXPECT_TRUE(game::MainMenuManager::CarBuyRewardAd);
    EXPECT_EQ(s.Int("SelectedVehicle"), 0);
  }
}

TEST(MainMenuGarage, TooFewCoinsLeaveTheCarLockedAndBringTheButtonsBackAfterASecondAndAHalf) {
  MenuHost s;
  // One coin below the 1500 that the second car costs.
  Garage(s, 1499);
  app::GameHost& game = s.StartMenu();
  s.Press("RightArrows");
  s.Press("BuyBTN");
  EXPECT_EQ(s.Int("car1"), 0);
  EXPECT_EQ(s.Coins(), 1499);
  EXPECT_EQ(s.Label("VehiclePurchasingInfoText"), "Insufficient Points..!!");
  EXPECT_FALSE(s.Shown("BuyBTN"));
  EXPECT_FALSE(s.Shown("VideoBtn"));
  EXPECT_FALSE(s.Shown("PlayBTN"));
  // Two waits bracket the delay: at 1.45 s the buttons are still hidden, at 1.55 s they are back.
  game.Wait(1.45f);
  EXPECT_FALSE(s.Shown("BuyBTN"));
  game.Wait(0.1f);
  EXPECT_TRUE(s.Shown("BuyBTN"));
  EXPECT_TRUE(s.Shown("VideoBtn"));
  EXPECT_EQ(s.Coins(), 1499);
}

TEST(MainMenuGarage, TheCarListDoesNotWrapAtEitherEnd) {
  MenuHost s;
  Garage(s, 0);
  app::GameHost& game = s.StartMenu();
  game::MainMenuManager& m = s.Menu();
  game::MenuGarage& garage = m.PanelController<game::MenuGarage>();
  // Object identity is compared as well as the index, so a press at the end of the list that
  // rebuilt the same car would also fail.
  engine::GameObject* first = garage.Player.Get();
  s.Press("Leftarrows");
  EXPECT_EQ(m.currentVehicle(), 0);
  EXPECT_EQ(garage.Player.Get(), first);
  // Fifteen presses are more than the eleven steps from car 0 to car 11, so the surplus ones must
  // have no effect.
  for (int i = 0; i < 15; ++i) s.Press("RightArrows");
  EXPECT_EQ(m.currentVehicle(), 11);
  engine::GameObject* last = garage.Player.Get();
  s.Press("RightArrows");
  EXPECT_EQ(m.currentVehicle(), 11);
  EXPECT_EQ(garage.Player.Get(), last);
  // After a frame a single display car must remain, so none of the steps may leave its predecessor
  // behind.
  game.Frames(1);
  EXPECT_EQ(DisplayCars(s), 1);
  EXPECT_NE(last->GetComponent<game::GarageCar>(), nullptr);
}

TEST(MainMenuGarage, AStepHidesTheOpenCustomizationPanels) {
  MenuHost s;
  // Car 1 is saved as owned so that the play button and customization panel are expected after the
  // step.
  Garage(s, 0).Saved("car1", 1);
  s.StartMenu();
  s.Press("WindowTab");
  EXPECT_TRUE(s.Shown("ColorWindowPanel"));
  s.Press("RightArrows");
  for (const char* panel : {"ColorWindowPanel", "PaintPanel", "CarTyresPanel", "NeonPanel"})
    EXPECT_FALSE(s.Shown(panel)) << panel;
  EXPECT_TRUE(s.Shown("PlayBTN"));
  EXPECT_TRUE(s.Shown("CustomizationPanel"));
}

// Some bulb on the light button is drawn, whatever the light level.
bool BulbVisible(MenuHost& s) {
  // A child counts when it is active and its image is enabled, has a picture and has an alpha
  // above 0.2. An image that fades with the light level fails this at level 0, so the off state
  // needs a bulb picture of its own.
  engine::GameObject* button = s.Object("LightButton");
  if (!button || !button->activeInHierarchy()) return false;
  for (const auto& child : button->Children()) {
    const auto* image = child->GetComponent<engine::Image>();
    if (child->activeSelf() && image && image->enabled() && !image->picture.empty() &&
        image->color.a > 0.2f)
      return true;
  }
  return false;
}

TEST(MainMenuGarage, TheLightSwitchStepsOffDimBrightAndOffAgain) {
  MenuHost s;
  Garage(s, 0).SavedFloat("TorchLight", 0);
  s.StartMenu();
  game::MenuGarageLight& m = s.Menu().PanelController<game::MenuGarageLight>();
  ASSERT_FALSE(m.directionlight->enabled());
  struct Step {
    bool on;
    float intensity;
    float level;
  };
  // One full cycle from off. The third press switches the light off and also returns the intensity
  // to 0.3, the value the next first step expects.
  for (const Step st : {Step{true, 0.3f, 0.5f}, Step{true, 0.6f, 1}, Step{false, 0.3f, 0}}) {
    s.Press("LightButton");
    EXPECT_EQ(m.directionlight->enabled(), st.on);
    EXPECT_FLOAT_EQ(m.directionlight->intensity, st.intensity);
    EXPECT_FLOAT_EQ(s.Store().GetFloat("TorchLight"), st.level);
    EXPECT_FLOAT_EQ(m.TorchLight->color.a, st.level);
    EXPECT_TRUE(BulbVisible(s));
  }
  // The saved level must survive into the new menu. The controller is fetched again because the
  // earlier reference belongs to the menu before the restart.
  s.Restart();
  EXPECT_FLOAT_EQ(s.Menu().PanelController<game::MenuGarageLight>().TorchLight->color.a, 0);
  EXPECT_TRUE(BulbVisible(s));
}

TEST(MainMenuGarage, TheSwitchIgnoresAnIntensityItDidNotSet) {
  MenuHost s;
  Garage(s, 0).SavedFloat("TorchLight", 0.5f);
  s.StartMenu();
  game::MenuGarageLight& m = s.Menu().PanelController<game::MenuGarageLight>();
  // 0.45 matches neither 0.3 nor 0.6, the intensities the switch sets, so the press must leave
  // light, saved level and alpha alone.
  m.directionlight->intensity = 0.45f;
  s.Press("LightButton");
  EXPECT_TRUE(m.directionlight->enabled());
  EXPECT_FLOAT_EQ(m.directionlight->intensity, 0.45f);
  EXPECT_FLOAT_EQ(s.Store().GetFloat("TorchLight"), 0.5f);
  EXPECT_FLOAT_EQ(m.TorchLight->color.a, 0.5f);
}

// Pointer events over the garage reach the orbit camera through the drag area.
struct Drag {
  MenuHost& s;
  engine::Input& input;
  // Build this after StartMenu, because it reads the input service from the host's engine.
  explicit Drag(MenuHost& host) : s(host), input(host.host->engine().Get<engine::Input>()) {}
  void Start() {
    input.PointerDown(640, 360);
    s.host->Frames(1);
    input.PointerMove(670, 390);
    s.host->Frames(1);
  }
  // The offsets count from the press point at 640, 360, not from where Start left the pointer.
  // Release(4, 40) therefore ends at 644, 400.
  void Release(float dx, float dy) {
    input.PointerMove(640 + dx, 360 + dy);
    s.host->Frames(1);
    input.PointerUp(640 + dx, 360 + dy);
    s.host->Frames(1);
  }
};

TEST(MainMenuGarage, ADragReleasedAfterMovingLessThanFivePixelsOnAnAxisStopsAtOnce) {
  MenuHost s;
  // Marks the first start as past, so touch orbiting is on and the drag can steer.
  Garage(s, 0).Saved("firsttimepolicy", 1);
  s.StartMenu();
  Drag drag(s);
  drag.Start();
  EXPECT_TRUE(game::RotateCamera::isDrag);
  // Only x stays under five pixels; y moves 40. One short axis is enough to stop the drag.
  drag.Release(4, 40);
  EXPECT_FALSE(game::RotateCamera::isDrag);

  drag.Start();
  EXPECT_TRUE(game::RotateCamera::isDrag);
  drag.Release(40, 40);
  EXPECT_TRUE(game::RotateCamera::isDrag);  // the end-of-drag count runs first
  s.host->Wait(0.05f);
  EXPECT_FALSE(game::RotateCamera::isDrag);
}

TEST(MainMenuGarage, WithTouchOrbitingOffADragDoesNotSteerTheCamera) {
  MenuHost s;
  Garage(s, 0);  // the very first start switches touch-orbiting off
  s.StartMenu();
  Drag drag(s);
  drag.Start();
  EXPECT_FALSE(game::RotateCamera::isDrag);
  // Lifts the pointer first, so the second Start is a fresh press made with orbiting enabled.
  drag.Release(40, 40);
  s.Call("EnableCameraScript");
  drag.Start();
  EXPECT_TRUE(game::RotateCamera::isDrag);
}

TEST(MainMenuGarage, OnlyAnAddedPointsMarkerOfOneRefreshesTheCoinLabels) {
  MenuHost s;
  Garage(s, 100);
  app::GameHost& game = s.StartMenu();
  s.Store().SetInt("TotalPoints", 150);
  // A marker of 50 is neither acted on nor cleared. A marker of 1 refreshes the three labels
  // within a frame and is reset to 0.
  s.Store().SetInt("TotalPointsAdded", 50);
  game.Frames(2);
  EXPECT_EQ(s.Label("TotalCoins"), "100");
  EXPECT_EQ(s.Int("TotalPointsAdded"), 50);
  s.Store().SetInt("TotalPointsAdded", 1);
  game.Frames(1);
  for (const char* label : {"TotalCoins", "TotalCoins2", "TotalCoins3"})
    EXPECT_EQ(s.Label(label), "150") << label;
  EXPECT_EQ(s.Int("TotalPointsAdded"), 0);
}

TEST(MainMenuGarage, HoldingTheRevButtonRevsTheDisplayCar) {
  MenuHost s;
  Garage(s, 0);
  app::GameHost& game = s.StartMenu();
  game::GarageCar* car = s.Garage().Player->GetComponent<game::GarageCar>();
  ASSERT_NE(car, nullptr);
  auto& input = game.engine().Get<engine::Input>();
  // The press goes to the button's centre on screen and is held for a frame, so the rev state can
  // be read while down and again after release.
  const auto rect = s.Object("RevButton")->GetComponent<engine::RectTransform>()->ScreenRect();
  ASSERT_TRUE(rect.has_value());
  const engine::Vector2 at = rect->center();
  input.PointerDown(at.x, at.y);
  game.Frames(1);
  EXPECT_TRUE(car->doRev);
  EXPECT_TRUE(car->rev->activeSelf());
  input.PointerUp(at.x, at.y);
  game.Frames(1);
  EXPECT_FALSE(car->doRev);
  EXPECT_FALSE(car->rev->activeSelf());
}

}  // namespace
