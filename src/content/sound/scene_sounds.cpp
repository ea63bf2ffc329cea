/*
 * Gives the scenes their music, effects and button clicks. Each Wire function first applies the
 * saved volumes, then fills the sound fields of the scene's controller, making a source where the
 * builder left none, or makes sources of its own where the controller has no field. Except in the
 * puzzle, the last step binds a click or back sound to the buttons found in the scene. That step
 * sees just the buttons that exist at the time, so the screens must be built before the sounds are
 * wired.
 */
#include "content/sound/scene_sounds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

#include "content/sound/sound_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/menu/main_menu_manager.h"
#include "game/menu/menu_drivers.h"
#include "game/menu/menu_garage.h"
#include "game/modes/derby_race/derby_mode_igm.h"
#include "game/modes/derby_race/race_mode_igm.h"
#include "game/modes/open_world/bike_mode_manager.h"
#include "game/modes/open_world/car_free_mode_manager.h"
#include "game/modes/puzzle/sound_manager.h"
#include "game/modes/stunt/ingame_manager.h"
#include "game/shell/volume_settings.h"

namespace content::sound {

namespace {

using engine::AudioSource;
using engine::GameObject;
using SourceRef = engine::Ref<AudioSource>;

// Decides looping, self-starting and the audio bus together, so that a source cannot be given a
// mixed set.
enum class Kind { Effect, Music };

// Overwrites these four fields even on a source the builder made; the volume is left as it was.
void Tune(AudioSource& s, const char* clip, Kind kind) {
  s.clip = clip;
  s.loop = kind == Kind::Music;
  s.playOnAwake = kind == Kind::Music;
  s.bus = kind == Kind::Music ? engine::AudioBus::Music : engine::AudioBus::Sound;
}

// The field's source if the builder made one, else a new object named after
// the field; either way it plays `clip` on the setting its kind answers to.
void Fill(engine::Scene& scene, SourceRef& field, const char* name, const char* clip, Kind kind) {
  if (!field) field = SourceRef(scene.CreateObject(name).AddComponent<AudioSource>());
  Tune(*field, clip, kind);
}

// The same for a field whose sources live under `parent`.
void FillChild(GameObject& parent, SourceRef& field, const char* name, const char* clip,
               Kind kind) {
  if (!field) field = SourceRef(parent.AddChild(name).AddComponent<AudioSource>());
  Tune(*field, clip, kind);
}

// Music of a scene whose controller has no field for it.
void SceneMusic(engine::Scene& scene, const char* clip) {
  // Starts empty, so Fill makes a new object. The source belongs to that object in the scene and
  // outlives this local reference.
  SourceRef music;
  Fill(scene, music, "BackGroundMusic", clip, Kind::Music);
  music->volume = 0.5f;
}

// True when one of the words occurs anywhere in the name, whatever the name's case. The words
// themselves are not lowered and must be given in lower case: "MainMenuButton" matches "menu" but
// would not match "Menu".
bool NamedLike(std::string_view name, std::initializer_list<const char*> words) {
  std::string lower(name);
  // std::tolower is undefined for negative values other than EOF, which a plain char can hold,
  // hence the unsigned char.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::any_of(words.begin(), words.end(),
                     [&](const char* w) { return lower.find(w) != std::string::npos; });
}

// A button already wired to a sound keeps it.
bool SoundsAlready(const engine::Button& button) {
  // Either sign is enough: a binding whose target is an audio source, or an operation with "sound"
  // in its name. The bindings made below target a source, so a second pass over the same scene
  // adds no second click.
  return std::any_of(button.onClick.begin(), button.onClick.end(), [](const auto& b) {
    return dynamic_cast<const AudioSource*>(b.target.Get()) != nullptr ||
           NamedLike(b.op, {"sound"});
  });
}

// Every button of the scene clicks; those that lead back play the back sound.
// Names in `ownSound` play a sound of their own from the controller's code.
void ClickOnEveryButton(engine::Scene& scene, const SourceRef& click, const SourceRef& back,
                        std::initializer_list<const char*> ownSound = {}) {
  // Without a click sound nothing is bound, even if there is a back sound.
  if (!click) return;
  for (const auto& root : scene.Roots()) {
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
      const std::string& name = button->gameObject().name;
      if (SoundsAlready(*button) || (ownSound.size() > 0 && NamedLike(name, ownSound))) continue;
      // Judged by the object's name, not by what the button does: "PauseHomeButton" gets the back
      // sound, "ReplayLeaveButton" the click. If there is no back source, leaving buttons click
      // like the others.
      const bool leaving = NamedLike(name, {"back", "home", "close", "cancel", "exit", "menu"});
      const SourceRef& sound = leaving && back ? back : click;
      button->AddBinding(
          {engine::Ref<engine::Component>(*sound), "PlayOneShot", engine::Arg(sound->clip)});
    }
  }
}

// Both sources are filled before the buttons are bound, since the binding needs the source and its
// clip.
void Buttons(engine::Scene& scene, SourceRef& click, SourceRef& back) {
  Fill(scene, click, "ButtonClickSound", clips::kClick, Kind::Effect);
  Fill(scene, back, "ButtonBackSound", clips::kBack, Kind::Effect);
  ClickOnEveryButton(scene, click, back);
}

}  // namespace

