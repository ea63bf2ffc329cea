/*
 * Makes and combines float colours in small inline helpers; only LerpColor and ToByte clamp an
 * argument, so the others pass values outside 0..1 through.
 */
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

inline Color LerpColor(const Color& a, const Color& b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
inline Color WithAlpha(Color c, float a) {
  c.a = a;
  return c;
}
inline Color Multiply(const Color& a, const Color& b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
inline Vector4 ToVector(const Color& c) {
  return {c.r, c.g, c.b, c.a};
}
inline uint8_t ToByte(float v) {
  // The cast truncates, so adding 0.5 first rounds to the nearest byte: 0.5 gives 127.5 + 0.5 =
  // 128, and 1 gives 255.
  return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f);
}
// From 0..255 components, as colours are often written.
inline constexpr Color Rgb(int r, int g, int b, int a = 255) {
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace engine
