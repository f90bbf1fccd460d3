// Wnd_ConfEcran: how the trace pages present the data (window kWndConfEcran),
// opened by the command bars of the time-domain and XY pages. F(t) chart or
// XY graph, XY points or vectors, the numeric values and the automatic
// measurements, the bounds, the clock of a replayed chart, the logic band,
// the number of chart screens, the screen of one slot of a custom group, the
// XY page's custom grid picture and the three chart colours. Every choice is
// stored at once through the locked setters and committed on the background
// thread; there is no cancel. The F(t)/XY choice and a new background colour
// show the trace page anew, which takes this window away.
#include "ui/trace/wnd_conf_ecran.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/texts/trace_texts.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/repeat_button.h"
#include "recording/recording_services.h"
#include "ui/channels/channel_popup_exchange.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/page_home.h"
#include "ui/shell/popup_result.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/system/wnd_fichier.h"
#include "ui/trace/chart_colours.h"
#include "ui/trace/trace_page.h"

// Fills the window's groups from the stored settings when the grid loads, then turns each click
// into a write to the setup, the preferences or the display group. OnGridLoaded copies the current
// group, sets the captions and runs the Show steps, which read the stored values back into the
// controls. Click handlers tell the controls of a group apart by their index in the parent, so the
// child enums must follow the layout's order. The slot, picture and colour keys open another
// window through the one result_, and the matching Chosen handler carries on from there.
// ScreenSetupGroup is refreshed at each opening, while SavedMeasurementCount carries over from one
// opening to the next.
ChannelGroup ScreenSetupGroup{};
// Kept outside the window object, so that measurements switched off here can come back with the
// same count after the window was closed and opened again.
uint32_t SavedMeasurementCount = 0;

void ResetScreenSetupState() {
  ScreenSetupGroup = ChannelGroup{};
  SavedMeasurementCount = 0;
}

namespace {

using plat::xaml::Grid;

// Children of the groups, by index.
enum : int { kFirst = 0, kSecond = 1 };
// Indexes into grdLogique. The height text is reached by index only and has no binding, so moving
// a child in the layout breaks both the captions and OnLogicClick.
enum LogicChild : int {
  kLogicBox = 0,
  kLogicTop = 1,
  kLogicBottom = 2,
  kLogicHeightText = 3,
  kLogicLower = 4,
  kLogicRaise = 5
};
enum CountChild : int { kCountText = 0, kCountFewer = 1, kCountMore = 2 };
// Indexes into grdPosEcran. The two move keys are expected at 3 and 4, although their element
// names end in _1 and _2.
enum PositionChild : int {
  kPositionKey = 0,
  kPositionCaption = 1,
  kPositionText = 2,
  kPositionLower = 3,
  kPositionRaise = 4
};
enum PictureChild : int { kPictureBox = 0, kPictureFolder = 1, kPictureFile = 2 };

constexpr uint8_t kMostScreens = 10;
// Percentages. The keys step by one and stop at these two ends, both of which can be reached.
constexpr uint16_t kLogicHeightMin = 5, kLogicHeightMax = 95;
constexpr uint32_t kMeasurementsMax = 5;
constexpr uint8_t kLogicParameterKind = 8;
// The low four bits of a parameter word give its kind: 0x0128 & 0xF is 8, which matches
// kLogicParameterKind whatever the upper bits hold.
constexpr uint32_t kParameterKindMask = 0xF;
constexpr uint8_t kGraphXy = 1;
constexpr uint8_t kPictureContext = 3;
constexpr size_t kFolderChars = 49;
// Longest channel name copied; the buffer in ShowSlotPosition has one more byte for the
// terminator.
constexpr size_t kNameChars = 26;
constexpr size_t kLineSize = 100;

// Handlers call this after their setters, so the posted CommitConfig finds the new value already
// in the setup.
void Commit() { PostBackgroundCall(&CommitConfig); }
// Gives exactly 1 or 0, since ShowBounds and ShowNumericValues tick their boxes only for a stored
// 1.
uint8_t Ticked(const plat::xaml::CheckBox* box) { return box->GetIsChecked() ? 1 : 0; }
bool NetworkMode() { return Shared(Setup.NetworkAnalysisMode) != 0; }
// The one place that names the screen count's field: reads go through Shared and writes through
// SetConfigByteLocked on the same address.
uint8_t* ScreenCountField() { return &Setup.GridLayout.GridCount; }

// In network-analysis mode, the logic-channels entry is among the shown
// parameters; otherwise the logic channels are acquired.
bool LogicChannelsPresent() {
  if (!NetworkMode()) return Shared(Setup.ValidChannels.LogicChannelsOn) == 1;
  // The stored count is capped at the array's size, so the loop below can't index past
  // EpaParamWords.
  const uint8_t n =
      std::min<uint8_t>(Shared(Setup.NetworkSettings.NetworkChannelCount), std::size(Setup.EpaParamWords));
  // An entry counts only if its kind is logic and its own bit is in the shown set. With the word
  // 0x38 at index 2, the answer is true only when bit 2 of NetworkShownSet is set; otherwise the
  // search goes on.
  for (uint8_t i = 0; i < n; i++)
    if ((Setup.EpaParamWords[i] & kParameterKindMask) == kLogicParameterKind &&
        ChannelSetTest(Setup.NetworkShownSet.Set, i))
      return true;
  return false;
}

// The most chart screens: one per channel shown, ten at most.
uint32_t ScreenLimit() {
  // In network mode the logic entry takes no chart of its own: five parameters shown, one of them
  // logic, allow four screens.
  uint32_t n;
  if (NetworkMode()) {
    n = ChannelSetCountAll(Setup.NetworkShownSet);
    // n is unsigned: without the test for zero, 0 - 1 would wrap to a huge number and the cap
    // below would turn it into ten screens.
    if (LogicChannelsPresent() && n > 0) n--;
  } else {
    n = ChannelSetCountWithExtra(Setup.ValidChannels);
  }
  // Fourteen channels give 10, three give 3. The result can be 0, and OnScreenCountClick then
  // refuses to add a screen.
  return std::min<uint32_t>(n, kMostScreens);
}

// Gives -1 for a selection outside 0..kGroupSlotCount - 1. Callers must test for a negative result
// before they index Slots or Diagrams with it.
int SlotPicked() { return SelectedGroupSlot >= 0 && SelectedGroupSlot < kGroupSlotCount ? SelectedGroupSlot : -1; }

}  // namespace

