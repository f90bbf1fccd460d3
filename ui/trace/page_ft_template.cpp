// Page_Ft as the go/no-go template editor (page 17): the template bar (the
// template channel and colour, the four margins with their arrows and
// keypads, the save), the margins' captions, the channel of A1..A4 the editor
// shows, and the synthetic test curve drawn in that channel's curve.
#include <cmath>
#include <cstdio>

#include "acquisition/block_descriptor.h"
#include "chart/chart_layout.h"
#include "core/channel_set.h"
#include "core/colour_word.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/trace_texts.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/polyline.h"
#include "recording/gonogo_template.h"
#include "recording/replay_cursors.h"
#include "ui/channels/channel_choice_exchange.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/ui_utilities.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/wnd_num.h"
#include "ui/trace/colour_exchange.h"
#include "ui/trace/page_ft.h"
#include "ui/trace/trace_page.h"

namespace {

using plat::xaml::Grid;

constexpr uint16_t kGrdBoutonsGabarit = FtIndex("grdBoutonsGabarit");

// Children of the template bar.
enum TemplateBarChild : int {
  kTemplateChannel = 0,
  kTemplateColour = 1,
  kTemplateSave = 14,
};
constexpr uint32_t kColourWordMask = 0x00FFFFFFu;  // the setup's colour word: no alpha
constexpr float kTestCurveStep = 25.0f;            // each channel's section is narrower by this

// One margin: its value key (the arrows follow it), keypad legend, limits.
struct Margin {
  uint8_t* value;
  int key;
  const LangText* legend;
  int arrow_high;     // the up arrow stops here
  double entry_low;   // the keypad brings its value within these (a value
  double entry_high;  // that is no number goes to the lower one)
};
const Margin kMargins[] = {
    {&TemplateDeltaX, 2, &TxtFtTemplateDeltaX, 50, 0.0, 50.0},
    {&TemplateDeltaY, 5, &TxtFtTemplateDeltaY, 50, 0.0, 50.0},
    {&TemplateStart, 8, &TxtFtTemplateStart, 99, 0.0, 99.0},
    {&TemplateEnd, 11, &TxtFtTemplateEnd, 99, 1.0, 100.0},
};

// A whole positive number without unit.
void PrepareMarginKeypad() {
  ResetNumPadExchange();
  NumPadExchangeRecord& k = NumPadExchange;
  k.integerEntry = 1;
  k.unsignedEntry = 1;
  k.plainUnit = 1;
  k.hidePrefixKeys = 1;
  k.unitGiven = 1;
  k.unitText[0] = '\0';
}

}  // namespace

HRESULT Page_Ft::OnTemplateButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  PrepareMarginKeypad();
  const int i = GetIndexInParent(sender);
  if (i < 0 || i > kTemplateSave) return kHrOk;
  switch (i) {
    case kTemplateChannel:
      TemplateChannel = CursorChannel;
      ChosenChannel = TemplateChannel;
      OpenForResult(kWndChoixVoie, &Page_Ft::OnTemplateChannelClosed);
      return kHrOk;
    case kTemplateColour:
      ColorToArgb(Setup.ChartColour4E7C, &ColourExchange);
      OpenForResult(kWndCouleur, &Page_Ft::OnTemplateColourClosed);
      return kHrOk;
    case kTemplateSave:
      // A save that failed has said why: it is not said to be saved.
      if (SaveGoNoGoTemplateAndRebuild() != 0) return kHrOk;
      InfoWindowClosable = 1;
      ShowInfo(GetLangText(TxtFtTemplateSaved));
      return kHrOk;
    default: break;
  }
  static constexpr ResultHandler kEntered[] = {&Page_Ft::OnTemplateDeltaXEntered, &Page_Ft::OnTemplateDeltaYEntered,
                                               &Page_Ft::OnTemplateStartEntered, &Page_Ft::OnTemplateEndEntered};
  for (int m = 0; m < static_cast<int>(std::size(kMargins)); m++) {
    const Margin& margin = kMargins[m];
    if (i == margin.key) {
      std::snprintf(NumPadExchange.legend, sizeof NumPadExchange.legend, "%s", GetLangText(*margin.legend));
      NumPadExchange.value = *margin.value;
      OpenForResult(kWndNum, kEntered[m]);
      return kHrOk;
    }
    if (i == margin.key + 1 || i == margin.key + 2) {
      uint8_t& v = *margin.value;
      if (i == margin.key + 1 && v > 0) v--;
      if (i == margin.key + 2 && v < margin.arrow_high) v++;
      // Also when nothing changed.
      ShowTemplateMargins();
      RebuildGoNoGoTemplateFromPage();
      return kHrOk;
    }
  }
  return kHrOk;
}

