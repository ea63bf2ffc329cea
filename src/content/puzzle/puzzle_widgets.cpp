/*
 * Supplies what the puzzle's screens share: the portrait canvas, the config and sound objects, the
 * bottom bar and the title. A screen calls PuzzleServices once and then puts the bar and titles on
 * the canvas from PortraitCanvas. The bar's sound button reaches the sound manager through its
 * static instance rather than a passed reference, and its caption comes from the stored
 * preference.
 */
#include "content/puzzle/puzzle_widgets.h"

#include "content/settings/links.h"
#include "content/sound/scene_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "game/ads/adds.h"
#include "game/modes/puzzle/game_config.h"
#include "game/modes/puzzle/portrait_screen.h"
#include "game/modes/puzzle/prefs.h"
#include "game/modes/puzzle/puzzle_home.h"
#include "game/modes/puzzle/sound_manager.h"

namespace content::puzzle {

using namespace content::menu;

namespace {

// The puzzle's scene values.
constexpr int kRewardedVideoAmount = 3;
constexpr float kAdPeriod = 60;
constexpr float kRewardedVideoPeriod = 30;

// Each clip gets a child object and source of its own, so one sound need not cut off another.
// Nothing starts by itself, music included; the music flag only makes the source loop.
engine::Ref<engine::AudioSource> Sound(engine::GameObject& parent, const char* name,
                                       const char* clip, bool music = false) {
  engine::GameObject& g = parent.AddChild(name);
  auto& source = g.AddComponent<engine::AudioSource>();
  source.clip = clip;
  source.loop = music;
  source.playOnAwake = false;
  return engine::Ref<engine::AudioSource>(source);
}

// Reads the preference on every call, so calling it again after a toggle gives the new caption.
std::string SoundLabel() {
  return game::Prefs::soundEnabled() ? "Sound: on" : "Sound: off";
}

}  // namespace

// Besides the canvas itself, this attaches the advert and portrait components, so a screen built
// on it needs no setup of its own for those. The backdrop takes no pointer input.
engine::GameObject& PortraitCanvas(engine::Scene& scene, const std::string& name) {
  engine::Canvas& canvas = engine::MakeCanvas(scene, name);
  canvas.referenceResolution = {kWidth, kHeight};
  // Height decides the scale, so the whole column fits any screen wider than 9:16.
  canvas.matchWidthOrHeight = 1;
  engine::MakePanel(canvas.gameObject(), "Backdrop", palette::kSky).raycastTarget = false;
  canvas.gameObject().AddComponent<game::Adds>();
  canvas.gameObject().AddComponent<game::PortraitScreen>();
  return canvas.gameObject();
}

// Creates new GameConfig and SoundManager objects on every call, so it belongs once in each scene.
// The child objects carry the names of the fields they fill.
void PuzzleServices(engine::Scene& scene) {
  engine::GameObject& config = scene.CreateObject("GameConfig");
  auto& c = config.AddComponent<game::GameConfig>();
  c.rewardedVideoAmount = kRewardedVideoAmount;
  c.adPeriod = kAdPeriod;
  c.rewardedVideoPeriod = kRewardedVideoPeriod;
  c.unlockAllLevelForTesting = false;
  c.storeLink = Links().rateUs;

  engine::GameObject& sounds = scene.CreateObject("SoundManager");
  auto& s = sounds.AddComponent<game::SoundManager>();
  s.moveTileSound = Sound(sounds, "moveTileSound", "tile_slide_click");
  s.star1Sound = Sound(sounds, "star1Sound", "star1_collect");
  s.star2Sound = Sound(sounds, "star2Sound", "star2_reward");
  s.star3Sound = Sound(sounds, "star3Sound", "star3_complete");
  s.pathCompletedSound = Sound(sounds, "pathCompletedSound", "path_complete");
  s.hintSound = Sound(sounds, "hintSound", "hint_whoosh");
  s.scoreSound = Sound(sounds, "scoreSound", "score_pickup");
  s.goalSound = Sound(sounds, "goalSound", "goal_win");
  s.music = Sound(sounds, "music", "puzzle_music", true);
  // Comes last because it is handed the manager with all its sources already set.
  sound::WirePuzzleSounds(s);
}

// Expects a canvas laid out kWidth wide, which the bar spans. The PuzzleHome component goes on the
// canvas, not the bar, so a second bar on the same canvas would add a second one.
engine::GameObject& BottomBar(engine::GameObject& canvas) {
  engine::GameObject& bar =
      Box(canvas, "BottomBar", kBottom, {0, 60}, {kWidth, 120}, palette::kBar);
  bar.GetComponent<engine::Image>()->raycastTarget = false;
  engine::Button& home = ButtonAt(bar, "HomeButton", "Home", kLeft, {120, 0}, {200, 84});
  Bind(home, canvas.AddComponent<game::PuzzleHome>(), "Home");
  engine::Button& sound = ButtonAt(bar, "SoundButton", SoundLabel(), kRight, {-130, 0}, {220, 84});
  auto label = engine::Ref<engine::Text>(sound.gameObject().GetComponentInChildren<engine::Text>());
  // The toggle comes first so that the caption is read after the change. Without a sound manager
  // the setting stays as it was and the same caption is written again. The label is held as a
  // checked reference in case it is destroyed before the button.
  sound.AddListener([label] {
    if (game::SoundManager::instance) game::SoundManager::instance->ToggleSound();
    if (label) label->SetText(SoundLabel());
  });
  return bar;
}

// Hangs from the top edge, so a lower title needs a more negative y. The width leaves 20 units
// free on each side.
engine::GameObject& Title(engine::GameObject& canvas, const std::string& text, float y) {
  return Label(canvas, "Title", text, 58, kTop, {0, y}, {kWidth - 40, 80}, menu::palette::kText)
      .gameObject();
}

}  // namespace content::puzzle
