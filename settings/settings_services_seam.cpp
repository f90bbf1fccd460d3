// Stand-in for the legacy menu state until it is built.
#include "core/call_trace.h"
#include "recording/legacy_file_manager.h"
#include "settings/settings_services.h"

std::atomic<uint8_t> LegacyScreenId = 0;

uint16_t LegacyScreenMode = 0;
void PostTimeBaseRefresh() { NoteSeamCall("PostTimeBaseRefresh"); }
void ReleaseFileLists() {
  NoteSeamCall("ReleaseFileLists");
  FreeFileListBuffers();
}

void OpenTriggerMenu() {}
void (*MenuAfterPaintHook)() = nullptr;
