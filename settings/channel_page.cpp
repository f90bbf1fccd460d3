#include "settings/channel_page.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "acquisition/input_types.h"
#include "acquisition/module_bus.h"
#include "chart/channel_value_text.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "core/texts/all_texts.h"
#include "platform/os/clock.h"
#include "recording/replay_cursors.h"
#include "settings/channel_handlers.h"
#include "settings/channel_identity.h"
#include "settings/legacy_menu.h"
#include "settings/legacy_page_values.h"
#include "settings/message_records.h"
#include "settings/run_guards.h"
#include "settings/text_entry.h"
#include "ui/shell/app_shell.h"

ChannelPageState ChannelScreen = {};
uint8_t ChannelZeroFlags[244] = {};

namespace {

constexpr uint16_t kNoMarker = 65535;
constexpr uint8_t kDrawAnswer = 2;
constexpr uint16_t kScaleRowStep = 8;
constexpr uint16_t kPageRows = 400;
// The input type list's entries: voltage, current, thermocouple, PT100, resistance.
constexpr uint8_t kInputTypeOfEntry[] = {0, 1, 3, 2, 8};
constexpr uint8_t kScalingUnitChange = 1, kScalingCalculation = 2;
constexpr uint16_t kResistanceMax = 3000;
constexpr uint8_t kThicknessMin = 1, kThicknessMax = 8;
constexpr uint8_t kHeightMin = 4, kHeightMax = 250, kHeightBase = 254;
constexpr uint8_t kRangeMax = 18;
constexpr uint8_t kArrowCounterMax = 243;
constexpr float kCalibrationSettled = 0.005f;
constexpr uint32_t kCalibrationWaitMs = 3000;
constexpr int kCalibrationPasses = 2;
constexpr uint8_t kFirstFunctionChannel = 204;

constexpr const char* kRangeTexts[] = {"0mV",   "0.5mV", "1mV", "2mV", "5mV", "10mV", "20mV", "50mV", "100mV", "200mV",
                                       "500mV", "1V",    "2V",  "5V",  "10V", "20V",  "50V",  "100V", "200V",  "500V"};
constexpr const char* kDivisionTexts[] = {"1 µs/div",   "2 µs/div",   "5 µs/div",   "10 µs/div",  "20 µs/div",
                                          "50 µs/div",  "100 µs/div", "200 µs/div", "500 µs/div", "1 ms/div",
                                          "2 ms/div",   "5 ms/div",   "10 ms/div",  "20 ms/div",  "50 ms/div",
                                          "100 ms/div", "200 ms/div", "500 ms/div", "1 s/div"};

MenuPosition ChannelPosition = {};

// The page's title: "<id> <name>" in every language.
constexpr int kTitleBytes = 6 * 40;
char TitleBytes[kTitleBytes] = {};

// Copies of the records whose variable is the shown channel's own entry.
MenuItem UnitItem = {}, NameItem = {}, DrawS1Item = {}, DrawS2Item = {};

const MenuItem* ItemOf(uintptr_t item) { return reinterpret_cast<const MenuItem*>(item); }
uint8_t Ch() { return ChannelScreen.Channel; }
bool IsInput(uint8_t channel) { return channel < kInputChannelCount; }

void WriteTitle() {
  char id[kChannelLabelSize + 1] = "";
  FormatChannelId(id, Ch());
  char name[32] = "";
  GetChannelName(name, Ch());
  char text[40];
  std::snprintf(text, sizeof text, "%s %s", id, name);
  TrimTrailingSpaces(text);
  std::memset(TitleBytes, 0, sizeof TitleBytes);
  const size_t n = std::strlen(text);
  std::memcpy(TitleBytes, text, n);
  std::memset(TitleBytes + n + 1, '^', kLanguageCount - 1);
}

// A setting in tenths as a working word (0 for a value it cannot hold).
uint16_t Tenths(float v) {
  const float t = v * 10.0f;
  return static_cast<uint16_t>(std::isfinite(t) && t > 0.0f && t < 65535.0f ? t + 0.5f : 0.0f);
}

// The page's bytes from the channel's setup.
void LoadWorkingValues() {
  const uint8_t c = Ch();
  ChannelPageValues& v = LegacyChannelPage;
  v.ChannelChoice = static_cast<uint8_t>(c < kChannelChoiceEntries ? c : 0);
  v.InputType = 0;
  if (IsInput(c)) {
    for (uint8_t e = 0; e < sizeof kInputTypeOfEntry; ++e)
      if (kInputTypeOfEntry[e] == Setup.ChannelType[c]) v.InputType = e;
    v.Thermocouple = Setup.ChannelThermoType[c];
    v.Compensated = Setup.ChannelColdJunction[c];
    v.TemperatureUnit = Setup.ChannelTempUnit[c];
    v.Coupling = Setup.ChannelOption[c] == 1 ? 1 : 0;
    const float r = Setup.ChannelLeadResistance[c];
    v.Resistance = static_cast<uint16_t>(std::isfinite(r) && r > 0 ? (r > kResistanceMax ? kResistanceMax : r) : 0);
    const uint8_t f = Setup.ChannelFunction[c];
    v.ScalingMode = f < kScalingCalculation ? f : kScalingCalculation;
    v.CalculationType = static_cast<uint8_t>(f >= kScalingCalculation ? f - kScalingCalculation : 0);
    v.FilterCutoff = Tenths(Setup.ChannelFilterCutoff[c]);
  }
  v.Span = Tenths(Setup.ChannelDisplaySpan[c]);
  v.NumberFormat = Setup.ChannelScaleMode[c];
  v.Position = Setup.ChannelScreenPosition[c];
  v.Thickness = Setup.ChannelGridIndex[c];
  const int height = kHeightBase - Setup.ChannelByte2E54[c];
  v.HeightMm = static_cast<uint8_t>(height < kHeightMin ? kHeightMin : height > kHeightMax ? kHeightMax : height);
  v.ZeroFlag = ChannelZeroFlags[c];
  v.FunctionValid = Shared(Setup.ValidChannels.FunctionChannelsOn);
  BuildChannelChoiceList(0);
  // The entries of the shown channel's own texts and threshold lines.
  UnitItem = *MenuRecord(kMiChanUnitText);
  UnitItem.Variable = Setup.ChannelUserUnits[c];
  NameItem = *MenuRecord(kMiChanNameText);
  NameItem.Variable = Setup.ChannelNames[c];
  DrawS1Item = *MenuRecord(kMiChanDrawS1);
  DrawS1Item.Variable = &Setup.ChannelThresholdFlags[c][0];
  DrawS2Item = *MenuRecord(kMiChanDrawS2);
  DrawS2Item.Variable = &Setup.ChannelThresholdFlags[c][1];
}

void Place(uint8_t level, uint8_t slot, const MenuItem* item) { MenuSlotTable[MenuSlotIndex(level, slot)] = item; }

// A level's title and its keys in slots 0 on; a null key leaves its slot empty.
void PlaceLevel(uint8_t level, const LangText* title, std::initializer_list<const MenuItem*> items) {
  MenuLevelTitles[level] = title;
  uint8_t slot = 0;
  for (const MenuItem* item : items) {
    if (item) Place(level, slot, item);
    slot++;
  }
}

void PlaceLevels() {
  const bool input = IsInput(Ch());
  const auto input_key = [input](MenuRecordId id) { return input ? MenuRecord(id) : nullptr; };
  PlaceLevel(kChannelLevelInput, &ChannelPageTitle,
             {MenuRecord(kMiChanChoice), input_key(kMiChanInputType), input_key(kMiChanDirect), input_key(kMiChanRms),
              &NameItem, &UnitItem, MenuRecord(kMiChanFunctionValid)});

  if (input) {
    const bool calculation = LegacyChannelPage.ScalingMode >= kScalingCalculation;
    PlaceLevel(kChannelLevelScaling, &TxtMenuCalculation,
               {MenuRecord(kMiChanScaleNone), MenuRecord(kMiChanScaleUnit), MenuRecord(kMiChanScaleCalculation),
                calculation ? MenuRecord(kMiChanCalculationType) : nullptr, MenuRecord(kMiChanNumberFormat),
                MenuRecord(kMiChanResistance), MenuRecord(kMiChanThreshold)});

    PlaceLevel(kChannelLevelSensor, &TxtMenuSensorPreset,
               {MenuRecord(kMiChanSensor010), MenuRecord(kMiChanSensor420), MenuRecord(kMiChanRpm),
                MenuRecord(kMiChanCalibration)});
    const uint8_t type = Setup.ChannelType[Ch()];
    if (type == kInputThermocouple) {
      Place(kChannelLevelSensor, 4, MenuRecord(kMiChanThermocouple));
      Place(kChannelLevelSensor, 5, MenuRecord(kMiChanCompensated));
      Place(kChannelLevelSensor, 6, MenuRecord(kMiChanTemperatureUnit));
    } else if (type == kInputCurrent) {
      Place(kChannelLevelSensor, 4, MenuRecord(kMiChanShunt));
      Place(kChannelLevelSensor, 5, MenuRecord(kMiChanShuntOff));
    }
  }

  PlaceLevel(
      kChannelLevelPosition, &TxtMenuPosition,
      {MenuRecord(kMiChanPosition), MenuRecord(kMiChanPositionMax), MenuRecord(kMiChanPositionCentre),
       MenuRecord(kMiChanPositionMin), MenuRecord(kMiChanPixel), MenuRecord(kMiChanHeight), MenuRecord(kMiChanZero)});

  PlaceLevel(kChannelLevelCopy, &TxtMenuCopy,
             {&DrawS1Item, &DrawS2Item, MenuRecord(kMiChanCopyTarget), MenuRecord(kMiChanCopy),
              MenuRecord(kMiChanZeroReset), MenuRecord(kMiChanUp), MenuRecord(kMiChanDown)});

  MenuLevelTitles[kChannelLevelChannels] = &TxtMenuChannels;
  Place(kChannelLevelChannels, 0, MenuRecord(kMiChanViewSelector));
  for (uint8_t k = 0; k < kChannelKeysShown; ++k)
    Place(kChannelLevelChannels, static_cast<uint8_t>(1 + k), MenuRecord(kMiChanKey));
}

// The page again on the channel, at the level it was on.
void ReopenPage() {
  const uint8_t level = CurrentMenuLevel();
  OpenChannelMenu(Ch());
  SetMenuLevel(level);
  RefreshMenuPage();
}

// The displayed value of the channel's current word.
float ScaledValue(uint8_t c) {
  if (!IsInput(c)) return 0.0f;
  const float position = RawToScaledFloat(c, RawChannelWords[c]);
  return position * (ChannelMaxTable[c] - ChannelMinTable[c]) / 65536.0f + ChannelMinTable[c];
}

void Ask(MenuCallback confirm) {
  AskMenuConfirmation(confirm, kQuestionCancelValidate);
  RefreshMenuPage();
}

void ConfirmCopy(uint32_t, uint32_t, uint32_t) {
  CopyChannelSettings();
  NotifyChannelCopied();
  ReopenPage();
}

void RedrawChannelHeaders() { WriteTitle(); }

void OnUnitEntryClosed() { RedrawChannelHeaders(); }

}  // namespace

