// The IEEE 488.2 common commands ("*IDN?", "*STB?", "*ESE", ...) and the
// status queries (ERRor, SRQ_ENABLE, SRQ_TYPE). The "?" forms of the common
// commands answer through their sibling entry, which takes one parameter.
#pragma once
#include <cstdint>

// Entries that the "?" forms name in their reply lists.
constexpr uint8_t kEntryIdn = 142;
constexpr uint8_t kEntryOpt = 144;
constexpr uint8_t kEntryStb = 148;
constexpr uint8_t kEntrySre = 150;
constexpr uint8_t kEntryEsr = 152;
constexpr uint8_t kEntryEse = 154;
constexpr uint8_t kEntryPre = 156;
constexpr uint8_t kEntryIst = 158;
constexpr uint8_t kEntryTst = 160;

// The identification text: product banner, firmware version, serial number.
void FormatIdentification(char* out, unsigned size);
