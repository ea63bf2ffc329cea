// A level's ghost file: what is saved comes back to the bit, a run of two
// minutes stays small, and a damaged, cut or old file is ignored with a log
// line instead of being believed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "game/shell/ghost_file.h"
#include "shell_host.h"

namespace {

using vehicle::ControlsTrack;

// A run of `seconds` as the recorder keeps it: a control every step, a pose
// every few.
game::GhostRun MakeRun(float seconds) {
  auto track = std::make_shared<ControlsTrack>();
  const int steps = static_cast<int>(std::lround(seconds / ControlsTrack::kStep));
  for (int i = 0; i < steps; ++i) {
    const float t = static_cast<float>(i) * ControlsTrack::kStep;
    // As the autopilot drives: the steering moves every step, the pedals now and then.
    track->steps.push_back({i % 40 < 30 ? 1.0f : 0.6f, i % 200 == 0 ? 1.0f : 0, std::cos(t * 0.7f),
                            0, t > 30 && t < 40 ? 1.0f : 0});
    if (i % track->poseEvery == 0)
      track->poses.push_back(
          {{t * 20, std::sin(t), -t * 3}, engine::Quaternion(engine::Vector3{0, t * 0.1f, 0.01f})});
  }
  return {track, seconds, 3};
}

void ExpectSame(const game::GhostRun& a, const game::GhostRun& b) {
  EXPECT_EQ(a.seconds, b.seconds);
  EXPECT_EQ(a.vehicle, b.vehicle);
  ASSERT_EQ(a.track->steps.size(), b.track->steps.size());
  for (size_t i = 0; i < a.track->steps.size(); ++i)
    ASSERT_TRUE(vehicle::SameControls(a.track->steps[i], b.track->steps[i])) << i;
  ASSERT_EQ(a.track->poses.size(), b.track->poses.size());
  for (size_t i = 0; i < a.track->poses.size(); ++i) {
    EXPECT_EQ(a.track->poses[i].position, b.track->poses[i].position) << i;
    EXPECT_EQ(a.track->poses[i].rotation, b.track->poses[i].rotation) << i;
  }
}

TEST(GhostFileTest, ARunIsSavedBesideTheProgressAndComesBackToTheBit) {
  ShellHost shell;
  shell.Make();
  const game::GhostRun run = MakeRun(120);
  EXPECT_FALSE(game::LoadGhost("Hurdle", 2));  // none yet, and nothing to complain of
  EXPECT_FALSE(engine::Log::ContainsPrefix("Ghost"));
  ASSERT_TRUE(game::SaveGhost("Hurdle", 2, run));
  const auto file = game::GhostPath("Hurdle", 2);
  EXPECT_EQ(file.parent_path(), shell.host->store().Path().parent_path() / "ghosts");
  EXPECT_LT(std::filesystem::file_size(file), 100'000u) << "two minutes";
  const auto back = game::LoadGhost("Hurdle", 2);
  ASSERT_TRUE(back);
  ExpectSame(*back, run);
  EXPECT_FALSE(game::LoadGhost("Hurdle", 3));  // each level its own file
  // A new best replaces the old.
  ASSERT_TRUE(game::SaveGhost("Hurdle", 2, MakeRun(61)));
  EXPECT_FLOAT_EQ(game::LoadGhost("Hurdle", 2)->seconds, 61);
}

TEST(GhostFileTest, ADamagedCutOrOldFileIsIgnoredWithALogLine) {
  const std::string good = game::EncodeGhost(MakeRun(20));
  std::string error;
  ASSERT_TRUE(game::DecodeGhost(good, error)) << error;
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"empty", "", "not a ghost file"},
      {"another file", std::string(400, 'x'), "not a ghost file"},
      {"a flipped bit in the steps", good, "checksum"},
      {"a flipped bit in the checksum", good, "checksum"},
      {"cut short", good.substr(0, good.size() / 2), "checksum"},
      {"a byte too many", good + "!", "checksum"},
  };
  cases[2].bytes[100] ^= 0x10;
  cases[3].bytes.back() ^= 0x01;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string why;
    EXPECT_FALSE(game::DecodeGhost(c.bytes, why));
    EXPECT_NE(why.find(c.reason), std::string::npos) << why;
  }

  ShellHost shell;
  shell.Make();
  ASSERT_TRUE(game::SaveGhost("Race", 1, MakeRun(20)));
  const auto file = game::GhostPath("Race", 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.bytes;
    engine::Log::Clear();
    EXPECT_FALSE(game::LoadGhost("Race", 1));
    EXPECT_TRUE(engine::Log::ContainsPrefix("Ghost " + file.string() + ": ignored"));
  }
}

// A file from another version of the game, sealed with a good checksum, is
// refused for its version; figures that do not fit the file are refused too.
TEST(GhostFileTest, AnotherVersionOrFiguresThatDoNotFitAreRefused) {
  // Reseals bytes after a change, as a file written that way would be.
  const auto reseal = [](std::string bytes) {
    bytes.resize(bytes.size() - 4);
    uint32_t crc = 0xFFFFFFFFu;
    for (const char ch : bytes) {
      crc ^= static_cast<uint8_t>(ch);
      for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    crc ^= 0xFFFFFFFFu;
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(crc >> (8 * i)));
    return bytes;
  };
  const std::string good = game::EncodeGhost(MakeRun(10));
  std::string why;
  ASSERT_TRUE(game::DecodeGhost(reseal(good), why)) << "resealing alone changes nothing";
  std::string old = good;
  old[4] = 0;
  EXPECT_FALSE(game::DecodeGhost(reseal(old), why));
  EXPECT_NE(why.find("version 0"), std::string::npos) << why;
  std::string tooManySteps = good;
  tooManySteps[16] = static_cast<char>(0xFF);  // the step count's low byte
  EXPECT_FALSE(game::DecodeGhost(reseal(tooManySteps), why));
  EXPECT_NE(why.find("figures"), std::string::npos) << why;
  std::string noPoseSpacing = good;
  noPoseSpacing[6] = noPoseSpacing[7] = 0;
  EXPECT_FALSE(game::DecodeGhost(reseal(noPoseSpacing), why));
}

TEST(GhostFileTest, AGhostIsWhereItsRunWasBetweenThePoses) {
  // Between two poses the ghost is part of the way from one to the next.
  ControlsTrack t;
  t.poses = {{{0, 0, 0}, {}}, {{10, 0, 0}, {}}};
  vehicle::TrackPose p;
  ASSERT_TRUE(t.PoseAt(ControlsTrack::kStep * t.poseEvery * 0.25f, p));
  EXPECT_FLOAT_EQ(p.position.x, 2.5f);
  ASSERT_TRUE(t.PoseAt(100, p));
  EXPECT_FLOAT_EQ(p.position.x, 10);
  EXPECT_FALSE(ControlsTrack{}.PoseAt(0, p));
}

}  // namespace
