// Stand-in for the legacy run menu: the record save state as the setting
// handlers answer it; the menu screen holds no more than its state words.
#include "acquisition/fpga_port.h"
#include "core/setup_block.h"
#include "settings/run_menu.h"
#include "settings/settings_services.h"

uint8_t GetRecordSaveState() {
  if (Setup.FileRecording != 1) return 0;
  if (MinSamplingIndex < Setup.MemorySamplingIndex || Setup.NetworkAnalysisMode == 1) return 0;
  return Setup.RingSaveOn == 1 ? 2 : 1;
}

void OpenMenuScreen() {
  LegacyScreenId = 0;
  LegacyScreenMode = 2;
}
