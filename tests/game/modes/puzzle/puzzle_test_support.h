/*
 * Runs the puzzle's scenes without a display and gives tests short ways to prepare, play and read
 * them. Saved values and options are set first; StartBoard or StartScreen then makes the host if
 * there is none and loads the scene. From there Solve slides the tiles and WaitForGoal lets the
 * runner finish. A host is kept between starts, so saved progress carries over from one board to
 * the next.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/puzzle/puzzle_levels.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/modes/puzzle/sound_manager.h"
#include "game/shell/event_delivery.h"
#include "game/shell/shell_host.h"
#include "kits/slidepuzzle/board_solver.h"
#include "kits/slidepuzzle/puzzle_board.h"
#include "kits/slidepuzzle/puzzle_progress.h"

// The puzzle's real scenes, headless, on a portrait phone screen.
struct PuzzleHost : ShellHost {
  PuzzleHost() {
    options.screenWidth = 720;
    options.screenHeight = 1280;
  }

  PuzzleHost& Saved(std::string key, int value) {
    // Key and value are captured as copies, so the stored step does not depend on this call's
    // arguments.
    Configure([key, value](engine::Engine& e) { e.Get<engine::Store>().SetInt(key, value); });
    return *this;
  }
  // Board scene of that level, its tiles grown in.
  app::GameHost& StartBoard(int pack, int level) {
    if (!host) Make();
    // Pack and level are saved before the scene starts, because the board takes them from there.
    host->SetInt(slidepuzzle::PuzzleProgress::kPackKey, pack);
    host->SetInt(slidepuzzle::PuzzleProgress::kLevelKey, level);
    EXPECT_TRUE(host->Start("Main").ok);
    host->Wait(1);
    return *host;
  }
  app::GameHost& StartScreen(std::string_view scene) {
    if (!host) Make();
    EXPECT_TRUE(host->Start(scene).ok);
    host->Frames(2);
    return *host;
  }

  // This needs a board scene that is running, since the current board is used without a check.
  slidepuzzle::PuzzleBoard& Board() { return *slidepuzzle::PuzzleBoard::current; }
  // Plays the fewest slides that earn every star, each slide finished.
  void Solve() {
    // The solution is worked out from the tiles as they lie now. A failed check leaves only Solve,
    // not the test that called it.
    const auto solution = slidepuzzle::Solve(Board().model(), slidepuzzle::kMaxStars);
    ASSERT_TRUE(solution.found);
    for (const auto& move : solution.moves) {
      bool slid = false;
      host->engine().RunOutsideFrame([&] { slid = Board().SlideTile(move.from, move.direction); });
      ASSERT_TRUE(slid);
      host->Wait(0.2f);
    }
  }
  // Runs until the runner has reached the goal (at most `limit` seconds).
  bool WaitForGoal(float limit = 15) {
    // The goal is noticed at most 0.1 s late. Running out of time returns false, which callers
    // assert on.
    for (float t = 0; t < limit && !Board().goalReached(); t += 0.1f) host->Wait(0.1f);
    return Board().goalReached();
  }

  void Press(std::string_view name) {
    const auto r = host->Press(name);
    EXPECT_TRUE(r.ok) << name << ": " << r.error;
  }
  int Int(std::string_view key, int def = 0) { return host->store().GetInt(key, def); }
  bool Reported(std::string_view event) {
    const auto& events = host->engine().Get<game::EventDelivery>().reported();
    return std::find(events.begin(), events.end(), event) != events.end();
  }
  std::string Label(std::string_view name) {
    engine::GameObject* g = Object(name);
    // Inactive children are searched too, so the text of a hidden label can be read.
    auto* t = g ? g->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->text : "<no label>";
  }
  std::string Picture(std::string_view name) {
    engine::GameObject* g = Object(name);
    auto* image = g ? g->GetComponent<engine::Image>() : nullptr;
    return image ? image->picture : "<no image>";
  }
  engine::Button* ButtonOf(std::string_view name) {
    engine::GameObject* g = Object(name);
    return g ? g->GetComponent<engine::Button>() : nullptr;
  }
  bool Playing(engine::Ref<engine::AudioSource> game::SoundManager::*source) {
    auto& s = *game::SoundManager::instance;
    // A source that is not set counts as silent.
    return (s.*source) && (s.*source)->isPlaying();
  }
  engine::Vector2 ScreenCentre(const engine::GameObject& g) {
    return g.GetComponent<engine::RectTransform>()->ScreenRect()->center();
  }
};
