// The go/no-go template: its file "GONOGO.bin" read and written as the raw
// 8,000-byte image (read back here from the offsets of the format), the
// funnel of a missing file, the setup's choice, the limit lines built from a
// recorded trace with the four margins, the checks of a run (each new row,
// the pre-trigger rows after the trigger), the template view and the
// reference-block overlay flags.
#include "recording/gonogo_template.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/channel_scales.h"
#include "acquisition/fpga_port.h"
#include "acquisition/peak_tracking.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "chart/display_trigger.h"
#include "recording/replay_cursors.h"
#include "settings/settings_services.h"
#include "support/recording_fixture.h"

namespace {

using qar_test::ChannelsOf;

uint16_t Word(const std::string& b, size_t off) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b.at(off)) | static_cast<uint8_t>(b.at(off + 1)) << 8);
}
std::string Words(const std::vector<uint16_t>& w) {
  std::string s;
  for (uint16_t v : w) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
  }
  return s;
}

class GoNoGoTemplate : public qar_test::RecordingFixture {
 protected:
  void SetUp() override {
    RecordingFixture::SetUp();
    ResetGoNoGoTemplateState();
    std::memset(TraceRing, 0, sizeof TraceRing);
    // Channels 0..3 read -10 .. 10 over their range, 0.001 per word around 32768.
    PlotRunning = 0;  // live data: the channels' own scales
    for (int ch = 0; ch < 4; ++ch) {
      ChannelWordGain[ch] = 0.001f;
      ChannelWordOffset[ch] = 32768.0f;
      ChannelMinTable[ch] = -10.0f;
      ChannelMaxTable[ch] = 10.0f;
    }
  }
  void TearDown() override {
    ResetGoNoGoTemplateState();
    RecordingFixture::TearDown();
  }
  // Both limit lines at every point.
  static void Limits(uint16_t low, uint16_t high) {
    for (int j = 0; j < kTemplatePoints; ++j) {
      GoNoGoTemplateImage[kTemplateLowerLine][j] = low;
      GoNoGoTemplateImage[kTemplateUpperLine][j] = high;
    }
  }
  // The newest trace row holds raw words for channels 0..2.
  static void Row(int row, uint16_t a, uint16_t b, uint16_t c) {
    TraceRing[row][0] = a;
    TraceRing[row][1] = b;
    TraceRing[row][2] = c;
    TraceRingNewest = static_cast<int16_t>(row);
  }
  static uint16_t Live(uint8_t ch, uint16_t raw) { return RawToDisplayWordWithSource(ch, raw, 0); }
};

TEST_F(GoNoGoTemplate, AMissingFileLeavesTheFunnelAndIsCreatedEmpty) {
  for (int j = 0; j < kTemplatePoints; ++j) GoNoGoTemplateImage[kTemplateTraceMax][j] = 7;
  ASSERT_FALSE(root_.Exists("flashdisk/GONOGO.bin"));
  LoadGoNoGoTemplate();
  EXPECT_EQ(TemplateActive, 1);
  EXPECT_EQ(GoNoGoTemplateImage[kTemplateLowerLine][0], 32256);
  EXPECT_EQ(GoNoGoTemplateImage[kTemplateUpperLine][0], 33280);
  EXPECT_EQ(GoNoGoTemplateImage[kTemplateLowerLine][999], 32256 - 999);
  EXPECT_EQ(GoNoGoTemplateImage[kTemplateUpperLine][999], 33280 + 999);
  EXPECT_EQ(GoNoGoTemplateImage[kTemplateTraceMax][500], 7);  // the trace lines keep what they held
  EXPECT_TRUE(root_.Exists("flashdisk/GONOGO.bin"));
  EXPECT_EQ(root_.Read("flashdisk/GONOGO.bin").size(), 0u);
}

TEST_F(GoNoGoTemplate, AShortFileReplacesOnlyWhatItHolds) {
  root_.Write("flashdisk/GONOGO.bin", Words(std::vector<uint16_t>(1000, 0x1234)));
  LoadGoNoGoTemplate();
  EXPECT_EQ(GoNoGoTemplateImage[kTemplateLowerLine][0], 0x1234);
  EXPECT_EQ(GoNoGoTemplateImage[kTemplateLowerLine][999], 0x1234);
  EXPECT_EQ(GoNoGoTemplateImage[kTemplateUpperLine][0], 33280);  // still the funnel
}

