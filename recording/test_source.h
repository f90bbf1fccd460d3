// The test record: a record file loaded at start-up as the source of every
// frame value.
#pragma once
#include <cstdint>

// 1 while a test record is loaded.
extern uint8_t TestRecordLoaded;
// The value that replaces each decoded frame word while a test record is
// loaded.
uint16_t TestSourceValue();
