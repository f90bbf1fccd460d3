// Texts for the paper: the printer's character codes of the narrow
// (Windows-1252) characters that differ from it. The map is applied once to
// a text: it is not idempotent (232 becomes 138, 138 becomes 181).
#pragma once
#include <cstdint>

uint8_t MapPrinterChar(uint8_t c);
// Maps the NUL-terminated text in place.
void MapPrinterText(char* text);
