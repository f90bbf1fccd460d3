// The adjustment and calibration handlers (see adjustment_handlers.h).
#include "settings/adjustment_handlers.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "acquisition/auto_adjust.h"
#include "acquisition/background_services.h"
#include "acquisition/head_xsvf.h"
#include "acquisition/run_display.h"
#include "core/file_access.h"
#include "core/main_window.h"
#include "core/service_files.h"
#include "core/setup_rules.h"
#include "core/texts/all_texts.h"
#include "platform/os/files.h"
#include "remote/remote_status.h"
#include "settings/channel_handlers.h"
#include "settings/config_handlers.h"
#include "settings/duration_text.h"
#include "settings/legacy_menu.h"
#include "settings/message_records.h"
#include "settings/run_guards.h"

uint8_t UsageCounterPressCount = 0;
std::atomic<uint8_t> AdjustRefreshPending{0};
uint8_t AdjustScope = 0;
uint8_t AdjustProbeChoice = 0;
uint8_t AdjustPanelSuppressed = 0;
char UsageCounterText[kUsageCounterLines][kUsageCounterLineSize] = {};

namespace {

constexpr uint8_t kAdjustedChannels = 204;
constexpr uint8_t kMaxMinimumBacklight = 25;
constexpr uint8_t kBacklightAboveMinimum = 7;
constexpr uint8_t kScopeOneChannel = 1;
constexpr uint8_t kCountersClearedAfter = 5;

// Levels of the two legacy pages.
enum : uint8_t { kAdjustLevelType = 0, kAdjustLevelSave = 1, kAdjustLevels = 3 };
enum : uint8_t {
  kOptionLevelBattery = 0,
  kOptionLevelBacklight,
  kOptionLevelResistance,
  kOptionLevelMotor,
  kOptionLevelJtag,
  kOptionLevels
};

// The pages keep their position from one build to the next.
MenuPosition AdjustmentPosition = FreshMenuPosition();
MenuPosition OptionPosition = FreshMenuPosition();

constexpr const char* kUsageCounterLabels[kUsageCounterLines] = {
    "TempsTotal           : ", "TempsChargeur        : ", "TempsAcquisDirect    : ",
    "TempsAcquisMemoire   : ", "TempsAcquisFichier   : ", "TempsAcquisEPA       : ",
};

// The start of a legacy page: the screen set up, the tree cleared and the
// page's position array current.
void BeginPage(MenuPosition* position, uint8_t levels) {
  OpenMenuScreen();
  ClearMenuTree();
  MenuState.Position = position;
  MenuState.MenuLevelCount = levels;
}

// Places the records on a level, its title first.
void PlaceLevel(uint8_t level, const LangText* title, std::initializer_list<MenuRecordId> records) {
  MenuLevelTitles[level] = title;
  uint8_t slot = 0;
  for (const MenuRecordId id : records) MenuSlotTable[MenuSlotIndex(level, slot++)] = MenuRecord(id);
}

void ConfirmAdjustmentSave(uint32_t, uint32_t, uint32_t) {
  RestoreMenuLevel();
  ValidateAdjustment();
}

void ConfirmOffsetCalibration(uint32_t, uint32_t, uint32_t) {
  RestoreMenuLevel();
  AdjustmentValidated = 0;
  PlotRunning = 1;
  LegacyScreenId = kLegacyScreenAdjustment;
  if (PostWarnIfRunning() == 0) AdjustPanelSuppressed = 1;
  PostMessageRecord(kMsgRecStartCalibration);
}

void ConfirmFactoryRecovery(uint32_t, uint32_t, uint32_t) {
  RestoreMenuLevel();
  // Without a factory file nothing is recovered: that is what is said.
  if (!RecoverFactoryCalibration()) {
    PostAppTextMessage(kMsgErrorText, GetLangText(TxtFactoryCalibrationMissing));
    return;
  }
  PostMessageRecord(kMsgRecFactoryCoefficients);
}

}  // namespace

void EnterAdjustmentMode() {
  LegacyInputMode = kInputAdjustment;
  AdjustFailureCount = 0;
  RunAutoAdjust();
  RaiseServiceRequest(AdjustFailureCount != 0 ? kSrqAdjustmentFailed : kSrqAdjustmentDone);
  AdjustRefreshPending = 1;
}

void ValidateAdjustment() {
  AdjustmentValidated = 1;
  SaveConfAppAndApply();
  CheckCalibrationData(0);
  RefreshAdjustmentValues();
  RaiseServiceRequest(kSrqAdjustmentDone);
}

void RefreshAdjustmentValues() {
  UsageCounterPressCount = 0;
  PlotRunning = 1;
  LegacyScreenId = kLegacyScreenAdjustment;
  PostWarnIfRunning();
}

uint8_t ClassifyValueInRange(int32_t v, int32_t low, int32_t high, int32_t ref) {
  if (v <= low || v >= high) return kOutOfWindow;
  return v == ref ? kAtReference : kInWindow;
}

bool RecoverFactoryCalibration() {
  char factory[kPathBufferSize];
  CalibrationFileName(factory, 1);
  // Without the factory file there is nothing to recover: the working
  // calibration stays as it is, in memory and on disk.
  if (FileMissing(factory)) return false;
  CalibrationError = 0;
  LoadCalibrationFile(1);  // its creation time into CalibrationCreationTime
  CheckCalibrationData(1);
  const plat::SystemTime factory_time = CalibrationCreationTime;
  AdjustmentValidated = 0;
  CalibrationError = 0;
  SaveConfAppAndApply();  // the working file last, named in PathBuffer
  // A file that keeps its own times is still the working file; only its date
  // then tells the write instead of the factory adjustment.
  static_cast<void>(plat::SetFileTimes(PathBuffer, factory_time, factory_time, factory_time));
  ApplySetup();
  return true;
}

