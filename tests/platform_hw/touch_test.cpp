// The three touch controllers on I2C: their detection sequences, the pen
// interrupt on pin 36 and reports that their scaling maps back to the pixel.
#include <atomic>
#include <cstring>
#include <memory>

#include "platform/hw/i2c.h"
#include "platform/hw/interrupts.h"
#include "platform/hw/touch_input.h"
#include "platform/os/sync.h"
#include "platform/os/thread.h"
#include "support/hw_test_support.h"

namespace hw_test {
namespace {

struct Point {
  int x = -1, y = -1;
  bool touched = false;
  bool valid = false;
};

// Detection as the touch panel start-up probes: variant 0, then 1, then 2.
int Detect() {
  uint8_t b[68] = {};
  if (I2CRead(0x41, 0x20, b, 6)) return 0;
  const uint8_t init1[4] = {0x03, 0x0A, 0x01, 0x41};
  if (I2CWrite(0x04, 3, init1, 4)) {
    plat::Sleep(5);
    if (I2CRead(0x04, 3, b, 10)) return 1;
  }
  uint8_t cmd[68] = {0x67, 0x00, 0x42, 0x00, 0x03, 0x01, 0x45};
  if (I2CWrite(0x2A, kI2cNoRegister, cmd, 68)) {
    plat::Sleep(1);
    if (I2CRead(0x2A, kI2cNoRegister, b, 30) && std::memcmp(b + 4, "EOrion", 6) == 0) return 2;
  }
  return -1;
}

// One report of the variant, scaled as the touch thread scales it.
Point ReadReport(int variant) {
  Point p;
  uint8_t b[30] = {};
  if (variant == 0) {
    uint8_t r[6];
    if (!I2CRead(0x41, 0x20, r, 6) || !I2CRead(0x41, 0x10, b, 5) || b[0] == 0xFF) return p;
    const int xr = r[0] | (r[1] << 8), yr = r[2] | (r[3] << 8);
    p.touched = b[0] & 1;
    p.x = (b[1] | (b[2] << 8)) * 1023 / xr;
    p.y = (b[3] | (b[4] << 8)) * 599 / yr;
    p.valid = true;
  } else if (variant == 1) {
    if (!I2CRead(0x04, 0, b, 10) || (b[1] != 0x83 && b[1] != 0x82)) return p;
    p.touched = b[1] == 0x83;
    p.x = (b[3] * 16 + (b[2] >> 4)) * 1023 / 2047;
    p.y = (b[5] * 16 + (b[4] >> 4)) * 599 / 2047;
    p.valid = true;
  } else {
    if (!I2CRead(0x2A, 0, b, 30) || b[0] != 0x42 || b[1] != 0x00 || b[2] != 0x18) return p;
    if (b[4] == 1 && b[5] == 0)
      p.touched = true;
    else if (b[4] != 0 || b[5] != 0)
      return p;
    p.x = (b[6] | (b[7] << 8)) * 1023 / 16384;
    p.y = (b[8] | (b[9] << 8)) * 599 / 16384;
    p.valid = true;
  }
  return p;
}

// The pen line as an input with its falling edge bound to an event, as the
// touch thread sets it up; released at the end of the scope.
struct PenInterrupt {
  PenInterrupt() {
    EXPECT_TRUE(SetPinAltFn(kPinPenIrq, kPlainGpio, kDirInput));
    uint32_t irq = 0;
    EXPECT_TRUE(GetGpioIrq(kPinPenIrq, &irq));
    EXPECT_TRUE(SetGpioIrqEdge(kPinPenIrq, kEdgeFalling));
    EXPECT_TRUE(RequestSysIntr(irq, &sysintr));
    EXPECT_TRUE(InterruptInitialize(sysintr, &event));
  }
  ~PenInterrupt() { EXPECT_TRUE(ReleaseSysIntr(sysintr)); }
  plat::Event event;
  uint32_t sysintr = 0;
};

class Touch : public Instrument, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    PowerOn("touch = " + std::to_string(GetParam()) + "\n");
    ASSERT_TRUE(I2CInit(I2cSpeed::Standard, 500));
    pen_ = std::make_unique<PenInterrupt>();
  }
  void TearDown() override {
    pen_.reset();
    Instrument::TearDown();
  }
  std::unique_ptr<PenInterrupt> pen_;
};

