// Which graphics quality and render scale the window draws at: the command
// line's for the run, else the player's saved pick, else the renderer's.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/graphics/comfort_settings.h"
#include "engine/graphics/graphics_quality.h"

using namespace engine;

namespace {

struct GraphicsQualityTest : ::testing::Test {
  Engine engine;
  // The forced values and the renderer's pick are set through static calls and do not go away with
  // the engine member. Without this reset, one test's choice would decide the results of the next.
  ~GraphicsQualityTest() override {
    GraphicsChoice::Force(std::nullopt, std::nullopt);
    GraphicsChoice::SetRendererPick(GraphicsQuality::Medium);
  }
};

TEST_F(GraphicsQualityTest, TheCommandLineBeatsTheSavedPickWhichBeatsTheRenderers) {
  // Low differs from the Medium that the fixture restores, so the answer can only come from this
  // call.
  GraphicsChoice::SetRendererPick(GraphicsQuality::Low);
  EXPECT_EQ(GraphicsChoice::Quality(), GraphicsQuality::Low) << "never picked: the renderer's";
  EXPECT_EQ(GraphicsChoice::RenderScale(), 100);
  ComfortSettings::Current().graphicsQuality = static_cast<int>(GraphicsQuality::High);
  ComfortSettings::Current().renderScale = 70;
  EXPECT_EQ(GraphicsChoice::Quality(), GraphicsQuality::High);
  EXPECT_EQ(GraphicsChoice::RenderScale(), 70);
  // The saved High and 70 stay in the settings; they are only overruled.
  GraphicsChoice::Force(GraphicsQuality::Medium, 55);
  EXPECT_EQ(GraphicsChoice::Quality(), GraphicsQuality::Medium);
  EXPECT_EQ(GraphicsChoice::RenderScale(), 55);
  // The player's pick in the settings ends the command line's.
  GraphicsChoice::Choose(GraphicsQuality::Low);
  EXPECT_EQ(GraphicsChoice::Quality(), GraphicsQuality::Low);
  EXPECT_EQ(ComfortSettings::Current().graphicsQuality, 0);
  // Each choice ends only its own override: picking a quality leaves the forced scale of 55 in
  // place.
  EXPECT_EQ(GraphicsChoice::RenderScale(), 55);
  // Ends the forced 55 too, and 20 is raised to the lower limit of 50.
  GraphicsChoice::ChooseRenderScale(20);
  EXPECT_EQ(GraphicsChoice::RenderScale(), 50) << "held to its range";
}

TEST_F(GraphicsQualityTest, NamesReadInAnyCaseAndBadSavedValuesFallBack) {
  EXPECT_EQ(GraphicsQualityFromName("low"), GraphicsQuality::Low);
  EXPECT_EQ(GraphicsQualityFromName("Medium"), GraphicsQuality::Medium);
  EXPECT_EQ(GraphicsQualityFromName("HIGH"), GraphicsQuality::High);
  // An unknown name gives no value instead of a default, so the caller can tell it from a real
  // choice.
  EXPECT_EQ(GraphicsQualityFromName("ultra"), std::nullopt);
  EXPECT_STREQ(GraphicsQualityName(GraphicsQuality::High), "HIGH");
  Log::SetEcho(false);
  ComfortSettings c;
  c.graphicsQuality = 7;
  c.renderScale = 130;
  c.Sanitize();
  // 0 already means Low, so a bad quality goes to -1, which is none of the levels.
  EXPECT_EQ(c.graphicsQuality, -1);
  // A bad saved scale goes back to the full 100 and not to the nearest limit, unlike a scale
  // passed to ChooseRenderScale.
  EXPECT_EQ(c.renderScale, 100);
  EXPECT_TRUE(Log::ContainsPrefix("Comfort: graphics quality 7 is unknown"));
  EXPECT_TRUE(Log::ContainsPrefix("Comfort: render scale 130 %"));
}

}  // namespace
