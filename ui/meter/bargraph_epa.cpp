// BargraphEPA: the power-analysis column. The layout contract (children by
// index): grdFresnel 0..4 the circles, 5..7 the 0, -120 and +120 degree axes,
// 8..13 the arrows of U1, I1, U2, I2, U3, I3, 14 its key; grdValeursEPA 0..5
// the texts of U1, I1, U2, I2, U3, I3, 6 the frequency, 7..10 channels A3..A6,
// 11..14 their boxes, 15 the readings key, 16..19 the channel keys;
// grdLogiqueEPA 0 the column labels, 1 the digits, 2 the key, 3 the box.
#include "ui/meter/bargraph_epa.h"

#include <atomic>
#include <cstdio>

#include "acquisition/frame_input.h"
#include "analysis/network_quantities.h"
#include "analysis/network_view.h"
#include "chart/channel_value_text.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "core/value_format.h"
#include "platform/xaml/transform.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/locked_setters.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"

namespace {

// Shared by successive controls: the timer ids kept here let a newly loaded control stop the
// timers its predecessor started.
BargraphEpaState State;

// The arrows turn twenty times a second, while the texts are rewritten about three times a second.
constexpr uint32_t kWavePeriodMs = 50, kValuesPeriodMs = 300;
constexpr float kFaded = 0.4f;
constexpr int kLogicDigitCount = 16;
constexpr size_t kTextSize = 100;
constexpr uint8_t kSinglePhase = 0, kThreePhase = 2;
// grdFresnel's children.
constexpr int kFirstCircle = 0, kLastAxis = 7, kFirstArrow = 8, kArrowCount = 6;
// grdValeursEPA's children.
constexpr int kFrequencyText = 6, kFirstChannelText = 7, kFirstBox = 11, kReadingsKey = 15, kFirstChannelKey = 16;
constexpr int kFirstAuxChannel = 2, kLastAuxChannel = 5;  // A3..A6
// The P1 and P2 rows (texts, boxes, keys), folded for the control's life.
constexpr int kFoldedRows[] = {9, 13, 18, 10, 14, 19};
// The position among the children of grdLogiqueEPA, which differs from the number in the element
// name chkgrdLogiqueEPA_4.
constexpr int kLogicBoxIndex = 3;

// The pages that host the control.
bool HostShown() {
  // A page that is to host the control has to be listed here, otherwise both timers stop at their
  // first tick on it.
  switch (CurrentPageId.load()) {
    case kPageAnalyseReseau:
    case kPageConfig:
    case kPageVoieLogique:
    case kPageTriggerEPA:
    case kPageHome: return true;
    default: return false;
  }
}

// Both timer procedures ask this at each tick. Mode 0 stops them; a mode of any other value lets
// them run on a host page.
bool TimersMayRun() { return HostShown() && Shared(Setup.NetworkAnalysisMode) != 0; }

uint8_t NetworkTypeNow() { return Shared(Setup.NetworkSettings.NetworkType); }

// Null when no control is registered or the registered one is of another class; the timer
// procedures then skip the drawing.
BargraphEPA* LiveControl() { return dynamic_cast<BargraphEPA*>(BargraphEpaInstance.get()); }

HRESULT Result(const void* sender, const void* args) { return sender && args ? kHrOk : kHrInvalidArg; }

bool IsChecked(plat::xaml::Object* sender) {
  auto* box = dynamic_cast<plat::xaml::ToggleButton*>(sender);
  return box && box->GetIsChecked();
}

// "label = value unit" of analysis input n's rms value.
void NetworkReading(char* text, const char* label, float rms, int n) {
  char value[kValueTextSize];
  FormatNetworkValue(value, uint8_t(n), rms, 1);
  // text must have room for kTextSize characters; snprintf cuts a longer reading and still ends it
  // with a zero.
  std::snprintf(text, kTextSize, "%s = %s", label, value);
}

// The label of channel ch, a blank, its marked reading and unit.
void ChannelReading(char* text, int ch) {
  char value[kValueTextSize];
  FormatChannelCounterValue(value, uint8_t(ch), 1, 1);
  std::snprintf(text, kTextSize, "%s %s", ChannelLabels[ch], value);
}

}  // namespace

