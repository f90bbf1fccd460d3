/*
 * Finds a string by linear search of a fixed table and copies it out, cut to the caller's buffer.
 */
#include "ui/shell/string_resources.h"

namespace {

struct StringResource {
  uint32_t id;
  const char16_t* text;
};

constexpr StringResource kStrings[] = {
    {kStringWindowTitle, u"QAR810"},
};

}  // namespace

int LoadStringResource(void*, uint32_t id, char16_t* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // Emptied first, so an unknown id still leaves terminated text.
  buffer[0] = u'\0';
  for (const StringResource& s : kStrings) {
    if (s.id != id) continue;
    int n = 0;
    while (s.text[n] && n < size - 1) {
      buffer[n] = s.text[n];
      n++;
    }
    buffer[n] = u'\0';
    return n;
  }
  return 0;
}