const LangText ChannelPageTitle{TitleBytes, kTitleBytes - 1};

// ---- the page ----
void OpenChannelMenu(uint8_t channel) {
  OpenMenuScreen();
  ClearMenuTree();
  ChannelPosition = FreshMenuPosition();
  MenuState.Position = &ChannelPosition;
  MenuState.MenuLevelCount = kChannelLevelCount;
  LegacyScreenId = kLegacyScreenChannel;
  if (channel >= kLabelledChannelCount) channel = 0;
  ChannelScreen.Channel = channel;
  CursorChannel = channel;
  CurrentChannel = channel;
  LoadWorkingValues();
  RedrawChannelHeaders();
  PlaceLevels();
  DrawChannelPage();
  RefreshMenuPage();
  RedrawMenu();
  DrawChannelLiveValues();
}

uint8_t DrawChannelPage() {
  ++ChannelScreen.Drawings;
  ChannelScreen.RowsDrawn = 0;
  // The frame, a scale line every 8 rows, the raw values and the threshold
  // lines in the channel's colour (the special inputs' icons for 4 and 5):
  // the legacy drawing layer draws none of it.
  for (uint16_t row = 0; row < kPageRows; row = static_cast<uint16_t>(row + kScaleRowStep)) DrawChannelPageRow(row);
  ChannelScreen.MarkerPositions[0] = ChannelScreen.MarkerPositions[1] = kNoMarker;
  return kDrawAnswer;
}

