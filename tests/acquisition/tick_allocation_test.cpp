// The tick path allocates nothing: frames of every input type through the
// conversion and the per-frame chain with its 5 ms step, counted by this test
// executable's own operator new.
#include <atomic>
#include <cstdlib>
#include <gtest/gtest.h>
#include <new>

#include "acquisition/fpga.h"
#include "acquisition/fpga_port.h"
#include "acquisition/frame_chain.h"
#include "acquisition/input_types.h"
#include "acquisition/value_arrays.h"
#include "chan_engine_support.h"
#include "platform/hw/instrument.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Counting forms of the plain allocation functions (the array forms come
// through them).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

class TickAllocation : public chan_test::EngineState {};

TEST_F(TickAllocation, FramesOfEveryTypeAllocateNothing) {
  ASSERT_TRUE(plat::hw::ConfigureFromText("", {}));
  FpgaWindow = plat::hw::MapRegisterPage(kFpgaWindowAddress);
  const uint8_t types[] = {kInputVoltage,      kInputCurrent, kInputPt100,
                           kInputThermocouple, kInputPt1000,  kInputResistance};
  for (int ch = 0; ch < 200; ++ch) {
    ::Setup.ChannelRtdWiring[ch] = ch % 2;
    ::Setup.ChannelFilterOn[ch] = ch % 3 == 0;
    Configure(static_cast<uint8_t>(ch), types[ch % 6], 100, 0);
  }
  for (int n = 0; n < 4; ++n) Configure(static_cast<uint8_t>(200 + n), n == 1 ? kInputPwm : kInputFrequency, 100, 0);
  ArmChannelFilters();
  // One 5 ms step first: its one-time work (the alarm outputs' first write
  // reaches the simulated FPGA's register log) is not the steady tick path.
  for (int frame = 0; frame < 5; ++frame) OnMainTimerTick();
  const long before = g_allocations.load();
  for (uint32_t frame = 0; frame < 2000; ++frame) {
    const uint8_t ch = static_cast<uint8_t>(frame % 200);
    MeasuredWords[ch] = static_cast<uint16_t>(30000 + frame);
    ConvertChannelByType(ch);
    ConvertFrameChannelValue(ch, static_cast<uint16_t>(31000 + frame));
    SpecialInputWords[0] = static_cast<uint16_t>(frame / 20);
    SpecialInputWords[1] = static_cast<uint16_t>(frame * 250);
    OnMainTimerTick();
  }
  EXPECT_EQ(g_allocations.load() - before, 0);
}

}  // namespace