// An instance holds references to its elements and the pending popup result, but no copy of the
// settings: the Show steps read them afresh each time, so a handler has to store its value before
// it calls one.
class Wnd_ConfEcran final : public CustomUserControl {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  using W = Wnd_ConfEcran;
  using Handler = HRESULT (W::*)(Object*, BoolChangedEventArgs*);

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnGraphTypeClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnTraceStyleClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnMeasureClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnBoundsClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnClockClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnLogicClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnScreenCountClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPositionClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPictureClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnColourClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnExitClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnSlotChosen(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnPictureChosen(Object* sender, BoolChangedEventArgs* args);
  // One small handler per colour, because the handler type that result_ calls back has no room for
  // a colour key; each adds its own key and passes on to TakeColour.
  HRESULT OnBackgroundChosen(Object* sender, BoolChangedEventArgs* args) {
    return TakeColour(sender, args, kChartBackgroundColour);
  }
  HRESULT OnGridColourChosen(Object* sender, BoolChangedEventArgs* args) {
    return TakeColour(sender, args, kChartGridColour);
  }
  HRESULT OnCursorColourChosen(Object* sender, BoolChangedEventArgs* args) {
    return TakeColour(sender, args, kChartCursorColour);
  }
  HRESULT TakeColour(Object* sender, BoolChangedEventArgs* args, int key);

  // The refresh steps.
  void ShowGraphTypeOptions();
  void ShowMeasurements();
  void ShowTraceStyle();
  void ShowBounds();
  void ShowNumericValues();
  void ShowLogicBand();
  void ShowScreenCount();
  void ShowClock();
  void ShowPicture();
  void ShowSlotPosition();

  plat::xaml::Ref<Grid> grdConfEcran_, grdFtXY_, grdPointVecteur_, grdMesure_, grdEcranBorne_, grdHorloge_, grdLogique_,
      grdNbEcran_, grdPosEcran_, grdXYBMP_, grdEcranCouleur_;
  // The array positions come from the binding table and aren't child indexes: logic_sides_[0] is
  // child 1 of its group, kLogicTop.
  plat::xaml::Ref<plat::xaml::RadioButton> graph_types_[2], trace_styles_[2], clocks_[2], logic_sides_[2];
  plat::xaml::Ref<plat::xaml::CheckBox> measures_[2], bounds_[2], chkgrdLogique_0_, chkgrdXYBMP_0_;
  plat::xaml::Ref<plat::xaml::RepeatButton> logic_keys_[2], count_keys_[2], position_keys_[2];
  plat::xaml::Ref<plat::xaml::Button> btnSelectionVoie_, picture_keys_[2], colour_keys_[kChartColourCount],
      btnEcranExit_;
  // Shared by the slot, picture and colour popups; each Open names the handler that takes the
  // result.
  PopupResult result_;  // of the popup this window waits for

  static const ElementBinding kElements[38];
};

// Ties the layout's element names to the references above. The size is written here and in the
// class, so a new element means changing both numbers along with the list.
const ElementBinding Wnd_ConfEcran::kElements[38] = {
    Bind<&W::grdConfEcran_>("grdConfEcran"),
    Bind<&W::grdFtXY_>("grdFtXY"),
    BindAt<&W::graph_types_, 0>("rbtgrdFtXY_0"),
    BindAt<&W::graph_types_, 1>("rbtgrdFtXY_1"),
    Bind<&W::grdPointVecteur_>("grdPointVecteur"),
    BindAt<&W::trace_styles_, 0>("rbtgrdPointVecteur_0"),
    BindAt<&W::trace_styles_, 1>("rbtgrdPointVecteur_1"),
    Bind<&W::grdMesure_>("grdMesure"),
    BindAt<&W::measures_, 0>("chkgrdMesure_0"),
    BindAt<&W::measures_, 1>("chkgrdMesure_1"),
    Bind<&W::grdEcranBorne_>("grdEcranBorne"),
    BindAt<&W::bounds_, 0>("chkgrdEcranBorne_0"),
    BindAt<&W::bounds_, 1>("chkgrdEcranBorne_1"),
    Bind<&W::grdHorloge_>("grdHorloge"),
    BindAt<&W::clocks_, 0>("rbtgrdHorloge_0"),
    BindAt<&W::clocks_, 1>("rbtgrdHorloge_1"),
    Bind<&W::grdLogique_>("grdLogique"),
    Bind<&W::chkgrdLogique_0_>("chkgrdLogique_0"),
    BindAt<&W::logic_sides_, 0>("rbtgrdLogique_1"),
    BindAt<&W::logic_sides_, 1>("rbtgrdLogique_2"),
    BindAt<&W::logic_keys_, 0>("rbtngrdLogique_4"),
    BindAt<&W::logic_keys_, 1>("rbtngrdLogique_5"),
    Bind<&W::grdNbEcran_>("grdNbEcran"),
    BindAt<&W::count_keys_, 0>("rbtngrdNbEcran_1"),
    BindAt<&W::count_keys_, 1>("rbtngrdNbEcran_2"),
    Bind<&W::grdPosEcran_>("grdPosEcran"),
    Bind<&W::btnSelectionVoie_>("btnSelectionVoie"),
    BindAt<&W::position_keys_, 0>("rbtngrdPosEcran_1"),
    BindAt<&W::position_keys_, 1>("rbtngrdPosEcran_2"),
    Bind<&W::grdXYBMP_>("grdXYBMP"),
    Bind<&W::chkgrdXYBMP_0_>("chkgrdXYBMP_0"),
    BindAt<&W::picture_keys_, 0>("btngrdXYBMP_1"),
    BindAt<&W::picture_keys_, 1>("btngrdXYBMP_2"),
    Bind<&W::grdEcranCouleur_>("grdEcranCouleur"),
    BindAt<&W::colour_keys_, 0>("btngrdEcranCouleur_0"),
    BindAt<&W::colour_keys_, 1>("btngrdEcranCouleur_1"),
    BindAt<&W::colour_keys_, 2>("btngrdEcranCouleur_2"),
    Bind<&W::btnEcranExit_>("btnEcranExit"),
};

// Controls of one group share one handler, which finds out by index which of them was clicked. A
// control added to a group therefore needs a case in that handler as well as a line here.
void Wnd_ConfEcran::AttachHandlers() {
  AttachLoaded(grdConfEcran_.get(), &W::OnGridLoaded);
  for (auto& r : graph_types_) AttachClick(r.get(), &W::OnGraphTypeClick);
  for (auto& r : trace_styles_) AttachClick(r.get(), &W::OnTraceStyleClick);
  for (auto& c : measures_) AttachClick(c.get(), &W::OnMeasureClick);
  for (auto& c : bounds_) AttachClick(c.get(), &W::OnBoundsClick);
  for (auto& r : clocks_) AttachClick(r.get(), &W::OnClockClick);
  // The box, the two radio buttons and the two repeat keys all go to OnLogicClick, which is why it
  // casts its sender to ButtonBase and not to a narrower type.
  AttachClick(chkgrdLogique_0_.get(), &W::OnLogicClick);
  for (auto& r : logic_sides_) AttachClick(r.get(), &W::OnLogicClick);
  for (auto& k : logic_keys_) AttachClick(k.get(), &W::OnLogicClick);
  for (auto& k : count_keys_) AttachClick(k.get(), &W::OnScreenCountClick);
  AttachClick(btnSelectionVoie_.get(), &W::OnPositionClick);
  for (auto& k : position_keys_) AttachClick(k.get(), &W::OnPositionClick);
  AttachClick(chkgrdXYBMP_0_.get(), &W::OnPictureClick);
  for (auto& k : picture_keys_) AttachClick(k.get(), &W::OnPictureClick);
  for (auto& k : colour_keys_) AttachClick(k.get(), &W::OnColourClick);
  AttachClick(btnEcranExit_.get(), &W::OnExitClick);
}

// ---- opening ----

HRESULT Wnd_ConfEcran::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // SelectedGroupSlot keeps the slot of an earlier opening: the position
  // keys move it again, while the captions show their opening texts.
  GetCurrentGroup(&ScreenSetupGroup);
  const uint8_t graph = Shared(Setup.GraphType);
  // A slot can be given a screen only in groups 0 and 1 and only for the F(t) chart: GroupIndex 2
  // or a non-zero GraphType hides the keys.
  ShowElement(grdPosEcran_.get(), ScreenSetupGroup.GroupIndex <= 1 && graph == 0 ? 1 : 0);
  SetChildText(grdMesure_.get(), kFirst, GetLangText(TxtScreenNumericValues));
  SetChildText(grdMesure_.get(), kSecond, GetLangText(TxtScreenMathCalculations));
  SetChildText(grdEcranBorne_.get(), kFirst, GetLangText(TxtScreenBounds));
  SetChildText(grdPointVecteur_.get(), kFirst, GetLangTextItem(TxtScreenTraceStyles, 0));
  SetChildText(grdPointVecteur_.get(), kSecond, GetLangTextItem(TxtScreenTraceStyles, 1));
  char text[kLineSize];
  for (int k = kFirst; k <= kSecond; k++) {
    // The two radio captions share their first word and differ in the list item, whose index is
    // also the child's index.
    std::snprintf(text, sizeof text, "%s %s", GetLangText(TxtScreenClock), GetLangTextItem(TxtScreenClockKinds, k));
    SetChildText(grdHorloge_.get(), k, text);
  }
  SetChildText(grdLogique_.get(), kLogicBox, GetLangText(TxtScreenLogicOutside));
  SetChildText(grdLogique_.get(), kLogicTop, GetLangText(TxtScreenLogicTop));
  SetChildText(grdLogique_.get(), kLogicBottom, GetLangText(TxtScreenLogicBottom));
  for (int k = 0; k < kChartColourCount; k++)
    SetChildText(grdEcranCouleur_.get(), k, GetLangTextItem(TxtScreenColours, uint8_t(k)));
  SetChildText(grdPosEcran_.get(), kPositionKey, GetLangText(TxtScreenSelectChannel));
  SetChildText(grdPosEcran_.get(), kPositionCaption, GetLangText(TxtScreenPosition));
  // Stays blank until a slot is chosen or moved, even if SelectedGroupSlot already holds one.
  SetChildText(grdPosEcran_.get(), kPositionText, "");
  SetChildText(grdXYBMP_.get(), kPictureBox, GetLangText(TxtScreenCustomGrid));
  // Network mode offers no choice between F(t) and XY, so the whole group goes away.
  ShowElement(grdFtXY_.get(), NetworkMode() ? 0 : 1);
  ShowGraphTypeOptions();
  ShowMeasurements();
  ShowTraceStyle();
  ShowBounds();
  ShowNumericValues();
  ShowLogicBand();
  ShowScreenCount();
  ShowClock();
  ShowPicture();
  return kHrOk;
}

