#include "core/battery.h"

#include <atomic>
#include <cmath>
#include <cstdlib>

#include "acquisition/buzzer.h"
#include "acquisition/fpga.h"
#include "acquisition/recorder_state.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/service_files.h"
#include "core/startup.h"
#include "platform/hw/adc.h"
#include "platform/os/clock.h"
#include "platform/os/files.h"

uint8_t BatteryPassCount = 0;
std::atomic<uint16_t> BatteryMillivolts = 0;
std::atomic<float> BatteryFilteredMv = 0.0f;
std::atomic<uint8_t> LowBatteryLatched = 0;
std::shared_ptr<plat::Thread> BatteryThreadHandle;

namespace {

constexpr int kBatteryAdcChannel = plat::hw::kAdcBatteryChannel;

// Writes the one-character marker file; 0 when written and closed.
int WriteFlagFile(char c) {
  const plat::FileHandle h = plat::OpenFile(kBatteryFlagFile, plat::OpenMode::CreateAlways);
  if (h == plat::kInvalidFile) return 1;
  uint32_t written = 0;
  const bool ok = plat::WriteFile(h, &c, 1, &written) && written == 1;
  return plat::CloseFile(h) && ok ? 0 : 1;
}

// The battery voltage in mV from one ADC sample: the ADC sees a tenth of it,
// corrected by the service offset in thousandths.
int MillivoltsOfSample(int sample) {
  const double volts = sample * plat::hw::AuxAdcMicrovoltsPerCount(kBatteryAdcChannel) * 1e-6;
  const double mv = volts * 10000.0 * (1000 + AppConfig.BatteryOffset) / 1000.0;
  // Truncated; the tiny bias keeps a product such as 10999.999999998 from
  // losing a whole millivolt.
  const double t = std::trunc(mv + 1e-6);
  return t < 0 ? 0 : t > 65535 ? 65535 : static_cast<int>(t);
}

void OnLowBattery() {
  LowBatteryLatched = 1;
  PostAppMessage(kMsgLowBattery);
  SetBatteryFlagFile();
  if (Shared(Prefs.RecorderState) != 0) {
    RequestAcquisitionStop();
    // The run ends through the tick and background threads; the wait is
    // bounded so that a run that cannot end does not keep the instrument on.
    for (int s = 0; s < kLowBatteryStopWaitSeconds && Shared(Prefs.RecorderState) != 0; s++) plat::Sleep(1000);
  }
  static_cast<void>(plat::PostMessage(MainWindow, plat::WM_CLOSE, 0, 0));  // a window gone is closed already
}

}  // namespace

void StartBatteryThread() {
  BatteryThreadHandle = plat::Thread::Create("BatteryThread", BatteryThread, true);
  static_cast<void>(BatteryThreadHandle->SetPriority(253));  // in 0..255: always taken
  BatteryThreadHandle->Resume();
  WriteFpgaRegister(RegBuzzerDivider, kBuzzerSilence);
}

uint32_t BatteryThread() {
  for (;;) {
    plat::Sleep(100);
    BatteryMonitor();
    if (QuitFlag != 0) break;
  }
  return 18;
}

void BatteryMonitor() {
  if (AppConfig.BatteryCheckOn == 0) return;
  if (++BatteryPassCount <= 4) return;
  BatteryPassCount = 0;
  const int sample = plat::hw::ReadAuxAdc(kBatteryAdcChannel);
  if (sample < 0) return;
  const int mv = MillivoltsOfSample(sample);

  const int shown = BatteryMillivolts;
  if (std::abs(shown - mv) <= 1000)
    BatteryMillivolts = static_cast<uint16_t>(shown + (mv - shown) / 16);
  else
    BatteryMillivolts = static_cast<uint16_t>(mv);

  const float filtered = BatteryFilteredMv;
  if (filtered == 0.0f)
    BatteryFilteredMv = static_cast<float>(mv);
  else if (std::fabs(mv - filtered) < 9000.0f)
    BatteryFilteredMv = filtered + (mv - filtered) / 16.0f;

  if (BatteryFilteredMv < kLowBatteryMv && LowBatteryLatched == 0) OnLowBattery();
  if (mv > kBatteryRearmMv && LowBatteryLatched == 1) LowBatteryLatched = 0;
}

int SetBatteryFlagFile() { return WriteFlagFile('1'); }

int BatteryFlagWasSet() {
  const plat::FileHandle h = plat::OpenFile(kBatteryFlagFile, plat::OpenMode::ReadShared);
  if (h == plat::kInvalidFile) return 0;
  char c = 0;
  uint32_t got = 0;
  const bool read = plat::ReadFile(h, &c, 1, &got) && got == 1;
  static_cast<void>(plat::CloseFile(h));  // read only: nothing to lose
  if (!read || c != '1') return 0;
  WriteFlagFile('0');
  return 1;
}

void ResetBatteryState() {
  LowBatteryLatched = 0;
  BatteryFilteredMv = 0.0f;
  BatteryMillivolts = 0;
  BatteryPassCount = 0;
}
