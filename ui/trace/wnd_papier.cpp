// Wnd_Papier: how a chart is laid out on paper (window kWndPapier), opened
// by the acquisition page: the paper grid and its line width, the chart
// title, the channel bounds, when annotations are printed and what they
// carry. Every choice goes into the setup at once and is committed on the
// background thread; the exit key closes the window with the result signal.
//
// The five annotation keys are one choice, position p (0 "Sans annotation",
// 1 "Départ tracé", 2 "Alarme A", 3 "Longueur papier", 4 "Alarme B"): a key
// stores p + 1 in PaperOption49DF (so the setup check's range 1..7 keeps it),
// p in PaperOptions49DC[1] and 1 in PaperOptions49DC[2] for "Longueur papier"
// (else 0). The window shows the choice from PaperOption49DF: the paper
// length key only for "Longueur papier", the annotation content choices for
// every choice but "Sans annotation".
#include <cmath>
#include <cstdio>

#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/chart_texts.h"
#include "core/texts/trace_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_result.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/wnd_num.h"
#include "ui/trace/paper_options.h"

namespace {

using plat::xaml::Grid;

// Children of grdPapier, by index.
enum PaperChild : int {
  kGridHeading = 1,
  kFirstGridKind = 2,
  kFirstLineWidth = 6,
  kTitleHeading = 9,
  kTitleText = 10,
  kTitleKey = 11,
  kBoundHeading = 13,
  kFirstBound = 14,
  kPositionHeading = 17,
  kFirstPosition = 18,
  kLengthKey = 23,
  kContentFrame = 24,
  kContentHeading = 25,
  kNameBox = 26,
  kNumberBox = 27,
  kFirstContent = 28,
  kExitKey = 33,
};
constexpr int kHeadingText = 1;  // the text of a heading grid
constexpr int kPositions = 5;
constexpr int kContents = 5;
// The annotation keys, from child kFirstPosition.
constexpr int kNoAnnotation = 0, kAtPlotStart = 1, kAlarmA = 2, kEveryLength = 3, kAlarmB = 4;
constexpr double kLengthMin = 10, kLengthMax = 50;
constexpr size_t kLineSize = 100;

void Commit() { PostBackgroundCall(&CommitConfig); }
uint8_t Ticked(const plat::xaml::CheckBox* box) { return box->GetIsChecked() ? 1 : 0; }

// The annotation choice the setup holds (a value outside the five keys reads
// as no annotation).
int AnnotationPosition() {
  const int mode = Shared(Setup.PaperOption49DF);
  return mode >= 1 && mode <= kPositions ? mode - 1 : kNoAnnotation;
}

}  // namespace

class Wnd_Papier final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  using W = Wnd_Papier;

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnRadioClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnBoxClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnTitleClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnLengthClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnTitleEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnLengthEntered(Object* sender, BoolChangedEventArgs* args);
  void ShowAnnotation();

  plat::xaml::Ref<Grid> grdPapier_, grdEtiquetteReticule_, grdEtiquetteNomTrace_, grdEtiquetteBorne_,
      grdEtiquettePositionAnnotation_, grdEtiquetteAnnotation_;
  plat::xaml::Ref<plat::xaml::RadioButton> grid_kinds_[kPaperGridKinds], line_widths_[kPaperLineWidths], bounds_[2],
      positions_[kPositions], contents_[kContents];
  plat::xaml::Ref<plat::xaml::Button> btngrdPapier_11_, btngrdPapier_23_, btngrdPapier_33_;
  plat::xaml::Ref<plat::xaml::CheckBox> chkgrdPapier_26_, chkgrdPapier_27_;
  PopupResult result_;  // of the keyboard or keypad this window waits for

  static const ElementBinding kElements[29];
};

const ElementBinding Wnd_Papier::kElements[29] = {
    Bind<&W::grdPapier_>("grdPapier"),
    Bind<&W::grdEtiquetteReticule_>("grdEtiquetteReticule"),
    BindAt<&W::grid_kinds_, 0>("rbtgrdPapier_2"),
    BindAt<&W::grid_kinds_, 1>("rbtgrdPapier_3"),
    BindAt<&W::grid_kinds_, 2>("rbtgrdPapier_4"),
    BindAt<&W::grid_kinds_, 3>("rbtgrdPapier_5"),
    BindAt<&W::line_widths_, 0>("rbtgrdPapier_6"),
    BindAt<&W::line_widths_, 1>("rbtgrdPapier_7"),
    Bind<&W::grdEtiquetteNomTrace_>("grdEtiquetteNomTrace"),
    Bind<&W::btngrdPapier_11_>("btngrdPapier_11"),
    Bind<&W::grdEtiquetteBorne_>("grdEtiquetteBorne"),
    BindAt<&W::bounds_, 0>("rbtgrdPapier_14"),
    BindAt<&W::bounds_, 1>("rbtgrdPapier_15"),
    Bind<&W::grdEtiquettePositionAnnotation_>("grdEtiquettePositionAnnotation"),
    BindAt<&W::positions_, 0>("rbtgrdPapier_18"),
    BindAt<&W::positions_, 1>("rbtgrdPapier_19"),
    BindAt<&W::positions_, 2>("rbtgrdPapier_20"),
    BindAt<&W::positions_, 3>("rbtgrdPapier_21"),
    BindAt<&W::positions_, 4>("rbtgrdPapier_22"),
    Bind<&W::btngrdPapier_23_>("btngrdPapier_23"),
    Bind<&W::grdEtiquetteAnnotation_>("grdEtiquetteAnnotation"),
    Bind<&W::chkgrdPapier_26_>("chkgrdPapier_26"),
    Bind<&W::chkgrdPapier_27_>("chkgrdPapier_27"),
    BindAt<&W::contents_, 0>("rbtgrdPapier_28"),
    BindAt<&W::contents_, 1>("rbtgrdPapier_29"),
    BindAt<&W::contents_, 2>("rbtgrdPapier_30"),
    BindAt<&W::contents_, 3>("rbtgrdPapier_31"),
    BindAt<&W::contents_, 4>("rbtgrdPapier_32"),
    Bind<&W::btngrdPapier_33_>("btngrdPapier_33"),
};