// ---- the legacy adjustment page ----

void OpenAdjustmentPage() {
  BeginPage(&AdjustmentPosition, kAdjustLevels);
  const MenuRecordId kind = OptionalInputCount == 0 ? kMiAdjustKindNoOptions : kMiAdjustKind;
  const bool one_channel = AdjustScope == kScopeOneChannel;
  const bool probe = AdjustMode == kAdjustResistancePoint;
  uint8_t slot = 0;
  MenuLevelTitles[kAdjustLevelType] = &TxtMenuAdjustType;
  auto put = [&](MenuRecordId id) { MenuSlotTable[MenuSlotIndex(kAdjustLevelType, slot++)] = MenuRecord(id); };
  put(kind);
  put(kMiAdjustScope);
  if (one_channel) put(probe ? kMiAdjustProbe : kMiAdjustChannel);
  if (AdjustMode == kAdjustRangeZeroOrSpan) put(kMiAdjustRange);
  if (probe) put(kMiAdjustResistance);
  put(kMiAdjustLoad);
  put(kMiAdjustReadCounters);
  PlaceLevel(kAdjustLevelSave, &TxtMenuAdjustSaving, {kMiAdjustSave});
  MenuAfterPaintHook = DrawAdjustmentPage;
  LegacyScreenId = kLegacyScreenAdjustment;
  RedrawMenu();
}

void DrawAdjustmentPage() {
  DrawMenuFrame();
  // The four panels (by kind and scope) draw nothing on this instrument.
}

void DrawAdjustmentStatus() {}

void OnAdjustmentChoiceChanged() { OpenAdjustmentPage(); }

void OnAdjustChannelChanged() {
  if (AdjustChannel >= kAdjustedChannels) AdjustChannel = 0;
  OpenAdjustmentPage();
}

void OnAdjustProbeChanged() {
  if (AdjustProbeChoice > 1) AdjustProbeChoice = 1;
  OpenAdjustmentPage();
}

void AskAdjustmentSave() { AskMenuConfirmation(ConfirmAdjustmentSave, kQuestionCancelValidate); }

void ShowUsageCounters() {
  if (++UsageCounterPressCount > kCountersClearedAfter) std::memset(UsageCounters, 0, sizeof UsageCounters);
  for (int i = 0; i < kUsageCounterLines; ++i) {
    char duration[32];
    FormatDurationText(duration, static_cast<double>(UsageCounters[i]) * 1000000.0);
    std::snprintf(UsageCounterText[i], sizeof UsageCounterText[i], "%s%s", kUsageCounterLabels[i], duration);
  }
}

void AskOffsetCalibration() { AskMenuConfirmation(ConfirmOffsetCalibration, kQuestionCancelValidate); }
void AskFactoryRecovery() { AskMenuConfirmation(ConfirmFactoryRecovery, kQuestionCancelValidate); }

void AnnounceElectricalAdjustment() {
  PostMessageRecord(kMsgRecElectricalAdjustment);
  ClearMenuLevel(CurrentMenuLevel());
  EnterAdjustmentMode();
}

uint8_t FormatAdjustmentReading(char* out, int32_t v, int32_t low, int32_t high, int32_t ref) {
  std::snprintf(out, 16, "%6d", static_cast<int>(v));
  return ClassifyValueInRange(v, low, high, ref);
}

const char* AdjustmentRangeCaption(uint8_t range) {
  switch (range) {
    case 0: return "  1mV =";
    case 6: return "100mV =";
    case 12: return "10  V =";
    case 18: return "1000V =";
    default: return "";
  }
}

// ---- the legacy service options menu ----

void OpenOptionMenu() {
  BeginPage(&OptionPosition, kOptionLevels);
  PlaceLevel(kOptionLevelBattery, &TxtMenuOptionBattery, {kMiOptionBattery});
  PlaceLevel(kOptionLevelBacklight, &TxtMenuOptionMinimumLcd, {kMiOptionMinimumBacklight});
  PlaceLevel(kOptionLevelResistance, &TxtMenuOptionResistance, {kMiOptionResistance});
  if (PrinterlessModel == 0) PlaceLevel(kOptionLevelMotor, &TxtMenuOptionMotor, {kMiOptionMotor});
  PlaceLevel(kOptionLevelJtag, &TxtMenuOptionJtag, {kMiOptionJtagLoad});
  LegacyScreenId = kLegacyScreenOptions;
  RedrawMenu();
}

void OnBatteryCoefficientChanged() { AppConfigChanged = 1; }

void OnMinimumBacklightChanged() {
  // Stepped as a signed byte: below 0 is 0, above the top the top.
  const int8_t v = static_cast<int8_t>(AppConfig.MinimumBacklight);
  AppConfig.MinimumBacklight = v < 0 ? 0 : v > kMaxMinimumBacklight ? kMaxMinimumBacklight : static_cast<uint8_t>(v);
  AppConfigChanged = 1;
  SetBacklightLevel(static_cast<uint8_t>(AppConfig.MinimumBacklight + kBacklightAboveMinimum));
}

void LoadHeadConfigurationItem() { PostMessageRecord(RunHeadXsvf() == 0 ? kMsgRecWriteOk : kMsgRecSaveError); }

void ResetAdjustmentHandlersState() {
  UsageCounterPressCount = 0;
  AdjustRefreshPending = 0;
  AdjustScope = 0;
  AdjustProbeChoice = 0;
  AdjustPanelSuppressed = 0;
  std::memset(UsageCounterText, 0, sizeof UsageCounterText);
  AdjustmentPosition = FreshMenuPosition();
  OptionPosition = FreshMenuPosition();
}
