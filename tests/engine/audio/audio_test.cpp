/*
 * Drives the audio model through a real engine and reads the result back as a list of voices,
 * without listening to anything. Each test makes sources through the fixture, starts them,
 * advances the engine by a chosen time and then checks which voices remain, how far they have run
 * and how loud they are. Loudness combines the source's own volume with the shared AudioListener
 * settings, and with distance for placed sounds. Clip lengths registered by the fixture decide
 * when a sound ends, so the times in the tests are picked to fall just before and just after those
 * lengths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"

using namespace engine;

namespace {

// The scene and audio references come from the engine, so the engine has to be declared first.
// Most timings below rest on the two clips registered here: click lasts 0.5 seconds and music 2.
struct AudioTest : ::testing::Test {
  Engine engine;
  Scene& scene = engine.Scenes().CreateScene("Test");
  Audio& audio = engine.Get<Audio>();

  void SetUp() override {
    Log::Clear();
    audio.RegisterClip("click", 0.5f);
    audio.RegisterClip("music", 2.0f);
  }

  // As a scene builder makes one: fields first, then it wakes.
  AudioSource& MakeSource(const std::string& name, const std::string& clip, bool playOnAwake,
                          bool loop = false, float volume = 1) {
    engine.BeginBuild();
    AudioSource& s = scene.CreateObject(name).AddComponent<AudioSource>();
    s.clip = clip;
    s.playOnAwake = playOnAwake;
    s.loop = loop;
    s.volume = volume;
    // Sources wake here, after their fields are set, so one made with playOnAwake is already
    // playing when it is returned.
    engine.EndBuild();
    return s;
  }
};

TEST_F(AudioTest, NonLoopingSourceStopsAfterItsClipLength) {
  AudioSource& s = MakeSource("Sfx", "click", false);
  engine.Step();
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  engine.Advance(0.45f);
  EXPECT_TRUE(s.isPlaying());
  ASSERT_EQ(audio.VoicesOf("click").size(), 1u);
  EXPECT_NEAR(audio.VoicesOf("click")[0].time, 0.45f, 1e-3);
  // The total is now 0.55 seconds, past the 0.5 of the clip, and the voice must leave the list as
  // well as report that it stopped.
  engine.Advance(0.1f);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(audio.ActiveVoices().empty());
}

TEST_F(AudioTest, UnknownClipLastsOneSecond) {
  AudioSource& s = MakeSource("Sfx", "never-registered", false);
  s.Play();
  // Asking for an unregistered clip gives the default length instead of failing, so the source
  // plays through 0.95 seconds and is over by 1.05.
  EXPECT_EQ(audio.Clip("never-registered").length, Audio::kDefaultClipLength);
  engine.Advance(0.95f);
  EXPECT_TRUE(s.isPlaying());
  engine.Advance(0.1f);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, LoopingSourceWrapsAndStopStopsIt) {
  AudioSource& s = MakeSource("Music", "music", false, true);
  s.Play();
  const uint64_t id = s.voiceId();
  engine.Advance(5.0f);
  EXPECT_TRUE(s.isPlaying());
  // Five seconds of a two-second loop leave one second after two full turns. The tolerance allows
  // for time being added up frame by frame.
  EXPECT_NEAR(s.time(), 1.0f, 0.02f);
  EXPECT_EQ(s.voiceId(), id);  // one continuous voice, not restarts
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_TRUE(audio.ActiveVoices().empty());
  s.Play();
  EXPECT_NE(s.voiceId(), id);
}

TEST_F(AudioTest, SoundRunsInRealTimeWhenTheGameIsStopped) {
  AudioSource& s = MakeSource("Sfx", "click", false);
  // A time scale of zero freezes game time, yet the 0.5 second click must still run out within the
  // 0.6 seconds advanced.
  Time::SetTimeScale(0);
  s.Play();
  engine.Advance(0.6f);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, ListenerVolumeMuteAndPauseShapeWhatIsHeard) {
  AudioSource& s = MakeSource("Music", "music", false, true, 0.8f);
  s.Play();
  AudioListener::SetVolume(0.5f);
  ASSERT_EQ(audio.ActiveVoices().size(), 1u);
  // The source's 0.8 times the listener's 0.5 gives 0.4.
  EXPECT_FLOAT_EQ(audio.ActiveVoices()[0].volume, 0.4f);

  // No step is run between setting the flag and reading the voice, so volume has to be worked out
  // when the list is asked for.
  s.mute = true;
  EXPECT_EQ(audio.ActiveVoices()[0].volume, 0.0f);
  s.mute = false;

  engine.Advance(0.5f);
  AudioListener::SetPause(true);
  EXPECT_TRUE(AudioListener::pause());
  const float at = s.time();
  engine.Advance(1.0f);
  const Voice v = audio.ActiveVoices()[0];
  EXPECT_EQ(v.volume, 0.0f);
  EXPECT_TRUE(v.paused);
  EXPECT_FLOAT_EQ(v.time, at);  // the music stands still
  // A listener pause leaves the source counting as playing, unlike Pause() on the source itself,
  // which makes isPlaying false.
  EXPECT_TRUE(s.isPlaying());

  AudioListener::SetPause(false);
  engine.Advance(0.25f);
  EXPECT_FLOAT_EQ(audio.ActiveVoices()[0].volume, 0.4f);
  EXPECT_NEAR(s.time(), at + 0.25f, 1e-3);
}

TEST_F(AudioTest, ListenerVolumeIsClampedAndNanRefused) {
  AudioListener::SetVolume(3);
  EXPECT_EQ(AudioListener::volume(), 1.0f);
  AudioListener::SetVolume(-1);
  EXPECT_EQ(AudioListener::volume(), 0.0f);
  AudioListener::SetVolume(0.3f);
  // Clamping has no sensible answer for a value that is not a number, so the call is refused and
  // the last good volume stays.
  AudioListener::SetVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.3f);
  EXPECT_TRUE(Log::ContainsPrefix("AudioListener: a volume that is not a number"));
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenSwitchedOnAndStopsWhenOff) {
  AudioSource& on = MakeSource("Music", "music", true, true);
  AudioSource& off = MakeSource("Sfx", "click", false);
  EXPECT_TRUE(on.isPlaying());
  EXPECT_FALSE(off.isPlaying());
  ASSERT_EQ(audio.RecentPlays().size(), 1u);
  EXPECT_EQ(audio.RecentPlays()[0].object, "Music");

  on.gameObject().SetActive(false);
  EXPECT_FALSE(on.isPlaying());
  EXPECT_TRUE(audio.ActiveVoices().empty());
  // Switching the object on again starts the clip afresh, which shows up as a second recorded
  // play.
  on.gameObject().SetActive(true);
  EXPECT_TRUE(on.isPlaying());
  EXPECT_EQ(audio.RecentPlays().size(), 2u);
}

TEST_F(AudioTest, PlayOnAwakeInAnInactiveObjectWaitsForActivation) {
  engine.BeginBuild();
  GameObject& panel = scene.CreateObject("Panel");
  panel.SetActive(false);
  // The source's own object is active but its parent is not, which is enough to hold it back.
  // playOnAwake is not set here, so the test also relies on it being on by default.
  AudioSource& s = panel.AddChild("Jingle").AddComponent<AudioSource>();
  s.clip = "click";
  engine.EndBuild();
  engine.Step();
  EXPECT_FALSE(s.isPlaying());
  panel.SetActive(true);
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioTest, OneShotsLayerRecordAndEndWithTheirSource) {
  AudioSource& s = MakeSource("Buttons", "music", false, false, 0.5f);
  s.Play();
  s.PlayOneShot("click", 0.5f);
  s.PlayOneShot("click");
  const auto clicks = audio.VoicesOf("click");
  ASSERT_EQ(clicks.size(), 2u);
  EXPECT_TRUE(clicks[0].oneShot);
  // A one-shot's scale multiplies the source volume: 0.5 times 0.5 is 0.25, and with no scale
  // given the source's 0.5 is used as it is.
  EXPECT_FLOAT_EQ(clicks[0].volume, 0.25f);
  EXPECT_FLOAT_EQ(clicks[1].volume, 0.5f);
  // The music started by Play() is the first record, so the one-shots are at index 1 and 2.
  ASSERT_EQ(audio.RecentPlays().size(), 3u);
  EXPECT_TRUE(audio.RecentPlays()[1].oneShot);
  EXPECT_EQ(audio.RecentPlays()[1].clip, "click");

  engine.Advance(0.55f);
  EXPECT_TRUE(audio.VoicesOf("click").empty());
  EXPECT_EQ(audio.VoicesOf("music").size(), 1u);

  s.PlayOneShot("click");
  // Stop ends the one-shots along with the main clip, so nothing started by this source is left.
  s.Stop();
  EXPECT_TRUE(audio.ActiveVoices().empty());

  s.PlayOneShot("click");
  Destroy(&s.gameObject());
  engine.Step();
  EXPECT_TRUE(audio.ActiveVoices().empty());
}

TEST_F(AudioTest, PausedSourceHoldsItsPlaceUntilUnpaused) {
  AudioSource& s = MakeSource("Music", "music", false);
  s.Play();
  engine.Advance(0.5f);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  // Three seconds is longer than the whole clip, so a voice that kept running while paused would
  // be gone by now.
  engine.Advance(3.0f);
  ASSERT_EQ(audio.ActiveVoices().size(), 1u);
  EXPECT_TRUE(audio.ActiveVoices()[0].paused);
  EXPECT_EQ(audio.ActiveVoices()[0].volume, 0.0f);
  s.UnPause();
  // Time counts on from 0.5: 1.4 more makes 1.9, still inside the two seconds, and the next 0.2
  // passes the end.
  engine.Advance(1.4f);
  EXPECT_TRUE(s.isPlaying());
  engine.Advance(0.2f);
  EXPECT_FALSE(s.isPlaying());
}

// Five requests are refused, one log line each: playing with no clip, a one-shot with no clip, a
// negative length, an empty clip name, and playing on an inactive object.
TEST_F(AudioTest, BadRequestsAreLoggedAndChangeNothing) {
  AudioSource& s = MakeSource("Sfx", "", false);
  s.Play();
  s.PlayOneShot("");
  audio.RegisterClip("broken", -2);
  audio.RegisterClip("", 1);
  s.gameObject().SetActive(false);
  s.clip = "click";
  s.Play();
  EXPECT_TRUE(audio.ActiveVoices().empty());
  EXPECT_TRUE(audio.RecentPlays().empty());
  EXPECT_FALSE(audio.HasClip("broken"));
  EXPECT_EQ(Log::Lines().size(), 5u);
}

TEST_F(AudioTest, NamedOperationsDriveASource) {
  AudioSource& s = MakeSource("Sfx", "click", false);
  EXPECT_TRUE(s.Call("Play"));
  EXPECT_TRUE(s.isPlaying());
  // The named call passes its argument on as the clip. The one-shot is layered over the click,
  // which goes on until Stop.
  EXPECT_TRUE(s.Call("PlayOneShot", std::string("music")));
  EXPECT_EQ(audio.VoicesOf("music").size(), 1u);
  EXPECT_TRUE(s.Call("Stop"));
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, MusicAndSoundVolumesEachScaleOnlyTheirOwnSounds) {
  AudioSource& music = MakeSource("Music", "music", false, true);
  music.bus = AudioBus::Music;
  AudioSource& sfx = MakeSource("Engine", "click", false, true);
  music.Play();
  sfx.Play();
  sfx.PlayOneShot("click");
  // Takes the loudest voice of an object, so a result of 0 means the source and its one-shots are
  // all silent.
  auto heard = [&](const char* object) {
    float v = 0;
    for (const Voice& voice : audio.ActiveVoices())
      if (voice.object == object) v = std::max(v, voice.volume);
    return v;
  };
  AudioListener::SetMusicVolume(0);
  EXPECT_EQ(heard("Music"), 0);
  EXPECT_EQ(heard("Engine"), 1);
  AudioListener::SetMusicVolume(0.5f);
  AudioListener::SetSoundVolume(0);
  EXPECT_EQ(heard("Music"), 0.5f);
  EXPECT_EQ(heard("Engine"), 0);  // the source and its one-shot
  AudioListener::SetSoundVolume(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(AudioListener::soundVolume(), 0);
  AudioListener::SetVolume(0.5f);  // the pause panels' master volume still covers both
  // The master multiplies the music setting: 0.5 times 0.5 is 0.25.
  EXPECT_EQ(heard("Music"), 0.25f);
}

TEST_F(AudioTest, PlacedSoundsFadeWithDistanceAndPanToTheirSide) {
  engine.BeginBuild();
  scene.CreateObject("Cam").AddComponent<Camera>();
  engine.EndBuild();
  AudioSource& car = MakeSource("Car", "click", false, true);
  car.spatial = true;
  car.minDistance = 10;
  car.maxDistance = 100;
  car.Play();
  // Up to minDistance the sound is at full volume; beyond it, volume is minDistance over distance,
  // so 20 away gives 10/20 and 40 away gives 10/40. At 90 that alone would be 0.111, and the lower
  // 0.044 shows an extra fade towards silence at maxDistance. A sound straight to one side pans by
  // 0.7, not fully.
  const struct {
    Vector3 at;
    float volume;
    float pan;
  } cases[] = {
      {{0, 0, 5}, 1.0f, 0.0f},     {{0, 0, 20}, 0.5f, 0.0f},   {{40, 0, 0}, 0.25f, 0.7f},
      {{-40, 0, 0}, 0.25f, -0.7f}, {{0, 0, 90}, 0.044f, 0.0f}, {{0, 0, 150}, 0.0f, 0.0f},
  };
  for (const auto& c : cases) {
    car.transform().SetPosition(c.at);
    const Voice v = audio.VoicesOf("click").at(0);
    EXPECT_NEAR(v.volume, c.volume, 0.01f) << c.at.x << "," << c.at.z;
    EXPECT_NEAR(v.pan, c.pan, 0.01f) << c.at.x << "," << c.at.z;
  }
  audio.PlayDetachedAt("click", {0, 0, 20});
  // The car is playing click too, so the detached sound is taken as the newest voice. Its volume
  // is 6/20, which is 0.3.
  EXPECT_NEAR(audio.VoicesOf("click").back().volume, 0.3f, 0.01f);  // 6 m at full volume
}

TEST_F(AudioTest, PitchRunsAClipFasterAndLaterLengthsReachPlayingSounds) {
  AudioSource& s = MakeSource("Sfx", "late", false);
  s.pitch = 2;
  s.Play();
  // The length arrives after Play. At double pitch the 0.5 second clip lasts 0.25, so it is alive
  // at 0.2 and over at 0.3; with the default length of one second it would have run until 0.5.
  audio.RegisterClip("late", 0.5f);  // measured once the front end loaded it
  engine.Advance(0.2f);
  EXPECT_TRUE(s.isPlaying());
  engine.Advance(0.1f);
  EXPECT_FALSE(s.isPlaying());
  // An infinite pitch cannot be used for timing, so it falls back to normal speed instead of the
  // nearest limit.
  s.pitch = std::numeric_limits<float>::infinity();
  EXPECT_EQ(s.ClampedPitch(), 1.0f);
}

}  // namespace
