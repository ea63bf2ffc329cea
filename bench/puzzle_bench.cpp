// The tile puzzle's costs: proving every shipped level solvable (the level
// check's whole budget), solving the hardest level, and a frame of the board
// scene while the runner travels and the loose tiles fall.
#include <benchmark/benchmark.h>

#include "app/harness/game_host.h"
#include "content/puzzle/puzzle_levels.h"
#include "kits/slidepuzzle/board_solver.h"
#include "kits/slidepuzzle/puzzle_board.h"
#include "kits/slidepuzzle/puzzle_progress.h"

namespace {

void BM_SolveEveryLevel(benchmark::State& state) {
  const auto packs = content::PuzzlePacks();
  size_t states = 0;
  for (auto _ : state) {
    states = 0;
    for (const auto& pack : *packs)
      for (const auto& level : pack.levels) {
        const auto solution = slidepuzzle::Solve(*slidepuzzle::BuildBoard(level).board, 3);
        states += solution.statesSeen;
        benchmark::DoNotOptimize(solution.found);
      }
  }
  state.counters["states"] = static_cast<double>(states);
}
BENCHMARK(BM_SolveEveryLevel)->Unit(benchmark::kMillisecond);

void BM_SolveHardestLevel(benchmark::State& state) {
  const auto packs = content::PuzzlePacks();
  const slidepuzzle::LevelData* hardest = nullptr;
  for (const auto& pack : *packs)
    for (const auto& level : pack.levels)
      if (!hardest || level.slides > hardest->slides) hardest = &level;
  const auto board = *slidepuzzle::BuildBoard(*hardest).board;
  for (auto _ : state) benchmark::DoNotOptimize(slidepuzzle::Solve(board, 3).found);
  state.counters["slides"] = hardest->slides;
}
BENCHMARK(BM_SolveHardestLevel)->Unit(benchmark::kMillisecond);

// The largest board played headless from its start to the completion
// dialog: tiles growing in, 17 slides, the runner's trip, the tiles falling on
// Box2D. Frames are 1/60 s; the counter gives the cost of an average frame.
void BM_PlayHardestLevelToTheResult(benchmark::State& state) {
  app::HostOptions options;
  options.screenWidth = 720;
  options.screenHeight = 1280;
  app::GameHost host(options);
  int frames = 0;
  for (auto _ : state) {
    host.SetInt(slidepuzzle::PuzzleProgress::kPackKey, 3);
    host.SetInt(slidepuzzle::PuzzleProgress::kLevelKey, 12);
    host.Start("Main");
    host.Wait(1);
    auto& board = *slidepuzzle::PuzzleBoard::current;
    frames = 60;
    for (const auto& m : slidepuzzle::Solve(board.model(), 3).moves) {
      host.engine().RunOutsideFrame([&] { board.SlideTile(m.from, m.direction); });
      host.Frames(12);
      frames += 12;
    }
    while (!host.engine().Scenes().Find("LevelCompletedDialog")) {
      host.Frames(1);
      ++frames;
    }
  }
  state.counters["frames"] = frames;
  state.counters["us_per_frame"] =
      benchmark::Counter(static_cast<double>(frames) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlayHardestLevelToTheResult)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
