// The engine's start-up with each state of the simulated FPGA: a present one
// is used as it is, a blank one is loaded from the bitstream file, a bad or
// absent one leaves the program on simulated frames.
#include <gtest/gtest.h>

#include "acquisition/fpga.h"
#include "acquisition/frame_input.h"
#include "platform/hw/gpio.h"
#include "platform/hw/instrument.h"
#include "support/bitstream.h"
#include "support/engine_harness.h"

namespace {

namespace hw = plat::hw;

TEST(EngineFpga, EachFpgaStateStartsTheEngineOnFifoOrSimulatedFrames) {
  struct Case {
    const char* fpga;
    bool download;  // a PROG_B pulse: an FPGA not configured is loaded (none answers when absent)
    bool present;
  };
  const Case cases[] = {
      {"present", false, true}, {"blank", true, true}, {"bad", false, false}, {"absent", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fpga);
    qar_test::EngineOptions o;
    o.fpga = c.fpga;
    o.frames = true;
    o.start = false;
    qar_test::EngineHarness engine(o);
    qar_test::WriteBitstream(engine.root());
    hw::ClearPinLog();
    engine.Start();
    int prog_b_pulses = 0;
    for (const hw::PinEvent& e : hw::PinLog())
      prog_b_pulses += e.pin == hw::kPinFpgaProgB && e.what == "level" && e.value == 0;
    EXPECT_EQ(prog_b_pulses, c.download ? 1 : 0);
    EXPECT_EQ(FpgaMissingFlag, c.present ? 0 : 1);
    EXPECT_EQ(FpgaLoadErrorFlag, c.present ? 0 : 1);
    EXPECT_EQ(FpgaStartupErrorFlag, c.present ? 0 : 1);
    EXPECT_EQ(SimulationMode, c.present ? 0 : 1);

    // Applying the setup restarted the FIFO and enabled the frame input.
    EXPECT_EQ(AcquisitionEnabled, 1);
    FrameInputStats = {};
    engine.AdvanceMs(100);
    if (c.present) {
      EXPECT_EQ(FrameInputStats.frames_read, 100u);
      EXPECT_EQ(FrameInputStats.simulated_frames, 0u);
    } else {
      EXPECT_EQ(FrameInputStats.frames_read, 0u);
      EXPECT_EQ(FrameInputStats.simulated_frames, 100u);
    }
    EXPECT_EQ(FrameInputStats.fifo_resets, 0u);
  }
}

}  // namespace
