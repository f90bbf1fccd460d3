#include "acquisition/background_services.h"

#include <atomic>

#include "acquisition/fpga.h"
#include "acquisition/module_bus.h"
#include "acquisition/run_conditions.h"
#include "acquisition/run_key.h"
#include "acquisition/tick.h"
#include "chart/chart_services.h"
#include "core/engine_locks.h"
#include "core/prefs_block.h"
#include "core/service_files.h"
#include "core/step_sequence.h"
#include "platform/hw/printer.h"
#include "recording/recording_services.h"
#include "remote/remote_services.h"
#include "settings/settings_services.h"

uint8_t BacklightLevel = 0;
std::atomic<int32_t> BacklightCountdown = -1;
std::atomic<uint8_t> PaperStopRequest = 0;
std::atomic<uint8_t> BackgroundServiceStep = 0;
uint16_t RawMinimum[244];
uint16_t RawMaximum[244];

namespace {

constexpr int kTrackedInputs = 204;
// A restart asked for by the thread of a setting, done by the tick thread,
// which alone tracks the extremes; then the input waits for its next reading
// (also the tick thread's).
std::atomic<uint8_t> g_restart_asked[kTrackedInputs];
std::atomic<uint8_t> g_waiting_reading[kTrackedInputs];

constexpr SequenceStep kBackgroundServices[] = {
    {"ReapplyConditions", ReapplyConditions},
    {"CycleModuleReadings", CycleModuleReadings},
    {"ApplyPendingPaperSpeed", ApplyPendingPaperSpeed},
    {"WriteRecordData", WriteRecordData},
    {"StepEndOfAcquisition", StepEndOfAcquisition},
    {"StepMemoryPlot", StepMemoryPlot},
    {"StepFileCopy", StepFileCopy},
    {"FlushSampleRing", FlushSampleRing},
    {"ServiceRunRequests", ServiceRunRequests},
    {"HandlePendingAcquisitionCheck", HandlePendingAcquisitionCheck},
    {"RunRemotePendingActions", RunRemotePendingActions},
    {"RunPendingOemCommand", RunPendingOemCommand},
    {"CompletePrintOut", CompletePrintOut},
    {"DimBacklightOnTimeout", DimBacklightOnTimeout},
};

int32_t ArmedCountdown() { return static_cast<int32_t>(Prefs.BacklightOffMinutes) * kBacklightStepsPerMinute; }

}  // namespace

void RunBackgroundServices() { RunSequence("RunBackgroundServices", kBackgroundServices, &BackgroundServiceStep); }

void SetBacklightLevel(uint8_t level) {
  BacklightLevel = level;
  WriteFpgaRegister(RegBacklight, level < 2 ? 2 : level);
}

void ApplyBacklightSettings() {
  if (LegacyScreenId == kLegacyScreenOptions) return;
  if (BacklightLevel != Shared(Prefs.Brightness)) SetBacklightLevel(Shared(Prefs.Brightness));
  BacklightCountdown = Prefs.BacklightAutoOff ? ArmedCountdown() : -1;
}

void DimBacklightOnTimeout() {
  if (BacklightCountdown != 0) return;
  SetBacklightLevel(static_cast<uint8_t>(AppConfig.MinimumBacklight + 1));
  BacklightCountdown = -1;
}

void RearmBacklightCountdown() {
  const int32_t c = BacklightCountdown;
  if (c > kBacklightCountdownMax || c < -2) BacklightCountdown = ArmedCountdown();
}

void CountDownBacklight() {
  if (BacklightCountdown > 0) BacklightCountdown = BacklightCountdown - 1;
  RearmBacklightCountdown();
}

void HandlePendingAcquisitionCheck() {
  if (!PaperStopRequest) return;
  PaperStopRequest = 0;
  StopPaperRecording();
}

uint8_t IsPrinterUnavailable() { return plat::hw::PrinterFitted() ? 0 : 1; }

void TrackRawMinMax() {
  // Whole-word loads and stores: the multimeter page's Reset Min/Max refills
  // the same words from the user-interface thread.
  for (int n = 0; n < kTrackedInputs; n++) {
    std::atomic_ref<uint16_t> high(RawMaximum[n]), low(RawMinimum[n]);
    if (g_restart_asked[n].load(std::memory_order_relaxed) != 0 &&
        g_restart_asked[n].exchange(0, std::memory_order_acq_rel) != 0) {
      g_waiting_reading[n].store(1, std::memory_order_relaxed);
      low.store(65535, std::memory_order_relaxed);
      high.store(0, std::memory_order_relaxed);
    }
    if (g_waiting_reading[n].load(std::memory_order_relaxed) != 0) continue;
    const uint16_t w = RawChannelWords[n];
    if (w > high.load(std::memory_order_relaxed)) high.store(w, std::memory_order_relaxed);
    if (w < low.load(std::memory_order_relaxed)) low.store(w, std::memory_order_relaxed);
  }
}

void ResetRawExtremes() {
  CriticalSectionHold hold(ChannelSetupLock);  // the tick thread tracks them
  for (int n = 0; n < 244; n++) {
    RawMinimum[n] = 65535;
    RawMaximum[n] = 0;
  }
  for (int n = 0; n < kTrackedInputs; n++) {
    g_restart_asked[n].store(0, std::memory_order_relaxed);
    g_waiting_reading[n].store(0, std::memory_order_relaxed);
  }
}

void StartRawExtremes() {
  // Each frame brings the reading of one input, and the extremes of every
  // input are tracked at each frame: until its first reading an input's word
  // is no reading of it (0, -5 V on a 10 V range), and would stay the minimum
  // until the user resets them. Here, as for an input switched on, the
  // extremes start from its first reading.
  CriticalSectionHold hold(ChannelSetupLock);  // the tick tracks them under it
  ResetRawExtremes();
  for (int n = 0; n < kTrackedInputs; n++) g_waiting_reading[n].store(1, std::memory_order_relaxed);
}

void RestartRawExtremes(uint8_t channel) {
  if (channel < kTrackedInputs) g_restart_asked[channel].store(1, std::memory_order_release);
}

void NoteChannelReading(uint8_t channel) {
  if (channel < kTrackedInputs) g_waiting_reading[channel].store(0, std::memory_order_relaxed);
}

bool RawExtremesWaiting(uint8_t channel) {
  return channel < kTrackedInputs && (g_restart_asked[channel].load(std::memory_order_acquire) != 0 ||
                                      g_waiting_reading[channel].load(std::memory_order_relaxed) != 0);
}

void ResetBackgroundServicesState() {
  PaperStopRequest = 0;
  BacklightLevel = 0;
  BacklightCountdown = -1;
}
