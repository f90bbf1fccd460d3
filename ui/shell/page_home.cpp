// Page_Home: the main menu (page 2, layout 117). From it the user reaches
// the setup pages and the channel selection ("grdPage"), the display pages
// ("grdVisu") and the two ways of starting ("grdRecord": a new recording, or
// the output of the acquisition memory). It shows the model's bargraph and
// the status bar. Every return to the menu builds it again, so its captions
// follow the language and the run state.
#include "ui/shell/page_home.h"

#include "acquisition/fpga_port.h"
#include "acquisition/run_key.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/texts/shell_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "recording/recording_services.h"
#include "settings/run_guards.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/status.h"
#include "ui/shell/status_services.h"
#include "ui/shell/user_control_classes.h"

// The bindings fill the element members, AttachHandlers wires the three key groups, and SetUp
// writes captions and visibility. Each group has one click handler, which finds the pressed key by
// its index in the parent grid.
class Page_Home final : public CustomUserControl {
 public:
  Page_Home() = default;

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;
  HRESULT SetUp(HRESULT bound) override;

 private:
  HRESULT OnPageButton(Object* sender, RoutedEventArgs* args);
  HRESULT OnVisuButton(Object* sender, RoutedEventArgs* args);
  HRESULT OnRecordButton(Object* sender, RoutedEventArgs* args);
  HRESULT OnValidationClosed(Object* sender, BoolChangedEventArgs* args);
  void SetCaptions();
  void OpenChannelSelection();

  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  using ButtonRef = plat::xaml::Ref<plat::xaml::Button>;
  using ControlRef = plat::xaml::Ref<plat::xaml::UserControl>;
  GridRef grdPgHome_, grdPage_, grdVisu_, grdRecord_;
  ButtonRef btngrdPage_[7], btngrdVisu_[4], btngrdRecord_[2];
  ControlRef usrBargraphHome_, usrBargraph10ChannelsConfig_, usrBargraphEPAHome_, usrStatusHome_;
  // Kept as a member because OnValidationClosed must remove the same delegate object that
  // OpenChannelSelection added.
  plat::xaml::Ref<plat::xaml::Delegate<BoolChangedEventArgs>> validation_closed_;
  // 21 entries: 4 grids, 13 buttons (7 + 4 + 2) and 4 controls.
  static const ElementBinding kElements[21];
};

const ElementBinding Page_Home::kElements[21] = {
    Bind<&Page_Home::grdPgHome_>("grdPgHome"),
    Bind<&Page_Home::grdPage_>("grdPage"),
    BindAt<&Page_Home::btngrdPage_, 0>("btngrdPage_0"),
    BindAt<&Page_Home::btngrdPage_, 1>("btngrdPage_1"),
    BindAt<&Page_Home::btngrdPage_, 2>("btngrdPage_2"),
    BindAt<&Page_Home::btngrdPage_, 3>("btngrdPage_3"),
    BindAt<&Page_Home::btngrdPage_, 4>("btngrdPage_4"),
    BindAt<&Page_Home::btngrdPage_, 5>("btngrdPage_5"),
    BindAt<&Page_Home::btngrdPage_, 6>("btngrdPage_6"),
    Bind<&Page_Home::grdVisu_>("grdVisu"),
    BindAt<&Page_Home::btngrdVisu_, 0>("btngrdVisu_0"),
    BindAt<&Page_Home::btngrdVisu_, 1>("btngrdVisu_1"),
    BindAt<&Page_Home::btngrdVisu_, 2>("btngrdVisu_2"),
    BindAt<&Page_Home::btngrdVisu_, 3>("btngrdVisu_3"),
    Bind<&Page_Home::grdRecord_>("grdRecord"),
    BindAt<&Page_Home::btngrdRecord_, 0>("btngrdRecord_0"),
    BindAt<&Page_Home::btngrdRecord_, 1>("btngrdRecord_1"),
    Bind<&Page_Home::usrBargraphHome_>("usrBargraphHome"),
    Bind<&Page_Home::usrBargraph10ChannelsConfig_>("usrBargraph10ChannelsConfig"),
    Bind<&Page_Home::usrBargraphEPAHome_>("usrBargraphEPAHome"),
    Bind<&Page_Home::usrStatusHome_>("usrStatusHome"),
};

