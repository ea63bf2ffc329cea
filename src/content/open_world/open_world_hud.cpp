/*
 * Builds the city's screen layer: driving buttons, drift read-outs, mini-map, goal strip, and the
 * pause, mission and race panels. The builders share one canvas. Those for controls and panels
 * store their widgets in the controller's fields and bind buttons to its operations by name, so a
 * tap reaches the controller, which holds the same widgets to show, hide or fill. The mini-map and
 * the goal strip are instead driven by components added here. Order matters: the pause panel must
 * exist before the button that carries it, and the mission picker counts the controller's levels
 * while it is built, so those lists must be filled earlier.
 */
#include "content/open_world/open_world_hud.h"

#include <fmt/format.h>

#include <cmath>

#include "content/main_menu/menu_controls_panel.h"
#include "content/main_menu/menu_widgets.h"
#include "content/main_menu/pause_panel.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/ui_factory.h"
#include "game/modes/open_world/city_roads.h"
#include "game/modes/open_world/game_manager_open_world.h"
#include "game/modes/open_world/mini_map.h"
#include "game/modes/open_world/mission_goal_panel.h"
#include "game/shell/touch_buttons.h"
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

// The alpha of 0.6 lets the city show through behind the read-outs that use this strip.
constexpr engine::Color kHudStrip{0.05f, 0.06f, 0.1f, 0.6f};
constexpr engine::Color kDrift{0.95f, 0.2f, 0.7f, 1};

// The full screen dims the city and the box holds the content. The hidden object is the screen,
// but the box is returned so that callers can add buttons to it. They therefore store box.Parent()
// in the controller: showing the box alone would leave it invisible under its inactive parent.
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
  // Stretching replaces the 1280 by 720 size given above, so the buttons anchored to the group's
  // corners follow the real corners of the canvas when its shape differs.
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
  // The touch layer receives the filled-in component, so all five button fields have to be
  // assigned before this call.
  game::TouchButtons::For(group).AddVehicleButtons(buttons);
  PlayHud(group);
}

// The two mode buttons share one place and call the same operation, which is why only one group
// may be visible at a time. The city starts with DRIFT MODE offered and NORMAL MODE hidden; the
// controller keeps both groups so that it can swap them.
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
  // Nitro lasts as long as the button is held, so it needs separate press and release events
  // instead of a click. Without the release entry the controller would not be told that the finger
  // has lifted.
  auto& trigger = nos.gameObject().AddComponent<engine::EventTrigger>();
  trigger.onPointerDown.push_back({&gm, "Nos_Pressed_For_Drift", {}});
  trigger.onPointerUp.push_back({&gm, "NOS_Not_Pressed_For_Drift", {}});
  nos.gameObject().SetActive(false);
  gm.NOSButton = ObjectOf(nos);
  game::TouchButtons::For(canvas).Add(nos.gameObject());
  PlayHud(fun);
  PlayHud(drift);
  PlayHud(nos);
}

// The running score, the final score, the target strip and the start panel begin hidden. The DRIFT
// POINTS total stays visible from the start, and the controller gets only its number text, not the
// box around it.
void BuildDriftHud(GameObject& canvas, GameManagerOpenWorld& gm) {
  GameObject& data = Box(canvas, "DriftData", kTop, {0, -290}, {300, 90}, kHudStrip);
  Label(data, "DriftLabel", "DRIFT", 22, kTop, {0, -4}, {280, 30}, kDrift);
  gm.DriftScoreText = &Label(data, "DriftScoreText", "0", 40, kBottom, {0, 6}, {280, 50});
  data.SetActive(false);
  gm.DriftData = &data;
  engine::Text& final =
      Label(canvas, "DriftScoreFinal", "0", 44, kTop, {0, -370}, {300, 60}, pal::kAccent);
  final.gameObject().SetActive(false);
  gm.DriftScoreFinal = &final;
  GameObject& total = Box(canvas, "DriftTotal", kTopLeft, {400, -95}, {220, 70}, kHudStrip);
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
  Label(start, "DriftStartHint", "Slide through every gate, then cross the finish", 20, kBottom,
        {0, 22}, {400, 50}, pal::kText);
  start.SetActive(false);
  gm.DriftStartPanel = &start;
  // The order carries meaning for whoever indexes the list: 0 is the empty star and 1 the full
  // one.
  gm.stars = {"star_empty", "star_full"};
}

// The pause button passes the panel along as the argument of its operation, so the panel must
// already be built. The reset button is stored twice, once as an object to show or hide and once
// as a Button component.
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