TEST_P(Touch, DetectionFindsTheFittedVariantOnly) {
  const int variant = GetParam();
  EXPECT_EQ(TouchVariant(), variant);
  EXPECT_EQ(Detect(), variant);
}

TEST_P(Touch, APressGivesAPenInterruptAndAReportOfThePixel) {
  const int variant = GetParam();
  EXPECT_TRUE(I2CSetSpeed(variant == 1 ? I2cSpeed::Standard : I2cSpeed::Fast));
  EXPECT_EQ(pen_->event.Wait(0), plat::WaitResult::Timeout);
  EXPECT_EQ(GetPinLevel(kPinPenIrq), 1);
  TouchPress(512, 300);
  EXPECT_EQ(pen_->event.Wait(0), plat::WaitResult::Signaled);
  EXPECT_EQ(GetPinLevel(kPinPenIrq), 0);
  Point p = ReadReport(variant);
  ASSERT_TRUE(p.valid);
  EXPECT_TRUE(p.touched);
  EXPECT_EQ(p.x, 512);
  EXPECT_EQ(p.y, 300);
  InterruptDone(pen_->sysintr);

  TouchMove(1023, 599);
  p = ReadReport(variant);
  ASSERT_TRUE(p.valid);
  EXPECT_EQ(p.x, 1023);
  EXPECT_EQ(p.y, 599);
  TouchMove(0, 0);
  p = ReadReport(variant);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 0);

  TouchRelease();
  EXPECT_EQ(GetPinLevel(kPinPenIrq), 0);  // held until the lift is read
  p = ReadReport(variant);
  ASSERT_TRUE(p.valid);
  EXPECT_FALSE(p.touched);
  EXPECT_EQ(GetPinLevel(kPinPenIrq), 1);
  p = ReadReport(variant);  // nothing new: skipped, or (variant 0) the finger as it is
  EXPECT_EQ(p.valid, variant == 0);
  EXPECT_FALSE(p.touched);
  EXPECT_EQ(pen_->event.Wait(0), plat::WaitResult::Timeout);  // rising edges do not interrupt
}

// A press and a lift in the same instant are both reported, in order.
TEST_P(Touch, ATapWithoutHoldGivesAPressAndALift) {
  const int variant = GetParam();
  EXPECT_TRUE(I2CSetSpeed(variant == 1 ? I2cSpeed::Standard : I2cSpeed::Fast));
  TouchPress(200, 100);
  TouchRelease();
  EXPECT_EQ(pen_->event.Wait(0), plat::WaitResult::Signaled);
  EXPECT_EQ(GetPinLevel(kPinPenIrq), 0);
  const Point press = ReadReport(variant);
  EXPECT_TRUE(press.valid && press.touched && press.x == 200 && press.y == 100);
  EXPECT_EQ(GetPinLevel(kPinPenIrq), 0);
  const Point lift = ReadReport(variant);
  EXPECT_TRUE(lift.valid && !lift.touched);
  EXPECT_EQ(GetPinLevel(kPinPenIrq), 1);
}

INSTANTIATE_TEST_SUITE_P(Variants, Touch, ::testing::Values(0, 1, 2));

