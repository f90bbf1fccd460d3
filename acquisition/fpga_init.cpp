// FPGA bring-up: the external bus, the register window, the version check and
// the slave-serial download of the bitstream.
#include "acquisition/fpga_init.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "acquisition/fpga.h"
#include "acquisition/fpga_port.h"
#include "core/file_access.h"
#include "platform/hw/clocks.h"
#include "platform/hw/gpio.h"
#include "platform/hw/spi.h"
#include "platform/os/clock.h"

uint32_t FpgaVersion = 0;
uint8_t FpgaMissingFlag = 0;
uint8_t FpgaLoadErrorFlag = 0;
uint8_t FpgaStartupErrorFlag = 0;
std::atomic<uint8_t> SimulationMode = 0;
plat::hw::RegisterPage FpgaWindow;
FpgaBringUpGiveUps FpgaBringUpStats;

namespace {

namespace hw = plat::hw;

constexpr uint32_t kExternalBusAddress = 0x70009000u;
constexpr uint32_t kSpiControllerAddress = 0x7000da00u;
constexpr uint32_t kSpiStatusOffset = 8;
constexpr uint32_t kSpiReadyBit = 1u << 21;
constexpr int kSpiController = 4;

// Connector pins of the FPGA configuration port.
constexpr int kPinDone = 23;
constexpr int kPinProgB = 25;
constexpr int kPinInitB = 85;
constexpr int kPinSpiClock = 88;
constexpr int kPinSpiData = 92;

// The external bus: 32 connector pins in this order, ended by 255.
constexpr uint8_t kBusPins[] = {111, 113, 115, 117, 119, 121, 123, 125, 110, 112, 114, 116, 149, 151, 153, 155, 157,
                                159, 161, 163, 165, 167, 169, 171, 173, 175, 177, 179, 89,  91,  105, 107, 255};

hw::RegisterPage g_external_bus;
hw::RegisterPage g_spi_controller;

constexpr uint8_t kPreamble[kBitstreamPreambleSize] = {0x00, 0x09, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F,
                                                       0xF0, 0x0F, 0xF0, 0x00, 0x00, 0x01};

void MarkFpgaMissing() {
  FpgaLoadErrorFlag = 1;
  FpgaMissingFlag = 1;
}

// The whole file into a buffer; false when it cannot be opened or read, or is
// larger than any bitstream.
bool ReadBitstreamFile(std::vector<uint8_t>* image) {
  uint32_t handle = kInvalidFileHandle;
  if (FileOpen(kBitstreamPath, 1, &handle) != 0) return false;
  const uint64_t size = FileGetSize(handle);
  bool ok = size != ~0ull && size <= kBitstreamMaxBytes;
  if (ok) {
    image->resize(static_cast<size_t>(size));
    uint32_t got = 0;
    ok = size == 0 || (FileRead(handle, image->data(), static_cast<uint32_t>(size), &got) == 0 && got == size);
  }
  FileClose(&handle);
  if (!ok) image->clear();
  return ok;
}

// Sets one 32-bit word of a register page through a fresh mapping.
void ModifyClockRegister(uint32_t physical, uint32_t set, bool replace) {
  hw::RegisterPage page = hw::MapRegisterPage(physical);
  page.Write32(0, replace ? set : (page.Read32(0) | set));
  hw::UnmapRegisterPage(&page);
}

// Waits for the SPI controller to take a word; false after the bound.
bool WaitSpiReady() {
  for (int i = 0; i < kSpiReadyPolls; ++i)
    if (g_spi_controller.Read32(kSpiStatusOffset) & kSpiReadyBit) return true;
  return false;
}

// Sends the image as 32-bit words, the file's bytes most significant first. A
// last group of fewer than four bytes is padded with 0xFF (the configuration
// port's idle value), so nothing past the image is read.
bool SendBitstream(const std::vector<uint8_t>& image) {
  for (size_t i = 0; i < image.size(); i += 4) {
    uint32_t word = 0;
    for (size_t k = 0; k < 4; ++k) word = (word << 8) | (i + k < image.size() ? image[i + k] : 0xFFu);
    if (!WaitSpiReady()) {
      ++FpgaBringUpStats.spi_ready_timeouts;
      return false;
    }
    if (!hw::WriteSPI(kSpiController, &word, 1, 0)) return false;
  }
  return true;
}

uint32_t ReadBigEndian(const uint8_t* p, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = (v << 8) | p[i];
  return v;
}

}  // namespace

