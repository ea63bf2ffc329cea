/*
 * Chooses a sky at random shortly after the component starts and assigns it to the current render
 * settings. Start resets the shared last index and launches Pick, which waits, draws, checks the
 * active scene and records the draw before looking up its material.
 */
#include "game/modes/stunt/random_sky_script.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/graphics/render_settings.h"

namespace game {

// 150 lies outside the range the draw uses, so it matches no sky and the first draw is accepted.
int RandomSkyScript::LastSavedCheckPoint = 150;
namespace {
const engine::ResetWithEachEngine kResetPick([] { RandomSkyScript::LastSavedCheckPoint = 150; });
}  // namespace

TR_DEFINE_COMPONENT(RandomSkyScript) {}

void RandomSkyScript::Start() {
  LastSavedCheckPoint = 150;
  StartRoutine(Pick());
}

engine::Routine RandomSkyScript::Pick() {
  while (true) {
    // The wait is inside the loop, so a repeated draw costs another 0.1 s and the scene is checked
    // again.
    co_await engine::Wait(0.1f);
    counter = engine::Random::Range(0, kSkies);
    const engine::Scene* active = engine::Engine::Current().Scenes().ActiveScene();
    if (!active || active->Name() != "Game") co_return;
    if (counter == LastSavedCheckPoint) continue;
    LastSavedCheckPoint = counter;
    // A short list leaves the sky as it is rather than reading past its end.
    if (counter < static_cast<int>(skyboxes.size()) && skyboxes[counter])
      engine::RenderSettings::Current().skybox = skyboxes[counter];
    else
      engine::Log::Error("RandomSkyScript: no sky " + std::to_string(counter));
    co_return;
  }
}

}  // namespace game
