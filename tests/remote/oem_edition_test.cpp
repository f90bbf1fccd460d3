// The customer edition's remote interface: out of use in the standard
// edition, and its flags as its steps set and clear them.
#include "remote/oem_edition.h"

#include <cstring>
#include <gtest/gtest.h>

#include "chart/chart_services.h"
#include "core/setup_block.h"
#include "settings/screen_scale.h"

namespace {

class OemEdition : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    OemEditionFlag = 0;
    OemRemote = {};
    std::memset(&::Setup, 0, sizeof ::Setup);
    PaperSpeedIndex = 0;
    TraceRefreshRequest = 0;
  }
};

TEST_F(OemEdition, TheEventMarkSetsItsGroupsOnlyInTheEditionWithABenchMode) {
  struct Case {
    uint8_t edition, bench, logic, speed;
    uint8_t logic_pending, bench_pending;
  };
  const Case cases[] = {
      {0, 2, 1, 0, 0, 0},   // standard edition: nothing
      {1, 0, 1, 0, 0, 0},   // no bench mode: nothing
      {1, 1, 1, 0, 1, 0},   // logic channels on
      {1, 1, 1, 18, 0, 0},  // but the external paper clock
      {1, 2, 0, 0, 0, 1},   // bench mode 2
      {1, 2, 1, 3, 1, 1},
  };
  for (const Case& c : cases) {
    Reset();
    OemEditionFlag = c.edition;
    ::Setup.BenchMode = c.bench;
    ::Setup.ValidChannels.LogicChannelsOn = c.logic;
    PaperSpeedIndex = c.speed;
    MarkOemRemoteEvent();
    EXPECT_EQ(OemRemote.logic_event_pending, c.logic_pending) << int(c.edition) << int(c.bench) << int(c.speed);
    EXPECT_EQ(OemRemote.bench_event_pending, c.bench_pending) << int(c.edition) << int(c.bench) << int(c.speed);
  }
}

TEST_F(OemEdition, ModeTwoDisplayPendingCommandAndTheClear) {
  ::Setup.BenchMode = 2;
  OemRemote.pending_command = 4;
  RefreshOemMode2Display();
  RunPendingOemCommand();
  EXPECT_EQ(OemRemote.mode2_display, 0);  // standard edition: nothing changes
  EXPECT_EQ(OemRemote.pending_command, 4);
  EXPECT_EQ(TraceRefreshRequest, 0);

  OemEditionFlag = 1;
  RefreshOemMode2Display();
  EXPECT_EQ(OemRemote.mode2_display, 1);
  EXPECT_EQ(TraceRefreshRequest, 1);
  RunPendingOemCommand();
  EXPECT_EQ(OemRemote.pending_command, 0);

  const OemRemoteFlags kCleared{};
  OemRemote = {1, 1, 1, 1, 7};
  ClearOemRemoteState();
  EXPECT_EQ(std::memcmp(&OemRemote, &kCleared, sizeof OemRemote), 0);
}

}  // namespace