bool ParseBitstreamHeader(const uint8_t* file, size_t size, BitstreamHeader* out) {
  if (file == nullptr || size < kBitstreamPreambleSize || std::memcmp(file, kPreamble, kBitstreamPreambleSize) != 0)
    return false;
  BitstreamHeader h;
  size_t pos = kBitstreamPreambleSize;
  for (int f = 0; f < 4; ++f) {
    if (size - pos < 3 || file[pos] != 'a' + f) return false;
    const size_t length = ReadBigEndian(file + pos + 1, 2);
    pos += 3;
    if (size - pos < length) return false;
    const void* nul = std::memchr(file + pos, 0, length);
    h.field_offset[f] = pos;
    h.field_length[f] = nul ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - (file + pos)) : length;
    pos += length;
  }
  if (size - pos < 5 || file[pos] != 'e') return false;
  h.data_length = ReadBigEndian(file + pos + 1, 4);
  h.data_offset = pos + 5;
  if (size - h.data_offset < h.data_length) return false;
  *out = h;
  return true;
}

// The clock and the pins are the board's own: these calls fail only for one
// it does not have, so their results are not looked at here (nor below).
void InitExternalBus() {
  static_cast<void>(hw::SetPeripheralClock(42, 50000000, 60000000, 0));
  g_external_bus = hw::MapRegisterPage(kExternalBusAddress);
  plat::Sleep(10);
  static_cast<void>(hw::InitGpioLib());
  for (const uint8_t* p = kBusPins; *p != 255; ++p) {
    int gpio = 0;
    static_cast<void>(hw::GetGPIOFromPin(*p, 0, &gpio));
    static_cast<void>(hw::SetGpioAltFn(gpio, 2, 1));
    static_cast<void>(hw::SetGpioPull(gpio, 0));
    static_cast<void>(hw::SetGpioMode(gpio, 0));
  }
  static_cast<void>(hw::SetGpioMode(176, 1));
  plat::Sleep(1);
  static_cast<void>(hw::SetPinAltFn(93, 2, 1));
  g_external_bus.Write32(0x00, 0x40);
  g_external_bus.Write32(0x14, 0x60601);
  g_external_bus.Write32(0x10, 0x30101211);
  g_external_bus.Write32(0x00, 0x800040);
}

void LoadFpgaBitstream() {
  if (FileMissing(kBitstreamPath) == 1) {
    MarkFpgaMissing();
    return;
  }
  static_cast<void>(hw::SetPinAltFn(kPinDone, hw::kPlainGpio, hw::kDirInput));
  if (hw::GetPinLevel(kPinDone) == 1) return;  // configured already
  static_cast<void>(hw::SetPinAltFn(kPinSpiClock, 1, hw::kDirOutput));
  static_cast<void>(hw::SetPinAltFn(kPinSpiData, 1, hw::kDirOutput));
  // Without its port the bitstream cannot go: the FPGA stays missing.
  if (!hw::SPIInit(kSpiController, 32, 13000, 0, 0, 0)) {
    MarkFpgaMissing();
    return;
  }
  if (!g_spi_controller.valid()) g_spi_controller = hw::MapRegisterPage(kSpiControllerAddress);
  static_cast<void>(hw::SetPinAltFn(kPinProgB, hw::kPlainGpio, hw::kDirOutput));
  static_cast<void>(hw::SetPinAltFn(kPinInitB, hw::kPlainGpio, hw::kDirInput));

  // The whole file, its header checked against its size first: a malformed
  // header is a missing FPGA, never a walk past the buffer.
  std::vector<uint8_t> image;
  BitstreamHeader header;
  if (!ReadBitstreamFile(&image) || !ParseBitstreamHeader(image.data(), image.size(), &header)) {
    if (!image.empty()) ++FpgaBringUpStats.bad_headers;
    MarkFpgaMissing();
    return;
  }

  static_cast<void>(hw::SetPinLevel(kPinProgB, 0));
  static_cast<void>(hw::SetPinLevel(kPinProgB, 1));
  for (int waited = 0; hw::GetPinLevel(kPinInitB) == 0; ++waited) {
    if (waited >= kInitBWaitMs) {
      ++FpgaBringUpStats.init_b_timeouts;
      MarkFpgaMissing();
      return;
    }
    plat::Sleep(1);
  }
  if (!SendBitstream(image)) MarkFpgaMissing();
  // DONE is not looked at: an accepted version read afterwards is the proof.
}

