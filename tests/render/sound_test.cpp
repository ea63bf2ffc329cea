/*
 * Follows a sound from its clip name to mixed samples. A name and loop flag pick a kind, the kind
 * is synthesized as interleaved 16-bit stereo, and the output turns the engine's audio sources
 * into voices that the mixer adds up. The fixture's tests run that whole path into a plain buffer,
 * while the mixer tests hand voices over directly. The SDL audio driver is chosen through an
 * environment variable shared by the whole process, so it has to be set before an output opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <memory>
#include <span>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "render/audio/audio_output.h"
#include "render/audio/mixer.h"
#include "render/audio/sound_synth.h"
#include "render/frontend/frontend.h"

using namespace render;

namespace {

TEST(SoundSynthTest, ClipNamesPickTheirSound) {
  const struct {
    const char* name;
    bool loop;
    SoundKind kind;
  } cases[] = {
      {"BgMusic", true, SoundKind::Music},
      {"ButtonClick", false, SoundKind::Click},
      {"CoinPickup", false, SoundKind::Coin},
      {"CarCrash", false, SoundKind::Crash},
      {"NitroBoost", false, SoundKind::Whoosh},
      {"LevelComplete", false, SoundKind::Win},
      {"engine", true, SoundKind::Engine},
      {"Whatever", false, SoundKind::Blip},
      {"Whatever", true, SoundKind::Hum},
      {"engine_coast", true, SoundKind::EngineCoast},
      {"bike_engine_load", true, SoundKind::BikeEngine},
      {"tyre_squeal", true, SoundKind::Squeal},
      {"wall_scrape", true, SoundKind::Scrape},
      {"landing", false, SoundKind::Thud},
      {"nitro_burn", true, SoundKind::Burn},
      {"music_derby", true, SoundKind::Music},
  };
  // "Whatever" appears twice because a name with no known word falls back on the loop flag: a blip
  // once, a hum when looped. "engine_coast" and "bike_engine_load" also contain "engine", so the
  // more specific kind has to win over the plain engine.
  for (const auto& c : cases) EXPECT_EQ(SoundKindFor(c.name, c.loop), c.kind) << c.name;
}

TEST(SoundSynthTest, LoopsJoinWithoutAClick) {
  for (SoundKind kind :
       {SoundKind::Engine, SoundKind::EngineCoast, SoundKind::BikeEngine, SoundKind::Squeal,
        SoundKind::Scrape, SoundKind::Burn, SoundKind::Music, SoundKind::Hum}) {
    const auto s = Synthesize(kind, "loop");
    // The seam below reads two samples from the end, so the clip must hold more than one stereo
    // pair.
    ASSERT_GT(s.size(), 4u);
    // The sample after the last is the first: the jump must be like any other step.
    const int seam = std::abs(s[0] - s[s.size() - 2]);
    int largest = 0;
    // Stepping by two stays on the left channel. The largest step within the clip is the yardstick
    // for the seam, with one unit of slack, so a loud or rough sound may have a bigger seam than a
    // smooth one.
    for (size_t i = 2; i < s.size(); i += 2) largest = std::max(largest, std::abs(s[i] - s[i - 2]));
    EXPECT_LE(seam, largest + 1) << static_cast<int>(kind);
  }
}

TEST(SoundSynthTest, EveryModeHasATuneOfItsOwn) {
  const char* modes[] = {"music_menu", "music_stunt", "music_derby", "music_race",
                         "music_city", "music_night", "music_bike",  "music_puzzle"};
  std::vector<std::vector<int16_t>> tunes;
  for (const char* m : modes) tunes.push_back(Synthesize(SoundKind::Music, m));
  // Starting b after a compares each pair once, 28 pairs for the eight tunes, and never a tune
  // with itself.
  for (size_t a = 0; a < tunes.size(); ++a)
    for (size_t b = a + 1; b < tunes.size(); ++b)
      EXPECT_NE(tunes[a], tunes[b]) << modes[a] << " and " << modes[b];
}

TEST(SoundSynthTest, OneShotsFadeOutAndDifferentUnknownNamesSoundDifferent) {
  const auto click = Synthesize(SoundKind::Click, "click");
  // The last left sample must be under 800 of 32767, about 2.4 percent of full scale, so the cut
  // to silence is not heard as a click.
  EXPECT_LT(std::abs(click[click.size() - 2]), 800);
  EXPECT_NE(Synthesize(SoundKind::Blip, "Jump"), Synthesize(SoundKind::Blip, "Land"));
}

TEST(SoundSynthTest, WavImageIsPlainStereoPcm) {
  const std::vector<int16_t> samples(200, 1234);
  const auto wav = WavImage(samples);
  // A plain WAV header takes 44 bytes, and 200 samples of two bytes each add 400.
  ASSERT_EQ(wav.size(), 44u + 400u);
  EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
  EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
  uint32_t rate = 0, bytes = 0;
  // The header keeps the sample rate at byte 24 and the size of the data at byte 40. Both are
  // little-endian, so a straight copy reads them correctly on a little-endian machine.
  std::memcpy(&rate, wav.data() + 24, 4);
  std::memcpy(&bytes, wav.data() + 40, 4);
  EXPECT_EQ(rate, 44100u);
  EXPECT_EQ(bytes, 400u);
}

// SDL's dummy driver opens without a sound card, as on CI; the mix goes
// into the test's buffers.
struct AudioOutputTest : ::testing::Test {
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
  engine::Engine engine;
  // This refers into the engine above, so the engine must stay declared first: members are built
  // in order of declaration.
  engine::Audio& audio = engine.Get<engine::Audio>();
  AudioOutput out{Frontend::AssetsDir() / "sounds"};
  engine::AudioSource& Source(const char* clip, bool loop) {
    auto& s =
        engine.Scenes().CreateScene("S").CreateObject(clip).AddComponent<engine::AudioSource>();
    s.clip = clip;
    s.loop = loop;
    // The source stays quiet until the test itself calls Play.
    s.playOnAwake = false;
    return s;
  }
  // A frame of the game, then a frame's worth of the mix.
  std::vector<int16_t> Frame(int frames = 735) {
    // The order matters: the engine moves on first, Sync then passes its new state to the output,
    // and Render mixes from that. The default of 735 stereo frames is a sixtieth of a second at
    // 44100 Hz.
    engine.Step();
    out.Sync(audio);
    std::vector<int16_t> mix(static_cast<size_t>(frames) * 2);
    out.Render(mix.data(), frames);
    return mix;
  }
};

double Rms(const std::vector<int16_t>& mix) {
  // The sum is a double because squares of 16-bit samples would overflow an int after a few loud
  // ones. Both channels count together, and an empty mix gives 0 instead of dividing by zero.
  double sum = 0;
  for (int16_t v : mix) sum += static_cast<double>(v) * v;
  return mix.empty() ? 0 : std::sqrt(sum / static_cast<double>(mix.size()));
}

TEST_F(AudioOutputTest, PlaysWhatTheEngineSaysAndStopsWhatEnds) {
  ASSERT_TRUE(out.Open(AudioOutput::Target::Buffer));
  out.RegisterClips(audio);
  EXPECT_TRUE(audio.HasClip("music"));
  EXPECT_NEAR(audio.Clip("click").length, 0.06f, 0.01f);
  auto& music = Source("music", true);
  music.Play();
  // This buffer holds the loop's fade from silence, so its level is not measured; the next one is.
  Frame();
  EXPECT_GT(Rms(Frame()), 300);
  EXPECT_EQ(out.PlayingChannels(), 1u);
  music.PlayOneShot("ButtonClick");
  Frame();
  EXPECT_EQ(out.PlayingChannels(), 2u);
  EXPECT_TRUE(audio.HasClip("ButtonClick"));  // made here and measured for the engine
  music.Stop();
  Frame();  // fades out over this buffer
  // The count drops from two to none, so the one-shot has to end along with the music.
  EXPECT_EQ(out.PlayingChannels(), 0u);
  EXPECT_EQ(Rms(Frame()), 0);
}

TEST_F(AudioOutputTest, ShippedSoundsLoadFromTheirFilesAndLoopsLastWholeSeconds) {
  ASSERT_TRUE(out.Open(AudioOutput::Target::Buffer));
  out.RegisterClips(audio);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Frontend::AssetsDir() / "sounds")) {
    if (entry.path().extension() != ".wav") continue;
    // The file name without its extension is the clip name, so engine_load.wav becomes
    // "engine_load".
    const std::string clip = entry.path().stem().string();
    ++files;
    EXPECT_TRUE(out.FromFile(clip)) << clip;
    EXPECT_GT(audio.Clip(clip).length, 0.03f) << clip;
  }
  // Without a minimum, an empty folder would pass, as the loop above would check nothing.
  EXPECT_GE(files, 20);
  // The loops a car plays for minutes last one second exactly: whole cycles
  // of their tones, so they end where they began.
  for (const char* loop : {"engine_load", "engine_coast", "tyre_squeal", "wall_scrape"})
    EXPECT_NEAR(audio.Clip(loop).length, 1.0f, 0.001f) << loop;
}

TEST_F(AudioOutputTest, ListenerPauseHoldsEveryVoiceAndResumesIt) {
  ASSERT_TRUE(out.Open(AudioOutput::Target::Buffer));
  auto& music = Source("music", true);
  music.Play();
  Frame();
  EXPECT_GT(Rms(Frame()), 300);
  engine::AudioListener::SetPause(true);
  // The change of state fades within this buffer, so the one after it must be exactly silent.
  Frame();
  EXPECT_EQ(Rms(Frame()), 0);
  engine::AudioListener::SetPause(false);
  Frame();
  EXPECT_GT(Rms(Frame()), 300);
  // Still one channel: resuming carries on the held voice and does not start a second.
  EXPECT_EQ(out.PlayingChannels(), 1u);
}

TEST_F(AudioOutputTest, PitchPlaysFasterAndPanLeansToOneSide) {
  ASSERT_TRUE(out.Open(AudioOutput::Target::Buffer));
  auto& engineSound = Source("engine_load", true);
  engineSound.Play();
  auto crossings = [&] {
    const auto mix = Frame(4410);
    int n = 0;
    // Counts sign changes on the left channel over a tenth of a second. A tone crosses zero twice
    // per cycle, so a higher pitch gives more crossings; 2.5 times the pitch must give more than
    // double.
    for (size_t i = 2; i < mix.size(); i += 2) n += (mix[i - 2] < 0) != (mix[i] < 0);
    return n;
  };
  Frame();
  const int low = crossings();
  engineSound.pitch = 2.5f;
  Frame();
  EXPECT_GT(crossings(), low * 2);

  // Placed to the right of a camera looking down +Z.
  auto& cam = engine.Scenes().CreateScene("C").CreateObject("Cam");
  cam.AddComponent<engine::Camera>();
  engineSound.spatial = true;
  engineSound.transform().SetPosition({20, 0, 0});
  Frame();
  const auto mix = Frame();
  double left = 0, right = 0;
  for (size_t i = 0; i < mix.size(); i += 2) {
    left += std::abs(mix[i]);
    right += std::abs(mix[i + 1]);
  }
  EXPECT_GT(right, left * 2);
  engineSound.transform().SetPosition({0, 0, 500});  // beyond hearing
  Frame();
  EXPECT_EQ(Rms(Frame()), 0);
}

TEST(MixerTest, GainChangesGlideAndStoppedVoicesFadeOut) {
  auto clip = std::make_shared<PcmClip>();
  clip->name = "tone";
  // One second of a constant value, so any slope in the mixed buffer comes from the mixer's gain
  // and not from the clip.
  clip->samples.assign(44100 * 2, 20000);
  Mixer mixer;
  Mixer::Voice v{1, clip, 1.0f, 0, 1, true, false, 0};
  mixer.Set(std::span(&v, 1));
  std::vector<int16_t> buf(512 * 2);
  mixer.Mix(buf.data(), 512);  // a loop fades in from silence
  EXPECT_LT(std::abs(buf[0]), 100);
  // Index 1022 is the left sample of the last of the 512 frames, so the fade is complete within
  // one buffer.
  EXPECT_GT(buf[1022], 15000);
  // Set replaces the whole list of voices. One that is left out fades over the next Mix and only
  // then stops counting as playing.
  mixer.Set({});
  mixer.Mix(buf.data(), 512);
  EXPECT_GT(buf[0], 15000);
  EXPECT_LT(std::abs(buf[1022]), 100);
  EXPECT_EQ(mixer.Playing(), 0u);
  mixer.Mix(buf.data(), 512);
  EXPECT_EQ(*std::max_element(buf.begin(), buf.end()), 0);
}

TEST(MixerTest, ABadVoiceIsSkippedAndLoudPilesStayInRange) {
  auto clip = std::make_shared<PcmClip>();
  clip->name = "loud";
  clip->samples.assign(1000 * 2, 32767);
  Mixer mixer;
  std::vector<Mixer::Voice> voices;
  for (uint64_t id = 1; id <= 8; ++id) voices.push_back({id, clip, 1, 0, 1, false, false, 0});
  voices.push_back({99, nullptr, 1, 0, 1, false, false, 0});
  voices.push_back({100, clip, std::nanf(""), 0, std::nanf(""), false, false, 0});
  mixer.Set(voices);
  std::vector<int16_t> buf(500 * 2);
  mixer.Mix(buf.data(), 500);
  // The eight ordinary voices and the one with NaN values count; the one without a clip does not.
  // The clip has 1000 frames and only 500 are mixed, so none has run out yet.
  EXPECT_EQ(mixer.Playing(), 9u);
  EXPECT_LE(*std::max_element(buf.begin(), buf.end()), 32767);
  // Eight full-scale voices add up to about 262000, far beyond 16 bits. A high value here shows
  // that the sum is limited and does not wrap round to a negative one.
  EXPECT_GT(buf[400], 30000);
}

TEST(AudioOutputSilentTest, WithoutADeviceNothingFailsLoudly) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  engine::Engine engine;
  AudioOutput out{Frontend::AssetsDir() / "sounds"};
  // Empties the log so that the count below covers only what this output writes.
  engine::Log::Clear();
  EXPECT_FALSE(out.Open());
  EXPECT_TRUE(out.Silent());
  int told = 0;  // said once, at a level the player sees
  for (const auto& line : engine::Log::Lines()) {
    EXPECT_NE(line.level, engine::LogLevel::Error);
    told += line.level == engine::LogLevel::Warning && line.text.starts_with("Sound is off");
  }
  EXPECT_EQ(told, 1);
  // Sync must still be callable after a failed Open, and it starts no voices.
  out.Sync(engine.Get<engine::Audio>());
  EXPECT_EQ(out.PlayingChannels(), 0u);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
