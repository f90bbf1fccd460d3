#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace plat::detail {

// The parts of a path or key between its separators; empty parts (doubled,
// leading or trailing separators) are dropped.
template <class Char, class IsSeparator>
std::vector<std::basic_string<Char>> SplitParts(std::basic_string_view<Char> text, IsSeparator is_separator) {
  std::vector<std::basic_string<Char>> parts;
  std::basic_string<Char> cur;
  for (Char c : text) {
    if (is_separator(c)) {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

}  // namespace plat::detail
