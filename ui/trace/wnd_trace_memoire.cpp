// Wnd_TraceMemoire: the plot of the recorded data on paper (window
// kWndTraceMemoire), opened by the command bars of the time-domain and XY
// pages. It lists the recorded channels and the points each holds, sets the
// paper grid, its line width, the chart title and the channel bounds (the
// fields of the paper chart options window), and starts the plot on the
// background thread; the window stays open while it runs. While it is open
// MemoryPlotWindowOpen is 1 (only its exit key clears it).
#include <cstdio>

#include "acquisition/block_descriptor.h"
#include "chart/memory_plot.h"
#include "core/lang_text.h"
#include "core/texts/acquisition_texts.h"
#include "core/texts/trace_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "recording/file_error_texts.h"
#include "recording/record_loading.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_result.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/trace/paper_options.h"
#include "ui/trace/recorded_channels_text.h"
#include "ui/trace/trace_page.h"

namespace {

using plat::xaml::Grid;

// Children of grdTraceMemoire, by index.
enum PlotChild : int {
  kChannelsText = 2,
  kPointsText = 3,
  kStartKey = 4,
  kFirstGridKind = 7,
  kFirstLineWidth = 11,
  kTitleText = 15,
  kTitleKey = 16,
  kFirstBound = 19,
  kExitKey = 21,
};
constexpr int kHeadingText = 1;  // the text of a heading grid
constexpr size_t kChannelsTextSize = 100;
constexpr size_t kLineSize = 100;
constexpr uint64_t kBytesPerWord = 2;

}  // namespace

class Wnd_TraceMemoire final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  using W = Wnd_TraceMemoire;

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnRadioClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnTitleEntered(Object* sender, BoolChangedEventArgs* args);
  void ShowPoints();

  plat::xaml::Ref<Grid> grdTraceMemoire_, grdEtiquetteTrace_, grdEtiquetteReticule_, grdEtiquetteNomTrace_,
      grdEtiquetteBorne_;
  plat::xaml::Ref<plat::xaml::Button> buttons_[3];  // start, title, exit
  plat::xaml::Ref<plat::xaml::RadioButton> radios_[8];
  PopupResult result_;  // of the text keyboard

  static const ElementBinding kElements[16];
};

const ElementBinding Wnd_TraceMemoire::kElements[16] = {
    Bind<&W::grdTraceMemoire_>("grdTraceMemoire"),           Bind<&W::grdEtiquetteTrace_>("grdEtiquetteTrace"),
    Bind<&W::grdEtiquetteReticule_>("grdEtiquetteReticule"), Bind<&W::grdEtiquetteNomTrace_>("grdEtiquetteNomTrace"),
    Bind<&W::grdEtiquetteBorne_>("grdEtiquetteBorne"),       BindAt<&W::buttons_, 0>("btngrdTraceMemoire_4"),
    BindAt<&W::buttons_, 1>("btngrdTraceMemoire_16"),        BindAt<&W::buttons_, 2>("btngrdTraceMemoire_21"),
    BindAt<&W::radios_, 0>("rbtgrdTraceMemoire_7"),          BindAt<&W::radios_, 1>("rbtgrdTraceMemoire_8"),
    BindAt<&W::radios_, 2>("rbtgrdTraceMemoire_9"),          BindAt<&W::radios_, 3>("rbtgrdTraceMemoire_10"),
    BindAt<&W::radios_, 4>("rbtgrdTraceMemoire_11"),         BindAt<&W::radios_, 5>("rbtgrdTraceMemoire_12"),
    BindAt<&W::radios_, 6>("rbtgrdTraceMemoire_19"),         BindAt<&W::radios_, 7>("rbtgrdTraceMemoire_20"),
};

void Wnd_TraceMemoire::AttachHandlers() {
  AttachLoaded(grdTraceMemoire_.get(), &W::OnGridLoaded);
  for (auto& b : buttons_) AttachClick(b.get(), &W::OnButtonClick);
  for (auto& r : radios_) AttachClick(r.get(), &W::OnRadioClick);
}

