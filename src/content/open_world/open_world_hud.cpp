#include "content/open_world/open_world_hud.h"

#include "content/main_menu/menu_controls_panel.h"
#include "content/main_menu/menu_widgets.h"
#include "content/main_menu/pause_panel.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/ui_factory.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/open_world/mini_map.h"
#include "kits/fx/colour_blind_marker.h"
#include "kits/vehicle/vehicle_buttons.h"

namespace content::open_world {

using engine::Button;
using engine::GameObject;
using engine::Vector2;
using game::GameManagerOpenWorld;
using namespace content::menu;

namespace {

namespace pal = content::menu::palette;

constexpr engine::Color kHudStrip{0.05f, 0.06f, 0.1f, 0.6f};
constexpr engine::Color kDrift{0.95f, 0.2f, 0.7f, 1};

GameObject& Dialog(GameObject& canvas, const std::string& name, const std::string& title,
                   const std::string& text) {
  GameObject& screen = Screen(canvas, name, {0, 0, 0, 0.55f});
  GameObject& box = Box(screen, "Box", kCentre, {0, 0}, {620, 380}, pal::kDialog);
  Label(box, "Title", title, 40, kTop, {0, -50}, {580, 60}, pal::kAccent);
  Label(box, "Text", text, 24, kCentre, {0, 30}, {580, 90}, pal::kText);
  screen.SetActive(false);
  return box;
}

void BuildDriveButtons(GameObject& canvas, GameManagerOpenWorld& gm) {
  GameObject& group = GroupAt(canvas, "ControllerBtns", kCentre, {0, 0}, {1280, 720});
  auto& rect = *group.GetComponent<engine::RectTransform>();
  rect.Stretch();
  auto& buttons = group.AddComponent<vehicle::VehicleButtons>();
  buttons.leftButton =
      &ButtonAt(group, "LeftButton", "<", kBottomLeft, {90, 90}, {120, 120}, pal::kButton, 48);
  buttons.rightButton =
      &ButtonAt(group, "RightButton", ">", kBottomLeft, {235, 90}, {120, 120}, pal::kButton, 48);
  buttons.gasButton =
      &ButtonAt(group, "GasButton", "GAS", kBottomRight, {-95, 105}, {130, 150}, pal::kGo, 28);
  buttons.brakeButton = &ButtonAt(group, "BrakeButton", "BRAKE", kBottomRight, {-240, 85},
                                  {130, 110}, pal::kDanger, 24);
  buttons.handbrakeButton = &ButtonAt(group, "HandbrakeButton", "HAND", kBottomRight, {-240, 200},
                                      {130, 80}, pal::kButton, 22);
  gm.ControllerBtns = &group;
  PlayHud(group);
}

void BuildProfileButtons(GameObject& canvas, GameManagerOpenWorld& gm) {
  GameObject& fun = GroupAt(canvas, "FunControls", kTopRight, {-350, -95}, {210, 70});
  ActionAt(fun, gm, "DriftModeButton", "DRIFT MODE", kCentre, {0, 0}, {210, 70},
           "Driving_Behavior_Controller", {}, kDrift);
  GameObject& drift = GroupAt(canvas, "Drift_Controls", kTopRight, {-350, -95}, {210, 70});
  ActionAt(drift, gm, "NormalModeButton", "NORMAL MODE", kCentre, {0, 0}, {210, 70},
           "Driving_Behavior_Controller");
  drift.SetActive(false);
  gm.FunControls = &fun;
  gm.Drift_Controls = &drift;
  Button& nos = ButtonAt(canvas, "NOSButton", "NOS", kBottomRight, {-95, 250}, {130, 90},
                         {0.1f, 0.5f, 1, 1}, 30);
  auto& trigger = nos.gameObject().AddComponent<engine::EventTrigger>();
  trigger.onPointerDown.push_back({&gm, "Nos_Pressed_For_Drift", {}});
  trigger.onPointerUp.push_back({&gm, "NOS_Not_Pressed_For_Drift", {}});
  nos.gameObject().SetActive(false);
  gm.NOSButton = ObjectOf(nos);
  PlayHud(fun);
  PlayHud(drift);
  PlayHud(nos);
}

void BuildDriftHud(GameObject& canvas, GameManagerOpenWorld& gm) {
  GameObject& data = Box(canvas, "DriftData", kTop, {0, -110}, {300, 90}, kHudStrip);
  Label(data, "DriftLabel", "DRIFT", 22, kTop, {0, -4}, {280, 30}, kDrift);
  gm.DriftScoreText = &Label(data, "DriftScoreText", "0", 40, kBottom, {0, 6}, {280, 50});
  data.SetActive(false);
  gm.DriftData = &data;
  engine::Text& final =
      Label(canvas, "DriftScoreFinal", "0", 44, kTop, {0, -200}, {300, 60}, pal::kAccent);
  final.gameObject().SetActive(false);
  gm.DriftScoreFinal = &final;
  GameObject& total = Box(canvas, "DriftTotal", kTopLeft, {360, -95}, {220, 70}, kHudStrip);
  Label(total, "DriftTotalLabel", "DRIFT POINTS", 18, kTop, {0, -4}, {200, 24}, pal::kDimText);
  gm.DriftScore_HolderText =
      &Label(total, "DriftScore_HolderText", "0", 30, kBottom, {0, 4}, {200, 40});
  GameObject& target = Box(canvas, "DriftTarget", kCentre, {0, 120}, {640, 110}, kHudStrip);
  gm.DriftScoreToGetText = &Label(target, "DriftScoreToGetText", "", 26, kTop, {0, -8}, {620, 40});
  gm.Total_Score_toAcheiveText = &Label(target, "Total_Score_toAcheiveText", "0", 40, kBottom,
                                        {0, 6}, {620, 50}, pal::kAccent);
  target.SetActive(false);
  GameObject& start =
      Box(canvas, "DriftStartPanel", kCentre, {0, -40}, {420, 150}, {0.2f, 0.05f, 0.2f, 0.85f});
  Label(start, "DriftStartText", "DRIFT MISSION", 36, kTop, {0, -20}, {400, 50}, kDrift);
  gm.star_MainImage =
      &Picture(start, "star_MainImage", "star_empty", kBottom, {0, 14}, {70, 70}, pal::kAccent);
  start.SetActive(false);
  gm.DriftStartPanel = &start;
  gm.stars = {"star_empty", "star_full"};
}

void BuildTopButtons(GameObject& canvas, GameManagerOpenWorld& gm, GameObject& pausePanel) {
  Button& pause = menu::PauseKey(ActionAt(canvas, gm, "PauseBtn", "II", kTopRight, {-70, -95},
                                          {90, 70}, "PauseButton", &pausePanel));
  gm.PauseBtn = ObjectOf(pause);
  Button& reset = menu::ResetKey(
      ActionAt(canvas, gm, "CarReset", "RESET", kTopRight, {-185, -95}, {120, 70}, "ResetCar"));
  gm.CarReset = ObjectOf(reset);
  gm.ResetCarButton = &reset;
  PlayHud(pause);
  PlayHud(reset);
}

void BuildPanels(GameObject& canvas, GameManagerOpenWorld& gm, GameObject& pausePanel) {
  gm.PausePanel = &pausePanel;

  GameObject& complete = Dialog(canvas, "MissionCompletePanel", "MISSION COMPLETE", "");
  gm.TotalPoints =
      &Label(complete, "TotalPoints", "", 30, kCentre, {0, 30}, {400, 50}, pal::kAccent);
  ActionAt(complete, gm, "NextButton", "NEXT", kBottom, {0, 120}, {260, 70}, "NextLevel", {},
           pal::kGo);
  ActionAt(complete, gm, "CompleteRestartButton", "RESTART", kBottom, {-150, 35}, {240, 64},
           "RestartLevel");
  ActionAt(complete, gm, "CompleteHomeButton", "HOME", kBottom, {150, 35}, {240, 64}, "MainMenu");
  gm.MissionCompletePanel = complete.Parent();

  GameObject& fail =
      Dialog(canvas, "MissionFailPanel", "MISSION FAILED", "Not enough drift points");
  ActionAt(fail, gm, "FailRestartButton", "RESTART", kBottom, {-150, 40}, {240, 70}, "RestartLevel",
           {}, pal::kGo);
  ActionAt(fail, gm, "FailHomeButton", "HOME", kBottom, {150, 40}, {240, 70}, "MainMenu");
  gm.MissionFailPanel = fail.Parent();

  GameObject& rate = Box(canvas, "rateUs", kBottom, {0, 200}, {360, 80}, pal::kDialog);
  Label(rate, "RateText", "Enjoying the city? Rate us!", 22, kCentre, {0, 0}, {340, 60});
  rate.SetActive(false);
  gm.rateUs = &rate;

  GameObject& drift = Dialog(canvas, "DriftStartModePanel", "DRIFT CHALLENGE",
                             "Slide through the gates and beat the target");
  Button& go = ActionAt(drift, gm, "StartDriftButton", "START", kBottom, {-150, 40}, {240, 70},
                        "ShowingDriftEnviornment", {}, pal::kGo);
  Bind(go, gm, "Hide_DriftStartModePanel");
  ActionAt(drift, gm, "CloseDriftButton", "LATER", kBottom, {150, 40}, {240, 70},
           "Hide_DriftStartModePanel");
  gm.DriftStartModePanel = drift.Parent();

  GameObject& race =
      Dialog(canvas, "RaceStartModePanel", "NIGHT RACE", "Race the city's best after dark");
  ActionAt(race, gm, "StartRaceButton", "START", kBottom, {-150, 40}, {240, 70},
           "Showing_Race_Enviornment", {}, pal::kGo);
  ActionAt(race, gm, "CloseRaceButton", "LATER", kBottom, {150, 40}, {240, 70},
           "HideRace_StartMode_Panel");
  gm.RaceStartModePanel = race.Parent();

  GameObject& day =
      Dialog(canvas, "Day_RaceStart_Mode_Panel", "DAY RACE", "Race through the green land");
  ActionAt(day, gm, "StartDayRaceButton", "START", kBottom, {-150, 40}, {240, 70},
           "Showing_Day_Race_Enviornment", {}, pal::kGo);
  ActionAt(day, gm, "CloseDayRaceButton", "LATER", kBottom, {150, 40}, {240, 70},
           "HideDay_Race_StartMode_Panel");
  gm.Day_RaceStart_Mode_Panel = day.Parent();

  Button& parking = ActionAt(canvas, gm, "StartParkingModeButton", "PARKING", kTopRight,
                             {-545, -95}, {160, 70}, "ShowParkingEnviornment");
  parking.gameObject().SetActive(false);
  gm.StartParkingModeButton = ObjectOf(parking);

  for (auto [field, name] : {std::pair{&gm.loadingScreen, "loadingScreen"},
                             std::pair{&gm.LoadingScreenLvl, "LoadingScreenLvl"}}) {
    GameObject& screen = Screen(canvas, name, {0.03f, 0.04f, 0.08f, 1});
    Label(screen, "LoadingText", "LOADING...", 40, kCentre, {0, 0}, {600, 60});
    screen.SetActive(false);
    *field = &screen;
  }
}

void BuildMiniMap(GameObject& canvas, const CityParts& city) {
  constexpr float kMap = 200;
  GameObject& map =
      Box(canvas, "MiniMap", kTopLeft, {130, -180}, {kMap, kMap}, {0.12f, 0.14f, 0.18f, 0.8f});
  auto& mini = map.AddComponent<game::MiniMap>();
  mini.mapSize = kMap;
  mini.worldSize = 2 * kCityHalf + 80;
  const float scale = kMap / mini.worldSize;
  for (int s = 0; s <= kBlocksX; ++s) {
    const float at = StreetLine(s) * scale;
    Box(map, "MapStreet", kCentre, {at, 0}, {2, kMap}, {0.5f, 0.52f, 0.56f, 1});
    Box(map, "MapStreet", kCentre, {0, at}, {kMap, 2}, {0.5f, 0.52f, 0.56f, 1});
  }
  const struct {
    const engine::Ref<GameObject>* marker;
    engine::Color colour;
    const char* letter;  // for colour-blind markers
  } blips[] = {{&city.driftMarker, {1, 0.25f, 0.8f, 1}, "D"},
               {&city.parkingMarker, {0.25f, 0.6f, 1, 1}, "P"},
               {&city.raceMarker, {1, 0.8f, 0.15f, 1}, "N"},
               {&city.dayRaceMarker, {0.35f, 1, 0.35f, 1}, "R"}};
  for (const auto& b : blips) {
    if (!*b.marker) continue;
    GameObject& dot = Box(map, "MapMarker", kCentre, {0, 0}, {14, 14}, b.colour);
    GameObject& shape = GroupAt(dot, "MapMarkerShape", kCentre, {0, 0}, {14, 14});
    shape.AddComponent<fx::ColourBlindMarker>();
    Label(shape, "MapMarkerLetter", b.letter, 12, kCentre, {0, 0}, {14, 14}, {0, 0, 0, 1});
    mini.blips.push_back({*b.marker, dot.GetComponent<engine::RectTransform>()});
  }
  GameObject& me = Box(map, "MapPlayer", kCentre, {0, 0}, {10, 10}, {1, 1, 1, 1});
  mini.playerDot = me.GetComponent<engine::RectTransform>();
}

}  // namespace

void BuildOpenWorldHud(engine::Scene& scene, GameManagerOpenWorld& gm, const CityParts& city) {
  engine::Canvas& canvasComponent = engine::MakeCanvas(scene, "OpenWorldCanvas");
  GameObject& canvas = canvasComponent.gameObject();
  BuildDriveButtons(canvas, gm);
  BuildProfileButtons(canvas, gm);
  BuildDriftHud(canvas, gm);
  BuildMiniMap(canvas, city);
  menu::PausePanelSpec spec;
  spec.controller = &gm;
  spec.resumeOp = "ResumeButton";
  spec.restartName = "PauseRestartButton";
  spec.restartOp = "RestartLevel";
  spec.homeName = "PauseHomeButton";
  spec.homeOp = "MainMenu";
  GameObject& pausePanel = *menu::BuildPausePanel(canvas, spec).screen;
  BuildTopButtons(canvas, gm, pausePanel);
  BuildPanels(canvas, gm, pausePanel);
  // Paused, the panel lies over the HUD's buttons.
  pausePanel.SetAsLastSibling();
}

}  // namespace content::open_world
