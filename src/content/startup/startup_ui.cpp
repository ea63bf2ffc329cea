/*
 * Makes the camera, labels, buttons and loading panel that the start-up scenes are put together
 * from. Labels, buttons and the bar are placed by an offset from the middle of their parent, with
 * y growing upwards, so the title at 120 stands above the bar at -240. The created objects belong
 * to the scene, and callers only get references.
 */
#include "content/startup/startup_ui.h"

#include "engine/core/engine.h"
#include "engine/graphics/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"

namespace content {

// Clears to a nearly black colour, which shows wherever no panel covers the screen.
engine::GameObject& AddCamera(engine::Scene& scene) {
  engine::GameObject& g = scene.CreateObject("Main Camera");
  auto& camera = g.AddComponent<engine::Camera>();
  camera.clearFlags = engine::CameraClearFlags::SolidColor;
  camera.backgroundColor = {0.05f, 0.05f, 0.08f, 1};
  return g;
}

engine::GameObject& AddLabelAt(engine::GameObject& parent, const std::string& name,
                               const std::string& text, int fontSize,
                               const engine::Vector2& position, const engine::Vector2& size) {
  engine::Text& t = engine::MakeText(parent, name, text, fontSize);
  t.alignment = engine::TextAnchor::MiddleCenter;
  t.color = {1, 1, 1, 1};
  t.gameObject().GetComponent<engine::RectTransform>()->SetPointAnchor({0.5f, 0.5f}, position,
                                                                       size);
  return t.gameObject();
}

// The size is fixed at 220 by 56, so buttons in one row need centres more than 220 apart.
engine::GameObject& AddButtonAt(engine::GameObject& parent, const std::string& name,
                                const std::string& label, const engine::Vector2& position,
                                engine::OpBinding binding) {
  engine::Button& b = engine::MakeButton(parent, name, label, std::move(binding));
  b.gameObject().GetComponent<engine::RectTransform>()->SetPointAnchor({0.5f, 0.5f}, position,
                                                                       {220, 56});
  return b.gameObject();
}

// Overwrites bar whatever it held before, so callers can pass a null pointer. The slider belongs
// to the panel and must not be deleted through it.
engine::GameObject& AddLoadingPanel(engine::GameObject& canvas, const std::string& name,
                                    engine::Slider*& bar) {
  engine::GameObject& panel = engine::MakePanel(canvas, name, {0.08f, 0.1f, 0.16f, 1}).gameObject();
  AddLabelAt(panel, "Title", "TURBO RAMP", 72, {0, 120}, {900, 120});
  AddLabelAt(panel, "LoadingText", "Loading...", 28, {0, -180}, {600, 40});
  // Runs from 0 to 1 and starts empty, so progress is given as a fraction: 0.5 is half loaded.
  bar = &engine::MakeSlider(panel, "LoadingBar", 0, 1, 0);
  // The bar only shows progress; without this a player could drag it.
  bar->interactable = false;
  bar->gameObject().GetComponent<engine::RectTransform>()->SetPointAnchor({0.5f, 0.5f}, {0, -240},
                                                                          {700, 24});
  return panel;
}

}  // namespace content
