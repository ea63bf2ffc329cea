#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/modes/derby_race/derby_mode_igm.h"

namespace content {

// The level's intro: its name and goal over the arena for a moment after
// the loading screen, then the countdown. Game time, so a pause holds it.
class DerbyIntro : public engine::Component {
  TR_COMPONENT(DerbyIntro, engine::Component)
 public:
  static constexpr float kShown = 3;  // seconds from the scene's start

  engine::Ref<game::DerbyModeIGM> igm;
  engine::Ref<engine::Text> title;
  std::vector<std::string> levelNames;

  void Start() override;

 private:
  engine::Routine Play();
};

}  // namespace content
