// The name file of the measurement CSV export.
#include "settings/math_file.h"

#include "core/file_access.h"
#include "settings/message_records.h"

char MeasurementFileName[kMeasurementFileNameSize];

void LoadMathFile() {
  char path[kPathBufferSize];
  AppFilePath(path, kMathFileName);
  uint32_t handle = kInvalidFileHandle;
  if (FileOpen(path, 1, &handle) == 0) {
    uint32_t count = 0;
    FileRead(handle, MeasurementFileName, kMeasurementFileNameLength, &count);
    FileClose(&handle);
  }
  MeasurementFileName[kMeasurementFileNameLength] = 0;
}

uint32_t SaveMathFile() {
  char path[kPathBufferSize];
  AppFilePath(path, kMathFileName);
  // The name is stored as its 10 bytes, whatever follows its end.
  const uint32_t error = WriteFileAtomically(path, MeasurementFileName, kMeasurementFileNameLength);
  if (error != 0) PostMessageRecord(kMsgRecSaveError);
  return error;
}
