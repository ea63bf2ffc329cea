/*
 * Supplies the shared parts of a ride scene: sky and fog, camera with sun, touch driving buttons
 * and a loading overlay. AddDrivingButtons returns pointers into the objects it made so that the
 * calling scene can wire them further; the canvas's hierarchy holds the objects themselves.
 */
#include "content/car_free/ride_hud.h"

#include "content/car_free/hold_button.h"
#include "content/main_menu/menu_widgets.h"
#include "content/startup/startup_ui.h"
#include "engine/graphics/light.h"
#include "engine/graphics/render_settings.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"
#include "game/shell/touch_buttons.h"

namespace content::ride {

using namespace content::menu;
using engine::GameObject;
using engine::Vector2;

namespace {
// Neighbouring pedals are placed 150 apart, at 95 and 245, which leaves a gap of 20 between them.
constexpr Vector2 kPedal{130, 130};
constexpr engine::Color kPedalColor{0.1f, 0.12f, 0.18f, 0.55f};
}  // namespace

void DaySky() {
  engine::RenderSettings& rs = engine::RenderSettings::Current();
  // Starts from the defaults so that no setting of an earlier scene carries over. This also resets
  // the sky colour that the fog copies below.
  rs = engine::RenderSettings{};
  rs.ambientLight = {0.42f, 0.45f, 0.5f, 1};
  rs.fog = true;
  rs.fogMode = engine::FogMode::Linear;
  // Linear fog is absent up to 150 and complete at 480; halfway, at 315, it hides half.
  rs.fogStartDistance = 150;
  rs.fogEndDistance = 480;
  // Matching the horizon lets distant scenery melt into the sky instead of ending in a visible
  // band.
  rs.fogColor = rs.skyHorizonColor;
}

engine::Camera& MainCamera(engine::Scene& scene, const std::string& name, float farClip) {
  GameObject& cam = scene.CreateObject(name);
  cam.tag = "MainCamera";
  auto& camera = cam.AddComponent<engine::Camera>();
  camera.farClipPlane = farClip;
  GameObject& sun = scene.CreateObject("Directional Light");
  sun.transform.localRotation = engine::Euler(50, -30, 0);
  auto& light = sun.AddComponent<engine::Light>();
  light.color = {1, 0.96f, 0.88f, 1};
  light.intensity = 0.85f;
  return camera;
}

DrivingButtons AddDrivingButtons(GameObject& canvas, bool withNitro) {
  DrivingButtons out;
  GameObject& g = Group(canvas, "mobilebuttons");
  auto& vb = g.AddComponent<vehicle::VehicleButtons>();
  auto pedal = [&](const char* name, const char* label, Vector2 anchor, Vector2 at) {
    engine::Button& b = ButtonAt(g, name, label, anchor, at, kPedal, kPedalColor, 30);
    return engine::Ref<engine::Selectable>(b);
  };
  vb.leftButton = pedal("LeftButton", "<", kBottomLeft, {95, 95});
  vb.rightButton = pedal("RightButton", ">", kBottomLeft, {245, 95});
  vb.brakeButton = pedal("BrakeButton", "BRAKE", kBottomRight, {-245, 95});
  vb.gasButton = pedal("GasButton", "GAS", kBottomRight, {-95, 95});
  if (withNitro) {
    GameObject& n = engine::MakePanel(g, "NitroButton", {0.93f, 0.42f, 0.08f, 0.8f}).gameObject();
    Place(n, kBottomRight, {-95, 250}, {130, 90});
    Label(n, "Text", "NITRO", 26, kCentre, {0, 0}, {130, 90});
    // A HoldButton rather than a plain button, since nitro needs both the press and the release.
    // As a Selectable it also fits the same kind of slot as the pedals.
    auto& hold = n.AddComponent<HoldButton>();
    vb.nitroButton = engine::Ref<engine::Selectable>(hold);
    out.nitro = &n;
  }
  out.buttons = &vb;
  out.touch = &game::TouchButtons::For(g);
  // Comes after the pedals and nitro are assigned, so the touch fading is given a complete set.
  out.touch->AddVehicleButtons(vb);
  menu::PlayHud(g);
  return out;
}

GameObject& LoadingOverlay(GameObject& canvas, const std::string& name, engine::Slider*& bar) {
  GameObject& panel = AddLoadingPanel(canvas, name, bar);
  panel.SetActive(false);
  return panel;
}

}  // namespace content::ride
