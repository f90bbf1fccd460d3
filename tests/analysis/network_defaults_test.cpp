// The power-analysis parameters: default lists and their colours, the factory
// defaults, the limits brought within the display range, the guard against
// network changes during a run, and the colour of parameter 0 kept apart from
// the Modbus port.
#include "analysis/network_defaults.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

#include "acquisition/run_display.h"
#include "analysis/analysis_services.h"
#include "analysis/network_quantities.h"
#include "core/setup_files.h"
#include "support/recording_fixture.h"

namespace {

// The fixture adds nothing of its own: the tests write the global Setup directly, call one
// function of the module and read Setup back. messages_ and the starting defaults come from the
// base fixture.
class NetworkDefaults : public qar_test::RecordingFixture {};

// Short form of a descriptor word, so that the expected lists below stay readable as quantity,
// form, phase.
constexpr uint32_t W(uint32_t quantity, uint32_t form, uint32_t phase) {
  return MakeEpaParamWord(quantity, form, phase);
}

// Copies just the entries within the active count, so one vector comparison checks length, order
// and content together. Words left beyond the count are not compared.
std::vector<uint32_t> ListWords() {
  return {::Setup.EpaParamWords, ::Setup.EpaParamWords + ::Setup.NetworkSettings.NetworkChannelCount};
}

TEST_F(NetworkDefaults, TheListFollowsTheNetworkTypeAndTheDeltaByte) {
  // Delta byte 1 is the value that shortens the three-phase list: type 2 gives 16 entries with
  // byte 0 and with byte 2, but 11 with byte 1.
  struct Case {
    uint8_t type, delta, count;
  } const cases[] = {{0, 0, 8}, {1, 0, 12}, {2, 0, 16}, {2, 2, 16}, {2, 1, 11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int(c.type) << " delta " << int(c.delta));
    ::Setup.NetworkSettings.NetworkType = c.type;
    ::Setup.NetworkSettings.DeltaFlag = c.delta;
    ApplyDefaultParameterList();
    // This must stop the test on a mismatch, as the loop and the check after it index by the
    // expected count.
    ASSERT_EQ(::Setup.NetworkSettings.NetworkChannelCount, c.count);
    for (uint8_t i = 0; i < c.count; ++i) {
      EXPECT_TRUE(ChannelSetTest(::Setup.NetworkShownSet.Set, i));
      EXPECT_EQ(::Setup.EpaParamMin[i], 0.0f);
      EXPECT_EQ(::Setup.EpaParamMax[i], 10000.0f);
    }
    // The bit just past the list has to be clear. The last case shows why: 11 entries follow a
    // list of 16, so bit 11 would still be set if the shown set were extended without being
    // cleared.
    EXPECT_FALSE(ChannelSetTest(::Setup.NetworkShownSet.Set, c.count));
  }
  ::Setup.NetworkSettings.NetworkType = 0;
  ApplyDefaultParameterList();
  // The fields are plain numbers here, so the check pins the values held in the setup and not just
  // the names of the constants.
  EXPECT_EQ(ListWords(), (std::vector<uint32_t>{W(0, 0, 0), W(1, 0, 0), W(2, 0, 0), W(4, 0, 0), W(0, 3, 0), W(1, 4, 0),
                                                W(1, 1, 0), W(5, 0, 0)}));
  ::Setup.NetworkSettings.NetworkType = 2;
  ::Setup.NetworkSettings.DeltaFlag = 1;
  ApplyDefaultParameterList();
  // The frequency comes before the totals.
  EXPECT_EQ(ListWords(), (std::vector<uint32_t>{W(0, 0, 0), W(0, 0, 1), W(0, 0, 2), W(1, 0, 0), W(1, 0, 1), W(1, 0, 2),
                                                W(5, 0, 0), W(2, 0, 3), W(2, 1, 3), W(2, 2, 3), W(4, 0, 0)}));
}

TEST_F(NetworkDefaults, ColoursComeFromThePhaseOrTheTracePalette) {
  ::Setup.NetworkSettings.NetworkType = 2;
  ::Setup.NetworkSettings.DeltaFlag = 0;
  // The network colours are set first and the list second, because the voltage and current entries
  // are expected to carry those colours.
  SetNetworkAnalysisDefaults();
  ApplyDefaultParameterList();
  // Colours hold red in the low byte, then green, then blue: red 0, green 255 and blue 255 give
  // 0x00FFFF00.
  const uint32_t cyan = 0 | 255u << 8 | 255u << 16;
  EXPECT_EQ(::Setup.NetworkColours[2], cyan);
  EXPECT_EQ(::Setup.NetworkColours[1], 170u | 170u << 8 | 170u << 16);
  EXPECT_EQ(::Setup.NetworkColours[3], 127u | 255u << 8 | 255u << 16);
  // The network colours alternate voltage and current by phase: slot 2 * phase for U, 2 * phase +
  // 1 for I. Parameter 1 is U2 and takes slot 2; parameter 4 is I2 and takes slot 3.
  EXPECT_EQ(EpaParamColour(1), cyan) << "U2 rms";
  EXPECT_EQ(EpaParamColour(0), ::Setup.NetworkColours[0]) << "U1 rms";
  EXPECT_EQ(EpaParamColour(4), ::Setup.NetworkColours[3]) << "I2 rms";
  // P1 is the first entry that is neither a voltage nor a current.
  EXPECT_EQ(EpaParamColour(10), TracePalette[0]);
  EXPECT_EQ(EpaParamColour(11), TracePalette[1]);
  EXPECT_EQ(DefaultParameterColour(W(kEpaPower, 0, 0), 16), TracePalette[0]) << "the seventeenth wraps";
  // A voltage takes its colour from its phase, so the second argument 3 has no effect here. The
  // total counts as phase 3, which gives slot 2 * 3 = 6.
  EXPECT_EQ(DefaultParameterColour(W(kEpaVoltage, 0, kEpaTotal), 3), ::Setup.NetworkColours[6]);
}

TEST_F(NetworkDefaults, FactoryDefaultsLeaveTheSinglePhaseListAndThePort) {
  EXPECT_EQ(::Setup.NetworkSettings.NetworkChannelCount, 8) << "the list length, not 14";
  EXPECT_EQ(AnalysisParamCount, 8);
  EXPECT_EQ(::Setup.ModbusPort, 502u);
  EXPECT_EQ(EpaParamColour(0), ::Setup.NetworkColours[0]);
  EXPECT_EQ(::Setup.NetworkNominalVoltage[0], 240.0f);
  EXPECT_EQ(::Setup.NetworkNominalCurrent[0], 100.0f);
  // Inputs 1 and 2 lie on either side of the edge of the default set for a single-phase network.
  EXPECT_TRUE(ChannelSetTest(::Setup.NetworkChannelSet.Set, 1));
  EXPECT_FALSE(ChannelSetTest(::Setup.NetworkChannelSet.Set, 2));
}

TEST_F(NetworkDefaults, TheDefaultValuesAreVoltsAndAmperes) {
  ::Setup.NetworkVoltageUnit[0] = 0;  // millivolts
  ::Setup.NetworkCurrentUnit[0] = 2;  // kiloamperes
  ::Setup.NetworkSensorExponentOut[0] = 0;
  ::Setup.NetworkSensorExponentIn[0] = 2;
  // All four fields start at a value other than 1, so a field that the call left untouched would
  // fail below.
  SetNetworkAnalysisDefaults();
  EXPECT_EQ(::Setup.NetworkVoltageUnit[0], 1);
  EXPECT_EQ(::Setup.NetworkCurrentUnit[0], 1);
  EXPECT_EQ(::Setup.NetworkSensorExponentOut[0], 1);
  EXPECT_EQ(::Setup.NetworkSensorExponentIn[0], 1);
}

TEST_F(NetworkDefaults, TheCopyBringsTheLimitsWithinTheRange) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // The upper limit is settled first: not a number or above 10000 becomes 10000, zero or less
  // becomes 1. The lower limit then becomes 0 if it is negative or not a number, and if it is not
  // below the upper one it becomes upper - 1, but not under 0. So {12000, 11000} gives 10000 and
  // then 9999, while {0.5, 0.25} would give -0.75 and ends at 0.
  struct Case {
    float min, max, want_min, want_max;
  } const cases[] = {
      {nan, 5000, 0, 5000},
      {100, inf, 100, 10000},
      {-inf, nan, 0, 10000},
      {-5, 5000, 0, 5000},
      {0, -3, 0, 1},
      {0, 0, 0, 1},
      {6000, 5000, 4999, 5000},
      {10000, 20000, 9999, 10000},
      {12000, 11000, 9999, 10000},
      {2000, 10000.5f, 2000, 10000},
      {0.5f, 0.25f, 0, 0.25f},
  };
  ::Setup.NetworkSettings.NetworkChannelCount = 5;
  // Eleven entries are filled although the count is 5, so the copy has to treat the entries past
  // the active count too.
  for (size_t k = 0; k < std::size(cases); ++k) {
    ::Setup.EpaParamMin[k] = cases[k].min;
    ::Setup.EpaParamMax[k] = cases[k].max;
    ::Setup.EpaParamWords[k] = 0x1000u + static_cast<uint32_t>(k);
  }
  CopyNetworkQuantitySelection();
  EXPECT_EQ(AnalysisParamCount, 5);
  for (size_t k = 0; k < std::size(cases); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(::Setup.EpaParamMin[k], cases[k].want_min);
    EXPECT_EQ(::Setup.EpaParamMax[k], cases[k].want_max);
    // The words differ by their index, which shows that a slot receives its own word and not a
    // neighbour's.
    EXPECT_EQ(LiveEpaParamWords[k], 0x1000u + k);
  }
}

