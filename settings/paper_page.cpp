/*
 * Builds the paper and grid menu pages and handles their items, along with the run speed and
 * time-base items. The setup holds the real settings; PaperPage keeps display copies and captions
 * that are recomputed from it when a page opens or an item changes. Handlers that change the chart
 * mode or graph first check for a run in progress, then store or undo the choice and call the menu
 * hooks. Speed changes go through SetPaperSpeed, which may refuse them, so the caption is read
 * back from the setup afterwards.
 */
#include "settings/paper_page.h"

#include <cstdio>
#include <cstring>

#include "acquisition/acquisition_config.h"
#include "acquisition/run_display.h"
#include "acquisition/sample_periods.h"
#include "chart/chart_render.h"
#include "chart/chart_services.h"
#include "core/run_at_start.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/texts/all_texts.h"
#include "recording/time_texts.h"
#include "settings/config_handlers.h"
#include "settings/legacy_menu.h"
#include "settings/paper_speed.h"
#include "settings/run_guards.h"
#include "settings/settings_services.h"

PaperPageState PaperPage;
const LangText RunSpeedCaptionText{PaperPage.RunSpeedCaption, kRunTimeTextSize - 1};
const LangText PrintPeriodCaptionText{PaperPage.PrintPeriodCaption, kRunTimeTextSize - 1};

namespace {

constexpr uint8_t kMinuteSpeedIndex = 34;  // from one minute on, "n min"
constexpr uint8_t kHourSpeedIndex = 40;    // the hour: "1 H"
constexpr uint8_t kUnitMinutes = 3;        // " min" in the period units
constexpr uint8_t kRunSpeedLimit = 30;     // above it the item wraps to 0
constexpr int kCaptionCutSearch = 20;      // the speed caption is cut at its first '-' within these
// In tenths of a pulse, so the range is 16.0 to 5000.0 pulses per millimetre.
constexpr uint16_t kPulsesLowest = 160, kPulsesCutoff = 161, kPulsesHighest = 50000;
// The speed index split into a value and a unit: mm/h below 5, mm/min below
// 10, mm/s from 10.
constexpr uint32_t kSpeedsPerSlowUnit = 5, kFirstFastSpeed = 10;
constexpr uint8_t kUnitPerSecond = 2;

MenuPosition PaperPosition = {};

const MenuItem* ItemOf(uintptr_t item) { return reinterpret_cast<const MenuItem*>(item); }

void RefreshPrintPeriodCaption() {
  char text[32];
  FormatSpeedValue(text, static_cast<uint8_t>(Setup.TextSpeedIndex));
  SetRunTimeText(PaperPage.PrintPeriodCaption, text);
}

// The chart's mode follows the numeric-chart choice, then the page that
// shows it.
void AfterChartModeChange() {
  DrawModeBanner();
  // In the memory modes the graph type must agree with XyOutput; in direct mode it is left as it
  // was.
  if (Setup.MemoryMode != 0) Shared(Setup.GraphType) = Shared(Setup.XyOutput) == 1 ? 1 : 0;
  if (LegacyScreenId == kLegacyScreenChannelList)
    OpenTriggerMenu();
  else
    OpenPaperMenu();
}

void SetGraph(uint8_t graph) {
  // The check comes before both writes, so a refusal has nothing to undo, unlike the toggle
  // handlers below.
  if (PostWarnIfRunning()) return;
  Shared(Setup.GraphType) = graph;
  Shared(Setup.XyOutput) = graph;
  OpenPaperMenu();
}

}  // namespace

void ResetPaperPageState() {
  PaperPage = {};
  SetRunTimeText(PaperPage.RunSpeedCaption, "");
  SetRunTimeText(PaperPage.PrintPeriodCaption, "");
  PaperPosition = {};
}

const RunAtStart kStartValues(ResetPaperPageState);

// Indexes below 34 keep the text of FormatTimeSpan, 34 to 39 are rewritten as minutes, and 40
// upwards give the fixed hour text.
void FormatSpeedValue(char* out, uint8_t index) {
  // An index past the table reads its last entry (the item steps a byte).
  FormatTimeSpan(out, GetSamplePeriod(index) / 1e6f, 1);
  if (index >= kHourSpeedIndex) {
    std::strcpy(out, "1 H");
    return;
  }
  if (index < kMinuteSpeedIndex) return;
  // Keeps the leading number only: two characters when the second is '0', as in "30", otherwise
  // one, as in "5". The cut must come before the unit is appended. It relies on minute values
  // being a single digit or a multiple of ten.
  out[out[1] == '0' ? 2 : 1] = '\0';
  std::strcat(out, GetLangField(TxtMenuPeriodUnits, kUnitMinutes));
}

