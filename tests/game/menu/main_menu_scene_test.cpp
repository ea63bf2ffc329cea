/*
 * Checks the wiring of the started menu scene from its data alone, without pressing a widget. One
 * test walks the scene's objects and passes the bindings of buttons, sliders and event triggers to
 * ExpectBound, which looks each operation up on its target's type and lets Fits judge the
 * argument. Another compares the references held by the menu manager and its panel controllers
 * with the names of the objects they point at. The last checks the order of the car prices. A
 * renamed object or operation therefore fails here by name.
 */
#include <gtest/gtest.h>

#include "engine/ui/event_trigger.h"
#include "engine/ui/slider.h"
#include "game/menu/controlling_car_customization.h"
#include "game/menu/menu_customization.h"
#include "game/menu/menu_drivers.h"
#include "game/menu/menu_garage_light.h"
#include "game/menu/menu_modes.h"
#include "game/menu/menu_settings.h"
#include "main_menu_test_support.h"

namespace {

// Compares the kind an operation declares with the argument stored in the binding. Kinds are
// matched exactly, with no conversion: an Int stored for a Float operation is a misfit, just as a
// Float is for an Int one.
bool Fits(engine::ArgKind wanted, const engine::Arg& arg) {
  switch (wanted) {
    case engine::ArgKind::None:
      // An operation that takes nothing must be given nothing, so a leftover argument in the
      // binding counts as a misfit.
      return arg.IsNone();
    case engine::ArgKind::Int:
      return arg.Kind() == engine::ArgKind::Int;
    case engine::ArgKind::Float:
      return arg.IsNone() || arg.Kind() == engine::ArgKind::Float;  // a slider passes its value
    case engine::ArgKind::Bool:
      return arg.Kind() == engine::ArgKind::Bool;
    case engine::ArgKind::String:
      return arg.Kind() == engine::ArgKind::String;
    case engine::ArgKind::Object:
      // Judged by whether there is an object to hand over, not by the kind alone, so an argument
      // that yields no object fails.
      return static_cast<bool>(arg.AsObject());
  }
  // Reached only by a kind without a case above, which then counts as a misfit.
  return false;
}

// A binding whose operation is misspelt or whose argument does not fit only
// shows up as a log line when the player presses it.
void ExpectBound(const std::vector<engine::OpBinding>& bindings, const std::string& widget) {
  // An empty list passes without a check, which is why the test below looks for buttons with no
  // binding itself. ASSERT leaves only this function: the rest of this widget's bindings are
  // skipped, but the caller goes on to the next widget. The fatal form also needs a function that
  // returns void.
  for (const engine::OpBinding& b : bindings) {
    ASSERT_TRUE(b.target) << widget << ": " << b.op;
    // The lookup uses the target's own type, so the same operation name may be right on one target
    // and unknown on another. The result has to be checked before op->arg is read below.
    const engine::Operation* op = b.target->Type().FindOperation(b.op);
    ASSERT_NE(op, nullptr) << widget << ": " << b.target->Type().Name() << " has no " << b.op;
    EXPECT_TRUE(Fits(op->arg, b.arg)) << widget << ": " << b.op << " given " << b.arg.ToString();
  }
}

TEST(MainMenuScene, EveryWidgetIsBoundToAnOperationThatExistsWithAFittingArgument) {
  MenuHost s;
  app::GameHost& game = s.StartMenu();
  // Counts button components, not objects, so an object carrying two buttons adds two.
  int buttons = 0;
  game.engine().Scenes().ForEachObject([&](engine::GameObject& g) {
    for (auto* button : g.GetComponents<engine::Button>()) {
      ++buttons;
      // Only buttons must have a binding. Sliders and triggers may leave a list empty, as a
      // trigger that handles presses but no drags would.
      EXPECT_FALSE(button->onClick.empty()) << g.name << " does nothing";
      ExpectBound(button->onClick, g.name);
    }
    for (auto* slider : g.GetComponents<engine::Slider>())
      ExpectBound(slider->onValueChanged, g.name);
    for (auto* trigger : g.GetComponents<engine::EventTrigger>()) {
      ExpectBound(trigger->onPointerDown, g.name);
      ExpectBound(trigger->onPointerUp, g.name);
      ExpectBound(trigger->onDrag, g.name);
    }
  });
  // Guards the walk itself: if it visited few or no objects, the checks inside it would pass
  // without having tested much.
  EXPECT_GT(buttons, 100);
}

TEST(MainMenuScene, TheFieldsReferToObjectsNamedAfterThem) {
  MenuHost s;
  s.StartMenu();
  game::MainMenuManager& m = s.Menu();
  // The fields are spread over several controllers, each fetched from the manager by its type, so
  // a field that moves to another controller needs its row below changed too.
  game::MenuGarage& garage = m.PanelController<game::MenuGarage>();
  game::MenuSettings& settings = m.PanelController<game::MenuSettings>();
  game::MenuDrivers& drivers = m.PanelController<game::MenuDrivers>();
  game::MenuGarageLight& light = m.PanelController<game::MenuGarageLight>();
  game::MenuModes& modes = m.PanelController<game::MenuModes>();
  game::MenuCustomization& looks = m.PanelController<game::MenuCustomization>();
  // Pairs the expected object name with the object the field refers to. Object references are read
  // with Get(). Component references go through gameObject(), guarded by a null test, so an unset
  // one becomes nullptr and is reported by name instead of being dereferenced while the table is
  // built.
  const std::vector<std::pair<std::string, engine::GameObject*>> fields = {
      {"MainMenuPanel", m.MainMenuPanel.Get()},
      {"modeSelection", m.modeSelection.Get()},
      {"modeSelectionCarer", modes.modeSelectionCarer.Get()},
      {"modepanel", modes.modepanel.Get()},
      {"mainmenupanel", m.mainmenupanel.Get()},
      {"newModepanel", modes.newModepanel.Get()},
      {"LoadingPanel", m.LoadingPanel.Get()},
      {"normalLoading", modes.normalLoading.Get()},
      {"puzzleLoad", modes.puzzleLoad.Get()},
      {"settingPanel", m.settingPanel.Get()},
      {"SelectfromStart", modes.SelectfromStart.Get()},
      {"RewardAd_MainMenu_Btn", m.RewardAd_MainMenu_Btn.Get()},
      {"Player", garage.Player.Get()},
      {"SpawnObject", garage.SpawnObject.Get()},
      {"insufficeintCoinsPanel", garage.insufficeintCoinsPanel.Get()},
      {"PlayBTN", garage.PlayBTN.Get()},
      {"BuyBTN", garage.BuyBTN.Get()},
      {"VideoBtn", garage.VideoBtn.Get()},
      {"CarSelect_button_of_CarSelectPanel", garage.CarSelect_button_of_CarSelectPanel.Get()},
      {"backbutton_of_CarSelect", garage.backbutton_of_CarSelect.Get()},
      {"CustomizationPanel", garage.CustomizationPanel.Get()},
      {"SkinPanel", garage.SkinPanel.Get()},
      {"ColorWindowPanel", garage.ColorWindowPanel.Get()},
      {"PaintPanel", garage.PaintPanel.Get()},
      {"CarTyresPanel", garage.TyrePanel.Get()},  // the name the close-up looks for
      {"NeonPanel", garage.NeonPanel.Get()},
      {"ColorSelectionPanel", garage.ColorSelectionPanel.Get()},
      {"TextureSelectionPanel", garage.TextureSelectionPanel.Get()},
      {"MainMenuEnviornment", garage.MainMenuEnviornment.Get()},
      {"Garage", garage.Garage.Get()},
      {"BuySkinBtn", looks.BuySkinBtn.Get()},
      {"Reward_BuyColorBtn", looks.Reward_BuyColorBtn.Get()},
      {"CarTyreBuyBtn", looks.CarTyreBuyBtn.Get()},
      {"Reward_BuyTyreBtn", looks.Reward_BuyTyreBtn.Get()},
      {"WantToBuyColorPanel", looks.WantToBuyColorPanel.Get()},
      {"TyreCameraTarget", looks.TyreCameraTarget.Get()},
      {"NeonCameraTarget", looks.NeonCameraTarget.Get()},
      {"TyrePanelbackBtn", looks.TyrePanelbackBtn.Get()},
      {"NeonPanelBackBtn", looks.NeonPanelBackBtn.Get()},
      {"SelectButton", garage.SelectButton.Get()},
      {"RewardAdShow_Btn", looks.RewardAdShow_Btn.Get()},
      {"RightArrows", garage.RightArrows.Get()},
      {"Leftarrows", garage.Leftarrows.Get()},
      {"charPlayBtn", drivers.charPlayBtn.Get()},
      {"charBuyBtn", drivers.charBuyBtn.Get()},
      {"charWatchVideobutton", drivers.charWatchVideobutton.Get()},
      {"notEnoughcashChar", drivers.notEnoughcashChar.Get()},
      {"arrowtick", settings.arrowtick.Get()},
      {"steeringTick", settings.steeringTick.Get()},
      {"tiltTick", settings.tiltTick.Get()},
      {"CameraScript", garage.CameraScript ? &garage.CameraScript->gameObject() : nullptr},
      {"directionlight", light.directionlight ? &light.directionlight->gameObject() : nullptr},
      {"TorchLight", light.TorchLight ? &light.TorchLight->gameObject() : nullptr},
      {"LoadingBar", modes.LoadingBar ? &modes.LoadingBar->gameObject() : nullptr},
      {"vehiclePrice", garage.vehiclePrice ? &garage.vehiclePrice->gameObject() : nullptr},
      {"TotalCoins", garage.TotalCoins ? &garage.TotalCoins->gameObject() : nullptr},
      {"TotalCoins2", garage.TotalCoins2 ? &garage.TotalCoins2->gameObject() : nullptr},
      {"TotalCoins3", garage.TotalCoins3 ? &garage.TotalCoins3->gameObject() : nullptr},
      {"VehiclePurchasingInfoText", garage.VehiclePurchasingInfoText
                                        ? &garage.VehiclePurchasingInfoText->gameObject()
                                        : nullptr},
      {"CarTyrePrice", looks.CarTyrePrice ? &looks.CarTyrePrice->gameObject() : nullptr},
      {"ButtonsControlIMG",
       settings.ButtonsControlIMG ? &settings.ButtonsControlIMG->gameObject() : nullptr},
      {"SteeringControlsIMG",
       settings.SteeringControlsIMG ? &settings.SteeringControlsIMG->gameObject() : nullptr},
      {"TiltControlsIMG",
       settings.TiltControlsIMG ? &settings.TiltControlsIMG->gameObject() : nullptr},
      {"soundIMG", settings.soundIMG ? &settings.soundIMG->gameObject() : nullptr},
      {"BackGroundMusic", m.BackGroundMusic ? &m.BackGroundMusic->gameObject() : nullptr},
      {"ButtonClickSound", m.ButtonClickSound ? &m.ButtonClickSound->gameObject() : nullptr},
      {"ButtonBackSound", m.ButtonBackSound ? &m.ButtonBackSound->gameObject() : nullptr},
      {"carNextButtonClick",
       garage.carNextButtonClick ? &garage.carNextButtonClick->gameObject() : nullptr},
      {"charNextButtonClick",
       drivers.charNextButtonClick ? &drivers.charNextButtonClick->gameObject() : nullptr},
      {"sound", settings.sound ? &settings.sound->gameObject() : nullptr},
      {"music", settings.music ? &settings.music->gameObject() : nullptr},
      {"quailtyText", settings.quailtyText ? &settings.quailtyText->gameObject() : nullptr},
  };
  for (const auto& [field, object] : fields) {
    // An unset field ends the test, because the next line reads the object's name. A wrong name is
    // only noted, so one run can list several of them.
    ASSERT_NE(object, nullptr) << field << " is not wired";
    EXPECT_EQ(object->name, field);
  }
  // Holds pointers to the controllers' own vectors, so the lists are read in place and not copied.
  const std::pair<const char*, const std::vector<engine::Ref<engine::Button>>*> lists[] = {
      {"HurdelLevels", &modes.HurdelLevels},
      {"RaceLevelBTNs", &modes.RaceLevelBTNs},
      {"DerbyLevelBTNs", &modes.DerbyLevelBTNs}};
  // The index is the level number and counting starts at 1, so entry 0 is left out. Entry 3 of
  // HurdelLevels, for instance, must be an object named "HurdelLevels3".
  for (const auto& [field, list] : lists)
    for (size_t level = 1; level < list->size(); ++level)
      EXPECT_EQ((*list)[level]->gameObject().name, field + std::to_string(level));
  // The locks follow the same numbering as the level buttons; one entry is checked as a sample.
  EXPECT_EQ(modes.HurdelLocks[3]->name, "HurdelLocks3");
  EXPECT_EQ(drivers.characters.size(), 4u);
  // Vehicles and prices must stay the same length, so adding a car means adding its price and
  // changing both counts here.
  EXPECT_EQ(garage.PlayerVehicles.size(), 12u);
  EXPECT_EQ(garage.CarUnlockingPoints.size(), 12u);
  // Fatal, since the lines below reach through this reference.
  ASSERT_TRUE(garage.carCustomization);
  EXPECT_EQ(garage.carCustomization->NeonBuyBtn->name, "NeonBuyBtn");
  EXPECT_EQ(garage.carCustomization->RewardAd_For_NeonBtn->name, "RewardAd_For_NeonBtn");
  // Lower bounds, not exact counts: more colours or textures may be added, but indices up to 10
  // and 32 have to exist.
  EXPECT_GE(garage.carCustomization->colors.size(), 11u);
  EXPECT_GE(looks.vehiclebodyTexture.size(), 33u);
}

TEST(MainMenuScene, CarPricesRiseFromTheFreeFirstCar) {
  MenuHost s;
  s.StartMenu();
  const std::vector<int>& prices = s.Garage().CarUnlockingPoints;
  // Stops the test on a wrong length before prices[0] is read.
  ASSERT_EQ(prices.size(), 12u);
  EXPECT_EQ(prices[0], 0);
  // Starts at 1 so that each car has a predecessor to compare with. The rise is strict: two
  // neighbours at the same price fail, and with the first car at 0 the second must cost something.
  // The index is printed to show which car breaks the order.
  for (size_t v = 1; v < prices.size(); ++v) EXPECT_GT(prices[v], prices[v - 1]) << v;
}

}  // namespace
