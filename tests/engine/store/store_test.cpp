/*
 * Exercises the key-value store from outside: typed reads with defaults, restarts, the moments
 * when changes reach the SQLite file, and the static PlayerPrefs calls that go to the running
 * engine's store. A write is visible to reads at once and counts as dirty until a frame, a pause,
 * quitting, opening another file or destruction puts it on disk. The tests compare what the store
 * answers from memory with what ValueOnDisk finds when given just the file's path. The flush tests
 * use a store owned by an engine; most of the others use a bare Store, which has no frames to
 * flush it.
 */
#include "engine/store/store.h"

#include <cmath>
#include <limits>

#include "engine/core/engine.h"
#include "engine/store/player_prefs.h"
#include "store_fixture.h"

using namespace engine;

namespace {

using StoreValuesTest = StoreTestBase;

// Open is not called here, so a store has to work in memory before it has a file.
TEST_F(StoreValuesTest, MissingKeysReadAsTheReadersDefault) {
  Store store;
  EXPECT_EQ(store.GetInt("TotalPoints"), 0);
  EXPECT_EQ(store.GetInt("Hints", 2), 2);
  EXPECT_EQ(store.GetFloat("SoundValue"), 0.0f);
  EXPECT_EQ(store.GetFloat("SoundValue", 1.0f), 1.0f);
  EXPECT_FALSE(store.HasKey("SoundValue"));
  // The value equals the implicit default, so only HasKey or a read with another default can tell
  // it from a missing key.
  store.SetFloat("SoundValue", 0.0f);
  EXPECT_TRUE(store.HasKey("SoundValue"));
  // An explicit zero is a value, not a missing key.
  EXPECT_EQ(store.GetFloat("SoundValue", 1.0f), 0.0f);
}

// One way of writing "k" and what both typed readers must return afterwards. No case writes -7 or
// -7.5f, so getting one of them back proves that the reader used its default instead of converting
// the other type.
struct TypeCase {
  const char* name;
  void (*write)(Store&);
  int intRead;      // GetInt("k", -7)
  float floatRead;  // GetFloat("k", -7.5f)
};

// The last write decides the type: after SetInt 5 and SetFloat 0.5f the int reader gives -7,
// neither the old 5 nor a truncated 0.
TEST_F(StoreValuesTest, EachKeyHoldsOneTypeAndTheOtherTypeReadsAsDefault) {
  const TypeCase cases[] = {
      {"int", [](Store& s) { s.SetInt("k", 5); }, 5, -7.5f},
      {"float", [](Store& s) { s.SetFloat("k", 2.5f); }, -7, 2.5f},
      {"int then float", [](Store& s) { s.SetInt("k", 5), s.SetFloat("k", 0.5f); }, -7, 0.5f},
      {"float then int", [](Store& s) { s.SetFloat("k", 0.5f), s.SetInt("k", 9); }, 9, -7.5f},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool restart : {false, true}) {
      SCOPED_TRACE(restart ? "after restart" : "in memory");
      // All passes share one file, so a "k" left by the previous pass would otherwise be loaded by
      // Open.
      std::filesystem::remove(file);
      {
        // No frame runs in this block, so the value has to be on disk by the time the store is
        // destroyed at its end.
        Store store;
        ASSERT_TRUE(store.Open(file));
        c.write(store);
        if (!restart) {
          EXPECT_EQ(store.GetInt("k", -7), c.intRead);
          EXPECT_EQ(store.GetFloat("k", -7.5f), c.floatRead);
          EXPECT_TRUE(store.HasKey("k"));
          continue;
        }
      }
      Store reopened;
      ASSERT_TRUE(reopened.Open(file));
      EXPECT_EQ(reopened.GetInt("k", -7), c.intRead);
      EXPECT_EQ(reopened.GetFloat("k", -7.5f), c.floatRead);
    }
  }
}

