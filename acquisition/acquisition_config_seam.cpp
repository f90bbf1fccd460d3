// Stand-in until the acquisition configuration is built.
#include "acquisition/acquisition_config.h"

void ApplySetupSamplingIndex() {}
void SetMinSamplingIndexDefault() {}
void UpdateReplayWindow() {}
void UpdatePulsesPerMm() {}
