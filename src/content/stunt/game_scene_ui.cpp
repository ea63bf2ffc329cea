// The "Game" scene's HUD, driving controls and panels, each named after the
// controller field that refers to it.
#include "content/main_menu/menu_controls_panel.h"
#include "content/main_menu/pause_panel.h"
#include "content/stunt/game_scene_parts.h"
#include "content/stunt/stunt_double_reward_button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"
#include "game/modes/stunt/tutorial_handler.h"
#include "game/shell/touch_buttons.h"
#include "kits/vehicle/vehicle_buttons.h"

namespace content::stunt_scene {

using engine::GameObject;
using namespace content::menu;

namespace {

// Switches an object off and returns the reference to store, so a panel can be built, hidden and
// handed to the controller in one statement.
engine::Ref<GameObject> Hidden(GameObject& g) {
  g.SetActive(false);
  return engine::Ref<GameObject>(g);
}

// A dialog box over a dimmed screen, its title on top.
GameObject& Dialog(GameObject& canvas, const std::string& name, const std::string& title) {
  GameObject& screen = Screen(canvas, name, {0, 0, 0, 0.6f});
  GameObject& box = Box(screen, "Box", kCentre, {0, -20}, {620, 460}, palette::kDialog);
  Label(box, "Title", title, 44, kTop, {0, -50}, {580, 60}, palette::kAccent);
  // The box is returned and not the dimmed screen around it, since callers put their labels and
  // buttons in the box. To hide or show the whole dialog they use the box's Parent(); switching
  // off the box alone would leave the dimming on screen.
  return box;
}

// Makes a centred button of 240 by 64 and binds it to a controller operation by name. The argument
// is handed to the operation on a click and is left empty for operations that take none.
engine::Button& Action(GameObject& parent, const std::string& name, const std::string& label,
                       const engine::Vector2& at, const engine::Color& color,
                       game::IngameManager& gm, const std::string& op, engine::Arg arg = {}) {
  engine::Button& b = ButtonAt(parent, name, label, kCentre, at, {240, 64}, color);
  Bind(b, gm, op, std::move(arg));
  return b;
}

// Builds the touch controls of the car and gives them to three users: the vehicle button
// component, which holds each pedal and arrow, the game controller, and the touch button helper
// for this group. Offsets are measured from the bottom corners, so x is positive on the left side
// and negative on the right. The keys are 120 wide and stand 140 apart, which leaves 20 between
// neighbours.
void BuildDrivingButtons(GameObject& driving, game::IngameManager& gm) {
  auto& buttons = driving.AddComponent<vehicle::VehicleButtons>();
  const auto pad = [&driving](const std::string& name, const std::string& label,
                              const engine::Vector2& anchor, const engine::Vector2& at) {
    return engine::Ref<engine::Selectable>(
        &ButtonAt(driving, name, label, anchor, at, {120, 120}, {0.15f, 0.18f, 0.26f, 0.8f}, 40));
  };
  buttons.leftButton = pad("LeftButton", "<", kBottomLeft, {90, 100});
  buttons.rightButton = pad("RightButton", ">", kBottomLeft, {230, 100});
  buttons.brakeButton = pad("BrakeButton", "BRK", kBottomRight, {-230, 100});
  buttons.gasButton = pad("GasButton", "GAS", kBottomRight, {-90, 100});
  buttons.handbrakeButton = pad("HandbrakeButton", "HB", kBottomRight, {-230, 240});
  gm.mobilebuttons = &buttons;
  engine::Button& nos = ButtonAt(driving, "NOS", "NOS", kBottomRight, {-90, 240}, {120, 120},
                                 {0.1f, 0.45f, 0.95f, 0.9f}, 36);
  // The nitro key serves two users: a click calls the controller's operation, and the vehicle
  // component also holds the button as its nitroButton.
  Bind(nos, gm, "NitroButton");
  buttons.nitroButton = &nos;
  gm.NOS = &nos.gameObject();
  // Called once the six vehicle buttons are in place, since it is handed the component that holds
  // them. The fire button below is not part of that set.
  game::TouchButtons::For(driving).AddVehicleButtons(buttons);
  engine::Button& fire = ButtonAt(driving, "FireButton", "FIRE (F)", kBottomRight, {-370, 100},
                                  {130, 120}, palette::kDanger, 30);
  Bind(fire, gm, "spawnBullets");
  // Starts hidden, while the group around it is on, so the controller needs its own reference to
  // bring the button up.
  fire.gameObject().SetActive(false);
  gm.fireButton = &fire.gameObject();
}

}  // namespace

// Builds the in-play display and stores its pieces in the controller. The clock group and the
// driving group go into OptionalItems at index 0 and 1, matching the numbers in their names, so
// they can be switched separately. This has to run before BuildPanels, which finds the pause
// button through CanvasMainPanel.
void BuildHud(engine::Scene& scene, game::IngameManager& gm) {
  engine::Canvas& canvas = engine::MakeCanvas(scene, "CanvasMainPanel");
  GameObject& hud = canvas.gameObject();
  gm.CanvasMainPanel = &hud;

  // Always shown in play: clock, coins, fuel, pause, reset, camera.
  GameObject& always = Group(hud, "OptionalItems0");
  Box(always, "TimeBox", kTopLeft, {120, kBelowBanner}, {200, 56}, palette::kStrip);
  gm.TimeShow = &Label(always, "TimeShow", "00:00", 34, kTopLeft, {120, kBelowBanner}, {200, 56});
  Box(always, "FuelBack", kTopLeft, {150, kBelowBanner - 56}, {260, 22}, palette::kStrip);
  engine::Image& fuel = engine::MakeImage(always, "FuelImg", "", {0.2f, 0.85f, 0.3f, 1});
  // A filled image is cut off by its fill amount and not resized, so the fuel level can drop
  // without moving the bar. At 250 by 14 inside a back of 260 by 22 it leaves an edge of 5 at the
  // sides and 4 above and below.
  fuel.type = engine::ImageType::Filled;
  fuel.fillMethod = engine::FillMethod::Horizontal;
  Place(fuel.gameObject(), kTopLeft, {150, kBelowBanner - 56}, {250, 14});
  // Left without an operation for now. BuildPanels looks it up by the path
  // OptionalItems0/PauseButton, so the names of the button and its group must change together with
  // that path.
  engine::Button& pause = menu::PauseKey(
      ButtonAt(always, "PauseButton", "II", kTopRight, {-70, kBelowBanner}, {90, 64}));
  engine::Button& reset =
      ButtonAt(always, "ResetCarButton", "RESET", kTopRight, {-190, kBelowBanner}, {130, 64});
  Bind(menu::ResetKey(reset), gm, "ResetCar");
  engine::Button& angle =
      ButtonAt(always, "CamAngleButton", "CAM", kTopRight, {-320, kBelowBanner}, {110, 64});
  Bind(menu::CameraKey(angle), gm, "camAngleChange");
  gm.OptionalItems.emplace_back(&always);
  PlayHud(always);

  GameObject& driving = Group(hud, "OptionalItems1");
  BuildDrivingButtons(driving, gm);
  gm.OptionalItems.emplace_back(&driving);
  PlayHud(driving);

  // The walk to the car is on the arrows too; E gets in.
  engine::Button& enter = PlayHud(
      ButtonAt(hud, "CarEnterBtn", "E to get in", kRight, {-140, 40}, {220, 80}, palette::kGo, 26));
  Bind(enter, gm, "PlayerEnter_in_Car");
  gm.CarEnterBtn = Hidden(enter.gameObject());
  // The caption is a child found by name; if there is no such child, carEnterLabel is simply left
  // as it was.
  if (GameObject* text = enter.gameObject().FindChild("Text"))
    gm.carEnterLabel = text->GetComponent<engine::Text>();
  // A plain label in spite of its name: it has no operation and sits 70 above the middle of the
  // enter button as a pointer to it.
  gm.handBtn =
      Hidden(Label(hud, "handBtn", "TAP", 26, kRight, {-140, 110}, {120, 40}, palette::kAccent)
                 .gameObject());
  // Bottom centre, where neither the on-foot nor the driving controls sit.
  engine::Button& skip =
      ButtonAt(hud, "SkipButton", "SKIP", kBottom, {0, 60}, {260, 70}, palette::kVideo);
  Bind(skip, gm, "SkipBtn");
  gm.SkipButton = Hidden(skip.gameObject());
  // Makes the three steering hints in index order: 0 is \"<\" at x = -200, 1 is \">\" at x = 0 and
  // 2 is \"<  >\" at x = 200. Each is hidden on its own, so the controller can show one by its
  // index.
  for (int i = 0; i < 3; ++i)
    gm.right_leftBtns.push_back(Hidden(Label(hud, "right_leftBtns" + std::to_string(i),
                                             i == 0 ? "<" : (i == 1 ? ">" : "<  >"), 60, kCentre,
                                             {-200.0f + 200 * i, 160}, {120, 80}, palette::kAccent)
                                           .gameObject()));
  gm.FuelFull =
      Hidden(Label(hud, "FuelFull", "FUEL FULL", 40, kCentre, {0, 200}, {500, 60}, palette::kGo)
                 .gameObject());
  gm.Wrecked =
      Hidden(Label(hud, "Wrecked", "WRECKED!", 56, kCentre, {0, 150}, {600, 80}, palette::kDanger)
                 .gameObject());
  gm.CHeckPointImage = Hidden(Label(hud, "CHeckPointImage", "CHECKPOINT", 44, kCentre, {0, 220},
                                    {600, 60}, palette::kAccent)
                                  .gameObject());
  gm.DontHitPoliceCar_Text = Hidden(Label(hud, "DontHitPoliceCar_Text", "DON'T HIT THE POLICE CAR",
                                          40, kCentre, {0, 100}, {900, 60}, palette::kDanger)
                                        .gameObject());
  engine::Text& count =
      Label(hud, "Countdown", "3", 120, kCentre, {0, 60}, {400, 160}, palette::kAccent);
  // Hidden by hand and not through Hidden, because the controller is given the text itself, whose
  // wording changes, and not the object that holds it.
  count.gameObject().SetActive(false);
  gm.countdownText = &count;
  engine::Text& notice =
      Label(hud, "Notice", "", 40, kCentre, {0, 150}, {900, 60}, palette::kAccent);
  notice.gameObject().SetActive(false);
  gm.noticeText = &notice;
  // Hidden last, as a whole. The children keep their own state, so when the canvas is switched on
  // the clock and driving groups appear at once, while the prompts and warnings hidden above stay
  // off until each is called for.
  hud.SetActive(false);
  // The pause button is bound once its panel exists (BuildPanels).
  (void)pause;
}

// Builds the panels that lie over the game and stores each in the controller, nearly all of them
// hidden. Order 10 puts this canvas above the HUD, and the loading canvas at 20 lies above both.
// Within a canvas later siblings lie on top, so the order of the calls below also decides which
// panel covers which.
void BuildPanels(engine::Scene& scene, game::IngameManager& gm) {
  engine::Canvas& canvas = engine::MakeCanvas(scene, "Panels");
  canvas.sortingOrder = 10;
  GameObject& root = canvas.gameObject();

  // The shared pause panel knows nothing of this controller; the spec tells it which object to
  // call, which operation each control calls and what to name the buttons. The operation names are
  // matched as strings, so uneven spellings such as Musicvalue and SettiltControls have to be
  // kept.
  menu::PausePanelSpec spec;
  spec.controller = &gm;
  spec.resumeName = "ResumeBtn";
  spec.resumeOp = "ResumeButton";
  spec.restartName = "PauseRestartBtn";
  spec.restartOp = "RestartLevel";
  spec.homeName = "PauseHomeBtn";
  spec.homeOp = "LoadScene";
  spec.homeArg = engine::Arg(std::string("MainMenu"));
  spec.modesName = "PauseModesBtn";
  spec.modesOp = "modeSelectionClick";
  spec.soundOp = "SoundValue";
  spec.musicOp = "Musicvalue";
  spec.buttonsName = "PauseButtonsControl";
  spec.buttonsOp = "SetButtonControls";
  spec.wheelName = "PauseWheelControl";
  spec.wheelOp = "SetSteeringControls";
  spec.tiltName = "PauseTiltControl";
  spec.tiltOp = "SettiltControls";
  const menu::PausePanel pause = menu::BuildPausePanel(root, spec);
  GameObject& pausePanel = *pause.screen;
  gm.TimeShow_Menu = &Label(*pause.box, "TimeShow_Menu", "00:00", 26, kTop, {0, -98}, {300, 30});
  gm.sound = pause.sound;
  gm.music = pause.music;
  // The fields above are taken from the built panel first; the panel is then hidden as a whole,
  // with its clock and sound controls in it.
  gm.PausePanel = Hidden(pausePanel);
  // The pause button of the HUD hands this panel over.
  if (GameObject* pause = gm.CanvasMainPanel->FindChild("OptionalItems0/PauseButton"))
    if (auto* b = pause->GetComponent<engine::Button>()) {
      // The operation gets the panel as its argument, which is why the binding waits until now.
      // Inside this block the name pause means the HUD button and hides the panel result of the
      // same name above, so the panel is passed as pausePanel.
      Bind(*b, gm, "PauseButton", engine::Arg(engine::Ref<GameObject>(pausePanel)));
    }

  GameObject& doneBox = Dialog(root, "MissionCompletePanel", "LEVEL COMPLETE");
  gm.levelTimeText =
      &Label(doneBox, "LevelTimeText", "", 28, kCentre, {0, 128}, {580, 40}, palette::kText);
  // The three result rows stand at 88, 50 and 12, a step of 38 for a text height of 36, with
  // captions at x = -120 and values at x = 120. The captions are fixed text, so only the values
  // are stored in the controller.
  Label(doneBox, "CoinsLabel", "Coins", 26, kCentre, {-120, 88}, {200, 36}, palette::kDimText);
  gm.GoldCoinsText =
      &Label(doneBox, "GoldCoinsText", "0", 32, kCentre, {120, 88}, {200, 36}, palette::kAccent);
  Label(doneBox, "PointsLabel", "Reward", 26, kCentre, {-120, 50}, {200, 36}, palette::kDimText);
  gm.currentPoints =
      &Label(doneBox, "currentPoints", "0", 32, kCentre, {120, 50}, {200, 36}, palette::kAccent);
  Label(doneBox, "BalanceLabel", "Balance", 26, kCentre, {-120, 12}, {200, 36}, palette::kDimText);
  gm.TotalPoints =
      &Label(doneBox, "TotalPoints", "0", 32, kCentre, {120, 12}, {200, 36}, palette::kText);
  // NEXT at -40 and DOUBLE REWARD at -105 are 65 apart with a height of 64 each, so taller buttons
  // would overlap.
  Action(doneBox, "NextBtn", "NEXT", {0, -40}, palette::kGo, gm, "NextLevel");
  engine::Button& twice = Action(doneBox, "DoubleRewardBtn", "DOUBLE REWARD", {0, -105},
                                 palette::kVideo, gm, "DoubleReward_Button");
  twice.gameObject().AddComponent<StuntDoubleRewardButton>();
  // Makes the bottom row: buttons 180 wide at steps of 200, which leaves 20 between them and keeps
  // the row, 580 in all, inside the box of 620. It returns a reference, but only the one for RATE
  // US is kept, so that the controller can reach that button on its own.
  const auto small = [&doneBox, &gm](const std::string& name, const std::string& label, float x,
                                     const std::string& op, engine::Arg arg = {}) {
    engine::Button& b =
        ButtonAt(doneBox, name, label, kCentre, {x, -180}, {180, 60}, palette::kButton);
    Bind(b, gm, op, std::move(arg));
    return engine::Ref<GameObject>(b.gameObject());
  };
  small("RestartBtn", "RESTART", -200, "RestartLevel");
  gm.rateUs = small("rateUs", "RATE US", 0, "rateUS");
  small("HomeBtn", "HOME", 200, "LoadScene", engine::Arg(std::string("MainMenu")));
  gm.MissionCompletePanel = Hidden(*doneBox.Parent());
  // Over the result box, catching no taps.
  GameObject& cheer = Group(root, "CongratulationPanel");
  Label(cheer, "CongratulationText", "CONGRATULATIONS!", 52, kTop, {0, kBelowBanner - 10},
        {900, 70}, palette::kAccent);
  gm.CongratulationPanel = Hidden(cheer);

  // Panels of the results and dialogs that join with the rewards.
  const auto plain = [&root](const std::string& name, const std::string& title) {
    // Makes a dimmed screen with a titled box and puts no buttons in it, unlike offer and closable
    // below.
    return Hidden(*Dialog(root, name, title).Parent());
  };
  const auto offer = [&root, &gm](const std::string& name, const std::string& title,
                                  const std::string& payOp, const std::string& watchOp) {
    GameObject& box = Dialog(root, name, title);
    // The price is only the caption: no amount goes to payOp, so a new price must also be set
    // where that operation takes the coins. Button names start with the panel's name, as in
    // timeFinishedPanelPayBtn, which keeps the two offers' buttons apart.
    Action(box, name + "PayBtn", "500 COINS", {0, 40}, palette::kAccent, gm, payOp);
    Action(box, name + "WatchBtn", "WATCH AD", {0, -40}, palette::kVideo, gm, watchOp);
    Action(box, name + "HomeBtn", "HOME", {0, -120}, palette::kButton, gm, "LoadScene",
           engine::Arg(std::string("MainMenu")));
    return Hidden(*box.Parent());
  };
  gm.MissionFailPanel = plain("MissionFailPanel", "LEVEL FAILED");
  gm.timeFinishedPanel = offer("timeFinishedPanel", "TIME IS UP",
                               "GettingExtra_Time_After_PayingMoney", "ExtraTimeBTN");
  gm.FuelFinishedPanel =
      offer("FuelFinishedPanel", "OUT OF FUEL", "GettingExtra_Fuel_ForCarByMoney", "Extra_FuelBtn");
  gm.RewardAdPanel = plain("RewardAdPanel", "WATCH FOR A REWARD");
  gm.noRewardPanel = plain("noRewardPanel", "NO REWARD AVAILABLE");
  const auto closable = [&root, &gm](const std::string& name, const std::string& title) {
    GameObject& box = Dialog(root, name, title);
    GameObject& panel = *box.Parent();
    // OK passes its own panel to one common operation, so each closable dialog needs no operation
    // of its own. The panel is the whole screen and not the box, so the dimming goes away with it.
    Action(box, name + "OkBtn", "OK", {0, -120}, palette::kButton, gm, "DeactivatePanel",
           engine::Arg(engine::Ref<GameObject>(panel)));
    return Hidden(panel);
  };
  gm.No_Money_For_Time = closable("No_Money_For_Time", "NOT ENOUGH COINS");
  gm.modeDialogue = closable("modeDialogue", "NEW MODE UNLOCKED");
  // closable returns the screen, so the box is reached by the name that Dialog gives it, and the
  // two must be renamed together. The body starts empty, unlike the fixed title.
  Label(*gm.modeDialogue->FindChild("Box"), "Body", "", 28, kCentre, {0, 20}, {580, 80},
        palette::kText);
  gm.ownAd = plain("ownAd", "MORE GAMES");
  gm.oldCarShowDialogue = plain("oldCarShowDialogue", "YOUR CAR");
  GameObject& controlsBox = Dialog(root, "SetControls1stTime", "CHOOSE CONTROLS");
  // These call the same three operations as the control buttons of the pause panel, so a first
  // choice and a later change take the same path. Steps of 80 leave 16 between buttons 64 high.
  Action(controlsBox, "ButtonsControl", "BUTTONS", {0, 60}, palette::kButton, gm,
         "SetButtonControls");
  Action(controlsBox, "WheelControl", "WHEEL", {0, -20}, palette::kButton, gm,
         "SetSteeringControls");
  Action(controlsBox, "TiltControl", "TILT", {0, -100}, palette::kButton, gm, "SettiltControls");
  gm.SetControls1stTime = Hidden(*controlsBox.Parent());

  GameObject& tutorial = Screen(root, "tutoObjects", {0, 0, 0, 0.5f});
  Label(tutorial, "TutorialText", "Walk to the car and get in", 36, kCentre, {0, 0}, {900, 60});
  tutorial.AddComponent<game::TutorialHandler>();
  gm.tutoObjects = Hidden(tutorial);

  // Fully opaque and made last on this canvas, so while it is shown it covers the other panels as
  // well as the HUD; moved earlier, the panels made after it would show through.
  gm.BlackImageForCarSitting = Hidden(Screen(root, "BlackImageForCarSitting", {0, 0, 0, 1}));

  engine::Canvas& loading = engine::MakeCanvas(scene, "LoadingCanvas");
  loading.sortingOrder = 20;
  GameObject& screen = Screen(loading.gameObject(), "loadingScreen", {0.04f, 0.05f, 0.09f, 1});
  Label(screen, "LoadingText", "LOADING...", 44, kCentre, {0, 40}, {600, 60});
  gm.LoadingBar = &SliderAt(screen, "LoadingBar", kCentre, {0, -40}, {700, 30}, 0);
  // With a maximum of 1 the bar takes progress as a fraction, such as 0.5 for half way.
  gm.LoadingBar->maxValue = 1;
  // Shown while a level, a restart or the menu loads; the intro plays in view.
  gm.loadingScreen = Hidden(screen);
  GameObject& lvl = Screen(loading.gameObject(), "LoadingScreenLvl", {0.04f, 0.05f, 0.09f, 1});
  Label(lvl, "LoadingLvlText", "LOADING LEVEL...", 44, kCentre, {0, 0}, {700, 60});
  // The one panel here that is not hidden: it is up from the moment the scene starts and covers
  // the HUD and the other panels until it is switched off through this field. It also lies over
  // loadingScreen, which was made before it on the same canvas.
  gm.LoadingScreenLvl = &lvl;
}

}  // namespace content::stunt_scene
