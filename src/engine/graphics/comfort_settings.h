#pragma once

#include <array>

#include "engine/core/subsystem.h"

namespace engine {

// The player's comfort choices that every scene honours: the cameras, the
// screen effects, the markers and the size of the UI's text. Kits and the game
// read them here; the game keeps them in the store.
class ComfortSettings : public Subsystem {
 public:
  static constexpr float kMinFieldOfView = 60, kMaxFieldOfView = 90, kDefaultFieldOfView = 60;
  static constexpr float kMinCameraDistance = 0.75f, kMaxCameraDistance = 1.5f;
  static constexpr std::array<float, 3> kTextScales{0.85f, 1.0f, 1.25f};
  // Share of particles a burst or a stream keeps with flashes reduced.
  static constexpr float kReducedParticleShare = 0.25f;

  // The running engine's settings (created on first use).
  static ComfortSettings& Current();

  bool cameraShake = true;
  bool radialBlur = true;
  bool reducedFlashes = false;
  bool colourBlindMarkers = false;
  // Vertical degrees of every driving camera at rest; speed widens it on top.
  float fieldOfView = kDefaultFieldOfView;
  // Scales the chase distance of every driving camera.
  float cameraDistance = 1;
  // An index into kTextScales.
  int textSize = 1;
  // The player's graphics quality (a GraphicsQuality), -1 until they pick
  // one, and the render scale in percent. Saved here; GraphicsChoice says
  // what the window draws at.
  int graphicsQuality = -1;
  int renderScale = 100;

  float TextScale() const;
  // How many of `count` particles to make.
  int Particles(int count) const;
  float ParticleRate(float rate) const;
  // Puts every value back in its range, logging each one that was not.
  void Sanitize();
};

}  // namespace engine
