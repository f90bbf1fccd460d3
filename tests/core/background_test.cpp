// The background thread and its cycle: the order of the cycle and of the
// background services, the 20 ms pace, the early wake-ups and the requests.
#include "core/background.h"

#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/background_services.h"
#include "core/startup.h"
#include "support/call_recorder.h"
#include "support/engine_harness.h"
#include "ui/shell/app_shell.h"

namespace {

using qar_test::CallRecorder;
using qar_test::EngineHarness;
using Steps = std::vector<std::string>;

const Steps kCycle = {"RunBackgroundCalls", "TextExportStep", "RunBackgroundServices", "HarmonicAnalysisStep",
                      "RemoteCommandStep"};
const Steps kServices = {"ReapplyConditions",
                         "CycleModuleReadings",
                         "ApplyPendingPaperSpeed",
                         "WriteRecordData",
                         "StepEndOfAcquisition",
                         "StepMemoryPlot",
                         "StepFileCopy",
                         "FlushSampleRing",
                         "ServiceRunRequests",
                         "HandlePendingAcquisitionCheck",
                         "RunRemotePendingActions",
                         "RunPendingOemCommand",
                         "CompletePrintOut",
                         "DimBacklightOnTimeout"};

int Passes(const CallRecorder& rec) {
  int n = 0;
  for (const auto& e : rec.Entries()) n += e.scope == "BackgroundCycle" && e.name == "RemoteCommandStep";
  return n;
}

TEST(BackgroundCycle, RunsItsStepsInOrder) {
  qar_test::ResetEngineState();
  CallRecorder rec;
  BackgroundCycle();
  EXPECT_EQ(rec.Steps({"BackgroundCycle"}), kCycle);
  EXPECT_EQ(rec.Steps({"RunBackgroundServices"}), kServices);

  rec.Clear();
  ServiceTickRequest = 1;
  BackgroundCycle();
  Steps with_tick = kCycle;
  with_tick.insert(with_tick.begin(), "ServiceTick");
  EXPECT_EQ(rec.Steps({"BackgroundCycle"}), with_tick);
  EXPECT_EQ(ServiceTickRequest, 0);
}

// The services record the number of the step they are in.
std::vector<int> g_step_numbers;
void NoteStepNumber(const char* scope, const char*, intptr_t) {
  if (std::string(scope) == "RunBackgroundServices") g_step_numbers.push_back(BackgroundServiceStep);
}

TEST(BackgroundCycle, ServicesRecordTheirStepNumber) {
  g_step_numbers.clear();
  SetCallObserver(NoteStepNumber);
  RunBackgroundServices();
  SetCallObserver(nullptr);
  std::vector<int> expected;
  for (int i = 1; i <= 14; i++) expected.push_back(i);
  EXPECT_EQ(g_step_numbers, expected);
  EXPECT_EQ(BackgroundServiceStep, 0);
}

TEST(BackgroundThread, PassesEvery20msAndAtOnceWhenWoken) {
  EngineHarness engine;
  CallRecorder rec;
  engine.AdvanceMs(200);
  EXPECT_EQ(Passes(rec), 10);

  // Woken by the tick chain: a pass without time passing.
  rec.Clear();
  BackgroundWakeEvent.Set();
  EXPECT_TRUE(plat::WaitUntilQuiet());
  EXPECT_EQ(Passes(rec), 1);
  // The 20 ms wait starts again after the early pass.
  engine.AdvanceMs(19);
  EXPECT_EQ(Passes(rec), 1);
  engine.AdvanceMs(1);
  EXPECT_EQ(Passes(rec), 2);
}

TEST(BackgroundThread, ServiceTickRunsOnlyWhenRequested) {
  EngineHarness engine;
  CallRecorder rec;
  engine.AdvanceMs(100);
  EXPECT_EQ(rec.Count("ServiceTick"), 0);
  rec.Clear();
  // Several requests before the next pass: one service tick.
  RequestServiceTick();
  RequestServiceTick();
  engine.AdvanceMs(20);
  EXPECT_EQ(rec.Steps({"BackgroundCycle"})[0], "ServiceTick");
  EXPECT_EQ(rec.Count("ServiceTick"), 1);
  engine.AdvanceMs(100);
  EXPECT_EQ(rec.Count("ServiceTick"), 1);
}

TEST(BackgroundThread, RunNowSkipsTheWait) {
  EngineHarness engine;
  CallRecorder rec;
  // A request during a pass: the pass after it starts without waiting. The
  // deferred call below asks from inside a pass.
  static int calls = 0;
  calls = 0;
  PostBackgroundCall([] {
    if (++calls == 1) RequestBackgroundServices();
  });
  engine.AdvanceMs(20);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Passes(rec), 2);  // the pass that ran the call and the one right after
}

TEST(BackgroundThread, EndsWithCode18AfterQuitFlag) {
  EngineHarness engine;
  auto thread = BackgroundThreadHandle;
  ASSERT_TRUE(thread);
  EXPECT_EQ(thread->Priority(), 249);
  QuitFlag = 1;
  EXPECT_TRUE(thread->Join(100));
  EXPECT_EQ(thread->ExitCode(), 18u);
}

TEST(BackgroundHelpers, SmallRoutines) {
  EXPECT_EQ(ToggleBit0(0), 1u);
  EXPECT_EQ(ToggleBit0(7), 0u);
  EXPECT_EQ(ToggleBit0(0xFE), 1u);
  EXPECT_EQ(RoundDoubleToInt(2.5), 3);
  EXPECT_EQ(RoundDoubleToInt(-2.5), -2);
  EXPECT_EQ(RoundDoubleToInt(-2.6), -3);
  EXPECT_EQ(RoundDoubleToInt(1e12), INT32_MAX);
  EXPECT_EQ(RoundDoubleToInt(-1e12), INT32_MIN);
  EXPECT_EQ(RoundDoubleToInt(std::nan("")), 0);
  EXPECT_EQ(AlwaysFalseA(), 0);
  EXPECT_EQ(AlwaysFalseB(), 0);

  qar_test::VirtualClock clock;
  struct Row {
    int32_t rate;
    uint64_t ms;
  };
  for (const Row& r : {Row{1, 1000}, Row{3, 333}, Row{1000, 1}, Row{5000, 1}, Row{0, 1}, Row{-4, 1}}) {
    const uint64_t t0 = plat::TickCount64();
    SleepHz(r.rate);
    EXPECT_EQ(plat::TickCount64() - t0, r.ms) << "rate " << r.rate;
  }
  const uint64_t t0 = plat::TickCount64();
  SleepMs(0x10000 + 7);
  EXPECT_EQ(plat::TickCount64() - t0, 7u);
}

}  // namespace
