#include "engine/store/store.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <system_error>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

// Marks the file as ours ("TRPS"), so another program's database is told apart
// from an empty one.
constexpr int kApplicationId = 0x54525053;
constexpr int kLayoutVersion = 1;
constexpr int kKindInt = 0;
constexpr int kKindFloat = 1;
// Another process holding the file should cost a frame a hitch, not a freeze.
constexpr int kBusyTimeoutMs = 200;

std::string CreateSchemaSql() {
  return fmt::format(
      "BEGIN;"
      "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)"
      " WITHOUT ROWID;"
      "PRAGMA application_id = {};"
      "PRAGMA user_version = {};"
      "COMMIT;",
      kApplicationId, kLayoutVersion);
}

bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ErrorText(sqlite3* db, int rc) {
  if (db) return fmt::format("{} (code {})", sqlite3_errmsg(db), rc);
  return fmt::format("{} (code {})", sqlite3_errstr(rc), rc);
}

// One row, one column of a constant query; the code of the failure otherwise.
int QueryValue(sqlite3* db, const char* sql, sqlite3_int64& intOut,
               std::string* textOut = nullptr) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(raw);
  if (rc == SQLITE_ROW) {
    intOut = sqlite3_column_int64(raw, 0);
    if (textOut) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
      *textOut = text ? text : "";
    }
    rc = SQLITE_OK;
  } else if (rc == SQLITE_DONE) {
    rc = SQLITE_OK;
  }
  sqlite3_finalize(raw);
  return rc;
}

std::string TimeStamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
  fs::path out = file;
  out += std::string(suffix);
  return out;
}

// The companions SQLite keeps next to a file: its write-ahead log, the log's
// index and a rollback journal.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};
// Saves are a few kilobytes; anything far larger is moved aside, not copied.
constexpr uintmax_t kCopyLimit = 64u << 20;

bool ReadWhole(const fs::path& file, std::string& bytes) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool WriteWhole(const fs::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return out.good();
}

void LogSetAside(const fs::path& file, const std::string& why, const fs::path& aside) {
  Log::Errorf(
      "Store: \"{}\" could not be read as saved progress ({}); moved it to \"{}\" and started "
      "a fresh store",
      file.string(), why, aside.string());
}

bool SameBits(float a, float b) {
  // Bitwise, so writing -0.0 over 0.0 still counts as a change.
  return std::bit_cast<uint32_t>(a) == std::bit_cast<uint32_t>(b);
}

}  // namespace

void Store::DbCloser::operator()(sqlite3* db) const {
  sqlite3_close_v2(db);
}
void Store::StmtFinalizer::operator()(sqlite3_stmt* s) const {
  sqlite3_finalize(s);
}

Store::Store() = default;

Store::~Store() {
  Flush();
  Close();
}

// ---- reads and writes ------------------------------------------------------

const Store::Value* Store::Lookup(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

int Store::GetInt(std::string_view key, int def) const {
  const Value* v = Lookup(key);
  return v && !v->isFloat ? v->intValue : def;
}

float Store::GetFloat(std::string_view key, float def) const {
  const Value* v = Lookup(key);
  return v && v->isFloat ? v->floatValue : def;
}

bool Store::HasKey(std::string_view key) const {
  return Lookup(key) != nullptr;
}

void Store::SetInt(std::string_view key, int value) {
  Value v;
  v.intValue = value;
  Write(key, v);
}

void Store::SetFloat(std::string_view key, float value) {
  if (std::isnan(value)) {
    Log::Errorf("Store: SetFloat(\"{}\") was given NaN; the key keeps its value", key);
    return;
  }
  Value v;
  v.isFloat = true;
  v.floatValue = value;
  Write(key, v);
}

void Store::Write(std::string_view key, const Value& value) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    const Value& old = it->second;
    const bool unchanged =
        old.isFloat == value.isFloat && (value.isFloat ? SameBits(old.floatValue, value.floatValue)
                                                       : old.intValue == value.intValue);
    if (unchanged) return;
  } else {
    it = values_.emplace(std::string(key), Value{}).first;
  }
  Value& v = it->second;
  v.isFloat = value.isFloat;
  v.intValue = value.isFloat ? 0 : value.intValue;
  v.floatValue = value.isFloat ? value.floatValue : 0.0f;
  if (db_ && !v.dirty) {
    v.dirty = true;
    dirty_.push_back(&*it);
  }
}