// ---- the refresh steps ----

void Wnd_ConfEcran::ShowGraphTypeOptions() {
  // Any non-zero GraphType is shown as XY here.
  const bool xy = Shared(Setup.GraphType) != 0;
  SetChildChecked(grdFtXY_.get(), xy ? kSecond : kFirst, 1);
  // Only the second box of the group depends on the graph type; the numeric values box stays for
  // both.
  ShowElementPtr(measures_[kSecond].get(), xy ? 0 : 1);
  ShowElement(grdPointVecteur_.get(), xy ? 1 : 0);
  ShowElement(grdLogique_.get(), xy ? 0 : 1);
  ShowElement(grdNbEcran_.get(), xy ? 0 : 1);
  ShowElement(grdXYBMP_.get(), xy ? 1 : 0);
}

void Wnd_ConfEcran::ShowMeasurements() {
  // The box shows whether there are any measurements, not how many: counts 1 to 5 all tick it.
  SetChildChecked(grdMesure_.get(), kSecond, Shared(Setup.MeasurementCount) != 0 ? 1 : 0);
}

void Wnd_ConfEcran::ShowTraceStyle() {
  const uint8_t style = Shared(Setup.SetupByte4E87);
  // The stored style is also the child index. A value above 1 matches neither button, and both are
  // then left as they are.
  if (style <= 1) SetChildChecked(grdPointVecteur_.get(), style, 1);
}

