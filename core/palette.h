// The named colours of the program and the 16 default trace colours, computed
// once at start-up (InitPalette, after InitColourMasks and before the setup is
// loaded, whose defaults take them).
#pragma once
#include <cstdint>

extern uint32_t PaletteBlack, PaletteWhite, PaletteRed, PaletteDarkRed, PaletteGreen, PaletteBlue;
extern uint32_t PaletteYellow, PaletteCyan, PaletteMagenta, PaletteAzure;
extern uint32_t PaletteLightRed, PaletteLightGreen, PaletteLightBlue, PaletteLightYellow;
extern uint32_t PaletteLightCyan, PaletteLightMagenta, PaletteSalmon, PalettePink;
extern uint32_t PaletteGrey80, PaletteGrey67, PaletteGrey50, PaletteGrey25, PaletteGrey20;

constexpr int kTracePaletteSize = 16;
// The default trace colour of channel n is TracePalette[n % 16].
extern uint32_t TracePalette[kTracePaletteSize];

void InitPalette();