std::vector<Store::Entry> Store::All() const {
  std::vector<Entry> out;
  out.reserve(values_.size());
  for (const auto& [key, v] : values_) out.push_back({key, v.isFloat, v.intValue, v.floatValue});
  std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
  return out;
}

// ---- flushing --------------------------------------------------------------

void Store::Flush() {
  if (dirty_.empty() || !db_) return;
  std::string why;
  if (!WriteDirty(why)) {
    // Keep the keys dirty so the next frame tries again; say so once per outage.
    if (!writeFailing_)
      Log::Errorf("Store: could not write {} changed keys to \"{}\": {}; retrying each frame",
                  dirty_.size(), path_.string(), why);
    writeFailing_ = true;
    return;
  }
  for (auto* entry : dirty_) entry->second.dirty = false;
  dirty_.clear();
  if (writeFailing_) Log::Infof("Store: writing to \"{}\" works again", path_.string());
  writeFailing_ = false;
}

bool Store::WriteDirty(std::string& why) {
  sqlite3* db = db_.get();
  sqlite3_stmt* up = upsert_.get();
  auto run = [&](sqlite3_stmt* st) {
    const int rc = sqlite3_step(st);
    if (rc != SQLITE_DONE) why = ErrorText(db, rc);
    sqlite3_reset(st);
    return rc == SQLITE_DONE;
  };
  bool ok = run(begin_.get());
  for (size_t i = 0; ok && i < dirty_.size(); ++i) {
    const std::string& key = dirty_[i]->first;
    const Value& v = dirty_[i]->second;
    sqlite3_bind_text(up, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_int(up, 2, v.isFloat ? kKindFloat : kKindInt);
    if (v.isFloat)
      sqlite3_bind_double(up, 3, static_cast<double>(v.floatValue));
    else
      sqlite3_bind_int(up, 3, v.intValue);
    ok = run(up);
  }
  sqlite3_clear_bindings(up);
  if (ok) ok = run(commit_.get());
  if (!ok && !sqlite3_get_autocommit(db)) {
    sqlite3_step(rollback_.get());
    sqlite3_reset(rollback_.get());
  }
  return ok;
}

int Store::OnCommit(void* self) {
  ++static_cast<Store*>(self)->commits_;
  return 0;  // let the commit go ahead
}

// ---- opening ---------------------------------------------------------------

// A file and its companions as they lay on disk before SQLite opened them:
// opening a file next to a write-ahead log may merge the log into it, and a
// damaged save must be set aside exactly as it was found.
struct Store::FoundFiles {
  std::vector<std::pair<std::string, std::string>> parts;  // suffix ("" for the file), bytes
  bool copied = true;  // false: too large or unreadable, so moved aside instead

  static FoundFiles Take(const fs::path& file) {
    FoundFiles found;
    std::error_code ec;
    for (std::string_view suffix : {"", "-wal", "-journal"}) {
      const fs::path part = WithSuffix(file, suffix);
      if (!fs::is_regular_file(part, ec)) continue;
      std::string bytes;
      if (fs::file_size(part, ec) > kCopyLimit || ec || !ReadWhole(part, bytes)) {
        found.copied = false;
        found.parts.clear();
        return found;
      }
      found.parts.emplace_back(suffix, std::move(bytes));
    }
    return found;
  }
};

bool Store::Open(const fs::path& file) {
  Flush();
  Close();
  values_.clear();
  commits_ = 0;
  writeFailing_ = false;
  if (file.empty()) return true;

  std::string why;
  const FoundFiles found = FoundFiles::Take(file);
  OpenResult result = OpenFile(file, why);
  if (result == OpenResult::Damaged) {
    Close();
    values_.clear();
    if (!SetAside(file, why, found)) return false;
    result = OpenFile(file, why);
  }
  if (result != OpenResult::Ready) {
    Close();
    values_.clear();
    Log::Errorf("Store: cannot use \"{}\": {}; progress is kept in memory only", file.string(),
                why);
    return false;
  }
  path_ = file;
  sqlite3_commit_hook(db_.get(), &Store::OnCommit, this);
  return true;
}

void Store::Close() {
  if (db_ && !dirty_.empty())
    Log::Errorf("Store: {} changed keys could not be saved to \"{}\"", dirty_.size(),
                path_.string());
  for (auto* entry : dirty_) entry->second.dirty = false;
  dirty_.clear();
  begin_.reset();
  upsert_.reset();
  commit_.reset();
  rollback_.reset();
  db_.reset();
  path_.clear();
}

Store::OpenResult Store::OpenFile(const fs::path& file, std::string& why) {
  std::error_code ec;
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  if (ec) {
    why = fmt::format("cannot create folder \"{}\": {}", file.parent_path().string(), ec.message());
    return OpenResult::Unusable;
  }
  sqlite3* raw = nullptr;
  const int rc =
      sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  db_.reset(raw);
  if (rc != SQLITE_OK) {
    why = ErrorText(raw, rc);
    return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
  }
  sqlite3_extended_result_codes(db_.get(), 1);
  sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
  if (sqlite3_db_readonly(db_.get(), "main") == 1) {
    why = "the file is read-only";
    return OpenResult::Unusable;
  }
  // Nothing is written until the file is known to be ours (or empty), so a
  // file that gets set aside is exactly what was found.
  bool fresh = false;
  if (OpenResult r = CheckLayout(fresh, why); r != OpenResult::Ready) return r;
  if (fresh)
    if (OpenResult r = Run(CreateSchemaSql().c_str(), why); r != OpenResult::Ready) return r;
  if (!PrepareStatements(why)) return OpenResult::Damaged;
  if (OpenResult r = LoadRows(why); r != OpenResult::Ready) return r;
  return UseWriteAheadLog(why);
}

Store::OpenResult Store::Failure(int rc, std::string& why) const {
  why = ErrorText(db_.get(), rc);
  return IsDamage(rc) ? OpenResult::Damaged : OpenResult::Unusable;
}

Store::OpenResult Store::Run(const char* sql, std::string& why) {
  const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) return OpenResult::Ready;
  const OpenResult result = Failure(rc, why);
  if (!sqlite3_get_autocommit(db_.get()))
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  return result;
}

