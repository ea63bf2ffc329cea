/*
 * Gives each store test a folder of its own with a path for a save file, and ways to look at that
 * file from outside the store: as raw bytes, or as one value through a separate SQLite connection.
 * SetUp clears the log and stops its echo, so CountLogLines sees the lines of the running test,
 * and TearDown turns the echo back on.
 */
#pragma once

#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/log.h"

// A private folder under /tmp for one test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "turbo-store-XXXXXX").string();
    // mkdtemp writes the real name over the X's in place. On failure path_ stays empty, which
    // SetUp checks for.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    // The error_code form reports failure without throwing, as a destructor must not throw.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  // Two copies would both remove the same folder.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// What another reader of the file sees right now, through its own connection.
inline std::optional<double> ValueOnDisk(const std::filesystem::path& file,
                                         const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<double> out;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(st) == SQLITE_ROW) out = sqlite3_column_double(st, 0);
    }
    sqlite3_finalize(st);
  }
  // Called even when opening failed, since SQLite usually hands out a handle then too.
  sqlite3_close(db);
  return out;
}

inline int CountLogLines(engine::LogLevel level, const std::string& part) {
  int n = 0;
  for (const engine::LogLine& l : engine::Log::Lines())
    if (l.level == level && l.text.find(part) != std::string::npos) ++n;
  return n;
}

struct StoreTestBase : ::testing::Test {
  TempDir dir;
  // Built from dir, so it must stay declared after it.
  std::filesystem::path file = dir.path() / "saves.db";
  void SetUp() override {
    ASSERT_FALSE(dir.path().empty());
    engine::Log::Clear();
    engine::Log::SetEcho(false);
  }
  void TearDown() override { engine::Log::SetEcho(true); }
};