namespace {

// Keys of "grdPage", "grdVisu" and "grdRecord", by index.
enum PageKey : int {
  // Each value serves both as the index into btngrdPage_ and as the child index in "grdPage", so
  // the enum, the bindings and the layout must keep one order.
  kKeyConfiguration = 0,
  kKeyTrigger = 1,
  kKeyLogicChannels = 2,
  kKeyChannels = 3,
  kKeyFunctions = 4,
  kKeyChannelSelection = 5,
  kKeyNetworkSetup = 6,
};
enum RecordKey : int { kKeyRecord = 0, kKeyMemoryOutput = 1 };
constexpr int kVisuRealTime = 3;
// The display page of each "grdVisu" key.
constexpr uint32_t kVisuPages[4] = {kPageXY, kPageFt, kPageDMM810, kPageVisualisationEPA};

// The captions set at load: grid, child, text.
enum class HomeGrid { Page, Visu };
struct Caption {
  HomeGrid grid;
  int child;
  const LangText* text;
};
// Holds pointers to the texts, not resolved strings, so GetLangText picks the language each time
// the captions are set. Captions that depend on the set-up or the recorder state are left to
// SetCaptions.
const Caption kCaptions[] = {
    {HomeGrid::Page, kKeyConfiguration, &TxtHomeConfiguration},
    {HomeGrid::Page, kKeyTrigger, &TxtHomeTrigger},
    {HomeGrid::Page, kKeyLogicChannels, &TxtHomeLogicChannels},
    {HomeGrid::Page, kKeyChannels, &TxtHomeChannels},
    {HomeGrid::Page, kKeyFunctions, &TxtHomeFunctions},
    {HomeGrid::Page, kKeyNetworkSetup, &TxtHomeNetworkSetup},
    {HomeGrid::Visu, 2, &TxtHomeDigital},
    {HomeGrid::Visu, kVisuRealTime, &TxtHomeRealTimeView},
};

// Gives -1 for a sender that is null or not a UIElement. The switches drop that in their default
// case; a caller that indexes a table must test it first.
int KeyIndex(plat::xaml::Object* sender) {
  auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
  return key ? GetButtonIndexInParent(key) : -1;
}

uint8_t RecorderStateNow() { return Shared(Prefs.RecorderState); }

}  // namespace

void Page_Home::AttachHandlers() {
  for (auto& b : btngrdPage_) AttachClick(b.get(), &Page_Home::OnPageButton);
  for (auto& b : btngrdVisu_) AttachClick(b.get(), &Page_Home::OnVisuButton);
  for (auto& b : btngrdRecord_) AttachClick(b.get(), &Page_Home::OnRecordButton);
  AttachLoaded(grdPage_.get(), &Page_Home::OnNothing);
  // Made once here, so that every opening of the channel selection can subscribe the same
  // delegate.
  validation_closed_ = MakeXamlDelegate(this, &Page_Home::OnValidationClosed);
}

void Page_Home::SetCaptions() {
  for (const Caption& c : kCaptions)
    SetChildText(c.grid == HomeGrid::Page ? grdPage_.get() : grdVisu_.get(), c.child, GetLangText(*c.text));
  SetChildText(
      grdPage_.get(), kKeyChannelSelection,
      GetLangText(Shared(Setup.NetworkAnalysisMode) == 1 ? TxtHomeChannelSelection : TxtHomeChannelFunctionSelection));
  // The limit of 2 matches OnRecordButton, which starts a run only below it: a key captioned as
  // going back to the recording must not act as the run key.
  SetChildText(grdRecord_.get(), kKeyRecord,
               GetLangText(RecorderStateNow() >= 2 ? TxtHomeBackToRecording : TxtHomeRecording));
  SetChildText(grdRecord_.get(), kKeyMemoryOutput, GetLangText(TxtHomeMemoryView));
}

HRESULT Page_Home::SetUp(HRESULT bound) {
  SetCaptions();
  // The bargraph of the model; the power-analysis one stays folded.
  ShowBargraphDmm(usrBargraphHome_.get(), ModelFlag == 0);
  // The complement of the test before it, so exactly one of these two bargraphs is requested for
  // any ModelFlag.
  ShowBargraphDmm10(usrBargraph10ChannelsConfig_.get(), ModelFlag != 0);
  ShowBargraphEpa(usrBargraphEPAHome_.get(), 0);
  ShowButton(btngrdPage_[kKeyTrigger].get(), 1);
  ShowButton(btngrdPage_[kKeyNetworkSetup].get(), 0);
  for (int i : {kKeyChannels, kKeyFunctions, kKeyChannelSelection}) ShowChild(grdPage_.get(), i, 1);
  for (int i : {0, 1, 2}) ShowChild(grdVisu_.get(), i, 1);
  // Must come after the loop over the page keys, which shows this key unconditionally; here it
  // stays shown only when FunctionChannelsOn is exactly 1.
  ShowChild(grdPage_.get(), kKeyFunctions, Shared(Setup.ValidChannels.FunctionChannelsOn) == 1);
  ShowButton(btngrdVisu_[kVisuRealTime].get(), 0);
  return bound;
}