void DrawChannelPageRow(uint16_t) { ++ChannelScreen.RowsDrawn; }

void DrawChannelLiveValues() {
  ChannelScreen.LiveValue[0] = 0;
  FormatChannelCounterValue(ChannelScreen.LiveValue, Ch(), 1, 1);
}

// ---- the presets and the calibration ----
namespace {
// A transmitter preset: the input kind, direct coupling, the unit change
// from the signal's lower and upper values.
void ApplyTransmitterPreset(uint8_t kind, float lower, float upper) {
  const uint8_t c = Ch();
  if (!IsInput(c)) return;
  Setup.ChannelType[c] = kind;
  Setup.ChannelOption[c] = 0;
  Setup.ChannelFilterOn[c] = 0;
  Setup.ChannelFunction[c] = kScalingUnitChange;
  Setup.ChannelCoeffB[c] = lower;
  Setup.ChannelCoeffA[c] = upper;
  ReopenPage();
}
}  // namespace

void ApplySensorPreset010V() { ApplyTransmitterPreset(0, 0.0f, 10.0f); }
void ApplySensorPreset420mA() { ApplyTransmitterPreset(kInputCurrent, 0.004f, 0.02f); }

void ApplyRpmPreset() {
  const uint8_t c = Ch();
  if (!IsInput(c)) return;
  Setup.ChannelFilterOn[c] = 0;
  Setup.ChannelFunction[c] = kScalingCalculation;
  Setup.ChannelCoeffA[c] = 60.0f;
  Setup.ChannelCoeffB[c] = 0.0f;
  Setup.ChannelScaleMode[c] = 2;
  Setup.ChannelDisplayLevel[c] = 0.0f;
  Setup.ChannelDisplaySpan[c] = 10000.0f;
  Setup.ChannelScreenPosition[c] = -100;
  if (!(Setup.ChannelThresholds[c][0] > 0.0f)) Setup.ChannelThresholds[c][0] = 100.0f;
  if (!(Setup.ChannelThresholds[c][1] > 0.0f)) Setup.ChannelThresholds[c][1] = 1000.0f;
  std::memset(Setup.ChannelUserUnits[c], 0, sizeof Setup.ChannelUserUnits[c]);
  std::memcpy(Setup.ChannelUserUnits[c], "tr/min", 6);
  LoadChannelDisplayRange(c);
  ApplySelectedChannelChange();
  ReopenPage();
}