TEST_F(StoreValuesTest, KeysAreCaseSensitive) {
  Store store;
  store.SetInt("FirstTime", 1);
  store.SetInt("firsttime", 2);
  store.SetInt("FIRSTTIME", 3);
  EXPECT_EQ(store.GetInt("FirstTime"), 1);
  EXPECT_EQ(store.GetInt("firsttime"), 2);
  EXPECT_EQ(store.GetInt("FIRSTTIME"), 3);
  // A fourth spelling that was not written must not match one of the other three.
  EXPECT_FALSE(store.HasKey("Firsttime"));
}

// The order goes by character code, capitals first: 'C' is 67, 'T' is 84 and 'c' is 99. A sort
// that ignored case would put car3 first.
TEST_F(StoreValuesTest, AllListsEveryKeySortedWithItsType) {
  Store store;
  store.SetInt("car3", 1);
  store.SetFloat("TorchLight", 0.5f);
  store.SetInt("Char0", 1);
  // Replaces the earlier entry, so four writes give three entries and car3 reads 0.
  store.SetInt("car3", 0);
  const auto all = store.All();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].key, "Char0");
  EXPECT_EQ(all[1].key, "TorchLight");
  EXPECT_TRUE(all[1].isFloat);
  EXPECT_EQ(all[1].floatValue, 0.5f);
  EXPECT_EQ(all[2].key, "car3");
  EXPECT_FALSE(all[2].isFloat);
  EXPECT_EQ(all[2].intValue, 0);
}

TEST_F(StoreValuesTest, NaNIsRefusedWithAnErrorAndTheOldValueStays) {
  Store store;
  store.SetFloat("SoundValue", 0.25f);
  store.SetFloat("SoundValue", std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(store.GetFloat("SoundValue"), 0.25f);
  // The search text is the key, so the one expected error has to name it.
  EXPECT_EQ(CountLogLines(LogLevel::Error, "SoundValue"), 1);
}

TEST_F(StoreValuesTest, ExtremeValuesAndOddKeysSurviveARestartExactly) {
  // Values that a detour through rounded text could damage: 0.1f has no exact binary form, and
  // denorm_min is the smallest positive float.
  const float floats[] = {0.1f, -0.0f, std::numeric_limits<float>::denorm_min(),
                          std::numeric_limits<float>::max(),
                          -std::numeric_limits<float>::infinity()};
  const int ints[] = {std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1, 0};
  // Keys that would break a statement built by pasting text.
  const std::string oddKeys[] = {"it's", "a\"b", "x'); DROP TABLE prefs; --", "", "ключ"};
  {
    Store store;
    ASSERT_TRUE(store.Open(file));
    for (size_t i = 0; i < std::size(floats); ++i)
      store.SetFloat("f" + std::to_string(i), floats[i]);
    for (size_t i = 0; i < std::size(ints); ++i) store.SetInt("i" + std::to_string(i), ints[i]);
    // Values start at 1 because the check below reads with the implicit default 0, so a lost key
    // cannot pass for a stored one.
    for (size_t i = 0; i < std::size(oddKeys); ++i)
      store.SetInt(oddKeys[i], static_cast<int>(i) + 1);
  }
  Store store;
  ASSERT_TRUE(store.Open(file));
  for (size_t i = 0; i < std::size(floats); ++i) {
    // 123 is not among the written values, so a missing key shows up as a mismatch.
    const float back = store.GetFloat("f" + std::to_string(i), 123.0f);
    // Comparing bits tells -0.0f from 0.0f, which == treats as equal.
    EXPECT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(floats[i])) << i;
  }
  for (size_t i = 0; i < std::size(ints); ++i)
    EXPECT_EQ(store.GetInt("i" + std::to_string(i), 123), ints[i]) << i;
  for (size_t i = 0; i < std::size(oddKeys); ++i)
    EXPECT_EQ(store.GetInt(oddKeys[i]), static_cast<int>(i) + 1) << oddKeys[i];
  // Catches keys that were merged or added on the way through the file.
  EXPECT_EQ(store.All().size(), std::size(floats) + std::size(ints) + std::size(oddKeys));
}

