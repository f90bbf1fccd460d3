// The recorder mode switch and the power-analysis mode request.
#include "settings/recorder_mode.h"

#include <gtest/gtest.h>

#include "acquisition/run_display.h"
#include "settings/settings_services.h"
#include "settings_fixture.h"
#include "ui/trace/trace_page.h"

namespace {

// Runs each mode number through WriteRecorderModeBytes, which sets three setup bytes, and through
// SetRecorderMode, after which memory and file recording are both on whatever number was given.
// The other tests cover a mode change made in network analysis, which resets the graph type and
// the trace ring, and the request for network analysis, which is turned down with an error.
class RecorderModeSwitch : public qar_test::SettingsFixture {};

struct ModeCase {
  uint8_t n;
  bool written;
  uint8_t memory, file, go_no_go;
};
// Mode 7 is unknown: the call returns false and leaves the bytes at the 9 written beforehand, a
// value no accepted mode produces.
const ModeCase kModes[] = {
    {0, true, 0, 0, 0}, {1, true, 1, 0, 0}, {2, true, 1, 0, 1}, {3, true, 1, 1, 0}, {7, false, 9, 9, 9},
};

TEST_F(RecorderModeSwitch, TheBytesOfEachMode) {
  for (const ModeCase& c : kModes) {
    SCOPED_TRACE(c.n);
    ::Setup.MemoryMode = ::Setup.FileRecording = ::Setup.GoNoGoMode = 9;
    EXPECT_EQ(WriteRecorderModeBytes(c.n), c.written);
    EXPECT_EQ(::Setup.MemoryMode, c.memory);
    EXPECT_EQ(::Setup.FileRecording, c.file);
    EXPECT_EQ(::Setup.GoNoGoMode, c.go_no_go);
  }
}

// The start values set here differ from the expected ones, so those checks prove a write. Even
// mode 0, whose own bytes turn memory and file off, ends with both on.
TEST_F(RecorderModeSwitch, TheSetupCheckForcesMemoryWithFile) {
  for (const ModeCase& c : kModes) {
    SCOPED_TRACE(c.n);
    ::Setup.MemoryMode = 0;
    ::Setup.FileRecording = 0;
    ::Setup.GoNoGoMode = 1;
    ::Setup.NetworkModeRequest = 1;
    TraceDisplayMode = 1;
    ChartSubMode = 2;
    LegacyScreenId = 0;
    SetRecorderMode(c.n);
    EXPECT_EQ(::Setup.MemoryMode, 1);
    EXPECT_EQ(::Setup.FileRecording, 1);
    EXPECT_EQ(::Setup.GoNoGoMode, 0);
    EXPECT_EQ(::Setup.NetworkAnalysisMode, 0);
    EXPECT_EQ(::Setup.NetworkModeRequest, 0);
    EXPECT_EQ(TraceDisplayMode, 0);
    EXPECT_EQ(ChartSubMode, 0);
    EXPECT_EQ(LegacyScreenId, 11);
  }
}

TEST_F(RecorderModeSwitch, LeavingNetworkModeGoesBackToFt) {
  ::Setup.GraphType = 1;
  TraceRingHead = 500;
  SetRecorderMode(1);
  EXPECT_EQ(::Setup.GraphType, 1) << "outside network mode the graph type stays";
  EXPECT_EQ(TraceRingHead, 500);

  ::Setup.NetworkAnalysisMode = 1;
  SetRecorderMode(1);
  EXPECT_EQ(::Setup.GraphType, 0);
  EXPECT_EQ(TraceRingHead, 0);
}

TEST_F(RecorderModeSwitch, NetworkAnalysisIsRefused) {
  ::Setup.NetworkAnalysisMode = 1;
  SelectNetworkAnalysisMode();
  EXPECT_EQ(::Setup.NetworkAnalysisMode, 0);
  EXPECT_EQ(PostedErrors(), std::vector<std::string>{"Mode Impossible"});
  EXPECT_NE(LegacyScreenId, kLegacyScreenNetworkChannels);
  SetCurrentLanguage(kLangSwedish);
  // Without this the text of the first refusal would still be listed beside the Swedish one.
  messages_.Clear();
  SelectNetworkAnalysisMode();
  EXPECT_EQ(PostedErrors(), std::vector<std::string>{"Omöjligt läge"});
}

}  // namespace