Store::OpenResult Store::CheckLayout(bool& fresh, std::string& why) {
  sqlite3* db = db_.get();
  // The first read of the header: a file that is not SQLite fails here.
  sqlite3_int64 objects = 0, appId = 0, version = 0;
  if (int rc = QueryValue(db, "SELECT count(*) FROM sqlite_master", objects); rc != SQLITE_OK)
    return Failure(rc, why);
  if (int rc = QueryValue(db, "PRAGMA application_id", appId); rc != SQLITE_OK)
    return Failure(rc, why);
  if (int rc = QueryValue(db, "PRAGMA user_version", version); rc != SQLITE_OK)
    return Failure(rc, why);

  fresh = objects == 0 && appId == 0 && version == 0;
  if (fresh) return OpenResult::Ready;
  if (appId != kApplicationId) {
    why = "it is not a saved progress file";
    return OpenResult::Damaged;
  }
  if (version != kLayoutVersion) {
    why = fmt::format("unknown layout version {}", version);
    return OpenResult::Damaged;
  }
  sqlite3_int64 ignored = 0;
  std::string check;
  if (int rc = QueryValue(db, "PRAGMA quick_check", ignored, &check); rc != SQLITE_OK)
    return Failure(rc, why);
  if (check != "ok") {
    why = fmt::format("integrity check failed: {}", check);
    return OpenResult::Damaged;
  }
  return OpenResult::Ready;
}

Store::OpenResult Store::UseWriteAheadLog(std::string& why) {
  // WAL: a commit appends to the log and a crashed process leaves it complete
  // or absent, so every frame committed before a kill is read back. NORMAL
  // skips the fsync per commit (a frame must stay cheap); only a power cut can
  // lose the last commits, and even then the file stays consistent.
  sqlite3_int64 ignored = 0;
  std::string mode;
  if (int rc = QueryValue(db_.get(), "PRAGMA journal_mode = WAL", ignored, &mode); rc != SQLITE_OK)
    return Failure(rc, why);
  if (mode != "wal")
    Log::Warningf("Store: the save folder does not allow WAL; using journal mode \"{}\"", mode);
  return Run("PRAGMA synchronous = NORMAL", why);
}