void RunSensorCalibration() {
  const uint8_t c = Ch();
  ChannelScreen.CalibrationPasses = 0;
  if (!IsInput(c)) return;
  for (int pass = 0; pass < kCalibrationPasses; ++pass) {
    const float g = (static_cast<float>(RawChannelWords[c]) - ChannelWordOffset[c]) * ChannelWordGain[c];
    const float before = ScaledValue(c);
    float& upper = Setup.ChannelCoeffA[c];
    float& lower = Setup.ChannelCoeffB[c];
    if (Setup.ChannelFunction[c] == kScalingCalculation) {
      lower = -g * upper;
    } else {
      upper = upper - lower + g;
      lower = g;
    }
    ApplySelectedChannelChange();
    ++ChannelScreen.CalibrationPasses;
    if (std::fabs(ScaledValue(c) - before) < kCalibrationSettled) break;
    if (pass + 1 < kCalibrationPasses) plat::Sleep(kCalibrationWaitMs);
  }
  ReopenPage();
}

void StepChannelRange() {
  const uint8_t c = Ch();
  if (!IsInput(c)) return;
  uint8_t& range = Setup.ChannelRange[c];
  if (ChannelScreen.RangeKey == 0) {
    if (range < kRangeMax) ++range;
  } else if (range > 0) {
    --range;
  }
  if (range > kRangeMax) range = kRangeMax;
  char text[16];
  std::snprintf(text, sizeof text, "%s", kRangeTexts[range + 1]);
  if (Setup.ChannelType[c] == kInputCurrent) {
    if (char* v = std::strrchr(text, 'V')) *v = 'A';
  }
  std::snprintf(ChannelScreen.RangeText, sizeof ChannelScreen.RangeText, "\xB1%s", text);
  std::snprintf(ChannelScreen.DivisionText, sizeof ChannelScreen.DivisionText, "%s", kDivisionTexts[range]);
  if (char* slash = std::strchr(ChannelScreen.DivisionText, '/')) *slash = 0;
  ApplyChannelSettingIfIdle();
}