// ---- when writes reach the file ---------------------------------------------

struct StoreFlushTest : StoreTestBase {
  // Optional, so that a test can destroy the engine with reset() and then look at the file.
  std::optional<Engine> engine;
  // Points into the engine, so it dangles after engine.reset() and must not be used from then on.
  Store* store = nullptr;
  void SetUp() override {
    StoreTestBase::SetUp();
    engine.emplace();
    store = &engine->Get<Store>();
    ASSERT_TRUE(store->Open(file));
  }
};

TEST_F(StoreFlushTest, AFrameOfManyWritesReachesTheFileInOneTransaction) {
  // Counting from here leaves out commits that opening the store may have made.
  const size_t before = store->CommitCount();
  for (int i = 0; i < 500; ++i) store->SetInt("key" + std::to_string(i), i);
  EXPECT_EQ(store->GetInt("key499"), 499);  // visible at once
  EXPECT_EQ(store->DirtyCount(), 500u);
  EXPECT_EQ(store->CommitCount(), before);
  EXPECT_FALSE(ValueOnDisk(file, "key0"));

  engine->Step();
  EXPECT_EQ(store->CommitCount(), before + 1);
  EXPECT_EQ(store->DirtyCount(), 0u);
  for (int i : {0, 250, 499}) EXPECT_EQ(ValueOnDisk(file, "key" + std::to_string(i)), i);

  // Frames without changes, or with a write of the same value, touch nothing.
  engine->Step();
  // The loop already stored 7 under key7, so the key does not become dirty.
  store->SetInt("key7", 7);
  engine->Step();
  EXPECT_EQ(store->CommitCount(), before + 1);

  // Two writes to one key count as one dirty key, and just the last value reaches the file.
  store->SetInt("key7", 70);
  store->SetInt("key7", 71);
  EXPECT_EQ(store->DirtyCount(), 1u);
  engine->Step();
  EXPECT_EQ(store->CommitCount(), before + 2);
  EXPECT_EQ(ValueOnDisk(file, "key7"), 71);
}

// Step is not called in this test, so what is found on disk was written by the pause, the quit or
// the destruction itself.
TEST_F(StoreFlushTest, PauseQuitAndTeardownFlushWithoutAFrame) {
  store->SetInt("paused", 1);
  engine->SetApplicationPaused(true);
  EXPECT_EQ(ValueOnDisk(file, "paused"), 1);
  EXPECT_EQ(store->DirtyCount(), 0u);

  store->SetInt("resumed", 1);
  engine->SetApplicationPaused(false);
  EXPECT_FALSE(ValueOnDisk(file, "resumed"));  // only going to the background flushes

  store->SetFloat("quit", 0.5f);
  engine->Quit();
  // 0.5 is exact in binary, so no tolerance is needed.
  EXPECT_EQ(ValueOnDisk(file, "quit"), 0.5);

  store->SetInt("teardown", 3);
  engine.reset();
  EXPECT_EQ(ValueOnDisk(file, "teardown"), 3);
}

TEST_F(StoreFlushTest, ValuesSurviveARestartOfTheWholeEngine) {
  store->SetInt("TotalPoints", 700);
  store->SetFloat("TorchLight", 0.5f);
  store->SetInt("vehicle2bodycolor7", 1);
  engine->Step();
  store->SetInt("TotalPoints", 650);  // written in the last frame, flushed at teardown
  engine.reset();

  // A new engine has a new store, so these values can come only from the file.
  Engine again;
  Store& reopened = again.Get<Store>();
  ASSERT_TRUE(reopened.Open(file));
  EXPECT_EQ(reopened.Path(), file);
  EXPECT_EQ(reopened.GetInt("TotalPoints"), 650);
  EXPECT_EQ(reopened.GetFloat("TorchLight"), 0.5f);
  EXPECT_EQ(reopened.GetInt("vehicle2bodycolor7"), 1);
  EXPECT_EQ(reopened.All().size(), 3u);
}

