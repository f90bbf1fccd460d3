// The remote channel commands through the interpreter: what each setter
// stores and each query answers, the channel words that name no single
// channel, a current channel beyond the tables, and the measurement commands.
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "acquisition/trace_ring.h"
#include "analysis/measurement_readout.h"
#include "analysis/measurements.h"
#include "chart/channel_value_text.h"
#include "chart/display_trigger.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "recording/recording_services.h"
#include "recording/value_texts.h"
#include "remote/binary_blocks.h"
#include "remote/remote_status.h"
#include "remote_harness.h"
#include "settings/settings_services.h"
#include "support/display_side_reset.h"
#include "ui/shell/app_shell.h"

namespace {

using qar_test::Interpreter;

// Channel indexes follow the channel words after ALL: A1 to J20 are 0 to 199, K1 to K4 are 200 to
// 203, FA1 to FJ4 are 204 to 243, and LOG is 244.
constexpr uint8_t kA1 = 0;
constexpr uint8_t kFj4 = 243;  // a function channel whose scale the test sets
constexpr uint8_t kK1 = 200;
constexpr uint8_t kFa1 = 204;

// The setup block, the current channel and the sample tables are globals shared by the whole test
// program, so both ends of a test put back the state these commands read and write.
class ChannelCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    InitSetupDefaults();
    qar_test::ResetDisplaySide();
    ResetMeasurementState();
    ResetMeasurementReadoutState();
    // Channel 0 makes A1 the target of a command that runs before any CHAN.
    CurrentChannel = 0;
    RemoteReadMode = 0;
    RecordViewActive = 0;
    LegacyScreenId = 0;
    RemoteSettingsChanged = 0;
  }
  void TearDown() override {
    CurrentChannel = 0;
    LegacyScreenId = 0;
    RemoteReadMode = 0;
    std::memset(RawChannelWords, 0, sizeof RawChannelWords);
    std::memset(TraceRing, 0, sizeof TraceRing);
    InitSetupDefaults();
  }
  // Runs a command and gives its reply and error.
  std::string Run(const std::string& command) {
    // The newline ends the last message; semicolons inside the command separate further ones, so
    // one call can set a value and query it. The reply is kept so that a failed search in it can
    // print it.
    reply_ = in.Run(command + "\n");
    return reply_;
  }
  uint8_t Error() { return in.Error(); }
  // Copies the whole block rather than one field, so that comparing two copies shows a stray write
  // anywhere in the setup.
  std::vector<uint8_t> SetupBytes() const {
    const auto* p = reinterpret_cast<const uint8_t*>(&::Setup);
    return std::vector<uint8_t>(p, p + sizeof ::Setup);
  }
  Interpreter in;
  std::string reply_;
};

TEST_F(ChannelCommands, InputTypesAndTheirReplies) {
  const struct {
    const char* commands;
    const char* reply;
  } cases[] = {
      {"CHAN A1;TYPE:SHUNT 0.1", ":TYPE:SHUNT +1.000E-01\n"},
      {"CHAN A1;TYPE:THERMO K,COMP,CEL", ":TYPE:THERMO K,COMP,CEL\n"},
      {"CHAN A1;TYPE:THERMO R,NOCOMP,KEL", ":TYPE:THERMO R,NOCOMP,KEL\n"},
      {"CHAN A2;TYPE:PT100 W3,12.5", ":TYPE:PT100 W3,+1.250E+01\n"},
      {"CHAN A2;TYPE:PT1000 W4,2", ":TYPE:PT1000 W4,+2.000E+00\n"},
      {"CHAN A3;TYPE:RES", ":TYPE:RESISTANCE \n"},
      {"CHAN A3;TYPE:VOL", ":TYPE:VOLTAGE \n"},
      {"CHAN K1;TYPE:COUNTER", ":TYPE:COUNTER \n"},
      {"CHAN K1;TYPE:PWM", ":TYPE:PWM \n"},
      {"CHAN K1;TYPE:FREQ", ":TYPE:FREQ \n"},
  };
  // Setter and query go in separate calls so that the setter's error is read before the query can
  // replace it. The channel chosen by CHAN lasts across calls, which is why TYPE ? needs none.
  for (const auto& c : cases) {
    Run(c.commands);
    EXPECT_EQ(Error(), 0) << c.commands;
    EXPECT_EQ(Run("TYPE ?"), c.reply) << c.commands;
  }
  // These read what the last case for each channel left behind: K1 ends on FREQ, stored as 4, and
  // A2 on PT1000 W4,2. The lead resistance is stored a hundredfold, so the 2 sent is 200 here
  // while the query still answers 2. Reordering the cases changes both values.
  EXPECT_EQ(::Setup.ChannelType[kK1], 4);
  EXPECT_FLOAT_EQ(::Setup.ChannelLeadResistance[1], 200.0f);
  EXPECT_EQ(RemoteSettingsChanged.load(), 1);
}

