// Actions on one channel as a whole: the settings copy, the paper threshold
// ticks, the view selector and the remote FUNCtion switch.
#include "settings/channel_handlers.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "acquisition/channel_scales.h"
#include "chart/chart_bands.h"
#include "core/startup.h"
#include "settings_fixture.h"
#include "ui/shell/app_shell.h"

namespace {

// The tests set up channels directly in the setup block and call one action on them. The band
// limits are cleared afterwards because the tick test changes them.
class ChannelHandlers : public qar_test::SettingsFixture {
 protected:
  void TearDown() override {
    std::memset(BandStartPercent, 0, sizeof BandStartPercent);
    std::memset(BandEndPercent, 0, sizeof BandEndPercent);
    SettingsFixture::TearDown();
  }
};

// One per-channel table entry of the setup: its bytes for a channel.
struct Entry {
  const char* name;
  // Gives the address and size of the entry for a channel, worked out at the call, so one list
  // serves both source and target.
  std::function<std::pair<uint8_t*, size_t>(uint8_t)> at;
  bool is_float;
};
// The size is that of the whole per-channel element, so an entry that is itself an array, such as
// the two thresholds, is covered completely. The field name becomes the text shown on a failure.
#define QAR_ENTRY(field, is_float)                                                                                                       \
  Entry {                                                                                                                                \
#field, [](uint8_t c) { return std::pair<uint8_t*, size_t>(reinterpret_cast<uint8_t*>(&::Setup.field[c]), sizeof ::Setup.field[c]); }, \
        is_float \
  }
// The list must follow the copy: a setup table that CopyChannelSettings takes over but that is
// absent here goes untested. The user units are left out because only six of their bytes are
// copied.
const std::vector<Entry>& CopiedEntries() {
  static const std::vector<Entry> entries = {
      QAR_ENTRY(ChannelType, false),           QAR_ENTRY(ChannelOption, false),
      QAR_ENTRY(ChannelRange, false),          QAR_ENTRY(ChannelRtdWiring, false),
      QAR_ENTRY(ChannelLeadResistance, true),  QAR_ENTRY(ChannelThermoType, false),
      QAR_ENTRY(ChannelColdJunction, false),   QAR_ENTRY(ChannelTempUnit, false),
      QAR_ENTRY(ChannelFilterOn, false),       QAR_ENTRY(ChannelFilterCutoff, true),
      QAR_ENTRY(ChannelFloatA90, true),        QAR_ENTRY(ChannelFunction, false),
      QAR_ENTRY(ChannelShunt, true),           QAR_ENTRY(ChannelSamplePeriod, false),
      QAR_ENTRY(ChannelDisplaySpan, true),     QAR_ENTRY(ChannelDisplayLevel, true),
      QAR_ENTRY(ChannelScreenPosition, false), QAR_ENTRY(ChannelByte2E54, false),
      QAR_ENTRY(ChannelCoeffA, true),          QAR_ENTRY(ChannelCoeffB, true),
      QAR_ENTRY(ChannelCoeffC, true),          QAR_ENTRY(ChannelCoeffD, true),
      QAR_ENTRY(ChannelScaleMode, false),      QAR_ENTRY(ChannelOffset, false),
      QAR_ENTRY(ChannelThresholds, true),      QAR_ENTRY(ChannelThresholdFlags, false),
  };
  return entries;
}
#undef QAR_ENTRY

// Writes a value of its own into every copied entry of the channel.
void FillChannel(uint8_t c, uint8_t seed) {
  int k = 0;
  for (const Entry& e : CopiedEntries()) {
    auto [p, n] = e.at(c);
    // Float entries get real float values; arbitrary bytes could form patterns that are not
    // numbers.
    if (e.is_float) {
      for (size_t i = 0; i < n / sizeof(float); ++i) {
        const float v = 1.5f + seed + k + static_cast<float>(i);
        std::memcpy(p + i * sizeof v, &v, sizeof v);
      }
    } else {
      for (size_t i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(seed + k + i);
    }
    ++k;
  }
  // Seven characters without an end, so the last byte can be told apart from the six that are
  // copied.
  std::memcpy(::Setup.ChannelUserUnits[c], "abcdefg", 7);
}

TEST_F(ChannelHandlers, CopyTakesEveryTableEntryOfTheEditedChannel) {
  // Seeds far enough apart that the two channels differ in each entry before the copy; equality
  // afterwards is then its doing.
  FillChannel(3, 10);
  FillChannel(12, 100);
  ::Setup.ChannelUserUnits[12][6] = 'Z';
  CurrentChannel = 3;
  CopyTargetChannel = 12;
  CopyChannelSettings();
  for (const Entry& e : CopiedEntries()) {
    auto [from, n] = e.at(3);
    auto [to, m] = e.at(12);
    EXPECT_EQ(std::memcmp(from, to, n), 0) << e.name;
  }
  EXPECT_EQ(std::memcmp(::Setup.ChannelUserUnits[12], "abcdef", 6), 0);
  EXPECT_EQ(::Setup.ChannelUserUnits[12][6], 'Z') << "the target keeps its seventh byte";
  EXPECT_EQ(PendingBackgroundCalls(), 1);  // CommitConfig
  // Runs the queued commit inside the test, so that it does not stay pending.
  RunBackgroundCalls();
}

TEST_F(ChannelHandlers, CopyOntoItselfOrPastTheInputsDoesNothing) {
  FillChannel(3, 10);
  // The source itself, the first number after the inputs 0..203, and the largest value the type
  // can hold.
  for (uint8_t target : {uint8_t{3}, uint8_t{204}, uint8_t{255}}) {
    SCOPED_TRACE(target);
    // Static to keep a copy of the entire setup block off the stack.
    static SetupBlock before;
    before = ::Setup;
    CurrentChannel = 3;
    CopyTargetChannel = target;
    CopyChannelSettings();
    EXPECT_EQ(std::memcmp(&before, &::Setup, sizeof before), 0);
    // A refused copy must not queue a commit either.
    EXPECT_EQ(PendingBackgroundCalls(), 0);
  }
}

TEST_F(ChannelHandlers, ThresholdTicksInTheChannelsBand) {
  CurrentGridLayout = &::Setup.GridLayout;
  ::Setup.GridLayout.ChannelGrid[5] = 2;
  // The band tables start at 0 while the grid number starts at 1: grid 2 uses index 1.
  BandStartPercent[1] = 20;
  BandEndPercent[1] = 50;
  ChannelMinTable[5] = -10.0f;
  ChannelMaxTable[5] = 10.0f;
  struct Case {
    float s1, s2;
    uint8_t byte1, mask1, byte2, mask2;
  };
  // A tick is a dot on the line, split into byte = dot / 8 and mask = 1 << (dot % 8). The minimum
  // is dot 20 x 8 + 1 = 161, byte 20 bit 1; the maximum is 50 x 8 - 1 = 399, byte 49 bit 7.
  // Mid-range is 35 x 8 = 280, byte 35 bit 0. Values far outside stop at the ends of the line,
  // dots 0 and 831, not at the ends of the band.
  const Case cases[] = {
      {-10.0f, 10.0f, 20, 1 << 1, 49, 1 << 7},   // minimum: start x 8 + 1; maximum: end x 8 - 1
      {0.0f, 1000.0f, 35, 1 << 0, 103, 1 << 7},  // mid-range; far above: the line's last dot
      {-1000.0f, 0.0f, 0, 1 << 0, 35, 1 << 0},   // far below: the line's first dot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.s1);
    ::Setup.ChannelThresholds[5][0] = c.s1;
    ::Setup.ChannelThresholds[5][1] = c.s2;
    ComputeChannelScreenScale(5);
    EXPECT_EQ(ThresholdTickBytes[5][0], c.byte1);
    EXPECT_EQ(ThresholdTickMasks[5][0], c.mask1);
    EXPECT_EQ(ThresholdTickBytes[5][1], c.byte2);
    EXPECT_EQ(ThresholdTickMasks[5][1], c.mask2);
  }
}

TEST_F(ChannelHandlers, ViewSelectorCycle) {
  // Collects the selector after each step, so one comparison covers the whole sequence from a
  // given start.
  auto run = [](uint8_t from, int steps) {
    ChannelViewSelector = from;
    std::vector<int> seen;
    for (int i = 0; i < steps; ++i) {
      CycleChannelViewSelector();
      seen.push_back(ChannelViewSelector);
    }
    return seen;
  };
  OptionalInputCount = 2;
  EXPECT_EQ(run(0, 4), (std::vector<int>{1, 2, 3, 0}));
  ::Setup.NetworkAnalysisMode = 1;
  EXPECT_EQ(run(0, 2), (std::vector<int>{0, 0}));
  // Network analysis only blocks the way out of 0: a selector already at 2 still moves on to 3 and
  // 0, then stays.
  EXPECT_EQ(run(2, 3), (std::vector<int>{3, 0, 0}));
}

// At namespace scope because the callback is a lambda without captures and can only count in a
// variable that is not local to the test.
int g_callback_calls = 0;

TEST_F(ChannelHandlers, FunctionValidClearsTheKeyCountdown) {
  ChannelKeyCountdown = 40;
  ApplyFunctionValid();
  EXPECT_EQ(ChannelKeyCountdown.load(), 0);
  g_callback_calls = 0;
  FunctionValidCallback = [] { ++g_callback_calls; };
  ApplyFunctionValid();
  EXPECT_EQ(g_callback_calls, 1);
}

}  // namespace
