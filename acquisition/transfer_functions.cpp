// The transfer functions and their inverses.
#include "acquisition/transfer_functions.h"

#include <cmath>

#include "acquisition/channel_scales.h"
#include "acquisition/input_types.h"
#include "core/setup_block.h"
#include "recording/float_compare.h"

namespace {
// Used in place of 1/0, so the A / x + B function and its inverse give a large finite value at
// zero instead of infinity.
constexpr float kInverseOfZero = 1e9f;

struct Coefficients {
  float a, b, c, d;
};
Coefficients CoefficientsOf(uint8_t channel) {
  return {Setup.ChannelCoeffA[channel], Setup.ChannelCoeffB[channel], Setup.ChannelCoeffC[channel],
          Setup.ChannelCoeffD[channel]};
}

float InverseOf(float x) { return FloatEqual(x, 0.0f) ? kInverseOfZero : 1.0f / x; }

// The inverse of A x^2 + B x + C = y.
float QuadraticInverse(const Coefficients& k, float y) {
  // With A zero the answer is 0 whatever y is, and the divisions by A below never run.
  if (FloatEqual(k.a, 0.0f)) return 0.0f;
  if (FloatEqual(k.b, 0.0f)) return std::sqrt(std::fabs((y - k.c) / k.a));
  // The absolute value keeps the root real for a y that the parabola never reaches.
  const float root = std::sqrt(std::fabs(k.b * k.b - 4.0f * k.a * (k.c - y)));
  const float plus = (-k.b + root) / (2.0f * k.a);
  const float minus = (-k.b - root) / (2.0f * k.a);
  // The root farther from zero wins, and plus wins a tie: A 1, B 2, C 0 and y 3 give plus 1 and
  // minus -3, so -3 is returned.
  return std::fabs(minus) > std::fabs(plus) ? minus : plus;
}
}  // namespace

bool HasTransferFunction(uint8_t channel) {
  return channel < kScaleInputCount && Setup.ChannelFunction[channel] != kFunctionNone;
}

float EvaluateChannelFunction(uint8_t channel, float x) {
  if (!HasTransferFunction(channel)) return x;
  const Coefficients k = CoefficientsOf(channel);
  switch (Setup.ChannelFunction[channel]) {
    case kFunctionTwoPoint: {
      if (FloatEqual(k.b, k.a)) return k.c;
      const float slope = (k.c - k.d) / (k.b - k.a);
      // With A 0, B 10, C 100 and D 0 the slope is 10, and x 5 gives 50 + 100 - 100 = 50.
      return slope * x + k.c - slope * k.b;
    }
    case kFunctionLinear: return k.a * x + k.b;
    case kFunctionAbsLinear: return k.a * std::fabs(x) + k.b;
    case kFunctionQuadratic: return k.a * x * x + k.b * x + k.c;
    case kFunctionLog: return k.a * std::log(std::fabs(x)) + k.b;
    case kFunctionSqrt: return k.a * std::sqrt(std::fabs(k.d * x + k.c)) + k.b;
    case kFunctionExp: return k.a * std::exp(k.c * x) + k.b;
    case kFunctionInverse: return k.a * InverseOf(x) + k.b;
    default: return x;
  }
}

float ApplyChannelFunction(uint8_t channel, float y) {
  float x = y;
  if (HasTransferFunction(channel)) {
    const Coefficients k = CoefficientsOf(channel);
    // Undoes the outer factor A and offset B that six of the formulas share; the two-point and
    // quadratic cases work from y instead. With A zero only B is taken off, which avoids dividing
    // by zero.
    const float u = FloatEqual(k.a, 0.0f) ? y - k.b : (y - k.b) / k.a;
    switch (Setup.ChannelFunction[channel]) {
      case kFunctionTwoPoint: {
        // Equal input points: no inverse (the range computation falls back).
        if (FloatEqual(k.b, k.a)) return NAN;
        const float slope = (k.c - k.d) / (k.b - k.a);
        x = (y - (k.c - slope * k.b)) / slope;
        break;
      }
      case kFunctionLinear: x = u; break;
      // The sign of x was lost in |x|, so the non-negative solution is returned.
      case kFunctionAbsLinear: x = std::fabs(u); break;
      case kFunctionQuadratic: x = QuadraticInverse(k, y); break;
      case kFunctionLog: x = std::exp(u); break;
      // With A 2, B 1, C 0 and D 4, a displayed 9 gives u = 4 and x = 16 / 4 = 4.
      case kFunctionSqrt: x = FloatEqual(k.d, 0.0f) ? u * u - k.c : (u * u - k.c) / k.d; break;
      case kFunctionExp: x = FloatEqual(k.c, 0.0f) ? std::log(u) : std::log(u) / k.c; break;
      case kFunctionInverse: x = InverseOf(u); break;
      default: break;
    }
  }
  // Placed after the function block so that a current input without a function is scaled too. The
  // range check keeps function channels out of the input tables.
  if (channel < kScaleInputCount && Setup.ChannelType[channel] == kInputCurrent) x *= Setup.ChannelShunt[channel];
  return x;
}