// The controllers keep the press and the lift, and merge the moves between
// them that were not read yet.
TEST_F(Instrument, MovesNotYetReadAreMergedBehindThePress) {
  for (int variant : {0, 1, 2}) {
    SCOPED_TRACE(variant);
    PowerOn("touch = " + std::to_string(variant) + "\n");
    ASSERT_TRUE(I2CInit(I2cSpeed::Fast, 500));
    TouchPress(10, 20);
    TouchMove(30, 40);
    TouchMove(50, 60);
    TouchRelease();
    const Point a = ReadReport(variant), b = ReadReport(variant), c = ReadReport(variant);
    EXPECT_TRUE(a.touched && a.x == 10 && a.y == 20);
    EXPECT_TRUE(b.touched && b.x == 50 && b.y == 60);
    EXPECT_TRUE(c.valid && !c.touched);
    EXPECT_EQ(GetPinLevel(kPinPenIrq), 1);
  }
}

// A touch thread as the instrument runs it: woken by the pen interrupt, it
// reads reports until the pen line rises; the bus time of each read passes on
// the virtual clock.
TEST_F(Instrument, ATouchThreadFollowsAStrokeInVirtualTime) {
  PowerOn("touch = 1\n");
  ASSERT_TRUE(I2CInit(I2cSpeed::Standard, 500));
  PenInterrupt pen;
  std::vector<Point> got;
  std::atomic<bool> stop{false};
  auto thread = plat::Thread::Create("touch", [&]() -> uint32_t {
    while (!stop) {
      if (pen.event.Wait(20) != plat::WaitResult::Signaled) continue;
      InterruptDone(pen.sysintr);
      while (GetPinLevel(kPinPenIrq) == 0)
        if (const Point p = ReadReport(1); p.valid) got.push_back(p);
    }
    return 0;
  });
  thread->Resume();
  TouchPress(100, 200);
  plat::AdvanceClock(10);
  TouchMove(300, 400);
  plat::AdvanceClock(10);
  TouchRelease();
  plat::AdvanceClock(10);
  stop = true;
  plat::AdvanceClock(50);
  ASSERT_TRUE(thread->Join(1000));
  ASSERT_EQ(got.size(), 3u);
  EXPECT_TRUE(got[0].touched && got[0].x == 100 && got[0].y == 200);
  EXPECT_TRUE(got[1].touched && got[1].x == 300 && got[1].y == 400);
  EXPECT_FALSE(got[2].touched);
}

// Variant 0 is read until its pen line rises: after a lift is read the line
// shows it until it is sampled, then falls again for the next tap waiting,
// which interrupts anew.
TEST_F(Instrument, Variant0ShowsEachLiftBeforeTheNextTapWaiting) {
  PowerOn("touch = 0\n");
  ASSERT_TRUE(I2CInit(I2cSpeed::Fast, 500));
  PenInterrupt pen;
  TouchPress(10, 10);
  TouchRelease();
  TouchPress(20, 20);
  TouchRelease();
  for (int tap = 0; tap < 2; tap++) {
    SCOPED_TRACE(tap);
    ASSERT_EQ(pen.event.Wait(0), plat::WaitResult::Signaled);
    InterruptDone(pen.sysintr);
    const Point press = ReadReport(0);
    EXPECT_TRUE(press.touched && press.x == 10 + 10 * tap);
    EXPECT_EQ(GetPinLevel(kPinPenIrq), 0);
    EXPECT_FALSE(ReadReport(0).touched);
    EXPECT_EQ(GetPinLevel(kPinPenIrq), 1);  // the lift, sampled once
  }
  EXPECT_EQ(pen.event.Wait(0), plat::WaitResult::Timeout);
  EXPECT_EQ(GetPinLevel(kPinPenIrq), 1);
}

TEST_F(Instrument, NoTouchControllerAnswersNothing) {
  PowerOn("touch = none\n");
  ASSERT_TRUE(I2CInit(I2cSpeed::Standard, 500));
  EXPECT_EQ(Detect(), -1);
  TouchPress(100, 100);
  EXPECT_EQ(GetPinLevel(kPinPenIrq), 1);
  TouchRelease();
}

}  // namespace
}  // namespace hw_test