void Wnd_ConfEcran::ShowBounds() {
  SetChildChecked(grdEcranBorne_.get(), kFirst, Shared(Setup.ParameterTablesShown) == 1 ? 1 : 0);
}

void Wnd_ConfEcran::ShowNumericValues() {
  SetChildChecked(grdMesure_.get(), kFirst, Shared(Setup.RunDisplayMode) == 1 ? 1 : 0);
}

void Wnd_ConfEcran::ShowLogicBand() {
  Grid* logic = grdLogique_.get();
  // Without logic channels the band's settings have no use, so the group is hidden and its
  // controls aren't refreshed.
  if (!LogicChannelsPresent()) {
    ShowElement(logic, 0);
    return;
  }
  ShowElement(logic, 1);
  SetChildChecked(logic, kLogicBox, LogicOutsideZones == 1 ? 1 : 0);
  SetChildChecked(logic, Shared(Setup.LogicGridOn) == 0 ? kLogicTop : kLogicBottom, 1);
  char text[kLineSize];
  // A height of 30 puts "30%" between the two text items, so a language can place words on either
  // side of the number.
  std::snprintf(text, sizeof text, "%s %d%% %s", GetLangTextItem(TxtScreenLogicHeight, 0),
                int(Shared(Setup.LogicTraceHeight)), GetLangTextItem(TxtScreenLogicHeight, 1));
  SetChildText(logic, kLogicHeightText, text);
}

