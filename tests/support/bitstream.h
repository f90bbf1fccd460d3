// A small synthetic FPGA bitstream in the .bit file format: the 13-byte
// preamble, the text fields "a".."d", then "e" with the configuration data
// (dummy words, the sync word the configuration port waits for, a few data
// words). The simulated FPGA configures itself from it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_root.h"

namespace qar_test {

struct BitstreamSpec {
  std::string design = "qar810_top.ncd;UserID=0xFFFFFFFF";
  std::string part = "6slx45csg324";
  std::string date = "2012/05/03";
  std::string time = "10:22:07";
  size_t data_bytes = 203;  // after the sync word (an odd size: the file is not a multiple of 4)
  bool with_sync = true;
};

inline std::vector<uint8_t> MakeBitstream(const BitstreamSpec& s = {}) {
  std::vector<uint8_t> f = {0x00, 0x09, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x0F, 0xF0, 0x00, 0x00, 0x01};
  auto field = [&f](char key, const std::string& text) {
    const size_t n = text.size() + 1;
    f.push_back(static_cast<uint8_t>(key));
    f.push_back(static_cast<uint8_t>(n >> 8));
    f.push_back(static_cast<uint8_t>(n));
    f.insert(f.end(), text.begin(), text.end());
    f.push_back(0);
  };
  field('a', s.design);
  field('b', s.part);
  field('c', s.date);
  field('d', s.time);
  std::vector<uint8_t> data(32, 0xFF);
  if (s.with_sync)
    for (uint8_t b : {0xAA, 0x99, 0x55, 0x66}) data.push_back(b);
  for (size_t i = 0; i < s.data_bytes; ++i) data.push_back(static_cast<uint8_t>(i * 7 + 3));
  f.push_back('e');
  for (int shift = 24; shift >= 0; shift -= 8) f.push_back(static_cast<uint8_t>(data.size() >> shift));
  f.insert(f.end(), data.begin(), data.end());
  return f;
}

inline std::string AsText(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Puts the bitstream where the bring-up looks for it ("\flashdisk\xcqar810.bit").
inline void WriteBitstream(const TempRoot& root, const std::vector<uint8_t>& bytes = MakeBitstream()) {
  root.Write("flashdisk/xcqar810.bit", AsText(bytes));
}

}  // namespace qar_test
