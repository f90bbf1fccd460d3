// Float-to-integer conversions of the analysis results with a defined result
// for every input: a value that is not a number gives 0, one beyond the range
// of the destination gives the nearer end (an infinite scale stays harmless).
#pragma once
#include <cmath>
#include <cstdint>

// v truncated toward zero, within lo..hi; 0 when v is not a number.
inline int32_t TruncateClamped(double v, int32_t lo, int32_t hi) {
  if (std::isnan(v)) return 0;
  if (v <= static_cast<double>(lo)) return lo;
  if (v >= static_cast<double>(hi)) return hi;
  return static_cast<int32_t>(v);
}

inline uint16_t TruncateToU16(double v) { return static_cast<uint16_t>(TruncateClamped(v, 0, 65535)); }
inline int16_t TruncateToI16(double v) { return static_cast<int16_t>(TruncateClamped(v, -32768, 32767)); }
