/*
 * Keeps a list of sounding voices and sums them into 16-bit stereo. Set compares that list with
 * the voices wanted now: matches get new targets, newcomers are added and the rest are marked as
 * ending. Mix then runs each unpaused voice through MixVoice, drops those that have finished and
 * squeezes the sum into range. Set never erases; an ending voice leaves during a later Mix. One
 * mutex guards the list, as the two calls come from different threads.
 */
#include "render/audio/mixer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace render {

void Mixer::Targets(const Voice& v, float& left, float& right) {
  const float gain = std::isfinite(v.gain) ? std::clamp(v.gain, 0.0f, 1.0f) : 0.0f;
  const float pan = std::isfinite(v.pan) ? std::clamp(v.pan, -1.0f, 1.0f) : 0.0f;
  left = gain * std::min(1.0f, 1.0f - pan);
  right = gain * std::min(1.0f, 1.0f + pan);
}

void Mixer::Set(std::span<const Voice> voices) {
  const std::lock_guard<std::mutex> lock(mutex_);
  std::unordered_map<uint64_t, size_t> index;
  index.reserve(playing_.size());
  for (size_t i = 0; i < playing_.size(); ++i) index.emplace(playing_[i].id, i);
  // Runs parallel to playing_ and grows with it below, so a voice added in this call is not taken
  // for a missing one.
  std::vector<bool> listed(playing_.size(), false);
  for (const Voice& v : voices) {
    if (!v.clip || v.clip->frames() == 0) continue;
    float left = 0, right = 0;
    Targets(v, left, right);
    const float pitch = std::isfinite(v.pitch) ? std::clamp(v.pitch, 0.1f, 4.0f) : 1.0f;
    // The same id with another clip is a new voice: a new engine counts its ids afresh.
    if (auto it = index.find(v.id); it != index.end() && playing_[it->second].clip == v.clip) {
      Sounding& p = playing_[it->second];
      listed[it->second] = true;
      p.targetLeft = left;
      p.targetRight = right;
      p.pitch = pitch;
      p.paused = v.paused;
      continue;
    }
    // A voice first seen paused is not added; it joins once it is listed unpaused.
    if (v.paused) continue;
    double start = std::max(0.0f, v.startSeconds) * kRate;
    const double length = static_cast<double>(v.clip->frames());
    // A one-shot already past its end is skipped, while a loop wraps: 3 s into a 2 s clip is
    // 132300 mod 88200, frame 44100.
    if (start >= length) {
      if (!v.loop) continue;
      start = std::fmod(start, length);
    }
    // A loop fades in, so joining it midway does not click; a one-shot
    // starts at full strength to keep its attack.
    const bool glide = v.loop;
    playing_.push_back({v.id, v.clip, start, glide ? 0.0f : left, glide ? 0.0f : right, left, right,
                        pitch, v.loop, false, false});
    listed.push_back(true);
  }
  for (size_t i = 0; i < listed.size(); ++i) {
    if (listed[i]) continue;
    // Mix passes over paused voices, so the pause is lifted to let this one fade and be removed.
    playing_[i].ending = true;
    playing_[i].paused = false;
    playing_[i].targetLeft = playing_[i].targetRight = 0;
  }
}

bool Mixer::MixVoice(Sounding& p, float* acc, int frames, bool audible) {
  const std::vector<int16_t>& s = p.clip->samples;
  const size_t length = p.clip->frames();
  const float step = 1.0f / static_cast<float>(frames);
  const float dl = (p.targetLeft - p.left) * step, dr = (p.targetRight - p.right) * step;
  const bool quiet =
      p.left < 1e-4f && p.right < 1e-4f && p.targetLeft < 1e-4f && p.targetRight < 1e-4f;
  const bool silent = !audible || quiet;
  if (silent) {
    // Far away or turned down: keep its place, spend nothing on it.
    p.position += p.pitch * frames;
    if (p.position >= static_cast<double>(length)) {
      if (!p.loop) return false;
      p.position = std::fmod(p.position, static_cast<double>(length));
    }
    return !p.ending;
  }
  constexpr float kScale = 1.0f / 32768.0f;
  float left = p.left, right = p.right;
  double pos = p.position;
  for (int f = 0; f < frames; ++f) {
    size_t i = static_cast<size_t>(pos);
    if (i >= length) {
      if (!p.loop) {
        p.left = p.right = 0;
        return false;
      }
      pos = std::fmod(pos, static_cast<double>(length));
      i = static_cast<size_t>(pos);
    }
    // The last frame of a loop blends towards frame 0, which hides the seam; a one-shot repeats
    // its last frame instead of reading past the end.
    const size_t j = i + 1 < length ? i + 1 : (p.loop ? 0 : i);
    // Position 10.25 plays three quarters of frame 10 and one quarter of frame 11.
    const float t = static_cast<float>(pos - static_cast<double>(i));
    const float l = s[i * 2] + (s[j * 2] - s[i * 2]) * t;
    const float r = s[i * 2 + 1] + (s[j * 2 + 1] - s[i * 2 + 1]) * t;
    left += dl;
    right += dr;
    const size_t at = static_cast<size_t>(f) * 2;
    acc[at] += l * kScale * left;
    acc[at + 1] += r * kScale * right;
    pos += p.pitch;
  }
  p.position = pos;
  // Set outright, so rounding in the small steps does not build up from buffer to buffer.
  p.left = p.targetLeft;
  p.right = p.targetRight;
  return !p.ending;
}

void Mixer::Mix(int16_t* out, int frames, const std::string& solo) {
  if (!out || frames <= 0) return;
  const std::lock_guard<std::mutex> lock(mutex_);
  acc_.assign(static_cast<size_t>(frames) * 2, 0.0f);
  // Mixing and removal share one pass: a voice is erased when MixVoice says it has run out. Paused
  // voices stay in the list with their place kept.
  std::erase_if(playing_, [&](Sounding& p) {
    if (p.paused) return false;
    return !MixVoice(p, acc_.data(), frames, solo.empty() || p.clip->name == solo);
  });
  for (size_t i = 0; i < acc_.size(); ++i) {
    // A soft knee above 0.8 keeps a pile-up of loud sounds from cracking.
    float x = acc_[i];
    const float a = std::abs(x);
    // A sum of 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.95. The curve does not pass 1, so the
    // conversion to 16 bits cannot overflow.
    if (a > 0.8f) x = std::copysign(0.8f + 0.2f * std::tanh((a - 0.8f) / 0.2f), x);
    out[i] = static_cast<int16_t>(std::lround(x * 32767.0f));
  }
}

size_t Mixer::Playing() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<size_t>(std::count_if(playing_.begin(), playing_.end(),
                                           [](const auto& p) { return !p.ending && !p.paused; }));
}

}  // namespace render
