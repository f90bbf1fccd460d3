// Defaults for the neighbours' names of remote_neighbours.h until their owners
// land them. Weak, so a real definition elsewhere wins.
#include <cstring>

#include "remote/remote_neighbours.h"

#define QAR_SEAM __attribute__((weak))

QAR_SEAM volatile uint8_t QuitFlag = 0;
QAR_SEAM char ProductBannerText[32] = "VELQOR QAR810 version:";
QAR_SEAM int FormatFirmwareVersion(char* dst) {
  static const char kVersion[] = " 2.10(HW2.4)";
  std::memcpy(dst, kVersion, sizeof kVersion);
  return static_cast<int>(sizeof kVersion - 1);
}
QAR_SEAM plat::WindowHandle MainWindow = nullptr;
QAR_SEAM void InitSetupDefaults() {}
QAR_SEAM uint16_t InstrumentSerialNumber() { return 65535; }
QAR_SEAM uint8_t BatteryCheckSetting() { return 1; }
QAR_SEAM uint8_t FittedInputCount = 60;
QAR_SEAM uint8_t AdjustRefreshPending = 0;
QAR_SEAM void RefreshAdjustmentValues() {}
