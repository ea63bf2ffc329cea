#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/scene.h"
#include "engine/ui/op_binding.h"

namespace engine {
class Slider;
}

namespace content {

// Pieces the start-up scenes share.
engine::GameObject& AddCamera(engine::Scene& scene);
// A full-screen panel with the game's title, the loading bar ("LoadingBar")
// and, returned through `bar`, the bar itself.
engine::GameObject& AddLoadingPanel(engine::GameObject& canvas, const std::string& name,
                                    engine::Slider*& bar);
engine::GameObject& AddButtonAt(engine::GameObject& parent, const std::string& name,
                                const std::string& label, const engine::Vector2& position,
                                engine::OpBinding binding);
engine::GameObject& AddLabelAt(engine::GameObject& parent, const std::string& name,
                               const std::string& text, int fontSize,
                               const engine::Vector2& position, const engine::Vector2& size);

}  // namespace content
