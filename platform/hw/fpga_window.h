// The FPGA as the drivers see it: the 16-bit register window on the external
// bus (map it with MapRegisterPage(kFpgaWindowPhysical)), the frame format of
// its FIFO, and the layouts of the two memory blocks the acquisition engine
// keeps beside it (the acquisition register image and the indirect
// sample-memory port). Those two are the engine's memory; attached to the
// FPGA (sample_memory.h) its status words and sample memory answer in them.
#pragma once
#include <cstddef>
#include <cstdint>

namespace plat::hw {

constexpr uint32_t kFpgaWindowPhysical = 0xd0000000u;

// ---- register window: byte offsets of the 16-bit registers ----
constexpr uint32_t RegAlarmOutputs = 0x00;        // W bit n drives alarm output n
constexpr uint32_t RegBuzzerDivider = 0x02;       // W 500000 / (2 x Hz); 32768 = silence
constexpr uint32_t RegBacklight = 0x04;           // W backlight level
constexpr uint32_t RegSpecialInputMode = 0x06;    // W [4] at +0x06..+0x0c: 2 frequency, 0 counter, 1 pulse width
constexpr uint32_t RegModuleReadStrobe = 0x0e;    // W 1 then 0: start a module temperature reading
constexpr uint32_t RegBlinkOutput = 0x12;         // W heartbeat output 0/1
constexpr uint32_t RegModuleConfigB = 0x20;       // W configuration word B of the addressed slot
constexpr uint32_t RegModulePort = 0x22;          // W configuration word A, or the module bus port word
constexpr uint32_t RegSequenceSlot = 0x24;        // W scan slot the configuration words go to
constexpr uint32_t RegScanLength = 0x26;          // W slots of the scan minus 1
constexpr uint32_t RegFifoReset = 0x28;           // W 1 then 0: empty the frame FIFO
constexpr uint32_t RegModuleBusEnable = 0x2a;     // W 1 while the module two-wire bus is used
constexpr uint32_t RegModuleBusStrobe = 0x2c;     // W 1 then 0: apply the port word to the module bus
constexpr uint32_t RegSingleModule = 0x2e;        // W single-module option
constexpr uint32_t RegScanRestartA = 0x32;        // W
constexpr uint32_t RegScanRestartB = 0x34;        // W 49152 then 0: restart the scan at slot 0
constexpr uint32_t RegModuleConfigC = 0x36;       // W configuration word C of the addressed slot
constexpr uint32_t RegModuleConfigStrobe = 0x38;  // W 0, 1, 0: latch A, B, C into the slot
constexpr uint32_t RegVersion = 0x40;             // R design version
constexpr uint32_t RegModuleReadB = 0x42;         // R second count of a module temperature reading
constexpr uint32_t RegModuleReadA = 0x44;         // R first count; 0 = not ready
constexpr uint32_t RegFifoData = 0x48;            // R next FIFO word
constexpr uint32_t RegFifoStatus = 0x4a;          // R FIFO status bits below
constexpr uint32_t RegInputBits = 0x4c;           // R bit 0 module bus data line, bit 1 option input (0 = present)

constexpr uint16_t kFifoStatusEmpty = 0x0001;
constexpr uint16_t kFifoStatusFull = 0x0002;  // the FIFO filled up: frames are being lost
constexpr uint16_t kFifoStatusLost = 0x0004;  // frames were lost
constexpr uint16_t kScanRestartPulse = 49152;
constexpr uint16_t kBuzzerSilence = 32768;
constexpr uint16_t kAcceptedVersionMin = 70;
constexpr uint16_t kAcceptedVersionMax = 87;

// ---- frame format ----
// One frame per millisecond: sync, header, value low, value high, logic word,
// four special-input words.
constexpr uint16_t kFrameSync = 0xDEBA;
constexpr int kFrameWords = 9;
// Header bits: 0..3 module + 1; 4..8 input field (10 - r for inputs r 0..9,
// r + 1 for 10..19, 21 the module's calibration input); 9..12 range code
// (the conversion-time index of the slot); 13 flag C (no new value: the
// conversion is still running or the input is switched to the module's
// temperature sensor); 14 flag B (settling conversion); 15 flag A (the lead
// measurement of a three-wire probe).
constexpr uint16_t kHeaderFlagC = 0x2000;
constexpr uint16_t kHeaderFlagB = 0x4000;
constexpr uint16_t kHeaderFlagA = 0x8000;
// The 32-bit value of a conversion is the sum the converter integrated; the
// measured word is (value / divisor) XOR 0xFFFF, divisor by range code
// (codes 7..15: not divided).
constexpr uint32_t kRangeDivisors[7] = {8, 108, 408, 908, 1908, 4908, 9908};
inline uint32_t RangeDivisor(unsigned range_code) { return range_code < 7 ? kRangeDivisors[range_code] : 1u; }
// Conversion time of configuration word C bits 0..3, in ms (index 7: the
// shortest conversion, delivered within the millisecond).
constexpr uint8_t kConversionMs[8] = {1, 2, 5, 10, 20, 50, 100, 0};

// Configuration words of a slot (as the scan plan writes them).
constexpr uint16_t kWordAModuleMask = 0x000F;   // module + 1
constexpr uint16_t kWordAInputMask = 0x01F0;    // input field, as in the header
constexpr uint16_t kWordATempSensorA = 0x0400;  // bits 10, 11: the module's temperature sensor
constexpr uint16_t kWordATempSensorB = 0x0800;
constexpr uint16_t kWordAResistance = 0x8000;
constexpr uint16_t kWordBRangeMask = 0x01FF;  // range switches
constexpr uint16_t kWordBLeadWord = 0x0200;   // the extra (lead) conversion of a three-wire probe
constexpr uint16_t kWordBCurrentNormal = 0x0400;
constexpr uint16_t kWordBCurrentTenfold = 0x0800;
constexpr uint16_t kWordBExcitation = 0x2000;
constexpr uint16_t kWordBSettle = 0xC000;

// Module bus port word (RegModulePort while RegModuleBusEnable is 1).
constexpr uint16_t kPortModuleMask = 0x000F;  // selected module + 1
constexpr uint16_t kPortBusEnable = 0x1000;
constexpr uint16_t kPortDataLow = 0x2000;
constexpr uint16_t kPortClockHigh = 0x4000;
constexpr uint16_t kPortDataRelease = 0x8000;

#pragma pack(push, 1)
// The acquisition register image. Words 0..105 are the register layout;
// the channel-word copies (word 70 + ch, ch up to 203) and the per-channel
// threshold words (15 + 2b + a, b up to 203) reach word 422, so the image
// holds 423 words.
struct FpgaStatusBlock {
  static constexpr int kWords = 423;
  uint16_t words[kWords];

