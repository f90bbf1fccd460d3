/*
 * Picks a short unit text from a channel's input type and options in the setup, written to the
 * caller's buffer.
 */
#include "recording/record_channels.h"

#include <cstring>

// out needs at least 4 bytes: "V/s" and "ohm" take three characters plus the NUL.
void RecordTypeUnit(const SetupBlock& s, unsigned ch, char* out) {
  out[0] = 0;
  if (ch >= 204) return;
  switch (s.ChannelType[ch]) {
    case 0:
      std::strcpy(out, s.ChannelOption[ch] == 2 ? "V/s" : s.ChannelOption[ch] == 3 ? "Vs" : "V");
      break;
    case 1: std::strcpy(out, "A"); break;
    case 2:
    case 3:
    case 7: {
      const uint8_t u = s.ChannelTempUnit[ch];
      out[0] = '\xB0';
      // Indexes the literal: 1 gives F, while 3 or more falls back to C.
      out[1] = u < 3 ? "CFK"[u] : 'C';
      out[2] = 0;
      break;
    }
    case 4: std::strcpy(out, "Hz"); break;
    case 5: std::strcpy(out, "\xB5S"); break;
    case 6: std::strcpy(out, " "); break;
    case 8: std::strcpy(out, "ohm"); break;
    case 9: std::strcpy(out, "%"); break;
    default: break;
  }
}
