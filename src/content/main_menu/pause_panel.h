#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/slider.h"

// The one in-game pause panel every mode shows: the same places, sizes and
// order everywhere (resume; restart, home, modes; Sound above Music; the
// three control schemes). A mode names its parts (its tests and scripts
// press them by name) and the operations they call.
namespace content::menu {

struct PausePanelSpec {
  engine::Component* controller = nullptr;
  std::string screenName = "PausePanel";
  std::string title = "PAUSED";
  // Button name and operation; an empty operation leaves the button out.
  std::string resumeName = "ResumeButton", resumeOp;
  bool resumeTakesPanel = true;  // the operation is passed the panel to hide
  std::string restartName = "RestartButton", restartOp;
  std::string homeName = "HomeButton", homeOp, homeLabel = "HOME";
  engine::Arg homeArg;
  std::string modesName = "ModeSelectionButton", modesOp;
  // Slider operations; empty leaves the row out.
  std::string soundOp, musicOp;
  // Control-scheme operations, touch buttons, wheel, tilt; empty leaves the row out.
  std::string buttonsName = "ButtonsControl", buttonsOp;
  std::string wheelName = "WheelControl", wheelOp;
  std::string tiltName = "TiltControl", tiltOp;
  // The button to the key and pad bindings, in the box's corner.
  bool controls = true;
};

struct PausePanel {
  engine::GameObject* screen = nullptr;  // what the pause shows and the resume hides
  engine::GameObject* box = nullptr;
  engine::Slider* sound = nullptr;
  engine::Slider* music = nullptr;
};

// Built hidden on `canvas`.
PausePanel BuildPausePanel(engine::GameObject& canvas, const PausePanelSpec& spec);

}  // namespace content::menu
