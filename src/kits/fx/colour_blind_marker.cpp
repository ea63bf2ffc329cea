/*
 * Shows or hides its object's children to match the player's colour-blind setting, read anew every
 * frame.
 */
#include "kits/fx/colour_blind_marker.h"

#include "engine/core/game_object.h"
#include "engine/graphics/comfort_settings.h"

namespace fx {

TR_DEFINE_COMPONENT(ColourBlindMarker) {}

void ColourBlindMarker::Start() {
  Update();
}

void ColourBlindMarker::Update() {
  const bool shown = engine::ComfortSettings::Current().colourBlindMarkers;
  for (const auto& child : gameObject().Children()) child->SetActive(shown);
}

}  // namespace fx