const BargraphEpaState& EpaControlState() { return State; }

// Clears the record and the instance but stops no timer. With both ids back at 0, the next
// StopEpaTimers call made with them leaves the timers alone.
void ResetBargraphEpaState() {
  State = {};
  BargraphEpaInstance = nullptr;
}

// Turns radians into degrees and reverses the sign, because a positive RotateTransform angle turns
// clockwise while phase angles count counter-clockwise: a phi of pi/2 gives -90. The product is
// formed in float, the division in double.
float PhasorAngle(float phi) {
  const float product = 180.0f * phi;
  return float(double(-product) / 3.141592653589795);
}

// The numbers in the names are child positions in grdValeursEPA: boxes 0..3 are children 11..14,
// key 0 is the readings key at 15 and keys 1..4 are the channel keys at 16..19. The click handlers
// work with the child position, not with the array index.
const ElementBinding BargraphEPA::kElements[17] = {
    Bind<&BargraphEPA::grdBargraphEPA_>("grdBargraphEPA"),
    Bind<&BargraphEPA::grdFresnel_>("grdFresnel"),
    Bind<&BargraphEPA::btngrdFresnel_14_>("btngrdFresnel_14"),
    Bind<&BargraphEPA::grdValeursEPA_>("grdValeursEPA"),
    BindAt<&BargraphEPA::chkgrdValeursFresnel_, 0>("chkgrdValeursFresnel_11"),
    BindAt<&BargraphEPA::chkgrdValeursFresnel_, 1>("chkgrdValeursFresnel_12"),
    BindAt<&BargraphEPA::chkgrdValeursFresnel_, 2>("chkgrdValeursFresnel_13"),
    BindAt<&BargraphEPA::chkgrdValeursFresnel_, 3>("chkgrdValeursFresnel_14"),
    BindAt<&BargraphEPA::btngrdValeursFresnel_, 0>("btngrdValeursFresnel_15"),
    BindAt<&BargraphEPA::btngrdValeursFresnel_, 1>("btngrdValeursFresnel_16"),
    BindAt<&BargraphEPA::btngrdValeursFresnel_, 2>("btngrdValeursFresnel_17"),
    BindAt<&BargraphEPA::btngrdValeursFresnel_, 3>("btngrdValeursFresnel_18"),
    BindAt<&BargraphEPA::btngrdValeursFresnel_, 4>("btngrdValeursFresnel_19"),
    Bind<&BargraphEPA::grdLogiqueEPA_>("grdLogiqueEPA"),
    Bind<&BargraphEPA::grdValeurLogiqueEPA_>("grdValeurLogiqueEPA"),
    Bind<&BargraphEPA::btngrdLogiqueEPA_3_>("btngrdLogiqueEPA_3"),
    Bind<&BargraphEPA::chkgrdLogiqueEPA_4_>("chkgrdLogiqueEPA_4"),
};

// The diagram's key and the five keys beside the values share one handler, which tells them apart
// by their position in the parent. Drawing and timers wait for the Loaded event of the outer grid.
void BargraphEPA::AttachHandlers() {
  AttachClick(btngrdFresnel_14_.get(), &BargraphEPA::OnPanelButtonClick);
  AttachClick(btngrdLogiqueEPA_3_.get(), &BargraphEPA::OnLogicButtonClick);
  AttachClick(chkgrdLogiqueEPA_4_.get(), &BargraphEPA::OnLogicCheckClick);
  for (auto& box : chkgrdValeursFresnel_) AttachClick(box.get(), &BargraphEPA::OnAuxCheckClick);
  for (auto& key : btngrdValeursFresnel_) AttachClick(key.get(), &BargraphEPA::OnPanelButtonClick);
  AttachLoaded(grdBargraphEPA_.get(), &BargraphEPA::OnGridLoaded);
}