// Does nothing more than warn during a run. Otherwise it opens the model's selection window and
// subscribes to its IsEnabledChanged, through which the page learns of the validation.
void Page_Home::OpenChannelSelection() {
  if (WarnIfRunning()) return;
  plat::xaml::UserControl* popup = OpenWindowForResult(ModelFlag ? kWndAcquisitionVoie10Channels : kWndAcquisitionVoie);
  // A null result means there is no window to listen to, so nothing is subscribed.
  if (popup) popup->IsEnabledChanged.Add(validation_closed_.get());
}

HRESULT Page_Home::OnPageButton(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  switch (KeyIndex(sender)) {
    case kKeyConfiguration: ShowPage(kPageConfig); break;
    case kKeyTrigger:
      // The trigger page is refused during a run, whereas the configuration, logic channel,
      // channel and function pages open without that check.
      if (!WarnIfRunning()) ShowPage(kPageTrigger);
      break;
    case kKeyLogicChannels: ShowPage(kPageVoieLogique); break;
    case kKeyChannels: ShowPage(kPageVoie); break;
    case kKeyFunctions: ShowPage(kPageFonction); break;
    case kKeyChannelSelection: OpenChannelSelection(); break;
    case kKeyNetworkSetup:
      // Memory output is ended before the page changes, and CommitConfig is posted as a background
      // call, not run inside this click.
      MemoryOutputActive = 0;
      PostBackgroundCall(&CommitConfig);
      ShowPage(kPageTriggerEPA);
      break;
    default: break;
  }
  return kHrOk;
}

HRESULT Page_Home::OnValidationClosed(Object*, BoolChangedEventArgs* args) {
  // Only a change to true counts as a validation; a change to false leaves the menu as it is.
  if (!args || !args->new_value) return kHrFail;
  // PopupDepth is itself the index of the top popup, so entries count from 1 and depth 0 means
  // none is open. The delegate is removed before ShowPage replaces this page.
  if (PopupDepth > 0 && PopupControls[PopupDepth])
    PopupControls[PopupDepth]->IsEnabledChanged.Remove(validation_closed_.get());
  ShowPage(kPageHome);  // the menu again, with the new channel selection
  return kHrOk;
}

HRESULT Page_Home::OnVisuButton(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = KeyIndex(sender);
  // The negative test must come first: -1 has to be rejected before the index is used on the
  // table. For a valid key, index 1 opens kPageFt.
  if (i < 0 || size_t(i) >= std::size(kVisuPages)) return kHrOk;
  // Leaves memory output before the page is shown, so that the display page does not open in that
  // mode.
  EndMemoryOutputMode();
  ShowPage(kVisuPages[i]);
  return kHrOk;
}

HRESULT Page_Home::OnRecordButton(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  switch (KeyIndex(sender)) {
    case kKeyRecord: {
      // A refusal ends the press here: no page change and no run key.
      if (!PrepareRecordKey()) break;
      // Read before the page changes: this page is gone afterwards.
      const uint8_t state = RecorderStateNow();
      // Only with MemoryMode 1 does this handler open a display page itself; with other values the
      // menu stays unless HandleRunKey changes it.
      if (Setup.MemoryMode == 1) {
        if (Shared(Setup.GraphType) == 1) {
          ShowPage(kPageXY);
        } else {
          // Set before ShowPage, so the mode is already in place when the page is built.
          if (state == 3) FrameDrawMode = 1;
          ShowPage(kPageFt);
        }
      }
      // Uses the state saved before the page change. With state 1 the press opens the page
      // (MemoryMode 1) and then runs the key; with state 2 it only goes back to the page.
      if (state < 2) HandleRunKey();
      break;
    }
    case kKeyMemoryOutput:
      if (WarnIfRunning()) break;
      // Both flags are set before ShowDisplayPage, which reads MemoryOutputActive to choose the
      // page.
      MemoryOutputActive = 1;
      RecordViewActive = 1;
      ShowDisplayPage();
      break;
    default: break;
  }
  return kHrOk;
}

// Chooses between the XY and the time-domain page and returns ShowPage's result. Memory output in
// network analysis takes kPageFt whatever the graph type: with GraphType 1 and NetworkAnalysisMode
// 1 it opens kPageFt, but kPageXY when memory output is off.
int32_t ShowDisplayPage() {
  if (MemoryOutputActive == 1) {
    RecordViewActive = 1;
    // Template editing is switched off for memory output, before either page is shown.
    TemplateEditMode = 0;
    if (Shared(Setup.NetworkAnalysisMode) == 1) return ShowPage(kPageFt);
  }
  return ShowPage(Shared(Setup.GraphType) == 1 ? kPageXY : kPageFt);
}

QAR_USER_CONTROL_FACTORY(Page_Home)