HRESULT Wnd_TraceMemoire::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  MemoryPlotWindowOpen = 1;
  Grid* root = grdTraceMemoire_.get();
  SetChildText(grdEtiquetteReticule_.get(), kHeadingText, GetLangText(TxtPaperGrid));
  SetChildText(grdEtiquetteTrace_.get(), kHeadingText, GetLangText(TxtPlotHeading));
  SetChildText(grdEtiquetteNomTrace_.get(), kHeadingText, GetLangText(TxtPaperTitle));
  SetChildText(grdEtiquetteBorne_.get(), kHeadingText, GetLangText(TxtPaperBound));
  SetChildText(root, kStartKey, GetLangText(TxtPlotStart));
  SetChildText(root, kFirstGridKind, GetLangTextItem(TxtPaperWithout, 0));
  SetChildText(root, kFirstGridKind + 1, GetLangTextItem(TxtPaperGridKinds, 0));
  SetChildText(root, kFirstGridKind + 2, GetLangTextItem(TxtPaperGridKinds, 1));
  SetChildText(root, kFirstGridKind + 3, GetLangText(TxtPlotWholeDivisions));
  for (uint8_t w = 0; w < kPaperLineWidths; w++)
    SetChildText(root, kFirstLineWidth + w, GetLangTextItem(TxtPaperLineWidths, w));
  for (uint8_t b = 0; b < 2; b++) SetChildText(root, kFirstBound + b, GetLangTextItem(TxtPaperWithout, b));
  char channels[kChannelsTextSize] = {};
  FormatRecordedChannelsText(channels, sizeof channels);
  SetChildText(root, kChannelsText, channels);
  ShowPoints();
  ShowPaperGrid(root, kFirstGridKind, kFirstLineWidth);
  ShowChartTitle(root, kTitleText);
  ShowChartBoundary(root, kFirstBound);
  return kHrOk;
}

// The record's scans: its data words over the words of a scan (a word is two
// bytes); before any acquisition or record read (no words per scan yet) the
// count is 0.
void Wnd_TraceMemoire::ShowPoints() {
  const uint8_t words = WordsPerScan;
  const int64_t bytes = RecordDataBytes > 0 ? RecordDataBytes : 0;
  char count[32];
  FormatByteSizeText(count, words ? uint64_t(bytes) / kBytesPerWord / words : 0);
  char text[kLineSize];
  std::snprintf(text, sizeof text, "%s %s", count, GetLangText(TxtPointsPerChannel));
  SetChildText(grdTraceMemoire_.get(), kPointsText, text);
}

HRESULT Wnd_TraceMemoire::OnButtonClick(Object* sender, RoutedEventArgs* args) {
  auto* key = dynamic_cast<plat::xaml::Button*>(sender);
  if (!key || !args) return kHrInvalidArg;
  switch (GetButtonIndexInParent(key)) {
    case kStartKey: PostBackgroundCall(&StartMemoryPlot); break;
    case kTitleKey:
      PrepareChartTitleEntry();
      result_.Open(this, kWndTexte, &W::OnTitleEntered);
      break;
    case kExitKey:
      MemoryPlotWindowOpen = 0;
      CloseWindow(1);
      break;
    default: break;
  }
  return kHrOk;
}

HRESULT Wnd_TraceMemoire::OnTitleEntered(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr;
  if (TakeChartTitleEntry()) ShowChartTitle(grdTraceMemoire_.get(), kTitleText);
  return kHrOk;
}

HRESULT Wnd_TraceMemoire::OnRadioClick(Object* sender, RoutedEventArgs* args) {
  auto* radio = dynamic_cast<plat::xaml::RadioButton*>(sender);
  if (!radio || !args) return kHrInvalidArg;
  const int index = GetRadioIndexInParent(radio);
  if (index >= kFirstGridKind && index < kFirstGridKind + kPaperGridKinds)
    StorePaperGridKind(index - kFirstGridKind);
  else if (index >= kFirstLineWidth && index < kFirstLineWidth + kPaperLineWidths)
    StorePaperLineWidth(index - kFirstLineWidth);
  else if (index == kFirstBound || index == kFirstBound + 1)
    StoreChartBoundary(index - kFirstBound);
  else
    return kHrOk;
  ShowPaperGrid(grdTraceMemoire_.get(), kFirstGridKind, kFirstLineWidth);
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_TraceMemoire)
