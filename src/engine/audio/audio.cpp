/*
 * Keeps the state of all sound and turns it into a list of voices for the front end. Sources
 * register through Track and hold their own playback state, while one-shots live here as entries
 * with an owner or detached. OnBeginFrame drops entries whose source is gone and moves the clocks
 * on; ActiveVoices then reads sources and one-shots and works out volume and pan at that moment,
 * so a changed setting shows in the next list without restarting anything.
 */
#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/graphics/camera.h"

namespace engine {

// Callers must check for null: it is how a call made without an engine turns into a logged no-op.
Audio* Audio::Current(std::string_view caller) {
  if (Engine::HasCurrent()) return &Engine::Current().Get<Audio>();
  Log::Errorf("{} with no engine running; ignored", caller);
  return nullptr;
}

// ---- clips -------------------------------------------------------------------

void Audio::RegisterClip(std::string name, float seconds) {
  // Zero, negative and non-finite lengths are refused because playback ends or wraps by comparing
  // its time with this length.
  if (name.empty() || !std::isfinite(seconds) || seconds <= 0) {
    Log::Errorf("Audio: clip '{}' of {} s not registered: it needs a name and a positive length",
                name, seconds);
    return;
  }
  // Sounds that started before their length was known take it now.
  for (const Ref<AudioSource>& ref : sources_)
    if (AudioSource* src = ref.Get(); src && src->clip == name) src->length_ = seconds;
  for (OneShot& shot : oneShots_)
    if (shot.clip == name) shot.length = seconds;
  // The name is moved from here, so this has to come after the loops that compare against it.
  clips_[std::move(name)] = seconds;
}

AudioClip Audio::Clip(std::string_view name) const {
  auto it = clips_.find(name);
  return {std::string(name), it == clips_.end() ? kDefaultClipLength : it->second};
}

bool Audio::HasClip(std::string_view name) const {
  return clips_.find(name) != clips_.end();
}

// ---- listener ------------------------------------------------------------------

void Audio::SetListenerVolume(float volume) {
  // Clamping does not remove a NaN, and one stored here would spread into every volume computed by
  // Heard. Infinities pass this test and clamp to 0 or 1.
  if (std::isnan(volume)) {
    Log::Error("AudioListener: a volume that is not a number was refused");
    return;
  }
  listenerVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

float Audio::busVolume(AudioBus bus) const {
  const int i = static_cast<int>(bus);
  // A bus value outside the enum's range is silent instead of reading past the array.
  return i >= 0 && i < kAudioBusCount ? busVolume_[i] : 0.0f;
}

void Audio::SetBusVolume(AudioBus bus, float volume) {
  const int i = static_cast<int>(bus);
  if (std::isnan(volume) || i < 0 || i >= kAudioBusCount) {
    Log::Error("Audio: a music or sound volume that is not a number was refused");
    return;
  }
  busVolume_[i] = std::clamp(volume, 0.0f, 1.0f);
}

float Audio::Heard(float volume, bool muted, bool paused, AudioBus bus) const {
  if (muted || paused || paused_) return 0.0f;
  // The factors multiply: a source at 0.5, a listener at 0.8 and a bus at 0.5 give 0.2. Only the
  // first needs clamping, as the setters keep the other two within 0..1.
  return std::clamp(volume, 0.0f, 1.0f) * listenerVolume_ * busVolume(bus);
}

// ---- placement -------------------------------------------------------------------

Audio::Ear Audio::FindEar() {
  Ear ear;
  if (const Camera* cam = Camera::main()) {
    ear.present = true;
    ear.position = cam->transform().Position();
    ear.right = cam->transform().Right();
  }
  return ear;
}

// Full up to minDistance, then minDistance / d, reaching silence at maxDistance
// so far cars drop out of the mix instead of humming on at a whisper.
Audio::Placement Audio::Place(const Ear& ear, const Vector3& position, float minDistance,
                              float maxDistance) {
  Placement p;
  // With no main camera there is nothing to measure from, so the sound keeps full gain and a
  // centred pan.
  if (!ear.present) return p;
  const Vector3 to = position - ear.position;
  const float d = glm::length(to);
  if (!std::isfinite(d)) return {0, 0};
  // These floors keep the near radius above zero and the far radius beyond it, whatever distances
  // a source is given.
  const float nearR = std::max(minDistance, 0.01f);
  const float farR = std::max(maxDistance, nearR + 0.01f);
  if (d >= farR) return {0, 0};
  const float fall = d <= nearR ? 1.0f : nearR / d;
  // The last quarter of the range fades to zero. With radii 6 and 120, a sound at 12 has fall 0.5
  // and edge 1, giving 0.5; at 105 the edge is 15 / 30, halving a fall of about 0.057.
  const float edge = std::clamp((farR - d) / (farR * 0.25f), 0.0f, 1.0f);
  p.gain = fall * edge;
  // Closer than half a metre the direction would swing wildly with small moves, so the pan stays
  // centred. The 0.7 keeps a sound directly to one side from reaching full left or right.
  if (d > 0.5f) p.pan = std::clamp(glm::dot(to / d, ear.right), -1.0f, 1.0f) * 0.7f;
  return p;
}

// ---- voices ----------------------------------------------------------------------

void Audio::Track(AudioSource& source) {
  // Sources call this from Awake and again on each start, so a second entry must be avoided: it
  // would advance the clock twice per frame and list the voice twice.
  for (const Ref<AudioSource>& s : sources_)
    if (s == &source) return;
  sources_.emplace_back(&source);
}

std::vector<Voice> Audio::ActiveVoices() const {
  std::vector<Voice> out;
  const Ear ear = FindEar();
  for (const Ref<AudioSource>& ref : sources_) {
    const AudioSource* s = ref.Get();
    // Paused sources still have playing_ set, so they stay in the list at volume 0 and keep their
    // id and time.
    if (!s || !s->playing_) continue;
    Voice v;
    v.id = s->voiceId_;
    v.clip = s->clip;
    v.object = s->gameObject().name;
    v.bus = s->bus;
    v.pitch = s->ClampedPitch();
    v.volume = Heard(s->ClampedVolume(), s->mute, s->paused_, s->bus);
    if (s->spatial) {
      const Placement p = Place(ear, s->transform().Position(), s->minDistance, s->maxDistance);
      v.volume *= p.gain;
      v.pan = p.pan;
    }
    v.time = s->time_;
    v.length = s->length_;
    v.loop = s->loop;
    v.paused = s->paused_ || paused_;
    out.push_back(std::move(v));
  }
  // A one-shot whose owner has gone is left out here even before OnBeginFrame removes it.
  for (const OneShot& shot : oneShots_)
    if (shot.detached || shot.owner) out.push_back(VoiceOf(shot, ear));
  return out;
}

Voice Audio::VoiceOf(const OneShot& shot, const Ear& ear) const {
  Voice v;
  v.id = shot.id;
  v.clip = shot.clip;
  v.object = shot.object;
  v.time = shot.time;
  v.length = shot.length;
  v.oneShot = true;
  const AudioSource* owner = shot.owner.Get();
  const bool ownerPaused = owner && owner->paused_;
  // Volume, mute, bus and pause are read from the owner now, not stored at the start, so changing
  // the source also changes its one-shots in flight. Detached ones use a base of 1 and the Sound
  // bus.
  const float base = owner ? owner->ClampedVolume() : 1.0f;
  v.bus = owner ? owner->bus : AudioBus::Sound;
  v.volume = Heard(base * shot.scale, owner && owner->mute, ownerPaused, v.bus);
  if (owner && owner->spatial) {
    const Placement p =
        Place(ear, owner->transform().Position(), owner->minDistance, owner->maxDistance);
    v.volume *= p.gain;
    v.pan = p.pan;
  } else if (shot.placed) {
    const Placement p = Place(ear, shot.position, 6.0f, 120.0f);
    v.volume *= p.gain;
    v.pan = p.pan;
  }
  v.paused = ownerPaused || paused_;
  return v;
}

std::vector<Voice> Audio::VoicesOf(std::string_view clip) const {
  std::vector<Voice> out = ActiveVoices();
  std::erase_if(out, [&](const Voice& v) { return v.clip != clip; });
  return out;
}

void Audio::Record(const std::string& clip, const std::string& object, float volume, bool oneShot) {
  const TimeState& t = Engine::Current().GetTime();
  recent_.push_back({clip, object, volume, oneShot, t.frameCount, t.unscaledTime});
  while (recent_.size() > kRecentPlaysKept) recent_.pop_front();
}

void Audio::StartOneShot(AudioSource& owner, const std::string& clip, float volumeScale) {
  // Only the lower end is limited. An owner at 0.4 with a scale of 2 sounds at 0.8; at 0.8 the
  // product 1.6 is recorded as it is, and Heard cuts it to 1.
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

void Audio::PlayDetachedAt(const std::string& clip, const Vector3& position, float volume) {
  PlayDetached(clip, volume);
  if (oneShots_.empty() || !oneShots_.back().detached || oneShots_.back().clip != clip) return;
  oneShots_.back().placed = true;
  oneShots_.back().position = position;
}

void Audio::StopOneShotsOf(const AudioSource& owner) {
  std::erase_if(oneShots_, [&](const OneShot& s) { return !s.detached && s.owner == &owner; });
}

bool Audio::HasOneShotsOf(const AudioSource& owner) const {
  return std::any_of(oneShots_.begin(), oneShots_.end(),
                     [&](const OneShot& s) { return !s.detached && s.owner == &owner; });
}

// ---- the frame ---------------------------------------------------------------------

void Audio::OnBeginFrame() {
  // Clearing out happens before the pause check, so entries of destroyed sources do not pile up
  // while the listener is paused.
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
    // One-shots run at plain real time, without the owner's pitch, and their clock stands still
    // while the owner is paused.
    if (!owner || !owner->paused_) shot.time += dt;
  }
  std::erase_if(oneShots_, [](const OneShot& s) { return s.time >= s.length; });
}

}  // namespace engine
