// Recording files and replay: the operations and state the core uses.
#pragma once
#include <cstdint>

#include "platform/os/clock.h"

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

// Number of storage media present (SD card plus USB disk), kept with SdCardPresent
// by RefreshMediaPresence.
extern uint8_t StorageMediaCount;
void RefreshMediaPresence();
// The go/no-go template follows the setup (run by ApplySetup).
void ApplyGoNoGoTemplateSetting();
// Closes SaveFileHandle, reopens the file named in PathBuffer for reading and
// writing at its end; returns the new position.
uint32_t OpenRecordFileAtEnd();
// The creation time of a file; *out is left unchanged when it cannot be opened.
void ReadFileCreationTime(const char* path, plat::SystemTime* out);
