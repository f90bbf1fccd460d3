// The pending list of FPGA words on an instrument whose FPGA answers: written
// through the sample-memory port from address 0 when the display trigger is
// disarmed (at every run start), then gone; the acquisition's own write
// pointer stays where it was.
#include "acquisition/fpga_table.h"

#include <gtest/gtest.h>

#include "acquisition/fpga.h"
#include "acquisition/fpga_port.h"
#include "chart/chart_services.h"
#include "support/engine_harness.h"

namespace {

TEST(PendingFpgaTable, IsWrittenFromAddressZeroOnceWhenTheDisplayTriggerIsDisarmed) {
  qar_test::EngineOptions o;
  o.frames = true;
  qar_test::EngineHarness engine(o);
  ASSERT_EQ(FpgaMissingFlag, 0);
  const uint64_t write_pointer = FpgaWriteAddress;
  const uint16_t words[] = {0x0102, 0xA0B0, 0x7FFF};
  SetPendingFpgaTable(words, 3);
  EXPECT_EQ(PendingFpgaTableWords(), 3u);
  DisarmDisplayTrigger();
  EXPECT_EQ(PendingFpgaTableWords(), 0u);
  for (uint32_t a = 0; a < 3; ++a) EXPECT_EQ(FpgaRead(a), words[a]) << a;
  EXPECT_EQ(FpgaWriteAddress, write_pointer);
  // Written once: a later disarm finds nothing pending.
  FpgaWriteWordAt(0, 0x5555);
  DisarmDisplayTrigger();
  EXPECT_EQ(FpgaRead(0), 0x5555);
  // An empty table is none.
  SetPendingFpgaTable(words, 0);
  EXPECT_EQ(PendingFpgaTableWords(), 0u);
}

}  // namespace
