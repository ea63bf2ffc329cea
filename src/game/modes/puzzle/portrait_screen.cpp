/*
 * Requests portrait orientation once, when the component wakes, and keeps no state.
 */
#include "game/modes/puzzle/portrait_screen.h"

#include "engine/device/screen.h"

namespace game {

TR_DEFINE_COMPONENT(PortraitScreen) {}

void PortraitScreen::Awake() {
  engine::Screen::SetOrientation(engine::ScreenOrientation::Portrait);
}

}  // namespace game
