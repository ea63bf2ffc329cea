/*
 * Each call looks up the current engine's Store afresh and forwards to it, so no pointer is kept
 * between calls. With no engine, reads return the caller's default and writes are dropped.
 */
#include "engine/store/player_prefs.h"

#include "engine/core/engine.h"
#include "engine/store/store.h"

namespace engine {
namespace {

// Logs and returns null when no engine is current, so callers must test the result; `op` and `key`
// serve only the message.
Store* CurrentStore(std::string_view op, std::string_view key) {
  if (Engine::HasCurrent()) return &Engine::Current().Get<Store>();
  Log::Errorf("PlayerPrefs.{}(\"{}\") with no engine running; ignored", op, key);
  return nullptr;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int def) {
  Store* store = CurrentStore("GetInt", key);
  return store ? store->GetInt(key, def) : def;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  if (Store* store = CurrentStore("SetInt", key)) store->SetInt(key, value);
}

float PlayerPrefs::GetFloat(std::string_view key, float def) {
  Store* store = CurrentStore("GetFloat", key);
  return store ? store->GetFloat(key, def) : def;
}

void PlayerPrefs::SetFloat(std::string_view key, float value) {
  if (Store* store = CurrentStore("SetFloat", key)) store->SetFloat(key, value);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  Store* store = CurrentStore("HasKey", key);
  return store && store->HasKey(key);
}

}  // namespace engine
