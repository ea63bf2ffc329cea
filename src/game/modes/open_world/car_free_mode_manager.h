#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/async_operation.h"
#include "engine/core/engine.h"
#include "engine/graphics/camera.h"
#include "engine/ui/slider.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/vehicle_buttons.h"
#include "kits/vehicle/vehicle_camera.h"

namespace game {

// The "CarFreeMode" scene's controller: the garage car on an open ground with
// no goals, a nitro boost, a reset, pause with an interstitial, the control
// scheme, the volume sliders and the way out.
class CarFreeModeManager : public engine::Component {
  TR_COMPONENT(CarFreeModeManager, engine::Component)
 public:
  static engine::Ref<CarFreeModeManager> instance;

  std::vector<engine::Prefab> carPrefabs;
  engine::Ref<engine::GameObject> carSpawnPoint;
  engine::Ref<vehicle::VehicleCamera> playerCamera;
  engine::Ref<vehicle::VehicleButtons> mobilebuttons;
  // The camera whose radial blur is the boost's filter.
  engine::Ref<engine::Camera> blurradial;
  engine::Ref<engine::AudioSource> boostersound;
  engine::Ref<engine::GameObject> pauseMenu, loadingScreen;
  engine::Ref<engine::Slider> LoadingBar, sound, music;

  int carIndex = 0;
  engine::Ref<vehicle::CarController> playerCar;
  float Original_CarSpeed = 0;
  float Original_CarTorque = 0;  // the created car's maximum engine torque
  bool useNitro = false;

  void Awake() override;
  void Start() override;
  void Update() override;

  void UseNitro();
  void UseNitroStop();
  void ResetCar();
  void Pause();
  void Resume();
  void ShowInter();
  void Menu();
  void Restart();
  // From the sliders, with their new value.
  void Musicvalue(float value);
  void SoundValue(float value);
  void SetButtonControls();
  void SetSteeringControls();
  void SettiltControls();

 private:
  void SpawnCar();
  void SetBlur(bool on);
  void PutCarBack();
  engine::Routine HideBannerTwice();
  engine::Routine LoadingSequence(std::string scene);
};

}  // namespace game