// ---- the pages ----
void OpenLegacyPaperPage() {
  OpenMenuScreen();
  ClearMenuTree();
  PaperPosition = FreshMenuPosition();
  MenuState.Position = &PaperPosition;
  MenuState.MenuLevelCount = 1;
  MenuLevelTitles[0] = &TxtMenuPaper;
  const uint32_t index = Setup.PaperSpeedIndex;
  // Index 3 gives unit 0 and value 3, index 7 gives unit 1 and value 2, and index 12 gives unit 2
  // and value 2.
  if (index < kFirstFastSpeed) {
    PaperPage.SpeedUnit = index < kSpeedsPerSlowUnit ? 0 : 1;
    PaperPage.SpeedValue = static_cast<uint8_t>(index % kSpeedsPerSlowUnit);
  } else {
    PaperPage.SpeedUnit = kUnitPerSecond;
    PaperPage.SpeedValue = static_cast<uint8_t>(index - kFirstFastSpeed);
  }
  uint8_t slot = 0;
  PlaceMenuItem(slot++, MenuRecord(kMiPaperMode));
  PlaceMenuItem(slot++, MenuRecord(kMiPaperSpeedLine));
  // The numeric chart has no speed to pick, so the print period takes the place of the value and
  // unit items. Its caption is refreshed first so that the redraw shows the current index.
  if (Shared(Setup.DirectPlotOn) == 0) {
    PlaceMenuItem(slot++, MenuRecord(index < kFirstFastSpeed ? kMiPaperSpeedValueSlow : kMiPaperSpeedValueFast));
    PlaceMenuItem(slot++, MenuRecord(kMiPaperSpeedUnit));
  } else {
    RefreshPrintPeriodCaption();
    PlaceMenuItem(slot++, MenuRecord(kMiPaperPrintPeriod));
  }
  PlaceMenuItem(slot++, MenuRecord(kMiPaperClock));
  if (Setup.ExternalSpeedOn == 1) PlaceMenuItem(slot++, MenuRecord(kMiPaperPulses));
  // The slot offers the change rather than the present state: with GraphType 1 it holds the FT
  // item, otherwise the XY one.
  PlaceMenuItem(slot++, MenuRecord(Shared(Setup.GraphType) == 1 ? kMiPaperFt : kMiPaperXy));
  if (Shared(Setup.GraphType) == 1) PlaceMenuItem(slot++, MenuRecord(kMiPaperXyFormat));
  PlaceMenuItem(slot++, MenuRecord(kMiTimeBase));
  PlaceMenuItem(slot++, MenuRecord(kMiPaperButton));
  LegacyScreenId = kLegacyScreenPaper;
  RefreshMenuPage();
  RedrawMenu();
}

void OpenPaperGridPage() {
  // Slot 0 keeps what the caller put there ("Retour").
  static constexpr MenuRecordId kRadios[] = {kMiPaperGridNone, kMiPaperGrid5, kMiPaperGrid10, kMiPaperGridDiv};
  // Read before the level is cleared, because clearing would lose the item.
  const MenuItem* back = MenuSlotItem(0);
  ClearMenuLevel(CurrentMenuLevel());
  PlaceMenuItem(0, back);
  uint8_t slot = 1;
  for (MenuRecordId id : kRadios) PlaceMenuItem(slot++, MenuRecord(id));
  // The slot is 5 here, after the four radios. With the grid off it is given null, so no line
  // width is offered.
  PlaceMenuItem(slot, Shared(Setup.GraticuleMode) != 0 ? MenuRecord(kMiPaperLineWidth) : nullptr);
  RefreshMenuPage();
  RedrawMenu();
}

// ---- the item handlers ----
void OnPaperModeItem(uintptr_t, uint32_t, uint32_t) {
  if (PostWarnIfRunning()) {
    Shared(Setup.DirectPlotOn) = Shared(Setup.DirectPlotOn) == 0 ? 1 : 0;  // the key's toggle taken back
    return;
  }
  AfterChartModeChange();
}

void OnPaperXyModeChoice(uintptr_t, uint32_t, uint32_t) {
  if (PostWarnIfRunning()) {
    // XyOutput already holds the new choice when this runs, so a refusal flips it back.
    Shared(Setup.XyOutput) = Shared(Setup.XyOutput) == 0 ? 1 : 0;
    return;
  }
  AfterChartModeChange();
}

