/*
 * Shows the paper grid, title and bounds settings from Setup in a window's child elements and
 * writes the user's choices back. Each store changes its field through a locked setter, then
 * queues CommitConfig as a background call. The title makes a round trip through the text
 * keyboard's exchange: PrepareChartTitleEntry fills it before the entry, TakeChartTitleEntry reads
 * it once the keyboard has closed.
 */
#include "ui/trace/paper_options.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/trace_texts.h"
#include "platform/os/codepage.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/text_pad_exchange.h"

static_assert(sizeof Setup.ChartTitle == kChartTitleChars, "the title is followed by its NUL byte");

namespace {
void Commit() { PostBackgroundCall(&CommitConfig); }
}  // namespace

void ShowPaperGrid(plat::xaml::Grid* root, int first_kind, int first_width) {
  // Read once, so the range check and the radio index use the same value. A kind of 2 checks
  // first_kind + 2 and shows both widths; 0 hides them.
  const uint8_t kind = Shared(Setup.GraticuleMode);
  if (kind < kPaperGridKinds) SetChildChecked(root, first_kind + kind, 1);
  const uint8_t shown = kind != 0 ? 1 : 0;
  for (int w = 0; w < kPaperLineWidths; w++) ShowChild(root, first_width + w, shown);
  const uint8_t width = Shared(Setup.GraticuleOn);
  if (shown && width < kPaperLineWidths) SetChildChecked(root, first_width + width, 1);
}

void ShowChartTitle(plat::xaml::Grid* root, int child) {
  // A title of 124 characters fills the field with no NUL inside it, so the length is bounded.
  const std::string title(Setup.ChartTitle, strnlen(Setup.ChartTitle, kChartTitleChars));
  SetChildText(root, child, title.c_str());
}

void ShowChartBoundary(plat::xaml::Grid* root, int first) {
  const uint8_t on = Shared(Setup.ChartBoundaryOn);
  if (on <= 1) SetChildChecked(root, first + on, 1);
}

void StorePaperGridKind(int kind) {
  SetConfigByteLocked(&Setup.GraticuleMode, kind);
  Commit();
}

void StorePaperLineWidth(int width) {
  SetConfigByteLocked(&Setup.GraticuleOn, width);
  Commit();
}

void StoreChartBoundary(int on) {
  SetConfigByteLocked(&Setup.ChartBoundaryOn, on);
  Commit();
}

void PrepareChartTitleEntry() {
  char title[kChartTitleChars + 1] = {};
  std::memcpy(title, Setup.ChartTitle, strnlen(Setup.ChartTitle, kChartTitleChars));
  TrimTrailingSpaces(title);
  PrepareTextKeyboard(GetLangText(TxtPaperTitle), title, kChartTitleChars);
}

bool TakeChartTitleEntry() {
  if (TextPadExchange.accepted != 1) return false;
  const char16_t* typed = TextPadExchange.text;
  const size_t n = std::find(typed, typed + kChartTitleChars, u'\0') - typed;
  const std::string narrow = plat::Utf16ToCp1252(std::u16string_view(typed, n));
  // Zero-filled, so a shorter title also wipes the tail of a longer one it replaces.
  char title[kChartTitleChars + 1] = {};
  std::memcpy(title, narrow.data(), std::min<size_t>(narrow.size(), kChartTitleChars));
  CopyConfigLocked(Setup.ChartTitle, title, sizeof title);
  Commit();
  return true;
}
