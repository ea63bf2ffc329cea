/*
 * Offers SetText by name and works out a label's drawn size: fontSize times the comfort setting's
 * text scale, or fontSize unchanged when no engine is current.
 */
#include "engine/ui/text.h"

#include "engine/core/engine.h"
#include "engine/graphics/comfort_settings.h"

namespace engine {

TR_DEFINE_COMPONENT(Text) {
  ops.Add("SetText", &Text::SetText);
}

float Text::ShownFontSize() const {
  const float scale = Engine::HasCurrent() ? ComfortSettings::Current().TextScale() : 1.0f;
  return static_cast<float>(fontSize) * scale;
}

}  // namespace engine
