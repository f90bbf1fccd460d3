/*
 * Covers the drawing helpers: screen geometry, conversion between 8-bit and wide text, text
 * measurement, the text cursor, colour words and the palette. They share global state, so order
 * matters: the geometry sets the limits the cursor is checked against, and widths stay 0 until a
 * drawing context is attached. The fixture attaches one with fixed metrics, which makes each width
 * a plain multiple of seven.
 */
#include "core/legacy_draw.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <thread>

#include "core/palette.h"

namespace {

// Attaches fixed metrics (7 px a character) for one test.
class MeasuredText : public ::testing::Test {
 protected:
  void SetUp() override {
    InitDisplayGeometry();
    SetLegacyDrawingDc(&metrics_);
  }
  // Detached because metrics_ is destroyed with the fixture and the global pointer would outlive
  // it.
  void TearDown() override { SetLegacyDrawingDc(nullptr); }
  FixedWidthTextMetrics metrics_{7};
};

TEST(LegacyDraw, GeometryAndLayoutAtStartUp) {
  InitDisplayGeometry();
  EXPECT_EQ(ScreenWidth, 1024);
  EXPECT_EQ(ScreenHeight, 600);
  EXPECT_EQ(LegacyText.right_limit, 1024);
  EXPECT_EQ(LegacyText.left_margin, 132);
  EXPECT_EQ(LegacyText.right_margin, 660);
  // Red is the lowest byte of a colour word, green the next and blue starts at bit 16, so a word
  // reads 0xBBGGRR.
  EXPECT_EQ(ColourFormat.green_mask, 0xFF00u);
  EXPECT_EQ(ColourFormat.blue_shift, 16);
  EXPECT_EQ(ColourFormat.red_max, 255);
}

TEST(LegacyDraw, ToWideConvertsIntoAPerThreadBuffer) {
  // 255 characters are the longest text that passes whole; the 400 below are cut to the same
  // length.
  const std::string path(255, 'a');
  const char16_t* w = ToWide(path.c_str());
  EXPECT_EQ(std::u16string(w).size(), 255u);
  // Longer texts are cut to the buffer, never written past it.
  const std::string longer(400, 'b');
  EXPECT_EQ(std::u16string(ToWide(longer.c_str())).size(), 255u);
  // The next call on the same thread overwrites the buffer...
  const char16_t* again = ToWide("\\SD card\\caf\xE9");
  // Both calls return the same address, so an earlier result has changed by now. A caller that
  // needs two texts must copy the first.
  EXPECT_EQ(again, w);
  EXPECT_EQ(std::u16string(again), u"\\SD card\\caf\u00E9");
  // ...and another thread's conversion does not.
  std::thread([] { ToWide("other thread"); }).join();
  EXPECT_EQ(std::u16string(again), u"\\SD card\\caf\u00E9");
  // In paths the byte 0x92 stays what the code page makes of it.
  EXPECT_EQ(ToWide("\x92")[0], u'\u2019');
}

TEST(LegacyDraw, NarrowWideRoundTripIsBounded) {
  char16_t wide[4];
  // Four characters go into four places, one of which the end mark needs, so "C" is dropped and 3
  // returned. The literal is split because "C" would be read as a hex digit of \xB0.
  EXPECT_EQ(NarrowToWide(wide,
                         "\xB5V\xB0"
                         "C",
                         4),
            3u);
  EXPECT_EQ(std::u16string(wide), u"\u00B5V\u00B0");
  char narrow[8];
  EXPECT_EQ(WideToNarrow(u"\u00B1\u00B2x", narrow, sizeof narrow), 3u);
  EXPECT_STREQ(narrow, "\xB1\xB2x");
}

TEST(LegacyDraw, WidthIsZeroBeforeTheMainWindowsContextExists) {
  SetLegacyDrawingDc(nullptr);
  EXPECT_EQ(GetTextWidth("U1 :231.2 mV"), 0);
  char t[] = "abc";
  // Without a context nothing can be measured and the text is left alone; with one, the same limit
  // of 0 empties it.
  EXPECT_EQ(TruncateToWidth(t, 0), 0);
  EXPECT_STREQ(t, "abc");
}

TEST_F(MeasuredText, WidthAndTruncation) {
  EXPECT_EQ(GetTextWidth(""), 0);
  EXPECT_EQ(GetTextWidth("U1 :231.2 mV"), 12 * 7);
  char t[] = "Fonctions Logiques";
  // 60 / 7 leaves room for eight characters, which take 56 pixels.
  EXPECT_EQ(TruncateToWidth(t, 60), 56);
  EXPECT_STREQ(t, "Fonction");
  char z[] = "abc";
  EXPECT_EQ(TruncateToWidth(z, 0), 0);
  EXPECT_STREQ(z, "");
}

TEST_F(MeasuredText, CursorMovesOnlyRightAndWithinTheLimit) {
  LegacyText.cursor_x = 100;
  // The rows run in order and pass the cursor on. A position at or left of it, or beyond 1024,
  // comes back unchanged and moves nothing. An accepted one returns the old cursor: 300 gives 100,
  // then 1024 gives 300.
  struct Case {
    int16_t x;
    int16_t result;
    uint16_t cursor_after;
  } cases[] = {{50, 50, 100}, {100, 100, 100}, {1025, 1025, 100}, {300, 100, 300}, {1024, 300, 1024}};
  for (const auto& c : cases) {
    EXPECT_EQ(AdvanceTextCursor(c.x), c.result) << c.x;
    EXPECT_EQ(LegacyText.cursor_x, c.cursor_after) << c.x;
  }
  // Set again because the rows above leave the cursor at the right limit.
  LegacyText.cursor_x = 100;
  DrawTextCentred("abcd", 200);  // 100 + (200 - 100 - 28) / 2
  EXPECT_EQ(LegacyText.cursor_x, 136);
}

TEST(ColourWords, ComponentsAndScaling) {
  uint32_t white = MakeColour(255, 255, 255);
  // The setters change the variable they are given, and only the byte of their own component.
  SetColourGreen(white, 0);
  EXPECT_EQ(ColourRed(white), 255);
  EXPECT_EQ(ColourGreen(white), 0);
  EXPECT_EQ(ColourBlue(white), 255);
  uint32_t c = 0;
  SetColourBlue(c, 0x12);
  SetColourRed(c, 0x34);
  EXPECT_EQ(c, 0x120034u);

  // The factor is in thousandths. 200 * 1500 / 1000 = 300 is capped at 255, and 3 * 500 / 1000 is
  // cut to 1. A negative factor gives black, and the top byte of the input is dropped.
  struct Case {
    uint32_t in;
    int16_t factor;
    uint32_t out;
  } cases[] = {
      {MakeColour(200, 100, 0), 1500, MakeColour(255, 150, 0)},
      {MakeColour(200, 100, 3), 500, MakeColour(100, 50, 1)},
      {MakeColour(200, 100, 50), 2000, MakeColour(255, 200, 100)},
      {MakeColour(10, 20, 30), 0, 0},
      {MakeColour(10, 20, 30), -1000, 0},
      {0xFF000000u | MakeColour(1, 2, 3), 1000, MakeColour(1, 2, 3)},
  };
  for (const auto& k : cases) EXPECT_EQ(ScaleColour(k.in, k.factor), k.out) << k.factor;

  unsigned char buf[8] = {};
  // The count comes before the value, the reverse of memset.
  MemFill(buf, 5, 0xAB);
  EXPECT_EQ(buf[4], 0xAB);
  EXPECT_EQ(buf[5], 0);
}

TEST(Palette, BaseColoursAndTraceColours) {
  InitColourMasks();
  InitPalette();
  // The expected values go through MakeColour, so the table does not depend on the byte order of a
  // colour word.
  struct Case {
    const char* name;
    uint32_t colour;
    int r, g, b;
  } cases[] = {
      {"Black", PaletteBlack, 0, 0, 0},
      {"White", PaletteWhite, 255, 255, 255},
      {"Red", PaletteRed, 255, 0, 0},
      {"DarkRed", PaletteDarkRed, 170, 0, 0},
      {"Green", PaletteGreen, 0, 255, 0},
      {"Blue", PaletteBlue, 0, 0, 255},
      {"Yellow", PaletteYellow, 255, 255, 0},
      {"Cyan", PaletteCyan, 0, 255, 255},
      {"Magenta", PaletteMagenta, 255, 0, 255},
      {"Azure", PaletteAzure, 0, 170, 255},
      {"LightRed", PaletteLightRed, 255, 127, 127},
      {"LightGreen", PaletteLightGreen, 127, 255, 127},
      {"LightBlue", PaletteLightBlue, 127, 127, 255},
      {"LightYellow", PaletteLightYellow, 255, 255, 127},
      {"LightCyan", PaletteLightCyan, 127, 255, 255},
      {"LightMagenta", PaletteLightMagenta, 255, 127, 255},
      {"Salmon", PaletteSalmon, 255, 153, 153},
      {"Pink", PalettePink, 255, 191, 191},
      {"Grey80", PaletteGrey80, 204, 204, 204},
      {"Grey67", PaletteGrey67, 170, 170, 170},
      {"Grey50", PaletteGrey50, 127, 127, 127},
      {"Grey25", PaletteGrey25, 63, 63, 63},
      {"Grey20", PaletteGrey20, 51, 51, 51},
  };
  for (const auto& c : cases) EXPECT_EQ(c.colour, MakeColour(c.r, c.g, c.b)) << c.name;

  const uint32_t trace[16] = {PaletteWhite,     PaletteCyan,         PaletteYellow,     PaletteGreen,
                              PaletteBlue,      PaletteMagenta,      PaletteLightCyan,  PaletteGrey50,
                              PaletteAzure,     PaletteLightRed,     PaletteLightGreen, PaletteLightYellow,
                              PaletteLightBlue, PaletteLightMagenta, PaletteAzure,      PaletteGrey50};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(TracePalette[i], trace[i]) << i;
  // Azure and Grey50 each fill two slots, so the 16 slots hold 14 different colours and two traces
  // can look alike.
  EXPECT_EQ(TracePalette[8], TracePalette[14]);
  EXPECT_EQ(TracePalette[7], TracePalette[15]);
  // Channel numbers beyond the palette wrap: 17 % 16 = 1.
  EXPECT_EQ(TracePalette[17 % kTracePaletteSize], PaletteCyan);  // channel 17
}

}  // namespace