void OnPrintPeriodItem(uintptr_t, uint32_t, uint32_t) {
  NotifyQuantityMenu();
  RefreshPrintPeriodCaption();
}

void OnPaperClockItem(uintptr_t, uint32_t, uint32_t) {
  if (LegacyScreenId == kLegacyScreenNetworkAddress)
    OpenPaperMenu();
  else
    OpenTriggerMenu();
  // Has an effect only while a plot is running with the paper drive on.
  RestartPaperAfterSpeedChange();
}

void OnPulsesPerMmItem(uintptr_t, uint32_t, uint32_t) {
  uint16_t& v = Setup.PulsesPerMmTenths;
  // A value of 155 becomes 160 and 60000 becomes 50000. The clamping precedes UpdatePulsesPerMm so
  // that it works from the value kept.
  if (v < kPulsesCutoff) v = kPulsesLowest;
  if (v > kPulsesHighest) v = kPulsesHighest;
  UpdatePulsesPerMm();
}

void OnPaperXyItem(uintptr_t, uint32_t, uint32_t) { SetGraph(1); }
void OnPaperFtItem(uintptr_t, uint32_t, uint32_t) { SetGraph(0); }
void OnPaperButtonItem(uintptr_t, uint32_t, uint32_t) { OpenPaperMenu(); }

void OnPaperGridItem(uintptr_t item, uint32_t, uint32_t) {
  const MenuItem* it = ItemOf(item);
  // Only a radio carries a grid mode in its parameter; for another item type the mode stays and
  // the page is just rebuilt.
  if (it && MenuItemTypeOf(*it) == kRadioItem) Shared(Setup.GraticuleMode) = it->Parameter;
  CheckGridLayout(&Setup.GridLayout);
  OpenPaperGridPage();
}

void DrawPaperSpeedLine(uintptr_t, uint32_t, uint32_t) {
  BeginMenuLine();
  char speed[48];
  if (Setup.ExternalSpeedOn == 1) {
    // Stored in tenths, so 165 is shown as 16.5.
    std::snprintf(speed, sizeof speed, "%s %5.1f%s", GetLangText(TxtMenuExternalPaper), Setup.PulsesPerMmTenths / 10.0,
                  GetLangText(TxtMenuPerMm));
  } else {
    FormatChartSpeedText(speed, Setup.PaperSpeedIndex, 1);
  }
  std::snprintf(PaperPage.SpeedLine, sizeof PaperPage.SpeedLine, "%s %s %s %s", GetLangText(TxtMenuMode),
                GetLangTextItem(TxtMenuChartModes, Shared(Setup.DirectPlotOn) ? 1 : 0), GetLangText(TxtMenuPaperSpeed),
                speed);
}

void OnRunSpeedItem(uintptr_t, uint32_t, uint32_t) {
  uint8_t v = PaperPage.RunSpeed;
  // An index of 31 or more, including 255 from a step below 0, wraps to 0; one that passes is then
  // held at the top speed. With a top of 18, 25 becomes 18 and 31 becomes 0.
  if (v > kRunSpeedLimit) v = 0;
  if (v > MaxPaperSpeedIndex) v = MaxPaperSpeedIndex;
  SetPaperSpeed(1, v);
  // SetPaperSpeed may have stored nothing, so the item and its caption are taken again from the
  // setup and show the speed really in force.
  ReadChannelUnitText();
}

void ReadChannelUnitText() {
  PaperPage.RunSpeed = static_cast<uint8_t>(Setup.PaperSpeedIndex);
  char text[64] = "";
  FormatChartSpeedText(text, Setup.PaperSpeedIndex, 1);
  // A text with no '-' in its first 20 characters is kept whole.
  for (int i = 0; i < kCaptionCutSearch && text[i]; ++i) {
    if (text[i] == '-') {
      text[i] = '\0';
      break;
    }
  }
  SetRunTimeText(PaperPage.RunSpeedCaption, text);
}

void OnTimeBaseItem(uintptr_t, uint32_t, uint32_t) {
  ResetChartScroll();
  ApplyTimeBase();
  // Copied after ApplyTimeBase, so the setup takes the index which that call leaves in place.
  Shared(Setup.ScreenSpeedIndex) = static_cast<uint32_t>(TimeBaseIndex);
  if (LegacyScreenId == kLegacyScreenTrace) RequestTraceRefresh();
}
