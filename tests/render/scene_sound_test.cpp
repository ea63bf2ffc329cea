// Every scene sounds like the game it is: the mix of each kind of scene is
// rendered headless into buffers and listened to.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/harness/game_host.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "game/modes/puzzle/sound_manager.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/modes/stunt/stunt_host.h"
#include "game/shell/volume_settings.h"
#include "kits/bike/bike_controller.h"
#include "kits/bike/bike_user_input.h"
#include "kits/vehicle/car_controller.h"
#include "kits/vehicle/car_user_input.h"
#include "render/audio/audio_output.h"
#include "render/frontend/frontend.h"

namespace {

// Counts stereo frames, not samples: one step fills 735 * 2 = 1470 values.
constexpr int kFramesPerStep = 735;  // 1/60 s at 44.1 kHz

// Loudness over both channels in 16-bit sample units, so {300, -300} gives 300. A result of
// exactly 0 means every sample is zero, which the silence checks rely on.
double Rms(const std::vector<int16_t>& mix) {
  double sum = 0;
  for (int16_t v : mix) sum += static_cast<double>(v) * v;
  return mix.empty() ? 0 : std::sqrt(sum / static_cast<double>(mix.size()));
}

// The lowest tone of the left channel, Hz, by autocorrelation: of the lags
// between 25 and 400 Hz, the shortest that matches the sound almost as well
// as the best one, so a whole number of periods is not taken for one.
double Pitch(const std::vector<int16_t>& mix) {
  // The mix interleaves left and right, so half its size is the frame count. At most the last 8192
  // frames are used; the 12 steps the callers record give 8820.
  const size_t n = std::min<size_t>(mix.size() / 2, 8192);
  // Lags are periods in frames: 1764 for 25 Hz and 110 for 400 Hz.
  const size_t longest = 44100 / 25, shortest = 44100 / 400;
  // Too short a mix gives 0. The check also keeps the unsigned subtraction for the window below
  // from wrapping.
  if (n < longest * 2) return 0;
  // With 8192 frames the window is 6426, so the furthest read, 6425 + 1765 = 8190, stays inside x.
  const size_t start = mix.size() / 2 - n, window = n - longest - 2;
  std::vector<double> x(n);
  for (size_t i = 0; i < n; ++i) x[i] = mix[(start + i) * 2];
  double e0 = 0;
  for (size_t i = 0; i < window; ++i) e0 += x[i] * x[i];
  std::vector<double> r(longest + 2, 0);
  // Goes one lag past the longest so that the last candidate has a right-hand neighbour to be
  // compared with.
  for (size_t lag = shortest; lag <= longest + 1; ++lag) {
    double c = 0, e = 0;
    for (size_t i = 0; i < window; ++i) {
      c += x[i] * x[i + lag];
      e += x[i + lag] * x[i + lag];
    }
    // Dividing by both energies makes the score depend on shape and not loudness: 1 is a perfect
    // match. A stretch with no energy scores 0 instead of dividing by zero.
    r[lag] = e > 0 && e0 > 0 ? c / std::sqrt(e * e0) : 0;
  }
  const double best = *std::max_element(r.begin(), r.end());
  // A 100 Hz tone repeats at lag 441 and again at 882. Taking the first local peak within 90% of
  // the best gives 100 Hz, where the best alone might give 50.
  for (size_t lag = shortest + 1; lag <= longest; ++lag)
    if (r[lag] >= best * 0.9 && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1])
      return 44100.0 / static_cast<double>(lag);
  return 0;
}

// Runs the game and its mixer in step. A test gets a host from Start, or points `host` at one it
// owns itself, and then each Play call moves both forward, so successive calls hear successive
// moments.
class SceneSound : public ::testing::Test {
 protected:
  // Runs once before the first SetUp, so SDL finds the dummy driver already chosen when the output
  // opens and no sound card is needed.
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

  void SetUp() override { ASSERT_TRUE(out.Open(render::AudioOutput::Target::Buffer)); }
  void NewHost() {
    // The old drivers steer vehicles of the previous host, so they go before it is replaced.
    drivers.clear();
    owned = std::make_unique<app::GameHost>();
    host = owned.get();
  }
  engine::Audio& Audio() { return host->engine().Get<engine::Audio>(); }

  void Start(const char* scene) {
    NewHost();
    // As every run after the first: sound switched on, the volume saved.
    host->SetInt("SoundControl", 1);
    host->SetFloat("SoundValue", 1);
    // The output outlives each host, so every new host's Audio has to have its clips registered
    // again.
    out.RegisterClips(Audio());
    ASSERT_TRUE(host->Start(scene).ok) << scene;
  }

