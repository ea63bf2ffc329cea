#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/harness/game_host.h"
#include "content/build_list.h"
#include "content/levels/level_file.h"
#include "content/stunt/stunt_levels.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/store/player_prefs.h"
#include "engine/ui/text.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/player_script.h"
#include "game/shell/event_delivery.h"
#include "game/shell/level_data_script.h"
#include "game/shell/path_follow.h"
#include "kits/adnet/ad_network.h"

// The real "Game" scene, headless, started on a chosen level of a family.
struct StuntHost {
  app::HostOptions options;
  std::unique_ptr<app::GameHost> host;
  std::vector<std::pair<std::string, int>> ints{{"FirstTime_GamePlay", 1}, {"tutoshow", 1}};
  std::vector<std::pair<std::string, float>> floats{{"SoundValue", 1}};
  bool hurdle = true;
  bool spinnerRunning = false;  // the loading spinner still turns when the level starts
  bool withAds = false;         // booted through the start-up scene, the ads network up
  int level = 1;

  StuntHost() {
    engine::Log::Clear();
    options.buildList = content::BuildList();
  }
  StuntHost& Hurdle(int n) {
    hurdle = true;
    level = n;
    return *this;
  }
  StuntHost& MegaRamp(int n) {
    hurdle = false;
    level = n;
    return *this;
  }
  StuntHost& Family(bool hurdleLevel, int n) { return hurdleLevel ? Hurdle(n) : MegaRamp(n); }
  StuntHost& Memory(int mb) {
    options.memoryMB = mb;
    return *this;
  }
  StuntHost& SavedFloat(std::string key, float value) {
    floats.emplace_back(std::move(key), value);
    return *this;
  }
  StuntHost& Saved(std::string key, int value) {
    ints.emplace_back(std::move(key), value);
    return *this;
  }

  // The advertising object wakes 7 s after boot; every first load is done by 15.5 s.
  StuntHost& WithAds() {
    withAds = true;
    return *this;
  }

  app::GameHost& Start() {
    host = std::make_unique<app::GameHost>(options);
    if (withAds) {
      host->SetInt("FirstTime", 1);
      host->Boot();
      host->Wait(15.5f);
    }
    for (const auto& [k, v] : ints) host->SetInt(k, v);
    for (const auto& [k, v] : floats) host->SetFloat(k, v);
    host->SetInt("CurrentLevel", level);
    if (spinnerRunning) host->device().StartActivityIndicator();
    game::IngameManager::StuntMode_New_Bool = hurdle;
    EXPECT_TRUE(host->Start("Game").ok);
    host->Frames(1);
    return *host;
  }

  game::IngameManager& Gm() { return *game::IngameManager::gm; }
  engine::GameObject* Object(std::string_view name) {
    return host->engine().Scenes().FindAny(name);
  }
  bool Shown(std::string_view name) {
    engine::GameObject* g = Object(name);
    return g && g->activeInHierarchy();
  }
  void Press(std::string_view name) {
    app::HostResult r = host->Press(name);
    EXPECT_TRUE(r.ok) << r.error;
  }
  int Int(const std::string& key) { return engine::PlayerPrefs::GetInt(key); }
  std::string Label(std::string_view name) {
    engine::GameObject* g = Object(name);
    auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
    return t ? t->text : "<no label " + std::string(name) + ">";
  }
  adnet::AdNetwork& Net() { return host->engine().Get<adnet::AdNetwork>(); }
  int Shows(adnet::AdKind kind) {
    int n = 0;
    for (const auto& show : Net().records().shows) n += show.kind == kind;
    return n;
  }
  std::string SceneName() {
    engine::Scene* s = host->engine().Scenes().ActiveScene();
    return s ? s->Name() : "";
  }
  bool HasScene(std::string_view name) {
    return host->engine().Scenes().GetSceneByName(name) != nullptr;
  }
  std::vector<std::string> Events() { return host->engine().Get<game::EventDelivery>().reported(); }
  int Reported(const std::string& name) {
    int n = 0;
    for (const auto& e : Events()) n += e == name;
    return n;
  }

  // Past the intro with the skip button: the driver stands on the track.
  void SkipIntro() {
    host->Wait(0.5f);
    Press("HulkSkipButton0");
    host->Wait(1.1f);  // the hurdle set-up waits 1 s
    // A level's own opening shot is skipped too.
    if (Shown("AnimStartingLvl")) Press("SkipLvlAnimButton");
    host->Wait(2.4f);  // the mega-ramp set-up waits 3 s
    ASSERT_TRUE(Gm().Player) << "no car after the intro skip";
  }
  // Walks the driver to the car's door and gets in.
  void GetIn() {
    auto& walker = Gm().PlayerCharacterObjects[0];
    ASSERT_TRUE(walker);
    walker->transform.SetPosition(Gm().Player->transform.Position() + engine::Vector3{-2, 0, 0});
    host->Frames(2);
    ASSERT_TRUE(Shown("CarEnterBtn"));
    Press("CarEnterBtn");
    host->Wait(2.8f);
  }
  // The first-entry shot played out, the preview up.
  void GetInToThePreview() {
    GetIn();
    host->Wait(5.9f);
  }
  // One skip of the first-entry shot skips the preview too; then the
  // count-down runs before the car can be driven.
  void GetInAndDrive() {
    GetIn();
    Press("SkipCameraAnimation");
    host->Wait(3 * game::IngameManager::kCountdownStep + 0.05f);
  }
  // Gets out once the button is back (it waits 2 s after each use).
  void GetOut() {
    host->Wait(2.1f);
    ASSERT_TRUE(Shown("CarEnterBtn"));
    Press("CarEnterBtn");
    host->Frames(2);
  }
};

// A copy of the assets folder's stunt levels with one level changed.
struct LevelFixture {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("stunt_levels_" + std::to_string(::getpid()));
  explicit LevelFixture(const std::function<void(nlohmann::json&)>& change) {
    std::filesystem::create_directories(dir / "levels/stunt");
    for (const auto& file : content::levels::LevelFiles("stunt"))
      std::filesystem::copy_file(file, dir / "levels/stunt" / file.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
    const auto path = dir / "levels/stunt/hurdle1.json";
    nlohmann::json j = nlohmann::json::parse(std::ifstream(path));
    change(j);
    std::ofstream(path) << j.dump();
    ::setenv("TURBO_ASSETS_DIR", dir.c_str(), 1);
  }
  ~LevelFixture() {
    ::unsetenv("TURBO_ASSETS_DIR");
    std::filesystem::remove_all(dir);
  }
};
