// The menu's panels at the screen shapes players have: every button that
// shows lies wholly on screen, is the one a tap on it reaches, and keeps out
// of the banners that show with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/shell/saved_keys.h"
#include "main_menu_test_support.h"

namespace {

struct Size {
  int width, height;
};

struct View {
  const char* name;
  std::vector<const char*> presses;  // from the main view
  const char* panel;                 // whose buttons the player works now
};

bool Within(const engine::GameObject* g, const std::string& root) {
  for (; g; g = g->Parent())
    if (g->name == root) return true;
  return false;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
}

std::string Describe(const engine::Rect& r) {
  return testing::PrintToString(std::vector<float>{r.x, r.y, r.width, r.height});
}

// Banners as the screen shows them, in UI coordinates (origin bottom-left).
std::vector<engine::Rect> BannerRects(MenuHost& s, const Size& size) {
  std::vector<engine::Rect> out;
  for (const adnet::BannerView* b : s.Net().LiveBanners()) {
    if (!b || !b->visible()) continue;
    const adnet::ScreenRect r = b->Rect(size.width, size.height);
    out.push_back({static_cast<float>(r.x), static_cast<float>(size.height - r.y - r.height),
                   static_cast<float>(r.width), static_cast<float>(r.height)});
  }
  return out;
}

void CheckButtons(MenuHost& s, const Size& size, const std::string& panel) {
  const engine::Vector2 screen{static_cast<float>(size.width), static_cast<float>(size.height)};
  const auto& ui = s.host->engine().Get<engine::UiSystem>();
  const std::vector<engine::Rect> banners = BannerRects(s, size);
  int buttons = 0;
  for (const engine::UiElement& e : ui.DrawList(screen)) {
    auto* button = e.object->GetComponent<engine::Button>();
    if (!button || !button->IsInteractable() || !Within(e.object, panel)) continue;
    ++buttons;
    const engine::Rect& r = e.screenRect;
    const std::string name = e.object->name + " at " + Describe(r);
    EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= screen.x + 0.5f &&
                r.yMax() <= screen.y + 0.5f)
        << name << " runs off the screen";
    const engine::GameObject* top = ui.RaycastTop(r.center(), screen);
    EXPECT_EQ(ui.HandlerAt(r.center(), screen), button)
        << name << " is covered by " << (top ? top->name : std::string("nothing"));
    for (const engine::Rect& banner : banners)
      EXPECT_FALSE(Overlap(r, banner)) << name << " lies under the banner at " << Describe(banner);
  }
  EXPECT_GT(buttons, 0);
  // Words the player reads: on screen and clear of every banner.
  for (const engine::UiElement& e : ui.DrawList(screen)) {
    auto* text = e.object->GetComponent<engine::Text>();
    if (!text || text->text.empty() || !Within(e.object, panel)) continue;
    const engine::Rect& r = e.screenRect;
    const std::string name = "label " + e.object->name + " at " + Describe(r);
    EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= screen.x + 0.5f &&
                r.yMax() <= screen.y + 0.5f)
        << name << " runs off the screen";
    for (const engine::Rect& banner : banners)
      EXPECT_FALSE(Overlap(r, banner)) << name << " lies under the banner at " << Describe(banner);
  }
}

TEST(MainMenuLayout, EveryPanelFitsWideNarrowUltraWideAndPortraitScreens) {
  const Size sizes[] = {{1280, 720}, {960, 720}, {1680, 720}, {720, 1280}, {640, 360}};
  const View views[] = {
      {"main view", {}, "MainMenuPanel"},
      {"settings", {"SettingsButton"}, "settingPanel"},
      {"controls", {"SettingsButton", "ControlsButton"}, "ControlsPanel"},
      {"comfort", {"SettingsButton", "ComfortButton"}, "ComfortPanel"},
      {"drivers", {"DriversButton"}, "CharacterPanel"},
      {"mode selection", {"PlayBTN"}, "modeSelectionCarer"},
      {"race levels", {"PlayBTN", "RaceButton"}, "RaceLevelsPanel"},
      {"paint", {"PaintTab"}, "MainMenuPanel"},
      {"rims close-up", {"TyreTab"}, "MainMenuPanel"},
      {"exit dialogue", {"ExitButton"}, "exitpanel"},
  };
  for (const Size& size : sizes) {
    for (const View& view : views) {
      for (const int textSize : {1, 2}) {  // the normal and the largest text
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << " " << view.name
                                        << " text size " << textSize);
        MenuHost s;
        s.options.screenWidth = size.width;
        s.options.screenHeight = size.height;
        // Every mode open, so no lock lies over a card.
        s.Returning()
            .Saved("RaceModeLock", 1)
            .Saved("modelocksderby", 1)
            .Saved("UnlockedRaceLevels", 4)
            .Saved("UnlockedHudelLevels", 7)
            .Saved(game::keys::kComfortTextSize, textSize);
        s.BootMenu();
        bool reached = true;
        for (const char* press : view.presses) {
          const app::HostResult r = s.host->Press(press);
          EXPECT_TRUE(r.ok) << r.error;
          reached = reached && r.ok;
        }
        if (!reached) continue;
        s.host->Wait(1.5f);  // banners that come with the view
        CheckButtons(s, size, view.panel);
      }
    }
  }
}

}  // namespace