void BuildShortChannelName(char* out, uint8_t channel) {
  out[0] = 0;
  if (channel < 4)
    std::snprintf(out, 8, "Voie%c", '1' + channel);
  else if (channel < 6)
    std::snprintf(out, 8, "PT%c", '1' + (channel - 4));
  else if (channel >= kFirstFunctionChannel)
    std::snprintf(out, 8, "F%c", 'A' + (channel - kFirstFunctionChannel));
}

void ResetChannelPageState() {
  ChannelScreen = {};
  ChannelScreen.MarkerPositions[0] = ChannelScreen.MarkerPositions[1] = kNoMarker;
  std::memset(ChannelZeroFlags, 0, sizeof ChannelZeroFlags);
  std::memset(TitleBytes, 0, sizeof TitleBytes);
  ChannelPosition = {};
  UnitItem = NameItem = DrawS1Item = DrawS2Item = MenuItem{};
}

// ---- the items' handlers ----
void OnChannelViewSelectorItem(uintptr_t, uint32_t, uint32_t) {}  // the view callback: none is registered

void OnChannelKeyItem(uintptr_t, uint32_t, uint32_t) {
  const uint8_t slot = SelectedMenuSlot();
  if (slot == kMenuNone || slot == 0) return;
  OpenChannelMenu(static_cast<uint8_t>(slot - 1));
}

void OnChannelFunctionValidItem(uintptr_t, uint32_t, uint32_t) {
  Shared(Setup.ValidChannels.FunctionChannelsOn) = LegacyChannelPage.FunctionValid;
  ApplyFunctionValid();
}

void OnChannelChoiceItem(uintptr_t, uint32_t, uint32_t) {
  CursorChannel = LegacyChannelPage.ChannelChoice;
  NotifyChannelChoice(LegacyChannelPage.ChannelChoice, 0);
  OpenChannelMenu(CursorChannel);
}

void OnChannelCalibrationItem(uintptr_t, uint32_t, uint32_t) {
  PostMessageRecord(kMsgRecApplySignal);
  std::snprintf(ChannelScreen.CalibrationValue, sizeof ChannelScreen.CalibrationValue, "%.3f", ScaledValue(Ch()));
  Ask([](uint32_t, uint32_t, uint32_t) { RunSensorCalibration(); });
}

