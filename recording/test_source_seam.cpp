// Stand-in until the test record is built: none is ever loaded.
#include "recording/test_source.h"

uint8_t TestRecordLoaded = 0;
uint16_t TestSourceValue() { return 1; }
