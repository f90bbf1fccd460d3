// Stand-in until the module bus is built.
#include "acquisition/module_bus.h"

uint8_t AnalogChannelCount = 204;
uint16_t ModuleEepromImage[kMaxModules][4] = {};
