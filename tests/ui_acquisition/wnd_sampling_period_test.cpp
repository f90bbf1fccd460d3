// The averaging-time window: its captions doubled for a probe on three
// wires (of the channel the pages edit), its choice stored for the input its
// opener named and handed to the engine with that channel, and an input
// number past the inputs touching nothing.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "core/setup_block.h"
#include "page_trigger_fixture.h"
#include "ui/acquisition/averaging_channel.h"

namespace {

using namespace qar_test;

// Each offset is the start of an array with one byte per input, so adding an input's number
// reaches that input's entry: kInputType + 3 is the type of input 3.
constexpr size_t kInputType = offsetof(SetupBlock, ChannelType), kInputOption = offsetof(SetupBlock, ChannelRtdWiring),
                 kAveragingTimes = offsetof(SetupBlock, ChannelSamplePeriod);

class AveragingTimeWindow : public PageTriggerTest {};

TEST_F(AveragingTimeWindow, ProbesOnThreeWiresShowTheirTimeDoubled) {
  struct Case {
    uint8_t type, option;
    const char* first;
    const char* last;
  };
  // The doubling needs both bytes: types 7 and 2 double with option 1, type 7 with option 0 does
  // not, and types 3 and 0 stay plain even with option 1.
  for (const Case& c :
       {Case{7, 1, "1 ms  (x2) ", "100 ms  (x2) "}, Case{2, 1, "1 ms  (x2) ", "100 ms  (x2) "},
        Case{7, 0, "1 ms ", "100 ms "}, Case{3, 1, "1 ms ", "100 ms "}, Case{0, 1, "1 ms ", "100 ms "}}) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.option));
    SetSetupByte(kInputType + 3, c.type);
    SetSetupByte(kInputOption + 3, c.option);
    AveragingChannel = 3;
    ASSERT_NE(Open(kWndSamplingPeriod, 3), nullptr);
    EXPECT_EQ(TextOf("rbtgrdSampPeriode_10"), c.first);
    // Only the leading digit is replaced, "1 ms  (x2) " becoming "10 ms  (x2) ", so the suffix and
    // the trailing blank are compared too.
    EXPECT_EQ(TextOf("rbtgrdSampPeriode_13"), std::string(c.first).replace(0, 1, "10"));
    EXPECT_EQ(TextOf("rbtgrdSampPeriode_16"), c.last);
    CloseWindow(1);
    Advance(5);
  }
}

TEST_F(AveragingTimeWindow, StoresTheTimeOfTheInputItsOpenerNamed) {
  // Inputs 5 and 3 start with different times, so a choice stored for the wrong input would show.
  // A button's number is 10 plus the stored index: index 1 checks _11, and tapping _15 stores 5.
  SetSetupByte(kAveragingTimes + 5, 1);
  SetSetupByte(kAveragingTimes + 3, 4);
  AveragingChannel = 5;
  ASSERT_NE(Open(kWndSamplingPeriod, 3), nullptr);
  EXPECT_TRUE(Checked("rbtgrdSampPeriode_11"));
  EXPECT_EQ(TapIn("rbtgrdSampPeriode_15"), ChannelChange());
  EXPECT_EQ(SetupByte(kAveragingTimes + 5), 5);
  EXPECT_EQ(SetupByte(kAveragingTimes + 3), 4);
  EXPECT_FALSE(StillOpen());
  EXPECT_EQ(results_, 1);
}

TEST_F(AveragingTimeWindow, AnInputPastTheInputsTouchesNothing) {
  // The whole setup block is copied, so a stray write at any offset inside it fails the comparison
  // at the end.
  const std::vector<uint8_t> before(SetupBytes(), SetupBytes() + sizeof ::Setup);
  AveragingChannel = 204;
  ASSERT_NE(Open(kWndSamplingPeriod, 210), nullptr);
  for (int i = 0; i < 7; ++i) EXPECT_FALSE(Checked(("rbtgrdSampPeriode_" + std::to_string(10 + i)).c_str())) << i;
  EXPECT_EQ(TextOf("rbtgrdSampPeriode_10"), "1 ms ");
  TapIn("rbtgrdSampPeriode_12");
  // The tap still closes the window, although it has no input to store a time for.
  EXPECT_FALSE(StillOpen());
  EXPECT_TRUE(std::equal(before.begin(), before.end(), SetupBytes()));
}

}  // namespace