TEST_F(ChannelCommands, TypesOnlyWhereTheInputHasThem) {
  // A counter on an analog input, a shunt on a special input: nothing, no error.
  Run("CHAN A1;TYPE:SHUNT 0.1");
  // Taken after the shunt is set, so the comparison proves that the refused types leave an
  // existing type and its value alone, not just a default.
  const std::vector<uint8_t> before = SetupBytes();
  Run("TYPE:COUNTER");
  EXPECT_EQ(Error(), 0);
  Run("TYPE:PWM");
  EXPECT_EQ(SetupBytes(), before);
  Run("CHAN K1;TYPE:SHUNT 5");
  EXPECT_EQ(::Setup.ChannelType[kK1], 4);  // its default, the frequency
  // A function channel is no input: error 3 for the setters and the queries.
  for (const char* c : {"CHAN FA1;TYPE:VOL", "CHAN FA1;TYPE:COUNTER", "CHAN FA1;UNIT FAR", "CHAN FA1;FUNCMATH AX"}) {
    // CHAN FA1 at the start of each command moves only the current channel, which lies outside the
    // setup block, so the bytes must match although that part succeeds.
    const std::vector<uint8_t> was = SetupBytes();
    Run(c);
    EXPECT_EQ(Error(), 3) << c;
    EXPECT_EQ(SetupBytes(), was) << c;
  }
  // FA1 is still current. A refused query sends a well-formed reply all the same, so only the
  // error code tells it from a real answer.
  EXPECT_EQ(Run("TYPE ?"), ":TYPE:VOLTAGE \n");
  EXPECT_EQ(Error(), 3);
  EXPECT_EQ(Run("FILTER ?"), ":FILTER +0.000E+00\n");
  EXPECT_EQ(Error(), 3);
}

TEST_F(ChannelCommands, RangeCalibrationCoefficientsAndThresholds) {
  EXPECT_EQ(Run("CHAN A1;RANGE 10,-2.5,50;RANGE ?"), ":RANGE +1.000E+01,-2.500E+00, 50\n");
  EXPECT_EQ(Run("CALDEC 5,1;CALDEC ?"), ":CALDEC +5.000E+00,+1.000E+00\n");
  // The position is 0 after CALDEC, although RANGE was last given 50.
  EXPECT_EQ(::Setup.ChannelScreenPosition[kA1], 0);
  EXPECT_EQ(Run("COEFF X1,2;COEFF Y1,3;COEFF X2,4;COEFF Y2,5;COEFF ?"),
            ":COEFF X1,+2.000E+00,Y1,+3.000E+00,X2,+4.000E+00,Y2,+5.000E+00,\n");
  EXPECT_EQ(Run("FUNCMATH AX;FUNCMATH ?"), ":FUNCMATH AX\n");
  // C was never sent: its 3 is what COEFF Y1 left, so the two-point form and the A, B, C form
  // share storage. Changing FUNCMATH changes the names shown and does not clear the values.
  EXPECT_EQ(Run("COEFF A,1.5;COEFF B,-1;COEFF ?"), ":COEFF A,+1.500E+00,B,-1.000E+00,C,+3.000E+00,\n");
  // A function channel keeps B and C the other way round; its query shows
  // each under its own name.
  Run("CHAN FA1;COEFF B,7;COEFF C,9");
  EXPECT_FLOAT_EQ(::Setup.ChannelCoeffC[kFa1], 7.0f);
  EXPECT_FLOAT_EQ(::Setup.ChannelCoeffB[kFa1], 9.0f);
  EXPECT_NE(Run("COEFF ?").find("B,+7.000E+00,C,+9.000E+00,"), std::string::npos) << reply_;
  EXPECT_EQ(Run("CHAN A1;THRE S1,OFF,0;THRE S2,ON,1.5;THRE ?"), ":THRESHOLD S1,OFF,+0.000E+00,S2,ON,+1.500E+00,\n");
  EXPECT_EQ(Run("FILTER 2.5;FILTER ?"), ":FILTER +2.500E+00\n");
  EXPECT_EQ(Run("FILTER 0;FILTER ?"), ":FILTER +0.000E+00\n");
  EXPECT_EQ(Run("CHANNELSAMPPERIOD 10;CHANNELSAMPPERIOD ?"), ":CHANNELSAMPPERIOD  10\n");
  // The setup keeps a code for the period, not the number sent: 10 is stored as 3, and the query
  // turns it back into 10.
  EXPECT_EQ(::Setup.ChannelSamplePeriod[kA1], 3);
}