bool Store::PrepareStatements(std::string& why) {
  auto prepare = [&](Statement& out, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    out.reset(raw);
    if (rc != SQLITE_OK) why = fmt::format("unexpected layout: {}", ErrorText(db_.get(), rc));
    return rc == SQLITE_OK;
  };
  return prepare(begin_, "BEGIN IMMEDIATE") &&
         prepare(upsert_,
                 "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)"
                 " ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value") &&
         prepare(commit_, "COMMIT") && prepare(rollback_, "ROLLBACK");
}

Store::OpenResult Store::LoadRows(std::string& why) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db_.get(), "SELECT key, kind, value FROM prefs", -1, &raw, nullptr);
  Statement select(raw);
  if (rc == SQLITE_OK) rc = sqlite3_step(raw);
  for (; rc == SQLITE_ROW; rc = sqlite3_step(raw)) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    const std::string key(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(raw, 0)));
    const int kind = sqlite3_column_int(raw, 1);
    const int type = sqlite3_column_type(raw, 2);
    const sqlite3_int64 number = sqlite3_column_int64(raw, 2);
    Value v;
    if (kind == kKindInt && type == SQLITE_INTEGER &&
        number >= std::numeric_limits<int32_t>::min() &&
        number <= std::numeric_limits<int32_t>::max()) {
      v.intValue = static_cast<int32_t>(number);
    } else if (kind == kKindFloat && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
      v.isFloat = true;
      v.floatValue = static_cast<float>(sqlite3_column_double(raw, 2));
    } else {
      // Left in the file untouched; the next write of the key replaces it.
      Log::Errorf("Store: key \"{}\" in \"{}\" holds an unreadable value; it reads as missing", key,
                  sqlite3_db_filename(db_.get(), "main"));
      continue;
    }
    values_.insert_or_assign(key, v);
  }
  return rc == SQLITE_DONE ? OpenResult::Ready : Failure(rc, why);
}

bool Store::SetAside(const fs::path& file, const std::string& why, const FoundFiles& found) {
  const std::string stamp = TimeStamp();
  fs::path aside = WithSuffix(file, ".corrupt-" + stamp);
  std::error_code ec;
  for (int n = 1; fs::exists(aside, ec); ++n)
    aside = WithSuffix(file, fmt::format(".corrupt-{}-{}", stamp, n));
  if (!found.copied) return MoveAside(file, aside, why);
  for (const auto& [suffix, bytes] : found.parts) {
    if (WriteWhole(WithSuffix(aside, suffix), bytes)) continue;
    Log::Errorf(
        "Store: \"{}\" could not be read as saved progress ({}) and could not be copied to \"{}\"; "
        "progress is kept in memory only",
        file.string(), why, WithSuffix(aside, suffix).string());
    return false;
  }
  // The copies hold what was found; what SQLite left behind goes, and a stale
  // log must never replay onto the new file.
  fs::remove(file, ec);
  for (const char* companion : kCompanions) fs::remove(WithSuffix(file, companion), ec);
  LogSetAside(file, why, aside);
  return true;
}

bool Store::MoveAside(const fs::path& file, const fs::path& aside, const std::string& why) {
  std::error_code ec;
  fs::rename(file, aside, ec);
  if (ec) {
    Log::Errorf(
        "Store: \"{}\" could not be read as saved progress ({}) and could not be moved to \"{}\" "
        "({}); progress is kept in memory only",
        file.string(), why, aside.string(), ec.message());
    return false;
  }
  // The companions travel with it: a stale log must never replay onto the new file.
  for (const char* companion : kCompanions) {
    const fs::path from = WithSuffix(file, companion);
    if (!fs::exists(from, ec)) continue;
    fs::rename(from, WithSuffix(aside, companion), ec);
    if (!ec) continue;
    Log::Warningf("Store: could not move \"{}\" aside ({}); removing it", from.string(),
                  ec.message());
    fs::remove(from, ec);
  }
  LogSetAside(file, why, aside);
  return true;
}

}  // namespace engine