void Wnd_ConfEcran::ShowScreenCount() {
  const uint8_t count = Shared(*ScreenCountField());
  char text[kLineSize];
  // Only a count of 1 takes the singular text; 4 gives "4" followed by the plural one.
  std::snprintf(text, sizeof text, "%d %s", int(count), GetLangText(count == 1 ? TxtScreenOne : TxtScreenMany));
  SetChildText(grdNbEcran_.get(), kCountText, text);
}

void Wnd_ConfEcran::ShowClock() {
  // The clock choice needs both a running memory output and the F(t) chart.
  ShowElement(grdHorloge_.get(), MemoryOutputActive == 1 && Shared(Setup.GraphType) == 0 ? 1 : 0);
  const uint8_t absolute = Shared(Setup.ChartDateOn);
  // The stored value runs opposite to the child index: 1 checks the first button and 0 the second.
  // OnClockClick does the same reversal when it stores; change one and the other must follow.
  // Values above 1 leave both buttons alone.
  if (absolute <= 1) SetChildChecked(grdHorloge_.get(), absolute == 1 ? kFirst : kSecond, 1);
}

void Wnd_ConfEcran::ShowPicture() {
  Grid* picture = grdXYBMP_.get();
  const uint8_t on = Prefs.ChartImageOn != 0 ? 1 : 0;
  SetChildChecked(picture, kPictureBox, on);
  // The folder and file keys can be seen only while the custom grid is switched on.
  ShowChild(picture, kPictureFolder, on);
  ShowChild(picture, kPictureFile, on);
  char text[sizeof Prefs.ChartImageFolder];
  // The length is bounded by strnlen and passed as the precision below, so the text is read
  // correctly even when the field is full and has no terminator. At most 49 characters of the
  // folder are shown.
  const size_t folder = strnlen(Prefs.ChartImageFolder, std::min(kFolderChars, sizeof Prefs.ChartImageFolder));
  std::snprintf(text, sizeof text, "%.*s", int(folder), Prefs.ChartImageFolder);
  // An empty folder shows as a lone backslash, so the key never appears without a caption; the
  // file key below uses "?.BMP" in the same way.
  SetChildText(picture, kPictureFolder, folder ? text : "\\");
  const size_t file = strnlen(Prefs.ChartImageFile, sizeof Prefs.ChartImageFile);
  std::snprintf(text, sizeof text, "%.*s", int(file), Prefs.ChartImageFile);
  SetChildText(picture, kPictureFile, file ? text : "?.BMP");
}

