#pragma once

#include <string>

namespace game {

// A level's best, and whether the run just ended beat it.
struct LevelRecord {
  float value = 0;  // this run's time or score
  float best = 0;   // the best after this run
  bool isNew = false;
  bool hadBest = false;  // a best was saved before this run
};

// Records a run's time on a level: kept when it is the first or faster than
// the saved best. Times that are not positive and finite are refused
// (logged) and leave the record as it was. `mode` names the mode in the key
// ("Derby", "Race", "Stunt").
LevelRecord RecordTime(const char* mode, int level, float seconds);
// The same for a score, where higher is better.
LevelRecord RecordScore(const char* mode, int level, float score);
// The same for a count where fewer is better (a puzzle's slides): `what`
// names it in the key ("BestSlidesPuzzle1_3"). Counts below 1 are refused.
LevelRecord RecordFewest(const char* what, const char* mode, int level, int count);
// The saved fewest, or 0 when the level has none.
int BestFewest(const char* what, const char* mode, int level);
// The saved best time or score, or 0 when the level has none.
float BestTime(const char* mode, int level);
float BestScore(const char* mode, int level);

// "1:05.32" for a time in seconds; "--:--.--" for none.
std::string FormatRaceTime(float seconds);
// "TIME 1:05.32   BEST 1:02.10" or "... NEW RECORD!", for a result panel.
std::string RecordLine(const LevelRecord& r);
// "SLIDES 5   BEST 3" or "SLIDES 3   NEW RECORD!", for a count.
std::string CountLine(const char* label, const LevelRecord& r);

}  // namespace game
