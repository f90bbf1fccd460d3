#include "core/palette.h"

#include "core/legacy_draw.h"

uint32_t PaletteBlack, PaletteWhite, PaletteRed, PaletteDarkRed, PaletteGreen, PaletteBlue;
uint32_t PaletteYellow, PaletteCyan, PaletteMagenta, PaletteAzure;
uint32_t PaletteLightRed, PaletteLightGreen, PaletteLightBlue, PaletteLightYellow;
uint32_t PaletteLightCyan, PaletteLightMagenta, PaletteSalmon, PalettePink;
uint32_t PaletteGrey80, PaletteGrey67, PaletteGrey50, PaletteGrey25, PaletteGrey20;
uint32_t TracePalette[kTracePaletteSize];

void InitPalette() {
  const uint32_t r = ColourFormat.red_max, g = ColourFormat.green_max, b = ColourFormat.blue_max;
  auto rgb = [](uint32_t red, uint32_t green, uint32_t blue) { return red + green * 256 + blue * 65536; };
  // Fractions of the maximum, by integer division (255 x 2 / 3 = 170, ...).
  auto part = [](uint32_t max, uint32_t num, uint32_t den) { return max * num / den; };

  PaletteBlack = rgb(0, 0, 0);
  PaletteWhite = rgb(r, g, b);
  PaletteRed = rgb(r, 0, 0);
  PaletteDarkRed = rgb(part(r, 2, 3), 0, 0);
  PaletteGreen = rgb(0, g, 0);
  PaletteBlue = rgb(0, 0, b);
  PaletteYellow = rgb(r, g, 0);
  PaletteCyan = rgb(0, g, b);
  PaletteMagenta = rgb(r, 0, b);
  PaletteAzure = rgb(0, part(g, 2, 3), b);
  PaletteLightRed = rgb(r, part(g, 1, 2), part(b, 1, 2));
  PaletteLightGreen = rgb(part(r, 1, 2), g, part(b, 1, 2));
  PaletteLightBlue = rgb(part(r, 1, 2), part(g, 1, 2), b);
  PaletteLightYellow = rgb(r, g, part(b, 1, 2));
  PaletteLightCyan = rgb(part(r, 1, 2), g, b);
  PaletteLightMagenta = rgb(r, part(g, 1, 2), b);
  PaletteSalmon = rgb(r, part(g, 3, 5), part(b, 3, 5));
  PalettePink = rgb(r, part(g, 3, 4), part(b, 3, 4));
  PaletteGrey80 = rgb(part(r, 8, 10), part(g, 8, 10), part(b, 8, 10));
  PaletteGrey67 = rgb(part(r, 2, 3), part(g, 2, 3), part(b, 2, 3));
  PaletteGrey50 = rgb(part(r, 1, 2), part(g, 1, 2), part(b, 1, 2));
  PaletteGrey25 = rgb(part(r, 1, 4), part(g, 1, 4), part(b, 1, 4));
  PaletteGrey20 = rgb(part(r, 1, 5), part(g, 1, 5), part(b, 1, 5));

  const uint32_t trace[kTracePaletteSize] = {
      PaletteWhite,   PaletteCyan,     PaletteYellow,     PaletteGreen,       PaletteBlue,      PaletteMagenta,
      PaletteLightCyan, PaletteGrey50, PaletteAzure,      PaletteLightRed,    PaletteLightGreen, PaletteLightYellow,
      PaletteLightBlue, PaletteLightMagenta, PaletteAzure, PaletteGrey50,
  };
  for (int i = 0; i < kTracePaletteSize; ++i) TracePalette[i] = trace[i];
}