void Wnd_Papier::AttachHandlers() {
  AttachLoaded(grdPapier_.get(), &W::OnGridLoaded);
  for (auto& r : grid_kinds_) AttachClick(r.get(), &W::OnRadioClick);
  for (auto& r : line_widths_) AttachClick(r.get(), &W::OnRadioClick);
  for (auto& r : bounds_) AttachClick(r.get(), &W::OnRadioClick);
  for (auto& r : positions_) AttachClick(r.get(), &W::OnRadioClick);
  for (auto& r : contents_) AttachClick(r.get(), &W::OnRadioClick);
  AttachClick(chkgrdPapier_26_.get(), &W::OnBoxClick);
  AttachClick(chkgrdPapier_27_.get(), &W::OnBoxClick);
  AttachClick(btngrdPapier_11_.get(), &W::OnTitleClick);
  AttachClick(btngrdPapier_23_.get(), &W::OnLengthClick);
  AttachClick(btngrdPapier_33_.get(), &W::OnExitClick);
}

HRESULT Wnd_Papier::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  Grid* root = grdPapier_.get();
  SetChildText(grdEtiquetteReticule_.get(), kHeadingText, GetLangText(TxtPaperGrid));
  SetChildText(grdEtiquetteNomTrace_.get(), kHeadingText, GetLangText(TxtPaperTitle));
  SetChildText(grdEtiquetteBorne_.get(), kHeadingText, GetLangText(TxtPaperBound));
  SetChildText(grdEtiquettePositionAnnotation_.get(), kHeadingText, GetLangText(TxtPaperAnnotationKind));
  SetChildText(grdEtiquetteAnnotation_.get(), kHeadingText, GetLangText(TxtPaperAnnotation));
  SetChildText(root, kFirstGridKind, GetLangTextItem(TxtPaperWithout, 0));
  for (uint8_t k = 1; k < kPaperGridKinds; k++)
    SetChildText(root, kFirstGridKind + k, GetLangTextItem(TxtPaperGridKinds, k - 1));
  for (uint8_t w = 0; w < kPaperLineWidths; w++)
    SetChildText(root, kFirstLineWidth + w, GetLangTextItem(TxtPaperLineWidths, w));
  for (uint8_t b = 0; b < 2; b++) SetChildText(root, kFirstBound + b, GetLangTextItem(TxtPaperWithout, b));
  SetChildText(root, kFirstPosition + kNoAnnotation, GetLangText(TxtPaperNoAnnotation));
  SetChildText(root, kFirstPosition + kAtPlotStart, GetLangText(TxtPaperAtPlotStart));
  SetChildText(root, kFirstPosition + kEveryLength, GetLangText(TxtPaperEveryLength));
  SetChildText(root, kFirstPosition + kAlarmA, GetLangTextItem(TxtPaperAlarms, 0));
  SetChildText(root, kFirstPosition + kAlarmB, GetLangTextItem(TxtPaperAlarms, 1));
  SetChildText(root, kNameBox, GetLangText(TxtPaperChannelNames));
  SetChildText(root, kNumberBox, GetLangText(TxtPaperChannelNumbers));
  for (uint8_t c = 0; c < kContents; c++)
    SetChildText(root, kFirstContent + c, GetLangTextItem(TxtChartAnnotations, c));
  ShowPaperGrid(root, kFirstGridKind, kFirstLineWidth);
  ShowChartTitle(root, kTitleText);
  ShowChartBoundary(root, kFirstBound);
  ShowAnnotation();
  return kHrOk;
}

