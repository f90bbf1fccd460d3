// The single-precision comparisons the whole program uses to compare floats.
// Two floats are equal when their single-precision difference is smaller than
// 1e-20 in magnitude; a comparison involving a value that is not a number
// counts as equal, and as "less" for the two less-than tests.
#pragma once
#include <cstdint>

inline uint8_t FloatLess(float a, float b) { return !(a >= b); }
inline uint8_t FloatLessOrEqual(float a, float b) { return !(a > b); }
inline uint8_t FloatGreater(float a, float b) { return a > b; }
inline uint8_t FloatGreaterOrEqual(float a, float b) { return a >= b; }
inline uint8_t FloatEqual(float a, float b) {
  const float d = a - b;  // the difference in single precision
  const double wide = d;
  return !((wide < 0 ? -wide : wide) >= 1e-20);
}
inline uint8_t FloatEqualAlias(float a, float b) { return FloatEqual(a, b); }
inline uint8_t FloatNotEqual(float a, float b) { return !FloatEqual(a, b); }