void OnChannelInputTypeItem(uintptr_t, uint32_t, uint32_t) {
  if (WarnIfRunning() != 0 || !IsInput(Ch())) return;
  const uint8_t entry = LegacyChannelPage.InputType < sizeof kInputTypeOfEntry ? LegacyChannelPage.InputType : 0;
  Setup.ChannelType[Ch()] = kInputTypeOfEntry[entry];
  ApplyChannelSettingIfIdle();
  ReopenPage();
}

void OnChannelThermocoupleItem(uintptr_t, uint32_t, uint32_t) {
  if (!IsInput(Ch())) return;
  // The choices are the channel's: stored before the channel is applied.
  Setup.ChannelThermoType[Ch()] = LegacyChannelPage.Thermocouple;
  Setup.ChannelColdJunction[Ch()] = LegacyChannelPage.Compensated;
  Setup.ChannelTempUnit[Ch()] = LegacyChannelPage.TemperatureUnit;
  ApplyChannelSettingIfIdle();
}

void OnChannelCouplingItem(uintptr_t item, uint32_t, uint32_t) {
  if (WarnIfRunning() != 0 || !IsInput(Ch())) return;
  LegacyChannelPage.Coupling = ItemOf(item)->Parameter;
  Setup.ChannelOption[Ch()] = LegacyChannelPage.Coupling;
  ApplyChannelSettingIfIdle();
  ReopenPage();
}

void OnChannelThresholdItem(uintptr_t, uint32_t, uint32_t) { ApplyChannelSettingIfIdle(); }

void OnChannelResistanceItem(uintptr_t, uint32_t, uint32_t) {
  if (!IsInput(Ch())) return;
  if (LegacyChannelPage.Resistance > kResistanceMax) LegacyChannelPage.Resistance = kResistanceMax;
  Setup.ChannelLeadResistance[Ch()] = static_cast<float>(LegacyChannelPage.Resistance);
  SanitizeChannelRange(Ch());
  ApplySelectedChannelChange();
}

void OnChannelFilterCutoffItem(uintptr_t, uint32_t, uint32_t) {
  if (!IsInput(Ch())) return;
  Setup.ChannelFilterCutoff[Ch()] = LegacyChannelPage.FilterCutoff / 10.0f;
  ApplySelectedChannelChange();
}

void OnChannelSpanItem(uintptr_t, uint32_t, uint32_t) {
  // A span of 0 gives the channel no scale: it stays as it was.
  if (LegacyChannelPage.Span == 0) return;
  Setup.ChannelDisplaySpan[Ch()] = LegacyChannelPage.Span / 10.0f;
  ApplySelectedChannelChange();
}

void OnChannelRangeChoiceItem(uintptr_t, uint32_t, uint32_t) {
  if (!IsInput(Ch())) return;
  SanitizeChannelRange(Ch());
  ApplySelectedChannelChange();
}

void OnChannelScalingItem(uintptr_t item, uint32_t, uint32_t) {
  if (WarnIfRunning() != 0 || !IsInput(Ch())) return;
  const MenuItem* i = ItemOf(item);
  if (i && MenuItemTypeOf(*i) == kRadioItem) LegacyChannelPage.ScalingMode = i->Parameter;
  uint8_t mode = LegacyChannelPage.ScalingMode;
  if (mode > kScalingUnitChange) mode = static_cast<uint8_t>(kScalingCalculation + LegacyChannelPage.CalculationType);
  Setup.ChannelFunction[Ch()] = mode;
  Setup.ChannelScaleMode[Ch()] = LegacyChannelPage.NumberFormat;
  ApplySelectedChannelChange();
  RedrawChannelHeaders();
  ReopenPage();
}