TEST_F(GoNoGoTemplate, TheFileIsTheRawImageOfTheFourLines) {
  for (int j = 0; j < kTemplatePoints; ++j)
    for (int line = 0; line < kTemplateLines; ++line)
      GoNoGoTemplateImage[line][j] = static_cast<uint16_t>(line * 10000 + j);
  root_.Write("flashdisk/GONOGO.bin", std::string(9000, 'x'));  // an older, longer file
  EXPECT_EQ(SaveGoNoGoTemplate(), 0u);
  const std::string file = root_.Read("flashdisk/GONOGO.bin");
  ASSERT_EQ(file.size(), 8000u);
  for (int j : {0, 1, 500, 999}) {
    EXPECT_EQ(Word(file, 0 + 2 * j), j);
    EXPECT_EQ(Word(file, 2000 + 2 * j), 10000 + j);
    EXPECT_EQ(Word(file, 4000 + 2 * j), 20000 + j);
    EXPECT_EQ(Word(file, 6000 + 2 * j), 30000 + j);
  }
  // And back.
  std::memset(GoNoGoTemplateImage, 0, sizeof GoNoGoTemplateImage);
  LoadGoNoGoTemplate();
  EXPECT_EQ(GoNoGoTemplateImage[kTemplateUpperLine][999], 10999);
  EXPECT_EQ(GoNoGoTemplateImage[kTemplateTraceMin][3], 30003);
}

TEST_F(GoNoGoTemplate, AFailedSaveSaysSoAndKeepsTheOldFile) {
  const std::string old = Words(std::vector<uint16_t>(4000, 42));
  root_.Write("flashdisk/GONOGO.bin", old);
  struct Case {
    plat::VolumeFault fault;
    const char* error;
  };
  plat::VolumeFault full, failing;
  full.full_after_bytes = 3000;
  failing.fail_writes = true;
  for (const Case& c : {Case{full, "Disque plein"}, Case{failing, "Erreur disque"}}) {
    messages_.Clear();
    plat::SetVolumeFault(plat::Volume::FlashDisk, c.fault);
    EXPECT_NE(SaveGoNoGoTemplateAndRebuild(), 0u);
    plat::ClearVolumeFaults();
    EXPECT_EQ(messages_.Errors(), std::vector<std::string>{c.error});
    EXPECT_EQ(root_.Read("flashdisk/GONOGO.bin"), old);
  }
}

TEST_F(GoNoGoTemplate, TheSetupDecidesWhetherTheTemplateIsLoaded) {
  struct Case {
    uint8_t memory, gonogo, overlay_enabled;
    uint8_t active, overlay_after, file_read;
  };
  const std::vector<Case> cases = {
      {1, 1, 1, 1, 0, 1},  // go/no-go: the reference-block overlay gives way
      {0, 1, 0, 0, 0, 0},  // direct mode: no template
      {1, 0, 0, 0, 0, 0},
      {1, 0, 1, 0, 1, 0},  // memory mode with an overlaid block: left as it is
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.memory) << int(c.gonogo) << int(c.overlay_enabled));
    std::filesystem::remove(root_.Host("flashdisk/GONOGO.bin"));
    ::Setup.MemoryMode = c.memory;
    ::Setup.GoNoGoMode = c.gonogo;
    BlockOverlay = c.overlay_enabled;
    TemplateOverlayShown = 1;
    ApplyGoNoGoTemplateSetting();
    EXPECT_EQ(TemplateActive, c.active);
    EXPECT_EQ(BlockOverlay, c.overlay_after);
    EXPECT_EQ(root_.Exists("flashdisk/GONOGO.bin"), c.file_read == 1);
    if (c.active == 0 && c.overlay_enabled == 0) {
      EXPECT_EQ(TemplateOverlayShown, 0);
    }
  }
  BlockOverlay = 0;
}

TEST_F(GoNoGoTemplate, EverySetupCheckTurnsTheTemplateOff) {
  ::Setup.GoNoGoMode = 1;
  ::Setup.MemoryMode = 1;
  ApplySetup();
  EXPECT_EQ(::Setup.GoNoGoMode, 0);
  EXPECT_EQ(TemplateActive, 0);
}

