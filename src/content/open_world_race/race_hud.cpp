/*
 * Builds the on-screen controls and panels of an open-world race on one canvas and hands the
 * pieces to the race controller, the state shared by the builders. Buttons carry the name of a
 * controller operation, so touches flow into the controller, while the readout and track map pull
 * live race data back out through callbacks. BuildRaceHud runs the builders in stacking order,
 * since objects created later lie over earlier ones, so the panels come last.
 */
#include "content/main_menu/menu_controls_panel.h"
#include "content/main_menu/menu_widgets.h"
#include "content/main_menu/pause_panel.h"
#include "content/open_world_race/race_parts.h"
#include "content/parts/race_readout.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"
#include "game/modes/open_world/race_game_manager_in_open_world.h"
#include "game/modes/open_world/race_level_data_open_world.h"
#include "game/shell/touch_buttons.h"
#include "kits/vehicle/stuck_watch.h"
#include "kits/vehicle/vehicle_buttons.h"
#include "kits/vehicle/waypoint.h"
#include "kits/vehicle/waypoints_container.h"

namespace content::open_world_race {

using engine::Button;
using engine::GameObject;
using engine::Vector2;
using game::RaceGameManager_In_OpenWorld;
using namespace content::menu;

namespace {

namespace pal = content::menu::palette;

// Looks the controller up afresh on each call, so the readout and map callbacks hold no pointer
// that could outlive the scene. The result may be null.
RaceGameManager_In_OpenWorld* Live() {
  return engine::Engine::Current().FindObjectOfType<RaceGameManager_In_OpenWorld>();
}

std::optional<RaceReadout> ReadRace() {
  const RaceGameManager_In_OpenWorld* gm = Live();
  if (!gm || !gm->Player) return std::nullopt;
  RaceReadout r;
  r.position = gm->PlayerPosition();
  r.cars = gm->CarsInRace();
  r.laps = gm->Laps();
  r.checkpoints = gm->CheckpointsPerLap();
  const int passed = gm->checkpoint_Counter_For_player;
  // Lap and checkpoint both come from one running count of passed checkpoints. With 5 a lap and 3
  // laps, 7 passed gives 7 / 5 + 1 = lap 2 and 7 - 5 = checkpoint 2. After the finish, 15 passed
  // would give lap 4; the clamp holds it at 3, and the checkpoint reads 15 - 10 = 5.
  r.lap = std::clamp(passed / r.checkpoints + 1, 1, r.laps);
  r.checkpoint = std::min(r.checkpoints, passed - (r.lap - 1) * r.checkpoints);
  r.time = gm->RaceTime();
  r.gapAhead = gm->GapAhead();
  r.wrongWay = gm->PlayerWrongWay();
  const auto* watch = gm->Player->GetComponent<vehicle::StuckWatch>();
  // A car without the watch component counts as not stuck, and so does one waiting for the start.
  r.stuck = watch && watch->stuck() && gm->RaceStart_Bool;
  return r;
}

constexpr engine::Color kNitro{0.1f, 0.55f, 1, 1};
constexpr engine::Color kGaugeBack{0.05f, 0.06f, 0.1f, 0.7f};
constexpr engine::Color kBanner{0.05f, 0.05f, 0.08f, 0.85f};

// Returns the inner box, not the full-screen shade around it, so that callers can fill the box
// directly. The shade is what gets switched on and off: it starts inactive, and callers reach it
// through the box's Parent().
GameObject& Dialog(GameObject& canvas, const std::string& name, const std::string& title,
                   const engine::Color& titleColour, const Vector2& size = {640, 400}) {
  GameObject& screen = Screen(canvas, name, {0, 0, 0, 0.55f});
  GameObject& box = Box(screen, "Box", kCentre, {0, 0}, size, pal::kDialog);
  Label(box, "Title", title, 44, kTop, {0, -50}, {600, 64}, titleColour);
  screen.SetActive(false);
  return box;
}

void DriveButtons(GameObject& canvas, RaceGameManager_In_OpenWorld& gm) {
  GameObject& group = GroupAt(canvas, "ControllerBtns", kCentre, {0, 0}, {1280, 720});
  // Stretching lets the group follow the canvas instead of keeping the 1280 by 720 size, so
  // buttons anchored to its corners stay at the screen's corners.
  group.GetComponent<engine::RectTransform>()->Stretch();
  auto& buttons = group.AddComponent<vehicle::VehicleButtons>();
  buttons.leftButton =
      &ButtonAt(group, "LeftButton", "<", kBottomLeft, {90, 90}, {120, 120}, pal::kButton, 48);
  buttons.rightButton =
      &ButtonAt(group, "RightButton", ">", kBottomLeft, {230, 90}, {120, 120}, pal::kButton, 48);
  buttons.gasButton =
      &ButtonAt(group, "GasButton", "GAS", kBottomRight, {-95, 105}, {130, 150}, pal::kGo, 28);
  buttons.brakeButton = &ButtonAt(group, "BrakeButton", "BRAKE", kBottomRight, {-245, 85},
                                  {130, 110}, pal::kDanger, 24);
  buttons.handbrakeButton = &ButtonAt(group, "HandbrakeButton", "HAND", kBottomRight, {-245, 200},
                                      {130, 80}, pal::kButton, 22);
  // The nitro button and its gauge ride with the driving buttons.
  Button& nos = ActionAt(group, gm, "NosButton", "NOS", kBottomRight, {-95, 245}, {130, 90},
                         "NosButton_Pressed", {}, kNitro);
  GameObject& gauge = Box(group, "NosGauge", kBottomRight, {-95, 370}, {24, 120}, kGaugeBack);
  GameObject& fill = Box(gauge, "NosImage", kCentre, {0, 0}, {18, 112}, kNitro);
  auto& image = *fill.GetComponent<engine::Image>();
  // Filled with a vertical method draws a share of the image's height equal to the fill amount, so
  // 1 is a full gauge.
  image.type = engine::ImageType::Filled;
  image.fillMethod = engine::FillMethod::Vertical;
  image.SetFillAmount(1);
  gm.Nosbtn = ObjectOf(nos);
  auto& touch = game::TouchButtons::For(group);
  // Nitro is not one of the VehicleButtons fields, so it has to be registered for touch
  // separately.
  touch.AddVehicleButtons(buttons);
  touch.Add(nos.gameObject());
  gm.NosImage = &image;
  gm.ControllerBtns = &group;
  PlayHud(group);
}

void Banner(GameObject& canvas, RaceGameManager_In_OpenWorld& gm) {
  GameObject& banner = Box(canvas, "RaceStartPanel", kCentre, {0, 120}, {560, 120}, kBanner);
  Label(banner, "RaceStartText", "GET READY... GO!", 48, kCentre, {0, 0}, {540, 100}, pal::kAccent);
  banner.SetActive(false);
  gm.RaceStartPanel = &banner;
}

// The finishing order and the time with the best, on the right of a result box.
void Results(GameObject& box, RaceGameManager_In_OpenWorld& gm) {
  // Panels calls this for the win box first and the loss box second, so entry 0 of ResultOrder and
  // ResultTime belongs to the win and entry 1 to the loss, given lists that start empty. Swapping
  // the calls would swap the entries.
  GameObject& board =
      Box(box, "ResultsBoard", kCentre, {270, -10}, {380, 300}, {0.02f, 0.03f, 0.06f, 0.6f});
  gm.ResultOrder.emplace_back(&Label(board, "ResultOrder", "", 24, kCentre, {0, 0}, {360, 280},
                                     pal::kText, engine::TextAnchor::UpperLeft));
  gm.ResultTime.emplace_back(
      &Label(box, "ResultTime", "", 26, kTop, {0, -100}, {900, 40}, pal::kAccent));
}

// Reset, light and the race readout, over the driving buttons.
void RaceControls(GameObject& canvas, RaceGameManager_In_OpenWorld& gm) {
  PlayHud(menu::ResetKey(
      ActionAt(canvas, gm, "CarReset", "RESET", kTopRight, {-180, -95}, {120, 70}, "ResetCar")));
  // The two light buttons share one rectangle, so just one should be active at a time. LIGHT OFF
  // is left active at the start, matching a scene whose sun is lit.
  Button& off = ActionAt(canvas, gm, "LightOffBtn", "LIGHT OFF", kTopRight, {-330, -95}, {160, 70},
                         "Control_DirectionalLight", false);
  Button& on = ActionAt(canvas, gm, "LightOnBtn", "LIGHT ON", kTopRight, {-330, -95}, {160, 70},
                        "Control_DirectionalLight", true);
  gm.LightOffButton = ObjectOf(off);
  gm.LightOnButton = ObjectOf(on);
  ObjectOf(on)->SetActive(false);
  PlayHud(off);
  PlayHud(on);
  RaceReadoutHud& readout = BuildRaceReadout(canvas, {20, -305});
  readout.read = [] { return ReadRace(); };
  // Left of the nitro gauge, under the top buttons.
  RaceTrackMap& map = BuildRaceTrackMap(canvas, {900, -140}, {200, 140});
  // Both map callbacks return an empty list when there is no controller to ask.
  map.cars = [] {
    std::vector<engine::Vector3> at;
    if (const auto* gm = Live())
      for (const GameObject* car : gm->RaceCars()) at.push_back(car->transform.Position());
    return at;
  };
  // The track drawn is the player's line under the current level, the same child the autopilot
  // drives along. It is read when asked for, since the level in play is held by the controller.
  map.trackSource = [] {
    std::vector<engine::Vector3> at;
    const auto* gm = Live();
    GameObject* level =
        gm && gm->raceleveldata_script ? &gm->raceleveldata_script->gameObject() : nullptr;
    GameObject* line = level ? level->FindChild(kPlayerLine) : nullptr;
    if (auto* route = line ? line->GetComponent<vehicle::WaypointsContainer>() : nullptr)
      for (const vehicle::Waypoint* w : route->waypoints()) at.push_back(w->transform().Position());
    return at;
  };
}

void Panels(GameObject& canvas, RaceGameManager_In_OpenWorld& gm) {
  // The operation strings must match names the controller answers to; a typo here is not caught by
  // the compiler.
  menu::PausePanelSpec spec;
  spec.controller = &gm;
  spec.resumeOp = "ResumeButton";
  spec.restartName = "PauseRestartButton";
  spec.restartOp = "RestartLevel";
  spec.homeName = "PauseHomeButton";
  spec.homeOp = "Home_from_Race_mode";
  spec.homeLabel = "CITY";
  GameObject& pausePanel = *menu::BuildPausePanel(canvas, spec).screen;
  // The pause button takes the panel as its argument, so the panel has to be built first. That
  // would leave the button on top, hence the move to last sibling below.
  PlayHud(menu::PauseKey(ActionAt(canvas, gm, "PauseBtn", "II", kTopRight, {-65, -95}, {90, 70},
                                  "PauseButton", &pausePanel)));
  // Paused, the panel lies over the HUD's buttons.
  pausePanel.SetAsLastSibling();

  constexpr Vector2 kResultSize{980, 520};
  GameObject& win = Dialog(canvas, "CongratulationPanel", "YOU WIN!", pal::kAccent, kResultSize);
  Results(win, gm);
  Label(win, "RewardLabel", "REWARD", 22, kCentre, {-330, 60}, {200, 30}, pal::kDimText);
  gm.currentPoints =
      &Label(win, "currentPoints", "0", 36, kCentre, {-330, 20}, {200, 50}, pal::kAccent);
  Label(win, "TotalLabel", "COINS", 22, kCentre, {-110, 60}, {200, 30}, pal::kDimText);
  gm.TotalPoints = &Label(win, "TotalPoints", "0", 36, kCentre, {-110, 20}, {200, 50});
  ActionAt(win, gm, "NextButton", "NEXT RACE", kBottom, {-220, 120}, {260, 70}, "NextLevel", {},
           pal::kGo);
  ActionAt(win, gm, "WinRestartButton", "RACE AGAIN", kBottom, {-360, 35}, {240, 64},
           "RestartLevel_For_CompletePanel");
  ActionAt(win, gm, "WinHomeButton", "CITY", kBottom, {-90, 35}, {240, 64}, "Home_from_Race_mode");
  // The controller needs the whole screen, shade included, so it gets the box's parent.
  gm.CongratulationPanel = win.Parent();

  GameObject& fail = Dialog(canvas, "YouFailPanel", "YOU LOSE", pal::kDanger, kResultSize);
  Results(fail, gm);
  gm.LevelFailInfo = &Label(fail, "LevelFailInfo", "", 30, kCentre, {-220, 30}, {480, 60});
  ActionAt(fail, gm, "FailRestartButton", "RETRY", kBottom, {-360, 40}, {240, 70}, "RestartLevel",
           {}, pal::kGo);
  ActionAt(fail, gm, "FailHomeButton", "CITY", kBottom, {-90, 40}, {240, 70},
           "Home_from_Race_mode");
  gm.YouFailPanel = fail.Parent();

  // Opaque and created last, so it hides the rest of the HUD while active.
  GameObject& loading = Screen(canvas, "LoadingScreenLvl", {0.03f, 0.04f, 0.08f, 1});
  Label(loading, "LoadingText", "LOADING...", 40, kCentre, {0, 0}, {600, 60});
  loading.SetActive(false);
  gm.LoadingScreenLvl = &loading;
}

// A frame round the mini-map camera's corner of the screen (kMapViewport).
void MapFrame(GameObject& canvas) {
  constexpr engine::Color kFrame{0.9f, 0.92f, 1, 0.9f};
  // Same rectangle as kMapViewport in race_scenes.cpp, measured here from the top: 90 + 202 = 292
  // down is 720 - 292 = 428 up, the viewport's lower edge. Change both together.
  constexpr float left = 20, top = 90, w = 256, h = 202, edge = 3;
  const Vector2 centre{left + w / 2, -(top + h / 2)};
  // Half an edge moves the bars inside the rectangle: the top bar is centred at -91.5 and covers
  // -90 to -93.
  Box(canvas, "MapFrameTop", kTopLeft, {centre.x, -top - edge / 2}, {w, edge}, kFrame);
  Box(canvas, "MapFrameBottom", kTopLeft, {centre.x, -top - h + edge / 2}, {w, edge}, kFrame);
  Box(canvas, "MapFrameLeft", kTopLeft, {left + edge / 2, centre.y}, {edge, h}, kFrame);
  Box(canvas, "MapFrameRight", kTopLeft, {left + w - edge / 2, centre.y}, {edge, h}, kFrame);
}

}  // namespace

void BuildRaceHud(engine::Scene& scene, RaceGameManager_In_OpenWorld& gm) {
  engine::Canvas& canvasComponent = engine::MakeCanvas(scene, "RaceCanvas");
  GameObject& canvas = canvasComponent.gameObject();
  DriveButtons(canvas, gm);
  Banner(canvas, gm);
  MapFrame(canvas);
  RaceControls(canvas, gm);
  Panels(canvas, gm);
}

}  // namespace content::open_world_race
