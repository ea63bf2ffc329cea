/*
 * Holds a fixed table of quality presets and the index of the one in force. The static functions
 * forward to the instance owned by the current graphics object, so they need a running engine,
 * while the others work on whichever instance they are called on.
 */
#include "engine/graphics/quality_settings.h"

#include "engine/core/log.h"
#include "engine/graphics/graphics.h"

namespace engine {

// Each row follows the field order of QualityLevel, so a new field needs its value at the same
// position here. Index 4, "Very High", is the start.
QualitySettings::QualitySettings()
    : levels_{
          //  name        shadows dist  draw   parts  max   effects refl   filter
          {"Very Low", false, 0, 0.5f, false, 0, false, false, false},
          {"Low", true, 25, 0.7f, true, 300, false, false, false},
          {"Medium", true, 40, 0.85f, true, 800, true, false, true},
          {"High", true, 60, 1.0f, true, 1500, true, true, true},
          {"Very High", true, 80, 1.0f, true, 3000, true, true, true},
          {"Ultra", true, 120, 1.0f, true, 5000, true, true, true},
      },
      current_(4) {}

std::vector<std::string> QualitySettings::Names() const {
  std::vector<std::string> out;
  for (const QualityLevel& l : levels_) out.push_back(l.name);
  return out;
}

void QualitySettings::Set(int level) {
  // This check keeps current_ a valid index, which CurrentLevel() relies on when it reads the
  // table unchecked.
  if (level < 0 || level >= static_cast<int>(levels_.size())) {
    Log::Errorf("Quality level {} does not exist (0 to {})", level, levels_.size() - 1);
    return;
  }
  current_ = level;
}

int QualitySettings::GetQualityLevel() {
  return Graphics::Current().quality.Level();
}

void QualitySettings::SetQualityLevel(int level, bool /*applyExpensiveChanges*/) {
  Graphics::Current().quality.Set(level);
}

std::vector<std::string> QualitySettings::names() {
  return Graphics::Current().quality.Names();
}

const QualityLevel& QualitySettings::Current() {
  return Graphics::Current().quality.CurrentLevel();
}

}  // namespace engine
