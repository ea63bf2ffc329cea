/*
 * Builds the derby's whole canvas in code and wires it to the game mode in both directions.
 * Widgets the mode has to change or show are stored in its fields, and buttons are bound to its
 * operations by name. BuildHud runs the builders in turn; the pause button is made with the play
 * HUD but bound later, once the panel it opens exists. Result panels, hints and the leaving screen
 * start hidden, while the entering screen starts visible.
 */
#include <string>

#include "content/derby/derby_intro.h"
#include "content/derby/derby_parts.h"
#include "content/main_menu/menu_controls_panel.h"
#include "content/main_menu/menu_widgets.h"
#include "content/main_menu/pause_panel.h"
#include "engine/graphics/colors.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "game/shell/touch_buttons.h"
#include "kits/vehicle/vehicle_buttons.h"

namespace content::derby {

using engine::GameObject;
using engine::Rgb;
using engine::Vector2;
using namespace content::menu;
namespace pal = content::menu::palette;

namespace {

constexpr engine::Color kHudStrip{0.04f, 0.05f, 0.08f, 0.7f};
// Widgets are placed by their centres; the status row sits below the banner.
constexpr float kRowY = kBelowBanner - 10;
constexpr engine::Color kCrack{0.92f, 0.95f, 1.0f, 0.55f};

// Deduces the widget's type, so a field assignment need not spell it out.
template <typename T>
engine::Ref<T> R(T& t) {
  return engine::Ref<T>(t);
}
engine::Ref<GameObject> O(GameObject& g) {
  return engine::Ref<GameObject>(g);
}

// A caption over a value, in a dark strip.
engine::Text& Counter(GameObject& parent, const std::string& name, const std::string& caption,
                      const Vector2& anchor, const Vector2& at) {
  // Only the value text takes the plain name: "TimeShow" sits in "TimeShowBox" beside
  // "TimeShowCaption". The value is returned for the caller to store.
  GameObject& box = Box(parent, name + "Box", anchor, at, {170, 76}, kHudStrip);
  // The strip lies over the play area and must not swallow touches.
  box.GetComponent<engine::Image>()->raycastTarget = false;
  Label(box, name + "Caption", caption, 16, kTop, {0, -14}, {170, 22}, pal::kDimText);
  // Measured from the top of the 76 high box, the caption covers 3 to 25 and the value 26 to 72,
  // so a larger font or box for either makes them overlap.
  return Label(box, name, "0", 34, kBottom, {0, 27}, {170, 46}, pal::kText);
}

// op is matched as text, so the compiler will not catch a misspelt operation.
engine::Button& Action(GameObject& parent, const std::string& name, const std::string& label,
                       const Vector2& anchor, const Vector2& at, game::DerbyModeIGM& igm,
                       const std::string& op, engine::Arg arg = {},
                       const engine::Color& color = pal::kButton, const Vector2& size = {220, 64}) {
  engine::Button& b = ButtonAt(parent, name, label, anchor, at, size, color, 26);
  Bind(b, igm, op, std::move(arg));
  return b;
}

GameObject& Dialog(GameObject& canvas, const std::string& name, const std::string& title,
                   const engine::Color& titleColor) {
  // The dimmed full screen is the part that gets shown and hidden; the box inside it holds the
  // contents.
  GameObject& screen = Screen(canvas, name, {0.02f, 0.03f, 0.06f, 0.72f});
  GameObject& box = Box(screen, "Dialog", kCentre, {0, -20}, {640, 440}, pal::kDialog);
  Label(box, "Title", title, 46, kTop, {0, -50}, {600, 64}, titleColor);
  screen.SetActive(false);
  // Returns the inner box, for adding widgets. Callers reach the screen through Parent(), and that
  // is what the game mode must be given.
  return box;
}

void BuildDriveButtons(GameObject& hud) {
  auto& buttons = hud.AddComponent<vehicle::VehicleButtons>();
  // Makes one pad and returns it as the general Selectable reference that the button fields take.
  const auto pad = [&hud](const char* name, const char* label, const Vector2& anchor,
                          const Vector2& at) {
    engine::Button& b =
        ButtonAt(hud, name, label, anchor, at, {130, 110}, {0.1f, 0.12f, 0.18f, 0.55f}, 30);
    return engine::Ref<engine::Selectable>(b);
  };
  // Pads are 130 wide and 150 apart, leaving a gap of 20. The right-hand side mirrors the left,
  // and nitro sits 130 above the gas, again 20 clear of the 110 high pad.
  buttons.leftButton = pad("LeftButton", "<", kBottomLeft, {95, 85});
  buttons.rightButton = pad("RightButton", ">", kBottomLeft, {245, 85});
  buttons.gasButton = pad("GasButton", "GAS", kBottomRight, {-95, 85});
  buttons.brakeButton = pad("BrakeButton", "BRAKE", kBottomRight, {-245, 85});
  buttons.nitroButton = pad("NitroButton", "N2O", kBottomRight, {-95, 215});
  // Comes last, when the five button fields have been filled in.
  game::TouchButtons::For(hud).AddVehicleButtons(buttons);
}

// Returns the pause button unbound, because its argument is the pause panel, which BuildHud makes
// afterwards.
engine::Button& BuildPlayHud(GameObject& canvas, game::DerbyModeIGM& igm) {
  GameObject& hud = GroupAt(canvas, "OptionalItems", kCentre, {0, 0}, {1280, 720});
  Place(hud, kCentre, {0, 0}, {1280, 720});
  igm.OptionalItems = hud;
  BuildDriveButtons(hud);
  ResetKey(Action(hud, "ResetCarBTN", "RESET", kTopRight, {-170, kRowY}, igm, "ResetCar",
                  engine::Arg(), pal::kButton, {120, 70}));
  // Does the same as the RESET button but is shown only when needed. DerbyAutopilot takes this
  // object being active in the hierarchy as the offer of a reset, so it must stay a child of the
  // HUD: hiding the HUD then withdraws the offer too.
  engine::Button& stuck = Action(hud, "StuckHint", "STUCK?  RESET", kCentre, {0, -40}, igm,
                                 "ResetCar", engine::Arg(), pal::kAccent, {320, 80});
  stuck.gameObject().SetActive(false);
  igm.StuckHint = O(stuck.gameObject());
  engine::Button& pause = PauseKey(
      ButtonAt(hud, "PauseBTN", "II", kTopRight, {-60, kRowY}, {80, 70}, pal::kButton, 30));
  PlayHud(hud);
  return pause;
}

void BuildStatus(GameObject& canvas, game::DerbyModeIGM& igm) {
  // With its centre at 105 and a width of 170, this starts 20 from the left edge, in line with the
  // health bar below: 255 - 470 / 2 = 20.
  igm.TimeShow = R(Counter(canvas, "TimeShow", "TIME", kTopLeft, {105, kRowY}));
  igm.CarsLeftText = R(Counter(canvas, "CarsLeftText", "OPPONENTS LEFT", kTop, {-95, kRowY}));
  // Chances are arena exits forgiven; the health bar says how close a wreck is.
  igm.ChancesLeftText = R(Counter(canvas, "ChancesLeftText", "EXITS LEFT", kTop, {95, kRowY}));
  // The number sits beside the bar, where it reads on any fill colour.
  GameObject& bar = Box(canvas, "HealthBar", kTopLeft, {255, kRowY - 64}, {470, 36}, kHudStrip);
  bar.GetComponent<engine::Image>()->raycastTarget = false;
  // The slot shows how much of a full bar is gone.
  Picture(bar, "HealthSlot", "", kLeft, {150, 0}, {292, 28}, Rgb(70, 28, 26)).raycastTarget = false;
  // Same place and size as the slot and added after it, so the slot shows wherever the fill stops
  // short. Both cover 4 to 296 of the 470 wide strip; the text takes 300 to 468. Change one and
  // the others must follow.
  engine::Image& fill =
      Picture(bar, "HealthImage", "", kLeft, {150, 0}, {292, 28}, Rgb(50, 215, 70));
  // Filled type lets the bar shorten by fill amount, without resizing the picture.
  fill.type = engine::ImageType::Filled;
  fill.raycastTarget = false;
  igm.HealthImage = R(fill);
  igm.HealthText =
      R(Label(bar, "HealthText", "HEALTH 100", 17, kRight, {-86, 0}, {168, 24}, pal::kText));
  // Starts empty, so nothing shows until the game mode writes to it.
  engine::Text& start =
      Label(canvas, "StartRaceText", "", 110, kCentre, {0, 130}, {1000, 150}, pal::kAccent);
  igm.StartRaceText = R(start);
}

void BuildIntro(GameObject& canvas, game::DerbyModeIGM& igm, std::vector<std::string> names) {
  GameObject& panel = GroupAt(canvas, "StartPanel", kBottom, {0, 170}, {900, 150});
  engine::Text& title = Label(panel, "LevelTitle", "", 54, kTop, {0, -35}, {900, 70}, pal::kAccent);
  Label(panel, "StartHint", "Wreck them all, or push them out of the arena", 28, kBottom, {0, 30},
        {900, 44}, pal::kText);
  // The component is added first and given its fields afterwards, so its set-up on being added
  // cannot rely on them.
  auto& intro = panel.AddComponent<DerbyIntro>();
  intro.igm = R(igm);
  intro.title = R(title);
  intro.levelNames = std::move(names);
}

GameObject& BuildPause(GameObject& canvas, game::DerbyModeIGM& igm) {
  // The shared pause panel knows nothing of the derby; this spec tells it which object to call and
  // by what names. The operation names keep their uneven capitals, as in "Musicvalue" and
  // "SettiltControls", because they have to match exactly.
  PausePanelSpec spec;
  spec.controller = &igm;
  spec.resumeName = "ResumeBTN";
  spec.resumeOp = "ResumeButton";
  spec.restartName = "RestartBTN";
  spec.restartOp = "RestartLevel";
  spec.homeName = "HomeBTN";
  spec.homeOp = "LoadScene";
  // Wrapped in std::string so that the argument carries text and not a bare character pointer.
  spec.homeArg = engine::Arg(std::string("MainMenu"));
  spec.modesName = "ModeSelectionBTN";
  spec.modesOp = "modeSelectionClick";
  spec.soundOp = "SoundValue";
  spec.musicOp = "Musicvalue";
  spec.buttonsName = "ButtonsBTN";
  spec.buttonsOp = "SetButtonControls";
  spec.wheelName = "WheelBTN";
  spec.wheelOp = "SetSteeringControls";
  spec.tiltName = "TiltBTN";
  spec.tiltOp = "SettiltControls";
  const PausePanel pause = BuildPausePanel(canvas, spec);
  // The game mode keeps the sound and music controls as well, so it can reach them directly.
  igm.sound = R(*pause.sound);
  igm.music = R(*pause.music);
  // The screen goes back to BuildHud, which passes it to the pause button as the panel to open.
  return *pause.screen;
}

void BuildResults(GameObject& canvas, game::DerbyModeIGM& igm) {
  GameObject& win = Dialog(canvas, "MissionCompletePanel", "YOU WIN!", Rgb(90, 230, 110));
  // The parent is stored, not the box: showing only the box would leave its hidden screen hiding
  // it.
  igm.MissionCompletePanel = O(*win.Parent());
  // Two columns, 240 wide with centres 260 apart, hold the coins earned and the total.
  Label(win, "EarnedCaption", "COINS EARNED", 22, kCentre, {-130, 90}, {240, 30}, pal::kDimText);
  igm.currentPoints =
      R(Label(win, "currentPoints", "0", 48, kCentre, {-130, 40}, {240, 60}, pal::kAccent));
  Label(win, "TotalCaption", "TOTAL", 22, kCentre, {130, 90}, {240, 30}, pal::kDimText);
  igm.TotalPoints =
      R(Label(win, "TotalPoints", "0", 48, kCentre, {130, 40}, {240, 60}, pal::kText));
  // The two result lines are 32 high and 32 apart, so they touch without overlapping. Both stay
  // empty until the mode fills them in.
  igm.ResultStats = R(Label(win, "ResultStats", "", 24, kCentre, {0, -10}, {600, 32}, pal::kText));
  igm.ResultRecord =
      R(Label(win, "ResultRecord", "", 24, kCentre, {0, -42}, {600, 32}, pal::kDimText));
  Action(win, "NextBTN", "NEXT", kCentre, {0, -100}, igm, "NextLevel", {}, pal::kGo, {300, 70});
  Action(win, "WinRestartBTN", "RESTART", kBottom, {-150, 50}, igm, "RestartLevel", {},
         pal::kButton, {260, 60});
  Action(win, "WinHomeBTN", "HOME", kBottom, {150, 50}, igm, "LoadScene",
         engine::Arg(std::string("MainMenu")), pal::kButton, {260, 60});

  // Same pattern as the win panel, but with a way to the mode selection in place of the next
  // level.
  GameObject& fail = Dialog(canvas, "MissionFailPanel", "WRECKED", Rgb(240, 70, 60));
  igm.MissionFailPanel = O(*fail.Parent());
  Label(fail, "FailHint", "Your car is scrap. Try again?", 26, kCentre, {0, 70}, {600, 40},
        pal::kDimText);
  Action(fail, "FailRestartBTN", "RESTART", kCentre, {0, -10}, igm, "RestartLevel", {}, pal::kGo,
         {300, 70});
  Action(fail, "FailHomeBTN", "HOME", kBottom, {-150, 50}, igm, "LoadScene",
         engine::Arg(std::string("MainMenu")), pal::kButton, {260, 60});
  Action(fail, "FailModesBTN", "MODES", kBottom, {150, 50}, igm, "modeSelectionClick", {},
         pal::kButton, {260, 60});

  GameObject& time = Dialog(canvas, "timeFinishedPanel", "TIME UP", pal::kAccent);
  igm.timeFinishedPanel = O(*time.Parent());
  // The 60 is only label text. No amount is passed with the operation, so a change to the time
  // granted has to be made here too.
  Action(time, "ExtraTimeBTN", "+60 s  (watch a video)", kCentre, {0, 40}, igm, "ExtraTimeBTN", {},
         pal::kVideo, {420, 76});
  Action(time, "TimeRestartBTN", "RESTART", kBottom, {-150, 50}, igm, "RestartLevel", {},
         pal::kButton, {260, 60});
  Action(time, "TimeHomeBTN", "HOME", kBottom, {150, 50}, igm, "LoadScene",
         engine::Arg(std::string("MainMenu")), pal::kButton, {260, 60});

  // A plain box and not a Dialog, so it appears over the time-up panel without dimming the screen
  // again. It is therefore stored and hidden directly, not through a parent.
  GameObject& none = Box(canvas, "noRewardPanel", kCentre, {0, -230}, {560, 120}, pal::kDialog);
  Label(none, "NoRewardText", "No video available right now", 26, kTop, {0, -30}, {540, 40},
        pal::kText);
  // The button hands its own panel to the operation, which needs no knowledge of which panel it
  // closes.
  Action(none, "NoRewardOkBTN", "OK", kBottom, {0, 35}, igm, "DeactivatePanel",
         engine::Arg(O(none)), pal::kButton, {160, 50});
  none.SetActive(false);
  igm.noRewardPanel = O(none);
}

// Cracks across the screen after a hard hit: thin bright lines that catch nothing.
void BuildCrack(GameObject& canvas, game::DerbyModeIGM& igm) {
  GameObject& crack = GroupAt(canvas, "CrackPanel", kCentre, {0, 0}, {1280, 720});
  // Centre and size of each line, measured from the middle of the screen. The first runs from x
  // -460 to 60 at height 80, and the second crosses it at x -120.
  const struct {
    Vector2 at, size;
  } kLines[] = {{{-200, 80}, {520, 4}}, {{-120, -40}, {4, 300}},  {{160, 120}, {380, 3}},
                {{240, -90}, {3, 260}}, {{-330, -160}, {300, 3}}, {{60, 10}, {220, 3}}};
  int i = 0;
  for (const auto& line : kLines) {
    GameObject& g = Box(crack, "Crack" + std::to_string(i++), kCentre, line.at, line.size, kCrack);
    g.GetComponent<engine::Image>()->raycastTarget = false;
  }
  // Hidden as a group, so one switch shows the six lines together.
  crack.SetActive(false);
  igm.CrackPanel = O(crack);
}

void BuildLoading(GameObject& canvas, game::DerbyModeIGM& igm) {
  GameObject& leaving = Screen(canvas, "loadingScreen", {0.03f, 0.04f, 0.07f, 1});
  Label(leaving, "LoadingText", "LOADING...", 48, kCentre, {0, 40}, {600, 70}, pal::kText);
  // Used as a progress bar: it starts at 0, and with interactable off the player cannot drag it.
  engine::Slider& bar = SliderAt(leaving, "LoadingBar", kCentre, {0, -40}, {600, 24}, 0);
  bar.interactable = false;
  igm.LoadingBar = R(bar);
  leaving.SetActive(false);
  igm.loadingScreen = O(leaving);
  // Left active on purpose, unlike the screen above: it covers the scene from the first frame
  // until the game mode hides it.
  GameObject& entering = Screen(canvas, "LoadingScreenLvl", {0.03f, 0.04f, 0.07f, 1});
  Label(entering, "DerbyTitle", "DEMOLITION DERBY", 64, kCentre, {0, 20}, {1000, 90}, pal::kAccent);
  igm.LoadingScreenLvl = O(entering);
}

}  // namespace

void BuildHud(engine::Scene& scene, game::DerbyModeIGM& igm, std::vector<std::string> levelNames) {
  // The canvas belongs to the scene; the game mode only receives references into it.
  GameObject& canvas = engine::MakeCanvas(scene, "DerbyCanvas").gameObject();
  BuildStatus(canvas, igm);
  engine::Button& pause = BuildPlayHud(canvas, igm);
  // The names are moved on, so levelNames must not be read after this call.
  BuildIntro(canvas, igm, std::move(levelNames));
  BuildCrack(canvas, igm);
  // BuildPause runs inside this call, so the panel exists before the button is bound to it.
  Bind(pause, igm, "PauseButton", engine::Arg(O(BuildPause(canvas, igm))));
  BuildResults(canvas, igm);
  BuildLoading(canvas, igm);
}

}  // namespace content::derby
