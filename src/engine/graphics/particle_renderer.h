#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Texture;

struct Particle {
  Vector3 position{0, 0, 0};  // world space
  float size = 0.5f;          // metres across
  Color color{1, 1, 1, 1};
  float rotation = 0;  // degrees about the view axis
};

enum class ParticleBlend { Alpha, Additive };

// Camera-facing sprites at the positions an emitter writes each frame. The
// emitters (sparks, smoke, nitro flames, confetti) live in the effects kit;
// this is only what gets drawn. The quality level caps how many are drawn.
class ParticleRenderer : public Component {
  TR_COMPONENT(ParticleRenderer, Component)
 public:
  std::vector<Particle> particles;
  ParticleBlend blend = ParticleBlend::Alpha;
  // A soft round dot when null.
  std::shared_ptr<Texture> texture;

  void OnEnable() override;
  void OnDisable() override;

 private:
  template <typename>
  friend class ComponentList;
  int listSlot_ = -1;
};

}  // namespace engine