HRESULT BargraphEPA::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  // ApplyDisplaySettings, called next, shows or hides other children and none of these six, so
  // they stay folded whatever the network type is.
  for (int i : kFoldedRows) ShowChild(grdValeursEPA_.get(), i, 0);
  ApplyDisplaySettings();
  UpdateLogicPanel();
  // Timers left by an earlier control are stopped before new ones are started under the same ids.
  StopEpaTimers(State.BargraphEpaWaveTimer, State.BargraphEpaValuesTimer);
  // Registered before the start because the ticks find their control through this reference.
  BargraphEpaInstance = this;
  StartEpaTimers(&State.BargraphEpaWaveTimer, &State.BargraphEpaValuesTimer, &BargraphEPA::OnWaveTimer,
                 &BargraphEPA::OnValuesTimer);
  return Result(sender, args);
}

void BargraphEPA::ApplyDisplaySettings() {
  plat::xaml::Grid* fresnel = grdFresnel_.get();
  plat::xaml::Grid* values = grdValeursEPA_.get();
  SetPanelBackground(fresnel, BackgroundBrush.get(), 0);
  SetPanelBackground(values, BackgroundBrush.get(), 0);
  for (int i = kFirstCircle; i <= kLastAxis; i++) SetChildStroke(fresnel, i, GridBrush.get(), 0);
  const uint8_t type = NetworkTypeNow();
  // A type other than 0 and 2 is treated as not three-phase: U1 and I1 stay, the other phases are
  // hidden, and the A3 and A4 rows keep whatever visibility they had.
  const uint8_t three_phase = type == kThreePhase;
  // These are the -120 and +120 degree axes and the arrows of U2, I2, U3 and I3. The 0 degree axis
  // and the first phase are never hidden here.
  for (int i : {6, 7, 10, 11, 12, 13}) ShowChild(fresnel, i, three_phase);
  for (int i = 2; i <= 5; i++) ShowChild(values, i, three_phase);
  ColourPhasorPanel(fresnel, values);
  // The A3 and A4 rows (text, box, key) with the single-phase network only.
  if (type == kSinglePhase || type == kThreePhase)
    for (int i : {7, 11, 16, 8, 12, 17}) ShowChild(values, i, type == kSinglePhase);
  UpdateAuxRows();
}

void BargraphEPA::UpdateAuxRows() {
  plat::xaml::Grid* values = grdValeursEPA_.get();
  for (int ch = kFirstAuxChannel; ch <= kLastAuxChannel; ch++) {
    // The texts start at child 7 and the boxes at child 11 for channel 2, hence the offsets 5 and
    // 9; channel 5 gives children 10 and 14. Rows that are folded are updated as well, which does
    // no harm to their visibility.
    const uint8_t shown = ChannelSetHas(Setup.NetworkChannelSet, uint8_t(ch));
    SetChildChecked(values, ch + 9, shown);
    SetChildOpacity(values, ch + 5, shown ? 1.0f : kFaded);
    SetChildOpacity(values, ch + 9, shown ? 1.0f : kFaded);
  }
}

void BargraphEPA::UpdateLogicPanel() {
  const ChannelSelection& s = Setup.ValidChannels;
  const bool on = s.LogicChannelsOn == 1;
  SetPanelBackground(grdValeurLogiqueEPA_.get(), BackgroundBrush.get(), 0);
  SetChildChecked(grdLogiqueEPA_.get(), kLogicBoxIndex, on);
  SetPanelOpacity(grdValeurLogiqueEPA_.get(), on ? 1.0f : kFaded);
  for (int i = 0; i < kLogicDigitCount; i++) {
    SetChildColor(grdValeurLogiqueEPA_.get(), i, LogicBrushes[i].get(), 0);
    // A digit is at full opacity when the logic channels are on and the digit belongs to one of
    // them: with a count of 8, digits 0..7 are bright and 8..15 faded. Switched off, all sixteen
    // fade.
    SetChildOpacity(grdValeurLogiqueEPA_.get(), i, on && i < s.LogicChannelCount ? 1.0f : kFaded);
  }
}

void BargraphEPA::OnWaveTimer() {
  // Leaving the host pages or switching the analysis off ends this timer from its own tick;
  // OnGridLoaded starts it again.
  if (!TimersMayRun()) {
    StopWindowTimer(kTimerEpaWaveform);
    return;
  }
  // Offsets and angles are brought up to date before TurnArrows, which reads both from
  // NetworkView. They are computed even when no control is live.
  ComputePhaseOffsets();
  ComputePhaseAngles();
  if (BargraphEPA* control = LiveControl()) control->TurnArrows();
}

