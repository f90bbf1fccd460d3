// Recording files and replay: the operations and state the core uses.
#pragma once
#include <cstdint>

extern volatile uint8_t RecordViewActive;    // the trace view shows recorded data
extern volatile uint8_t MemoryOutputActive;  // the acquisition memory is shown
extern uint8_t SdCardPresent;                // 1 while an SD card is present (1 from the start-up on)

// Checks, level by level, the folder of the current file context and creates
// the missing levels.
void EnsureCurrentFolder();
void LoadTestRecordFile();
// Background service steps.
void WriteRecordData();
void StepEndOfAcquisition();
// The periodic service step, run by the background cycle when requested.
void ServiceTick();