TEST_F(ChannelCommands, NamesAndUnits) {
  EXPECT_EQ(Run("CHAN A2;NAME 'Pressure in';NAME ?"), ":NAME 'Pressure in'\n");
  // A name fills a fixed field of 26 characters padded with blanks, here 11 letters and 15 blanks.
  // The string is built by length because the field is not assumed to end in a zero; the query
  // drops the padding.
  EXPECT_EQ(std::string(::Setup.ChannelNames[1], 26), std::string("Pressure in") + std::string(15, ' '));
  EXPECT_EQ(Run("UNITF 'bar';UNITF ?"), ":UNITFUNCTION 'bar'\n");
  EXPECT_STREQ(::Setup.ChannelUserUnits[1], "bar   ");
}

TEST_F(ChannelCommands, ValidityOfChannelsAndLogic) {
  EXPECT_EQ(Run("VALID ALL,OFF;VALID LOG,OFF;VALID ?"), ":VALID \n");
  EXPECT_EQ(Run("VALID LOG,ON;VALID ?"), ":VALID LOG\n");
  EXPECT_EQ(Run("VALID A1,ON;VALID B2,ON;VALID ?"), ":VALID A1,B2,LOG\n");
  // VALID makes the channel it names the current one: B2 is 20 + 1 = 21. The ONOFF commands below
  // therefore act on B2 without a CHAN.
  EXPECT_EQ(CurrentChannel, 21);
  EXPECT_EQ(Run("ONOFF ?"), ":ONOFF ON\n");
  EXPECT_EQ(Run("ONOFF OFF;VALID ?"), ":VALID A1,LOG\n");
  // All on, with the function channels.
  ::Setup.ValidChannels.FunctionChannelsOn = 1;
  Run("VALID ALL,ON");
  // 200 analog inputs, 4 special inputs and 40 function channels make 244. The logic word, still
  // on from above, is not in this count.
  EXPECT_EQ(ChannelSetCountAll(::Setup.ValidChannels), 244);
}

TEST_F(ChannelCommands, CurrentValuesInBothReadModes) {
  // Everything goes off first so that the reply lists just the two channels and the logic word.
  Run("VALID ALL,OFF;VALID LOG,ON;VALID A1,ON;VALID A3,ON");
  RawChannelWords[0] = 65535;
  RawChannelWords[2] = 32768;
  // Bits are sent lowest first, so 0x5 reads 101 followed by thirteen zeros.
  LogicInputWord = 0x5;
  char a1[128], a3[128];
  FormatChannelCounterValue(a1, 0, 1, 1);
  FormatChannelCounterValue(a3, 2, 1, 1);
  EXPECT_EQ(Run("RDUNIT ISO;RDC ?"), std::string("A1:") + a1 + ",A3:" + a3 + ",Log=1010000000000000\n");
  // This mode scales the raw word to 0..10000 in a field of five: 65535 gives 10000, and 32768
  // gives 5000 behind one blank.
  EXPECT_EQ(Run("RDUNIT NORME;RDC ?"), "A1:10000,A3: 5000,Log=1010000000000000\n");
}