// The limit lines from a recorded ramp of channel 3.
class GoNoGoBuild : public GoNoGoTemplate {
 protected:
  void SetUp() override {
    GoNoGoTemplate::SetUp();
    BlockTable[0].BlockChannels = ChannelsOf({3, 7});
    // The record's channel 3: 0.001 per word around 32768, shown over -10 .. 10.
    BlockTable[0].BlockWordGains[3] = 0.001f;
    BlockTable[0].BlockWordOffsets[3] = 32768.0f;
    BlockTable[0].BlockDisplaySpans[3] = 20.0f;
    BlockTable[0].BlockDisplayLevels[3] = 0.0f;
    BlockTable[0].BlockScreenPositions[3] = 0;
    RecordTypeWord = kRecordTypeMemory;  // memory blocks of this acquisition
    ReplayViewComplete = 1;              // the replay is not redrawn: the ring holds the record
    for (int r = 0; r < kTraceRingRows; ++r) TraceRing[r][3] = static_cast<uint16_t>(r * 60);
    TraceRing[700][3] = 65535;  // one sample at full scale
  }
  void TearDown() override {
    ReplayViewComplete = 0;
    GoNoGoTemplate::TearDown();
  }
  static int V(int r) { return RawToDisplayWordWithSource(3, TraceRing[r][3], 1); }
};

TEST_F(GoNoGoBuild, TheLimitsFollowTheTraceWithinTheMargins) {
  TemplateDeltaX = 0;  // still one point: each row widens the point before it too
  TemplateDeltaY = 2;
  TemplateStart = 50;
  TemplateEnd = 255;  // a byte out of range becomes 1 ...
  BuildGoNoGoTemplate();
  EXPECT_EQ(TemplateEnd, 1);
  EXPECT_EQ(TemplateChannel, 3);  // the first recorded channel, up from 0
  EXPECT_EQ(CursorChannel, 3);
  EXPECT_TRUE(ChannelSetTest(DisplayedChannels[0], 3));
  EXPECT_EQ(ChannelSetCountAll(DisplayedChannels[0]), 1);
  // ... so with start 50 and end 1 no point is checked.
  for (int j = 0; j < kTemplatePoints; ++j) {
    ASSERT_EQ(GoNoGoTemplateImage[kTemplateLowerLine][j], 65535) << j;
    ASSERT_EQ(GoNoGoTemplateImage[kTemplateUpperLine][j], 65535) << j;
  }
  TemplateEnd = 100;
  BuildGoNoGoTemplate();
  ASSERT_NE(V(0), V(999));  // the record's scale spreads the ramp
  for (int j = 0; j < 500; ++j) ASSERT_EQ(GoNoGoTemplateImage[kTemplateLowerLine][j], 65535) << j;
  // Point j takes rows j and j + 1.
  for (int j = 500; j < kTemplatePoints; ++j) {
    int low = 65535, high = 0;
    for (int r = j; r <= std::min(999, j + 1); ++r) {
      low = std::min(low, std::max(0, V(r) - 1310));
      high = std::max(high, std::min(65534, V(r) + 1310));
    }
    ASSERT_EQ(GoNoGoTemplateImage[kTemplateLowerLine][j], low) << j;
    ASSERT_EQ(GoNoGoTemplateImage[kTemplateUpperLine][j], high) << j;
    ASSERT_NE(GoNoGoTemplateImage[kTemplateUpperLine][j], 65535) << j;  // a checked point has a real limit
  }
}

TEST_F(GoNoGoBuild, AWiderWindowTakesTheExtremesAroundEachPoint) {
  TemplateDeltaX = 1;  // 10 points
  TemplateDeltaY = 0;
  TemplateStart = 0;
  TemplateEnd = 100;
  BuildGoNoGoTemplate();
  // Point j takes the rows r with r - 10 <= j < r + 10: rows j - 9 .. j + 10.
  for (int j : {0, 5, 300, 989, 995}) {
    int low = 65535, high = 0;
    for (int r = std::max(0, j - 9); r <= std::min(999, j + 10); ++r) {
      low = std::min(low, V(r));
      high = std::max(high, std::min(65534, V(r)));
    }
    EXPECT_EQ(GoNoGoTemplateImage[kTemplateLowerLine][j], low) << j;
    EXPECT_EQ(GoNoGoTemplateImage[kTemplateUpperLine][j], high) << j;
  }
}

