// What the group-paged channel popups share: the channels shown one module
// at a time, with a row of group tabs to turn the pages.
//
// Pages: page p = 0..9 is module p (letter A + p): cell i (0..19) is channel
// 20p + i and function cell j (0..3) channel 204 + 4p + j. Page 10 is the
// special inputs: cells 0..3 are channels 200..203, no function cells. On
// the 10-input model a module page shows only its cells 0..9.
//
// Tabs: the grid "grdGroupeOngletVoie" holds a caption at child 0, then the
// module tabs and the special-inputs tab. The 20-input layouts hold ten
// module tabs (children 1..10, "A1-A20" .. "J1-J20") and the special tab
// at child 11; the 10-input layouts one module tab at child 1 ("A1-A10")
// and the special tab at child 2.
#pragma once
#include <cstdint>

#include "platform/xaml/grid.h"
#include "platform/xaml/panel.h"

enum class GroupTabs : uint8_t {
  TenModules,  // the 20-input layouts: a tab per module, fitted ones enabled
  OneModule,   // the 10-input layouts: module A and the special inputs
};

constexpr uint32_t kModulePages = 10;
constexpr uint32_t kSpecialInputsPage = 10;
constexpr int kModuleCells = 20;  // cells of a 20-input module page
constexpr int kTenInputCells = 10;
constexpr int kSpecialInputCells = 4;
constexpr int kFunctionCells = 4;
constexpr float kCellShown = 1.0f;
constexpr float kCellDimmed = 0.3f;

// The channel of a cell or of a function cell of a page.
int PageCellChannel(uint32_t page, int cell);
int PageFunctionChannel(uint32_t page, int cell);
// The page that holds a channel 0..243 (page 10 for 200..203, the module's
// page for a function channel); 0 for any other value.
uint32_t PageOfChannel(int channel);
// Whether a value is a channel of the numbering (0..243).
bool IsChannelNumber(int channel);

// Sets the tabs up on load: the caption in the language (unless
// write_caption is false: the layout's stays), each tab's group name, and the
// fitted modules' tabs (every tab of the 10-input layouts) and the special tab
// enabled at full opacity, the other module tabs disabled at 0.3.
void SetUpGroupTabs(plat::xaml::Grid* tabs, GroupTabs layout, bool write_caption = true);
// The caption child alone: "Groupes" in the language.
void WriteGroupsCaption(plat::xaml::Grid* tabs);
// The page of a pressed tab (a child of the tabs grid), or -1 when the
// element is no tab there.
int PageOfTab(const plat::xaml::UIElement* tab, GroupTabs layout);

// The cell's text: the channel's name (at most 26 characters, trailing
// blanks removed), at font size 16 below 18 characters, else 12.
void WriteChannelCellText(plat::xaml::Panel* cells, int cell, int channel);
// Whether the popups offer the channel: ChannelSetHas in ValidChannels
// (function channels only while the function channels are on).
bool IsChannelAcquired(int channel);
// A cell drawn at full opacity for an acquired channel, else dimmed to 0.3
// and, when disable is set, not touchable.
void MarkChannelCell(plat::xaml::Panel* cells, int cell, int channel, bool disable);
