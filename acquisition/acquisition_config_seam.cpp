// Stand-in until the acquisition configuration is built.
// (ApplySetupSamplingIndex is the FPGA port's, acquisition/fpga_port.cpp.)
#include "acquisition/acquisition_config.h"
#include "acquisition/fpga_port.h"

void UpdateReplayWindow() {}
void UpdatePulsesPerMm() {}