// The picked slot's channel on the selection key, its screen beside it.
void Wnd_ConfEcran::ShowSlotPosition() {
  // With no valid slot both texts stay as they are, which makes this step harmless to call after
  // any popup.
  const int slot = SlotPicked();
  if (slot < 0) return;
  const int32_t c = ScreenSetupGroup.Slots[slot];
  // A slot whose channel has no label leaves the key's text unchanged, but its screen is still
  // shown below.
  if (c >= 0 && c < kLabelledChannelCount) {
    char name[kNameChars + 1] = {};
    std::memcpy(name, Setup.ChannelNames[c], std::min(kNameChars, sizeof Setup.ChannelNames[c]));
    name[strnlen(name, kNameChars)] = '\0';
    // Names can be padded with spaces at the end, which would otherwise show on the key.
    TrimTrailingSpaces(name);
    char text[kLineSize];
    std::snprintf(text, sizeof text, "%s : %s", ChannelLabels[c], name);
    SetChildText(grdPosEcran_.get(), kPositionKey, text);
  }
  // Diagrams counts screens from 0 and uses a negative number for automatic: 0 shows as "1", 3 as
  // "4" and -1 as the automatic text.
  const int32_t screen = ScreenSetupGroup.Diagrams[slot];
  char text[16];
  std::snprintf(text, sizeof text, "%d", int(screen + 1));
  SetChildText(grdPosEcran_.get(), kPositionText, screen < 0 ? GetLangText(TxtScreenAuto) : text);
}

// ---- the handlers ----

HRESULT Wnd_ConfEcran::OnGraphTypeClick(Object* sender, RoutedEventArgs* args) {
  auto* radio = dynamic_cast<plat::xaml::RadioButton*>(sender);
  if (!radio || !args) return kHrInvalidArg;
  // The index of the button is the value stored, so any other index is dropped before it can reach
  // the setup.
  const int index = GetRadioIndexInParent(radio);
  if (index != kFirst && index != kSecond) return kHrOk;
  SetConfigByteLocked(&Setup.GraphType, index);
  ShowGraphTypeOptions();
  Commit();
  // Has to come last: the page change takes this window away, so the value must be stored and the
  // commit posted by then.
  ShowDisplayPage();
  return kHrOk;
}

HRESULT Wnd_ConfEcran::OnTraceStyleClick(Object* sender, RoutedEventArgs* args) {
  auto* radio = dynamic_cast<plat::xaml::RadioButton*>(sender);
  if (!radio || !args) return kHrInvalidArg;
  const int index = GetRadioIndexInParent(radio);
  if (index != kFirst && index != kSecond) return kHrOk;
  SetConfigByteLocked(&Setup.SetupByte4E87, index);
  Commit();
  return kHrOk;
}

HRESULT Wnd_ConfEcran::OnMeasureClick(Object* sender, RoutedEventArgs* args) {
  auto* box = dynamic_cast<plat::xaml::CheckBox*>(sender);
  if (!box || !args) return kHrInvalidArg;
  switch (GetCheckBoxIndexInParent(box)) {
    case kFirst: SetConfigByteLocked(&Setup.RunDisplayMode, Ticked(box)); break;
    case kSecond:
      // Switching off remembers the count and stores 0; switching on puts it back. A count of 3
      // becomes 0 with 3 saved, and the next tick restores 3.
      if (!Ticked(box)) {
        SavedMeasurementCount = Shared(Setup.MeasurementCount);
        // Must follow the line that saves the count, or 0 would be remembered instead.
        SetConfigByteLocked(&Setup.MeasurementCount, 0);
      } else if (Shared(Setup.MeasurementCount) == 0) {
        // With nothing remembered the saved count is 0, and the clamp makes it 1, so a ticked box
        // always means at least one measurement; a saved count above 5 comes back as 5.
        SavedMeasurementCount = std::clamp<uint32_t>(SavedMeasurementCount, 1, kMeasurementsMax);
        SetConfigByteLocked(&Setup.MeasurementCount, int32_t(SavedMeasurementCount));
      }
      break;
    default: return kHrOk;
  }
  Commit();
  return kHrOk;
}

