/*
 * Puts the store through damaged files, unusable places and sudden death, and checks that no data
 * is lost on the way. Damage is made by writing bytes or running SQL directly. Opening the store
 * must then move the old file aside unchanged and start empty, or fall back to memory if the place
 * cannot be used. The crash test forks a child that saves without pause, kills it, and opens what
 * it left behind.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <regex>
#include <set>
#include <thread>
#include <utility>

#include "engine/core/engine.h"
#include "engine/store/store.h"
#include "store_fixture.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// ---- damaged files ---------------------------------------------------------

std::string RandomBytes(size_t n) {
  // A fixed seed gives the same bytes on every run, so a failure can be repeated.
  std::mt19937 rng(7);
  std::string out(n, '\0');
  for (char& c : out) c = static_cast<char>(rng());
  return out;
}

void MakeDatabase(const fs::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// A real store whose table pages were then overwritten.
void MakeStoreWithTrashedPages(const fs::path& file) {
  {
    Store store;
    ASSERT_TRUE(store.Open(file));
    for (int i = 0; i < 2000; ++i) store.SetInt("key" + std::to_string(i), i);
  }
  // The store above has been closed by its scope, so the file is at rest before its bytes are read
  // and replaced.
  std::string bytes = ReadBytes(file);
  ASSERT_GT(bytes.size(), 3u * 4096);
  // The first 4096 bytes stay, so the SQLite header is still valid and the damage shows only
  // further in.
  std::fill(bytes.begin() + 4096, bytes.end(), '\xAB');
  WriteBytes(file, bytes);
}

struct DamageCase {
  const char* name;
  // A plain function pointer, which the lambdas below can become because they capture nothing.
  void (*make)(const fs::path&);
};

const DamageCase kDamage[] = {
    {"random bytes", [](const fs::path& f) { WriteBytes(f, RandomBytes(8192)); }},
    {"a text file", [](const fs::path& f) { WriteBytes(f, "TotalPoints=700\n"); }},
    {"another program's database",
     [](const fs::path& f) {
       MakeDatabase(f,
                    "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores "
                    "VALUES('a', 1);");
     }},
    {"our mark but no table",
     [](const fs::path& f) {
       MakeDatabase(f,
                    "CREATE TABLE other(x); PRAGMA application_id = 1414680659; PRAGMA "
                    "user_version = 1;");
     }},
    {"a layout from a newer build",
     [](const fs::path& f) {
       MakeDatabase(f,
                    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind INTEGER, value); PRAGMA "
                    "application_id = 1414680659; PRAGMA user_version = 9;");
     }},
    {"trashed table pages", MakeStoreWithTrashedPages},
};

std::vector<fs::path> SetAsideFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  // The optional last number tells apart copies made within the same second. The whole name must
  // match, so a "-wal" file beside a copy is not counted as another copy.
  const std::regex name(R"(saves\.db\.corrupt-\d{8}-\d{6}(-\d+)?)");
  for (const auto& e : fs::directory_iterator(dir))
    if (std::regex_match(e.path().filename().string(), name)) out.push_back(e.path());
  return out;
}

using StoreRecoveryTest = StoreTestBase;

TEST_F(StoreRecoveryTest, ADamagedFileIsSetAsideIntactAndPlayStartsFresh) {
  for (const DamageCase& c : kDamage) {
    SCOPED_TRACE(c.name);
    // Copies from the case before would upset the count of one, and an old database could make
    // CREATE TABLE fail.
    for (const auto& e : fs::directory_iterator(dir.path())) fs::remove(e.path());
    Log::Clear();
    c.make(file);
    const std::string original = ReadBytes(file);

    {
      Engine engine;
      Store& store = engine.Get<Store>();
      EXPECT_TRUE(store.Open(file));
      EXPECT_TRUE(store.OnDisk());
      EXPECT_TRUE(store.All().empty());

      const auto aside = SetAsideFiles(dir.path());
      ASSERT_EQ(aside.size(), 1u);
      // Compared with == inside EXPECT_TRUE so that a failure does not print thousands of raw
      // bytes.
      EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the set-aside copy differs";
      // The set-aside path begins with the path of the original, so a plain search would find both
      // in one. The closing quote in the search makes sure the original is named by itself.
      bool named = false;
      for (const LogLine& l : Log::Lines())
        named |= l.level == LogLevel::Error &&
                 l.text.find(file.string() + "\"") != std::string::npos &&
                 l.text.find(aside[0].string()) != std::string::npos;
      EXPECT_TRUE(named) << "no error line names both paths";

      store.SetInt("TotalPoints", 700);
      engine.Step();
    }
    Store reopened;
    EXPECT_TRUE(reopened.Open(file));
    EXPECT_EQ(reopened.GetInt("TotalPoints"), 700);
    // Still one copy: the fresh file made after the damage must open as a good one.
    EXPECT_EQ(SetAsideFiles(dir.path()).size(), 1u);
  }
}

// Another program's database whose last writes are still in its write-ahead
// log: SQLite would merge the log into the file when closing it.
void MakeForeignDatabaseWithLiveLog(const fs::path& file) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  // Closing the last connection normally merges the log into the database and deletes it. With
  // this setting, and automatic checkpoints off below, the rows stay in the log.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  const char* sql =
      "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; CREATE TABLE scores(name TEXT, "
      "points INTEGER); INSERT INTO scores VALUES('a', 1); INSERT INTO scores VALUES('b', 2);";
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

TEST_F(StoreRecoveryTest, ADamagedFileNextToAWriteAheadLogIsSetAsideWithItsLogAsFound) {
  MakeForeignDatabaseWithLiveLog(file);
  const fs::path wal = fs::path(file.string() + "-wal");
  ASSERT_TRUE(fs::exists(wal));
  // Both files are read before the store touches them, as opening a database can already change
  // its log.
  const std::string original = ReadBytes(file);
  const std::string originalLog = ReadBytes(wal);
  ASSERT_FALSE(originalLog.empty());

  Store store;
  EXPECT_TRUE(store.Open(file));
  EXPECT_TRUE(store.All().empty());
  const auto aside = SetAsideFiles(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_TRUE(ReadBytes(aside[0]) == original) << "the log was merged into the set-aside copy";
  EXPECT_TRUE(ReadBytes(aside[0].string() + "-wal") == originalLog) << "the log was not kept";
  // The copy and its log still open as the other program left them.
  sqlite3* db = nullptr;
  // SQLite finds the log by the database name plus "-wal", so both rows turn up only if the two
  // files were renamed to match. This comes after the byte checks because opening and closing may
  // merge the log.
  ASSERT_EQ(sqlite3_open(aside[0].c_str(), &db), SQLITE_OK);
  int rows = 0;
  sqlite3_exec(
      db, "SELECT count(*) FROM scores",
      [](void* n, int, char** v, char**) {
        *static_cast<int*>(n) = std::atoi(v[0]);
        return 0;
      },
      &rows, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(rows, 2);
}

TEST_F(StoreRecoveryTest, TwoDamagedFilesInOneSecondKeepBothCopies) {
  WriteBytes(file, "first damage");
  { Store().Open(file); }
  // The temporary Store above is gone by the end of its statement, so the file is closed before it
  // is overwritten.
  WriteBytes(file, "second damage");
  { Store().Open(file); }
  const auto aside = SetAsideFiles(dir.path());
  ASSERT_EQ(aside.size(), 2u);
  // A set, because a folder is listed in no fixed order.
  std::set<std::string> contents{ReadBytes(aside[0]), ReadBytes(aside[1])};
  EXPECT_EQ(contents, (std::set<std::string>{"first damage", "second damage"}));
}

TEST_F(StoreRecoveryTest, AnUnwritablePlaceFallsBackToMemoryWithAnError) {
  WriteBytes(dir.path() / "blocker", "a file where a folder should be");
  fs::create_directory(dir.path() / "folder.db");
  // The first place needs a folder where a plain file stands, so it cannot be created. The second
  // is itself a folder and cannot be opened as a database.
  const fs::path places[] = {dir.path() / "blocker" / "sub" / "saves.db", dir.path() / "folder.db"};
  for (const fs::path& place : places) {
    SCOPED_TRACE(place.string());
    Log::Clear();
    Engine engine;
    Store& store = engine.Get<Store>();
    EXPECT_FALSE(store.Open(place));
    EXPECT_FALSE(store.OnDisk());
    EXPECT_TRUE(store.Path().empty());
    EXPECT_EQ(CountLogLines(LogLevel::Error, place.string()), 1);
    store.SetInt("TotalPoints", 5);
    engine.Step();
    EXPECT_EQ(store.GetInt("TotalPoints"), 5);
    // Without a file the changes must still be marked as dealt with, or they would pile up frame
    // after frame.
    EXPECT_EQ(store.DirtyCount(), 0u);
  }
  // Being unable to use a place is not damage, so nothing may be renamed, not even the folder.
  EXPECT_TRUE(SetAsideFiles(dir.path()).empty());
  EXPECT_TRUE(fs::is_directory(dir.path() / "folder.db"));
}

// ---- a crash in the middle of a write storm --------------------------------

constexpr int kStormKeys = 1500;

std::string StormKey(int k) {
  return "storm" + std::to_string(k);
}

// Runs in the child: every frame rewrites all storm keys with the batch number
// and marks the batch, then reports it over the pipe once the frame is over.
[[noreturn]] void RunStorm(const fs::path& file, int firstBatch, int reportFd) {
  Log::SetEcho(false);
  Engine engine;
  Store& store = engine.Get<Store>();
  // _exit skips the exit handlers and buffered output the child inherited from the test process.
  // The codes 3 and 4 show up in the status the parent prints if the child was not killed.
  if (!store.Open(file)) _exit(3);
  for (int batch = firstBatch;; ++batch) {
    for (int k = 0; k < kStormKeys; ++k) store.SetInt(StormKey(k), batch);
    store.SetInt("batch" + std::to_string(batch), 1);
    engine.Step();
    // Sent after the step, so a batch the parent has read about must already be in the file.
    if (write(reportFd, &batch, sizeof batch) != sizeof batch) _exit(4);
  }
}

TEST_F(StoreRecoveryTest, AKillMidStormKeepsEveryFrameFlushedBeforeIt) {
  // Counted from the first batch of the round: round 0 starts at 1 and waits until batch 4 is
  // reported.
  const int killAfter[] = {3, 11, 25};
  const double killAt[] = {0.3, 0.6, 0.9};
  int firstBatch = 1;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      RunStorm(file, firstBatch, fds[1]);
    }
    // While the parent held this end open, read would wait for ever after the child's death
    // instead of seeing the end of the pipe.
    close(fds[1]);
    int last = 0, reported = 0;
    auto previous = std::chrono::steady_clock::now(), latest = previous;
    while (read(fds[0], &reported, sizeof reported) == sizeof reported) {
      last = reported;
      // Keeps the times of the last two reports. Their difference is the length of one frame, by
      // which the delay before the kill is scaled.
      previous = std::exchange(latest, std::chrono::steady_clock::now());
      if (last >= firstBatch + killAfter[round]) break;
    }
    // Land the kill at a different point of the next frame each round, most
    // of which is spent writing to the file.
    std::this_thread::sleep_for((latest - previous) * killAt[round]);
    kill(child, SIGKILL);
    int status = 0;
    // Reports sent during the sleep are still in the pipe. Once the child is gone no more can
    // come, so the loop below reads up to the true last one.
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
    while (read(fds[0], &reported, sizeof reported) == sizeof reported) last = reported;
    close(fds[0]);
    ASSERT_GE(last, firstBatch + killAfter[round]);

    Store store;
    ASSERT_TRUE(store.Open(file));
    // A file cut off in mid-write is ordinary recovery for SQLite and must not be taken for
    // damage.
    EXPECT_TRUE(SetAsideFiles(dir.path()).empty());
    for (int b = 1; b <= last; ++b) ASSERT_TRUE(store.HasKey("batch" + std::to_string(b))) << b;
    // A frame is all or nothing: every key holds the same batch, the last
    // reported one or the one that committed just before the kill.
    const int value = store.GetInt(StormKey(0));
    // One more than last is possible when the kill falls between the commit and the report.
    EXPECT_TRUE(value == last || value == last + 1) << value << " after " << last;
    int mismatched = 0;
    for (int k = 1; k < kStormKeys; ++k) mismatched += store.GetInt(StormKey(k)) != value;
    EXPECT_EQ(mismatched, 0);
    // The file is kept for the next round. Going on right after the stored batch leaves no gap in
    // the markers, which are checked from 1 in every round.
    firstBatch = value + 1;
  }
}

}  // namespace
