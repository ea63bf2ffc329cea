/*
 * Draws small scenes through a real window and checks the pixels that come back, along with the
 * events that go in. A test builds its scene with the fixture's helpers, then calls Frame(), which
 * ticks the shared frontend and copies the picture into pixels_, width_ and height_; At() samples
 * that copy. A change to the scene therefore shows in At() only after another Frame(). Input tests
 * push SDL events into the queue and let the next Frame() carry them to the engine. The window
 * outlives the tests, so whatever a test leaves on the frontend has to be taken off again.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/colors.h"
#include "engine/graphics/light.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/particle_renderer.h"
#include "engine/graphics/quality_settings.h"
#include "engine/graphics/render_settings.h"
#include "engine/graphics/texture.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "exit_leak_check.h"
#include "render/ads/ad_overlay_layout.h"
#include "render/frontend/frontend.h"

using namespace engine;
using render::Frontend;

namespace {

// Channels from 0 to 255; alpha is dropped when a pixel is sampled.
struct Pixel {
  int r, g, b;
};

// One window for the suite (opening GL is the slow part); a fresh engine
// and scene for every test. Mesa's software renderer through SDL's
// offscreen driver, so no display is needed.
class FrontendTest : public ::testing::Test {
 protected:
  // The two driver variables have to be set before Open, because SDL reads them when its
  // subsystems start. The tests sample fixed points such as (160, 90), the middle of a 320 by 180
  // frame, so changing the size here means changing those too.
  static void SetUpTestSuite() {
    render_test::SkipExitLeakCheck();
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    render::LaunchOptions o;
    o.width = 320;
    o.height = 180;
    o.mute = true;
    o.vsync = false;
    frontend_ = std::make_unique<Frontend>(o);
    ASSERT_TRUE(frontend_->Open("test"));
  }
  // Closes the window while the program is still running normally, rather than during the
  // destruction of statics at exit.
  static void TearDownTestSuite() { frontend_.reset(); }

  // The frontend lives longer than any one engine, so each test attaches its new engine before the
  // first tick.
  FrontendTest() {
    frontend_->Attach(engine);
    scene = &engine.Scenes().CreateScene("Test");
  }

  // Unturned, the camera looks along +Z, so the default place sees the origin from 10 units away.
  // The depth goes into the object's name, which keeps two cameras of different depth apart.
  Camera& AddCamera(const Vector3& at = {0, 0, -10}, float depth = 0) {
    auto& cam = scene->CreateObject("Cam" + std::to_string(depth)).AddComponent<Camera>();
    cam.transform().localPosition = at;
    cam.depth = depth;
    return cam;
  }
  // A camera and a sun straight down, no ambient light.
  Light& LookDownUnderTheSun() {
    Camera& cam = AddCamera({0, 10, 0});
    // A quarter turn about X swings +Z round to point straight down; the sun below gets the same
    // turn and so lights the faces this camera sees.
    cam.transform().localRotation = Euler(90, 0, 0);
    cam.clearFlags = CameraClearFlags::SolidColor;
    RenderSettings::Current().ambientLight = {0, 0, 0, 1};
    auto& sun = scene->CreateObject("Sun").AddComponent<Light>();
    sun.transform().localRotation = Euler(90, 0, 0);
    return sun;
  }
  // The cube is one unit wide before scaling. At the default scale of 2 it reaches 1 unit either
  // side of its centre, which is why tests aim at z = -1 for the near face of a box at z = 0.
  GameObject& AddBox(const char* name, const Vector3& at, std::shared_ptr<Material> m,
                     const Vector3& scale = {2, 2, 2}) {
    GameObject& g = CreatePrimitive(*scene, PrimitiveType::Cube, name, std::move(m));
    g.transform.localPosition = at;
    g.transform.localScale = scale;
    return g;
  }
  // Steps a fixed 1/60 s per frame whatever the real time, and reads back just the last frame. The
  // size is filled in here as well, so At() and Screen() mean nothing until a frame has been read.
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) frontend_->Tick(engine, 1.0f / 60.0f);
    pixels_ = frontend_->ReadFrame(width_, height_);
  }
  // x from the left, y from the top.
  Pixel At(int x, int y) const {
    // Four bytes to a pixel, rows from the top. In a frame 320 wide, (160, 90) starts at byte (90
    // * 320 + 160) * 4 = 115840. The point must lie inside the frame, as nothing here clamps it.
    const size_t i = (static_cast<size_t>(y) * width_ + x) * 4;
    return {pixels_[i], pixels_[i + 1], pixels_[i + 2]};
  }
  // Screen points count y from the bottom, the pixels from the top. In a frame 180 high, y = 0
  // becomes row 179 and y = 179 becomes row 0; fractions are cut off.
  Pixel At(const Vector3& screenPoint) const {
    return At(static_cast<int>(screenPoint.x), height_ - 1 - static_cast<int>(screenPoint.y));
  }
  // The colour is in 0 to 1 and the tolerance in steps of 1/255. Alpha is not compared.
  static void ExpectNear(const Pixel& p, const Color& c, int tolerance, const char* what) {
    EXPECT_NEAR(p.r, c.r * 255, tolerance) << what;
    EXPECT_NEAR(p.g, c.g * 255, tolerance) << what;
    EXPECT_NEAR(p.b, c.b * 255, tolerance) << what;
  }
  Vector2 Screen() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  static std::unique_ptr<Frontend> frontend_;
  Engine engine;
  Scene* scene = nullptr;
  // The last picture read, four bytes per pixel; width_ and height_ belong to the same read.
  std::vector<uint8_t> pixels_;
  int width_ = 0, height_ = 0;
};
std::unique_ptr<Frontend> FrontendTest::frontend_;

TEST_F(FrontendTest, SkyGradientAndALitBoxWhereTheCameraPutsThem) {
  Camera& cam = AddCamera();
  auto& sun = scene->CreateObject("Sun").AddComponent<Light>();
  sun.transform().localRotation = Euler(90, 0, 0);  // straight down
  sun.intensity = 1;
  sun.color = {1, 1, 1, 1};
  RenderSettings::Current().ambientLight = {0.2f, 0.2f, 0.2f, 1};
  auto red = Material::Create("Red", {1, 0, 0, 1});
  AddBox("Box", {3, 0, 0}, red);
  Frame();
  ASSERT_EQ(width_, 320);
  ASSERT_EQ(height_, 180);
  // Un-mirrored: +X is right of centre.
  const Vector3 box = cam.WorldToScreenPoint({3, 0, -1}, Screen());
  EXPECT_GT(box.x, 160);
  // The face toward the camera gets ambient only (the sun is overhead).
  const Pixel front = At(box);
  // 0.2 * 0.8 * 255 is 40.8, so a red from 35 to 46 passes. Sunlight reaching this face would push
  // it well above that.
  EXPECT_NEAR(front.r, 0.2f * (0.8f) * 255, 6);
  EXPECT_LT(front.g, 8);
  // Row 179 from the bottom is row 0 from the top, so the ray and the sampled pixel name the same
  // spot of sky.
  const Ray top = cam.ScreenPointToRay({160, 179}, Screen());
  ExpectNear(At(160, 0), RenderSettings::Current().SkyColor(top.direction), 4, "sky at the top");
  // Seen from above the same box is lit by the sun.
  cam.transform().localPosition = {3, 10, 0};
  cam.transform().localRotation = Euler(90, 0, 0);
  Frame();
  EXPECT_GE(At(160, 90).r, 250);  // ambient and sun together saturate
}

TEST_F(FrontendTest, ChangingASharedMaterialRecoloursEveryRendererNextFrame) {
  AddCamera({0, 0, -12});
  RenderSettings::Current().ambientLight = {1, 1, 1, 1};
  // Unlit, so the pixel is the material's own colour and any difference comes from the material
  // alone. Both boxes hold the same material object.
  auto paint = Material::Create("Paint", {0, 1, 0, 1}, Shader::Find("Unlit/Color"));
  AddBox("Left", {-3, 0, 0}, paint);
  AddBox("Right", {3, 0, 0}, paint);
  Frame();
  const Camera& cam = *Camera::main();
  const Vector3 l = cam.WorldToScreenPoint({-3, 0, -1}, Screen());
  const Vector3 r = cam.WorldToScreenPoint({3, 0, -1}, Screen());
  ExpectNear(At(l), {0, 1, 0, 1}, 2, "left before");
  paint->SetColor({0, 0, 1, 1});
  Frame();
  ExpectNear(At(l), {0, 0, 1, 1}, 2, "left after");
  ExpectNear(At(r), {0, 0, 1, 1}, 2, "right after");
  // Textured: a checker's two colours both show.
  paint->SetColor({1, 1, 1, 1});
  // The texel is multiplied by the material's colour, so that had to go back to white first: over
  // the blue left from above, the red cells would come out black.
  paint->SetMainTexture(Texture::Checker("check", 8, 2, {1, 0, 0, 1}, {0, 0, 1, 1}));
  Frame();
  int reds = 0, blues = 0;
  // Scans 25 columns around the middle of the left box and needs at least four clear pixels of
  // either colour, so blended pixels at a cell's edge do no harm.
  for (int x = static_cast<int>(l.x) - 12; x <= static_cast<int>(l.x) + 12; ++x) {
    const Pixel p = At(x, 84);  // off the centre row, where the cells meet
    reds += p.r > 200 && p.b < 50;
    blues += p.b > 200 && p.r < 50;
  }
  EXPECT_GT(reds, 3);
  EXPECT_GT(blues, 3);
}

// The play loop gathers a frame while the one before is still being drawn:
// what is drawn is the scene as it was gathered, and the next frame gathers
// afresh.
TEST_F(FrontendTest, APreparedFrameDrawsTheSceneAsItWasGathered) {
  AddCamera({0, 0, -12});
  RenderSettings::Current().ambientLight = {1, 1, 1, 1};
  auto green = Material::Create("Green", {0, 1, 0, 1}, Shader::Find("Unlit/Color"));
  GameObject& box = AddBox("Box", {-3, 0, 0}, green);
  // A renderer of the test's own, so that Prepare and Draw can be called apart; the fixture's
  // Frame() would run both inside a tick. It uses the GL context of the open window. The caches
  // are declared first and so are destroyed after the renderer that was given them.
  render::TextureCache textures(Frontend::AssetsDir());
  render::MeshCache meshes;
  render::SceneRenderer renderer(textures, meshes);
  ASSERT_TRUE(renderer.Init());
  const render::PixelRect frame = frontend_->Frame();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const auto drawn = [&] {
    // Waits for GL to finish this draw before the picture is read.
    glFinish();
    pixels_ = frontend_->ReadFrame(width_, height_);
  };
  const Camera& cam = *Camera::main();
  // Screen() would still be 0 by 0 here, since no frame has been read yet, so the size comes from
  // the rectangle to be drawn.
  const Vector2 screen{static_cast<float>(frame.width), static_cast<float>(frame.height)};
  const Vector3 left = cam.WorldToScreenPoint({-3, 0, -1}, screen);
  const Vector3 right = cam.WorldToScreenPoint({3, 0, -1}, screen);

  // The box moves between the two calls without an engine step, so the draw must still show it at
  // x = -3.
  renderer.Prepare(frame);
  box.transform.localPosition = {3, 0, 0};
  renderer.Draw(frame);
  drawn();
  ExpectNear(At(left), {0, 1, 0, 1}, 2, "where it was gathered");
  const auto isGreen = [](const Pixel& p) { return p.g > 240 && p.r < 15 && p.b < 15; };
  EXPECT_FALSE(isGreen(At(right))) << "not where it moved after";
  EXPECT_EQ(renderer.stats().instances, 1);

  box.transform.localPosition = {30, 0, 0};  // out of view
  // The draw above used up the prepared frame. This one has to look at the scene itself and finds
  // the box out of view: none drawn, one culled.
  renderer.Draw(frame);
  drawn();
  EXPECT_FALSE(isGreen(At(left))) << "a draw without a prepare gathers afresh";
  EXPECT_EQ(renderer.stats().instances, 0);
  EXPECT_EQ(renderer.stats().culled, 1);

  // A frame prepared for another rectangle is gathered again for this one.
  box.transform.localPosition = {3, 0, 0};
  // A quarter of the area, half each way. Drawing the full rectangle from this would use the wrong
  // view, so it has to be dropped.
  renderer.Prepare({0, 0, frame.width / 2, frame.height / 2});
  renderer.Draw(frame);
  drawn();
  ExpectNear(At(right), {0, 1, 0, 1}, 2, "moved box in the full frame");

  // So is one the game has stepped since.
  renderer.Prepare(frame);
  box.transform.localPosition = {-3, 0, 0};
  // The step is what makes the prepared frame stale. Without it the draw would show the box at x =
  // 3, as in the first case above, where a bare move after Prepare went unseen.
  engine.Step(1.0f / 60.0f);
  renderer.Draw(frame);
  drawn();
  ExpectNear(At(left), {0, 1, 0, 1}, 2, "stepped after the prepare");
  EXPECT_FALSE(isGreen(At(right))) << "stepped after the prepare";
}

TEST_F(FrontendTest, TransparentBlendsAndTheDeepestFullScreenCameraWins) {
  Camera& back = AddCamera({0, 0, -10}, 0);
  back.clearFlags = CameraClearFlags::SolidColor;
  back.backgroundColor = {0, 0, 0, 1};
  RenderSettings::Current().ambientLight = {1, 1, 1, 1};
  AddBox("Red", {0, 0, 2}, Material::Create("R", {1, 0, 0, 1}, Shader::Find("Unlit/Color")));
  // The glass stands nearer the camera than the red box, so it blends over it: half of blue 255
  // plus half of red 255 gives about 128 of both.
  AddBox("Glass", {0, 0, -2},
         Material::Create("G", {0, 0, 1, 0.5f}, Shader::Find("Unlit/Transparent")));
  Frame();
  const Pixel mixed = At(160, 90);
  EXPECT_NEAR(mixed.r, 128, 4);
  EXPECT_NEAR(mixed.b, 128, 4);
  // Same place as the first camera but depth 5 against 0, so it is drawn later and its cleared
  // background covers the whole picture.
  Camera& front = AddCamera({0, 0, -10}, 5);
  front.clearFlags = CameraClearFlags::SolidColor;
  front.backgroundColor = {0, 1, 0, 1};
  front.cullingMask = 0;  // draws nothing but its background
  Frame();
  ExpectNear(At(160, 90), {0, 1, 0, 1}, 2, "deeper camera on top");
  front.gameObject().SetActive(false);
  Frame();
  EXPECT_NEAR(At(160, 90).r, 128, 4);
  // A picture-in-picture camera draws into its own corner only.
  front.gameObject().SetActive(true);
  // The rectangle is in fractions of the screen, counted from the bottom left. Here it covers
  // columns 240 to 319 and the top 45 rows, so (310, 10) is inside it and the centre is not.
  front.rect = {0.75f, 0.75f, 0.25f, 0.25f};
  Frame();
  ExpectNear(At(310, 10), {0, 1, 0, 1}, 2, "mini-map corner");
  EXPECT_NEAR(At(160, 90).r, 128, 4);
}

TEST_F(FrontendTest, FogAndDrawDistanceFollowSettingsAndQuality) {
  Camera& cam = AddCamera({0, 0, 0});
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = {0, 0, 0, 1};
  cam.farClipPlane = 100;
  RenderSettings& rs = RenderSettings::Current();
  rs.ambientLight = {1, 1, 1, 1};
  rs.fog = true;
  rs.fogMode = FogMode::Linear;
  rs.fogStartDistance = 0;
  rs.fogEndDistance = 100;
  rs.fogColor = {0, 0, 1, 1};
  // Two units thick around z = 80, so the face the camera sees is at 79, the distance the fog is
  // worked out for.
  AddBox("Far", {0, 0, 80}, Material::Create("W", {1, 0, 0, 1}), {30, 30, 2});
  Frame();
  const Pixel fogged = At(160, 90);
  // Linear from 0 to 100 gives 0.79 at 79. The wall keeps 0.21 of its shaded red, about 43, and
  // takes on about 201 of the fog's blue.
  const float f = rs.FogFactor(79);
  EXPECT_NEAR(fogged.r, (1 - f) * 0.8f * 255, 8);
  EXPECT_NEAR(fogged.b, f * 255, 8);
  // The lowest level draws half as far: the wall at 80 m is gone.
  QualitySettings::SetQualityLevel(0);
  Frame();
  ExpectNear(At(160, 90), {0, 0, 0, 1}, 2, "beyond the low-quality draw distance");
  // The window is shared by the suite, so the level goes back to 4 rather than staying low for
  // whatever runs next.
  QualitySettings::SetQualityLevel(4);
}

TEST_F(FrontendTest, BlobShadowDarkensTheGroundUnderACar) {
  Camera& cam = AddCamera({0, 12, 0});
  cam.transform().localRotation = Euler(90, 0, 0);
  RenderSettings::Current().ambientLight = {1, 1, 1, 1};
  auto ground = Material::Create("Ground", {0.8f, 0.8f, 0.8f, 1});
  // One unit thick and centred half a unit down, which puts the top of the ground at y = 0, where
  // both points below are sampled.
  AddBox("Ground", {0, -0.5f, 0}, ground, {40, 1, 40});
  GameObject& car = scene->CreateObject("Car");
  car.transform.localPosition = {4, 0.5f, 0};
  // The car has no mesh, so any darkening comes from the blob. It is centred on x = 4; the point
  // compared with it lies as far on the other side of the camera, well clear of a shadow 3 wide.
  car.AddComponent<BlobShadow>().size = {3, 3};
  Frame();
  const Vector3 under = cam.WorldToScreenPoint({4, 0, 0}, Screen());
  const Vector3 clear = cam.WorldToScreenPoint({-4, 0, 0}, Screen());
  EXPECT_LT(At(under).r + 30, At(clear).r);
  QualitySettings::SetQualityLevel(0);  // no shadows
  Frame();
  EXPECT_NEAR(At(under).r, At(clear).r, 2);
  QualitySettings::SetQualityLevel(4);
}

TEST_F(FrontendTest, ParticlesAndRadialBlurShow) {
  Camera& cam = AddCamera({0, 0, -10});
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = {0, 0, 0, 1};
  auto& sparks = scene->CreateObject("Sparks").AddComponent<ParticleRenderer>();
  sparks.blend = ParticleBlend::Additive;
  sparks.particles.push_back({{0, 3, 0}, 2.0f, {1, 0.8f, 0.2f, 1}, 0});
  // The white bar reaches up to y = 1, so the spark at y = 3 is seen against black and the bar's
  // side edge gives the blur something to smear.
  AddBox("Light", {0, 0, 0}, Material::Create("White", {1, 1, 1, 1}, Shader::Find("Unlit/Color")),
         {8, 2, 1});
  Frame();
  const int spark = height_ - 1 - static_cast<int>(cam.WorldToScreenPoint({0, 3, 0}, Screen()).y);
  EXPECT_GT(At(160, spark).r, 200);
  EXPECT_LT(At(20, 20).r, 5);
  // Right of the box's edge is dark; the blur draws the light out along the ray from the centre.
  int edge = 160;
  while (edge < width_ - 1 && At(edge, 90).r > 10) ++edge;
  // The walk from the centre stops at the first dark pixel. Ending near the frame's border would
  // mean no dark pixel was found, or too little room to look beyond it.
  ASSERT_LT(edge, width_ - 4);
  EXPECT_LT(At(edge + 1, 90).r, 10);
  cam.radialBlurStrength = 1;
  Frame();
  EXPECT_GT(At(edge + 1, 90).r, 100);
  EXPECT_GT(At(160, 90).r, 250);        // the centre stays sharp
  QualitySettings::SetQualityLevel(1);  // no screen effects on low
  Frame();
  EXPECT_LT(At(edge + 1, 90).r, 10);
  QualitySettings::SetQualityLevel(4);
}

TEST_F(FrontendTest, UiImagesFillsAndButtonStatesDrawWhereTheModelSaysAndClicksArrive) {
  AddCamera().clearFlags = CameraClearFlags::SolidColor;
  Canvas& canvas = MakeCanvas(*scene, "Canvas");
  Image& bar = MakeImage(canvas.gameObject(), "Bar", "", {0, 1, 0, 1});
  bar.type = ImageType::Filled;
  bar.fillAmount = 0.5f;
  // Offsets and sizes here are in the canvas's units; the tests below ask ScreenRect for the place
  // in pixels.
  bar.gameObject().GetComponent<RectTransform>()->SetPointAnchor({0.5f, 0.5f}, {0, 200}, {400, 80});
  int clicks = 0;
  Button& button = MakeButton(canvas.gameObject(), "Go", "GO");
  button.AddListener([&] { ++clicks; });
  button.gameObject().GetComponent<Image>()->color = {1, 0, 0, 1};
  button.gameObject().GetComponent<RectTransform>()->SetPointAnchor({0.5f, 0.5f}, {0, -150},
                                                                    {400, 120});
  Frame();
  const Rect barRect = *bar.gameObject().GetComponent<RectTransform>()->ScreenRect(Screen());
  const int barY = height_ - 1 - static_cast<int>(barRect.center().y);
  // Half full from the left: a quarter of the way along is bar, three quarters of the way along is
  // not.
  ExpectNear(At(static_cast<int>(barRect.x + barRect.width * 0.25f), barY), {0, 1, 0, 1}, 3,
             "filled half");
  EXPECT_LT(At(static_cast<int>(barRect.x + barRect.width * 0.75f), barY).g, 100);

  const Rect r = *button.gameObject().GetComponent<RectTransform>()->ScreenRect(Screen());
  // Six pixels in from the left edge, to sample the button's plain face and not the label in its
  // middle.
  const int bx = static_cast<int>(r.x + 6), by = height_ - 1 - static_cast<int>(r.center().y);
  ExpectNear(At(bx, by), {1, 0, 0, 1}, 3, "button");
  // A real mouse press through SDL: the button shows pressed, then clicks.
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = bx;
  e.button.y = by;
  // SDL copies the event into its queue, so the same variable can be altered and pushed again.
  // Mouse y counts from the top like At(), so bx and by serve both for pressing and for sampling.
  SDL_PushEvent(&e);
  Frame(2);
  EXPECT_TRUE(button.pressed());
  ExpectNear(At(bx, by), Multiply({1, 0, 0, 1}, button.colors.pressedColor), 4, "pressed tint");
  // The button and position are unchanged from the press, so the release lands on the same button
  // and counts as a click.
  e.type = SDL_MOUSEBUTTONUP;
  SDL_PushEvent(&e);
  Frame(2);
  EXPECT_EQ(clicks, 1);
  ExpectNear(At(bx, by), {1, 0, 0, 1}, 3, "released");
  button.interactable = false;
  Frame();
  // Half see-through: the disabled red over the camera's background.
  const Color tinted = Multiply({1, 0, 0, 1}, button.colors.disabledColor);
  const Color bg = Camera::main()->backgroundColor;
  ExpectNear(At(bx, by), LerpColor(bg, tinted, tinted.a), 4, "disabled tint");
}

TEST_F(FrontendTest, SunColourAndIntensityLightTheFacesTheyReach) {
  Light& sun = LookDownUnderTheSun();
  AddBox("Top", {0, 0, 0}, Material::Create("White", {1, 1, 1, 1}), {6, 1, 6});
  // The sun meets the top face squarely, so the expected pixel is colour times intensity: green at
  // 0.5 gives about 128, white at 0.25 about 64.
  const struct {
    Color color;
    float intensity;
  } cases[] = {{{1, 0, 0, 1}, 1}, {{0, 1, 0, 1}, 0.5f}, {{1, 1, 1, 1}, 0.25f}};
  for (const auto& c : cases) {
    sun.color = c.color;
    sun.intensity = c.intensity;
    Frame();
    ExpectNear(At(160, 90), Multiply(c.color, {c.intensity, c.intensity, c.intensity, 1}), 3,
               "top face under the sun");
  }
  sun.SetEnabled(false);  // no sun, no ambient: black
  Frame();
  ExpectNear(At(160, 90), {0, 0, 0, 1}, 2, "unlit");
}

// Material colour, vertex colour, texel and light multiply, emission adds,
// whether or not the surface has a texture.
TEST_F(FrontendTest, MaterialVertexColourTextureLightAndEmissionCombine) {
  Light& sun = LookDownUnderTheSun();
  sun.color = {1, 1, 1, 1};
  sun.intensity = 1;
  auto material = Material::Create("Tinted", {1, 0.8f, 1, 1});
  material->SetColor("_EmissionColor", {0.1f, 0, 0, 1});
  GameObject& top = AddBox("Top", {0, 0, 0}, material, {6, 1, 6});
  auto mesh = Mesh::Box({1, 1, 1});
  mesh->colors.assign(mesh->vertices.size(), {0.6f, 1, 1, 1});
  top.GetComponent<MeshRenderer>()->mesh = mesh;
  Frame();
  // Red is 1 * 0.6 from material and vertex plus 0.1 emission, 0.7; green is the material's 0.8;
  // blue stays 1. With the texture added, only blue changes, to 1 * 0.4.
  ExpectNear(At(160, 90), {0.7f, 0.8f, 1, 1}, 3, "untextured");
  material->SetMainTexture(Texture::Solid("Yellowish", {1, 1, 0.4f, 1}));
  Frame();
  ExpectNear(At(160, 90), {0.7f, 0.8f, 0.4f, 1}, 3, "textured");
}

TEST_F(FrontendTest, EditedMeshesUploadAgainAndBrokenOnesAreSkipped) {
  Camera& cam = AddCamera({0, 0, -10});
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = {0, 0, 0, 1};
  auto shard = std::make_shared<Mesh>("Shard");
  // Wound clockwise as the camera at -Z sees it. The slanted edge passes through the origin, so
  // the first sample lies left of and below the screen's centre, inside the triangle.
  shard->vertices = {{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}};
  shard->normals.assign(3, {0, 0, -1});
  shard->uv.assign(3, {0, 0});
  shard->indices = {0, 1, 2};
  shard->MarkModified();
  GameObject& g = scene->CreateObject("Glass");
  auto& r = g.AddComponent<MeshRenderer>();
  r.mesh = shard;
  r.SetMaterial(Material::Create("W", {1, 1, 1, 1}, Shader::Find("Unlit/Color")));
  Frame();
  EXPECT_GT(At(150, 95).r, 250);                // inside the triangle, left of centre
  for (Vector3& v : shard->vertices) v.x += 3;  // slide it right
  // Changing the arrays is followed by MarkModified before the next frame, which has to upload the
  // mesh again.
  shard->MarkModified();
  Frame();
  EXPECT_LT(At(150, 95).r, 5);
  // The corners are now (2, -1), (2, 1) and (4, -1), and this point is inside them.
  const Vector3 moved = cam.WorldToScreenPoint({2.5f, -0.5f, 0}, Screen());
  EXPECT_GT(At(moved).r, 250);
  // Emptied so that the message looked for below can only come from the broken mesh.
  Log::Clear();
  shard->indices = {0, 1, 7};
  shard->MarkModified();
  Frame();
  EXPECT_TRUE(Log::ContainsPrefix("Mesh 'Shard': index 7 names no vertex"));
  EXPECT_LT(At(moved).r, 5);  // skipped, nothing else harmed
}

TEST_F(FrontendTest, FocusAndMinimiseReachTheGameAsFocusAndPause) {
  AddCamera();
  auto window = [](Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
  };
  window(SDL_WINDOWEVENT_FOCUS_LOST);
  Frame();
  EXPECT_FALSE(engine.applicationFocused());
  window(SDL_WINDOWEVENT_FOCUS_GAINED);
  // Both events wait in the queue and are handled within one frame. Focus and pause are separate
  // states: the game ends up focused and paused.
  window(SDL_WINDOWEVENT_MINIMIZED);
  Frame();
  EXPECT_TRUE(engine.applicationFocused());
  EXPECT_TRUE(engine.applicationPaused());
  window(SDL_WINDOWEVENT_RESTORED);
  Frame();
  EXPECT_FALSE(engine.applicationPaused());
}

TEST_F(FrontendTest, ActivityIndicatorSpinsWhileTheDeviceShowsIt) {
  Camera& cam = AddCamera();
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = {0, 0, 0, 1};
  Device& device = engine.Get<Device>();
  device.SetActivityIndicatorStyle(ActivityIndicatorStyle::Large);
  // Counts pixels with red above 60 in a box 60 wide and 50 high below the screen's centre. The
  // background is black, so the count is 0 unless the indicator is drawn.
  auto brightNearIndicator = [&] {
    int bright = 0;
    for (int y = 120; y < 170; ++y)
      for (int x = 130; x < 190; ++x) bright += At(x, y).r > 60;
    return bright;
  };
  Frame();
  EXPECT_EQ(brightNearIndicator(), 0);
  device.StartActivityIndicator();
  Frame();
  EXPECT_GT(brightNearIndicator(), 20);
  device.StopActivityIndicator();
  Frame();
  EXPECT_EQ(brightNearIndicator(), 0);
}

// Stands in for the ad service. The test keeps its own pointer to it, so it can change the advert
// while it is showing and count how often the overlay asks to close it. The banner is there with
// or without an advert.
struct TestAdvert : render::AdOverlaySource {
  std::optional<render::FullScreenAdvert> advert;
  int closes = 0;
  std::optional<render::FullScreenAdvert> Advert() const override { return advert; }
  std::vector<render::BannerView> Banners() const override {
    return {render::BannerView{"Play Derby Mode!", 320, 50, render::BannerPosition::Bottom}};
  }
  void CloseAdvert() override {
    ++closes;
    advert.reset();
  }
};

TEST_F(FrontendTest, AdvertCoversTheGameAndOnlyItsCloseButtonEndsIt) {
  Camera& cam = AddCamera();
  cam.clearFlags = CameraClearFlags::SolidColor;
  cam.backgroundColor = {1, 1, 1, 1};
  Canvas& canvas = MakeCanvas(*scene, "Canvas");
  int clicks = 0;
  Button& under = MakeButton(canvas.gameObject(), "Under", "");
  under.AddListener([&] { ++clicks; });
  // Stretched over the whole canvas, so a press anywhere that gets past the advert is counted.
  under.gameObject().GetComponent<RectTransform>()->Stretch();
  auto ads = std::make_shared<TestAdvert>();
  ads->advert = render::FullScreenAdvert{"Open World", "Drive the city", true, "500 coins", 2};
  frontend_->SetAdOverlay(ads);
  Frame();
  // The banner at the bottom, the darkened game around the card.
  const render::ScreenRect banner = render::BannerRect(
      ads->Banners()[0], static_cast<float>(width_), static_cast<float>(height_));
  // Four pixels inside the right edge, away from the banner's text.
  const Pixel bannerPixel = At(static_cast<int>(banner.x + banner.width - 4),
                               static_cast<int>(banner.y + banner.height / 2));
  EXPECT_LT(bannerPixel.r, 120);  // under the dark backdrop too
  EXPECT_LT(At(3, 3).r, 80);
  const render::AdvertLayout l =
      render::LayoutAdvert(static_cast<float>(width_), static_cast<float>(height_));
  // Press and release are queued together, then two frames give them time to reach the overlay or
  // the game.
  auto press = [&](float x, float y) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<int>(x);
    e.button.y = static_cast<int>(y);
    SDL_PushEvent(&e);
    e.type = SDL_MOUSEBUTTONUP;
    SDL_PushEvent(&e);
    Frame(2);
  };
  press(l.close.x + l.close.width / 2, l.close.y + l.close.height / 2);
  EXPECT_EQ(ads->closes, 0);  // the count is still running
  press(3, 3);
  EXPECT_EQ(clicks, 0);  // the game never saw it
  // The countdown belongs to the source and this one does not run it down, so the test ends it by
  // hand.
  ads->advert->closeCountdown = 0;
  press(l.close.x + l.close.width / 2, l.close.y + l.close.height / 2);
  EXPECT_EQ(ads->closes, 1);
  EXPECT_EQ(clicks, 0);
  press(3, 3);
  EXPECT_EQ(clicks, 1);  // with the advert gone the game gets presses again
  // The frontend is shared, so the advert source is taken off before the next test.
  frontend_->SetAdOverlay(nullptr);
}

TEST_F(FrontendTest, PortraitAndTheGamesResolutionShapeTheScreen) {
  AddCamera().clearFlags = CameraClearFlags::SolidColor;
  Device& device = engine.Get<Device>();
  device.orientation = ScreenOrientation::Portrait;
  Frame();
  // 180 * 9 / 16 is 101.25, cut to 101.
  EXPECT_EQ(width_, 101);  // 9:16 inside 180 pixels of height
  EXPECT_EQ(height_, 180);
  EXPECT_EQ(device.ScreenWidth(), 101);
  EXPECT_EQ(device.ScreenHeight(), 180);
  device.orientation = ScreenOrientation::LandscapeLeft;
  device.SetResolution(256, 144, false);
  Frame(2);
  EXPECT_EQ(width_, 256);
  EXPECT_EQ(height_, 144);
  EXPECT_EQ(device.ScreenWidth(), 256);
  // The picture read back has the game's 256 by 144, while the rectangle it is shown in keeps the
  // window's width.
  EXPECT_EQ(frontend_->Frame().width, 320);  // still shown over the whole window
}

}  // namespace