HRESULT Wnd_ConfEcran::OnBoundsClick(Object* sender, RoutedEventArgs* args) {
  auto* box = dynamic_cast<plat::xaml::CheckBox*>(sender);
  if (!box || !args) return kHrInvalidArg;
  switch (GetCheckBoxIndexInParent(box)) {
    case kFirst:
      SetConfigByteLocked(&Setup.ParameterTablesShown, Ticked(box));
      ShowBounds();
      break;
    case kSecond: SetConfigByteLocked(&Setup.ScaleLabelsShown, Ticked(box)); break;
    default: return kHrOk;
  }
  Commit();
  return kHrOk;
}

HRESULT Wnd_ConfEcran::OnClockClick(Object* sender, RoutedEventArgs* args) {
  auto* radio = dynamic_cast<plat::xaml::RadioButton*>(sender);
  if (!radio || !args) return kHrInvalidArg;
  const int index = GetRadioIndexInParent(radio);
  if (index != kFirst && index != kSecond) return kHrOk;
  // Button 0 stores 1 and button 1 stores 0, the reverse of the index, as ShowClock expects.
  SetConfigByteLocked(&Setup.ChartDateOn, 1 - (index & 1));
  Commit();
  return kHrOk;
}

HRESULT Wnd_ConfEcran::OnLogicClick(Object* sender, RoutedEventArgs* args) {
  auto* control = dynamic_cast<plat::xaml::ButtonBase*>(sender);
  if (!control || !args) return kHrInvalidArg;
  // Read once, so the limit test and the new value below work from the same height.
  const uint16_t height = Shared(Setup.LogicTraceHeight);
  switch (GetIndexInParent(control)) {
    case kLogicBox:
      if (auto* box = dynamic_cast<plat::xaml::CheckBox*>(control)) LogicOutsideZones = Ticked(box);
      return kHrOk;  // not part of the setup
    case kLogicTop: SetConfigByteLocked(&Setup.LogicGridOn, 0); break;
    case kLogicBottom: SetConfigByteLocked(&Setup.LogicGridOn, 1); break;
    case kLogicLower:
      // At 5 the height stays put, and at 95 the raise key does the same; the caption is refreshed
      // in either case.
      if (height > kLogicHeightMin) SetConfigU16Locked(&Setup.LogicTraceHeight, height - 1);
      ShowLogicBand();
      break;
    case kLogicRaise:
      if (height < kLogicHeightMax) SetConfigU16Locked(&Setup.LogicTraceHeight, height + 1);
      ShowLogicBand();
      break;
    default: return kHrOk;
  }
  Commit();
  return kHrOk;
}

HRESULT Wnd_ConfEcran::OnScreenCountClick(Object* sender, RoutedEventArgs* args) {
  auto* key = dynamic_cast<plat::xaml::ButtonBase*>(sender);
  if (!key || !args) return kHrInvalidArg;
  const uint8_t count = Shared(*ScreenCountField());
  switch (GetRepeatButtonIndexInParent(key)) {
    case kCountFewer:
      // At least one screen always remains; the early return also skips the refresh and the
      // commit.
      if (count <= 1) return kHrOk;
      SetConfigByteLocked(ScreenCountField(), count - 1);
      break;
    case kCountMore:
      // The limit follows the channels shown, so the count may already lie above it: with 6
      // screens and a limit of 4, adding is refused while the other key still steps down to 5.
      if (count > kMostScreens - 1 || count >= ScreenLimit()) return kHrOk;
      SetConfigByteLocked(ScreenCountField(), count + 1);
      break;
    default: return kHrOk;
  }
  ShowScreenCount();
  Commit();
  return kHrOk;
}