// The ids serve as "was started" marks: 0 skips the stop, and any other value stops the fixed
// timer of that kind, whatever the number passed in.
void StopEpaTimers(uint32_t wave_id, uint32_t values_id) {
  if (wave_id != 0) StopWindowTimer(kTimerEpaWaveform);
  if (values_id != 0) StopWindowTimer(kTimerEpaValues);
}

// An id is written only when its timer started; after a failure the caller's variable keeps its
// former value. The two timers start independently of each other.
void StartEpaTimers(uint32_t* wave_id, uint32_t* values_id, WindowTimerCallback wave, WindowTimerCallback values) {
  if (StartWindowTimer(kTimerEpaWaveform, kWavePeriodMs, wave)) *wave_id = kTimerEpaWaveform;
  if (StartWindowTimer(kTimerEpaValues, kValuesPeriodMs, values)) *values_id = kTimerEpaValues;
}

void TurnPhasorArrows(plat::xaml::Grid* diagram) {
  // (transform, angle, arrow): the U1 arrow is the 0 degree reference.
  struct Turn {
    int transform;
    const float* angle;
    int child;
  };
  // The I1 entry has to stay first, since a single-phase network uses just that one. Children
  // 9..13 are I1, U2, I2, U3 and I3. The entries hold addresses, so each angle is read at the
  // moment its arrow is turned.
  const Turn turns[] = {{0, &NetworkView.PhaseAngles[0], 9},
                        {1, &NetworkView.PhaseOffsets[1], 10},
                        {2, &NetworkView.PhaseAngles[1], 11},
                        {3, &NetworkView.PhaseOffsets[2], 12},
                        {4, &NetworkView.PhaseAngles[2], 13}};
  const uint8_t type = NetworkTypeNow();
  // One arrow for single phase, five for three-phase and none for another type, which leaves the
  // arrows as they stand.
  const size_t count = type == kSinglePhase ? 1 : type == kThreePhase ? std::size(turns) : 0;
  for (size_t i = 0; i < count; i++) {
    plat::xaml::RotateTransform* t = DialRotateTransforms[turns[i].transform].get();
    // The rotate transforms are shared objects, so each call attaches them to the diagram it was
    // given before setting the angle. A missing transform or child costs that one arrow and the
    // loop goes on.
    if (!t || HrFailed(SetChildRenderTransform(diagram, turns[i].child, t))) continue;
    t->SetAngle(PhasorAngle(*turns[i].angle));
  }
}

void BargraphEPA::TurnArrows() { TurnPhasorArrows(grdFresnel_.get()); }

void BargraphEPA::OnValuesTimer() {
  if (!TimersMayRun()) {
    StopWindowTimer(kTimerEpaValues);
    return;
  }
  if (BargraphEPA* control = LiveControl()) control->WriteReadings();
}

void ColourPhasorPanel(plat::xaml::Grid* diagram, plat::xaml::Grid* values) {
  // Brush k colours both arrow 8 + k and text k, which ties a reading to its arrow; the two groups
  // of children must therefore keep the same order U1, I1, U2, I2, U3, I3.
  for (int k = 0; k < kArrowCount; k++) {
    SetChildStroke(diagram, kFirstArrow + k, AnalysisBrushes[k].get(), 0);
    SetChildFill(diagram, kFirstArrow + k, AnalysisBrushes[k].get(), 0);
  }
  // Runs one step past the six quantities so that the frequency text takes brush 6.
  for (int k = 0; k <= kFrequencyText; k++) SetChildColor(values, k, AnalysisBrushes[k].get(), 0);
  for (int k = 0; k < 4; k++)
    SetChildColor(values, kFirstChannelText + k, ChannelBrushes[kFirstAuxChannel + k].get(), 0);
}

