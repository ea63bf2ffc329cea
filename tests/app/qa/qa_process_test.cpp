// `turboramp qa` as a process: exit status, messages and the save folder.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace {

// A status of -1 means the process did not exit normally, for instance because a signal ended it.
struct QaRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs the real binary through the shell, with the script in a file and both output streams
// redirected to files. The arguments are not quoted, so the shell splits them at spaces. The
// process id in the folder name keeps test processes running side by side apart.
QaRun RunQa(const std::string& args, const std::string& script) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qa-proc-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The temporary stream closes at the end of this statement, so the script is on disk before the
  // command reads it.
  std::ofstream(dir / "s.qa") << script;
  const std::string cmd = std::string(TURBO_BINARY) + " qa " + args + " " +
                          (dir / "s.qa").string() + " >" + (dir / "out").string() + " 2>" +
                          (dir / "err").string();
  QaRun r;
  const int raw = std::system(cmd.c_str());
  // std::system gives a wait status, which must be decoded before it can be compared with an exit
  // code.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  auto slurp = [](const std::filesystem::path& p) {
    std::ifstream f(p);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  r.out = slurp(dir / "out");
  r.err = slurp(dir / "err");
  std::filesystem::remove_all(dir);
  return r;
}

TEST(QaProcess, BadScriptExitsWithTwoAndNamesTheProblem) {
  const QaRun r = RunQa("", "start NoSuchScene\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("unknown scene 'NoSuchScene'"), std::string::npos) << r.err;
  // The script is empty here, so the failure comes from the options.
  EXPECT_EQ(RunQa("--network wifi", "").status, 2);
  EXPECT_EQ(RunQa("--bogus", "").status, 2);
}

TEST(QaProcess, StoreIsFlushedIntoTheDataDirEvenWhenTheScriptFails) {
  const std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("qa-data-" + std::to_string(::getpid()));
  // Clears leftovers from an earlier process with the same id, so the 42 can only come from the
  // first run.
  std::filesystem::remove_all(data);
  // The unknown command fails the run after the value is set; the second process then has to find
  // it in the folder.
  const QaRun first = RunQa("--data-dir " + data.string(), "set int Coins 42\nexplode\n");
  EXPECT_EQ(first.status, 2);
  const QaRun second = RunQa("--data-dir " + data.string(), "dump\n");
  ASSERT_EQ(second.status, 0) << second.err;
  const auto d = nlohmann::json::parse(second.out);
  EXPECT_EQ(d["store"]["Coins"]["value"], 42);
  std::filesystem::remove_all(data);
}

TEST(QaProcess, BootRunsTheFirstScene) {
  const QaRun r = RunQa("--memory 2048 --screen 800x600 --seed 3", "boot\nwait 0.1\ndump\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto d = nlohmann::json::parse(r.out);
  EXPECT_FALSE(d["scenes"].empty());
}

}  // namespace

// `autopilot on` drives the player's car in each race scene, and the race
// finishes with it; a scene with no car in play refuses it with status 2.
TEST(QaProcess, TheAutopilotDrivesEveryRaceScene) {
  // The last name holds a space, so this also needs start to accept a scene name of two words.
  for (const char* scene : {"SecondMode", "NightRaceTrack", "Day TimeGreenLand"}) {
    SCOPED_TRACE(scene);
    const QaRun r = RunQa("", std::string("set int CurrentLevel 1\nstart ") + scene +
                                  "\nwait 2\nautopilot on\nwait 150\ndump\n");
    ASSERT_EQ(r.status, 0) << r.err;
    const auto d = nlohmann::json::parse(r.out);
    bool finished = false;
    // Winning or losing both count: the test asks that the race ends, not how.
    for (const auto& e : d["events"])
      finished |= e.get<std::string>().find("_clear_overall") != std::string::npos ||
                  e.get<std::string>().find("_fail_overall") != std::string::npos;
    EXPECT_TRUE(finished) << r.out;
  }
  EXPECT_EQ(RunQa("", "start MainMenu\nwait 1\nautopilot on\n").status, 2);
}