TEST_F(GoNoGoTemplate, EachNewRowIsCheckedAgainstTheNextPoint) {
  ::Setup.ValidChannels = ChannelsOf({0, 1, 2});
  ::Setup.ChannelSelection4E9C = ChannelsOf({0, 1});  // the go/no-go channels
  const uint16_t a = Live(0, 30000), b = Live(1, 34000);
  Limits(std::min(a, b), std::max(a, b));
  TemplateCheckState = 2;
  TemplatePointIndex = 0;
  Row(5, 30000, 34000, 65000);  // channel 2 is no go/no-go channel
  CheckTemplateOnTrace();
  EXPECT_EQ(GoNoGoTemplateImage[kTemplateTraceMax][5], std::max(a, b));
  EXPECT_EQ(GoNoGoTemplateImage[kTemplateTraceMin][5], std::min(a, b));
  EXPECT_EQ(TemplateFailed, 0);
  EXPECT_EQ(TemplatePointIndex, 1);
  // Point 1 allows less; a point without limits never fails.
  GoNoGoTemplateImage[kTemplateUpperLine][1] = static_cast<uint16_t>(std::max(a, b) - 1);
  GoNoGoTemplateImage[kTemplateLowerLine][2] = 65535;
  GoNoGoTemplateImage[kTemplateUpperLine][2] = 0;
  Row(6, 30000, 34000, 0);
  Row(7, 30000, 34000, 0);
  CheckTemplateOnTrace();  // point 1: fails
  EXPECT_EQ(TemplateFailed, 1);
  TemplateFailed = 0;
  CheckTemplateOnTrace();  // point 2: not checked
  EXPECT_EQ(TemplateFailed, 0);
  // Before the trigger (state 0) the extremes are kept but nothing is checked.
  TemplateCheckState = 0;
  Limits(0, 0);
  CheckTemplateOnTrace();
  EXPECT_EQ(TemplateFailed, 0);
  EXPECT_EQ(TemplatePointIndex, 3);
}

TEST_F(GoNoGoTemplate, NoGoNoGoChannelAmongTheValidOnesNeverFails) {
  ::Setup.ValidChannels = ChannelsOf({0});
  ::Setup.ChannelSelection4E9C = ChannelsOf({5});
  Limits(100, 100);
  TemplateCheckState = 2;
  Row(0, 30000, 0, 0);
  CheckTemplateOnTrace();
  EXPECT_EQ(GoNoGoTemplateImage[kTemplateTraceMax][0], 0);
  EXPECT_EQ(GoNoGoTemplateImage[kTemplateTraceMin][0], 65535);
  EXPECT_EQ(TemplateFailed, 0);
}

TEST_F(GoNoGoTemplate, ThePreTriggerRowsAreCheckedOnceAfterTheTrigger) {
  Limits(1000, 2000);
  for (int r = 0; r < kTraceRingRows; ++r) {
    GoNoGoTemplateImage[kTemplateTraceMax][r] = 1500;
    GoNoGoTemplateImage[kTemplateTraceMin][r] = 1500;
  }
  TemplateFailed = 1;
  TemplateCheckState = 0;
  CheckTemplateWindow();  // before the trigger the result is cleared
  EXPECT_EQ(TemplateFailed, 0);
  // 10 % pre-trigger: 50 rows before the newest, wrapping below row 0, are
  // points 0..49; row 975 is point 5.
  ::Setup.PreTriggerSetting = 10;
  TraceRingNewest = 20;
  GoNoGoTemplateImage[kTemplateTraceMax][975] = 2001;
  TemplateCheckState = 1;
  CheckTemplateWindow();
  EXPECT_EQ(TemplateFailed, 1);
  EXPECT_EQ(TemplatePointIndex, 50);
  EXPECT_EQ(TemplateCheckState, 2);
  TemplateFailed = 0;
  CheckTemplateWindow();  // checked once only
  EXPECT_EQ(TemplateFailed, 0);
  // Outside the checked stretch the same value passes.
  GoNoGoTemplateImage[kTemplateTraceMax][975] = 1500;
  GoNoGoTemplateImage[kTemplateTraceMax][969] = 2001;  // 51 rows back
  TemplateCheckState = 1;
  CheckTemplateWindow();
  EXPECT_EQ(TemplateFailed, 0);
}

TEST_F(GoNoGoTemplate, ANegativePreTriggerLeavesTheFirstRowsUnchecked) {
  ::Setup.ValidChannels = ChannelsOf({0});
  ::Setup.ChannelSelection4E9C = ChannelsOf({0});
  Limits(0, 0);  // every checked point fails
  ::Setup.PreTriggerSetting = -20;
  TemplateCheckState = 1;
  CheckTemplateWindow();
  EXPECT_EQ(TemplatePointIndex, -100);
  for (int i = 0; i < 100; ++i) {
    Row(i, 30000, 0, 0);
    CheckTemplateOnTrace();
  }
  EXPECT_EQ(TemplateFailed, 0);
  Row(100, 30000, 0, 0);
  CheckTemplateOnTrace();
  EXPECT_EQ(TemplateFailed, 1);
}

