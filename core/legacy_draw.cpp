/*
 * Keeps the screen geometry, the text cursor, text measuring and colour arithmetic for code that
 * still relies on them, without drawing anything. InitDisplayGeometry fills the shared layout and
 * colour records first. Measuring converts a narrow text to wide and asks the attached surface,
 * and both truncation and centring build on that width. The cursor column and the surface pointer
 * are accessed atomically once set up.
 */
#include "core/legacy_draw.h"

#include <atomic>
#include <cstring>

#include "chart/drawing_buffers.h"
#include "platform/os/codepage.h"

uint16_t ScreenWidth = 0;
uint16_t ScreenHeight = 0;
LegacyTextLayout LegacyText = {};
ColourMasks ColourFormat = {};
std::atomic<uint8_t> LegacyViewHold{0};

namespace {

std::atomic<const TextMeasureSurface*> g_drawing_dc{nullptr};

// The cursor column is moved from several threads; nothing visible depends on
// it, an atomic keeps each move whole.
std::atomic_ref<uint16_t> CursorColumn() { return std::atomic_ref<uint16_t>(LegacyText.cursor_x); }

}  // namespace

size_t NarrowToWide(char16_t* dst, const char* src, size_t cap) { return plat::Cp1252ToUtf16(src, dst, cap); }

size_t WideToNarrow(const char16_t* src, char* dst, size_t cap) { return plat::Utf16ToCp1252(src, dst, cap); }

const char16_t* ToWide(const char* text) {
  thread_local char16_t buffer[kWideTextBufferSize];
  NarrowToWide(buffer, text, kWideTextBufferSize);
  return buffer;
}

void InitDisplayGeometry() {
  ScreenWidth = 1024;
  ScreenHeight = 600;
  LegacyText = {};
  for (auto& w : LegacyText.char_widths) w = 0;  // the legacy fonts are never selected
  // Copies ScreenWidth, so it has to come after that is set. Until then the limit is 0 and
  // SetTextCursorX moves nothing.
  LegacyText.right_limit = static_cast<int16_t>(ScreenWidth);
  LegacyText.screen_height = ScreenHeight;
  LegacyText.right_margin = 660;
  LegacyText.left_margin = 132;
  LegacyText.text_origin = 132;
  LegacyText.layout_width = 500;
  InitColourMasks();
  AllocDrawingBuffers();
}

// Only the pointer is kept, so the surface must outlive its use here or be replaced by null first.
void SetLegacyDrawingDc(const TextMeasureSurface* surface) { g_drawing_dc.store(surface); }

const TextMeasureSurface* LegacyDrawingDc() { return g_drawing_dc.load(); }

int GetTextWidth(const char* text) {
  const TextMeasureSurface* dc = LegacyDrawingDc();
  if (dc == nullptr || text == nullptr) return 0;
  char16_t wide[kWideTextBufferSize];
  const size_t n = NarrowToWide(wide, text, kWideTextBufferSize);
  if (n == 0) return 0;
  return dc->TextWidth(std::u16string_view(wide, n));
}

int TruncateToWidth(char* text, int16_t limit) {
  int width = GetTextWidth(text);
  size_t len = std::strlen(text);
  // Measures the whole remaining text again after each cut. At 8 pixels per character and a limit
  // of 50, nine characters (72) shrink to six (48). A negative limit empties the text, and the
  // length test then ends the loop.
  while (width > limit && len > 0) {
    text[--len] = '\0';
    width = GetTextWidth(text);
  }
  return width;
}

int16_t SetTextCursorX(int16_t x) {
  auto cursor = CursorColumn();
  uint16_t old = cursor.load(std::memory_order_relaxed);
  // A failed exchange reloads old, so the test runs again against the column another thread has
  // just set. From column 132, x = 200 moves the cursor and returns 132, while x = 100 leaves it
  // and returns 100.
  while (static_cast<int>(old) < x && x <= LegacyText.right_limit) {
    if (cursor.compare_exchange_weak(old, static_cast<uint16_t>(x), std::memory_order_relaxed))
      return static_cast<int16_t>(old);
  }
  return x;
}

int16_t AdvanceTextCursor(int16_t x) { return SetTextCursorX(x); }

void DrawTextCentred(const char* text, int16_t x) {
  auto cursor = CursorColumn();
  const int c = cursor.load(std::memory_order_relaxed);
  // Splits the space left between cursor and x evenly: cursor 132, x 660 and width 100 leave 428,
  // so the cursor moves by 214 to 346.
  const int moved = c + (x - c - GetTextWidth(text)) / 2;
  cursor.store(static_cast<uint16_t>(moved), std::memory_order_relaxed);
}

void InitColourMasks() {
  // Describes the same layout as MakeColour. The component helpers below use their own constants,
  // so changing these fields does not change them.
  ColourFormat.red_mask = 0xFF;
  ColourFormat.green_mask = 0xFF00;
  ColourFormat.blue_mask = 0xFF0000;
  ColourFormat.red_shift = 0;
  ColourFormat.green_shift = 8;
  ColourFormat.blue_shift = 16;
  ColourFormat.red_bits = ColourFormat.green_bits = ColourFormat.blue_bits = 8;
  ColourFormat.red_max = ColourFormat.green_max = ColourFormat.blue_max = 255;
}

uint8_t ColourRed(uint32_t colour) { return static_cast<uint8_t>(colour & 0xFF); }
uint8_t ColourGreen(uint32_t colour) { return static_cast<uint8_t>((colour >> 8) & 0xFF); }
uint8_t ColourBlue(uint32_t colour) { return static_cast<uint8_t>((colour >> 16) & 0xFF); }

// Clears just this component's byte before setting it; the other components and bits 24-31 stay as
// they were.
void SetColourRed(uint32_t& colour, uint8_t value) { colour = (colour & ~0xFFu) | value; }
void SetColourGreen(uint32_t& colour, uint8_t value) { colour = (colour & ~0xFF00u) | (uint32_t{value} << 8); }
void SetColourBlue(uint32_t& colour, uint8_t value) { colour = (colour & ~0xFF0000u) | (uint32_t{value} << 16); }

uint32_t ScaleColour(uint32_t colour, int16_t factor) {
  auto scale = [factor](int component) {
    // Multiplies before dividing to keep the fraction: 200 x 500 / 1000 gives 100, and 200 x 1500
    // / 1000 gives 300, capped to 255. The largest product, 255 x 32767, fits an int.
    int v = component * factor / 1000;
    if (v > 255) v = 255;
    if (v < 0) v = 0;  // a negative factor gives black, not a wrapped component
    return static_cast<uint32_t>(v);
  };
  return MakeColour(scale(ColourRed(colour)), scale(ColourGreen(colour)), scale(ColourBlue(colour)));
}

void MemFill(void* buffer, size_t length, uint8_t byte) { std::memset(buffer, byte, length); }
