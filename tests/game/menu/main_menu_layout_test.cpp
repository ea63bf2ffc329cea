// The menu's panels at the screen shapes players have: every button that
// shows lies wholly on screen, is the one a tap on it reaches, and keeps out
// of the banners that show with it; every label's words fit its rectangle in
// the shipped font, as the renderer fits them; no two titles show in one place.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "render/ui/font.h"
#include "render/ui/ui_renderer.h"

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

// The walk begins at the object itself, so an object named root counts as within it. It ends with
// false once there is no parent left.
bool Within(const engine::GameObject* g, const std::string& root) {
  for (; g; g = g->Parent())
    if (g->name == root) return true;
  return false;
}

// The comparisons are strict, so rectangles that merely touch do not overlap: one ending at x =
// 100 and another beginning at 100 give 100 < 100, which is false.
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
    // Live banners may be hidden ones, and those cover nothing the player could tap.
    if (!b || !b->visible()) continue;
    const adnet::ScreenRect r = b->Rect(size.width, size.height);
    // Banner rectangles count y downwards from the top, the UI upwards from the bottom. On a
    // 720-pixel-high screen a banner with y = 0 and height 50 therefore gets y = 720 - 0 - 50 =
    // 670.
    out.push_back({static_cast<float>(r.x), static_cast<float>(size.height - r.y - r.height),
                   static_cast<float>(r.width), static_cast<float>(r.height)});
  }
  return out;
}

// The shipped fonts, measured as the renderer measures them.
const render::Font& FontOf(const engine::Text& text) {
  static std::map<std::string, std::unique_ptr<render::Font>> fonts;
  const std::string name = text.font.empty() ? "DejaVuSans-Bold" : text.font;
  auto& font = fonts[name];
  if (!font) {
    font = std::make_unique<render::Font>();
    EXPECT_TRUE(font->Load(std::string(TURBO_SOURCE_DIR) + "/assets/fonts/" + name + ".ttf", 56,
                           render::Font::Atlas::MetricsOnly))
        << name;
  }
  return *font;
}

// The words fit the label's rectangle at the size the renderer draws them.
void CheckTextFits(const engine::UiElement& e, const engine::Text& text,
                   const engine::Vector2& screen, const std::string& name) {
  const float scale = e.canvas ? e.canvas->ScaleFactorFor(screen) : 1.0f;
  const float shown = text.ShownFontSize();
  const float normal = std::min(shown, static_cast<float>(text.fontSize));
  const render::Font& font = FontOf(text);
  std::vector<std::string> lines;
  const float size = render::FitText(font, text.text, shown * scale, normal * scale,
                                     e.screenRect.width, e.screenRect.height, lines);
  EXPECT_TRUE(render::TextFits(font, lines, size, e.screenRect.width, e.screenRect.height))
      << name << ": \"" << text.text << "\" needs " << lines.size() << " line(s) at " << size
      << " px";
}

// A drawn thing that hides what lies wholly under it.
bool Covers(const engine::UiElement& over, const engine::Rect& r) {
  const auto* image = over.object->GetComponent<engine::Image>();
  if (!image || !image->enabled() || image->color.a * over.alpha < 0.99f) return false;
  const engine::Rect& o = over.screenRect;
  return o.x <= r.x && o.y <= r.y && o.xMax() >= r.xMax() && o.yMax() >= r.yMax();
}

// Titles the player can see (no opaque panel drawn over them) never share a place.
void CheckTitles(const std::vector<engine::UiElement>& drawn) {
  std::vector<size_t> seen;
  for (size_t i = 0; i < drawn.size(); ++i) {
    const auto* text = drawn[i].object->GetComponent<engine::Text>();
    if (!text || text->text.empty() || drawn[i].object->name != "Title") continue;
    bool covered = false;
    for (size_t j = i + 1; j < drawn.size() && !covered; ++j)
      covered = Covers(drawn[j], drawn[i].screenRect);
    if (!covered) seen.push_back(i);
  }
  for (size_t a = 0; a < seen.size(); ++a)
    for (size_t b = a + 1; b < seen.size(); ++b) {
      const engine::UiElement& x = drawn[seen[a]];
      const engine::UiElement& y = drawn[seen[b]];
      EXPECT_FALSE(Overlap(x.screenRect, y.screenRect))
          << "\"" << x.object->GetComponent<engine::Text>()->text << "\" and \""
          << y.object->GetComponent<engine::Text>()->text << "\" share the place "
          << Describe(x.screenRect);
    }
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
    CheckTextFits(e, *text, screen, name);
  }
  CheckTitles(ui.DrawList(screen));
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
      {"derby levels", {"PlayBTN", "DerbyButton"}, "DerbyLevelsPanel"},
      {"hurdle levels", {"PlayBTN", "HurdleLevelsButton"}, "HurdleLevelsPanel"},
      {"open world", {"PlayBTN", "OpenWorldButton"}, "OpenWorldPanel"},
      {"bike", {"PlayBTN", "BikeButton"}, "BikePanel"},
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