  // `steps` frames of the game, each followed by its 1/60 s of the mix.
  std::vector<int16_t> Play(int steps, const std::string& solo = {}) {
    std::vector<int16_t> mix;
    std::vector<int16_t> frame(kFramesPerStep * 2);
    for (int i = 0; i < steps; ++i) {
      // Drivers run before every frame, so a held throttle is in place when the game reads it,
      // even if the last frame changed it.
      for (const auto& drive : drivers) drive();
      host->Frames(1);
      out.Sync(Audio());
      // Naming a clip in `solo` narrows the mix to it; the default leaves the whole mix. Sync
      // comes first so that the frame just played is what gets rendered.
      out.Render(frame.data(), kFramesPerStep, solo);
      mix.insert(mix.end(), frame.begin(), frame.end());
    }
    return mix;
  }

  // The car the player drives: the one tagged "Player" nearest the camera.
  vehicle::CarController* PlayerCar() {
    vehicle::CarController* best = nullptr;
    float nearest = 1e9f;
    const engine::Camera* cam = engine::Camera::main();
    for (engine::Scene* s : host->engine().Scenes().LoadedScenes())
      for (const auto& root : s->Roots())
        for (auto* car : root->GetComponentsInChildren<vehicle::CarController>()) {
          if (car->gameObject().tag != "Player") continue;
          // Without a camera every distance is 0, and the strict comparison below then keeps the
          // first tagged car.
          const float d =
              cam ? glm::length(car->transform().Position() - cam->transform().Position()) : 0.0f;
          if (d < nearest) nearest = d, best = car;
        }
    return best;
  }

  // Holds the throttle down, whatever the player's input says.
  void Floor(vehicle::CarController& car) {
    // The input component is switched off so that it cannot write over the throttle the driver
    // sets.
    if (auto* input = car.GetComponent<vehicle::CarUserInput>()) input->SetEnabled(false);
    // The driver may outlive the car, so it holds a Ref and checks it on each call.
    engine::Ref<vehicle::CarController> ref(car);
    drivers.emplace_back([ref] {
      if (!ref) return;
      ref->canControl = true;
      ref->controls = {};
      ref->controls.throttle = 1;
    });
  }

  // A wall dropped just ahead of the vehicle, met at speed.
  void Crash(engine::GameObject& vehicle) {
    engine::GameObject& wall = vehicle.scene()->CreateObject("SoundTestWall");
    // The wall is 1 thick and centred 4.5 ahead, so its near face is 4 from the vehicle's origin.
    // At 16 a second that takes a quarter of a second, about 15 frames, well inside the 25 the
    // caller listens to.
    wall.transform.SetPosition(vehicle.transform.Position() + vehicle.transform.Forward() * 4.5f +
                               engine::Vector3{0, 1, 0});
    wall.transform.SetRotation(vehicle.transform.Rotation());
    wall.AddComponent<engine::BoxCollider>().SetSize({8, 3, 1});
    if (auto* body = vehicle.GetComponent<engine::Rigidbody>())
      body->SetVelocity(vehicle.transform.Forward() * 16.0f);
  }

  // A button that stays on this screen: its click is heard, nothing leaves.
  engine::Button* StayingButton() {
    for (engine::Scene* s : host->engine().Scenes().LoadedScenes())
      for (const auto& root : s->Roots())
        for (auto* b : root->GetComponentsInChildren<engine::Button>()) {
          // Names are matched in lower case and anywhere in the word, which errs towards skipping:
          // "ok" also rules out "Book". If no button is left the result is null, and ButtonClicks
          // reports it.
          std::string name = b->gameObject().name;
          std::transform(name.begin(), name.end(), name.begin(), ::tolower);
          bool leaves = false;
          for (const char* w :
               {"pause",  "home", "restart", "next",  "menu",  "exit",   "back", "mode",
                "quit",   "play", "skip",    "reset", "start", "ok",     "yes",  "level",
                "select", "race", "derby",   "stunt", "bike",  "puzzle", "car"})
            leaves |= name.find(w) != std::string::npos;
          if (!leaves && b->interactable && b->isActiveAndEnabled()) return b;
        }
    return nullptr;
  }

  // Other vehicles' engines fall silent, so the mix holds this one's alone.
  void HearOnly(engine::GameObject& vehicle) {
    // Vehicles can share an engine clip, so soloing by clip name would not tell them apart. Only
    // the direct parent is compared: an EngineSound sitting deeper inside this vehicle would be
    // muted too.
    for (engine::Scene* s : host->engine().Scenes().LoadedScenes())
      for (const auto& root : s->Roots())
        for (auto* src : root->GetComponentsInChildren<engine::AudioSource>(true)) {
          const engine::Transform* p = src->transform().Parent();
          if (p && &p->gameObject() != &vehicle && src->gameObject().name == "EngineSound")
            src->mute = true;
        }
  }

