#include "core/background.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>

#include "acquisition/background_services.h"
#include "analysis/analysis_services.h"
#include "core/engine_locks.h"
#include "core/startup.h"
#include "core/step_sequence.h"
#include "core/text_export.h"
#include "platform/os/clock.h"
#include "recording/recording_services.h"
#include "remote/remote_services.h"
#include "ui/shell/app_shell.h"

plat::Event BackgroundWakeEvent(false, false);
std::atomic<uint8_t> BackgroundRunNow = 0;
std::atomic<uint8_t> ServiceTickRequest = 0;
std::shared_ptr<plat::Thread> BackgroundThreadHandle;

namespace {

// The services and the harmonic analysis read the channel set-up. The tick
// holds its lock only for one frame input, so a few short waits find it free
// (else a run's end would wait a whole pass each time they met); while a
// set-up is rewritten they leave it to the next pass.
constexpr int kSetupBusyRetries = 5;  // 1 ms each

template <void (*Step)()>
void UnlessSetupBusy() {
  for (int retry = 0; !ChannelSetupLock.TryEnter(); ++retry) {
    if (retry == kSetupBusyRetries) return;
    plat::Sleep(1);
  }
  Step();
  ChannelSetupLock.Leave();
}

bool TakeServiceTickRequest() {
  uint8_t requested = 1;
  return ServiceTickRequest.compare_exchange_strong(requested, 0);
}

constexpr SequenceStep kBackgroundCycle[] = {
    {"ServiceTick", ServiceTick, TakeServiceTickRequest},
    {"RunBackgroundCalls", RunBackgroundCalls},
    {"TextExportStep", TextExportStep},
    {"RunBackgroundServices", UnlessSetupBusy<RunBackgroundServices>},
    {"HarmonicAnalysisStep", UnlessSetupBusy<HarmonicAnalysisStep>},
    {"RemoteCommandStep", RemoteCommandStep},
};

}  // namespace

uint32_t StartBackgroundThread() {
  BackgroundThreadHandle = plat::Thread::Create("BackgroundThread", BackgroundThread, true);
  static_cast<void>(BackgroundThreadHandle->SetPriority(249));  // in 0..255: always taken
  return BackgroundThreadHandle->Resume();
}

uint32_t BackgroundThread() {
  BackgroundWakeEvent.Reset();
  for (;;) {
    if (BackgroundRunNow == 0) BackgroundWakeEvent.Wait(kBackgroundWaitMs);
    BackgroundRunNow = 0;
    BackgroundCycle();
    if (QuitFlag != 0) break;
  }
  return 18;
}

void BackgroundCycle() { RunSequence("BackgroundCycle", kBackgroundCycle); }

void RequestServiceTick() {
  BackgroundRunNow = 1;
  ServiceTickRequest = 1;
}

void RequestBackgroundServices() { BackgroundRunNow = 1; }

uint32_t ToggleBit0(uint8_t x) { return 1u - (x & 1u); }

void SleepHz(int32_t rate) {
  const int32_t ms = rate > 0 ? 1000 / rate : 1;
  plat::Sleep(ms < 1 ? 1 : static_cast<uint32_t>(ms));
}

void SleepMs(uint32_t ms) { plat::Sleep(ms & 0xFFFFu); }

int32_t RoundDoubleToInt(double x) {
  if (std::isnan(x)) return 0;
  const double r = std::floor(x + 0.5);
  if (r >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (r <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(r);
}

uint8_t AlwaysFalseA() { return 0; }
uint8_t AlwaysFalseB() { return 0; }

void ResetBackgroundState() {
  BackgroundRunNow = 0;
  ServiceTickRequest = 0;
}
