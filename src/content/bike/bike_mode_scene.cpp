/*
 * Builds the scene of the bike's level mode around one BikeModeManager. The camera and manager
 * come first, then the levels, then the canvas with its HUD, panels and overlays, and last the
 * sounds. The UI steps store references in the manager's fields and bind buttons to its operations
 * by name, so the manager is the state they share. Levels must precede the level list, which takes
 * its size from LevlesScript. Dialogs and result panels start hidden, while the level loading
 * overlay starts shown.
 */
#include "content/bike/bike_mode_scene.h"

#include "content/autopilot/autopilot_switch.h"
#include "content/bike/bike_catalog.h"
#include "content/bike/bike_levels.h"
#include "content/bike/bike_ride_autopilot.h"
#include "content/car_free/ride_hud.h"
#include "content/main_menu/menu_controls_panel.h"
#include "content/main_menu/menu_widgets.h"
#include "content/main_menu/pause_panel.h"
#include "content/settings/links.h"
#include "content/sound/scene_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "game/modes/open_world/bike_mode_manager.h"
#include "game/modes/open_world/bike_trick_input.h"
#include "game/modes/open_world/chase_camera_clearance.h"
#include "game/shell/touch_buttons.h"
#include "kits/bike/bike_camera.h"

namespace content {

using namespace content::menu;
using engine::GameObject;
using engine::Vector2;
using game::BikeModeManager;

namespace {

constexpr float kFarClip = 250;
constexpr Vector2 kCorner{150, 64};
constexpr Vector2 kWide{300, 64};

engine::Ref<GameObject> Obj(GameObject& g) {
  return engine::Ref<GameObject>(g);
}
engine::Arg ArgOf(GameObject& g) {
  return engine::Arg(&g);
}

void BuildLevels(engine::Scene& scene, BikeModeManager& m) {
  // Slot i of both LevlesScript and PlayerBikes belongs to the file numbered i, from bike_00 to
  // bike_10, so each pass must add exactly one entry to each list.
  for (int i = 0; i < kBikeLevelCount; ++i) {
    const std::string stem = fmt::format("bike_{:02d}", i);
    auto file = levels::LoadLevelFile(levels::LevelPath("bike", stem), BikeLevelRules());
    if (!file) {
      // The slot stays empty so level numbers keep their files.
      m.LevlesScript.emplace_back();
      // Bike 0 stands in so that PlayerBikes stays as long as LevlesScript; without it, every
      // later level would get its neighbour's bike.
      m.PlayerBikes.push_back(PlayerBikeTemplate(0));
      continue;
    }
    GameObject& root = scene.CreateObject("Level" + std::to_string(i));
    // Switched off before it is filled, since all the levels are built into the one scene; nothing
    // in this builder turns one on.
    root.SetActive(false);
    m.LevlesScript.emplace_back(BuildBikeLevel(root, *file.level));
    m.PlayerBikes.push_back(PlayerBikeTemplate(LevelBike(*file.level)));
  }
}

engine::GameObject& Dialog(GameObject& canvas, const std::string& name, const std::string& title,
                           const std::string& text) {
  GameObject& d = Box(canvas, name, kCentre, {0, 0}, {640, 340}, palette::kDialog);
  Label(d, "Title", title, 40, kTop, {0, -50}, {600, 60}, palette::kAccent);
  Label(d, "Text", text, 24, kCentre, {0, 10}, {580, 80});
  // Returned hidden, so callers only add buttons and store the reference.
  d.SetActive(false);
  return d;
}

// DeactivatePanel receives the dialog as its argument, so one manager operation serves any panel
// that only needs closing.
void CloseButton(GameObject& dialog, BikeModeManager& m, const std::string& name) {
  Bind(ButtonAt(dialog, name, "OK", kBottom, {0, 50}, {200, 60}, palette::kGo), m,
       "DeactivatePanel", ArgOf(dialog));
}

void BuildPlayHud(GameObject& canvas, BikeModeManager& m) {
  ride::DrivingButtons drive = ride::AddDrivingButtons(canvas, false);
  engine::Button& pause =
      menu::PauseKey(ButtonAt(canvas, "PauseButton", "PAUSE", kTopLeft, {95, -102}, kCorner));
  engine::Button& reset = ButtonAt(canvas, "ResetButton", "RESET", kTopRight, {-95, -102}, kCorner);
  Bind(menu::ResetKey(reset), m, "ResetCar");
  engine::Button& cam = ButtonAt(canvas, "CamButton", "CAMERA", kTopRight, {-95, -182}, kCorner);
  Bind(menu::CameraKey(cam), m, "camAngleChange");
  engine::Text& time = Label(canvas, "TimeShow", "", 30, kTop, {0, -80}, {400, 50});
  m.TimeShow = RefTo(time);
  engine::Button& wheelie = ButtonAt(canvas, "WheelieButton", "WHEELIE (Q)", kBottomRight,
                                     {-95, 250}, {170, 70}, palette::kGo, 22);
  engine::Button& stoppie = ButtonAt(canvas, "StoppieButton", "STOPPIE (Z)", kBottomRight,
                                     {-280, 250}, {170, 70}, palette::kDanger, 22);
  // The trick component gets the buttons by reference, and both are also added to drive.touch
  // beside the driving buttons. A further trick button needs both steps.
  auto& tricks = m.gameObject().AddComponent<game::BikeTrickInput>();
  tricks.wheelieButton = RefTo(wheelie);
  tricks.stoppieButton = RefTo(stoppie);
  drive.touch->Add(wheelie.gameObject());
  drive.touch->Add(stoppie.gameObject());
  // The riding controls and the timer, given to the manager as one list. Skip, the tutorial box
  // and the pause panel have their own fields and stay out of it.
  m.OptionalItems = {
      Obj(drive.buttons->gameObject()), ObjectOf(pause),   ObjectOf(reset),  ObjectOf(cam),
      Obj(time.gameObject()),           ObjectOf(wheelie), ObjectOf(stoppie)};
  for (engine::Button* b : {&pause, &reset, &cam, &wheelie, &stoppie}) menu::PlayHud(*b);
  GameObject& check =
      Label(canvas, "CheckPoint", "CHECKPOINT!", 48, kCentre, {0, 160}, {600, 80}, palette::kAccent)
          .gameObject();
  (void)check;  // shown: the bike's path follower finds it by name and hides it
  engine::Button& skip =
      ButtonAt(canvas, "SkipButton", "SKIP  >>", kBottom, {0, 80}, {260, 80}, palette::kGo, 32);
  Bind(skip, m, "SkipBtn");
  // The LEVELS button below is a child of the skip button, so hiding this object hides both.
  m.SkipButton = ObjectOf(skip);
  // The intro is where a player picks another level.
  Bind(ButtonAt(skip.gameObject(), "IntroLevelsButton", "LEVELS", kCentre, {250, 0}, {180, 80}), m,
       "ShowLevelSelect");
  GameObject& tuto = Box(canvas, "tutoObjects", kTop, {0, -150}, {700, 120}, palette::kStrip);
  Label(tuto, "Text",
        "GAS and BRAKE ride, < > lean. Hold WHEELIE (Q) to lift the front, STOPPIE (Z) at "
        "speed to lift the rear.",
        22, kCentre, {-80, 0}, {520, 100});
  Bind(ButtonAt(tuto, "TutoOkButton", "GOT IT", kRight, {-90, 0}, {140, 60}, palette::kGo), m,
       "DeactivatePanel", ArgOf(tuto));
  // Hidden until something activates it; GOT IT only hides it again.
  tuto.SetActive(false);
  m.tutoObjects = Obj(tuto);
  menu::PausePanelSpec spec;
  // The panel builder gets operation names, not callbacks, so the strings below must match
  // operations of this controller.
  spec.controller = &m;
  spec.resumeOp = "ResumeButton";
  spec.restartOp = "RestartLevel";
  spec.homeOp = "LoadScene";
  spec.homeArg = engine::Arg(std::string("MainMenu"));
  spec.modesName = "ModesButton";
  spec.modesOp = "modeSelectionClick";
  const menu::PausePanel panel = menu::BuildPausePanel(canvas, spec);
  // The bike's own way to its level list, in the row the control schemes
  // take in the car modes.
  Bind(ButtonAt(*panel.box, "PauseLevelsButton", "LEVELS", kBottom, {0, 50}, {230, 62}), m,
       "ShowLevelSelect");
  m.PausePanel = Obj(*panel.screen);
  // Bound after the panel exists, since the pause action carries it as the argument.
  Bind(pause, m, "PauseButton", ArgOf(*m.PausePanel));
}

void BuildResultPanels(GameObject& canvas, BikeModeManager& m) {
  GameObject& done = Screen(canvas, "MissionCompletePanel");
  Label(done, "Title", "LEVEL COMPLETE", 56, kTop, {0, -130}, {800, 80}, palette::kAccent);
  Label(done, "RewardLabel", "REWARD", 26, kCentre, {-150, 110}, {240, 40}, palette::kDimText);
  m.currentPoints = RefTo(Label(done, "currentPoints", "0", 44, kCentre, {-150, 60}, {240, 60}));
  Label(done, "TotalLabel", "COINS", 26, kCentre, {150, 110}, {240, 40}, palette::kDimText);
  m.TotalPoints = RefTo(Label(done, "TotalPoints", "0", 44, kCentre, {150, 60}, {240, 60}));
  Bind(ButtonAt(done, "NextButton", "NEXT", kCentre, {0, -40}, kWide, palette::kGo), m,
       "NextLevel");
  Bind(ButtonAt(done, "RestartButton2", "RESTART", kCentre, {-330, -130}, kWide), m,
       "RestartLevel");
  Bind(ButtonAt(done, "HomeButton2", "HOME", kCentre, {330, -130}, kWide), m, "LoadScene",
       engine::Arg(std::string("MainMenu")));
  done.SetActive(false);
  m.MissionCompletePanel = Obj(done);
  GameObject& fail = Screen(canvas, "MissionFailPanel");
  Label(fail, "Title", "TRY AGAIN", 56, kTop, {0, -130}, {600, 80});
  Bind(ButtonAt(fail, "RestartButton3", "RESTART", kCentre, {0, 0}, kWide), m, "RestartLevel");
  fail.SetActive(false);
  m.MissionFailPanel = Obj(fail);

  GameObject& mode = Dialog(canvas, "modeDialogue", "DERBY UNLOCKED", "Smash cars in the arena!");
  CloseButton(mode, m, "ModeDialogueOk");
  m.modeDialogue = Obj(mode);
  GameObject& rate = Dialog(canvas, "rateUs", "ENJOYING IT?", "Rate the game in the store.");
  // Two buttons share this dialog, so it does not use CloseButton: RATE sits 120 left of centre
  // and LATER 120 right, each 200 wide, leaving a gap of 40.
  Bind(ButtonAt(rate, "RateButton", "RATE", kBottom, {-120, 50}, {200, 60}, palette::kGo), m,
       "rateUS");
  Bind(ButtonAt(rate, "RateLaterButton", "LATER", kBottom, {120, 50}, {200, 60}), m,
       "DeactivatePanel", ArgOf(rate));
  m.rateUs = Obj(rate);
  GameObject& own = Dialog(canvas, "ownAd", "CITY BIKE", "Our other game: ride the city!");
  Bind(ButtonAt(own, "OwnAdButton", "GET IT", kBottom, {-120, 50}, {200, 60}, palette::kGo), m,
       "ownadClick");
  // Closing goes to an operation of its own rather than DeactivatePanel, so the manager can tell
  // which dialog was dismissed; oldcarpanel_hide below does the same.
  Bind(ButtonAt(own, "OwnAdClose", "CLOSE", kBottom, {120, 50}, {200, 60}), m, "ownadCloseClick");
  m.ownAd = Obj(own);
  GameObject& reward = Dialog(canvas, "RewardAdPanel", "REWARD", "Watch a video for a reward.");
  CloseButton(reward, m, "RewardAdClose");
  m.RewardAdPanel = Obj(reward);
  GameObject& none = Dialog(canvas, "noRewardPanel", "NO VIDEO", "No video right now.");
  CloseButton(none, m, "NoRewardClose");
  m.noRewardPanel = Obj(none);
  GameObject& old = Dialog(canvas, "oldCarShowDialogue", "YOUR RIDE", "The level's own bike.");
  Bind(ButtonAt(old, "OldCarClose", "OK", kBottom, {0, 50}, {200, 60}), m, "oldcarpanel_hide");
  m.oldCarShowDialogue = Obj(old);
  GameObject& notice = Box(canvas, "ShowAdAfter3Sec", kTop, {0, -150}, {560, 70}, palette::kStrip);
  Label(notice, "Text", "A short break is coming", 26, kCentre, {0, 0}, {540, 60});
  notice.SetActive(false);
  m.ShowAdAfter3Sec = Obj(notice);
}

void BuildLevelSelect(GameObject& canvas, BikeModeManager& m) {
  GameObject& panel = Screen(canvas, "LevelSelectPanel");
  Label(panel, "Title", "BIKE LEVELS", 52, kTop, {0, -110}, {600, 70}, palette::kAccent);
  // Eleven slots give buttons for levels 1 to 10. Level 0 has no button, so LevelButtons[0] stays
  // an empty reference and the index remains the level number. A slot whose file failed to load
  // still gets a button.
  const int count = static_cast<int>(m.LevlesScript.size());
  m.LevelButtons.assign(static_cast<size_t>(count), {});
  for (int level = 1; level < count; ++level) {
    const int k = level - 1;
    // Five buttons a row, 150 apart and centred: level 1 has k = 0 and lands at x -300, y 40;
    // level 7 has k = 6 and lands at x -150, y -80. Two rows hold ten levels; an eleventh would
    // land on level 6.
    const Vector2 at{static_cast<float>(k % 5 - 2) * 150, k < 5 ? 40.0f : -80.0f};
    engine::Button& b = ButtonAt(panel, "BikeLevel" + std::to_string(level), std::to_string(level),
                                 kCentre, at, {120, 100}, palette::kButton, 40);
    // The argument is the level number, the same index as in LevlesScript, not the zero-based k.
    Bind(b, m, "PlayBikeLevel", engine::Arg(level));
    m.LevelButtons[static_cast<size_t>(level)] = RefTo(b);
  }
  Bind(ButtonAt(panel, "LevelSelectClose", "BACK", kBottom, {0, 80}, kWide), m, "HideLevelSelect");
  panel.SetActive(false);
  m.LevelSelectPanel = Obj(panel);
}

void BuildOverlays(GameObject& canvas, BikeModeManager& m) {
  engine::Slider* bar = nullptr;
  m.loadingScreen = Obj(ride::LoadingOverlay(canvas, "loadingScreen", bar));
  engine::Slider* levelBar = nullptr;
  GameObject& lvl = ride::LoadingOverlay(canvas, "LoadingScreenLvl", levelBar);
  // Shown from the start; this builder leaves hiding it to others.
  lvl.SetActive(true);
  m.LoadingScreenLvl = Obj(lvl);
}

void BuildSounds(BikeModeManager& m) {
  GameObject& g = m.gameObject();
  // The loop flag also decides playOnAwake: music starts by itself and repeats, while the clicks
  // stay silent until played.
  auto sound = [&](const char* name, const char* clip, bool loop) {
    GameObject& s = g.AddChild(name);
    auto& a = s.AddComponent<engine::AudioSource>();
    a.clip = clip;
    a.loop = loop;
    a.playOnAwake = loop;
    return engine::Ref<engine::AudioSource>(a);
  };
  m.BackGroundMusic = sound("BackGroundMusic", "music", true);
  m.ButtonClickSound = sound("ButtonClickSound", "click", false);
  m.ButtonBackSound = sound("ButtonBackSound", "click", false);
}

// Returns the camera and passes the follower out through chase, because the manager needs a
// reference to each.
engine::Camera& ChaseCamera(engine::Scene& scene, bike::BikeCamera*& chase) {
  engine::Camera& camera = ride::MainCamera(scene, "Main Camera", kFarClip);
  chase = &camera.gameObject().AddComponent<bike::BikeCamera>();
  chase->distance = 5;
  chase->height = 2.2f;
  camera.gameObject().AddComponent<game::ChaseCameraClearance>().chase = RefTo(*chase);
  return camera;
}

}  // namespace

void BuildBikeModeScene(engine::Scene& scene) {
  engine::Engine& e = engine::Engine::Current();
  // Paired with EndBuild at the bottom by hand, so the code between must not return early.
  e.BeginBuild();
  ride::DaySky();
  bike::BikeCamera* chase = nullptr;
  engine::Camera& camera = ChaseCamera(scene, chase);
  auto& m = scene.CreateObject("BikeModeManager").AddComponent<BikeModeManager>();
  m.cameraObject = RefTo(camera);
  m.bikeCamera = RefTo(*chase);
  m.rateUsLink = Links().rateUs;
  // Takes the second promotion, so menuPromotions must hold at least two entries.
  m.ownAdLink = Links().menuPromotions[1];
  // Before BuildLevelSelect, which sizes its buttons by the slots filled here.
  BuildLevels(scene, m);
  auto& autopilot = m.gameObject().AddComponent<AutopilotSwitch>();
  // Plain functions with no captured manager. Setting them is what makes the switch usable, as an
  // empty set counts as nothing to drive.
  autopilot.set = SetBikeAutopilot;
  autopilot.isOn = BikeAutopilotOn;
  GameObject& canvas = engine::MakeCanvas(scene, "Canvas").gameObject();
  BuildPlayHud(canvas, m);
  BuildResultPanels(canvas, m);
  BuildLevelSelect(canvas, m);
  BuildOverlays(canvas, m);
  BuildSounds(m);
  // Last, when the buttons and the manager's sound sources exist.
  sound::WireBikeSounds(scene, m);
  e.EndBuild();
}

}  // namespace content