HRESULT Wnd_ConfEcran::OnPositionClick(Object* sender, RoutedEventArgs* args) {
  auto* key = dynamic_cast<plat::xaml::ButtonBase*>(sender);
  if (!key || !args) return kHrInvalidArg;
  const int index = GetIndexInParent(key);
  if (index == kPositionKey) {
    // Only opens the slot window; the texts change later, in OnSlotChosen.
    result_.Open(this, kWndSelectPositionVoie, &W::OnSlotChosen);
    return kHrOk;
  }
  const int slot = SlotPicked();
  if (slot < 0) return kHrOk;
  // The screen moves between -1 (automatic) and the screen count less one. With four screens the
  // raise key goes from -1 to 0 and on to 3, then does nothing; the lower key stops at -1.
  int32_t screen = ScreenSetupGroup.Diagrams[slot];
  if (index == kPositionLower && screen >= 0)
    screen--;
  else if (index == kPositionRaise && screen + 1 < int32_t(Shared(*ScreenCountField())))
    screen++;
  else
    return kHrOk;
  // The copy has to change along with the group table: ShowSlotPosition and the next key press
  // both read the copy, not the table.
  ScreenSetupGroup.Diagrams[slot] = screen;
  SetCustomGroupSlotB(ScreenSetupGroup.GroupIndex, screen, uint32_t(slot));
  ShowSlotPosition();
  return kHrOk;
}

HRESULT Wnd_ConfEcran::OnSlotChosen(Object* sender, BoolChangedEventArgs* args) {
  // Any result other than kHrOk goes straight back to the caller and the texts stay unchanged.
  if (const HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr;
  ShowSlotPosition();
  return kHrOk;
}

HRESULT Wnd_ConfEcran::OnPictureClick(Object* sender, RoutedEventArgs* args) {
  auto* control = dynamic_cast<plat::xaml::ButtonBase*>(sender);
  if (!control || !args) return kHrInvalidArg;
  const int index = GetIndexInParent(control);
  if (index == kPictureBox) {
    // The picture switch lives in Prefs, not in Setup, and is written directly. ShowPicture then
    // shows or hides the two keys to match.
    if (auto* box = dynamic_cast<plat::xaml::CheckBox*>(control)) Prefs.ChartImageOn = Ticked(box);
    ShowPicture();
    return kHrOk;
  }
  if (index != kPictureFolder && index != kPictureFile) return kHrOk;
  // The context and the two list switches are set before kWndFichier opens. Exactly one list is
  // enabled: folders for the folder key, files for the file key.
  Shared(Prefs.FileContext) = kPictureContext;
  FolderListEnabled = index == kPictureFolder ? 1 : 0;
  FileListEnabled = index == kPictureFile ? 1 : 0;
  result_.Open(this, kWndFichier, &W::OnPictureChosen);
  return kHrOk;
}

HRESULT Wnd_ConfEcran::OnPictureChosen(Object* sender, BoolChangedEventArgs* args) {
  if (const HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr;
  ShowPicture();
  return kHrOk;
}

HRESULT Wnd_ConfEcran::OnColourClick(Object* sender, RoutedEventArgs* args) {
  auto* key = dynamic_cast<plat::xaml::UIElement*>(sender);
  if (!key || !args) return kHrInvalidArg;
  // Indexed by the clicked key, so the order must match the colour constants that the three
  // handlers pass on: the same index also goes to OfferChartColour.
  static constexpr Handler kHandlers[kChartColourCount] = {&W::OnBackgroundChosen, &W::OnGridColourChosen,
                                                           &W::OnCursorColourChosen};
  const int index = GetButtonIndexInParent(key);
  if (index < 0 || index >= kChartColourCount) return kHrOk;
  // Comes before the window opens, because the colour picker shows whatever ColourExchange holds
  // at the moment it loads.
  OfferChartColour(index);
  result_.Open(this, kWndCouleur, kHandlers[index]);
  return kHrOk;
}

// A new background is committed at once, here, and shows on a trace page
// built anew; the other colours' commit is posted.
HRESULT Wnd_ConfEcran::TakeColour(Object* sender, BoolChangedEventArgs* args, int key) {
  // The colour is taken only after an accepted result; otherwise the stored colours aren't
  // touched.
  if (const HRESULT hr = result_.Take(sender, args); hr != kHrOk) return hr;
  TakeChartColour(key);
  if (key != kChartBackgroundColour) {
    Commit();
    return kHrOk;
  }
  // Called directly and before ShowPage, so the commit doesn't wait in the queue while the page is
  // being replaced.
  CommitConfig();
  // GraphType 1 leads to the XY page, any other value to the F(t) page.
  ShowPage(Shared(Setup.GraphType) == kGraphXy ? kPageXY : kPageFt);
  return kHrOk;
}

HRESULT Wnd_ConfEcran::OnExitClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Nothing is left to save at this point: each handler has already stored its own choice.
  CloseWindow(1);
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_ConfEcran)
