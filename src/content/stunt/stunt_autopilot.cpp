/*
 * Plays stunt levels on its own by calling the manager methods that the player's buttons stand
 * for. SetStuntAutopilot sets a run flag shared by the whole file, and StuntAutopilotRun::Update
 * reads it each frame and takes the first step that the visible objects call for. Once the car is
 * being driven, StartPilot loads the level's line and gives it to the car's Autopilot component.
 * Switching off clears the flag and disables that component, so both have to be considered when
 * asking whether the autopilot is on.
 */
#include "content/stunt/stunt_autopilot.h"

#include <glm/geometric.hpp>

#include "content/stunt/stunt_levels.h"
#include "content/stunt/stunt_loop_hold.h"
#include "content/stunt/walking_character.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/player_script.h"
#include "game/shell/level_data_script.h"

namespace content {

namespace lv = content::levels;

TR_DEFINE_COMPONENT(StuntAutopilotRun) {}

// Without params a point has the handbrake off and nitro allowed; a nitro value of 0 forbids it
// there.
std::vector<vehicle::AutopilotPoint> StuntAutopilotRoute(const lv::LevelFile& level) {
  std::vector<vehicle::AutopilotPoint> route;
  for (const auto& p : level.Chain("autopilot"))
    route.push_back({p.pose.position, p.speed.value_or(80), p.params.Number("handbrake", 0) > 0,
                     p.params.Number("nitro", 1) > 0});
  return route;
}

namespace {

// Switched on once, the run goes on from level to level until switched off.
bool gRunOn = false;
// The flag is a global that outlives a single engine, so it is cleared to keep a run from carrying
// over into the next one.
const engine::ResetWithEachEngine kResetRun([] { gRunOn = false; });

game::IngameManager* Manager() {
  return game::IngameManager::gm.Get();
}

engine::GameObject* CarInPlay() {
  game::IngameManager* gm = Manager();
  return gm && gm->Player ? gm->Player.Get() : nullptr;
}

std::string LevelStem() {
  // Needs a manager to exist; the callers below get here only after checking for one.
  const int n = Manager()->currentLevel;
  return game::IngameManager::StuntMode_New_Bool ? HurdleLevelStem(n) : MegaRampLevelStem(n);
}

bool Shown(const engine::Ref<engine::GameObject>& g) {
  return g && g->activeInHierarchy();
}

// The driver stands on the track: the car is there but nobody is in it.
bool OnFoot(const game::IngameManager& gm) {
  return gm.Player && !gm.playerEnterbool && Shown(gm.PlayerCharacterObjects[0]);
}

bool Driving(const game::IngameManager& gm) {
  return gm.Player && gm.playerEnterbool && gm.SkipButtonPressed && !gm.GameFinished;
}

// The car on its level's line.
bool StartPilot(engine::GameObject& car) {
  const lv::LoadResult loaded = lv::LoadLevelFile(lv::LevelPath("stunt", LevelStem()));
  // A line needs at least two points, so a shorter chain is refused in the same way as a file that
  // fails to load.
  if (!loaded || loaded.level->Chain("autopilot").size() < 2) {
    engine::Log::Warningf("autopilot: level {} has no line to drive", LevelStem());
    return false;
  }
  // A pilot left from an earlier start is used again, so repeated starts do not pile up components
  // on the car.
  auto* pilot = car.GetComponent<vehicle::Autopilot>();
  if (!pilot) pilot = &car.AddComponent<vehicle::Autopilot>();
  // After the autopilot, so its hold on the wheel in a loop has the last word.
  if (!car.GetComponent<StuntLoopHold>()) car.AddComponent<StuntLoopHold>();
  pilot->SetRoute(StuntAutopilotRoute(*loaded.level), false);
  pilot->SetEnabled(true);
  // Comes last, when the route is in place and the pilot enabled.
  pilot->PickUpLine();
  return true;
}

}  // namespace

bool SetStuntAutopilot(bool on) {
  game::IngameManager* gm = Manager();
  engine::GameObject* car = CarInPlay();
  if (!on) {
    gRunOn = false;
    if (auto* pilot = car ? car->GetComponent<vehicle::Autopilot>() : nullptr)
      pilot->SetEnabled(false);
    return true;
  }
  if (!gm) {
    engine::Log::Warning("autopilot: no stunt level in play");
    return false;
  }
  // Standing by the car, the player gets in themselves; from the intro on
  // the run takes the whole level, the walk and the entry included.
  if (OnFoot(*gm) && !gRunOn) {
    engine::Log::Warning("autopilot: get in the car first");
    gm->ShowNotice("Get in the car first");
    return false;
  }
  gRunOn = true;
  // If the car is not yet being driven, the flag alone is enough: Update works through the
  // remaining steps and starts the pilot itself.
  if (car && Driving(*gm)) return StartPilot(*car);
  engine::Log::Info("autopilot: takes the level on from here");
  return true;
}

bool StuntAutopilotOn() {
  engine::GameObject* car = CarInPlay();
  auto* pilot = car ? car->GetComponent<vehicle::Autopilot>() : nullptr;
  return gRunOn || (pilot && pilot->enabled());
}

bool StuntAutopilotRunOn() {
  return gRunOn;
}

// Every step returns after acting, so at most one is taken per frame and the order of the tests is
// their priority.
void StuntAutopilotRun::Update() {
  game::IngameManager* gm = Manager();
  if (!gRunOn || !gm) return;
  for (const auto& skip : gm->HulkSkipButton)
    if (Shown(skip) && !introSkipped_) {
      // Latched before the call, so a button that is still visible on the next frame is not
      // pressed a second time.
      introSkipped_ = true;
      gm->Skip_VeryBeginningAnimation();
      return;
    }
  if (gm->levelscript && Shown(gm->levelscript->AnimStartingLvl)) {
    gm->Skip_StartingAnim_Of_Lvls();
    return;
  }
  if (OnFoot(*gm)) {
    WalkToTheDoor(*gm);
    return;
  }
  if (Shown(gm->cameraAnimation123)) {
    gm->Skip_ForCameraAnimation123();
    return;
  }
  if (Shown(gm->SkipButton)) {
    gm->SkipBtn();
    return;
  }
  if (Driving(*gm) && !gm->countingDown()) {
    auto* pilot = gm->Player->GetComponent<vehicle::Autopilot>();
    // Checked on each driving frame, so a pilot that was disabled in the meantime is started again
    // while the run is on.
    if (!pilot || !pilot->enabled()) StartPilot(*gm->Player);
    return;
  }
  if (Shown(gm->MissionCompletePanel) && !nextPressed_) {
    if (Shown(gm->modeDialogue)) gm->DeactivatePanel(gm->modeDialogue);
    nextPressed_ = true;
    gm->NextLevel();
  }
}

// Turns toward the driver's door and walks; gets in once the button is up.
void StuntAutopilotRun::WalkToTheDoor(game::IngameManager& gm) {
  engine::GameObject* walker = gm.PlayerCharacterObjects[0].Get();
  auto* legs = walker ? walker->GetComponent<WalkingCharacter>() : nullptr;
  if (!legs) return;
  if (Shown(gm.CarEnterBtn)) {
    // The inputs keep their last values until changed, so they are zeroed before the driver gets
    // in.
    legs->forwardInput = legs->turnInput = 0;
    gm.PlayerEnter_in_Car();
    return;
  }
  const auto* car = gm.CarScript();
  // A car without a door marker is approached at its own origin.
  const engine::GameObject* door = car && car->doorMarker ? car->doorMarker.Get() : gm.Player.Get();
  engine::Vector3 to = door->transform.Position() - walker->transform.Position();
  to.y = 0;
  // Normalizing a vector of zero length further down would give no usable direction.
  if (glm::length(to) < 0.05f) return;
  const engine::Vector3 ahead = walker->transform.Forward();
  // With the heading (0, 0, 1) and the door toward (-1, 0, 0), this gives 0 * 0 - 1 * -1 = 1, so
  // the door is on the left and turnInput becomes -1.
  const float side = ahead.x * to.z - ahead.z * to.x;  // left of the heading when positive
  const float facing =
      glm::dot(glm::normalize(to), glm::normalize(engine::Vector3{ahead.x, 0, ahead.z}));
  legs->turnInput = side > 0 ? -1.0f : 1.0f;
  // A cosine of 0.97 is about 14 degrees off; inside that the turn drops to a fifth, which damps
  // swinging from side to side.
  if (facing > 0.97f) legs->turnInput *= 0.2f;
  // A cosine of 0.7 is about 45 degrees; with the door farther off the heading than that, the
  // driver turns on the spot.
  legs->forwardInput = facing > 0.7f ? 1.0f : 0.0f;
}

// Clears the last input given, so that the driver does not walk on with nobody steering him.
void StuntAutopilotRun::OnDisable() {
  game::IngameManager* gm = Manager();
  engine::GameObject* walker = gm ? gm->PlayerCharacterObjects[0].Get() : nullptr;
  if (auto* legs = walker ? walker->GetComponent<WalkingCharacter>() : nullptr)
    legs->forwardInput = legs->turnInput = 0;
}

}  // namespace content
