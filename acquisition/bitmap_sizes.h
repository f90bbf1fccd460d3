// The sizes of the program's bitmap resources that the status zone, the
// mode banners and the menu items place: read from the resource the first
// time they are needed and kept in the picture's descriptor. (The pictures
// themselves are drawn through the legacy drawing layer, which draws
// nothing; only the sizes take part in the layout.)
#pragma once
#include <array>
#include <cstdint>

#include "core/setup_records.h"

#pragma pack(push, 1)
struct MenuBitmap {
  uint16_t Width;  // pixels; 0 until the size has been read
  uint16_t Height;
  uint32_t ResourceId;  // bitmap resource 129..261 of the program
};
#pragma pack(pop)
static_assert(sizeof(MenuBitmap) == 8);
QAR_FIELD_AT(MenuBitmap, Width, 0);
QAR_FIELD_AT(MenuBitmap, Height, 2);
QAR_FIELD_AT(MenuBitmap, ResourceId, 4);

constexpr uint32_t kFirstBitmapResource = 129;
constexpr uint32_t kLastBitmapResource = 261;
constexpr int kBitmapResourceCount = kLastBitmapResource - kFirstBitmapResource + 1;

// One descriptor per bitmap resource of the program: the menu records, the
// status zone and the banners that show the same picture share its entry.
extern std::array<MenuBitmap, kBitmapResourceCount> MenuBitmaps;
// The table's entry of a resource id (null outside 129..261).
MenuBitmap* MenuBitmapFor(uint32_t resource_id);

// Makes the entry's width and height valid; a picture that cannot be loaded
// keeps width 0, so the next call tries again. Returns the entry.
MenuBitmap* GetBitmapSize(MenuBitmap* entry);
// Resource loads made by GetBitmapSize (tests).
extern uint32_t BitmapLoadCount;
// Every size unread again and no load counted (tests).
void ResetBitmapSizesState();
