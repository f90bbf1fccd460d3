// The older screen layer of the engine. The screen belongs to the XAML pages
// and the chart renderer, so this layer draws nothing; what it keeps is the
// work the rest of the program relies on: narrow/wide text conversion, the
// screen geometry, the pixel width of a text in the main window's font, the
// colour-word helpers and the legacy text cursor.
//
// The routines of the old layer that only drew (texts at the cursor, lines,
// boxes, fonts, pens, check marks, plot and value hooks) are not part of it.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string_view>

// ---- narrow (Windows-1252) and wide (UTF-16) texts ----
// Converts the whole NUL-terminated text into dst, which holds cap units
// (at most cap - 1 characters and the NUL are written); returns the units
// written without the NUL.
size_t NarrowToWide(char16_t* dst, const char* src, size_t cap);
size_t WideToNarrow(const char16_t* src, char* dst, size_t cap);

constexpr size_t kWideTextBufferSize = 256;
// Converts a text of at most 255 characters (longer ones are cut) into the
// calling thread's own wide buffer and returns it; valid until the thread's
// next ToWide call.
const char16_t* ToWide(const char* text);

// ---- screen geometry and the legacy text layout ----
extern uint16_t ScreenWidth;   // 1024 once InitDisplayGeometry ran
extern uint16_t ScreenHeight;  // 600

struct LegacyTextLayout {
  uint16_t cursor_x;         // the text cursor column
  int16_t right_limit;       // = ScreenWidth
  uint16_t left_margin;      // 132
  uint16_t right_margin;     // 660
  uint16_t screen_height;    // copy of ScreenHeight
  uint16_t char_widths[10];  // one per legacy font: no font is ever selected, all 0
  uint16_t text_origin;      // second copy of the left margin, 132
  uint16_t layout_words[3];  // 0
  uint16_t layout_width;     // 500
};
extern LegacyTextLayout LegacyText;

// Sets the geometry and text layout, the colour masks, and allocates the
// chart's drawing buffers. Called once by InitApplication.
void InitDisplayGeometry();

// ---- text width in the main window's font ----
// The surface the legacy layer measures texts on: the renderer's default font
// of the main window. The program entry attaches it just before the user
// interface loop starts; until then every width is 0.
class TextMeasureSurface {
 public:
  virtual ~TextMeasureSurface() = default;
  // Width in pixels of the text, with no maximum width.
  virtual int TextWidth(std::u16string_view text) const = 0;
};
// The attached surface (null before the program entry attaches one).
void SetLegacyDrawingDc(const TextMeasureSurface* surface);
const TextMeasureSurface* LegacyDrawingDc();

// Fixed metrics: every character is the same width (tests, and a stand-in
// until the renderer measures).
class FixedWidthTextMetrics : public TextMeasureSurface {
 public:
  explicit FixedWidthTextMetrics(int char_width) : char_width_(char_width) {}
  int TextWidth(std::u16string_view text) const override { return char_width_ * static_cast<int>(text.size()); }

 private:
  int char_width_;
};

// Width of a text of at most 255 characters; 0 when it cannot be measured.
int GetTextWidth(const char* text);
// Cuts characters from the end until the text is at most limit pixels wide;
// returns the final width.
int TruncateToWidth(char* text, int16_t limit);

// Text cursor: moves to x when cursor < x <= the right limit and returns the
// old column; otherwise changes nothing and returns x.
int16_t SetTextCursorX(int16_t x);
int16_t AdvanceTextCursor(int16_t x);
// Moves the cursor so that the text would be centred before column x; draws
// nothing.
void DrawTextCentred(const char* text, int16_t x);

// The legacy screens' view-hold byte: 1 keeps the network view from being
// drawn again. The legacy screens that would set it take no input, so it
// stays 0 unless a test sets it.
extern std::atomic<uint8_t> LegacyViewHold;

// ---- colour words: red bits 0-7, green 8-15, blue 16-23 ----
struct ColourMasks {
  uint32_t red_mask, green_mask, blue_mask;
  uint8_t red_shift, green_shift, blue_shift;
  uint8_t red_bits, green_bits, blue_bits;
  uint16_t red_max, green_max, blue_max;
};
extern ColourMasks ColourFormat;
void InitColourMasks();

uint8_t ColourRed(uint32_t colour);
uint8_t ColourGreen(uint32_t colour);
uint8_t ColourBlue(uint32_t colour);
void SetColourRed(uint32_t& colour, uint8_t value);
void SetColourGreen(uint32_t& colour, uint8_t value);
void SetColourBlue(uint32_t& colour, uint8_t value);
constexpr uint32_t MakeColour(uint32_t red, uint32_t green, uint32_t blue) {
  return (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
}
// Each component x factor / 1000, capped at 255.
uint32_t ScaleColour(uint32_t colour, int16_t factor);

void MemFill(void* buffer, size_t length, uint8_t byte);