HRESULT Page_Ft::TakeTemplateMargin(Object* sender, BoolChangedEventArgs* args, int m) {
  if (!TakeResult(sender, args)) return kHrFail;
  if (NumPadExchange.accepted != 1) return kHrOk;
  const Margin& margin = kMargins[m];
  double v = NumPadExchange.value;
  if (!(v >= margin.entry_low)) v = margin.entry_low;
  if (v > margin.entry_high) v = margin.entry_high;
  *margin.value = static_cast<uint8_t>(TruncateToU32(v) & 0xFFu);
  RebuildGoNoGoTemplateFromPage();
  ShowTemplateMargins();
  return kHrOk;
}

HRESULT Page_Ft::OnTemplateDeltaXEntered(Object* sender, BoolChangedEventArgs* args) {
  return TakeTemplateMargin(sender, args, 0);
}
HRESULT Page_Ft::OnTemplateDeltaYEntered(Object* sender, BoolChangedEventArgs* args) {
  return TakeTemplateMargin(sender, args, 1);
}
HRESULT Page_Ft::OnTemplateStartEntered(Object* sender, BoolChangedEventArgs* args) {
  return TakeTemplateMargin(sender, args, 2);
}
HRESULT Page_Ft::OnTemplateEndEntered(Object* sender, BoolChangedEventArgs* args) {
  return TakeTemplateMargin(sender, args, 3);
}

HRESULT Page_Ft::OnTemplateChannelClosed(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  TemplateChannel = ChosenChannel;
  RebuildGoNoGoTemplate();
  FillChannelScales(-1);
  return kHrOk;
}

HRESULT Page_Ft::OnTemplateColourClosed(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  // The window hands back 0xAARRGGBB; the setup keeps the colour word.
  const uint32_t word = ColorToArgb(ColourExchange) & kColourWordMask;
  SetConfigU32Locked(&Setup.ChartColour4E7C, word);
  SetBrushColor(word, TemplateBrush.get());
  CommitConfig();
  ShowNoTemplateOrRebuild();
  return kHrOk;
}

// ---- the editor's view ----

void Page_Ft::ShowTemplateMargins() {
  auto* const bar = Get<Grid>(kGrdBoutonsGabarit);
  for (const Margin& margin : kMargins) {
    char caption[8];
    std::snprintf(caption, sizeof caption, "%d", *margin.value);
    SetChildText(bar, margin.key, caption);
  }
}

void Page_Ft::SelectTemplateViewChannel() {
  const ChannelSet& block = CurrentBlock.BlockChannels.Set;
  if (TemplateViewChannel < 256 && ChannelSetTest(block, static_cast<uint8_t>(TemplateViewChannel))) return;
  for (uint32_t c = 0; c < kTemplateViewChannels; c++) {
    if (ChannelSetTest(block, static_cast<uint8_t>(c))) {
      TemplateViewChannel = c;
      return;
    }
  }
}

// A flat line at two thirds of the height; between x0 and x1 a damped
// oscillation that starts at x0 (a third of the height there, where the
// quotient has no value) and decays to the right.
void Page_Ft::DrawTemplateTestCurve() {
  const float w = TraceArea.FtWidth, h = TraceArea.FtHeight;
  const uint32_t k = TemplateViewChannel;
  if (w == 0.0f || k >= kTemplateViewChannels) return;
  const float x0 = w / 3.0f + kTestCurveStep * static_cast<float>(k);
  const float x1 = 2.0f * w / 3.0f - kTestCurveStep * static_cast<float>(k);
  plat::xaml::PointCollection* const points = CurvePoints[k].get();
  if (!points) return;
  points->Clear();
  for (int i = 0; static_cast<float>(i) < w; i++) {
    const float x = static_cast<float>(i);
    float y = 2.0f * h / 3.0f;
    if (!(x < x0 || x > x1))
      y = x == x0 ? h / 3.0f : h / 3.0f + (h / 30.0f) * static_cast<float>(std::sin(static_cast<double>(i))) / (x - x0);
    points->Add(plat::xaml::Point{x, y});
  }
  if (plat::xaml::Polyline* curve = CurvePolylines[k].get()) curve->SetPoints(points);
}
