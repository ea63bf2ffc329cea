/*
 * Keeps the books on what is sounding: clip lengths, listener volume, looping or single sources,
 * and one-shots. Sources register through Track and hold their own play state, while one-shots
 * live here, tied to an owner or detached. At the start of each frame dead entries are dropped and
 * the rest move on by real time. Voices are worked out on request from that state, so volume and
 * mute changes show at once.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace engine {

// Lets static callers run without an engine: they get null and a logged error, and must check for
// it.
Audio* Audio::Current(std::string_view caller) {
  if (Engine::HasCurrent()) return &Engine::Current().Get<Audio>();
  Log::Errorf("{} with no engine running; ignored", caller);
  return nullptr;
}

// ---- clips -------------------------------------------------------------------

void Audio::RegisterClip(std::string name, float seconds) {
  if (name.empty() || !std::isfinite(seconds) || seconds <= 0) {
    Log::Errorf("Audio: clip '{}' of {} s not registered: it needs a name and a positive length",
                name, seconds);
    return;
  }
  clips_[std::move(name)] = seconds;
}

AudioClip Audio::Clip(std::string_view name) const {
  // An unregistered clip is still usable and gets the default length, so its playback ends like
  // any other.
  auto it = clips_.find(name);
  return {std::string(name), it == clips_.end() ? kDefaultClipLength : it->second};
}

bool Audio::HasClip(std::string_view name) const {
  return clips_.find(name) != clips_.end();
}

// ---- listener ------------------------------------------------------------------

void Audio::SetListenerVolume(float volume) {
  // clamp lets NaN through, and one such value would spoil every volume multiplied by it.
  if (std::isnan(volume)) {
    Log::Error("AudioListener: a volume that is not a number was refused");
    return;
  }
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

float Audio::Heard(float volume, bool muted, bool paused) const {
  if (muted || paused || paused_) return 0.0f;
  return std::clamp(volume, 0.0f, 1.0f) * listenerVolume_;
}

// ---- voices ----------------------------------------------------------------------

void Audio::Track(AudioSource& source) {
  // Registering twice is harmless; a second entry would advance the source twice per frame.
  for (const Ref<AudioSource>& s : sources_)
    if (s == &source) return;
  sources_.emplace_back(&source);
}

std::vector<Voice> Audio::ActiveVoices() const {
  std::vector<Voice> out;
  for (const Ref<AudioSource>& ref : sources_) {
    const AudioSource* s = ref.Get();
    if (!s || !s->playing_) continue;
    Voice v;
    v.id = s->voiceId_;
    v.clip = s->clip;
    v.object = s->gameObject().name;
    v.volume = Heard(s->ClampedVolume(), s->mute, s->paused_);
    v.time = s->time_;
    v.length = s->length_;
    v.loop = s->loop;
    v.paused = s->paused_ || paused_;
    out.push_back(std::move(v));
  }
  // An owned one-shot falls silent with its destroyed source, even before the next frame removes
  // it.
  for (const OneShot& shot : oneShots_)
    if (shot.detached || shot.owner) out.push_back(VoiceOf(shot));
  return out;
}

Voice Audio::VoiceOf(const OneShot& shot) const {
  Voice v;
  v.id = shot.id;
  v.clip = shot.clip;
  v.object = shot.object;
  v.time = shot.time;
  v.length = shot.length;
  v.oneShot = true;
  const AudioSource* owner = shot.owner.Get();
  const bool ownerPaused = owner && owner->paused_;
  // A detached sound has no source volume, so its scale alone counts. With an owner at 0.5, a
  // scale of 0.8 and the listener at 0.5, the result is 0.2.
  const float base = owner ? owner->ClampedVolume() : 1.0f;
  v.volume = Heard(base * shot.scale, owner && owner->mute, ownerPaused);
  v.paused = ownerPaused || paused_;
  return v;
}

std::vector<Voice> Audio::VoicesOf(std::string_view clip) const {
  std::vector<Voice> out = ActiveVoices();
  std::erase_if(out, [&](const Voice& v) { return v.clip != clip; });
  return out;
}

// Logs the volume at the start of the play, before mute and listener volume. The oldest entries go
// once the limit is passed.
void Audio::Record(const std::string& clip, const std::string& object, float volume, bool oneShot) {
  const TimeState& t = Engine::Current().GetTime();
  recent_.push_back({clip, object, volume, oneShot, t.frameCount, t.unscaledTime});
  while (recent_.size() > kRecentPlaysKept) recent_.pop_front();
}

void Audio::StartOneShot(AudioSource& owner, const std::string& clip, float volumeScale) {
  // A negative scale becomes silence, and so does NaN, because max keeps its first argument when
  // the comparison fails.
  const float scale = std::max(0.0f, volumeScale);
  oneShots_.push_back({NextVoiceId(), Ref<AudioSource>(&owner), false, clip,
                       owner.gameObject().name, scale, 0.0f, Clip(clip).length});
  Record(clip, owner.gameObject().name, owner.ClampedVolume() * scale, true);
}

void Audio::PlayDetached(const std::string& clip, float volume) {
  if (clip.empty() || std::isnan(volume)) {
    Log::Error("Audio: a detached sound needs a clip name and a volume; not played");
    return;
  }
  const float v = std::clamp(volume, 0.0f, 1.0f);
  oneShots_.push_back({NextVoiceId(), nullptr, true, clip, "", v, 0.0f, Clip(clip).length});
  Record(clip, "", v, true);
}

void Audio::StopOneShotsOf(const AudioSource& owner) {
  // Detached sounds are left to play out.
  std::erase_if(oneShots_, [&](const OneShot& s) { return !s.detached && s.owner == &owner; });
}

bool Audio::HasOneShotsOf(const AudioSource& owner) const {
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&](const OneShot& s) { return !s.detached && s.owner == &owner; });
}

// ---- the frame ---------------------------------------------------------------------

void Audio::OnBeginFrame() {
  // Cleared even while paused, so destroyed sources do not pile up.
  std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
  std::erase_if(oneShots_, [](const OneShot& s) { return !s.detached && !s.owner; });
  if (paused_) return;
  // The time since the last frame is what was heard before this frame runs.
  const float dt = Engine::Current().GetTime().unscaledDeltaTime;
  for (const Ref<AudioSource>& s : sources_)
    if (AudioSource* src = s.Get()) src->Advance(dt);
  AdvanceOneShots(dt);
}

void Audio::AdvanceOneShots(float dt) {
  for (OneShot& shot : oneShots_) {
    const AudioSource* owner = shot.owner.Get();
    // A paused owner freezes its one-shots where they are; detached ones have no owner and keep
    // running.
    if (!owner || !owner->paused_) shot.time += dt;
  }
  std::erase_if(oneShots_, [](const OneShot& s) { return s.time >= s.length; });
}

}  // namespace engine
