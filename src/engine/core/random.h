#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The one seeded random source, so a headless run repeats exactly.
class Random {
 public:
  static void Seed(uint32_t seed);
  // Integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // Float in [min, max].
  static float Range(float min, float max);
  static float Value();

  static std::mt19937& Generator();
};

}  // namespace engine
