// Stand-in until the recording subsystem is built: the parts the setup and
// service files use.
#include "core/file_access.h"
#include "core/startup.h"
#include "platform/os/files.h"
#include "recording/recording_services.h"

void ApplyGoNoGoTemplateSetting() {}

void ReadFileCreationTime(const char* path, plat::SystemTime* out) {
  plat::FileTimes t;
  if (plat::GetFileTimes(path, &t)) *out = t.created;
}
