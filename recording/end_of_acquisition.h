// The end of an acquisition, stepped once per background pass: the record
// file is finished (or the memory block stored), then by the setup's options
// the block is exported, shown or plotted, the acquisition re-armed, and the
// run display returns to normal.
//
// EndOfAcquisitionState (acquisition/recorder_state.h): 0 idle, 1 end the
// block, 2 export it to a file, 3 show or plot it, 4 decide on a restart,
// 5 finish. The tick thread sets 1 when a run ends (and the record writer on a
// media failure in file mode); everything else runs on the background thread.
#pragma once
#include <cstdint>

// 1 for a run started by the conditions' periodic record (restarts then follow
// the second restart choice). Nothing in this system starts such runs.
extern uint8_t ConditionDrivenRun;

// One step by EndOfAcquisitionState.
void StepEndOfAcquisition();
// State 1 (or the next run's start while it is pending): the record file
// finished and patched, or the memory block stored; the next state chosen.
void HandleAcquisitionEnd();
// The block's trigger offset and sample count.
void ComputeBlockTriggerPosition();
void SaveMemoryRecordToFile();  // state 2
void ShowRecordAfterEnd();      // state 3
void RestartAfterRecordEnd();   // state 4
void FinishEndOfAcquisition();  // state 5
// ZoomStart = 0, ZoomLength = the whole record.
void SetZoomWholeSpan();

// Frees the buffer the variable holds (if any) and nulls it.
template <typename T>
void FreeAndNull(T*& pointer) {
  if (pointer != nullptr) {
    delete[] reinterpret_cast<uint8_t*>(pointer);
    pointer = nullptr;
  }
}
// FreeAndNull, then size bytes (not cleared) into the variable; true when
// they could be had.
bool FreeAndAllocBytes(uint8_t*& pointer, uint32_t size);
template <typename T>
bool FreeAndAlloc(T*& pointer, uint32_t size) {
  uint8_t* bytes = reinterpret_cast<uint8_t*>(pointer);
  const bool ok = FreeAndAllocBytes(bytes, size);
  pointer = reinterpret_cast<T*>(bytes);
  return ok;
}

// No run driven by its conditions (tests).
void ResetEndOfAcquisitionState();
