/*
 * Keeps the fewest-slides record of each level under a key that carries the pack, and shows the
 * live count beside it, touching the label only when a number has changed.
 */
#include "game/modes/puzzle/slide_counter.h"

#include <string>

namespace game {

TR_DEFINE_COMPONENT(SlideCounter) {}

namespace {

constexpr char kWhat[] = "Slides";

// Levels are numbered within their pack, so the pack is part of the key.
std::string ModeOf(int pack) {
  return "Puzzle" + std::to_string(pack) + "_";
}

}  // namespace

LevelRecord SlideCounter::Record(int pack, int level, int slides) {
  return RecordFewest(kWhat, ModeOf(pack).c_str(), level, slides);
}

int SlideCounter::Best(int pack, int level) {
  return BestFewest(kWhat, ModeOf(pack).c_str(), level);
}

void SlideCounter::Update() {
  if (!board || !label) return;
  const int slides = board->slides();
  const int best = Best(board->pack(), board->level());
  // Both shown values start at -1, so a board at 0 slides with no record still draws once.
  if (slides == shown_ && best == shownBest_) return;
  shown_ = slides;
  shownBest_ = best;
  label->text = best > 0 ? fmt::format("Slides {}   Best {}", slides, best)
                         : fmt::format("Slides {}", slides);
}

}  // namespace game
