/*
 * Keeps one best value per level in the player preferences and turns results into panel text.
 * Times, scores and counts all go through one routine, with a flag that says which direction wins;
 * counts are screened before they reach it.
 */
#include "game/shell/level_record.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/store/player_prefs.h"
#include "game/shell/saved_keys.h"

namespace game {

namespace {

using engine::PlayerPrefs;

LevelRecord Record(const std::string& key, float value, bool lowerIsBetter) {
  LevelRecord r;
  r.value = value;
  r.hadBest = PlayerPrefs::HasKey(key);
  r.best = PlayerPrefs::GetFloat(key, 0);
  // A 0 is refused only where lower wins, because nothing could ever beat it; a score of 0 is
  // accepted. NaN passes both comparisons, so the finite test has to catch it.
  if (!std::isfinite(value) || (lowerIsBetter && value <= 0) || value < 0) {
    engine::Log::Errorf("Record {}: refused {}", key, value);
    return r;
  }
  const bool beaten = lowerIsBetter ? value < r.best : value > r.best;
  // Without a saved best r.best is 0, which no positive time is below, so a first run needs its
  // own way in.
  if (!r.hadBest || beaten) {
    r.isNew = true;
    r.best = value;
    PlayerPrefs::SetFloat(key, value);
  }
  return r;
}

}  // namespace

LevelRecord RecordTime(const char* mode, int level, float seconds) {
  return Record(keys::Best("Time", mode, level), seconds, true);
}

LevelRecord RecordScore(const char* mode, int level, float score) {
  return Record(keys::Best("Score", mode, level), score, false);
}

LevelRecord RecordFewest(const char* what, const char* mode, int level, int count) {
  if (count < 1) {
    engine::Log::Errorf("Record {}: refused {}", keys::Best(what, mode, level), count);
    LevelRecord r;
    r.value = static_cast<float>(count);
    r.best = static_cast<float>(BestFewest(what, mode, level));
    // This path never asks whether the key exists; a stored 0 counts as no best.
    r.hadBest = r.best > 0;
    return r;
  }
  return Record(keys::Best(what, mode, level), static_cast<float>(count), true);
}

int BestFewest(const char* what, const char* mode, int level) {
  return static_cast<int>(std::lround(PlayerPrefs::GetFloat(keys::Best(what, mode, level), 0)));
}

float BestTime(const char* mode, int level) {
  return PlayerPrefs::GetFloat(keys::Best("Time", mode, level), 0);
}

float BestScore(const char* mode, int level) {
  return PlayerPrefs::GetFloat(keys::Best("Score", mode, level), 0);
}

std::string FormatRaceTime(float seconds) {
  if (!std::isfinite(seconds) || seconds <= 0) return "--:--.--";
  // Rounding before splitting carries into the minutes: 59.999 s becomes 6000 hundredths and reads
  // 1:00.00, not 0:60.00.
  const long hundredths = std::lround(static_cast<double>(seconds) * 100);
  return fmt::format("{}:{:02}.{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

std::string RecordLine(const LevelRecord& r) {
  std::string line = "TIME " + FormatRaceTime(r.value);
  if (r.isNew) return line + "   NEW RECORD!";
  return line + "   BEST " + FormatRaceTime(r.best);
}

std::string CountLine(const char* label, const LevelRecord& r) {
  const std::string line = fmt::format("{} {}", label, std::lround(r.value));
  if (r.isNew) return line + "   NEW RECORD!";
  return fmt::format("{}   BEST {}", line, std::lround(r.best));
}

}  // namespace game
