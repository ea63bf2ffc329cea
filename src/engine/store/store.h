#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/subsystem.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Saved progress: 32-bit ints and floats under case-sensitive keys. Reads come
// from memory and a write is visible at once; the keys changed during a frame
// reach the file together, in one transaction, when the frame ends, when the
// app is paused or quits, and when the store goes away.
class Store : public Subsystem {
 public:
  struct Entry {
    std::string key;
    bool isFloat;
    int intValue;
    float floatValue;
  };

  Store();
  ~Store() override;
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  // Writes what is pending to the current file, then holds exactly the new
  // file's contents. An empty path keeps the store in memory only. A damaged
  // file is set aside and a fresh one started in its place (true); a place
  // that cannot be written leaves the store in memory only (false).
  bool Open(const std::filesystem::path& file);

  // A key stored with the other type reads as missing.
  int GetInt(std::string_view key, int def = 0) const;
  float GetFloat(std::string_view key, float def = 0.0f) const;
  // Writing a key with the other type replaces its type.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  bool HasKey(std::string_view key) const;

  void Flush();

  // Every key, sorted, for dumps.
  std::vector<Entry> All() const;
  // The file in use; empty while the store lives in memory only.
  const std::filesystem::path& Path() const { return path_; }
  bool OnDisk() const { return db_ != nullptr; }
  // Keys changed since the last flush.
  size_t DirtyCount() const { return dirty_.size(); }
  // Transactions committed to the file since it was opened, counted by SQLite
  // itself, so a stray autocommit shows up too.
  size_t CommitCount() const { return commits_; }

  void OnFrameEnd() override { Flush(); }
  void OnApplicationPause(bool paused) override {
    if (paused) Flush();
  }
  void OnQuit() override { Flush(); }

 private:
  struct Value {
    bool isFloat = false;
    int32_t intValue = 0;
    float floatValue = 0;
    bool dirty = false;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Map = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
  struct DbCloser {
    void operator()(sqlite3* db) const;
  };
  struct StmtFinalizer {
    void operator()(sqlite3_stmt* s) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

  // How an attempt to open a file ended.
  enum class OpenResult { Ready, Damaged, Unusable };

  const Value* Lookup(std::string_view key) const;
  void Write(std::string_view key, const Value& value);
  OpenResult OpenFile(const std::filesystem::path& file, std::string& why);
  OpenResult CheckLayout(bool& fresh, std::string& why);
  OpenResult UseWriteAheadLog(std::string& why);
  OpenResult Run(const char* sql, std::string& why);
  OpenResult Failure(int rc, std::string& why) const;
  OpenResult LoadRows(std::string& why);
  bool PrepareStatements(std::string& why);
  struct FoundFiles;
  bool SetAside(const std::filesystem::path& file, const std::string& why, const FoundFiles& found);
  bool MoveAside(const std::filesystem::path& file, const std::filesystem::path& aside,
                 const std::string& why);
  bool WriteDirty(std::string& why);
  void Close();
  static int OnCommit(void* self);

  Map values_;
  // Keys are never erased, so map nodes stay put and can be listed directly.
  std::vector<Map::value_type*> dirty_;
  std::filesystem::path path_;
  std::unique_ptr<sqlite3, DbCloser> db_;
  Statement begin_, upsert_, commit_, rollback_;
  size_t commits_ = 0;
  bool writeFailing_ = false;
};

}  // namespace engine
