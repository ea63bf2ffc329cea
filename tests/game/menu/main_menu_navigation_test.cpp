/*
 * Drives the main menu with key and gamepad events, then checks where the focus lands, which
 * panels show and what gets saved. KeyMenu adds the shared helpers to MenuHost: the lower ones
 * send one input and read the focused widget back by its object name, and ArrowTo and TabRound
 * repeat them to walk the focus. Tappable finds from the object tree, without any input, what such
 * a walk ought to reach. Saved values go in through Unlocked or Returning before StartMenu, so the
 * menu starts from them.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/audio_listener.h"
#include "engine/input/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_system.h"
#include "main_menu_test_support.h"

namespace {

using engine::KeyCode;

// The menu driven by keys alone, as a player without a mouse does.
struct KeyMenu : MenuHost {
  engine::UiSystem& Ui() { return host->engine().Get<engine::UiSystem>(); }
  // Gives a placeholder name when nothing has the focus, so tests can compare and print the result
  // without a null check.
  std::string Focused() {
    const engine::Selectable* s = Ui().Focused();
    return s ? s->gameObject().name : "<none>";
  }
  void Key(KeyCode key) { host->Key(key); }
  // A missing object, RectTransform or screen rect gives (-1, -1) instead of a failure, so ArrowTo
  // still has a point to steer from.
  engine::Vector2 Centre(std::string_view name) {
    engine::GameObject* g = Object(name);
    auto* rt = g ? g->GetComponent<engine::RectTransform>() : nullptr;
    const auto r = rt ? rt->ScreenRect() : std::nullopt;
    return r ? r->center() : engine::Vector2{-1, -1};
  }
  // Climbs from the focused object through its parents, so the panel itself counts as well as
  // anything nested in it. With no focus the loop never starts and the answer is false.
  bool FocusIn(std::string_view panel) {
    const engine::Selectable* s = Ui().Focused();
    for (const engine::GameObject* g = s ? &s->gameObject() : nullptr; g; g = g->Parent())
      if (g->name == panel) return true;
    return false;
  }
  // A pad button's press and release, over two frames as a key's.
  void Pad(engine::GamepadButton b) {
    auto& input = host->engine().Get<engine::Input>();
    input.GamepadButtonDown(b);
    host->Frames(1);
    input.GamepadButtonUp(b);
    host->Frames(1);
  }
  // These values index kKeys and kPad in Go, so the enum and both tables must keep the same order.
  enum Way { Up, Down, Left, Right };
  void Go(Way w, bool pad) {
    static constexpr KeyCode kKeys[] = {KeyCode::UpArrow, KeyCode::DownArrow, KeyCode::LeftArrow,
                                        KeyCode::RightArrow};
    static constexpr engine::GamepadButton kPad[] = {
        engine::GamepadButton::DpadUp, engine::GamepadButton::DpadDown,
        engine::GamepadButton::DpadLeft, engine::GamepadButton::DpadRight};
    if (pad)
      Pad(kPad[w]);
    else
      Key(kKeys[w]);
  }
  // Arrows (or the D-pad) toward the widget's place until the focus is on it.
  bool ArrowTo(std::string_view name, bool pad = false) {
    // Measured once, before the walk: the target is taken to stay in place while the focus moves.
    const engine::Vector2 goal = Centre(name);
    // The limit turns an unreachable widget into a false result instead of an endless loop.
    for (int step = 0; step < 30 && Focused() != name; ++step) {
      const engine::Vector2 d = goal - Centre(Focused());
      // The axis with the larger gap goes first, and y grows upwards. With d = (300, -120) the
      // step is Right, and Down is tried only if Right leaves the focus where it was.
      const bool across = std::abs(d.x) > std::abs(d.y);
      const std::string before = Focused();
      Go(across ? (d.x > 0 ? Right : Left) : (d.y > 0 ? Up : Down), pad);
      if (Focused() == before) Go(across ? (d.y > 0 ? Up : Down) : (d.x > 0 ? Right : Left), pad);
    }
    return Focused() == name;
  }
  // Every widget Tab reaches, once round.
  std::set<std::string> TabRound() {
    // The round starts at the current focus, so callers press Tab once beforehand to have a widget
    // to start from. It ends on coming back to that widget, or after 80 presses if that never
    // happens. Being a set, the result ignores order and merges widgets of the same name.
    std::set<std::string> seen;
    const std::string first = Focused();
    for (int i = 0; i < 80; ++i) {
      seen.insert(Focused());
      Key(KeyCode::Tab);
      if (Focused() == first) break;
    }
    return seen;
  }
  // The widgets under the panel that a finger could tap now.
  std::set<std::string> Tappable(std::string_view panel) {
    // The panel must name an existing object, because the result of the lookup is dereferenced
    // straight away.
    std::set<std::string> names;
    Collect(*Object(panel), names);
    return names;
  }

 private:
  void Collect(engine::GameObject& g, std::set<std::string>& names) {
    // An inactive object ends the walk for its whole subtree, so active children of a hidden group
    // are not counted.
    if (!g.activeSelf()) return;
    for (const auto& c : g.Components())
      if (auto* s = dynamic_cast<engine::Selectable*>(c.get());
          s && s->IsInteractable() && Ui().Uncovered(*s, engine::UiSystem::ScreenSize()))
        names.insert(g.name);
    for (const auto& child : g.Children()) Collect(*child, names);
  }
};

// Every mode open, so each card can be chosen.
KeyMenu& Unlocked(KeyMenu& s) {
  // Hands back the same host, so StartMenu can be chained after the saves are in place.
  s.Returning()
      .Saved("mode", 7)
      .Saved("CurrentLevel", 9)
      .Saved("vehicle0bodycolor0", 1)
      .Saved("RaceModeLock", 1)
      .Saved("modelocksderby", 1)
      .Saved("UnlockedRaceLevels", 4);
  return s;
}

TEST(MainMenuNavigation, ArrowsAndEnterChooseAHurdleLevelAndEscBacksOut) {
  KeyMenu s;
  app::GameHost& game = Unlocked(s).StartMenu();
  EXPECT_EQ(s.Ui().Focused(), nullptr);  // nothing shows for a mouse user
  // With no focus yet, the first arrow only has to bring it onto some widget; ArrowTo does the
  // steering from there.
  s.Key(KeyCode::DownArrow);
  ASSERT_NE(s.Ui().Focused(), nullptr);
  ASSERT_TRUE(s.ArrowTo("PlayBTN")) << s.Focused();
  s.Key(KeyCode::Return);
  EXPECT_TRUE(s.Shown("modeSelectionCarer"));
  EXPECT_TRUE(s.Reported("playBtn_click"));  // the tap's own path: its analytics too
  EXPECT_TRUE(s.FocusIn("modeSelectionCarer")) << s.Focused();
  ASSERT_TRUE(s.ArrowTo("HurdleLevelsButton")) << s.Focused();
  s.Key(KeyCode::Return);
  EXPECT_TRUE(s.Shown("HurdleLevelsPanel"));

  // Esc closes the level list, then the mode selection, back onto PLAY.
  s.Key(KeyCode::Escape);
  EXPECT_FALSE(s.Shown("HurdleLevelsPanel"));
  EXPECT_EQ(s.Focused(), "HurdleLevelsButton");
  s.Key(KeyCode::Escape);
  EXPECT_FALSE(s.Shown("modeSelectionCarer"));
  EXPECT_TRUE(s.Shown("MainMenuPanel"));
  EXPECT_EQ(s.Focused(), "PlayBTN");

  // Escape left the focus on PlayBTN, so Return opens the mode selection again without any arrows.
  // The keypad's Enter then has to work just as Return did.
  s.Key(KeyCode::Return);
  ASSERT_TRUE(s.ArrowTo("HurdleLevelsButton")) << s.Focused();
  s.Key(KeyCode::KeypadEnter);
  ASSERT_TRUE(s.ArrowTo("HurdelLevels1")) << s.Focused();
  s.Key(KeyCode::Return);
  game.Wait(4.5f);
  EXPECT_EQ(s.ActiveSceneName(), "Game");
  // Unlocked saved CurrentLevel as 9, so reading 1 here shows that choosing the level wrote over
  // it.
  EXPECT_EQ(s.Int("CurrentLevel"), 1);
}

TEST(MainMenuNavigation, TabReachesEveryButtonOfEveryPanelAndNothingBeneathIt) {
  struct Panel {
    const char* name;
    std::vector<const char*> presses;  // taps that open it from the main panel
  };
  // The presses run in order, each opening the view that holds the next button. The main panel
  // needs none.
  const std::vector<Panel> panels = {
      {"MainMenuPanel", {}},
      {"modeSelectionCarer", {"PlayBTN"}},
      {"HurdleLevelsPanel", {"PlayBTN", "HurdleLevelsButton"}},
      {"RaceLevelsPanel", {"PlayBTN", "RaceButton"}},
      {"DerbyLevelsPanel", {"PlayBTN", "DerbyButton"}},
      {"OpenWorldPanel", {"PlayBTN", "OpenWorldButton"}},
      {"BikePanel", {"PlayBTN", "BikeButton"}},
      {"CharacterPanel", {"DriversButton"}},
      {"settingPanel", {"SettingsButton"}},
      {"exitpanel", {"ExitButton"}},
  };
  for (const Panel& p : panels) {
    SCOPED_TRACE(p.name);
    // A new menu for each panel keeps the focus and open panels of one case out of the next.
    KeyMenu s;
    Unlocked(s).StartMenu();
    for (const char* press : p.presses) s.Press(press);
    ASSERT_TRUE(s.Shown(p.name));
    s.Key(KeyCode::Tab);
    const std::set<std::string> tappable = s.Tappable(p.name);
    EXPECT_GE(tappable.size(), 2u);
    // Equality checks both directions: a button that Tab misses fails, and so does a widget
    // beneath the panel that Tab reaches.
    EXPECT_EQ(s.TabRound(), tappable);
  }
}

TEST(MainMenuNavigation, TheExitDialogueTrapsTheFocusAndItsNoButtonClosesIt) {
  KeyMenu s;
  s.Returning().StartMenu();
  s.Key(KeyCode::Escape);  // no panel to close: the exit dialogue
  ASSERT_TRUE(s.Shown("exitpanel"));
  s.Key(KeyCode::Tab);
  const std::set<std::string> inside = s.Tappable("exitpanel");
  // A key that finds nowhere to go may leave the focus where it is; that passes too, as the rule
  // is only that the focus stays inside.
  for (KeyCode k : {KeyCode::Tab, KeyCode::DownArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                    KeyCode::LeftArrow, KeyCode::Tab}) {
    s.Key(k);
    EXPECT_TRUE(inside.count(s.Focused())) << s.Focused();
  }
  s.Key(KeyCode::Escape);
  EXPECT_FALSE(s.Shown("exitpanel"));
  EXPECT_TRUE(s.Shown("MainMenuPanel"));
}

TEST(MainMenuNavigation, TheVolumeSliderStepsWithLeftAndRightAndTheVolumeFollows) {
  KeyMenu s;
  s.Returning().StartMenu();
  s.Press("SettingsButton");
  s.Key(KeyCode::Tab);
  // Tab is pressed a limited number of times, so a slider that cannot be reached fails the
  // assertion below.
  for (int i = 0; i < 30 && s.Focused() != "sound"; ++i) s.Key(KeyCode::Tab);
  ASSERT_EQ(s.Focused(), "sound");
  const auto& slider = *s.Object("sound")->GetComponent<engine::Slider>();
  ASSERT_FLOAT_EQ(slider.value(), 1);
  s.Key(KeyCode::LeftArrow);
  s.Key(KeyCode::LeftArrow);
  // Two steps of 0.1 take 1 down to 0.8, and the slider, the saved value and the audible volume
  // must all agree. The tolerance allows for rounding in repeated float steps.
  EXPECT_NEAR(slider.value(), 0.8f, 1e-5f);
  EXPECT_NEAR(s.Store().GetFloat("SoundValue"), 0.8f, 1e-5f);
  EXPECT_NEAR(engine::AudioListener::soundVolume(), 0.8f, 1e-5f);
  s.Key(KeyCode::RightArrow);
  EXPECT_NEAR(slider.value(), 0.9f, 1e-5f);
  EXPECT_EQ(s.Focused(), "sound");  // left and right work the slider, not the focus
}

TEST(MainMenuNavigation, ThePadsDpadMovesAPressesBBacksOutAndTheStickRepeats) {
  KeyMenu s;
  app::GameHost& game = Unlocked(s).StartMenu();
  game.engine().Get<engine::Input>().GamepadConnected(true);
  s.Pad(engine::GamepadButton::DpadDown);
  ASSERT_NE(s.Ui().Focused(), nullptr);
  ASSERT_TRUE(s.ArrowTo("PlayBTN", true)) << s.Focused();
  s.Pad(engine::GamepadButton::A);
  ASSERT_TRUE(s.Shown("modeSelectionCarer"));
  EXPECT_TRUE(s.FocusIn("modeSelectionCarer")) << s.Focused();
  s.Pad(engine::GamepadButton::B);
  EXPECT_FALSE(s.Shown("modeSelectionCarer"));
  EXPECT_EQ(s.Focused(), "PlayBTN");

  // The menu's left column: the stick held down steps once, then repeats.
  ASSERT_TRUE(s.ArrowTo("DriversButton", true)) << s.Focused();
  auto& input = game.engine().Get<engine::Input>();
  input.GamepadAxisMoved(engine::GamepadAxis::LeftY, -0.3f);  // inside the threshold
  game.Frames(2);
  EXPECT_EQ(s.Focused(), "DriversButton");
  // Negative LeftY means down here: the focus goes from DriversButton to SettingsButton.
  input.GamepadAxisMoved(engine::GamepadAxis::LeftY, -0.9f);
  game.Frames(2);
  EXPECT_EQ(s.Focused(), "SettingsButton");
  // One step and no more after about 0.3 s, then a further step by about 0.6 s: the repeat delay
  // has to lie between the two.
  game.Wait(0.3f);
  EXPECT_EQ(s.Focused(), "SettingsButton");
  game.Wait(0.3f);  // past the delay: on down the column
  EXPECT_NE(s.Focused(), "SettingsButton");
  input.GamepadAxisMoved(engine::GamepadAxis::LeftY, 0);
  game.Frames(2);
  // Where the repeat stopped does not matter, only that the focus stays there for a second once
  // the stick is centred.
  const std::string rest = s.Focused();
  game.Wait(1);
  EXPECT_EQ(s.Focused(), rest);
}

}  // namespace
