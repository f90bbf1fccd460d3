/*
 * Turns the display's colour format into ready-made colour words. Each named colour starts at zero
 * and is packed by MakeColour from the format's red, green and blue maxima, so a colour read
 * before InitPalette has run is 0. The trace table is filled last, because it holds copies of the
 * named colours.
 */
#include "core/palette.h"

#include "core/legacy_draw.h"

uint32_t PaletteBlack, PaletteWhite, PaletteRed, PaletteDarkRed, PaletteGreen, PaletteBlue;
uint32_t PaletteYellow, PaletteCyan, PaletteMagenta, PaletteAzure;
uint32_t PaletteLightRed, PaletteLightGreen, PaletteLightBlue, PaletteLightYellow;
uint32_t PaletteLightCyan, PaletteLightMagenta, PaletteSalmon, PalettePink;
uint32_t PaletteGrey80, PaletteGrey67, PaletteGrey50, PaletteGrey25, PaletteGrey20;
uint32_t TracePalette[kTracePaletteSize];

void InitPalette() {
  // The maxima are read once per call: a later change of ColourFormat leaves the old words in
  // place until InitPalette runs again.
  const uint32_t r = ColourFormat.red_max, g = ColourFormat.green_max, b = ColourFormat.blue_max;
  // Fractions of the maximum, by integer division (255 x 2 / 3 = 170, ...).
  auto part = [](uint32_t max, uint32_t num, uint32_t den) { return max * num / den; };

  PaletteBlack = MakeColour(0, 0, 0);
  PaletteWhite = MakeColour(r, g, b);
  PaletteRed = MakeColour(r, 0, 0);
  PaletteDarkRed = MakeColour(part(r, 2, 3), 0, 0);
  PaletteGreen = MakeColour(0, g, 0);
  PaletteBlue = MakeColour(0, 0, b);
  PaletteYellow = MakeColour(r, g, 0);
  PaletteCyan = MakeColour(0, g, b);
  PaletteMagenta = MakeColour(r, 0, b);
  PaletteAzure = MakeColour(0, part(g, 2, 3), b);
  PaletteLightRed = MakeColour(r, part(g, 1, 2), part(b, 1, 2));
  PaletteLightGreen = MakeColour(part(r, 1, 2), g, part(b, 1, 2));
  PaletteLightBlue = MakeColour(part(r, 1, 2), part(g, 1, 2), b);
  PaletteLightYellow = MakeColour(r, g, part(b, 1, 2));
  PaletteLightCyan = MakeColour(part(r, 1, 2), g, b);
  PaletteLightMagenta = MakeColour(r, part(g, 1, 2), b);
  // Multiplying before dividing keeps the fraction: a maximum of 31 gives 31 x 3 / 5 = 18, where 3
  // / 5 alone would be 0.
  PaletteSalmon = MakeColour(r, part(g, 3, 5), part(b, 3, 5));
  PalettePink = MakeColour(r, part(g, 3, 4), part(b, 3, 4));
  PaletteGrey80 = MakeColour(part(r, 8, 10), part(g, 8, 10), part(b, 8, 10));
  PaletteGrey67 = MakeColour(part(r, 2, 3), part(g, 2, 3), part(b, 2, 3));
  PaletteGrey50 = MakeColour(part(r, 1, 2), part(g, 1, 2), part(b, 1, 2));
  PaletteGrey25 = MakeColour(part(r, 1, 4), part(g, 1, 4), part(b, 1, 4));
  PaletteGrey20 = MakeColour(part(r, 1, 5), part(g, 1, 5), part(b, 1, 5));

  // Must follow the assignments above. Entries 7 and 15 are the same grey and 8 and 14 the same
  // azure, so those channels share a default colour.
  const uint32_t trace[kTracePaletteSize] = {
      PaletteWhite,     PaletteCyan,         PaletteYellow, PaletteGreen,    PaletteBlue,       PaletteMagenta,
      PaletteLightCyan, PaletteGrey50,       PaletteAzure,  PaletteLightRed, PaletteLightGreen, PaletteLightYellow,
      PaletteLightBlue, PaletteLightMagenta, PaletteAzure,  PaletteGrey50,
  };
  for (int i = 0; i < kTracePaletteSize; ++i) TracePalette[i] = trace[i];
}
