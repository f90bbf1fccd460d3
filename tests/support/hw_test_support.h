// Shared pieces of the simulated-instrument tests: a fresh instrument on a
// temporary data root in virtual time, a scan-plan writer and a frame
// decoder written from the frame table, and two-wire masters that drive the
// buses the way the drivers do.
#pragma once
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/hw/fpga_window.h"
#include "platform/hw/gpio.h"
#include "platform/hw/instrument.h"
#include "platform/hw/registers.h"
#include "platform/os/clock.h"
#include "support/temp_root.h"

namespace hw_test {

using namespace plat::hw;

// A data root, virtual time from 1000 ms, and an instrument powered on with
// the hardware file text given (written into the root first).
class Instrument : public ::testing::Test {
 protected:
  // Call it from the test body. An ASSERT in a helper leaves only the helper, so after a failed
  // Configure the test goes on with win_ still unmapped.
  void PowerOn(const std::string& hardware = "", InstrumentOptions opts = {}) {
    if (!hardware.empty()) root_.Write(kHardwareFileName, hardware);
    std::string err;
    ASSERT_TRUE(Configure(opts, &err)) << err;
    win_ = MapRegisterPage(kFpgaWindowPhysical);
  }
  void TearDown() override {
    // A handler set by a test may refer to objects that end with that test, so it goes first.
    SetPowerOffHandler(nullptr);
    // Leave the next test a default instrument without this root's files.
    EXPECT_TRUE(ConfigureFromText("", {}));
  }
  // Members outlive TearDown, so the temporary root still exists while the default instrument is
  // configured there.
  qar_test::TempRoot root_;
  qar_test::VirtualClock clock_;
  RegisterPage win_;
};

// ---- scan plan, as the acquisition configuration writes it ----
inline uint16_t InputField(int r) { return static_cast<uint16_t>(r < 10 ? 10 - r : r + 1); }
// Bits 0-3 hold the module counted from 1, bits 4-8 the input field, and bit 9 is set. Channel 25
// is input 5 of the second module: 2 | 5 << 4 | 0x200 = 0x252.
inline uint16_t WordA(int ch) { return static_cast<uint16_t>((ch / 20 + 1) | (InputField(ch % 20) << 4) | 0x200); }
// Range switches of word B by hardware range index.
inline uint16_t RangeSwitches(int index) {
  // Bit numbers to set, ended by -1. Index 3 gives bits 0, 3, 5 and 6, so 0x69. Row 0 has no -1
  // and would set bit 0, so the index check must come before the loop.
  static const int bits[18][8] = {{},
                                  {0, 3, 4, 5, 6, 7, 8, -1},
                                  {0, 3, 4, 5, 6, 7, -1},
                                  {0, 3, 5, 6, -1},
                                  {0, 2, 4, 5, 6, 7, 8, -1},
                                  {0, 2, 4, 5, 6, 7, -1},
                                  {0, 2, 5, 6, -1},
                                  {0, 4, 5, 6, 7, 8, -1},
                                  {0, 4, 5, 6, 7, -1},
                                  {0, 5, 6, -1},
                                  {0, 5, -1},
                                  {0, 4, -1},
                                  {4, 5, 6, 7, -1},
                                  {2, -1},
                                  {4, 5, -1},
                                  {4, -1},
                                  {-1},
                                  {1, -1}};
  uint16_t w = 0;
  if (index < 1 || index > 17) return 0;
  for (int i = 0; i < 8 && bits[index][i] >= 0; i++) w = static_cast<uint16_t>(w | (1u << bits[index][i]));
  return w;
}
// Peak-to-peak volts of a hardware range (1-2-5 series from 1 mV).
inline double RangeSpan(int index) {
  // The index counts from 1, and 0 would reach before the table. Index 5 takes 2 and multiplies by
  // 10 once: 20 mV, returned as 0.02.
  static const double s[3] = {1, 2, 5};
  double v = s[(index - 1) % 3];
  for (int i = 0; i < (index - 1) / 3; i++) v *= 10;
  return v / 1000.0;
}

struct Slot {
  uint16_t a, b, c;
};
// The strobe pulses 0, 1, 0 only after the slot number and all three words are written, so it
// finds a complete slot.
inline void WriteSlot(const RegisterPage& w, int slot, const Slot& s) {
  w.Write16(plat::hw::RegSequenceSlot, static_cast<uint16_t>(slot));
  w.Write16(plat::hw::RegModuleConfigB, s.b);
  w.Write16(plat::hw::RegModuleConfigC, s.c);
  w.Write16(plat::hw::RegModulePort, s.a);
  w.Write16(plat::hw::RegModuleConfigStrobe, 0);
  w.Write16(plat::hw::RegModuleConfigStrobe, 1);
  w.Write16(plat::hw::RegModuleConfigStrobe, 0);
}
inline void WritePlan(const RegisterPage& w, const std::vector<Slot>& slots) {
  w.Write16(plat::hw::RegModuleBusEnable, 0);
  for (size_t i = 0; i < slots.size(); i++) WriteSlot(w, static_cast<int>(i), slots[i]);
  // The register takes the index of the last slot, 19 for 20 slots. The plan needs at least one
  // slot, as an empty one would wrap to 65535.
  w.Write16(plat::hw::RegScanLength, static_cast<uint16_t>(slots.size() - 1));
  w.Write16(plat::hw::RegScanRestartA, 0);
  w.Write16(plat::hw::RegScanRestartB, kScanRestartPulse);
  w.Write16(plat::hw::RegScanRestartA, 0);
  w.Write16(plat::hw::RegScanRestartB, 0);
  // Reset after the restart, so that reading begins with an emptied FIFO.
  w.Write16(plat::hw::RegFifoReset, 1);
  w.Write16(plat::hw::RegFifoReset, 0);
}

// ---- the frame decoder ----
struct Frame {
  int channel = -1;
  int range_code = 0;
  bool a = false, b = false, c = false;
  uint16_t word = 0;  // the measured word
  uint16_t logic = 0;
  uint16_t special[4] = {};
};
// Overflow is tested before Empty and wins when both show. NoSync means eleven words in a row were
// not the sync word.
enum class Read { Frame, Empty, Overflow, NoSync };
// A frame takes nine words: sync, header, two of value, logic and four special. Status is read
// once, before the first of them, and *f changes only once the sync word is found.
inline Read ReadFrame(const RegisterPage& w, Frame* f, bool model710 = false) {
  const uint16_t status = w.Read16(plat::hw::RegFifoStatus);
  if (status & 0x6) return Read::Overflow;
  if (status & 0x1) return Read::Empty;
  int discarded = 0;
  while (w.Read16(plat::hw::RegFifoData) != 0xDEBA)
    if (++discarded > 10) return Read::NoSync;
  const uint16_t h = w.Read16(plat::hw::RegFifoData);
  const int module = model710 ? 0 : (h & 0xF) - 1;
  // Undoes InputField. Field 5 gives c = 4, then input 5; with module field 2 that is channel 25
  // again, as in WordA.
  int c = static_cast<int>((h >> 4) & 0x1F) - 1;
  if (c <= 9)
    c = 9 - c;
  else if (c == 20)
    c = 0;
  f->channel = c + 20 * module;
  f->range_code = (h >> 9) & 0xF;
  f->c = h & 0x2000;
  f->b = h & 0x4000;
  f->a = h & 0x8000;
  // The low word comes out of the FIFO first, so the order of these two reads matters.
  const uint32_t lo = w.Read16(plat::hw::RegFifoData), hi = w.Read16(plat::hw::RegFifoData);
  uint32_t value = (hi << 16) | lo;
  // Codes 7 and up leave the value undivided. With code 0, 0x3FFF8 / 8 = 0x7FFF, which inverts to
  // 0x8000, the word ExpectedWord gives for 0 V.
  static const uint32_t div[7] = {8, 108, 408, 908, 1908, 4908, 9908};
  if (f->range_code < 7) value /= div[f->range_code];
  f->word = static_cast<uint16_t>((value & 0xFFFF) ^ 0xFFFF);
  f->logic = w.Read16(plat::hw::RegFifoData);
  for (uint16_t& s : f->special) s = w.Read16(plat::hw::RegFifoData);
  return Read::Frame;
}
// Drains every frame waiting.
inline std::vector<Frame> Drain(const RegisterPage& w, bool model710 = false) {
  std::vector<Frame> out;
  Frame f;
  while (ReadFrame(w, &f, model710) == Read::Frame) out.push_back(f);
  // Overflow and NoSync end the list just as Empty does; a test that must tell them apart calls
  // ReadFrame itself.
  return out;
}
// Zero volts is 32768 and the full span 51117 counts, so inputs somewhat past half the span still
// fit before the clamp. On range 10 (1 V), 0.5 V gives 58326.5, rounded to 58327.
inline int ExpectedWord(double volts, int range) {
  double c = 32768.0 + volts * 51117.0 / RangeSpan(range);
  if (c < 0) c = 0;
  if (c > 65535) c = 65535;
  return static_cast<int>(c + 0.5);
}

// ---- module bus master through the FPGA port word ----
class ModuleBus {
 public:
  explicit ModuleBus(const RegisterPage& w) : w_(w) {}
  void Select(int module) {
    for (int k = 1; k <= 10; k++) {
      port_ = static_cast<uint16_t>(k);
      w_.Write16(plat::hw::RegModuleBusEnable, 1);
      Strobe();
    }
    // Only stored here; it goes out with the first line change of Start.
    port_ = static_cast<uint16_t>((module + 1) | kPortBusEnable);
    no_ack_ = false;
  }
  // Data falls while the clock is high, which marks a start. Other data changes must wait for a
  // low clock.
  void Start() { Both(), ClockLow(), ClockHigh(), DataLow(), ClockHigh(), ClockLow(); }
  void Restart() { DataHigh(), ClockLow(), ClockHigh(), DataLow(), ClockHigh(), ClockLow(); }
  void Stop() { DataLow(), ClockHigh(), DataHigh(), ClockHigh(), ClockLow(), DataLow(); }
  bool WriteByte(uint8_t b) {
    for (int i = 7; i >= 0; i--) {
      if ((b >> i) & 1)
        DataHigh();
      else
        DataLow();
      ClockHigh();
      ClockLow();
    }
    // Data is released for the ninth clock so that the module can pull it low to acknowledge. A
    // miss stays in no_ack_ until the next Select.
    DataHigh();
    ClockHigh();
    const bool ack = (w_.Read16(plat::hw::RegInputBits) & 1) == 0;
    if (!ack) no_ack_ = true;
    ClockLow();
    DataLow();
    after_write_ = true;
    return ack;
  }
  uint8_t ReadByte() {
    // Acknowledges the previous byte, put off until another is wanted. The first read after a
    // write has none to acknowledge.
    if (!after_write_) DataLow(), ClockHigh(), ClockLow();
    after_write_ = false;
    DataHigh();
    uint8_t v = 0;
    for (int i = 0; i < 8; i++) {
      ClockHigh();
      v = static_cast<uint8_t>((v << 1) | (w_.Read16(plat::hw::RegInputBits) & 1));
      ClockLow();
    }
    return v;
  }
  bool no_ack() const { return no_ack_; }

