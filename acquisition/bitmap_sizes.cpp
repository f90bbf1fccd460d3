// The bitmap size table.
#include "acquisition/bitmap_sizes.h"

#include "platform/xaml/image_source.h"
#include "platform/xaml/layout_loader.h"

namespace {

// Entry i gets id 129 + i, the order that MenuBitmapFor relies on; width 0 marks a size not yet
// read.
constexpr std::array<MenuBitmap, kBitmapResourceCount> BuildBitmapTable() {
  std::array<MenuBitmap, kBitmapResourceCount> t{};
  for (int i = 0; i < kBitmapResourceCount; ++i) t[i] = {0, 0, kFirstBitmapResource + i};
  return t;
}

}  // namespace

std::array<MenuBitmap, kBitmapResourceCount> MenuBitmaps = BuildBitmapTable();
uint32_t BitmapLoadCount = 0;

void ResetBitmapSizesState() {
  MenuBitmaps = BuildBitmapTable();
  BitmapLoadCount = 0;
}

MenuBitmap* MenuBitmapFor(uint32_t resource_id) {
  // Checked before the unsigned subtraction, which would wrap for ids below 129. Id 130 gives
  // entry 1, id 261 the last entry, 132.
  if (resource_id < kFirstBitmapResource || resource_id > kLastBitmapResource) return nullptr;
  return &MenuBitmaps[resource_id - kFirstBitmapResource];
}

MenuBitmap* GetBitmapSize(MenuBitmap* entry) {
  if (entry == nullptr || entry->Width != 0) return entry;
  // Counted before the load, so failed attempts count too, while null entries and sizes already
  // read do not.
  ++BitmapLoadCount;
  const auto image = plat::xaml::ResourceImage(QAR_RESOURCE_DIR, static_cast<int>(entry->ResourceId));
  if (!image) return entry;
  entry->Width = static_cast<uint16_t>(image->PixelWidth());
  entry->Height = static_cast<uint16_t>(image->PixelHeight());
  return entry;
}