TEST_F(StoreFlushTest, AWriteBlockedByAnotherProcessIsRetriedAndNotLost) {
  sqlite3* other = nullptr;
  // A second connection plays the other process. BEGIN IMMEDIATE takes SQLite's write lock at
  // once, so the store cannot commit until this transaction ends.
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  store->SetInt("coins", 10);
  engine->Step();
  engine->Step();
  // The failed key stays dirty, which is what makes a later frame try it again.
  EXPECT_EQ(store->DirtyCount(), 1u);
  EXPECT_EQ(CountLogLines(LogLevel::Error, "could not write"), 1);  // once, not every frame

  sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // No new write is needed: the pending value goes out once the lock is free.
  engine->Step();
  EXPECT_EQ(store->DirtyCount(), 0u);
  EXPECT_EQ(ValueOnDisk(file, "coins"), 10);
}

TEST_F(StoreFlushTest, OpeningAnotherFileSavesTheFirstAndHoldsOnlyTheSecond) {
  const auto second = dir.path() / "other" / "saves.db";
  store->SetInt("first", 1);
  // Switching saves the pending write without a frame, then drops the first file's keys from
  // memory.
  ASSERT_TRUE(store->Open(second));
  EXPECT_EQ(ValueOnDisk(file, "first"), 1);
  EXPECT_FALSE(store->HasKey("first"));
  EXPECT_EQ(store->Path(), second);
  store->SetInt("second", 2);
  engine->Step();
  EXPECT_EQ(ValueOnDisk(second, "second"), 2);
  EXPECT_FALSE(ValueOnDisk(file, "second"));
}

TEST_F(StoreValuesTest, AnEmptyPathKeepsEverythingInMemory) {
  Engine engine;
  Store& store = engine.Get<Store>();
  EXPECT_TRUE(store.Open({}));
  store.SetInt("a", 1);
  engine.Step();
  EXPECT_EQ(store.GetInt("a"), 1);
  EXPECT_FALSE(store.OnDisk());
  EXPECT_TRUE(store.Path().empty());
  // Even after a frame with a changed value, no file may appear in the test's folder.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// ---- the game's facade -----------------------------------------------------

TEST_F(StoreValuesTest, PlayerPrefsGoesToTheRunningEnginesStore) {
  {
    Engine engine;
    PlayerPrefs::SetInt("SelectedVehicle", 3);
    PlayerPrefs::SetFloat("SoundValue", 1.0f);
    EXPECT_EQ(engine.Get<Store>().GetInt("SelectedVehicle"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("SelectedVehicle"), 3);
    EXPECT_EQ(PlayerPrefs::GetFloat("SoundValue"), 1.0f);
    // The key holds a float, so the int reader returns its default, as with the store itself.
    EXPECT_EQ(PlayerPrefs::GetInt("SoundValue", 4), 4);
    EXPECT_TRUE(PlayerPrefs::HasKey("SoundValue"));
    EXPECT_FALSE(PlayerPrefs::HasKey("soundvalue"));
    {
      // A nested engine (a test inside a test) has its own store.
      Engine inner;
      EXPECT_EQ(PlayerPrefs::GetInt("SelectedVehicle", -1), -1);
    }
    // Once the inner engine is destroyed, the outer one is current again with its values intact.
    EXPECT_EQ(PlayerPrefs::GetInt("SelectedVehicle"), 3);
  }
  ASSERT_FALSE(Engine::HasCurrent());
  // Without an engine a read returns the caller's default, a write is dropped and HasKey is false.
  EXPECT_EQ(PlayerPrefs::GetInt("SelectedVehicle", 5), 5);
  PlayerPrefs::SetInt("SelectedVehicle", 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("SelectedVehicle"));
  // Three calls were made without an engine, so at least three errors are expected.
  EXPECT_GE(CountLogLines(LogLevel::Error, "no engine running"), 3);
}

}  // namespace
