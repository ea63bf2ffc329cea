// Links really handed to the desktop's opener: a fake xdg-open on PATH writes
// what it received, so the test sees exactly what a browser would.
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/device/device.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, not an error.
std::string Slurp(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct OpenLinkTest : ::testing::Test {
  fs::path dir;
  std::optional<std::string> oldPath;
  Engine engine;
  Device& device = engine.Get<Device>();

  void SetUp() override {
    // mkdtemp replaces the X characters in place, so it needs a writable string and leaves the
    // real folder name in it.
    std::string pattern = (fs::temp_directory_path() / "turbo-links-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(pattern.data()));
    dir = pattern;
    // Copied into a string because a later setenv may invalidate the pointer that getenv returned.
    if (const char* p = getenv("PATH")) oldPath = p;
    Log::Clear();
    Log::SetEcho(false);
    // Without this the device only records links; the tests here need a real child process.
    device.openLinksInBrowser = true;
  }
  void TearDown() override {
    Log::SetEcho(true);
    if (oldPath) setenv("PATH", oldPath->c_str(), 1);
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    fs::remove_all(dir, ec);
  }

  // An opener that records its argument count and each argument between
  // brackets, then moves the record into place so a half-written one is never read.
  void InstallFakeOpener() {
    const fs::path bin = dir / "bin";
    fs::create_directory(bin);
    const fs::path script = bin / "xdg-open";
    std::ofstream(script) << "#!/bin/sh\n"
                          << "out='" << (dir / "record").string() << "'\n"
                          << "printf '%s\\n' \"$#\" > \"$out.tmp\"\n"
                          << "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"$out.tmp\"; done\n"
                          << "/bin/mv \"$out.tmp\" \"$out\"\n";
    fs::permissions(script, fs::perms::owner_all);
    // PATH now holds this folder alone, so a real xdg-open cannot be found. That is also why the
    // script calls mv by its full path; printf is expected to be built into the shell.
    setenv("PATH", bin.c_str(), 1);
  }

  // Polls for up to about 5 s (500 waits of 10 ms) and gives nullopt on timeout. The record is
  // deleted once read, so the wait for the next link cannot pick up the previous one.
  std::optional<std::string> AwaitRecord() {
    const fs::path record = dir / "record";
    for (int i = 0; i < 500; ++i) {
      if (fs::exists(record)) {
        std::string text = Slurp(record);
        fs::remove(record);
        return text;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
  }

  // Steps the engine between looks, so the device gets frames in which to collect finished
  // children; gives up after about 5 s.
  void AwaitReaped() {
    for (int i = 0; i < 500 && device.RunningOpeners() > 0; ++i) {
      engine.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
};

TEST_F(OpenLinkTest, ShellMetacharactersReachTheOpenerAsOneArgumentAndRunNothing) {
  InstallFakeOpener();
  const std::string d = dir.string();
  // ${IFS} stands in for a space, since a link with a literal space is refused. If a shell ever
  // expanded one of these, touch would create a pwned file in the test folder.
  const std::string links[] = {
      "https://x.example/?a=1;touch${IFS}" + d + "/pwned1",
      "https://x.example/$(touch${IFS}" + d + "/pwned2)",
      "https://x.example/`touch${IFS}" + d + "/pwned3`",
      "http://x.example/?a=1&b=2|touch${IFS}" + d + "/pwned4'\"",
  };
  for (const std::string& link : links) {
    SCOPED_TRACE(link);
    ASSERT_TRUE(device.OpenURL(link));
    const auto record = AwaitRecord();
    ASSERT_TRUE(record) << "the opener never ran";
    // The first line is the argument count and the second the whole link; a split at a special
    // character would change one or the other.
    EXPECT_EQ(*record, "1\n[" + link + "]\n");
  }
  for (int i = 1; i <= 4; ++i) EXPECT_FALSE(fs::exists(dir / ("pwned" + std::to_string(i)))) << i;
  EXPECT_EQ(device.OpenedLinks().size(), 4u);

  AwaitReaped();
  EXPECT_EQ(device.RunningOpeners(), 0u);
  // Every opener was collected: no zombie child is left behind.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  // ECHILD means the process has no children left, while a waitpid result of 0 would mean one is
  // still running.
  EXPECT_EQ(errno, ECHILD);
}

TEST_F(OpenLinkTest, AMissingOpenerIsLoggedAndTheLinkStillRecorded) {
  fs::create_directory(dir / "empty");
  setenv("PATH", (dir / "empty").c_str(), 1);
  EXPECT_TRUE(device.OpenURL("https://example.com/privacy"));
  EXPECT_TRUE(Log::ContainsPrefix("Device: could not start xdg-open"));
  EXPECT_EQ(device.OpenedLinks().back(), "https://example.com/privacy");
  EXPECT_EQ(device.RunningOpeners(), 0u);
}

TEST_F(OpenLinkTest, ARefusedLinkNeverReachesTheOpener) {
  InstallFakeOpener();
  EXPECT_FALSE(device.OpenURL("file:///etc/passwd"));
  EXPECT_EQ(device.RunningOpeners(), 0u);
  // The opener runs on its own, so a wrongly started one needs a moment to write its record before
  // the check means anything.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_FALSE(fs::exists(dir / "record"));
}

}  // namespace
