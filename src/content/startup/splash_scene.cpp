/*
 * Puts together a camera, a loading panel and the advertising object, and gives one splash
 * component the loading bar, the still inactive advertising object and its low-memory limit.
 */
#include "content/startup/splash_scene.h"

#include "content/startup/advertising_object.h"
#include "content/startup/startup_ui.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_factory.h"
#include "game/shell/memory_tiers.h"
#include "game/shell/splash_script.h"

namespace content {

void BuildSplashScene(engine::Scene& scene) {
  engine::Engine& e = engine::Engine::Current();
  e.BeginBuild();
  AddCamera(scene);
  auto& splash = scene.CreateObject("Splash").AddComponent<game::SplashScript>();
  splash.lowMemoryMB = game::memory::kLowResolutionMB;
  engine::GameObject& canvas = engine::MakeCanvas(scene, "Canvas").gameObject();
  engine::Slider* bar = nullptr;
  // Sets bar, which is null until then, so the reference below has to be taken after this call.
  AddLoadingPanel(canvas, "SplashPanel", bar);
  splash.LoadingBar = engine::Ref<engine::Slider>(bar);
  splash.adsManager = engine::Ref<engine::GameObject>(BuildAdvertisingObject(scene));
  e.EndBuild();
}

}  // namespace content
