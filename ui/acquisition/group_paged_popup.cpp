/*
 * Holds the arithmetic between pages, cells and channel numbers, and draws the tabs and cells that
 * the popups share. It keeps no state: the caller holds the current page, gets a new one from
 * PageOfTab and passes the resulting channels to the cell functions. Names, the acquired channels
 * and the module count are read afresh from the shared setup at each call.
 */
#include "ui/acquisition/group_paged_popup.h"

#include <cstring>
#include <string>

#include "acquisition/module_bus.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/acquisition_pages_texts.h"
#include "platform/os/codepage.h"
#include "ui/shell/element_helpers.h"

namespace {

constexpr int kCaptionChild = 0;
constexpr int kFirstTabChild = 1;
// Group index of the special inputs, right after the custom groups 0 and 1.
constexpr uint32_t kSpecialGroup = 2;
constexpr size_t kCellNameChars = 26;
constexpr size_t kLongNameChars = 18;
constexpr float kShortNameFont = 16.0f;
constexpr float kLongNameFont = 12.0f;

void ShowTab(plat::xaml::Grid* tabs, int child, uint32_t group, bool enabled) {
  char name[kGroupNameSize];
  GetGroupName(group, name);
  SetChildText(tabs, child, name);
  EnableChild(tabs, child, enabled ? 1 : 0);
  SetChildOpacity(tabs, child, enabled ? kCellShown : kCellDimmed);
}

}  // namespace

// Steps by 20 on the 10-input model too. Page 3, cell 7 is channel 67; the arguments are not
// checked.
int PageCellChannel(uint32_t page, int cell) { return int(page) * kModuleCells + cell; }

// Page 2, cell 1 is 204 + 8 + 1 = 213.
int PageFunctionChannel(uint32_t page, int cell) { return kFunctionChannelFirst + int(page) * kFunctionCells + cell; }

bool IsChannelNumber(int channel) { return channel >= 0 && channel < kLabelledChannelCount; }

uint32_t PageOfChannel(int channel) {
  if (!IsChannelNumber(channel)) return 0;
  // Splits the two numberings before dividing: 203 / 20 gives page 10, while 209 is a function
  // channel and gives (209 - 204) / 4 = page 1.
  if (channel < kFunctionChannelFirst) return uint32_t(channel / kModuleCells);
  return uint32_t((channel - kFunctionChannelFirst) / kFunctionCells);
}

void WriteGroupsCaption(plat::xaml::Grid* tabs) { SetChildText(tabs, kCaptionChild, GetLangText(TxtGroups)); }

void SetUpGroupTabs(plat::xaml::Grid* tabs, GroupTabs layout, bool write_caption) {
  if (write_caption) WriteGroupsCaption(tabs);
  if (layout == GroupTabs::OneModule) {
    ShowTab(tabs, kFirstTabChild, kFirstModuleGroup, true);
    ShowTab(tabs, kFirstTabChild + 1, kSpecialGroup, true);
    return;
  }
  for (uint32_t k = 0; k <= kSpecialInputsPage; k++) {
    const bool special = k == kSpecialInputsPage;
    // With 3 modules, children 1 to 3 are enabled and 4 to 10 dimmed. Child 11 needs its own test,
    // since k = 10 is not below the count.
    ShowTab(tabs, kFirstTabChild + int(k), special ? kSpecialGroup : kFirstModuleGroup + k, special || k < ModuleCount);
  }
}

int PageOfTab(const plat::xaml::UIElement* tab, GroupTabs layout) {
  // The caption at child 0 becomes -1 and so is no page.
  const int page = GetButtonIndexInParent(tab) - kFirstTabChild;
  if (layout == GroupTabs::OneModule) {
    if (page == 0) return 0;
    // The second tab of this layout is child 2, but its page is 10, not 1.
    return page == 1 ? int(kSpecialInputsPage) : -1;
  }
  return page >= 0 && page <= int(kSpecialInputsPage) ? page : -1;
}

void WriteChannelCellText(plat::xaml::Panel* cells, int cell, int channel) {
  if (!IsChannelNumber(channel)) return;
  const char* name = Setup.ChannelNames[channel];
  // The length is bounded because a name that fills its 26 characters need not end in a zero.
  std::u16string text = plat::Cp1252ToUtf16(std::string(name, strnlen(name, kCellNameChars)));
  text.push_back(u'\0');
  TrimTrailingSpacesW(text.data());
  // The trim works in place on the raw buffer, so the string must be cut to its new length for
  // size() below to count only what is shown.
  text.resize(std::char_traits<char16_t>::length(text.c_str()));
  SetChildTextW(cells, cell, text.c_str());
  // 17 characters still get size 16; 18 get size 12.
  SetChildFontSize(cells, cell, text.size() < kLongNameChars ? kShortNameFont : kLongNameFont);
}

bool IsChannelAcquired(int channel) {
  // The range test has to come first: cast to uint8_t, 256 would pass for channel 0.
  return IsChannelNumber(channel) && ChannelSetHas(Setup.ValidChannels, uint8_t(channel)) != 0;
}

void MarkChannelCell(plat::xaml::Panel* cells, int cell, int channel, bool disable) {
  const bool acquired = IsChannelAcquired(channel);
  SetChildOpacity(cells, cell, acquired ? kCellShown : kCellDimmed);
  // Without disable the cell keeps whatever enabled state it had; with it, an acquired channel is
  // enabled again as well.
  if (disable) EnableChild(cells, cell, acquired ? 1 : 0);
}
