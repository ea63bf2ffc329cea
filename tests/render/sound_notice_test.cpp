// A player without a sound device is told so on the screen, once.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/engine.h"
#include "engine/graphics/camera.h"
#include "exit_leak_check.h"
#include "render/frontend/frontend.h"

namespace {

// Yellow text pixels in the strip where the notice shows.
int NoticePixels(render::Frontend& f) {
  int w = 0, h = 0;
  const auto px = f.ReadFrame(w, h);
  // The strip scales in whole steps of a 360-pixel short side: a 720 by 360 frame gives 1, so rows
  // 52 to 73 are searched. A frame with a short side under 360 gives 0 and always counts nothing.
  const int k = std::min(w, h) / 360;
  int n = 0;
  for (int y = 52 * k; y < 74 * k && y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const size_t i = (static_cast<size_t>(y) * w + x) * 4;
      n += px[i] > 200 && px[i + 1] > 150 && px[i + 2] < 120;
    }
  return n;
}

TEST(SoundNotice, WithoutASoundDeviceThePlayerReadsWhyOnTheScreen) {
  render_test::SkipExitLeakCheck();
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  // SDL picks its audio driver by this variable, so it must be set before the frontend opens; no
  // driver has this name.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  render::LaunchOptions o;
  o.width = 720;
  o.height = 360;
  o.vsync = false;
  auto silent = std::make_unique<render::Frontend>(o);
  ASSERT_TRUE(silent->Open("no sound"));
  engine::Engine engine;
  silent->Attach(engine);
  engine.Scenes().CreateScene("S").CreateObject("Cam").AddComponent<engine::Camera>();
  silent->Tick(engine, 1.0f / 60);
  EXPECT_TRUE(silent->SoundNotice().starts_with("Sound is off")) << silent->SoundNotice();
  EXPECT_GT(NoticePixels(*silent), 20);
  if (const char* shot = std::getenv("SOUND_NOTICE_SHOT")) silent->SaveScreenshot(shot);
  // Closes the first frontend before the second one opens.
  silent.reset();

  // Muted on purpose, nothing is said.
  o.mute = true;
  // The audio driver is still the impossible one here, so only the mute setting can account for
  // the missing notice.
  render::Frontend muted(o);
  ASSERT_TRUE(muted.Open("muted"));
  engine::Engine quiet;
  muted.Attach(quiet);
  quiet.Scenes().CreateScene("S").CreateObject("Cam").AddComponent<engine::Camera>();
  muted.Tick(quiet, 1.0f / 60);
  EXPECT_EQ(muted.SoundNotice(), "");
  EXPECT_EQ(NoticePixels(muted), 0);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
