/*
 * Covers the sound path from a clip's name to the mixer's channels. The synth tests check
 * generated samples directly, as interleaved 16-bit stereo. The output tests drive a real engine:
 * a source is told to play, a step updates the engine's audio state, and Sync then brings the
 * SDL_mixer channels in line with it. A check made before Sync would still see the previous state.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "render/audio/audio_output.h"
#include "render/audio/sound_synth.h"
#include "render/frontend/frontend.h"

using namespace render;

namespace {

// The loop flag matters when the name is not recognised: "Whatever" becomes a Blip when played
// once and a Hum when looped.
TEST(SoundSynthTest, ClipNamesPickTheirSound) {
  const struct {
    const char* name;
    bool loop;
    SoundKind kind;
  } cases[] = {
      {"BgMusic", true, SoundKind::Music},      {"ButtonClick", false, SoundKind::Click},
      {"CoinPickup", false, SoundKind::Coin},   {"CarCrash", false, SoundKind::Crash},
      {"NitroBoost", false, SoundKind::Whoosh}, {"LevelComplete", false, SoundKind::Win},
      {"engine", true, SoundKind::Engine},      {"Whatever", false, SoundKind::Blip},
      {"Whatever", true, SoundKind::Hum},
  };
  for (const auto& c : cases) EXPECT_EQ(SoundKindFor(c.name, c.loop), c.kind) << c.name;
}

TEST(SoundSynthTest, LoopsJoinWithoutAClick) {
  for (SoundKind kind : {SoundKind::Engine, SoundKind::Music, SoundKind::Hum}) {
    const auto s = Synthesize(kind, "loop");
    ASSERT_GT(s.size(), 4u);
    // The sample after the last is the first: the jump must be like any other step.
    const int seam = std::abs(s[0] - s[s.size() - 2]);
    int largest = 0;
    for (size_t i = 2; i < s.size(); i += 2) largest = std::max(largest, std::abs(s[i] - s[i - 2]));
    EXPECT_LE(seam, largest + 1) << static_cast<int>(kind);
  }
}

TEST(SoundSynthTest, OneShotsFadeOutAndDifferentUnknownNamesSoundDifferent) {
  const auto click = Synthesize(SoundKind::Click, "click");
  // The last left sample must be below 800 of 32767, about 2 percent of full scale, so that the
  // end does not click.
  EXPECT_LT(std::abs(click[click.size() - 2]), 800);
  EXPECT_NE(Synthesize(SoundKind::Blip, "Jump"), Synthesize(SoundKind::Blip, "Land"));
}

TEST(SoundSynthTest, WavImageIsPlainStereoPcm) {
  const std::vector<int16_t> samples(200, 1234);
  const auto wav = WavImage(samples);
  // 200 samples of two bytes make 400 bytes of data after the 44 byte header.
  ASSERT_EQ(wav.size(), 44u + 400u);
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  uint32_t rate = 0, bytes = 0;
  // In this header the sample rate sits at byte 24 and the data size at byte 40. memcpy reads them
  // without relying on alignment.
  std::memcpy(&rate, wav.data() + 24, 4);
  std::memcpy(&bytes, wav.data() + 40, 4);
  EXPECT_EQ(rate, 44100u);
  EXPECT_EQ(bytes, 400u);
}

// SDL's dummy driver mixes without a sound card, as on CI.
struct AudioOutputTest : ::testing::Test {
  // Runs before the first fixture object is built, so the driver is chosen before any test opens
  // the device.
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  engine::Engine engine;
  engine::Audio& audio = engine.Get<engine::Audio>();
  AudioOutput out{Frontend::AssetsDir() / "sounds"};
  engine::AudioSource& Source(const char* clip, bool loop) {
    auto& s =
        engine.Scenes().CreateScene("S").CreateObject(clip).AddComponent<engine::AudioSource>();
    s.clip = clip;
    s.loop = loop;
    // With playOnAwake off, nothing sounds until the test calls Play itself.
    s.playOnAwake = false;
    return s;
  }
};

TEST_F(AudioOutputTest, PlaysWhatTheEngineSaysAndStopsWhatEnds) {
  ASSERT_TRUE(out.Open());
  out.RegisterClips(audio);
  EXPECT_TRUE(audio.HasClip("music"));
  EXPECT_NEAR(audio.Clip("click").length, 0.06f, 0.01f);
  auto& music = Source("music", true);
  music.Play();
  engine.Step();
  out.Sync(audio);
  EXPECT_EQ(out.PlayingChannels(), 1u);
  music.PlayOneShot("ButtonClick");
  engine.Step();
  out.Sync(audio);
  EXPECT_EQ(out.PlayingChannels(), 2u);
  EXPECT_TRUE(audio.HasClip("ButtonClick"));  // made here and measured for the engine
  music.Stop();
  engine.Step();
  out.Sync(audio);
  // The count drops from two to zero, so the one-shot on the same source is gone along with the
  // music.
  EXPECT_EQ(out.PlayingChannels(), 0u);
}

TEST_F(AudioOutputTest, ListenerPauseHoldsEveryChannel) {
  ASSERT_TRUE(out.Open());
  auto& music = Source("music", true);
  music.Play();
  engine.Step();
  out.Sync(audio);
  engine::AudioListener::SetPause(true);
  engine.Step();
  out.Sync(audio);
  // With -1, Mix_Paused returns the number of paused channels, so 1 means that the single music
  // channel is held.
  EXPECT_EQ(Mix_Paused(-1), 1);
  engine::AudioListener::SetPause(false);
  engine.Step();
  out.Sync(audio);
  EXPECT_EQ(Mix_Paused(-1), 0);
  // The channel survives the pause, so the music carries on instead of being dropped.
  EXPECT_EQ(out.PlayingChannels(), 1u);
}

TEST(AudioOutputSilentTest, WithoutADeviceNothingFailsLoudly) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::Engine engine;
  AudioOutput out{Frontend::AssetsDir() / "sounds"};
  // Cleared just before Open, so the count below covers only what Open logs.
  engine::Log::Clear();
  EXPECT_FALSE(out.Open());
  EXPECT_TRUE(out.Silent());
  int told = 0;  // said once, at a level the player sees
  for (const auto& line : engine::Log::Lines()) {
    EXPECT_NE(line.level, engine::LogLevel::Error);
    told += line.level == engine::LogLevel::Warning && line.text.starts_with("Sound is off");
  }
  EXPECT_EQ(told, 1);
  // Sync must also be harmless when no device was opened.
  out.Sync(engine.Get<engine::Audio>());
  EXPECT_EQ(out.PlayingChannels(), 0u);
  // The environment belongs to the whole process, so the working driver is put back for tests that
  // run later.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
