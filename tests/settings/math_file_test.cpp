// The name file of the measurement CSV export, read at start-up.
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "analysis/measurement_readout.h"
#include "settings/settings_services.h"
#include "support/temp_root.h"

namespace {

TEST(MathFile, TheNameFileGivesTheCsvName) {
  qar_test::TempRoot root;
  ResetMeasurementReadoutState();
  // No file: the name stays empty.
  LoadMathFile();
  EXPECT_STREQ(MeasureCsvName, "");
  // Ten bytes and more: the first ten, ended.
  root.Write("flashdisk/mathfile", "essai_2024_long");
  LoadMathFile();
  EXPECT_STREQ(MeasureCsvName, "essai_2024");
  // A shorter file takes its bytes; the rest of the name keeps what it held.
  root.Write("flashdisk/mathfile", "mesu");
  LoadMathFile();
  EXPECT_STREQ(MeasureCsvName, "mesui_2024");
  ResetMeasurementReadoutState();
}

}  // namespace
