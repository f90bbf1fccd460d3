// Screenshots: the whole screen, as the display shows it, into a numbered
// Windows bitmap "BMPnnnn.bmp" on the storage medium. The status bar's
// screenshot key picks the folder, scans it for the highest number, writes
// the next one and tells the user (SaveScreenshotBmp).
#pragma once
#include <cstdint>

#include "core/setup_records.h"

// The highest screenshot number seen by the last scan, then the number of the
// file being written. The caller sets it to -1 before a scan, so an empty
// folder gives 0 for the first file. UI thread only.
extern int16_t ScreenshotNumber;

// Raises ScreenshotNumber to the highest number among the folder's
// "BMPnnnn.bmp" names (prefix case-sensitive, extension not; four digits read
// back). folder: a narrow path without a trailing backslash. A folder that
// cannot be searched leaves ScreenshotNumber as it was.
void FindLastScreenshotNumber(const char* folder);
// Captures the main window's screen and writes it as an uncompressed bitmap
// (bottom row first, the display's own bits per pixel) to path, replacing an
// existing file. 1 when every step succeeded, else 0 (a partly written file
// stays on the medium).
int SaveScreenBmp(const char* path);

// The two headers at the start of the file.
#pragma pack(push, 1)
struct BmpFileHeader {
  uint16_t Signature;  // "BM"
  uint32_t FileSize;   // 54 + 4 C + W H B / 8
  uint16_t Reserved1;
  uint16_t Reserved2;
  uint32_t PixelOffset;  // 54 + 4 C
};
struct BmpInfoHeader {
  uint32_t HeaderSize;  // 40
  int32_t Width;
  int32_t Height;  // positive: rows stored bottom-up
  uint16_t Planes;
  uint16_t BitsPerPixel;
  uint32_t Compression;  // 0: uncompressed
  uint32_t ImageSize;    // 0
  int32_t XPixelsPerMetre;
  int32_t YPixelsPerMetre;
  uint32_t ColoursUsed;  // C: colour-table entries, 0 above 8 bits per pixel
  uint32_t ColoursImportant;
};
#pragma pack(pop)
static_assert(sizeof(BmpFileHeader) == 14);
QAR_FIELD_AT(BmpFileHeader, FileSize, 2);
QAR_FIELD_AT(BmpFileHeader, PixelOffset, 10);
static_assert(sizeof(BmpInfoHeader) == 40);
QAR_FIELD_AT(BmpInfoHeader, Width, 4);
QAR_FIELD_AT(BmpInfoHeader, Height, 8);
QAR_FIELD_AT(BmpInfoHeader, Planes, 12);
QAR_FIELD_AT(BmpInfoHeader, BitsPerPixel, 14);
QAR_FIELD_AT(BmpInfoHeader, Compression, 16);
QAR_FIELD_AT(BmpInfoHeader, ColoursUsed, 32);
QAR_FIELD_AT(BmpInfoHeader, ColoursImportant, 36);
