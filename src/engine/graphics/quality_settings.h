#pragma once

#include <string>
#include <vector>

namespace engine {

// What one quality level lets the front end draw.
struct QualityLevel {
  std::string name;
  bool blobShadows = true;
  float shadowDistance = 60;  // metres from the camera
  // Scales every camera's far clip plane (never beyond it).
  float drawDistanceScale = 1.0f;
  bool particles = true;
  int maxParticles = 2000;
  bool screenEffects = true;     // radial blur and the like
  bool reflections = true;       // reflective shaders show the sky; off draws them lit only
  bool textureFiltering = true;  // trilinear; off takes the nearest mipmap level
};

// The numbered levels and the current one. Level numbers are the game's:
// 0 is the lowest, 5 the highest.
class QualitySettings {
 public:
  QualitySettings();

  const std::vector<QualityLevel>& Levels() const { return levels_; }
  std::vector<std::string> Names() const;
  int Level() const { return current_; }
  const QualityLevel& CurrentLevel() const { return levels_[static_cast<size_t>(current_)]; }
  // Out-of-range levels are logged and ignored.
  void Set(int level);

  // Static facade over the current engine's settings, as game code calls it.
  static int GetQualityLevel();
  static void SetQualityLevel(int level, bool applyExpensiveChanges = true);
  static std::vector<std::string> names();
  static const QualityLevel& Current();

 private:
  std::vector<QualityLevel> levels_;
  int current_;
};

}  // namespace engine