  uint16_t Word(int n) const { return words[n]; }
  void SetWord(int n, uint16_t v) { words[n] = v; }
  // Two consecutive words read or written as one little-endian 32-bit value.
  uint32_t Word32(int n) const { return words[n] | (static_cast<uint32_t>(words[n + 1]) << 16); }
  void SetWord32(int n, uint32_t v) {
    words[n] = static_cast<uint16_t>(v);
    words[n + 1] = static_cast<uint16_t>(v >> 16);
  }
};
static_assert(sizeof(FpgaStatusBlock) == 846);

// Word indexes of the image.
constexpr int kStatusThresholdBase = 15;  // 15 + 2b + a
constexpr int kStatusSamplingIndex = 27;
constexpr int kStatusAcqMode = 28;
constexpr int kStatusAcqControl = 29;
constexpr int kStatusScansPerBlock = 30;    // u32
constexpr int kStatusPreTrigger = 32;       // u32
constexpr int kStatusPostTrigger = 34;      // u32
constexpr int kStatusFallingMaskBase = 36;  // 36 + 2s + n
constexpr int kStatusChannelMaskBase = 40;  // 40 + 2s + n
constexpr int kStatusTriggerControl = 44;   // 44 + n
constexpr int kStatusLogicPattern0 = 46;    // 8 bytes
constexpr int kStatusLogicPattern1 = 50;    // 8 bytes
constexpr int kStatusRecordedMask = 54;
constexpr int kStatusSlowMask = 55;
constexpr int kStatusLastPageBytes = 56;
constexpr int kStatusWholePages = 57;
constexpr int kStatusBlockStart = 58;         // u32
constexpr int kStatusPaperMotorControl = 63;  // motor on (bits 0..2), continuous (3), step mode (4..6)
constexpr int kStatusPaperMotorDrive = 64;    // motor drive value
constexpr int kStatusPrintHeadControl = 65;   // head enable (0), line strobes (1, 2), high speed (3)
constexpr int kStatusPrintHeadTiming = 66;    // head timing
constexpr int kStatusPrintHeadControl2 = 67;  // head fields (bits 0..3, 4..5)
constexpr int kStatusPrintHeadData = 68;      // data port: 52 stores a dot line
constexpr int kStatusChannelWordBase = 70;    // 70 + ch
constexpr int kStatusPaperPosition = 83;
constexpr int kStatusPaperStatus = 86;
constexpr int kStatusAcqStatus = 90;
constexpr int kStatusTriggerPosition = 92;  // u32
constexpr int kStatusWritePointer = 94;     // u32

// The indirect sample-memory port (only its last 12 bytes are used).
struct FpgaMemPort {
  uint8_t unused[1024];
  uint32_t read_address;   // +0x400, in 16-bit words
  uint32_t write_address;  // +0x404
  uint16_t read_data;      // +0x408
  uint16_t write_data;     // +0x40a
};
#pragma pack(pop)
static_assert(sizeof(FpgaMemPort) == 1036);
static_assert(offsetof(FpgaMemPort, read_address) == 0x400);
static_assert(offsetof(FpgaMemPort, write_address) == 0x404);
static_assert(offsetof(FpgaMemPort, read_data) == 0x408);
static_assert(offsetof(FpgaMemPort, write_data) == 0x40a);

}  // namespace plat::hw
