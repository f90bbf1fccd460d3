// The application and service files (see service_files.h).
#include "core/service_files.h"

#include <cstdio>
#include <cstring>

#include "acquisition/module_bus.h"
#include "chart/print_state.h"
#include "core/battery.h"
#include "core/file_access.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/os/files.h"
#include "recording/recording_services.h"

AppConfigBlock AppConfig = {65535, 0, 0, 0, 0};
uint32_t UsageCounters[6] = {};
uint32_t WeldNumber = 0;
CalibrationData CalibrationBlock = {};
uint16_t CalibrationStatus = 0;
uint8_t CalibrationError = 0;
uint8_t AdjustmentValidated = 0;
uint8_t AppConfigChanged = 0;
plat::SystemTime CalibrationFileTime;
plat::SystemTime CalibrationCreationTime;

namespace {

// Reads a service file over its image (a missing file is created empty and
// yields nothing).
void LoadServiceFile(const char* name, void* image, uint32_t size) {
  char path[kPathBufferSize];
  AppFilePath(path, name);
  uint32_t count = 0;
  // The count is dropped, so a caller cannot tell whether anything was read; each one therefore
  // sets its defaults in the image before the call.
  ReadFileImage(path, true, image, size, &count);
}

// The bytes of the image are the file format, so a change to the size or layout of an image
// changes its file too.
void SaveServiceFile(const char* name, const void* image, uint32_t size) {
  char path[kPathBufferSize];
  AppFilePath(path, name);
  WriteFileAtomically(path, image, size);
}

// Replacement of each reference word: the window's lower or upper end.
constexpr uint16_t kReferenceReplacement[8] = {45000, 55000, 55000, 55000, 45000, 55000, 55000, 55000};
constexpr uint32_t kEarliestAdjustmentDate = 30418263;

}  // namespace

void LoadNumSoudureFile() {
  WeldNumber = 0;
  LoadServiceFile("NumSoudure.bin", &WeldNumber, sizeof WeldNumber);
}

void SaveNumSoudureFile() { SaveServiceFile("NumSoudure.bin", &WeldNumber, sizeof WeldNumber); }

void LoadAppConfigFiles() {
  LoadNumSoudureFile();
  std::memset(&AppConfig, 0, sizeof AppConfig);
  // Set after the clearing and before the load, so that 65535 remains when the file yields
  // nothing.
  AppConfig.SerialNumber = 65535;
  LoadServiceFile("ConfApp.bin", &AppConfig, sizeof AppConfig);
  std::memset(UsageCounters, 0, sizeof UsageCounters);
  LoadServiceFile("Sniffeur.bin", UsageCounters, sizeof UsageCounters);
}

void SaveConfApp() {
  SaveServiceFile("ConfApp.bin", &AppConfig, sizeof AppConfig);
  AppConfigChanged = 0;
}

void SaveSnifferFile() { SaveServiceFile("Sniffeur.bin", UsageCounters, sizeof UsageCounters); }

// One call can raise several counters, but a run counts in either 3 or 4. With the battery at
// 12500 mV, no printing, analysis on and a file run active, counters 0, 4 and 5 go up. Only the
// RAM image changes here.
void UpdateUsageCounters() {
  ++UsageCounters[0];
  if (BatteryMillivolts > 13000) ++UsageCounters[1];
  if (PrintMode != 0) ++UsageCounters[2];
  if (Shared(Setup.NetworkAnalysisMode) == 1) ++UsageCounters[5];
  if (Shared(Prefs.RecorderState) != 0) ++UsageCounters[Setup.FileRecording == 1 ? 4 : 3];
}

// dst must hold kPathBufferSize bytes. The name depends on the serial number, so AppConfig has to
// be loaded first: serial 42 gives "Etal00042.bin", or "Etal00042_Fac.bin" for kind 1.
void CalibrationFileName(char* dst, uint8_t kind) {
  std::snprintf(dst, kPathBufferSize, "%sEtal%05d%s.bin", BasePath, AppConfig.SerialNumber, kind == 1 ? "_Fac" : "");
}

