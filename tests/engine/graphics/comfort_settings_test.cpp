#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/comfort_settings.h"
#include "engine/ui/text.h"

using namespace engine;

namespace {

// Each value out of its range goes back to its default with a line saying
// which and why; the others are kept.
TEST(ComfortSettings, SanitizeMendsOnlyTheBadValuesAndSaysSo) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float fieldOfView, cameraDistance;
    int textSize;
    const char* logged;  // null: nothing to mend
  } cases[] = {
      {75, 1.2f, 2, nullptr},
      {60, 0.75f, 0, nullptr},
      {90, 1.5f, 1, nullptr},
      {91, 1.2f, 2, "Comfort: field of view 91 is outside 60..90; using 60"},
      {nan, 1.2f, 2, "Comfort: field of view nan"},
      {75, 0.5f, 2, "Comfort: camera distance 0.5 is outside 0.75..1.5; using 1"},
      {75, 1.2f, 3, "Comfort: text size 3 is unknown (0..2); using 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.logged ? c.logged : "good");
    Log::Clear();
    ComfortSettings s;
    s.fieldOfView = c.fieldOfView;
    s.cameraDistance = c.cameraDistance;
    s.textSize = c.textSize;
    s.Sanitize();
    const bool fovOk = std::isfinite(c.fieldOfView) && c.fieldOfView >= 60 && c.fieldOfView <= 90;
    EXPECT_EQ(s.fieldOfView, fovOk ? c.fieldOfView : ComfortSettings::kDefaultFieldOfView);
    const bool distanceOk = c.cameraDistance >= 0.75f && c.cameraDistance <= 1.5f;
    EXPECT_EQ(s.cameraDistance, distanceOk ? c.cameraDistance : 1);
    EXPECT_EQ(s.textSize, c.textSize <= 2 ? c.textSize : 1);
    if (c.logged)
      EXPECT_TRUE(Log::ContainsPrefix(c.logged));
    else
      EXPECT_TRUE(Log::Lines().empty());
  }
}

// What is drawn follows the settings: no blur with radial blur off, and text
// at the chosen size.
TEST(ComfortSettings, TheBlurAndTheTextDrawnFollowTheSettings) {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Comfort");
  auto& cam = scene.CreateObject("Cam").AddComponent<Camera>();
  cam.radialBlurStrength = 0.6f;
  auto& text = scene.CreateObject("Label").AddComponent<Text>();
  text.fontSize = 20;
  ComfortSettings& c = ComfortSettings::Current();
  EXPECT_FLOAT_EQ(cam.ShownRadialBlur(), 0.6f);
  EXPECT_FLOAT_EQ(text.ShownFontSize(), 20);
  c.radialBlur = false;
  EXPECT_EQ(cam.ShownRadialBlur(), 0);
  EXPECT_FLOAT_EQ(cam.radialBlurStrength, 0.6f);  // the game's own wish is kept
  // Small text is smaller than the game's own size, large text larger, and
  // the middle choice or an unknown one draws the game's own.
  const auto drawnAt = [&](int index) {
    c.textSize = index;
    return text.ShownFontSize();
  };
  EXPECT_LT(drawnAt(0), 20);
  EXPECT_FLOAT_EQ(drawnAt(1), 20);
  EXPECT_GT(drawnAt(2), 20);
  for (int unknown : {-1, 3, 7}) EXPECT_FLOAT_EQ(drawnAt(unknown), 20) << unknown;
  // The choice scales every text alike.
  text.fontSize = 40;
  c.textSize = 2;
  const float large40 = text.ShownFontSize();
  text.fontSize = 20;
  EXPECT_FLOAT_EQ(large40, 2 * text.ShownFontSize());
}

}  // namespace
