/*
 * Plays keyed poses on a clock of its own. Each update advances the clock, wraps or stops it at
 * the longest track's end, then poses every track at that time. Keys must be in rising time, as
 * both the search and the duration rely on it.
 */
#include "engine/animation/timeline_player.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace engine {

TR_DEFINE_COMPONENT(TimelinePlayer) {
  ops.Add("Play", &TimelinePlayer::Play);
  ops.Add("Stop", &TimelinePlayer::Stop);
  ops.Add("SetSpeed", &TimelinePlayer::SetSpeed);
}

namespace {

void Apply(GameObject& target, const TimelineKey& a, const TimelineKey& b, float t) {
  target.transform.localPosition = glm::mix(a.position, b.position, t);
  target.transform.localRotation = glm::slerp(Euler(a.rotation), Euler(b.rotation), t);
}

void Pose(const TimelineTrack& track, float time) {
  if (!track.target || track.keys.empty()) return;
  const auto& keys = track.keys;
  // Finds the first key later than the time. Before the first key or after the last, that key's
  // pose is held.
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float t, const TimelineKey& k) { return t < k.time; });
  if (next == keys.begin()) return Apply(*track.target, keys.front(), keys.front(), 0);
  if (next == keys.end()) return Apply(*track.target, keys.back(), keys.back(), 0);
  const TimelineKey& a = *(next - 1);
  const TimelineKey& b = *next;
  const float span = b.time - a.time;
  // At time 3 between keys at 2 and 6, the blend is 0.25.
  Apply(*track.target, a, b, span > 0 ? (time - a.time) / span : 1);
}

}  // namespace

float TimelinePlayer::duration() const {
  float end = 0;
  for (const auto& track : tracks)
    if (!track.keys.empty()) end = std::max(end, track.keys.back().time);
  return end;
}

// Goes on from the current time without rewinding.
void TimelinePlayer::Play() {
  playing_ = true;
  started_ = true;
}

void TimelinePlayer::Stop() {
  playing_ = false;
}

void TimelinePlayer::SetTime(float t) {
  time_ = std::clamp(t, 0.0f, duration());
  Evaluate();
}

void TimelinePlayer::OnEnable() {
  // Stop leaves started_ set, so enabling the object again does not restart a stopped cut-scene.
  if (playOnAwake && !started_) Play();
}

void TimelinePlayer::Update() {
  if (!playing_) return;
  const float end = duration();
  time_ += Time::deltaTime() * speed_;
  if (loop && end > 0) {
    time_ = std::fmod(time_, end);
    // fmod keeps the sign, so with an end of 4 and reverse play, -0.5 becomes 3.5.
    if (time_ < 0) time_ += end;
  } else if (time_ >= end) {
    time_ = end;
    playing_ = false;
  } else if (time_ < 0) {
    time_ = 0;
  }
  Evaluate();
}

void TimelinePlayer::Evaluate() {
  for (const auto& track : tracks) Pose(track, time_);
}

}  // namespace engine
