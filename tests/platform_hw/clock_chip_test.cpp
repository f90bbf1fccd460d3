// The clock chip at 0xD0/0xD1 on the bit-banged lines (pins 31, 33): BCD
// registers that follow the instrument clock and set it.
#include <ctime>

#include "support/hw_test_support.h"
#include "support/system_time.h"

namespace hw_test {
namespace {

class ClockChip : public Instrument {
 protected:
  // The clock is reset before power-on and again in TearDown, because a time set by one test would
  // otherwise carry over to the next.
  void SetUp() override {
    plat::ResetInstrumentClock();
    PowerOn();
  }
  void TearDown() override {
    plat::ResetInstrumentClock();
    Instrument::TearDown();
  }
  // Writes register address 0 first, with the flag set because a read follows, then reads seven
  // registers from there: seconds, minutes, hours, weekday, day, month, year.
  std::vector<uint8_t> ReadTime() {
    RtcBus bus;
    std::vector<uint8_t> r;
    EXPECT_TRUE(bus.Write({0x00}, true));
    EXPECT_TRUE(bus.Read(&r, 7));
    return r;
  }
};

using qar_test::Time;

TEST_F(ClockChip, ItsBcdTimeFollowsTheInstrumentClock) {
  ASSERT_TRUE(plat::SetLocalTime(Time(2024, 3, 5, 13, 45, 30)));
  std::vector<uint8_t> r = ReadTime();
  ASSERT_EQ(r.size(), 7u);
  // The masks keep only the time digits of each register. In BCD 30 seconds read as 0x30, not
  // 0x1E.
  EXPECT_EQ(r[0] & 0x7F, 0x30);
  EXPECT_EQ(r[1] & 0x7F, 0x45);
  EXPECT_EQ(r[2] & 0x3F, 0x13);
  EXPECT_EQ(r[3], 3);  // Tuesday
  EXPECT_EQ(r[4] & 0x3F, 0x05);
  EXPECT_EQ(r[5] & 0x1F, 0x03);
  EXPECT_EQ(r[6], 0x24);
  // 61 seconds carry into the minutes: 13:45:30 becomes 13:46:31.
  plat::AdvanceClock(61 * 1000);
  r = ReadTime();
  EXPECT_EQ(r[0], 0x31);
  EXPECT_EQ(r[1], 0x46);
}

TEST_F(ClockChip, SettingItMovesTheInstrumentClockOnly) {
  const time_t host_before = std::time(nullptr);
  RtcBus bus;
  // Seconds, minutes, hours, weekday (0), day, month, year, as the date
  // setting writes them; then control and status cleared.
  ASSERT_TRUE(bus.Write({0x00, 0x50, 0x59, 0x23, 0x00, 0x31, 0x12, 0x25}, false));
  ASSERT_TRUE(bus.Write({0x0E, 0x00, 0x00}, false));
  const plat::SystemTime t = plat::GetLocalTime();
  EXPECT_EQ(t.year, 2025);
  EXPECT_EQ(t.month, 12);
  EXPECT_EQ(t.day, 31);
  EXPECT_EQ(t.hour, 23);
  EXPECT_EQ(t.minute, 59);
  EXPECT_EQ(t.second, 50);
  EXPECT_LT(std::abs(std::time(nullptr) - host_before), 5);  // the host clock is untouched
  plat::AdvanceClock(15 * 1000);
  const std::vector<uint8_t> r = ReadTime();
  // 23:59:50 on 31 December plus 15 seconds rolls every field over to 00:00:05 on 1 January 2026.
  // The weekday, r[3], is left out of the comparison.
  EXPECT_EQ(std::vector<uint8_t>({r[0], r[1], r[2], r[4], r[5], r[6]}),
            std::vector<uint8_t>({0x05, 0x00, 0x00, 0x01, 0x01, 0x26}));
}

TEST_F(ClockChip, AnImpossibleTimeLeavesTheClockAndRamKeepsItsBytes) {
  ASSERT_TRUE(plat::SetLocalTime(Time(2024, 6, 1, 8, 0, 0)));
  RtcBus bus;
  // The date is refused as a whole, so the month stays June.
  ASSERT_TRUE(bus.Write({0x00, 0x00, 0x00, 0x08, 0x00, 0x31, 0x02, 0x24}, false));  // 31 February
  EXPECT_EQ(plat::GetLocalTime().month, 6);
  ASSERT_TRUE(bus.Write({0x01, 0x7A}, false));  // not BCD
  EXPECT_EQ(plat::GetLocalTime().minute, 0);
  // The first byte is the register address and the other two are data; the address is sent again
  // before reading back.
  ASSERT_TRUE(bus.Write({0x10, 0xAB, 0xCD}, false));
  std::vector<uint8_t> r;
  ASSERT_TRUE(bus.Write({0x10}, true));
  ASSERT_TRUE(bus.Read(&r, 2));
  EXPECT_EQ(r, (std::vector<uint8_t>{0xAB, 0xCD}));
}

TEST_F(ClockChip, OnlyItsOwnAddressIsAcknowledged) {
  RtcBus bus;
  EXPECT_FALSE(bus.Write({0x00}, false, 0xA0));
  // Ends the refused transfer before the next address goes out.
  bus.Stop();
  EXPECT_TRUE(bus.Write({0x00}, false, 0xD0));
}

}  // namespace
}  // namespace hw_test