void WireMenuSounds(engine::Scene& scene, game::MainMenuManager& menu) {
  game::ApplySavedVolumes();
  Fill(scene, menu.BackGroundMusic, "BackGroundMusic", clips::kMenuMusic, Kind::Music);
  Fill(scene, menu.ButtonClickSound, "ButtonClickSound", clips::kClick, Kind::Effect);
  menu.buttonSound = clips::kClick;
  Fill(scene, menu.ButtonBackSound, "ButtonBackSound", clips::kBack, Kind::Effect);
  // The arrow sounds sit in the garage and driver panels' controllers and not in the menu itself,
  // so those have to be in place by now.
  Fill(scene, menu.PanelController<game::MenuGarage>().carNextButtonClick, "carNextButtonClick",
       clips::kArrow, Kind::Effect);
  Fill(scene, menu.PanelController<game::MenuDrivers>().charNextButtonClick, "charNextButtonClick",
       clips::kArrow, Kind::Effect);
  // The arrows play their own sound from the menu's code.
  ClickOnEveryButton(scene, menu.ButtonClickSound, menu.ButtonBackSound, {"next", "prev"});
}

void WireStuntSounds(engine::Scene& scene, game::IngameManager& gm) {
  game::ApplySavedVolumes();
  Fill(scene, gm.BackGroundMusic, "BackGroundMusic", clips::kStuntMusic, Kind::Music);
  Fill(scene, gm.powersound, "powersound", clips::kCoin, Kind::Effect);
  Fill(scene, gm.boostersound, "boostersound", clips::kBooster, Kind::Effect);
  // The source starts with the first spin clip; the whole set goes into stuntsounds on the next
  // line, replacing what was there.
  Fill(scene, gm.SoundEffect_source, "SoundEffect_source", clips::kStuntSpins[0], Kind::Effect);
  gm.stuntsounds.assign(std::begin(clips::kStuntSpins), std::end(clips::kStuntSpins));
  Buttons(scene, gm.ButtonClickSound, gm.ButtonBackSound);
}

void WireDerbySounds(engine::Scene& scene, game::DerbyModeIGM& igm) {
  game::ApplySavedVolumes();
  Fill(scene, igm.BackGroundMusic, "BackGroundMusic", clips::kDerbyMusic, Kind::Music);
  Buttons(scene, igm.ButtonClickSound, igm.ButtonBackSound);
}

void WireRaceSounds(engine::Scene& scene, game::RaceModeIGM& race) {
  game::ApplySavedVolumes();
  Fill(scene, race.BackGroundMusic, "BackGroundMusic", clips::kRaceMusic, Kind::Music);
  Buttons(scene, race.ButtonClickSound, race.ButtonBackSound);
}

void WireOpenWorldSounds(engine::Scene& scene) {
  game::ApplySavedVolumes();
  SceneMusic(scene, clips::kCityMusic);
  // This scene's controller is not passed in, so the references are local and empty, and Buttons
  // makes both sources. The buttons' bindings keep pointing at them after the references are gone.
  SourceRef click, back;
  Buttons(scene, click, back);
}

void WireOpenWorldRaceSounds(engine::Scene& scene, bool night) {
  game::ApplySavedVolumes();
  // Night and day differ in the music alone; the buttons are wired the same way.
  SceneMusic(scene, night ? clips::kNightRaceMusic : clips::kDayRaceMusic);
  SourceRef click, back;
  Buttons(scene, click, back);
}

void WireBikeSounds(engine::Scene& scene, game::BikeModeManager& bike) {
  game::ApplySavedVolumes();
  Fill(scene, bike.BackGroundMusic, "BackGroundMusic", clips::kBikeMusic, Kind::Music);
  Buttons(scene, bike.ButtonClickSound, bike.ButtonBackSound);
}

void WireBikeFreeSounds(engine::Scene& scene) {
  game::ApplySavedVolumes();
  // The same clip as the bike levels, but played at SceneMusic's half volume, where WireBikeSounds
  // leaves the volume of its source alone.
  SceneMusic(scene, clips::kBikeMusic);
  SourceRef click, back;
  Buttons(scene, click, back);
}

void WireCarFreeSounds(engine::Scene& scene, game::CarFreeModeManager& free) {
  game::ApplySavedVolumes();
  // The booster has a field in the controller; the music and the button sounds have none here and
  // get sources of their own.
  Fill(scene, free.boostersound, "boostersound", clips::kBooster, Kind::Effect);
  SceneMusic(scene, clips::kFreeMusic);
  SourceRef click, back;
  Buttons(scene, click, back);
}

// Every puzzle sound goes through its manager, so its own switch silences
// them all; the buttons get no click of their own here.
void WirePuzzleSounds(game::SoundManager& s) {
  game::ApplySavedVolumes();
  // The sources become children of the manager's object and so share its lifetime.
  GameObject& root = s.gameObject();
  FillChild(root, s.moveTileSound, "moveTileSound", clips::kTileMove, Kind::Effect);
  FillChild(root, s.star1Sound, "star1Sound", clips::kStar1, Kind::Effect);
  FillChild(root, s.star2Sound, "star2Sound", clips::kStar2, Kind::Effect);
  FillChild(root, s.star3Sound, "star3Sound", clips::kStar3, Kind::Effect);
  FillChild(root, s.pathCompletedSound, "pathCompletedSound", clips::kPathComplete, Kind::Effect);
  FillChild(root, s.hintSound, "hintSound", clips::kHint, Kind::Effect);
  FillChild(root, s.scoreSound, "scoreSound", clips::kScore, Kind::Effect);
  FillChild(root, s.goalSound, "goalSound", clips::kGoal, Kind::Effect);
  // FillChild marks music to start by itself, so the flag has to be cleared after this call;
  // clearing it before would have no effect.
  FillChild(root, s.music, "music", clips::kPuzzleMusic, Kind::Music);
  // The manager starts its music itself, when the puzzle's switch allows.
  s.music->playOnAwake = false;
}

}  // namespace content::sound
