// Stand-in for the setup rules, the setup files and the service files until
// they are built: nothing is loaded or saved; the service adjustments hold
// their start values (battery measured, no offset).
#include "core/service_files.h"
#include "core/call_trace.h"
#include "core/setup_files.h"
#include "core/setup_rules.h"

AppConfigBlock AppConfig = {65535, 0, 0, 1, 0};
CalibrationData CalibrationBlock = {};

void SetChannelByteLimits() { NoteSeamCall("SetChannelByteLimits"); }
void InitSetupDefaults() { NoteSeamCall("InitSetupDefaults"); }
void CheckSetup() { NoteSeamCall("CheckSetup"); }
void ApplySetup() { NoteSeamCall("ApplySetup"); }

void LoadConfigFiles() { NoteSeamCall("LoadConfigFiles"); }
uint32_t SaveConfigFiles() {
  NoteSeamCall("SaveConfigFiles");
  return 0;
}
void SaveSetupErrorFile() { NoteSeamCall("SaveSetupErrorFile"); }

void LoadAppConfigFiles() { NoteSeamCall("LoadAppConfigFiles"); }
void LoadCalibrationFile(uint8_t kind) { NoteSeamCall("LoadCalibrationFile", kind); }
void CheckCalibrationData(uint8_t allow_replace) { NoteSeamCall("CheckCalibrationData", allow_replace); }
