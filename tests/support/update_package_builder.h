// Software update packages made from the package format by the tests' own
// builder (sharing nothing with the reader).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qar_test {

// The sum offset of the package format, as the package tool has it.
constexpr uint32_t kToolSumOffset = 23235;  // 0x5AC3

struct PackageItem {
  std::string name;
  std::string data;
};

// Entries (name NUL, decimal length NUL, data), a line end, then "CHK=" and
// the byte sum plus the format's offset (off by sum_error).
inline std::string BuildPackage(const std::vector<PackageItem>& items, const std::string& tail = "\r\n",
                                int32_t sum_error = 0) {
  std::string body;
  for (const PackageItem& it : items) {
    body += it.name;
    body.push_back('\0');
    body += std::to_string(it.data.size());
    body.push_back('\0');
    body += it.data;
  }
  body += tail;
  uint32_t sum = 0;
  for (unsigned char c : body) sum += c;
  return body + "CHK=" + std::to_string(sum + kToolSumOffset + static_cast<uint32_t>(sum_error));
}

}  // namespace qar_test
