// The service files a new unit leaves the factory with: written once, on a
// data root without "ConfApp.bin", and never over a file that is there.
#include <cstring>

#include "support/hw_test_support.h"

namespace hw_test {
namespace {

class FactoryFiles : public Instrument {
 protected:
  std::string Flash(const std::string& name) const { return root_.Read("flashdisk/" + name); }
  bool InFlash(const std::string& name) const { return root_.Exists("flashdisk/" + name); }
};

std::string Str(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }

TEST_F(FactoryFiles, ANewUnitHasItsSerialNumberAndItsCalibration) {
  PowerOn();
  // Serial 1234, minimum backlight 0, no battery correction, the battery
  // measured, no forced simulation.
  EXPECT_EQ(Flash("ConfApp.bin"), std::string("\xd2\x04\x00\x00\x01\x00", 6));
  const std::string factory = Flash("Etal01234_Fac.bin");
  ASSERT_EQ(factory.size(), 92u);
  EXPECT_EQ(Flash("Etal01234.bin"), factory);
  EXPECT_EQ(factory, Str(FactoryCalibrationImage()));

  // The words, little-endian: the nominal span and zero of every range, and
  // the resistance points inside the window the start-up check accepts.
  auto word = [&](size_t offset) { return uint16_t(uint8_t(factory[offset]) | uint8_t(factory[offset + 1]) << 8); };
  for (size_t r = 0; r < 19; r++) {
    EXPECT_EQ(word(2 * r), 51117) << r;
    EXPECT_EQ(word(38 + 2 * r), 0) << r;
  }
  const uint16_t points[8] = {50324, 52880, 50547, 48327, 50324, 52880, 50547, 48327};
  for (size_t i = 0; i < 8; i++) EXPECT_EQ(word(76 + 2 * i), points[i]) << i;
}

TEST_F(FactoryFiles, TheHardwareFileGivesTheSerialNumberOrLeavesTheCalibrationOut) {
  PowerOn("serial = 42\n");
  EXPECT_EQ(Flash("ConfApp.bin"), std::string("\x2a\x00\x00\x00\x01\x00", 6));
  EXPECT_EQ(Flash("Etal00042_Fac.bin").size(), 92u);
  EXPECT_EQ(Flash("Etal00042.bin").size(), 92u);
  EXPECT_FALSE(InFlash("Etal01234_Fac.bin"));

  std::filesystem::remove_all(root_.Host("flashdisk"));
  std::filesystem::create_directories(root_.Host("flashdisk"));
  PowerOn("calibration = missing\nserial = 65534\n");
  EXPECT_EQ(Flash("ConfApp.bin"), std::string("\xfe\xff\x00\x00\x01\x00", 6));
  EXPECT_FALSE(InFlash("Etal65534_Fac.bin"));
  EXPECT_FALSE(InFlash("Etal65534.bin"));
}

TEST_F(FactoryFiles, AnExistingFileIsNeverTouched) {
  // A unit that has its "ConfApp.bin" (in any case of its name) is not new:
  // nothing is written, not even a missing calibration.
  root_.Write("flashdisk/confapp.BIN", "\x07");
  PowerOn();
  EXPECT_EQ(Flash("confapp.BIN"), "\x07");
  EXPECT_FALSE(InFlash("ConfApp.bin"));
  EXPECT_FALSE(InFlash("Etal01234_Fac.bin"));
  EXPECT_FALSE(InFlash("Etal01234.bin"));

  // A new unit keeps a calibration file it has already.
  std::filesystem::remove(root_.Host("flashdisk/confapp.BIN"));
  root_.Write("flashdisk/Etal01234.bin", "user's own");
  PowerOn();
  EXPECT_EQ(Flash("Etal01234.bin"), "user's own");
  EXPECT_EQ(Flash("Etal01234_Fac.bin").size(), 92u);
  EXPECT_EQ(Flash("ConfApp.bin").size(), 6u);

  // A second power-on with another serial number changes nothing.
  PowerOn("serial = 99\n");
  EXPECT_EQ(Flash("ConfApp.bin").substr(0, 2), "\xd2\x04");
  EXPECT_FALSE(InFlash("Etal00099_Fac.bin"));
}

TEST_F(FactoryFiles, NothingIsWrittenOnABadHardwareFileOrWithoutAFlashDisk) {
  root_.Write(kHardwareFileName, "serial = 12x\n");
  std::string err;
  EXPECT_FALSE(Configure({}, &err));
  EXPECT_EQ(err, "hardware.ini:1: serial takes 1..65534");
  EXPECT_FALSE(InFlash("ConfApp.bin"));

  std::filesystem::remove_all(root_.Host("flashdisk"));
  PowerOn("serial = 5\n");
  EXPECT_FALSE(root_.Exists("flashdisk"));
}

}  // namespace
}  // namespace hw_test
