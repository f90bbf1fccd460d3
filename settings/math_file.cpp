// The name file of the measurement CSV export: "mathfile" in the program
// folder holds the file name stem, 10 bytes without terminator or header.
#include <cstring>

#include "analysis/measurement_readout.h"
#include "core/file_access.h"
#include "settings/settings_services.h"

void LoadMathFile() {
  char path[kPathBufferSize];
  AppFilePath(path, "mathfile");
  uint32_t handle = kInvalidFileHandle;
  if (FileOpen(path, 1, &handle) == 0) {
    uint32_t count = 0;
    FileRead(handle, MeasureCsvName, kMeasureCsvNameSize - 1, &count);
    FileClose(&handle);
  }
  MeasureCsvName[kMeasureCsvNameSize - 1] = 0;
}
