// The sampling periods.
#include "acquisition/sample_periods.h"

// After entry 0 the values must keep rising: FindSamplingPeriodIndex takes the first entry not
// shorter than one scan, so a 3 ms scan gives index 21 (5,000 us).
const float SamplePeriodTable[kSamplePeriodCount] = {
    0.1f,  0.001f, 0.002f, 0.005f, 0.01f,  0.02f, 0.05f, 0.1f,   0.2f, 0.5f, 1.0f,   2.0f,   5.0f,   10.0f,
    20.0f, 50.0f,  100.0f, 200.0f, 500.0f, 1e3f,  2e3f,  5e3f,   1e4f, 2e4f, 5e4f,   1e5f,   2e5f,   5e5f,
    1e6f,  2e6f,   5e6f,   1e7f,   2e7f,   3e7f,  6e7f,  1.2e8f, 3e8f, 6e8f, 1.2e9f, 1.8e9f, 3.6e9f,
};

float GetSamplePeriod(int64_t index) {
  return SamplePeriodTable[index < 0 ? 0 : index < kSamplePeriodCount ? index : kSamplePeriodCount - 1];
}
