#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "content/settings/startup_settings.h"
#include "engine/core/engine.h"
#include "engine/device/screen.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/admanager.h"
#include "game/ads/admob_ads.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/menu_garage.h"
#include "game/shell/event_delivery.h"
#include "game/shell/shell_host.h"

// The real "MainMenu" scene, headless: started on its own, or booted through
// the start-up scene so that the advertising object is alive.
struct MenuHost : ShellHost {
  // The advertising object wakes when the intro ends; its first loads are all
  // done 8.5 s later.
  static float EverythingLoaded() { return content::Startup().intro.Total() + 8.5f; }

  // Saved values the menu finds at its start.
  MenuHost& Saved(std::string key, int value) {
    ints.emplace_back(std::move(key), value);
    return *this;
  }
  MenuHost& SavedFloat(std::string key, float value) {
    floats.emplace_back(std::move(key), value);
    return *this;
  }
  MenuHost& Memory(int mb) {
    options.memoryMB = mb;
    return *this;
  }
  // A player who has run the menu before: the first-run defaults are not written.
  MenuHost& Returning() { return Saved("FirstTime", 1); }

  // The menu started on its own, its first frame run.
  app::GameHost& StartMenu() {
    Make();
    Prepare();
    EXPECT_TRUE(host->Start("MainMenu").ok);
    host->Frames(2);
    return *host;
  }
  // Booted from the start-up scene: the menu runs with the ads alive.
  app::GameHost& BootMenu(float seconds = EverythingLoaded()) {
    Make();
    Prepare();
    host->Boot();
    host->Wait(seconds);
    return *host;
  }
  // Restarts the menu scene in the same process and store.
  void Restart() {
    EXPECT_TRUE(host->Start("MainMenu").ok);
    host->Frames(2);
  }

  game::MainMenuManager& Menu() { return *game::MainMenuManager::mainmenu; }
  game::MenuGarage& Garage() { return Menu().PanelController<game::MenuGarage>(); }
  engine::Store& Store() { return host->store(); }
  int Int(std::string_view key) { return host->store().GetInt(key); }

  std::string Label(std::string_view name) {
    engine::GameObject* g = Object(name);
    auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<no label " + std::string(name) + ">";
  }
  bool Shown(std::string_view name) {
    engine::GameObject* g = Object(name);
    return g && g->activeSelf();
  }
  void Press(std::string_view name) {
    const app::HostResult r = host->Press(name);
    EXPECT_TRUE(r.ok) << r.error;
  }
  void Call(std::string_view op, const engine::Arg& arg = {}) {
    EXPECT_TRUE(host->Call("MainMenuManager." + std::string(op), arg).ok) << op;
  }
  const std::vector<std::string>& Events() {
    return host->engine().Get<game::EventDelivery>().reported();
  }
  bool Reported(std::string_view name) {
    for (const std::string& e : Events())
      if (e == name) return true;
    return false;
  }
  std::string ActiveSceneName() { return Scene(); }
  int Coins() { return Int("TotalPoints"); }

  // The simulated ads network's records.
  int Shows(adnet::AdKind kind) {
    int shows = 0;
    for (const auto& show : Net().records().shows) shows += show.kind == kind;
    return shows;
  }
  bool BannerVisible(const std::string& unitId) {
    for (const auto& b : Net().records().banners)
      if (b.unitId == unitId && !b.destroyed) return b.visible;
    return false;
  }

 private:
  void Prepare() {
    for (const auto& [key, value] : ints) host->SetInt(key, value);
    for (const auto& [key, value] : floats) host->SetFloat(key, value);
  }
  std::vector<std::pair<std::string, int>> ints;
  std::vector<std::pair<std::string, float>> floats;
};
