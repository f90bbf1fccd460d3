// The transfer functions of the input channels: the displayed value of a
// physical value (identity or one of eight formulas with the channel's
// coefficients A, B, C, D) and the inverse. Function channels have none.
#pragma once
#include <cstdint>

// ChannelFunction codes.
enum TransferFunction : uint8_t {
  kFunctionNone = 0,
  kFunctionTwoPoint = 1,   // the line through (A, D) and (B, C)
  kFunctionLinear = 2,     // A x + B
  kFunctionAbsLinear = 3,  // A |x| + B
  kFunctionQuadratic = 4,  // A x^2 + B x + C
  kFunctionLog = 5,        // A ln|x| + B
  kFunctionSqrt = 6,       // A sqrt(|D x + C|) + B
  kFunctionExp = 7,        // A exp(C x) + B
  kFunctionInverse = 8,    // A / x + B
};

// 1 when an input channel has a transfer function (function slots: 0).
bool HasTransferFunction(uint8_t channel);
// The displayed value of a physical value.
float EvaluateChannelFunction(uint8_t channel, float physical);
// The physical value of a displayed value; for a current input the result is
// multiplied by its shunt (volts).
float ApplyChannelFunction(uint8_t channel, float displayed);
