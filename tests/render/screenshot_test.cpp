/*
 * Runs the real game binary as a child process and judges it by its exit status, its printed
 * output and the PNG it writes. For the picture test the same scene also runs headless inside the
 * test process, and the expected colours and positions are computed from that scene's camera,
 * lights and UI. Both runs must therefore use the same screen size and the same amount of game
 * time. Each test works in its own temporary folder, which is deleted afterwards.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/harness/game_host.h"
#include "content/demo/demo_scene.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/graphics.h"
#include "engine/graphics/light.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/render_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "render/stb/stb.h"

// POSIX leaves this declaration to the program. Passing it on gives the child the SDL driver
// settings made in SetUp.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// A status of -1 means the game did not start or did not exit normally, for example because a
// signal ended it.
struct GameRun {
  int status = -1;
  std::string output;
};

// Starts the game binary directly (no shell), its output into a file.
GameRun RunGame(const std::vector<std::string>& args, const fs::path& dir) {
  const fs::path out = dir / "output.txt";
  std::vector<std::string> all{TURBO_BINARY};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers refer to the strings inside all, so that vector must not change until the spawn
  // is done. The list has to end with a null pointer.
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Standard output is opened onto the file first and standard error is then duplicated from it,
  // so both share one file position and do not overwrite each other. Truncating drops the output
  // of an earlier run in the same folder.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  GameRun r;
  if (posix_spawn(&pid, TURBO_BINARY, &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    // Blocks until the game exits, so the output file is complete when it is read below.
    waitpid(pid, &status, 0);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  std::ifstream in(out);
  std::stringstream ss;
  ss << in.rdbuf();
  r.output = ss.str();
  return r;
}

// Pixels are stored row by row, three bytes each. In a 640 wide picture, At(320, 359) starts at
// byte (359 * 640 + 320) * 3 = 690240. Coordinates are not range checked, so tests assert the size
// first.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  engine::Color At(int x, int y) const {  // from the top-left
    const size_t i = (static_cast<size_t>(y) * width + x) * 3;
    return engine::Rgb(rgb[i], rgb[i + 1], rgb[i + 2]);
  }
};

Picture Load(const fs::path& png) {
  Picture p;
  int channels = 0;
  // The flip setting is global to stb, so it is set here to make sure row 0 is the top.
  stbi_set_flip_vertically_on_load(0);
  // The final 3 makes stb convert to RGB even if the PNG has alpha; channels only receives the
  // file's own count.
  stbi_uc* data = stbi_load(png.c_str(), &p.width, &p.height, &channels, 3);
  if (!data) return p;
  p.rgb.assign(data, data + static_cast<size_t>(p.width) * p.height * 3);
  stbi_image_free(data);
  return p;
}

void ExpectColor(const engine::Color& got, const engine::Color& want, float tolerance,
                 const char* what) {
  EXPECT_NEAR(got.r, want.r, tolerance) << what;
  EXPECT_NEAR(got.g, want.g, tolerance) << what;
  EXPECT_NEAR(got.b, want.b, tolerance) << what;
}

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    char pattern[] = "/tmp/turbo-shot-XXXXXX";
    // mkdtemp replaces the X characters in place, which is why pattern is a writable array and not
    // a string literal.
    ASSERT_TRUE(mkdtemp(pattern));
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

// The demo track after two seconds, as a player would see it, checked
// against the same scene run headless: the sky at the top, the road at the
// bottom, the panel's button where the UI model puts it, and the car where
// the camera projects it.
TEST_F(ScreenshotTest, DemoTrackShowsSkyRoadButtonAndCar) {
  const fs::path shot = dir / "demo.png";
  const GameRun run = RunGame({"--screenshot", shot.string(), "--after", "2", "--scene", "Demo",
                               "--size", "640x360", "--mute", "--data-dir", dir.string()},
                              dir);
  ASSERT_EQ(run.status, 0) << run.output;
  const Picture pic = Load(shot);
  ASSERT_EQ(pic.width, 640);
  ASSERT_EQ(pic.height, 360);

  app::HostOptions options;
  // A separate data folder keeps anything the spawned game saved from affecting the headless run.
  options.dataDir = dir / "headless";
  options.screenWidth = 640;
  options.screenHeight = 360;
  app::GameHost host(options);
  ASSERT_TRUE(host.Start("Demo").ok);
  // 120 frames match the two seconds given to --after at 60 frames a second.
  host.Frames(120);
  const engine::Vector2 screen{640, 360};
  const engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  const engine::RenderSettings& rs = engine::RenderSettings::Current();

  // Sky: the gradient seen along the ray through the top row.
  const engine::Ray up = cam->ScreenPointToRay({320, 359.5f}, screen);
  ExpectColor(pic.At(320, 0), rs.SkyColor(up.direction), 0.03f, "sky at the top");

  // Ground: the surface under the bottom row, lit by the sun and the ambient light.
  const engine::Ray down = cam->ScreenPointToRay({320, 0.5f}, screen);
  const engine::MeshRenderer* hit = nullptr;
  engine::GroundHit nearest;
  // Starts as a practically endless reach. Each hit then lowers the limit passed to the next
  // Raycast, so the last hit stored is the nearest one.
  nearest.distance = 1e9f;
  for (const auto& ref : engine::Graphics::Current().renderers.Items())
    if (auto h = ref->Raycast(down, nearest.distance)) {
      nearest = *h;
      hit = ref.Get();
    }
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->gameObject().name, "Road0");
  const engine::Light* sun = engine::Graphics::Current().Sun();
  ASSERT_NE(sun, nullptr);
  // Direction points the way the light travels, so it is negated to point at the sun. The clamp
  // keeps a surface facing away from getting negative light.
  const float lambert = std::max(glm::dot(nearest.normal, -sun->Direction()), 0.0f);
  const engine::Color albedo = hit->material()->color();
  // The ambient part depends on the slope: a normal pointing straight up gets the full value, a
  // vertical wall 0.8 of it and a downward face 0.6.
  const float light =
      rs.ambientLight.r * (0.8f + 0.2f * nearest.normal.y) + sun->intensity * lambert;
  const engine::Color lit{albedo.r * light, albedo.g * light * sun->color.g,
                          albedo.b * light * sun->color.b, 1};
  ExpectColor(pic.At(320, 359), lit, 0.1f, "road at the bottom");

  // The UI button, in the model's own rectangle.
  engine::GameObject* button = host.engine().Scenes().Find("PaintButton");
  ASSERT_NE(button, nullptr);
  const engine::Rect r = *button->GetComponent<engine::RectTransform>()->ScreenRect(screen);
  // Samples four pixels inside the left edge at mid height. Subtracting from 359 turns the upward
  // y into a picture row.
  const int bx = static_cast<int>(r.x + 4), by = 359 - static_cast<int>(r.center().y);
  ExpectColor(pic.At(bx, by), button->GetComponent<engine::Image>()->color, 0.02f, "button");

  // The back of the car's body, where the camera projects it: red paint.
  engine::GameObject* body = host.engine().Scenes().Find("Body");
  ASSERT_NE(body, nullptr);
  const engine::Vector3 back = body->transform.TransformPoint({0, -0.2f, -0.5f});
  const engine::Vector3 p = cam->WorldToScreenPoint(back, screen);
  // A positive z means the point is in front of the camera; behind it, the projected x and y would
  // mean nothing.
  ASSERT_GT(p.z, 0);
  const engine::Color car = pic.At(static_cast<int>(p.x), 359 - static_cast<int>(p.y));
  EXPECT_GT(car.r, 0.35f);
  // Comparing red with the other channels tests the hue, which holds over a wide range of
  // brightness where an exact colour would not.
  EXPECT_GT(car.r, car.g * 2.5f);
  EXPECT_GT(car.r, car.b * 2.5f);
}

// Help exits with 0, while a bad option and an unknown scene both exit with 2. The unknown scene
// must also fail before any picture is written.
TEST_F(ScreenshotTest, HelpAndBadOptions) {
  const GameRun help = RunGame({"--help"}, dir);
  EXPECT_EQ(help.status, 0);
  EXPECT_NE(help.output.find("--screenshot PATH"), std::string::npos);
  const GameRun bad = RunGame({"--size", "huge"}, dir);
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.output.find("--size wants"), std::string::npos);
  const GameRun unknown =
      RunGame({"--scene", "NoSuchScene", "--screenshot", (dir / "x.png").string()}, dir);
  EXPECT_EQ(unknown.status, 2);
  EXPECT_NE(unknown.output.find("no scene named 'NoSuchScene'"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir / "x.png"));
}

TEST_F(ScreenshotTest, BenchFramesPrintsFrameTimes) {
  const GameRun run = RunGame(
      {"--bench-frames", "3", "--scene", "Demo", "--size", "320x180", "--data-dir", dir.string()},
      dir);
  ASSERT_EQ(run.status, 0) << run.output;
  // Only the labels are matched, since the measured times differ from run to run.
  EXPECT_NE(run.output.find("bench-frames: 3 frames at 320x180: average"), std::string::npos)
      << run.output;
  EXPECT_NE(run.output.find("99th percentile"), std::string::npos);
}

}  // namespace