// Lays out one row of numbered buttons for each series. The counts are read from the controller
// now and not again, so levels added to its lists after this call get no button here. An empty
// series still shows its heading, with no buttons under it.
void BuildMissionSelect(GameObject& canvas, GameManagerOpenWorld& gm) {
  GameObject& screen = Screen(canvas, "MissionSelectPanel", {0, 0, 0, 0.6f});
  GameObject& box = Box(screen, "Box", kCentre, {0, 0}, {900, 440}, pal::kDialog);
  Label(box, "Title", "CITY MISSIONS", 40, kTop, {0, -40}, {860, 56}, pal::kAccent);
  // Everything that differs between the rows sits in this table, including the controller list
  // that collects the buttons, so both rows run through the same loop. The y value is the middle
  // of a row: for 60 the heading lands at 105 and the buttons at 50.
  const struct {
    const char* name;
    const char* title;
    const char* op;
    size_t count;
    std::vector<engine::Ref<Button>>* buttons;
    engine::Color colour;
    float y;
  } series[] = {{"Drift", "DRIFT: slide through the gates", "StartDriftLevel",
                 gm.DriftingLevels.size(), &gm.DriftLevelButtons, kDrift, 60},
                {"Parking",
                 "PARKING: into the bay, 100 at most",
                 "StartParkingLevel",
                 gm.ParkingLevels.size(),
                 &gm.ParkingLevelButtons,
                 {0.25f, 0.6f, 1, 1},
                 -70}};
  for (const auto& row : series) {
    Label(box, std::string(row.name) + "SeriesTitle", row.title, 24, kCentre, {0, row.y + 45},
          {860, 34}, row.colour);
    for (size_t i = 0; i < row.count; ++i) {
      // Centres the row on the box with a step of 100. Five levels give -200, -100, 0, 100 and
      // 200; two give -50 and 50. Converting to float before subtracting matters, since size_t
      // would wrap around for the buttons left of the middle. Nine buttons of width 84 still fit
      // the 900 wide box, reaching 442 on either side.
      const float x = (static_cast<float>(i) - (static_cast<float>(row.count) - 1) / 2) * 100;
      // The player sees numbers from 1, while the operation receives the index from 0: the button
      // labelled 3 sends 2. Changing one of them without the other would start the wrong level.
      Button& level = ActionAt(box, gm, fmt::format("{}Level{}", row.name, i + 1),
                               std::to_string(i + 1), kCentre, {x, row.y - 10}, {84, 64}, row.op,
                               engine::Arg(static_cast<int>(i)), row.colour);
      row.buttons->emplace_back(level);
    }
  }
  ActionAt(box, gm, "MissionSelectRoamButton", "ROAM THE CITY", kBottom, {0, 40}, {300, 64},
           "HideMissionSelect");
  screen.SetActive(false);
  gm.MissionSelectPanel = &screen;
}

// Operation names are plain strings, so the compiler does not notice when one no longer matches
// the controller. Rename both sides together.
void BuildPanels(GameObject& canvas, GameManagerOpenWorld& gm, GameObject& pausePanel) {
  gm.PausePanel = &pausePanel;

  // The text is left empty because TotalPoints is placed on the same spot and is filled by the
  // controller.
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
  // A second operation on the same button: START both opens the drift challenge and closes this
  // dialog. The two race dialogs bind only their start operation.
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

  // The button starts hidden and joins the controller's list of mission markers, so it appears and
  // disappears with them. That list must have received the city's markers before this point,
  // because assigning it later would drop the button.
  Button& parking = ActionAt(canvas, gm, "StartParkingModeButton", "PARKING", kTopRight,
                             {-545, -95}, {160, 70}, "ShowParkingEnviornment");
  PlayHud(parking);  // a driving-HUD button: the arrows keep driving
  parking.gameObject().SetActive(false);
  gm.StartParkingModeButton = ObjectOf(parking);
  // Shown and hidden with the city's mission markers.
  gm.All_Missions_of_Enviornment.push_back(gm.StartParkingModeButton);
  BuildMissionSelect(canvas, gm);

  // Pairs each controller field with its object name so that two identical screens come from one
  // body; the field is written through its pointer at the end. Their colour is fully opaque,
  // unlike the dimmed dialogs, so nothing of the scene shows while loading.
  for (auto [field, name] : {std::pair{&gm.loadingScreen, "loadingScreen"},
                             std::pair{&gm.LoadingScreenLvl, "LoadingScreenLvl"}}) {
    GameObject& screen = Screen(canvas, name, {0.03f, 0.04f, 0.08f, 1});
    Label(screen, "LoadingText", "LOADING...", 40, kCentre, {0, 0}, {600, 60});
    screen.SetActive(false);
    *field = &screen;
  }
}