TEST_F(ChannelCommands, ChannelWordsThatNameNoSingleChannel) {
  Run("CHAN A5");
  Run("CHAN LOG");
  EXPECT_EQ(Error(), 3);
  EXPECT_EQ(CurrentChannel, 4);
  // ALL is accepted where LOG is not, and selects channel 0.
  Run("CHAN ALL");
  EXPECT_EQ(Error(), 0);
  EXPECT_EQ(CurrentChannel, 0);
  // FUNCXY sources.
  Run("CHAN FA1;FUNCXY A2,MIN,A3");
  EXPECT_EQ(Error(), 0);
  EXPECT_EQ(Run("FUNCXY ?"), ":FUNCXY A2,MINus,A3\n");
  const std::vector<uint8_t> before = SetupBytes();
  // FA1 is current for the first three, so their refusal comes from the channel words; the last
  // has valid words but selects A1, which is no function channel.
  for (const char* c : {"FUNCXY ALL,PLUS,A1", "FUNCXY A1,PLUS,LOG", "MATHDEF 1,ALL,MIN", "CHAN A1;FUNCXY A1,PLUS,A2"}) {
    Run(c);
    EXPECT_EQ(Error(), 3) << c;
    EXPECT_EQ(SetupBytes(), before) << c;
  }
  // MATHDEF 0 changes nothing; the logic word is a slot the setup allows.
  Run("MATHDEF 0,A1,MIN");
  EXPECT_EQ(Error(), 0);
  EXPECT_EQ(SetupBytes(), before);
  Run("MATHDEF 3,LOG,MAX");
  // Slots are numbered from 1 in the command and from 0 in the table. The first element is the
  // channel, the second the measurement.
  EXPECT_EQ(::Setup.MeasurementSlots[2][0], 244);
  EXPECT_EQ(::Setup.MeasurementSlots[2][1], 1);
}

TEST_F(ChannelCommands, ACurrentChannelBeyondTheTablesIsRefused) {
  const char* commands[] = {"TYPE:VOL",    "TYPE:SHUNT 1", "RANGE 1,0,0",         "CALDEC 1,0",       "THRE S1,ON,1",
                            "COEFF A,2",   "NAME 'x'",     "UNITF 'V'",           "ONOFF ON",         "FILTER 1",
                            "FUNCMATH AX", "UNIT FAR",     "CHANNELSAMPPERIOD 5", "FUNCXY A1,PLUS,A2"};
  for (const char* c : commands) {
    // 255 is also what the word ALL becomes as a byte index. It is set again on each pass so that
    // no command inherits a channel changed by the one before.
    CurrentChannel = 255;  // as another command may leave it
    const std::vector<uint8_t> before = SetupBytes();
    Run(c);
    EXPECT_EQ(SetupBytes(), before) << c;
    if (std::string(c) != "FILTER 1") {
      EXPECT_EQ(Error(), 3) << c;
    }
  }
  for (const char* q : {"TYPE ?", "RANGE ?", "THRE ?", "COEFF ?", "NAME ?", "ONOFF ?", "FUNCXY ?"}) {
    CurrentChannel = 255;
    Run(q);
    EXPECT_EQ(Error(), 3) << q;
  }
}

TEST_F(ChannelCommands, TheMeasurementCountAndTheValueBlock) {
  // A steady FJ4 on the chart screen: slot 1 its minimum, slot 2 a frequency
  // that cannot be computed.
  ChannelMinTable[kFj4] = 0.0f;
  ChannelMaxTable[kFj4] = 65536.0f;
  for (int row = 0; row < kTraceRingRows; ++row) TraceRing[row][kFj4] = 33000;
  // Marks the ring as full with its last row the newest, so all rows filled above count as
  // recorded samples.
  TraceRingWrapped = 1;
  TraceRingNewest = kTraceRingRows - 1;
  LegacyScreenId = kLegacyTraceScreen;
  Run("MATHDEF 1,FJ4,MIN;MATHDEF 2,FJ4,FREQ;MATH 2");
  EXPECT_EQ(Error(), 0);
  EXPECT_EQ(::Setup.MeasurementCount, 2);
  char expected[kMeasureValueSize];
  FormatValueBySource(expected, kFj4, 33000, 0);
  ASSERT_EQ(expected[0], '=') << expected;
  EXPECT_STREQ(MeasurementSlotTexts[0], expected);
  EXPECT_STREQ(MeasurementSlotTexts[1], kMeasureNotComputableText);
  // The text reply is empty because the answer is a binary block: five slots of four bytes, 20 in
  // all.
  EXPECT_EQ(Run("MATH ?"), "");
  ASSERT_EQ(RemoteBlockLength, 20u);
  uint32_t words[5];
  std::memcpy(words, RemoteBlockBuffer, sizeof words);
  float first;
  std::memcpy(&first, &words[0], sizeof first);
  EXPECT_FLOAT_EQ(first, std::strtof(expected + 1, nullptr));
  // Compared as an integer: read as a float this pattern is a NaN, which equals nothing, itself
  // included.
  EXPECT_EQ(words[1], 0x7FFFFFFFu);
  // Slots beyond the measurement count of 2 are sent as zero.
  EXPECT_EQ(words[2], 0u);
  EXPECT_EQ(words[3], 0u);
  EXPECT_EQ(words[4], 0u);
}

}  // namespace
