#pragma once

#include <algorithm>

#include "content/build_list.h"
#include "content/placeholders/placeholder_scene.h"
#include "engine/store/store.h"
#include "game/ads/admanager.h"
#include "game/ads/admob_ads.h"
#include "game/shell/shell_host.h"

// The game booted to its main menu, with the ads network as a test sets it.
struct AdsHost : ShellHost {
  // The advertising object wakes 7 s after boot and the platform starts
  // 0.1 s later; first loads follow 2, 4 and 7 s after that.
  static constexpr float kMenuReached = 7.3f;
  static constexpr float kEverythingLoaded = 15.5f;

  // A returning player: the menu's first-run defaults (700 coins, the first
  // driver) stay out of the counts.
  AdsHost() {
    Configure([](engine::Engine& e) { e.Get<engine::Store>().SetInt("FirstTime", 1); });
  }
  // A bare scene in the menu's place, for the ads alone: the real menu shows
  // the top banner and takes the box banner down every 2 s.
  AdsHost& WithoutMenu() {
    options.buildList = content::BuildList();
    options.buildList[1].build = content::TitlePlaceholder("MainMenu");
    return *this;
  }

  app::GameHost& BootToMenu(float seconds = kMenuReached) {
    Boot().Wait(seconds);
    return *host;
  }
  game::AdmobAds& Service() { return *game::AdmobAds::instance; }
  game::admanager& Facade() { return *game::admanager::Instance; }

  int Requests(adnet::AdKind kind) {
    const auto& r = Net().records().requests;
    return static_cast<int>(
        std::count_if(r.begin(), r.end(), [&](const auto& q) { return q.kind == kind; }));
  }
  int Shows(adnet::AdKind kind) {
    const auto& r = Net().records().shows;
    return static_cast<int>(
        std::count_if(r.begin(), r.end(), [&](const auto& q) { return q.kind == kind; }));
  }
  const adnet::BannerRecord* Banner(const std::string& unitId) {
    for (const auto& b : Net().records().banners)
      if (b.unitId == unitId && !b.destroyed) return &b;
    return nullptr;
  }
  bool BannerVisible(const std::string& unitId) {
    const adnet::BannerRecord* b = Banner(unitId);
    return b && b->visible;
  }
  int Coins() { return host->store().GetInt("TotalPoints"); }
};