TEST_F(GoNoGoTemplate, TheWholeRecordCheckIsNeverSelected) {
  TemplateCheckOn = 1;
  TemplateFailed = 0;
  EXPECT_EQ(CheckTemplateAtEnd(), 1);
  TemplateCheckOn = 0;
}

TEST_F(GoNoGoTemplate, TheTemplateViewWaitsForTheRunToEnd) {
  Prefs.RecorderState = 3;
  EXPECT_NE(EnterReplayView(), 0);
  EXPECT_EQ(TemplateViewActive, 0);
  EXPECT_EQ(messages_.Errors(), std::vector<std::string>{"Arrêter le tracé ou l'acquisition"});
  Prefs.RecorderState = 0;
  messages_.Clear();
  TemplateChannel = 5;
  EXPECT_EQ(EnterReplayView(), 0);
  EXPECT_EQ(TemplateViewActive, 1);
  EXPECT_EQ(TemplateOverlayShown, 1);
  EXPECT_EQ(RecordViewActive, 1);
  EXPECT_EQ(PlotRunning, 1);
  EXPECT_EQ(LegacyScreenId, kLegacyTemplateScreen);
  EXPECT_EQ(TraceRingNewest, 999);
  EXPECT_EQ(TemplateChannel, 0);
  EXPECT_EQ(ChannelSetCountAll(DisplayedChannels[0]), 0);
  const std::vector<uint32_t> codes = messages_.Codes();
  EXPECT_NE(std::find(codes.begin(), codes.end(), kMsgTimeBaseCaption), codes.end());
  LegacyScreenId = 0;
}

TEST_F(GoNoGoTemplate, AColourChangeWithoutARecordSaysThereIsNone) {
  RecordLoaded = 0;
  ShowNoTemplateOrRebuild();
  EXPECT_EQ(messages_.Errors(), std::vector<std::string>{"Il n'y a pas"});
}

TEST_F(GoNoGoTemplate, TheOverlayFlagsFollowTheTemplateAndTheReferenceBlock) {
  struct Case {
    uint8_t active, enabled, loaded, source;
    uint8_t block_shown, template_shown;
  };
  const std::vector<Case> cases = {
      {1, 0, 0, 0, 0, 1},  // the template is shown, the block flag left alone
      {0, 1, 1, 0, 1, 0},  // a reference block over the FPGA's blocks
      {0, 1, 1, 1, 0, 0},  // not over a replayed file
      {0, 1, 0, 0, 0, 0},  // no block yet
      {0, 0, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.active) << int(c.enabled) << int(c.loaded) << int(c.source));
    BlockOverlayDrawn = 0;
    TemplateOverlayShown = 0;
    TemplateActive = c.active;
    BlockOverlay = c.enabled;
    RecordLoaded = c.loaded;
    SampleSource = c.source;
    UpdateBlockOverlayFlags();
    EXPECT_EQ(BlockOverlayDrawn, c.block_shown);
    EXPECT_EQ(TemplateOverlayShown, c.template_shown);
  }
  ClearBlockOverlayFlags();
  EXPECT_EQ(BlockOverlayDrawn, 0);
  EXPECT_EQ(TemplateOverlayShown, 0);
  BlockOverlay = RecordLoaded = SampleSource = 0;
}

TEST_F(GoNoGoTemplate, TheReferenceBlockSlotStaysInTheTable) {
  struct Case {
    uint8_t number, highest, index, wrapped;
    uint8_t number_after, slot;
  };
  const std::vector<Case> cases = {
      {0, 7, 3, 0, 1, 0},   // 0 becomes 1
      {20, 7, 3, 0, 8, 7},  // above the block count + 1
      {2, 7, 3, 1, 2, 5},   // wrapped: 1 + 3 - 7 = -3, past the table: + 8
      {8, 7, 3, 1, 8, 3},   // the newest block is the current one
      {128, 127, 127, 1, 128, 127}, {128, 127, 0, 0, 128, 127}, {200, 127, 10, 1, 128, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.number) << " " << int(c.highest) << " " << int(c.index));
    SelectedBlockNumber = c.number;
    HighestBlockIndex = c.highest;
    MemoryBlockIndex = c.index;
    BlockRingWrapped = c.wrapped;
    ClampSelectedBlockNumber();
    EXPECT_EQ(SelectedBlockNumber, c.number_after);
    EXPECT_EQ(OverlayBlockSlot, c.slot);
    EXPECT_LT(OverlayBlockSlot, kBlockTableSize);
  }
}

}  // namespace