  std::string MusicClip() {
    for (const engine::Voice& v : Audio().ActiveVoices())
      if (v.bus == engine::AudioBus::Music) return v.clip;
    return {};
  }

  // The checks every driving scene passes.
  void DrivingSoundsAreHeard(engine::GameObject& vehicle, const std::string& engineClip,
                             const std::function<void()>& drive) {
    // The clip's name is taken while the music still plays, since the later checks need it after
    // the music is off.
    const std::string music = MusicClip();
    EXPECT_FALSE(music.empty()) << "no music plays";
    if (!music.empty()) {
      EXPECT_GT(Rms(Play(20, music)), 200) << music;
    }

    HearOnly(vehicle);
    // Idle must be recorded before drive(), which adds a driver that stays for the rest of the
    // checks.
    const auto slow = Play(12, engineClip);
    drive();
    EXPECT_GT(Rms(slow), 150) << "no engine at idle";
    // 150 steps give the vehicle 2.5 seconds to gather speed.
    Play(150);
    const auto fast = Play(12, engineClip);
    EXPECT_GT(Rms(fast), 150) << "no engine while driving";
    // An idle of 40 Hz has to rise above 46 Hz.
    EXPECT_GT(Pitch(fast), Pitch(slow) * 1.15) << "the engine does not rise with speed";

    Crash(vehicle);
    EXPECT_GT(Rms(Play(25, "impact")), 200) << "the hit is not heard";

    // Music off: the engines go on, the music is gone.
    game::ApplyMusicVolume(0);
    // These two steps are thrown away, giving the new volume time to reach the mix before exact
    // silence is demanded.
    Play(2);
    if (!music.empty()) {
      EXPECT_EQ(Rms(Play(10, music)), 0);
    }
    EXPECT_GT(Rms(Play(10, engineClip)), 100);
    // Sound off as well: nothing is heard at all.
    game::ApplySoundVolume(0);
    Play(2);
    EXPECT_EQ(Rms(Play(10)), 0);
    // Sound back, music still off: the engine is back and the music is not.
    game::ApplySoundVolume(1);
    Play(2);
    EXPECT_GT(Rms(Play(10, engineClip)), 100);
    if (!music.empty()) {
      EXPECT_EQ(Rms(Play(10, music)), 0);
    }
  }

  void ButtonClicks() {
    engine::Button* b = StayingButton();
    ASSERT_TRUE(b) << "no button to click";
    // The click comes before Play's first frame, so its sound falls within the six steps that
    // follow.
    host->engine().RunOutsideFrame([&] { b->Click(); });
    EXPECT_GT(Rms(Play(6)), 100) << b->gameObject().name << " clicks silently";
    game::ApplySoundVolume(0);
    host->engine().RunOutsideFrame([&] { b->Click(); });
    Play(2);
    game::ApplyMusicVolume(0);
    Play(2);
    EXPECT_EQ(Rms(Play(6)), 0);
    // Both volumes go back up, as DrivingSoundsAreHeard leaves the music off.
    game::ApplySoundVolume(1);
    game::ApplyMusicVolume(1);
  }

  // Members are destroyed in reverse order: the drivers go first, then the host, and the output
  // last.
  render::AudioOutput out{render::Frontend::AssetsDir() / "sounds"};
  std::unique_ptr<app::GameHost> owned;
  app::GameHost* host = nullptr;
  std::vector<std::function<void()>> drivers;
};

TEST_F(SceneSound, AStuntLevelHasEnginesHitsCoinsClicksAndItsMusic) {
  StuntHost s;
  // The host belongs to the local StuntHost, so `owned` stays empty, and the clips are registered
  // here because Start is not used.
  host = &s.Hurdle(1).Start();
  out.RegisterClips(Audio());
  s.SkipIntro();
  s.GetInAndDrive();
  engine::GameObject& car = *s.Gm().Player;
  // The car put on the track's first coin picks it up, and it is heard.
  engine::GameObject* coin = s.Object("Coin");
  ASSERT_TRUE(coin) << "the level has no coin";
  // Read before the car is moved, so that the pickup shows as a rise whatever the count was.
  const int coins = s.Gm().GoldCoins;
  car.transform.SetPosition(coin->transform.Position() - engine::Vector3{0, 0.5f, 0});
  // Soloing the pickup clip keeps the engine and music from passing for the coin.
  const auto pickup = Play(12, s.Gm().powersound->clip);
  EXPECT_GT(s.Gm().GoldCoins, coins) << "the coin was not picked up";
  EXPECT_GT(Rms(pickup), 150) << "the coin is silent";
  DrivingSoundsAreHeard(car, "engine_load",
                        [&] { Floor(*car.GetComponent<vehicle::CarController>()); });
  ButtonClicks();
}