void Wnd_Papier::ShowAnnotation() {
  Grid* root = grdPapier_.get();
  const int position = AnnotationPosition();
  SetChildChecked(root, kFirstPosition + position, 1);
  ShowChild(root, kLengthKey, position == kEveryLength ? 1 : 0);
  char text[kLineSize];
  std::snprintf(text, sizeof text, "%d mm", int(Shared(Setup.PaperSpacingMm)));
  SetChildText(root, kLengthKey, text);
  const uint8_t content = position != kNoAnnotation ? 1 : 0;
  for (int i = kContentFrame; i < kExitKey; i++) ShowChild(root, i, content);
  if (!content) return;
  SetChildChecked(root, kNameBox, Shared(Setup.BinaryReadOption2) == 1 ? 1 : 0);
  SetChildChecked(root, kNumberBox, Shared(Setup.BinaryReadOption) == 1 ? 1 : 0);
  const uint8_t type = Shared(Setup.BinaryReadType);
  if (type < kContents) SetChildChecked(root, kFirstContent + type, 1);
}

HRESULT Wnd_Papier::OnRadioClick(Object* sender, RoutedEventArgs* args) {
  auto* radio = dynamic_cast<plat::xaml::RadioButton*>(sender);
  if (!radio || !args) return kHrInvalidArg;
  const int index = GetRadioIndexInParent(radio);
  Grid* root = grdPapier_.get();
  if (index >= kFirstGridKind && index < kFirstGridKind + kPaperGridKinds) {
    StorePaperGridKind(index - kFirstGridKind);
    ShowPaperGrid(root, kFirstGridKind, kFirstLineWidth);
  } else if (index >= kFirstLineWidth && index < kFirstLineWidth + kPaperLineWidths) {
    StorePaperLineWidth(index - kFirstLineWidth);
    ShowPaperGrid(root, kFirstGridKind, kFirstLineWidth);
  } else if (index == kFirstBound || index == kFirstBound + 1) {
    StoreChartBoundary(index - kFirstBound);
  } else if (index >= kFirstPosition && index < kFirstPosition + kPositions) {
    const int position = index - kFirstPosition;
    SetConfigByteLocked(&Setup.PaperOption49DF, position + 1);
    SetConfigByteLocked(&Setup.PaperOptions49DC[1], position);
    SetConfigByteLocked(&Setup.PaperOptions49DC[2], position == kEveryLength ? 1 : 0);
    Commit();
    ShowAnnotation();
  } else if (index >= kFirstContent && index < kFirstContent + kContents) {
    SetConfigByteLocked(&Setup.BinaryReadType, index - kFirstContent);
    Commit();
  }
  return kHrOk;
}

HRESULT Wnd_Papier::OnBoxClick(Object* sender, RoutedEventArgs* args) {
  auto* box = dynamic_cast<plat::xaml::CheckBox*>(sender);
  if (!box || !args) return kHrInvalidArg;
  switch (GetCheckBoxIndexInParent(box)) {
    case kNameBox: SetConfigByteLocked(&Setup.BinaryReadOption2, Ticked(box)); break;
    case kNumberBox: SetConfigByteLocked(&Setup.BinaryReadOption, Ticked(box)); break;
    default: return kHrOk;
  }
  Commit();
  return kHrOk;
}

HRESULT Wnd_Papier::OnTitleClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  PrepareChartTitleEntry();
  result_.Open(this, kWndTexte, &W::OnTitleEntered);
  return kHrOk;
}

HRESULT Wnd_Papier::OnTitleEntered(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr;
  if (TakeChartTitleEntry()) ShowChartTitle(grdPapier_.get(), kTitleText);
  return kHrOk;
}

// A whole number of millimetres on the keypad; the keypad is reset first so
// that no option of an earlier entry carries over: a text entry left set
// would hand back a text and store the length from a stale value, a hint
// line or a prefix of another setting would come along.
HRESULT Wnd_Papier::OnLengthClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  ResetNumPadExchange();
  NumPadExchangeRecord& x = NumPadExchange;
  std::snprintf(x.legend, sizeof x.legend, "%.99s", GetLangText(TxtPaperAnnotationKind));
  x.value = Shared(Setup.PaperSpacingMm);
  std::snprintf(x.unitText, sizeof x.unitText, "mm");
  x.unitGiven = 1;
  x.integerEntry = 1;
  x.unsignedEntry = 1;
  x.signText[0] = '\0';
  x.plainUnit = 1;
  x.hidePrefixKeys = 1;
  result_.Open(this, kWndNum, &W::OnLengthEntered);
  return kHrOk;
}

// The length is held to 10..50 mm before it is cut to a whole number, so a
// large or negative entry gives the nearest end: cut to a byte first, 300
// would wrap to 44 mm (and a value beyond any byte has no conversion at
// all). A value that is not a number stores nothing.
HRESULT Wnd_Papier::OnLengthEntered(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr;
  if (NumPadExchange.accepted != 1 || std::isnan(NumPadExchange.value)) return kHrOk;
  const double mm = std::trunc(std::fmin(std::fmax(NumPadExchange.value, kLengthMin), kLengthMax));
  SetConfigByteLocked(&Setup.PaperSpacingMm, int32_t(mm));
  Commit();
  ShowAnnotation();
  return kHrOk;
}

HRESULT Wnd_Papier::OnExitClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  CloseWindow(1);
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Papier)