TEST_F(NetworkDefaults, NetworkChangesAreRefusedOnlyDuringARunOfTheMode) {
  Prefs.RecorderState = 3;  // an acquisition
  PlotRunning = 1;
  ::Setup.NetworkAnalysisMode = 0;
  EXPECT_EQ(IsNetworkChangeBlocked(), 0);
  EXPECT_TRUE(messages_.Errors().empty()) << "no warning outside the mode, even during a run";
  EXPECT_EQ(PlotRunning, 1);

  ::Setup.NetworkAnalysisMode = 1;
  // A refusal has two side effects besides its result: one error message, and the plot is stopped.
  EXPECT_EQ(IsNetworkChangeBlocked(), 1);
  EXPECT_EQ(messages_.Errors().size(), 1u);
  EXPECT_EQ(PlotRunning, 0);

  Prefs.RecorderState = 0;
  PlotRunning = 1;
  // Without this the warning of the refused change would still be counted by the check for no
  // errors.
  messages_.Clear();
  EXPECT_EQ(IsNetworkChangeBlocked(), 0);
  EXPECT_TRUE(messages_.Errors().empty());
  EXPECT_EQ(PlotRunning, 1);
  ::Setup.NetworkAnalysisMode = 0;
}

TEST_F(NetworkDefaults, TheColourOfParameterZeroLeavesTheModbusPortAlone) {
  const uint32_t colour = 0x00123456;
  SetEpaParamColour(0, colour);
  // A second parameter is written as well, so that the special place of parameter 0 is checked
  // beside an ordinary one.
  SetEpaParamColour(5, 0x00ABCDEF);
  EXPECT_EQ(::Setup.ModbusPort, 502u);
  EXPECT_EQ(EpaParamColourTable()[0], colour) << "the table the trace draws with";
  EXPECT_EQ(EpaParamColourTable()[5], 0x00ABCDEFu);
  ASSERT_EQ(SaveSetupFile(), 0u);
  // Wiping the structure leaves the file as the one source of the values checked next; otherwise
  // they could simply have survived in memory.
  std::memset(&::Setup, 0, sizeof ::Setup);
  ASSERT_EQ(LoadSetupFile("\\flashdisk\\qar810.cnf"), 0u);
  EXPECT_EQ(::Setup.ModbusPort, 502u);
  EXPECT_EQ(EpaParamColour(0), colour);
  EXPECT_EQ(EpaParamColour(5), 0x00ABCDEFu);
  // The factory defaults write the colours before the port, and neither over the other.
  InitSetupDefaults();
  EXPECT_EQ(::Setup.ModbusPort, 502u);
  EXPECT_EQ(EpaParamColour(0), ::Setup.NetworkColours[0]);
}

}  // namespace
