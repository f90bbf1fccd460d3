// Stand-in until the recording subsystem is built: the parts the setup and
// service files use.
#include "core/file_access.h"
#include "core/startup.h"
#include "platform/os/files.h"
#include "recording/recording_services.h"

uint8_t StorageMediaCount = 1;

void RefreshMediaPresence() {
  SdCardPresent = plat::VolumePresent(plat::Volume::SdCard) ? 1 : 0;
  StorageMediaCount = SdCardPresent + (plat::VolumePresent(plat::Volume::UsbHd) ? 1 : 0);
}

void ApplyGoNoGoTemplateSetting() {}

uint32_t OpenRecordFileAtEnd() {
  FileClose(&SaveFileHandle);
  if (FileOpen(PathBuffer, 0, &SaveFileHandle) != 0) {
    SaveFileHandle = 0;
    return 0;
  }
  const int64_t end = plat::SeekFile(SaveFileHandle, 0, 2);
  return end < 0 ? 0 : static_cast<uint32_t>(end);
}

void ReadFileCreationTime(const char* path, plat::SystemTime* out) {
  plat::FileTimes t;
  if (plat::GetFileTimes(path, &t)) *out = t.created;
}
