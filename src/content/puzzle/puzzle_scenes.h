#pragma once

#include "engine/core/scene.h"

namespace content {

// The puzzle's portrait screens and the loading screen shown on the way home.
void BuildSelectPackScene(engine::Scene& scene);
void BuildSelectLevelScene(engine::Scene& scene);
void BuildPuzzleBoardScene(engine::Scene& scene);
void BuildPuzzleLoadingScene(engine::Scene& scene);
// The board scene played by itself (a window demo of the puzzle).
void BuildPuzzleDemoScene(engine::Scene& scene);

}  // namespace content
