// The graphics quality and render scale in the comfort panel: tapped as a
// finger would, shown, saved, and read back by the next start.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/graphics/comfort_settings.h"
#include "engine/graphics/graphics_quality.h"
#include "main_menu_test_support.h"

namespace {

using engine::GraphicsChoice;
using engine::GraphicsQuality;

TEST(GraphicsQualitySetting, TheButtonCyclesTheLevelsAndTheSliderTheScaleAndBothAreKept) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() /
      ("quality-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(dir);
  // The renderer's pick is set before the menu opens, because it is the level shown while the
  // player has saved none.
  GraphicsChoice::SetRendererPick(GraphicsQuality::Low);
  {
    MenuHost s;
    s.options.dataDir = dir;
    s.Returning().StartMenu();
    s.Press("SettingsButton");
    s.Press("ComfortButton");
    // Never picked: the renderer's level shows, and nothing is saved for it.
    EXPECT_EQ(s.Label("GraphicsQualityState"), "LOW");
    EXPECT_EQ(s.Label("RenderScaleValue"), "100 %");
    EXPECT_FALSE(s.Store().HasKey("ComfortGraphicsQuality"));
    // Starting at LOW, four presses go round past HIGH and stop on MEDIUM, saved as 1. Stopping
    // there leaves a level that differs from both renderer picks used in this test.
    const char* cycle[] = {"MEDIUM", "HIGH", "LOW", "MEDIUM"};
    for (const char* next : cycle) {
      s.Press("GraphicsQualityButton");
      EXPECT_EQ(s.Label("GraphicsQualityState"), next);
      EXPECT_STREQ(engine::GraphicsQualityName(GraphicsChoice::Quality()), next);
    }
    EXPECT_EQ(s.Int("ComfortGraphicsQuality"), 1);
    // The scale snaps to the nearest step: 73 is 2 away from 75 and 3 away from 70, so 75 is
    // applied, shown and saved.
    ASSERT_TRUE(s.host->SetSlider("RenderScaleSlider", 73).ok);
    EXPECT_EQ(GraphicsChoice::RenderScale(), 75) << "in steps of 5";
    EXPECT_EQ(s.Label("RenderScaleValue"), "75 %");
    EXPECT_EQ(s.Int("ComfortRenderScale"), 75);
  }
  // High differs from the saved Medium, so a Medium after the restart can only come from the
  // store.
  GraphicsChoice::SetRendererPick(GraphicsQuality::High);
  ShellHost again;
  again.options.dataDir = dir;
  app::GameHost& host = again.Boot();
  host.Frames(1);
  EXPECT_EQ(GraphicsChoice::Quality(), GraphicsQuality::Medium)
      << "the saved pick beats the renderer";
  EXPECT_EQ(GraphicsChoice::RenderScale(), 75);
  // The pick is shared by the whole process, so High would otherwise carry over into later tests.
  GraphicsChoice::SetRendererPick(GraphicsQuality::Medium);
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