GameObject& MapDot(GameObject& map, const std::string& name, const Vector2& size,
                   const engine::Color& colour) {
  return Box(map, name, kCentre, {0, 0}, size, colour);
}

// Draws each road segment as a thin box, turned and stretched between its two ends. For map points
// (0, 0) and (30, 40) the length is 50, so the box is 52 by 2.5, centred on (15, 20) and turned by
// about 53 degrees. The extra 2 units reach one unit past each end and cover the gaps where
// streets meet at an angle.
void DrawStreets(GameObject& map, const game::MiniMap& mini, const game::CityRoads& roads) {
  constexpr engine::Color kStreet{0.62f, 0.64f, 0.7f, 1};
  for (const auto& s : roads.segments) {
    const Vector2 a = mini.MapPosition(s.a), b = mini.MapPosition(s.b);
    const Vector2 d = b - a;
    GameObject& street = MapDot(map, "MapStreet", {glm::length(d) + 2, 2.5f}, kStreet);
    street.GetComponent<engine::RectTransform>()->anchoredPosition = (a + b) / 2.0f;
    street.transform.localRotation = engine::Euler(0, 0, glm::degrees(std::atan2(d.y, d.x)));
  }
}

// The marker is a pointer to a field of the CityParts passed in, so a blip is valid only while
// that object lives. BuildMiniMap uses the list within its own call and does not keep it.
struct MapBlip {
  const engine::Ref<GameObject>* marker;
  engine::Color colour;
  const char* letter;  // for colour-blind markers
  const char* legend;
};

void BuildMapLegend(GameObject& canvas, const std::vector<MapBlip>& blips, const Vector2& at) {
  GameObject& legend = Box(canvas, "MapLegend", kTopLeft, at, {240, 58}, kHudStrip);
  for (size_t i = 0; i < blips.size(); ++i) {
    // Fills a grid of two columns and two rows: entries 0 and 1 on top, 2 and 3 below. The grid
    // holds four entries; a fifth would land on entry 2, so a longer legend needs a new row rule
    // and a taller box.
    const float x = i % 2 == 0 ? -112.0f : 8.0f, y = i < 2 ? 13.0f : -13.0f;
    GameObject& key = Box(legend, "LegendKey", kCentre, {x + 6, y}, {12, 12}, blips[i].colour);
    Label(key, "LegendLetter", blips[i].letter, 10, kCentre, {0, 0}, {12, 12}, {0, 0, 0, 1});
    engine::Text& text = Label(legend, "LegendText", blips[i].legend, 15, kCentre, {x + 58, y},
                               {90, 22}, pal::kText);
    text.alignment = engine::TextAnchor::MiddleLeft;
  }
}

