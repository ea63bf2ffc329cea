// The race scene's screen: driving controls, timer, start lights, pause and
// result panels, loading screens.
#include <vector>

#include "content/main_menu/menu_controls_panel.h"
#include "content/main_menu/menu_widgets.h"
#include "content/main_menu/pause_panel.h"
#include "content/parts/race_readout.h"
#include "content/race/race_fly_over.h"
#include "content/race/race_parts.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "game/modes/derby_race/level_data_race_mode_script.h"
#include "game/modes/derby_race/race_progress.h"
#include "game/shell/saved_keys.h"
#include "game/shell/touch_buttons.h"
#include "kits/vehicle/stuck_watch.h"
#include "kits/vehicle/vehicle_buttons.h"

namespace content::race {

using engine::GameObject;
using engine::Vector2;
using game::RaceModeIGM;
namespace m = content::menu;
namespace palette = content::menu::palette;

namespace {

// Collects one snapshot of the race for the readout. It returns nothing while there is no
// controller, no player car or no RaceProgress on the car, so the readout must accept an empty
// result.
std::optional<RaceReadout> ReadRace() {
  const RaceModeIGM* race = RaceModeIGM::ins.Get();
  const GameObject* car = race ? race->Player.Get() : nullptr;
  const auto* progress = car ? car->GetComponent<game::RaceProgress>() : nullptr;
  if (!progress) return std::nullopt;
  RaceReadout r;
  // Both the place and the gap read one ordering of the field.
  const std::vector<GameObject*> standings = race->Standings();
  r.position = race->PlayerPosition(standings);
  r.cars = race->CarsInRace();
  r.checkpoints = static_cast<int>(progress->gates.size());
  r.laps = progress->laps;
  r.lap = progress->Lap();
  // The passed count runs on over all laps, so the gates of finished laps are taken off: with 5
  // gates, 7 passed on lap 2 gives 7 - 5 = 2. Once the course is done the full gate count is
  // shown.
  r.checkpoint =
      progress->CourseDone() ? r.checkpoints : progress->passed - (r.lap - 1) * r.checkpoints;
  r.time = race->RaceTime();
  r.gapAhead = race->GapAhead(standings);
  // The warning is held back until the cars are released, so nothing flashes during the start.
  r.wrongWay = progress->wrongWay && race->released();
  const auto* watch = car->GetComponent<vehicle::StuckWatch>();
  // Being stuck counts only between the release and the end of the game. A car without a
  // StuckWatch is reported as not stuck.
  r.stuck = watch && watch->stuck() && race->released() && !race->GameFinished;
  return r;
}

// Widgets are placed by their centre; these take the gap between a corner
// (or an edge) of the screen and the widget's own near corner instead.
Vector2 Inset(const Vector2& anchor, const Vector2& gap, const Vector2& size) {
  // Gives the direction from the anchored edge into the screen: 1 from an edge at 0, -1 from an
  // edge at 1, and 0 for a middle anchor, where the gap is simply the offset of the centre.
  auto toward = [](float a) { return a == 0 ? 1.0f : (a == 1 ? -1.0f : 0.0f); };
  // For anchor (1, 0), gap (-30, 30) and size (140, 150), the centre lands at (-100, 105).
  return {gap.x + toward(anchor.x) * size.x / 2, gap.y + toward(anchor.y) * size.y / 2};
}

// Closes the object and hands back a reference in one step, so a panel can be stored in the
// controller and start out hidden.
engine::Ref<GameObject> Hidden(GameObject& g) {
  g.SetActive(false);
  return engine::Ref<GameObject>(g);
}

// Makes a button of the standard 220 x 64 size that runs an operation of the race controller. The
// operation is given as text, so a renamed operation has to be changed here by hand too.
engine::Button& Action(GameObject& parent, const std::string& name, const std::string& label,
                       const Vector2& anchor, const Vector2& at, RaceModeIGM& race,
                       const std::string& op, engine::Arg arg = {},
                       const engine::Color& color = palette::kButton) {
  engine::Button& b = m::ButtonAt(parent, name, label, anchor, at, {220, 64}, color);
  m::Bind(b, race, op, std::move(arg));
  return b;
}

// A dialog box in the middle of a dimmed screen.
GameObject& Dialog(GameObject& canvas, const std::string& name, const std::string& title,
                   const engine::Color& titleColor, const Vector2& size = {720, 440}) {
  // The box is returned so that callers can fill it, while the dimmed screen is its parent. That
  // is why callers store and hide Parent(): hiding the box alone would leave the screen dark.
  GameObject& screen = m::Screen(canvas, name, {0, 0, 0, 0.55f});
  GameObject& box = m::Box(screen, "Box", m::kCentre, {0, -10}, size, palette::kDialog);
  m::Label(box, "Title", title, 48, m::kTop, {0, -50}, {680, 70}, titleColor);
  return box;
}

void DrivingControls(GameObject& canvas, RaceModeIGM& race) {
  GameObject& group = m::Group(canvas, "controlButtons");
  race.controlButtons = &group;
  auto& buttons = group.AddComponent<vehicle::VehicleButtons>();
  // Takes the gap between the pad and its corner of the screen, so a pad can be resized without
  // working out its centre again.
  auto pad = [&](const std::string& name, const std::string& label, const Vector2& anchor,
                 const Vector2& at, const Vector2& size, const engine::Color& color) {
    engine::Button& b =
        m::ButtonAt(group, name, label, anchor, Inset(anchor, at, size), size, color, 30);
    return engine::Ref<engine::Selectable>(b);
  };
  const engine::Color pedal{0.15f, 0.17f, 0.22f, 0.7f};
  buttons.leftButton = pad("LeftButton", "<", m::kBottomLeft, {30, 30}, {130, 130}, pedal);
  buttons.rightButton = pad("RightButton", ">", m::kBottomLeft, {180, 30}, {130, 130}, pedal);
  // The right-hand pads form two columns with 20 units between neighbours. The brake starts 190
  // from the edge, where the gas pad ends at 30 + 140 = 170, and the drift pad starts at 160 above
  // the brake's top at 140.
  buttons.brakeButton = pad("BrakeButton", "BRAKE", m::kBottomRight, {-190, 30}, {140, 110},
                            {0.6f, 0.15f, 0.15f, 0.75f});
  buttons.gasButton =
      pad("GasButton", "GAS", m::kBottomRight, {-30, 30}, {140, 150}, {0.12f, 0.55f, 0.25f, 0.75f});
  buttons.handbrakeButton =
      pad("HandbrakeButton", "DRIFT", m::kBottomRight, {-190, 160}, {140, 70}, pedal);
  buttons.nitroButton = pad("NitroButton", "NITRO", m::kBottomRight, {-30, 200}, {140, 70},
                            {0.15f, 0.35f, 0.85f, 0.8f});
  race.mobilebuttons = &buttons;
  // Comes after the six pads have been assigned, so the set handed over is complete.
  game::TouchButtons::For(group).AddVehicleButtons(buttons);
  m::PlayHud(group);
}

// Position, lap and checkpoint, time, gap, the warnings and the mini-map,
// read from the controller.
void Readout(GameObject& hud, RaceModeIGM& race) {
  RaceReadoutHud& readout = content::BuildRaceReadout(hud, {20, -134});
  // ReadRace looks up the controller on every call, so this callback holds no reference to the
  // race passed in here.
  readout.read = [] { return ReadRace(); };
  RaceTrackMap& map = BuildRaceTrackMap(hud, {20, -294}, {220, 170});
  // The scene is built for the saved level; the controller reads it at start.
  const int n = engine::PlayerPrefs::GetInt(game::keys::kCurrentLevel);
  // The level scripts must be in the controller before the HUD is built. With a saved number out
  // of range or an empty slot, the map gets no track line.
  if (n >= 0 && n < static_cast<int>(race.LevlesScript.size()))
    if (const game::LevelDataRaceModeScript* level =
            race.LevlesScript[static_cast<size_t>(n)].Get())
      for (const auto& p : level->racingLine) map.track.push_back(p.position);
  // Positions are gathered afresh on each call, so the map follows the cars. Without a controller
  // the list is empty.
  map.cars = [] {
    std::vector<engine::Vector3> at;
    if (const RaceModeIGM* r = RaceModeIGM::ins.Get())
      for (const GameObject* car : r->RaceCars()) at.push_back(car->transform.Position());
    return at;
  };
}

void TopBar(GameObject& canvas, RaceModeIGM& race) {
  GameObject& hud = m::Group(canvas, "OptionalItems");
  // The whole bar goes in as a single item, so the controller can switch the timer, buttons,
  // readout and map together.
  race.OptionalItems = {engine::Ref<GameObject>(hud)};
  // Below the top advert banner.
  constexpr float kTopGap = -60;
  m::Box(hud, "TimerBack", m::kTop, Inset(m::kTop, {0, kTopGap}, {200, 60}), {200, 60},
         palette::kStrip);
  race.TimeShow = &m::Label(hud, "TimeShow", "02:00", 40, m::kTop,
                            Inset(m::kTop, {0, kTopGap}, {200, 60}), {200, 60}, {0, 1, 0, 1});
  // Bound to the pause panel once it exists.
  m::ButtonAt(hud, "PauseBtn", "II", m::kTopLeft, Inset(m::kTopLeft, {20, kTopGap}, {90, 64}),
              {90, 64});
  // Shared by the reset and camera buttons. They are 56 tall and the camera row sits 66 lower,
  // which leaves 10 units between the rows.
  const Vector2 wide{200, 56};
  engine::Button& reset = m::ButtonAt(hud, "ResetBtn", "RESET", m::kTopRight,
                                      Inset(m::kTopRight, {-20, kTopGap}, wide), wide);
  m::Bind(m::ResetKey(reset), race, "ResetCar");
  // Rear and front view share a place: the one shown switches to the other.
  engine::Button& rear = m::ButtonAt(hud, "BackCamBtn", "REAR VIEW", m::kTopRight,
                                     Inset(m::kTopRight, {-20, kTopGap - 66}, wide), wide);
  m::Bind(m::CameraKey(rear), race, "ShowBackCamera");
  engine::Button& front = m::ButtonAt(hud, "FrontCamBtn", "FRONT VIEW", m::kTopRight,
                                      Inset(m::kTopRight, {-20, kTopGap - 66}, wide), wide);
  m::Bind(m::CameraKey(front), race, "ShowFrontCamera");
  race.BackCamButton = &rear.gameObject();
  race.FrontCamButton = &front.gameObject();
  // Both camera buttons occupy the same spot, so one has to start hidden. The race opens in the
  // front view, which leaves the rear button showing.
  front.gameObject().SetActive(false);
  Readout(hud, race);
  m::PlayHud(hud);
}

void StartLights(GameObject& canvas, RaceModeIGM& race) {
  GameObject& panel =
      m::Box(canvas, "LightsPanel", m::kCentre, {0, 120}, {420, 120}, {0.05f, 0.05f, 0.06f, 0.9f});
  // The lamps are centred at -150, -50, 50 and 150, filling the 420 wide panel evenly. Lights is
  // indexed from left to right, so it needs room for four entries.
  for (int i = 0; i < 4; ++i) {
    GameObject& lamp = m::Box(panel, "Lights" + std::to_string(i), m::kCentre,
                              {-150.0f + 100.0f * i, 0}, {80, 80}, {0.2f, 0.2f, 0.22f, 1});
    race.Lights[static_cast<size_t>(i)] = lamp.GetComponent<engine::Image>();
  }
  // The lamps are stored before the panel is hidden, and the controller gets both, so it can open
  // the panel and change single lamps.
  race.LightsPanel = Hidden(panel);
}

void PausePanel(GameObject& canvas, RaceModeIGM& race, engine::Button& pause) {
  // The Op fields name operations of the race controller as text. Their capitals are uneven, as in
  // Musicvalue and SettiltControls, and must stay in step with the controller's own names.
  m::PausePanelSpec spec;
  spec.controller = &race;
  spec.resumeName = "ResumeBtn";
  spec.resumeOp = "ResumeButton";
  spec.restartName = "RestartBtn";
  spec.restartOp = "RestartLevel";
  spec.homeName = "HomeBtn";
  spec.homeOp = "LoadScene";
  spec.homeArg = engine::Arg("MainMenu");
  spec.modesName = "ModesBtn";
  spec.modesOp = "modeSelectionClick";
  spec.soundOp = "SoundValue";
  spec.musicOp = "Musicvalue";
  spec.buttonsOp = "SetButtonControls";
  spec.wheelOp = "SetSteeringControls";
  spec.tiltOp = "SettiltControls";
  const m::PausePanel panel = m::BuildPausePanel(canvas, spec);
  // The pause button was made earlier by TopBar but is bound only here, because its argument is
  // the screen that BuildPausePanel has just created.
  m::Bind(m::PauseKey(pause), race, "PauseButton", engine::Arg(panel.screen));
  race.music = panel.music;
  race.sound = panel.sound;
}

// The finishing order and the time with the best, on the right of a result box.
void Results(GameObject& box, RaceModeIGM& race) {
  // Called once for the win box and once for the lost box, in that order. Each call appends one
  // label to both result lists, so entry 0 is the win panel's and entry 1 the lost panel's. The
  // board spans 130 to 470 across, inside the right half of the 1000 wide box.
  GameObject& board =
      m::Box(box, "ResultsBoard", m::kCentre, {300, 10}, {340, 300}, {0.02f, 0.03f, 0.06f, 0.6f});
  race.ResultOrder.emplace_back(&m::Label(board, "ResultOrder", "", 24, m::kCentre, {0, 20},
                                          {320, 240}, palette::kText,
                                          engine::TextAnchor::UpperLeft));
  race.ResultTime.emplace_back(
      &m::Label(box, "ResultTime", "", 26, m::kTop, {0, -100}, {900, 40}, palette::kAccent));
}

void ResultPanels(GameObject& canvas, RaceModeIGM& race) {
  // Wider and taller than the default dialog, to make room for the results board beside the coins
  // and buttons.
  constexpr Vector2 kResultSize{1000, 560};
  GameObject& win =
      Dialog(canvas, "CongratulationPanel", "YOU WIN!", palette::kAccent, kResultSize);
  Results(win, race);
  m::Label(win, "CoinsLabel", "Coins", 26, m::kCentre, {-320, 110}, {200, 40}, palette::kDimText);
  race.currentPoints = &m::Label(win, "currentPoints", "0", 44, m::kCentre, {-320, 60}, {240, 60});
  m::Label(win, "TotalLabel", "Total", 26, m::kCentre, {-80, 110}, {200, 40}, palette::kDimText);
  race.TotalPoints = &m::Label(win, "TotalPoints", "0", 44, m::kCentre, {-80, 60}, {240, 60});
  engine::Button& twice = Action(win, "DoubleRewardBtn", "x2 COINS (AD)", m::kCentre, {-200, -30},
                                 race, "DoubleReward_Button", {}, palette::kVideo);
  // Hides the button once the race's points differ from those seen when it was enabled, which is
  // the sign that the extra coins have been added.
  twice.gameObject().AddComponent<RaceDoubleRewardButton>();
  // The three buttons of this row stand 240 apart and are 220 wide, so 20 units separate them.
  Action(win, "NextBtn", "NEXT", m::kCentre, {240, -200}, race, "NextLevel", {}, palette::kGo);
  Action(win, "WinRestartBtn", "RESTART", m::kCentre, {0, -200}, race, "RestartLevel");
  Action(win, "WinHomeBtn", "HOME", m::kCentre, {-240, -200}, race, "LoadScene",
         engine::Arg("MainMenu"));
  race.CongratulationPanel = Hidden(*win.Parent());

  GameObject& lost = Dialog(canvas, "YouFailPanel", "RACE LOST", palette::kDanger, kResultSize);
  race.LevelFailInfo = &m::Label(lost, "LevelFailInfo", "", 34, m::kCentre, {-200, 40}, {520, 60});
  Results(lost, race);
  Action(lost, "LostRestartBtn", "RETRY", m::kCentre, {130, -200}, race, "RestartLevel", {},
         palette::kGo);
  Action(lost, "LostHomeBtn", "HOME", m::kCentre, {-130, -200}, race, "LoadScene",
         engine::Arg("MainMenu"));
  race.YouFailPanel = Hidden(*lost.Parent());

  // This dialog and the two after it use the default height of 440, so their bottom buttons sit at
  // -110. At -200, as in the result boxes, a 64 tall button would reach -232, past the lower edge
  // at -220.
  GameObject& late = Dialog(canvas, "timeFinishedPanel", "TIME OVER", palette::kDanger);
  // Left inert, as the mode grants no extra time.
  Action(late, "ExtraTimeBtn", "+ TIME (AD)", m::kCentre, {0, 30}, race, "ExtraTimeBTN", {},
         palette::kVideo);
  Action(late, "TimeRestartBtn", "RETRY", m::kCentre, {130, -110}, race, "RestartLevel", {},
         palette::kGo);
  Action(late, "TimeHomeBtn", "HOME", m::kCentre, {-130, -110}, race, "LoadScene",
         engine::Arg("MainMenu"));
  race.timeFinishedPanel = Hidden(*late.Parent());

  GameObject& fail = Dialog(canvas, "MissionFailPanel", "MISSION FAILED", palette::kDanger);
  Action(fail, "FailRestartBtn", "RETRY", m::kCentre, {0, -110}, race, "RestartLevel");
  race.MissionFailPanel = Hidden(*fail.Parent());

  GameObject& mode = Dialog(canvas, "modeDialogue", "NEW MODE!", palette::kAccent);
  m::Label(mode, "ModeText", "Bike mode is unlocked", 32, m::kCentre, {0, 30}, {640, 60});
  // The argument is the whole dimmed screen and not just the box, so OK clears the backdrop as
  // well.
  Action(mode, "ModeOkBtn", "OK", m::kCentre, {0, -110}, race, "DeactivatePanel",
         engine::Arg(mode.Parent()), palette::kGo);
  race.modeDialogue = Hidden(*mode.Parent());
}

void LoadingScreens(GameObject& canvas, RaceModeIGM& race) {
  // Both loading screens have a fully opaque background, unlike the dialogs, so the race behind
  // them is not seen.
  GameObject& loading = m::Screen(canvas, "loadingScreen", {0.04f, 0.05f, 0.08f, 1});
  m::Label(loading, "LoadingText", "LOADING...", 44, m::kCentre, {0, 40}, {600, 70});
  race.LoadingBar = &m::SliderAt(loading, "LoadingBar", m::kCentre, {0, -40}, {600, 30}, 0);
  race.loadingScreen = Hidden(loading);
  GameObject& cover = m::Screen(canvas, "LoadingScreenLvl", {0.04f, 0.05f, 0.08f, 1});
  m::Label(cover, "CoverText", "GET READY", 44, m::kCentre, {0, 0}, {600, 70});
  // Unlike the other loading screen, this cover is left active, so it hides the scene from the
  // start until something closes it.
  race.LoadingScreenLvl = &cover;
}

}  // namespace

// Creates the race canvas and stores its widgets in the controller's fields. The controller must
// already hold its level scripts, since the mini-map reads the track from them during the build.
// TopBar has to run before PausePanel, which binds the button made there.
void BuildRaceHud(engine::Scene& scene, RaceModeIGM& race) {
  GameObject& canvas = engine::MakeCanvas(scene, "Canvas").gameObject();
  DrivingControls(canvas, race);
  TopBar(canvas, race);
  // The path repeats the names given in TopBar. The result is used without a check, so a renamed
  // group or button has to be changed here as well.
  engine::Button& pause =
      *canvas.FindChild("OptionalItems/PauseBtn")->GetComponent<engine::Button>();
  StartLights(canvas, race);
  engine::Button& skip =
      Action(canvas, "SkipButton", "SKIP", m::kBottom, Inset(m::kBottom, {0, 30}, {220, 64}), race,
             "SkipBtn", {}, palette::kAccent);
  // The fly-over checks whether this button is active before it ends the intro by itself, so the
  // field must point at the real skip button.
  race.SkipButton = &skip.gameObject();
  PausePanel(canvas, race, pause);
  ResultPanels(canvas, race);
  // Built last, so the loading screens follow the controls and panels they have to cover.
  LoadingScreens(canvas, race);
}

}  // namespace content::race
