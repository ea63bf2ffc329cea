// A game host drawn into an offscreen 1280x720 window, for tests that look at
// the pixels a player would see.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/harness/game_host.h"
#include "exit_leak_check.h"
#include "render/frontend/frontend.h"

class DrawnGame : public ::testing::Test {
 protected:
  // `shotsVariable` names the environment variable that, set to a folder,
  // keeps each Shot as a PNG there.
  DrawnGame(const char* title, std::string shotsVariable)
      : shotsVariable_(std::move(shotsVariable)) {
    render_test::SkipExitLeakCheck();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    render::LaunchOptions o;
    o.width = 1280;
    o.height = 720;
    o.mute = true;
    o.vsync = false;
    frontend = std::make_unique<render::Frontend>(o);
    opened = frontend->Open(title);
    host = std::make_unique<app::GameHost>();
    frontend->Attach(host->engine());
  }

  void Shot(const std::string& name) {
    frontend->Draw();
    pixels = frontend->ReadFrame(width, height);
    if (const char* dir = std::getenv(shotsVariable_.c_str()))
      frontend->SaveScreenshot(std::string(dir) + "/" + name + ".png");
  }

  void Press(const char* name) {
    const app::HostResult r = host->Press(name);
    EXPECT_TRUE(r.ok) << name << ": " << r.error;
  }

  std::unique_ptr<render::Frontend> frontend;
  std::unique_ptr<app::GameHost> host;
  bool opened = false;
  std::vector<uint8_t> pixels;
  int width = 0, height = 0;

 private:
  std::string shotsVariable_;
};
