/*
 * Builds the menu page on which the user picks a recorder mode and turns a press on its items into
 * a mode change. OpenModePage fills the menu slots from the options and the model, then selects
 * the message that fits the setup. The item handlers hold no logic of their own: they pass a fixed
 * mode to SetRecorderMode, or start the network analysis.
 */
#include "settings/mode_page.h"

#include "chart/chart_buffers.h"
#include "core/setup_block.h"
#include "core/texts/all_texts.h"
#include "settings/config_handlers.h"
#include "settings/legacy_input.h"
#include "settings/legacy_menu.h"
#include "settings/message_records.h"
#include "settings/recorder_mode.h"
#include "settings/run_guards.h"

uint8_t NetworkOptionShown = 1;
uint8_t FftOptionShown = 0;

namespace {
MenuPosition ModePosition = {};

// The message of the current mode.
MessageRecordId CurrentModeMessage() {
  // The analysis request outranks the memory bytes, and GoNoGoMode outranks FileRecording.
  if (Shared(Setup.NetworkModeRequest) == 1) return kMsgRecFftAnalysis;
  if (Setup.MemoryMode != 0) {
    if (Setup.GoNoGoMode == 1) return kMsgRecModeTemplate;
    return Setup.FileRecording == 1 ? kMsgRecModeFile : kMsgRecModeMemory;
  }
  return kMsgRecModeDirect;
}
}  // namespace

void ResetModePageState() {
  NetworkOptionShown = 1;
  FftOptionShown = 0;
  ModePosition = {};
}

void OpenModePage() {
  // Both tests run before any menu state changes, so a refusal leaves the current screen intact.
  if (ZoomWindowOpen || PostWarnIfRunning()) return;
  OpenMenuScreen();
  ClearMenuTree();
  ModePosition = FreshMenuPosition();
  MenuState.Position = &ModePosition;
  MenuState.MenuLevelCount = 1;
  MenuLevelTitles[0] = &TxtMenuMode;
  uint8_t slot = 0;
  // The slot number advances only for placed items, so the list has no gaps: without the direct
  // item, memory takes slot 0.
  if (PrinterlessModel == 0) PlaceMenuItem(slot++, MenuRecord(kMiModeDirect));
  PlaceMenuItem(slot++, MenuRecord(kMiModeMemory));
  PlaceMenuItem(slot++, MenuRecord(kMiModeTemplate));
  PlaceMenuItem(slot++, MenuRecord(kMiModeFile));
  if (NetworkOptionShown == 1) PlaceMenuItem(slot++, MenuRecord(kMiModeNetwork));
  if (FftOptionShown == 1) PlaceMenuItem(slot++, MenuRecord(kMiModeFft));
  LegacyScreenId = kLegacyScreenModePage;
  CurrentMessageBox = MessageRecord(CurrentModeMessage());
  RefreshMenuPage();
  RedrawMenu();
}

void OnMainModeItem(uintptr_t, uint32_t, uint32_t) { OpenModePage(); }
void OnModeDirectItem(uintptr_t, uint32_t, uint32_t) { SetRecorderMode(kRecorderModeDirect); }
void OnModeMemoryItem(uintptr_t, uint32_t, uint32_t) { SetRecorderMode(kRecorderModeMemory); }
void OnModeTemplateItem(uintptr_t, uint32_t, uint32_t) { SetRecorderMode(kRecorderModeGoNoGo); }
void OnModeFileItem(uintptr_t, uint32_t, uint32_t) { SetRecorderMode(kRecorderModeFile); }
void OnModeNetworkItem(uintptr_t, uint32_t, uint32_t) { SelectNetworkAnalysisMode(); }
