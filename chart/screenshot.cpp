#include "chart/screenshot.h"

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "platform/screen/screen.h"
#include "platform/xaml/visual_host.h"
#include "ui/shell/app_shell.h"

int16_t ScreenshotNumber = -1;

namespace {

constexpr size_t kMaxNameLength = 20;
constexpr size_t kMinNameLength = 4;
constexpr uint16_t kBmpSignature = 0x4D42;  // "BM"
constexpr uint32_t kHeadersSize = sizeof(BmpFileHeader) + sizeof(BmpInfoHeader);

// The screen of the main window as the display holds it: its size, its bits
// per pixel and its pixels (0xAARRGGBB words, top row first).
struct ScreenCapture {
  int32_t width = 0;
  int32_t height = 0;
  uint16_t bits = 0;
  std::vector<uint32_t> pixels;
};

bool CaptureMainWindow(ScreenCapture* out) {
  plat::xaml::VisualHost* host = plat::xaml::VisualHost::Current();
  if (!host || !MainWindow || host->Window() != MainWindow.load()) return false;
  out->width = plat::screen::kWidth;
  out->height = plat::screen::kHeight;
  out->bits = 32;
  return host->CaptureFrame(&out->pixels) && out->pixels.size() == size_t(out->width) * size_t(out->height);
}

bool WriteAll(plat::FileHandle file, const void* data, uint32_t count) {
  uint32_t written = 0;
  return plat::WriteFile(file, data, count, &written) && written == count;
}

}  // namespace

void FindLastScreenshotNumber(const char* folder) {
  const std::u16string pattern = plat::Cp1252ToUtf16(std::string(folder ? folder : "") + "\\*");
  plat::FindData entry;
  const plat::FindHandle find = plat::FindFirstFile(std::u16string_view(pattern), &entry);
  if (find == plat::kInvalidFind) return;
  do {
    if (entry.name.size() > kMaxNameLength || entry.name.size() < kMinNameLength) continue;
    std::string name = plat::Utf16ToCp1252(entry.name);
    if (!plat::EqualsNoCase(plat::Cp1252ToUtf16(name.substr(name.size() - 4)), u".bmp")) continue;
    // "BMP" then the number in the next four characters (leading digits).
    name.resize(std::min<size_t>(name.size(), 7));
    if (name.compare(0, 3, "BMP") != 0) continue;
    const int16_t number = static_cast<int16_t>(std::atoi(name.c_str() + 3));
    if (number > ScreenshotNumber) ScreenshotNumber = number;
  } while (plat::FindNextFile(find, &entry));
  plat::FindClose(find);
}

int SaveScreenBmp(const char* path) {
  ScreenCapture screen;
  if (!path || !CaptureMainWindow(&screen)) return 0;
  // Above 8 bits per pixel there is no colour table.
  const uint32_t colours = 0;
  const uint32_t pixel_bytes = uint32_t(screen.width) * uint32_t(screen.height) * screen.bits / 8;
  BmpFileHeader file_header{};
  file_header.Signature = kBmpSignature;
  file_header.PixelOffset = kHeadersSize + 4 * colours;
  file_header.FileSize = file_header.PixelOffset + pixel_bytes;
  BmpInfoHeader info{};
  info.HeaderSize = sizeof(BmpInfoHeader);
  info.Width = screen.width;
  info.Height = screen.height;
  info.Planes = 1;
  info.BitsPerPixel = screen.bits;
  info.ColoursUsed = colours;

  const plat::FileHandle file = plat::OpenFile(std::string_view(path), plat::OpenMode::CreateAlways);
  if (file == plat::kInvalidFile) return 0;
  bool ok = WriteAll(file, &file_header, sizeof file_header) && WriteAll(file, &info, sizeof info);
  // Bottom row first. A 32-bit word 0xAARRGGBB lies in memory as blue,
  // green, red, alpha: the bitmap's own order.
  const uint32_t row_bytes = uint32_t(screen.width) * 4;
  for (int32_t y = screen.height - 1; ok && y >= 0; y--)
    ok = WriteAll(file, screen.pixels.data() + size_t(y) * size_t(screen.width), row_bytes);
  if (!plat::CloseFile(file)) ok = false;
  return ok ? 1 : 0;
}
