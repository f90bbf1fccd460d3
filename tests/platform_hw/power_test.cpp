// Power button, power latch, model strap, the battery ADC and the timer
// interrupt.
#include "platform/hw/adc.h"
#include "platform/hw/interrupts.h"
#include "platform/os/sync.h"
#include "support/hw_test_support.h"

namespace hw_test {
namespace {

// Drives the board's power and timer hardware through the calls a driver would use, with the test
// playing the user, the battery and the clock. Interrupt tests request a system interrupt, bind it
// to an event and poll with Wait(0), so a missing signal shows as a timeout instead of blocking.
// Each test starts with PowerOn, and some repeat it to check what a new start resets or overrides.
class Power : public Instrument {};

TEST_F(Power, TheButtonInterruptsOnItsFallingEdgeAndWaitsForTheAcknowledge) {
  PowerOn();
  EXPECT_TRUE(SetPinAltFn(kPinPowerButton, kPlainGpio, kDirInput));
  EXPECT_EQ(GetPinLevel(kPinPowerButton), 1);
  uint32_t irq, sysintr;
  ASSERT_TRUE(GetGpioIrq(kPinPowerButton, &irq));
  ASSERT_TRUE(SetGpioIrqEdge(kPinPowerButton, kEdgeFalling));
  ASSERT_TRUE(RequestSysIntr(irq, &sysintr));
  plat::Event ev;
  ASSERT_TRUE(InterruptInitialize(sysintr, &ev));

  PressPowerButton();
  EXPECT_EQ(GetPinLevel(kPinPowerButton), 0);
  EXPECT_EQ(ev.Wait(0), plat::WaitResult::Signaled);
  ReleasePowerButton();
  EXPECT_EQ(ev.Wait(0), plat::WaitResult::Timeout);  // release: rising, no interrupt
  PressPowerButton();                                // before the first is acknowledged: kept pending
  ReleasePowerButton();
  EXPECT_EQ(ev.Wait(0), plat::WaitResult::Timeout);
  InterruptDone(sysintr);
  EXPECT_EQ(ev.Wait(0), plat::WaitResult::Signaled);
  InterruptDone(sysintr);
  // The press made before the acknowledge is delivered once, and nothing further is queued behind
  // it.
  EXPECT_EQ(ev.Wait(0), plat::WaitResult::Timeout);
  InterruptDisable(sysintr);
  PressPowerButton();
  EXPECT_EQ(ev.Wait(0), plat::WaitResult::Timeout);
  EXPECT_TRUE(ReleaseSysIntr(sysintr));
}

TEST_F(Power, ReleasingTheLatchPowersOff) {
  PowerOn();
  int calls = 0;
  SetPowerOffHandler([&] { calls++; });
  // Start-up: the latch becomes an output (its latch still 0) and is driven high.
  EXPECT_TRUE(SetPinAltFn(kPinPowerLatch, kPlainGpio, kDirOutput));
  EXPECT_TRUE(SetPinLevel(kPinPowerLatch, 1));
  // Becoming an output while the latch is still 0 must not count as a release, or start-up would
  // switch the instrument off.
  EXPECT_EQ(calls, 0);
  // Shutdown: output, 1, then 0.
  EXPECT_TRUE(SetPinAltFn(kPinPowerLatch, kPlainGpio, kDirOutput));
  EXPECT_TRUE(SetPinLevel(kPinPowerLatch, 1));
  EXPECT_TRUE(SetPinLevel(kPinPowerLatch, 0));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(PowerOffCount(), 1u);
  int levels = 0;
  for (const PinEvent& e : PinLog())
    if (e.pin == kPinPowerLatch && e.what == "level") levels++;
  // Three SetPinLevel calls were made, 1, 1 and 0. The repeated 1 is logged too, while the
  // SetPinAltFn calls add no level entry.
  EXPECT_EQ(levels, 3);
}

TEST_F(Power, TheModelStrapAndTheHeldButtonAtPowerOn) {
  PowerOn("model = 710\n");
  EXPECT_TRUE(SetPinAltFn(kPinModelStrap, kPlainGpio, kDirInput));
  EXPECT_EQ(GetPinLevel(kPinModelStrap), 1);
  EXPECT_EQ(InputsPerModule(), 10);
  // The button is left held across the next power-on; its pin reads 0 when pressed and 1 when
  // released.
  PressPowerButton();
  PowerOn("model = 710\n", InstrumentOptions{810, {}, {}, {}});  // the option wins
  EXPECT_EQ(GetPinLevel(kPinModelStrap), 0);
  EXPECT_EQ(GetPinLevel(kPinPowerButton), 1);  // a new power-on releases the button
}

TEST_F(Power, TheBatteryAdcReadsATenthOfTheBattery) {
  PowerOn("battery = 0:12600 10000:9600 20000:9600\n");
  EXPECT_LT(ReadAuxAdc(kAdcBatteryChannel), 0);  // library not initialised
  ASSERT_TRUE(InitAdcLib());
  auto mv = [] {
    const int s = ReadAuxAdc(kAdcBatteryChannel);
    // Counts times microvolts per count, scaled by 1e-6, give volts at the pin. The factor 10000
    // undoes the tenth and converts to millivolts, so 1.26 V reads as 12600. A failed read gives
    // -1, which no expected value matches.
    return s < 0 ? -1.0 : s * AuxAdcMicrovoltsPerCount(kAdcBatteryChannel) * 1e-6 * 10000.0;
  };
  EXPECT_NEAR(mv(), 12600, 1);
  plat::AdvanceClock(5000);
  // Halfway between the points at 0 and 10000 ms, the profile has lost half of its 3000 mV drop.
  EXPECT_NEAR(mv(), 11100, 1);
  plat::AdvanceClock(60000);
  // At 65000 ms the profile is past its last point and holds that value.
  EXPECT_NEAR(mv(), 9600, 1);
  SetBatteryMillivolts(13100);
  EXPECT_NEAR(mv(), 13100, 1);
  SetAdcFailure(true);
  EXPECT_LT(ReadAuxAdc(kAdcBatteryChannel), 0);
  SetAdcFailure(false);
  EXPECT_LT(ReadAuxAdc(7), 0);
  PowerOn("", InstrumentOptions{{}, {}, {}, 9500});
  EXPECT_TRUE(InitAdcLib());
  EXPECT_NEAR(mv(), 9500, 1);
}

TEST_F(Power, TimerOneInterruptsEveryPeriodOnceEnabled) {
  PowerOn();
  const RegisterPage timer = MapRegisterPage(kTimer1Physical);
  // Each write ORs new bits into the value read back, so the bits set by the earlier steps stay.
  timer.Write32(0, timer.Read32(0) | 4999);
  timer.Write32(0, timer.Read32(0) | 0x40000000);
  timer.Write32(0, timer.Read32(0) | 0x80000000);
  uint32_t sysintr;
  ASSERT_TRUE(RequestSysIntr(kIrqTimer1, &sysintr));
  plat::Event tick;
  ASSERT_TRUE(InterruptInitialize(sysintr, &tick));
  int ticks = 0;
  for (int i = 0; i < 20; i++) {
    plat::AdvanceClock(5);
    // A step counts at most one signal, so 20 ticks in 20 steps means that no period was missed.
    // Unlike the button, the timer is not acknowledged between ticks here.
    if (tick.Wait(0) == plat::WaitResult::Signaled) ticks++;
  }
  EXPECT_EQ(ticks, 20);
  EXPECT_TRUE(ReleaseSysIntr(sysintr));
  plat::AdvanceClock(5);
  EXPECT_EQ(tick.Wait(0), plat::WaitResult::Timeout);
}

}  // namespace
}  // namespace hw_test