// The caller supplies the source of the rms values: rms is asked for n = 0 and 1 on a single-phase
// network and for 0..5 on a three-phase one. For another type the frequency is the one text
// written.
void WriteNetworkReadings(plat::xaml::Grid* values, float (*rms)(int n), double hz) {
  char text[kTextSize];
  const uint8_t type = NetworkTypeNow();
  if (type == kSinglePhase) {
    NetworkReading(text, "U", rms(0), 0);
    SetChildText(values, 0, text);
    NetworkReading(text, "I", rms(1), 1);
    SetChildText(values, 1, text);
    for (int ch = kFirstAuxChannel; ch <= kLastAuxChannel; ch++) {
      ChannelReading(text, ch);
      SetChildText(values, ch + 5, text);
    }
  } else if (type == kThreePhase) {
    static const char* const kLabels[] = {"U1", "I1", "U2", "I2", "U3", "I3"};
    for (int n = 0; n < 6; n++) {
      NetworkReading(text, kLabels[n], rms(n), n);
      SetChildText(values, n, text);
    }
    // Starts at A5 because ApplyDisplaySettings hides the A3 and A4 rows on a three-phase network;
    // channels 4 and 5 go to children 9 and 10.
    for (int ch = 4; ch <= kLastAuxChannel; ch++) {
      ChannelReading(text, ch);
      SetChildText(values, ch + 5, text);
    }
  }
  char frequency[kValueTextSize];
  FormatChannelValueText(0, hz, "Hz", frequency, sizeof frequency);
  std::snprintf(text, sizeof text, "Fr = %s", frequency);
  SetChildText(values, kFrequencyText, text);
}

void BargraphEPA::WriteReadings() {
  // The lambda feeds the live network values, converted to float, into the shared writer, which
  // also receives the fundamental frequency.
  WriteNetworkReadings(
      grdValeursEPA_.get(), [](int n) { return float(NetworkValueWord(n)); }, NetworkFundamentalHz());
  char text[kTextSize];
  // Loaded once so that the sixteen digits show the same moment; bit b goes to child b.
  const uint16_t logic = std::atomic_ref<uint16_t>(LogicInputWord).load(std::memory_order_relaxed);
  for (int b = 0; b < kLogicDigitCount; b++) {
    std::snprintf(text, sizeof text, "%d", (logic >> b) & 1);
    SetChildText(grdValeurLogiqueEPA_.get(), b, text);
  }
}

HRESULT BargraphEPA::OnPanelButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int index = GetButtonIndexInParent(sender);
  if (index == kReadingsKey) {
    // The analysis page is not loaded again when it is already shown.
    if (CurrentPageId != kPageAnalyseReseau) ShowPage(kPageAnalyseReseau);
  } else if (index >= kFirstChannelKey && index < kFirstChannelKey + 4) {
    // Position 16 gives channel 2 and position 19 gives channel 5. The channel is set before the
    // page is shown, so that it opens on the right one.
    CurrentChannel = uint8_t(index - 14);  // A3..A6
    ShowPage(kPageVoieAnalogique);
  }
  return kHrOk;  // the diagram's key (14) falls in no case
}

HRESULT BargraphEPA::OnLogicButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  if (CurrentPageId != kPageVoieLogique) ShowPage(kPageVoieLogique);
  return kHrOk;
}

HRESULT BargraphEPA::OnLogicCheckClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Stored before UpdateLogicPanel, which reads the flag back from Setup and compares it with 1.
  // The commit is posted as a background call rather than run in this handler.
  SetConfigByteLocked(&Setup.ValidChannels.LogicChannelsOn, IsChecked(sender) ? 1 : 0);
  PostBackgroundCall(&CommitConfig);
  UpdateLogicPanel();
  if (CurrentPageId == kPageVoieLogique) ShowPage(kPageVoieLogique);  // the logic page is built again
  return kHrOk;
}

HRESULT BargraphEPA::OnAuxCheckClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Box positions 11..14 become channels 2..5. Another position, such as 10, gives a channel
  // outside that range, and the handler returns without storing anything.
  const int ch = GetCheckBoxIndexInParent(sender) - 9;
  if (ch < kFirstAuxChannel || ch > kLastAuxChannel) return kHrOk;
  // Changes the one bit of this channel and leaves the rest of the set alone; UpdateAuxRows then
  // redraws the four rows from the stored set.
  SetConfigBitLocked(&Setup.NetworkChannelSet.Set, uint32_t(ch), IsChecked(sender) ? 1 : 0);
  PostBackgroundCall(&CommitConfig);
  UpdateAuxRows();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(BargraphEPA)