void BuildMiniMap(GameObject& canvas, const CityParts& city, GameObject* player, float top) {
  const Vector2 worldSize{kWorldEast - kWorldWest, kWorldNorth - kWorldSouth};
  // The height follows the world's proportions, so one map unit covers the same distance in both
  // directions. A world twice as wide as it is deep would give a map of 240 by 120.
  const Vector2 mapSize{240, 240 * worldSize.y / worldSize.x};
  // The position is that of the map's centre, so half its height is added to the margin: with top
  // at 20 and a height of 120 the centre lies at -80 and the upper edge at -20.
  const Vector2 centreOnScreen{140, -top - mapSize.y / 2};
  GameObject& map =
      Box(canvas, "MiniMap", kTopLeft, centreOnScreen, mapSize, {0.1f, 0.12f, 0.16f, 0.85f});
  auto& mini = map.AddComponent<game::MiniMap>();
  // DrawStreets converts road positions through this component, so the map size, world size and
  // world centre are set before it is called.
  mini.mapSize = mapSize;
  mini.worldSize = worldSize;
  mini.worldCentre = {(kWorldEast + kWorldWest) / 2, (kWorldNorth + kWorldSouth) / 2};
  if (const auto* roads = city.root->GetComponent<game::CityRoads>())
    DrawStreets(map, mini, *roads);
  constexpr int kRouteDots = 90;
  // The dots are made once and start hidden, giving the map a fixed pool of 90 to place along a
  // route. They come after the streets and before the markers and the player, and later siblings
  // lie on top.
  for (int i = 0; i < kRouteDots; ++i) {
    GameObject& dot = MapDot(map, "MapRoute", {4, 4}, {0.2f, 1, 0.9f, 1});
    dot.SetActive(false);
    mini.routeDots.emplace_back(*dot.GetComponent<engine::RectTransform>());
  }
  const std::vector<MapBlip> blips = {{&city.driftMarker, {1, 0.25f, 0.8f, 1}, "D", "Drift"},
                                      {&city.parkingMarker, {0.25f, 0.6f, 1, 1}, "P", "Parking"},
                                      {&city.raceMarker, {1, 0.8f, 0.15f, 1}, "N", "Night race"},
                                      {&city.dayRaceMarker, {0.35f, 1, 0.35f, 1}, "R", "Day race"}};
  for (const auto& b : blips) {
    // A city without this marker gets no dot for it. The legend below is built from the full list
    // and still names all four kinds.
    if (!*b.marker) continue;
    GameObject& dot = MapDot(map, "MapMarker", {14, 14}, b.colour);
    GameObject& shape = GroupAt(dot, "MapMarkerShape", kCentre, {0, 0}, {14, 14});
    shape.AddComponent<fx::ColourBlindMarker>();
    Label(shape, "MapMarkerLetter", b.letter, 12, kCentre, {0, 0}, {14, 14}, {0, 0, 0, 1});
    mini.blips.push_back({*b.marker, dot.GetComponent<engine::RectTransform>()});
  }
  GameObject& me = MapDot(map, "MapPlayer", {12, 7}, {1, 1, 1, 1});
  mini.playerDot = me.GetComponent<engine::RectTransform>();
  GameObject& nose = MapDot(map, "MapHeading", {5, 5}, {1, 0.3f, 0.2f, 1});
  mini.headingDot = nose.GetComponent<engine::RectTransform>();
  BuildMapLegend(canvas, blips, {centreOnScreen.x, centreOnScreen.y - mapSize.y / 2 - 34});
  mini.beacon = city.beacon;
  // A null player leaves the field untouched, which is how the city's own HUD calls this.
  if (player) mini.player = player;
}

// Both texts sit inside one strip, so switching the box off hides goal, detail and background
// together.
void BuildGoalPanel(GameObject& canvas) {
  GameObject& box = Box(canvas, "MissionGoal", kTop, {0, -182}, {560, 86}, kHudStrip);
  // The panel hides itself while roaming, so what fills it runs on the canvas.
  auto& goal = canvas.AddComponent<game::MissionGoalPanel>();
  goal.panel = &box;
  goal.background = box.GetComponent<engine::Image>();
  goal.goal = &Label(box, "MissionGoalText", "", 34, kTop, {0, -8}, {540, 44}, pal::kText);
  goal.detail = &Label(box, "MissionGoalDetail", "", 22, kBottom, {0, 6}, {540, 30}, pal::kAccent);
  box.SetActive(false);
}

}  // namespace

// Lets other scenes put the same map on their own canvas with their own car. The HUD below calls
// BuildMiniMap directly, with no player and a top margin of 20.
void BuildCityMiniMap(GameObject& canvas, const CityParts& city, GameObject* player, float top) {
  BuildMiniMap(canvas, city, player, top);
}

void BuildOpenWorldHud(engine::Scene& scene, GameManagerOpenWorld& gm, const CityParts& city) {
  engine::Canvas& canvasComponent = engine::MakeCanvas(scene, "OpenWorldCanvas");
  GameObject& canvas = canvasComponent.gameObject();
  BuildDriveButtons(canvas, gm);
  BuildProfileButtons(canvas, gm);
  BuildDriftHud(canvas, gm);
  BuildMiniMap(canvas, city, nullptr, 20);
  BuildGoalPanel(canvas);
  menu::PausePanelSpec spec;
  spec.controller = &gm;
  spec.resumeOp = "ResumeButton";
  spec.restartName = "PauseRestartButton";
  spec.restartOp = "RestartLevel";
  spec.homeName = "PauseHomeButton";
  spec.homeOp = "MainMenu";
  // Built before the top buttons, which need its screen. The builders that follow add more
  // siblings over it, hence the move to the end once they are done.
  GameObject& pausePanel = *menu::BuildPausePanel(canvas, spec).screen;
  BuildTopButtons(canvas, gm, pausePanel);
  BuildPanels(canvas, gm, pausePanel);
  // Paused, the panel lies over the HUD's buttons.
  pausePanel.SetAsLastSibling();
}

}  // namespace content::open_world