// The factory copy must exist even when the user calibration is asked for; without it nothing is
// loaded and CalibrationBlock keeps its contents. Errors are only set here, never cleared. The
// shared PathBuffer is overwritten.
void LoadCalibrationFile(uint8_t kind) {
  char factory[kPathBufferSize];
  CalibrationFileName(factory, 1);
  if (FileMissing(factory)) {
    CalibrationError = 1;
    return;
  }
  CalibrationFileName(PathBuffer, kind);
  ReadFileCreationTime(PathBuffer, &CalibrationCreationTime);
  uint32_t h = 0;
  if (FileOpen(PathBuffer, 0, &h) != 0) {
    CalibrationError = 1;
    return;
  }
  uint32_t count = 0;
  FileRead(h, &CalibrationBlock, sizeof CalibrationBlock, &count);
  static_cast<void>(plat::CloseFile(h));  // read only: nothing to lose
  plat::FindData found;
  const plat::FindHandle fh = plat::FindFirstFile(PathBuffer, &found);
  if (fh != plat::kInvalidFind) {
    CalibrationFileTime = found.times.created;
    plat::FindClose(fh);
  }
}

void SaveCalibrationFile(uint8_t kind) {
  CalibrationFileName(PathBuffer, kind);
  WriteFileAtomically(PathBuffer, &CalibrationBlock, sizeof CalibrationBlock);
  // A new factory calibration restarts the usage counters (written at the next
  // configuration save).
  if (kind == 1) std::memset(UsageCounters, 0, sizeof UsageCounters);
}

// Clears the error but not CalibrationStatus. After a validated adjustment the same block is
// written to both files, and the factory save also zeroes the usage counters. The flag is then
// dropped, so the next call writes the user file alone.
void SaveConfAppAndApply() {
  SaveConfApp();
  CalibrationError = 0;
  SaveCalibrationFile(0);
  if (AdjustmentValidated == 1) {
    SaveCalibrationFile(1);
    AdjustmentValidated = 0;
  }
}

// Each replacement lies just outside its accepted window (gain 57671 against a maximum of 57670),
// so a replaced word is flagged again by the next check. Replacements change the RAM images only.
void CheckCalibrationData(uint8_t allow_replace) {
  CalibrationData& c = CalibrationBlock;
  for (int i = 0; i < kCheckedCalibrationWords; ++i) {
    if (c.Gain[i] < kGainMin || c.Gain[i] > kGainMax) {
      CalibrationStatus |= 1u << 0;
      if (allow_replace == 1) c.Gain[i] = kGainReplacement;
    }
  }
  for (int i = 0; i < kCheckedCalibrationWords; ++i) {
    if (c.Offset[i] < kOffsetMin || c.Offset[i] > kOffsetMax) {
      CalibrationStatus |= 1u << 1;
      if (allow_replace == 1) c.Offset[i] = kOffsetReplacement;
    }
  }
  for (int m = 0; m < ModuleCount && m < kMaxModules; ++m) {
    int16_t cold_junction = static_cast<int16_t>(ModuleEepromImage[m][0]);
    // The date is split over two words, low word first: 9559 and 464 give 464 x 65536 + 9559 =
    // 30418263, the earliest date accepted.
    const uint32_t date = ModuleEepromImage[m][2] | static_cast<uint32_t>(ModuleEepromImage[m][3]) << 16;
    bool bad = false;
    if (cold_junction < -1000 || cold_junction > 1000) {
      bad = true;
      if (allow_replace == 1) ModuleEepromImage[m][0] = 1001;
    }
    // An early date is flagged but not replaced, even with allow_replace 1.
    if (date < kEarliestAdjustmentDate) bad = true;
    // One bit per module covers both tests: module 2 sets bit 6.
    if (bad) CalibrationStatus |= static_cast<uint16_t>(1u << (4 + m));
  }
  for (int i = 0; i < 8; ++i) {
    // Both limits are excluded here, unlike the gain and offset windows: 45000 fails and 45001
    // passes.
    if (!(c.Reference[i] > 45000 && c.Reference[i] < 55000)) {
      CalibrationStatus |= 1u << 2;
      if (allow_replace == 1) c.Reference[i] = kReferenceReplacement[i];
    }
  }
  // Status bits left by an earlier check count too, and replacing the words does not prevent the
  // error.
  if (CalibrationStatus != 0) CalibrationError = 1;
}

// The usage counters, the weld number, the two save flags and the file times keep their values.
void ResetServiceFilesState() {
  AppConfig = AppConfigBlock{65535, 0, 0, 0, 0};
  CalibrationBlock = CalibrationData{};
  CalibrationError = 0;
  CalibrationStatus = 0;
}
