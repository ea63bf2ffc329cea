/*
 * Draws numbers from the current Engine's generator, so all callers advance one shared sequence.
 */
#include "engine/core/random.h"

#include "engine/core/engine.h"

namespace engine {

std::mt19937& Random::Generator() {
  return Engine::Current().Rng();
}

void Random::Seed(uint32_t seed) {
  Generator().seed(seed);
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(Generator());
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  return std::uniform_real_distribution<float>(min, max)(Generator());
}

float Random::Value() {
  return Range(0.0f, 1.0f);
}

}  // namespace engine
