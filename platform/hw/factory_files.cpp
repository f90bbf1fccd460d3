// The service files a new unit leaves the factory with: its adjustments
// ("ConfApp.bin") and its input calibration, measured on the nominal front
// end, as the factory's test bench writes them into the flash disk.
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/hw/detail/model.h"
#include "platform/hw/instrument.h"
#include "platform/hw/signals.h"
#include "platform/os/files.h"

namespace plat::hw {
namespace {

#pragma pack(push, 1)
// "ConfApp.bin", little-endian.
struct AppConfigImage {
  uint16_t serial;
  uint8_t minimum_backlight;
  int8_t battery_offset;
  uint8_t battery_check;
  uint8_t force_simulation;
};
// "Etal%05d.bin": a gain and an offset word per hardware range 1..19, then
// the eight resistance points (100, 200, 500, 1000 ohms; the tenfold range
// 1000 .. 10000 ohms), each stored with an offset of its own.
struct CalibrationImage {
  uint16_t gain[19];
  int16_t offset[19];
  uint16_t reference[8];
};
#pragma pack(pop)
static_assert(sizeof(AppConfigImage) == kAppConfigBytes);
static_assert(offsetof(AppConfigImage, minimum_backlight) == 2 && offsetof(AppConfigImage, battery_check) == 4 &&
              offsetof(AppConfigImage, force_simulation) == 5);
static_assert(sizeof(CalibrationImage) == kCalibrationBytes);
static_assert(offsetof(CalibrationImage, offset) == 38 && offsetof(CalibrationImage, reference) == 76);

constexpr double kReferenceOhms[4] = {100, 200, 500, 1000};
constexpr int kReferenceStoredOffset[4] = {15000, 15000, 5000, -10000};

std::vector<uint8_t> Bytes(const void* image, size_t size) {
  const auto* p = static_cast<const uint8_t*>(image);
  return std::vector<uint8_t>(p, p + size);
}

// Writes the flash disk file unless it is there already (in any case).
void WriteNew(const std::string& name, const std::vector<uint8_t>& bytes) {
  const std::optional<std::string> host = plat::HostPath("\\flashdisk\\" + name);
  std::error_code ec;
  if (!host || std::filesystem::exists(*host, ec) || ec) return;
  if (!detail::WriteFileAtomic(*host, bytes.data(), bytes.size()))
    std::fprintf(stderr, "qar810: the factory file %s could not be written\n", host->c_str());
}

}  // namespace

std::vector<uint8_t> FactoryCalibrationImage() {
  CalibrationImage c = {};
  for (int r = 0; r < 19; r++) {
    c.gain[r] = static_cast<uint16_t>(kRangeSpanCounts);
    c.offset[r] = 0;
  }
  for (int i = 0; i < 8; i++) {
    const bool tenfold = i >= 4;
    const uint16_t measured = NominalResistanceWord(kReferenceOhms[i % 4] * (tenfold ? 10 : 1), tenfold);
    c.reference[i] = static_cast<uint16_t>(measured + kReferenceStoredOffset[i % 4]);
  }
  return Bytes(&c, sizeof c);
}

std::vector<uint8_t> FactoryAppConfigImage(uint16_t serial) {
  const AppConfigImage a = {serial, 0, 0, 1, 0};
  return Bytes(&a, sizeof a);
}

namespace detail {

void WriteFactoryFiles(const Config& cfg) {
  if (!plat::VolumePresent(plat::Volume::FlashDisk)) return;
  const std::optional<std::string> conf = plat::HostPath("\\flashdisk\\ConfApp.bin");
  std::error_code ec;
  if (!conf || std::filesystem::exists(*conf, ec) || ec) return;  // not a new unit
  if (cfg.calibrated) {
    char name[32];
    const std::vector<uint8_t> calibration = FactoryCalibrationImage();
    std::snprintf(name, sizeof name, "Etal%05u_Fac.bin", static_cast<unsigned>(cfg.serial));
    WriteNew(name, calibration);
    std::snprintf(name, sizeof name, "Etal%05u.bin", static_cast<unsigned>(cfg.serial));
    WriteNew(name, calibration);
  }
  // Last: a unit whose calibration could not be written is new at the next start.
  WriteNew("ConfApp.bin", FactoryAppConfigImage(cfg.serial));
}

void InstallProgramFiles() {
  if (!plat::VolumePresent(plat::Volume::FlashDisk)) return;
  const std::optional<std::string> host = plat::HostPath(std::string("\\flashdisk\\") + kPrinterFontFile);
  std::error_code ec;
  if (!host || std::filesystem::exists(*host, ec) || ec) return;
  std::ifstream in(std::string(QAR_SOURCE_DIR) + "/resources/" + kPrinterFontFile, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  if (!in.good() && !in.eof()) return;
  if (bytes.empty() || !WriteFileAtomic(*host, bytes.data(), bytes.size()))
    std::fprintf(stderr, "qar810: the printer font %s could not be installed\n", host->c_str());
}

}  // namespace detail
}  // namespace plat::hw
