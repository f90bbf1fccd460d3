// The thermal printer behind the FPGA: a stepper-driven paper motor and an
// 832-dot print head. It is fitted only when the hardware file says
// `printer = present` (and the FPGA is configured, since its words reach the
// head through it); by default there is none.
//
// The engine keeps the paper and head words in its acquisition register image
// (plain memory, fpga_window.h); its store routine hands words 63..68 to the
// printer as the FPGA does, and words 83 (the paper position) and 86 (the
// paper status) are read from it:
//
// - a run of the drive starts when the head is enabled (bit 0 of word 65
//   rises) and ends when the drive stops (word 63 stored 0, or bit 0 of word
//   65 cleared);
// - during a run every 52 stores into word 68 are one dot line: bit b of word
//   k is dot 16k + b across the head (1 = black); each line steps the 8-bit
//   paper position;
// - at the end of a run that printed lines, the lines become a strip, a PNG
//   832 dots wide with a row per line, black on white, saved as
//   "printer/paper_NNNN.png" in the data root with the first number whose
//   file does not exist (a file is never written over). A run longer than
//   kStripMaxRows lines is split into several strips.
// - the paper status reads 0 (paper in, door closed).
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/hw/fpga_window.h"

namespace plat::hw {

constexpr int kPrintHeadDots = 832;
constexpr int kPrintLineWords = kPrintHeadDots / 16;  // 52 data stores a line
constexpr int kStripMaxRows = 8000;
constexpr const char* kPrinterFolder = "printer";

// Register image words the printer takes or answers (fpga_window.h).
constexpr int kPrinterFirstWord = kStatusPaperMotorControl;  // 63..68 are stored to the printer
constexpr int kPrinterLastWord = kStatusPrintHeadData;
constexpr int kPrinterPositionWord = kStatusPaperPosition;
constexpr int kPrinterStatusWord = kStatusPaperStatus;

bool PrinterFitted();
// A store of the engine into word n of its image (only 63..68 reach the printer).
void PrinterStore(int n, uint16_t value);
// Word n as the printer answers it: true with *value for 83 and 86 when a
// printer is fitted, else false (the image's own word stands).
[[nodiscard]] bool PrinterLoad(int n, uint16_t* value);

// ---- watching it (tests, benchmarks) ----
struct PrinterStats {
  bool running = false;        // a run of the drive is going on
  uint64_t lines = 0;          // dot lines printed since power-on
  uint32_t run_lines = 0;      // lines of the strip being made
  uint64_t dropped_words = 0;  // data stores outside a run
  uint16_t words[6] = {};      // 63..68 as last stored
  uint8_t position = 0;        // word 83
};
PrinterStats PrinterState();
// The last stores into the control words 63..67 (word, value), oldest first.
std::vector<std::pair<int, uint16_t>> PrinterControlLog();
// The host paths of the strips saved since power-on, oldest first.
std::vector<std::string> PrinterStrips();
// A strip read back from its PNG: its size and its dots, row by row (1 black).
struct PrinterStripImage {
  int width = 0, height = 0;
  std::vector<uint8_t> dots;
  bool Black(int x, int y) const { return dots[static_cast<size_t>(y) * width + x] != 0; }
};
[[nodiscard]] bool ReadPrinterStrip(const std::string& path, PrinterStripImage* out);

}  // namespace plat::hw
