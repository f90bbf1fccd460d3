/*
 * Small helpers that keep nothing between calls: results go back as return values or into the
 * object or memory the caller passes. The date clamp rests on the month-length rule, and inserting
 * a character rests on opening a gap. The wide-text functions find the end by scanning for the
 * terminator, so their buffers must already hold terminated text.
 */
#include "ui/shell/ui_utilities.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "acquisition/block_descriptor.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "platform/xaml/image_source.h"

void ColorToArgb(uint32_t colour, uint32_t* argb) {
  if (argb) *argb = ColorToArgb(colour);
}

HRESULT SetBrushColor(uint32_t colour, plat::xaml::SolidColorBrush* brush) {
  if (!brush) return kHrFail;
  brush->SetColor(plat::xaml::Color(ColorToArgb(colour)));
  return kHrOk;
}

HRESULT SetImageFromFile(plat::xaml::Image* image, const char16_t* path) {
  if (!image || !path) return kHrFail;
  const std::optional<std::string> host = plat::HostPath(std::u16string_view(path));
  if (!host) return kHrFail;
  plat::xaml::Ref<plat::xaml::BitmapImage> bitmap = plat::xaml::BitmapImage::Create();
  if (HrFailed(bitmap->LoadFile(*host))) return kHrFail;
  image->SetSource(bitmap.get());
  return kHrOk;
}

// Months count from 0, so case 1 is February; the default also catches a month above 11. Year 100
// is 2000 and gives 29 days, year 200 is 2100 and gives 28.
int DaysInMonth(uint32_t month, uint32_t year) {
  switch (month) {
    case 0:
    case 2:
    case 4:
    case 6:
    case 7:
    case 9:
    case 11: return 31;
    case 1: {
      const uint32_t y = year + 1900;
      return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0 ? 29 : 28;
    }
    default: return 30;
  }
}

// Day 31 with month 1 and year 124 (2024) becomes 29; a day of 0 stays.
int ClampDayOfMonth(uint32_t* record) {
  const int days = DaysInMonth(record[4], record[5]);
  if (record[3] > uint32_t(days)) record[3] = uint32_t(days);
  return days;
}

void WStrDeleteAt(size_t position, char16_t* text) {
  const size_t n = std::char_traits<char16_t>::length(text);
  if (position >= n) return;
  // The count takes in the terminator: deleting at 1 in "abcd" moves 'c', 'd' and NUL.
  std::memmove(text + position, text + position + 1, (n - position) * sizeof(char16_t));
}

// Position n is allowed and moves just the terminator; the gap keeps its old character until the
// caller fills it.
void WStrOpenGapAt(size_t position, char16_t* text) {
  const size_t n = std::char_traits<char16_t>::length(text);
  if (position > n) return;
  std::memmove(text + position + 1, text + position, (n - position + 1) * sizeof(char16_t));
}

void WStrInsertAt(size_t position, char16_t* text, char16_t c) {
  if (position > std::char_traits<char16_t>::length(text)) return;
  WStrOpenGapAt(position, text);
  text[position] = c;
}

void CopyLogicChannelName(uint8_t n, char* out) { CopyChannelLabel(n, out); }

int CountChannelsInFirstFour() {
  int count = 0;
  for (uint8_t c = 0; c < 4; c++) count += ChannelSetTest(CurrentBlock.BlockChannels, c);
  return count;
}

void AppendNarrowText(char16_t* buffer, size_t size_bytes, const char* text) {
  if (!buffer || size_bytes < sizeof(char16_t)) return;
  char16_t part[50];
  plat::Cp1252ToUtf16(text ? text : "", part, std::size(part));
  const size_t cap = size_bytes / sizeof(char16_t);
  // Ten bytes make cap 5, so the text stops at 4 characters and the last place stays free for the
  // terminator.
  size_t n = std::char_traits<char16_t>::length(buffer);
  for (const char16_t* p = part; *p && n + 1 < cap; p++) buffer[n++] = *p;
  buffer[n] = u'\0';
}

void StoreWord(uint32_t value, uint32_t* target) {
  if (target) *target = value;
}

void CopyNarrow(char* dst, size_t cap, std::string_view src) {
  if (cap == 0) return;
  const size_t n = std::min(src.size(), cap - 1);
  std::memcpy(dst, src.data(), n);
  dst[n] = '\0';
}