TEST_F(SceneSound, ADerbyRaceAndTheFreeModeSoundAlike) {
  for (const char* scene : {"DerbyMode", "SecondMode", "CarFreeMode"}) {
    SCOPED_TRACE(scene);
    Start(scene);
    // The race's lights go green after its fly-over.
    host->Wait(std::string(scene) == "SecondMode" ? 14 : 4);
    vehicle::CarController* car = PlayerCar();
    ASSERT_TRUE(car) << "no player car";
    DrivingSoundsAreHeard(car->gameObject(), "engine_load", [&] { Floor(*car); });
    ButtonClicks();
  }
}

TEST_F(SceneSound, TheCityAndItsRacesHaveTrafficMusicAndClicks) {
  for (const char* scene : {"OpenWorld", "NightRaceTrack", "Day TimeGreenLand"}) {
    SCOPED_TRACE(scene);
    Start(scene);
    host->Wait(4);
    vehicle::CarController* car = PlayerCar();
    ASSERT_TRUE(car) << "no player car";
    DrivingSoundsAreHeard(car->gameObject(), "engine_load", [&] { Floor(*car); });
    ButtonClicks();
  }
}

TEST_F(SceneSound, TheBikeRidesWithItsOwnEngine) {
  for (const char* scene : {"BikeMode", "BikeFreeMode"}) {
    SCOPED_TRACE(scene);
    Start(scene);
    host->Wait(4);
    bike::BikeController* bike = nullptr;
    for (engine::Scene* s : host->engine().Scenes().LoadedScenes())
      for (const auto& root : s->Roots())
        for (auto* b : root->GetComponentsInChildren<bike::BikeController>()) bike = b;
    ASSERT_TRUE(bike);
    // This scene is skipped ahead first; BikeFreeMode is ridden straight away.
    if (std::string(scene) == "BikeMode") {
      EXPECT_TRUE(host->Call("BikeModeManager.SkipBtn").ok);
      host->Wait(1);
    }
    // Does for the bike what Floor does for a car, through the bike's own input and control types.
    DrivingSoundsAreHeard(bike->gameObject(), "bike_engine_load", [&] {
      if (auto* input = bike->GetComponent<bike::BikeUserInput>()) input->SetEnabled(false);
      engine::Ref<bike::BikeController> ref(*bike);
      drivers.emplace_back([ref] {
        if (!ref) return;
        ref->activeControl = true;
        ref->controls = {};
        ref->controls.throttle = 1;
      });
    });
    ButtonClicks();
  }
}

TEST_F(SceneSound, TheMenuPlaysItsMusicAndClicks) {
  Start("MainMenu");
  host->Wait(2);
  const std::string music = MusicClip();
  ASSERT_FALSE(music.empty());
  EXPECT_GT(Rms(Play(20, music)), 200);
  ButtonClicks();
  game::ApplyMusicVolume(0);
  Play(2);
  // Soloes nothing: with the music off the whole menu must be silent, although sound is still on.
  EXPECT_EQ(Rms(Play(10)), 0);
}

TEST_F(SceneSound, ThePuzzleSoundsThroughItsOwnSwitch) {
  Start("Main");
  host->Wait(1);
  game::SoundManager* sounds = game::SoundManager::instance.Get();
  ASSERT_TRUE(sounds);
  sounds->PlayMusic();
  game::PlayPuzzleSound(&game::SoundManager::scoreSound);
  // One step passes before listening, so the sounds just started have reached the mix.
  Play(1);
  EXPECT_GT(Rms(Play(10, sounds->scoreSound->clip)), 150) << "a collected star is silent";
  EXPECT_GT(Rms(Play(20, sounds->music->clip)), 150) << "no puzzle music";
  game::ApplyMusicVolume(0);
  game::PlayPuzzleSound(&game::SoundManager::moveTileSound);
  Play(1);
  // Turning the music off must leave the effects audible, so both are measured after the same
  // change.
  EXPECT_GT(Rms(Play(6, sounds->moveTileSound->clip)), 150);
  EXPECT_EQ(Rms(Play(10, sounds->music->clip)), 0);
}

}  // namespace
