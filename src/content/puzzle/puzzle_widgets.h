#pragma once

#include <string>

#include "content/main_menu/menu_widgets.h"
#include "engine/core/scene.h"

// Pieces shared by the puzzle's screens, laid out on a 720 x 1280 portrait canvas.
namespace content::puzzle {

inline constexpr float kWidth = 720;
inline constexpr float kHeight = 1280;
// The portrait advert banner covers the top of the screen; titles sit below it.
inline constexpr float kTitleY = -130;

namespace palette {
inline constexpr engine::Color kSky{0.12f, 0.2f, 0.34f, 1};
inline constexpr engine::Color kCard{0.18f, 0.28f, 0.46f, 1};
inline constexpr engine::Color kBar{0.06f, 0.1f, 0.18f, 0.92f};
inline constexpr engine::Color kDialog{0.1f, 0.13f, 0.22f, 0.98f};
inline constexpr engine::Color kShade{0, 0, 0, 0.6f};
}  // namespace palette

// The portrait canvas with its backdrop.
engine::GameObject& PortraitCanvas(engine::Scene& scene, const std::string& name);
// The settings object and the sound object that live across the puzzle's
// scenes (each screen makes them; a second copy goes away by itself).
void PuzzleServices(engine::Scene& scene);
// Home and sound buttons along the bottom edge; the bar, for more buttons.
engine::GameObject& BottomBar(engine::GameObject& canvas);
engine::GameObject& Title(engine::GameObject& canvas, const std::string& text, float y);

}  // namespace content::puzzle