 private:
  void Strobe() {
    w_.Write16(plat::hw::RegModulePort, port_);
    w_.Write16(plat::hw::RegModuleBusStrobe, 1);
    w_.Write16(plat::hw::RegModuleBusStrobe, 0);
  }
  void Set(uint16_t clear, uint16_t set) {
    // Edits the kept word and sends it whole, so the module number and bus enable stay in place
    // with each line change.
    port_ = static_cast<uint16_t>((port_ & ~clear) | set);
    Strobe();
  }
  void ClockHigh() { Set(0, kPortClockHigh); }
  void ClockLow() { Set(kPortClockHigh, 0); }
  void DataHigh() { Set(kPortDataLow, kPortDataRelease); }
  void DataLow() { Set(kPortDataRelease, kPortDataLow); }
  void Both() { Set(0, kPortDataLow | kPortDataRelease); }
  RegisterPage w_;
  uint16_t port_ = 0;
  bool no_ack_ = false;
  bool after_write_ = false;
};

// ---- the clock chip's bit-banged lines ----
class RtcBus {
 public:
  RtcBus() {
    EXPECT_TRUE(SetPinAltFn(kPinRtcScl, kPlainGpio, kDirOutput));
    EXPECT_TRUE(SetPinAltFn(kPinRtcSda, kPlainGpio, kDirOutput));
  }
  void Start() { Sda(1), Scl(1), Sda(0), Scl(0); }
  void Stop() { Sda(0), Scl(1), Sda(1); }
  bool Send(uint8_t b) {
    for (int i = 7; i >= 0; i--) Sda((b >> i) & 1), Scl(1), Scl(0);
    // The level is set to 0 before the pin turns input, as the pin drives again while the clock is
    // still high, and data rising there would mean a stop.
    EXPECT_TRUE(SetPinLevel(kPinRtcSda, 0));
    EXPECT_TRUE(SetPinAltFn(kPinRtcSda, kPlainGpio, kDirInput));
    Scl(1);
    bool ack = false;
    // Polls a bounded number of times, so a silent chip gives false instead of a hang.
    for (int i = 0; i < 10000 && !ack; i++) ack = GetPinLevel(kPinRtcSda) == 0;
    EXPECT_TRUE(SetPinAltFn(kPinRtcSda, kPlainGpio, kDirOutput));
    Scl(0);
    return ack;
  }
  uint8_t Receive(bool last) {
    EXPECT_TRUE(SetPinAltFn(kPinRtcSda, kPlainGpio, kDirInput));
    uint8_t v = 0;
    for (int i = 0; i < 8; i++) {
      Scl(1);
      v = static_cast<uint8_t>((v << 1) | GetPinLevel(kPinRtcSda));
      Scl(0);
    }
    if (!last) {
      Sda(0), Scl(1), Scl(0);
      EXPECT_TRUE(SetPinAltFn(kPinRtcSda, kPlainGpio, kDirInput));
    } else {
      Scl(1), Scl(0);  // no acknowledge
    }
    return v;
  }
  // With keep_open no stop is sent, so a following Read begins with a repeated start, as when a
  // register address is written first. A refused byte returns at once, also without a stop.
  bool Write(const std::vector<uint8_t>& bytes, bool keep_open, uint8_t address = 0xD0) {
    Start();
    if (!Send(address)) return false;
    for (uint8_t b : bytes)
      if (!Send(b)) return false;
    if (!keep_open) Stop();
    return true;
  }
  bool Read(std::vector<uint8_t>* out, size_t n) {
    Start();
    if (!Send(0xD1)) return false;
    out->clear();
    // The last byte gets no acknowledge, which tells the chip to let go of the data line before
    // Stop.
    for (size_t i = 0; i < n; i++) out->push_back(Receive(i + 1 == n));
    Stop();
    return true;
  }

 private:
  void Sda(int v) {
    // Send and Receive turn this pin to input, so each drive makes it an output again.
    EXPECT_TRUE(SetPinAltFn(kPinRtcSda, kPlainGpio, kDirOutput));
    EXPECT_TRUE(SetPinLevel(kPinRtcSda, v));
  }
  void Scl(int v) { EXPECT_TRUE(SetPinLevel(kPinRtcScl, v)); }
};

}  // namespace hw_test