void SetupFpgaBusClock() {
  ModifyClockRegister(0x60006058u, 0x80000002u, true);
  ModifyClockRegister(0x600060a8u, 0x10070707u, true);
  ModifyClockRegister(0x60006018u, 0x10000000u, false);
  ModifyClockRegister(0x600060a0u, 0x40000000u, false);
}

void ReadBitstreamVersionText(char* text) {
  if (text == nullptr) return;
  std::vector<uint8_t> image;
  BitstreamHeader h;
  if (!ReadBitstreamFile(&image)) return;
  if (!ParseBitstreamHeader(image.data(), image.size(), &h)) {
    ++FpgaBringUpStats.bad_headers;
    return;
  }
  // Date and time, each cut so that both fit with the blank and the NUL.
  constexpr size_t kPart = (kBitstreamVersionTextSize - 2) / 2;
  const int date_len = static_cast<int>(h.field_length[2] < kPart ? h.field_length[2] : kPart);
  const int time_len = static_cast<int>(h.field_length[3] < kPart ? h.field_length[3] : kPart);
  std::snprintf(text, kBitstreamVersionTextSize, "%.*s %.*s", date_len,
                reinterpret_cast<const char*>(image.data() + h.field_offset[2]), time_len,
                reinterpret_cast<const char*>(image.data() + h.field_offset[3]));
}

void InitFpga() {
  InitExternalBus();
  AllocateFpgaStatusBlock();
  MapFpgaRegisterWindow();
  g_external_bus.Write32(0x00, g_external_bus.Read32(0x00) | 0x80000000u);
  const uint32_t version = ReadFpgaRegister(RegVersion);
  if (IsAcceptedFpgaVersion(version)) {
    FpgaMissingFlag = 0;
    FpgaLoadErrorFlag = 0;
    FpgaVersion = version;
  } else {
    if (FpgaMissingFlag == 0) LoadFpgaBitstream();
    SetupFpgaBusClock();
    plat::Sleep(10);
    FpgaVersion = ReadFpgaRegister(RegVersion);
    if (IsAcceptedFpgaVersion(FpgaVersion)) {
      FpgaMissingFlag = 0;
      FpgaLoadErrorFlag = 0;
    } else {
      FpgaMissingFlag = 1;
      FpgaStartupErrorFlag = 1;
      FpgaLoadErrorFlag = 1;
    }
  }
  if (FpgaMissingFlag == 1) SimulationMode = 1;
  AllocateFpgaMemPort();
  // An FPGA that answered stands behind the register image and the port.
  if (FpgaMissingFlag == 0) AttachFpgaSampleMemory();
}

uint16_t ReadFpgaRegister(uint16_t reg) { return FpgaWindow.Read16(reg); }
void WriteFpgaRegister(uint16_t reg, uint16_t value) { FpgaWindow.Write16(reg, value); }

void MapFpgaRegisterWindow() { FpgaWindow = plat::hw::MapRegisterPage(kFpgaWindowAddress); }

void ResetFpgaInitState() {
  FpgaMissingFlag = 0;
  FpgaLoadErrorFlag = 0;
  FpgaStartupErrorFlag = 0;
  SimulationMode = 0;
  // Until the next bring-up the two blocks are plain memory again.
  DetachFpgaSampleMemory();
}
