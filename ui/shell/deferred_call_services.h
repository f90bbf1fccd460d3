// What the deferred calls of the user interface use of the engine's
// neighbours: the adjustment's validation, the replay selection and the date
// and time window's entry.
#pragma once
#include <cstdint>

// ---- setting handlers ----
#include "settings/adjustment_handlers.h"  // ValidateAdjustment

// ---- records ----
// RecordLoaded, 1 while a record (a new block or a read file) is there to
// replay, is the recorder state's (acquisition/recorder_state.h).
#include "acquisition/recorder_state.h"
// Selects the FPGA as the sample source again and forgets the replayed file name.
void ClearReplaySelection();
// The copies of the item named in PathBuffer to the USB disk or the SD card
// (CopyRecordFileToUsb, CopyRecordFileToSd) are in recording/file_copy.h.

// ---- the date and time window ----
// Seconds, minutes, hours, day, month 0..11, years since 1900, as edited.
extern uint32_t ClockEntry[6];
