// Nitro boosts, the fuel and coin pickups and the other calls the car makes.
#include "engine/core/scene.h"
#include "engine/ui/image.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/ingame_manager_parts.h"
#include "game/modes/stunt/player_script.h"
#include "game/shell/level_data_script.h"
#include "game/shell/memory_tiers.h"
#include "game/shell/pause_controller.h"
#include "kits/fx/particle_emitter.h"
#include "kits/fx/radial_blur.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_buttons.h"

namespace game {

using stunt_detail::MemoryAbove;
using stunt_detail::Show;

namespace {
// The limits are in megabytes and `MemoryAbove` is strict, so a device exactly at a limit goes
// without that effect.
constexpr int kBlurMemoryMB = memory::kFullDetailMB;
constexpr int kNitroObjectMemoryMB = memory::kRewardedAdvertsMB;
constexpr int kFuelFullMemoryMB = memory::kAdvertsMB;

}  // namespace

// Starts a boost that lasts until `UseNitroStop` is called; `NitroButton` schedules that call. The
// sound, blur, flames and nitro object are optional, and the boost works without them.
void IngameManager::UseNitro() {
  if (boostersound) boostersound->Play();
  if (blurradial && MemoryAbove(kBlurMemoryMB)) blurradial->SetEnabled(true);
  useNitro = true;
  if (PlayerScript* ps = CarScript())
    for (const auto& f : ps->nos)
      if (f) f->Play();
  // On a hurdle level this lifts the speed from 170 to 250 and the torque from 1500 to 3000. Each
  // value changed here has to be put back in `UseNitroStop`.
  if (vehicle::CarController* car = CarControl()) {
    car->SetDriveType(1);
    car->maxspeed = 250;
    car->maxEngineTorque = 3000;
  }
  if (mobilebuttons) mobilebuttons->nitro.SetValue(5);
  if (PlayerScript* ps = CarScript(); ps && MemoryAbove(kNitroObjectMemoryMB)) Show(ps->NOS, true);
  // The button's pulse stops while the boost burns; it is back 20 s later.
  Show(NOS, false);
  Invoke("ShowNitroButtonAgain", 20);
}

// The stronger boost, with speed 300 and torque 5000. It leaves the nitro button alone and
// schedules no end, so the caller has to see to it that `UseNitroStop` follows.
void IngameManager::UseSupperNitro() {
  if (boostersound) boostersound->Play();
  if (blurradial && MemoryAbove(kBlurMemoryMB)) blurradial->SetEnabled(true);
  useNitro = true;
  if (vehicle::CarController* car = CarControl()) {
    car->SetDriveType(2);
    car->maxspeed = 300;
    car->maxEngineTorque = 5000;
  }
  if (mobilebuttons) mobilebuttons->nitro.SetValue(5);
  if (PlayerScript* ps = CarScript(); ps && MemoryAbove(kNitroObjectMemoryMB)) Show(ps->NOS, true);
}

// Ends either boost. The speed comes from the value `SpawnCar` saved, while drive type and torque
// are written out again: 2 and 1500 for hurdle levels, as in `TuneCar`, and 1 and 500 for
// mega-ramp levels.
void IngameManager::UseNitroStop() {
  if (blurradial && MemoryAbove(kBlurMemoryMB)) blurradial->SetEnabled(false);
  useNitro = false;
  if (PlayerScript* ps = CarScript())
    for (const auto& f : ps->nos)
      if (f) f->Stop();
  if (vehicle::CarController* car = CarControl()) {
    car->SetDriveType(StuntMode_New_Bool ? 2 : 1);
    car->maxspeed = Original_CarSpeed;
    car->maxEngineTorque = StuntMode_New_Bool ? 1500 : 500;
  }
  if (mobilebuttons) mobilebuttons->nitro.SetValue(0);
  // Uses the same limit as the start of the boost, so the object is hidden on just those devices
  // that showed it.
  if (PlayerScript* ps = CarScript(); ps && MemoryAbove(kNitroObjectMemoryMB)) Show(ps->NOS, false);
}

// The boost burns for 3 s, and the button returns 20 s after the press, which is 17 s after the
// boost ends.
void IngameManager::NitroButton() {
  UseNitro();
  Invoke("UseNitroStop", 3);
}

void IngameManager::ShowNitroButtonAgain() {
  Show(NOS, true);
}

void IngameManager::IncreasingFuelOfCar() {
  if (levelscript && levelscript->FuelImg) {
    engine::Image& gauge = *levelscript->FuelImg;
    // The gain grows with what is left: the new fill is twice the old one plus 0.3, cut off at 1.
    // An empty gauge goes to 0.3, 0.2 goes to 0.7, and from 0.35 up the gauge is full.
    gauge.fillAmount = engine::Clamp01(gauge.fillAmount + (gauge.fillAmount + 0.3f));
  }
  // Only the notice depends on memory; the fuel is already in and the sound plays either way.
  if (MemoryAbove(kFuelFullMemoryMB)) {
    Show(FuelFull, true);
    Invoke("HideFuelFull", 2);
  }
  if (powersound) powersound->Play();
}

void IngameManager::HideFuelFull() {
  Show(FuelFull, false);
}

void IngameManager::ShowConfettiCoins() {
  if (!ConfettiCoinsEffect || !Player) return;
  // The effect is moved before it is switched on, so the burst does not show at its previous
  // place. The offset is along the world's x axis, whichever way the car faces.
  ConfettiCoinsEffect->transform.SetPosition(Player->transform.Position() +
                                             engine::Vector3{-5, 0, 0});
  ConfettiCoinsEffect->SetActive(true);
  if (auto* burst = ConfettiCoinsEffect->GetComponent<fx::ParticleEmitter>()) burst->Emit(40);
  Invoke("HideConfettiCoins", 2);
}

void IngameManager::HideConfettiCoins() {
  Show(ConfettiCoinsEffect, false);
}

// A hint for the turns ahead; left up for good it would cover the road.
void IngameManager::showleftRightButtons() {
  for (const auto& b : right_leftBtns) Show(b, true);
  // Drops the hide from an earlier call, so a second hint gets its full time and is not cut short
  // by the first one's timer.
  CancelInvoke("HideLeftRightButtons");
  Invoke("HideLeftRightButtons", kLeftRightHintSeconds);
}

void IngameManager::HideLeftRightButtons() {
  for (const auto& b : right_leftBtns) Show(b, false);
}

void IngameManager::Activating_Hiding_MoveUPwards_GameObjects() {
  if (!IsGameScene() || !levelscript) return;
  for (const auto& g : levelscript->MOveUpwards)
    if (g && !g->activeSelf()) g->SetActive(true);
}

void IngameManager::spawnBullets() {
  // Without a spawn point, or with a prefab that has no `build`, no shot is made.
  if (!bulletSpawn_Point || !bullet.build) return;
  engine::GameObject& shot =
      engine::Instantiate(bullet, *gameObject().scene(), bulletSpawn_Point->transform.Position(),
                          bulletSpawn_Point->transform.Rotation());
  // Each shot is removed after 7 s, so that shots do not pile up in the scene.
  engine::Destroy(&shot, 7);
}

void IngameManager::ResetCar() {
  // The car's script is looked up when the callback runs, not when the button is pressed, and a
  // car without one is left as it is.
  PauseController::ResetCar([this] {
    if (PlayerScript* ps = CarScript()) ps->Respawn();
  });
}

}  // namespace game
