#pragma once

// Small helpers shared by the IngameManager's source files.

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/device/system_info.h"

namespace game::stunt_detail {

inline void Show(const engine::Ref<engine::GameObject>& g, bool shown) {
  if (g) g->SetActive(shown);
}

inline bool MemoryAbove(int mb) {
  return engine::SystemInfo::systemMemorySize() > mb;
}

inline engine::SceneManager& Scenes() {
  return engine::Engine::Current().Scenes();
}

}  // namespace game::stunt_detail