// A level holds both texts: the pressed one is the one the entry edits.
void OnChannelUnitItem(uintptr_t, uint32_t index, uint32_t) {
  SelectMenuSlot(static_cast<uint8_t>(index % kMenuSlots));
  if (OpenTextEntryForItem()) TextEntry.CloseHook = OnUnitEntryClosed;
}
void OnChannelNameItem(uintptr_t, uint32_t index, uint32_t) {
  SelectMenuSlot(static_cast<uint8_t>(index % kMenuSlots));
  OpenTextEntryForItem();
}

void OnChannelPreset010Item(uintptr_t, uint32_t, uint32_t) {
  Ask([](uint32_t, uint32_t, uint32_t) { ApplySensorPreset010V(); });
}
void OnChannelPreset420Item(uintptr_t, uint32_t, uint32_t) {
  Ask([](uint32_t, uint32_t, uint32_t) { ApplySensorPreset420mA(); });
}
void OnChannelRpmItem(uintptr_t, uint32_t, uint32_t) {
  Ask([](uint32_t, uint32_t, uint32_t) { ApplyRpmPreset(); });
}

void OnChannelCopyTargetItem(uintptr_t, uint32_t, uint32_t) {
  if (AnalogChannelCount > 0 && CopyTargetChannel >= AnalogChannelCount)
    CopyTargetChannel = static_cast<uint8_t>(AnalogChannelCount - 1);
  BuildChannelChoiceList(0);
}

void OnChannelCopyItem(uintptr_t, uint32_t, uint32_t) {
  AskMenuConfirmation(ConfirmCopy, kQuestionCancelValidate);
  PlaceMenuItem(2, MenuRecord(kMiChanCopyTarget));
  RefreshMenuPage();
}

void OnChannelUpItem(uintptr_t, uint32_t, uint32_t) {
  if (LegacyChannelPage.Counter < kArrowCounterMax) ++LegacyChannelPage.Counter;
  RedrawMenu();
}
void OnChannelDownItem(uintptr_t, uint32_t, uint32_t) {
  if (LegacyChannelPage.Counter > 0) --LegacyChannelPage.Counter;
  RedrawMenu();
}

void OnChannelZeroResetItem(uintptr_t, uint32_t, uint32_t) {
  LegacyChannelPage.Zero = 0.0f;
  RedrawMenu();
}

void OnChannelPositionItem(uintptr_t item, uint32_t, uint32_t) {
  const MenuItem* i = ItemOf(item);
  if (i == MenuRecord(kMiChanPositionMax)) LegacyChannelPage.Position = 100;
  if (i == MenuRecord(kMiChanPositionCentre)) LegacyChannelPage.Position = 0;
  if (i == MenuRecord(kMiChanPositionMin)) LegacyChannelPage.Position = -100;
  RedrawMenu();
}

void OnChannelDrawThresholdItem(uintptr_t, uint32_t, uint32_t) { ComputeChannelScreenScale(Ch()); }

void OnChannelZeroItem(uintptr_t, uint32_t, uint32_t) {
  ChannelZeroFlags[Ch()] = LegacyChannelPage.ZeroFlag;
  NotifyChannelItemChanged();  // the channel list is drawn again
  ReopenPage();
}

void OnChannelPixelItem(uintptr_t, uint32_t, uint32_t) {
  uint8_t& v = LegacyChannelPage.Thickness;
  if (v < kThicknessMin) v = kThicknessMin;
  if (v > kThicknessMax) v = kThicknessMax;
  Setup.ChannelGridIndex[Ch()] = v;
}

void OnChannelHeightItem(uintptr_t, uint32_t, uint32_t) {
  uint8_t& v = LegacyChannelPage.HeightMm;
  if (v < kHeightMin) v = kHeightMin;
  if (v > kHeightMax) v = kHeightMax;
  Setup.ChannelByte2E54[Ch()] = static_cast<uint8_t>(kHeightBase - v);
}

void OnChannelRangeItem(uintptr_t, uint32_t, uint32_t) { StepChannelRange(); }
