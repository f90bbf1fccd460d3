// The legacy record-view menu: its items and handlers.
#include "recording/record_view_menu.h"

#include "acquisition/block_descriptor.h"
#include "acquisition/recorder_state.h"
#include "acquisition/run_key.h"
#include "chart/chart_columns.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "recording/gonogo_template.h"
#include "recording/record_format.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "recording/replay_zoom.h"
#include "settings/settings_services.h"
#include "ui/shell/app_shell.h"

std::atomic<uint8_t> RecordViewActive = 0;
std::atomic<uint8_t> MemoryOutputActive = 0;
uint8_t ReplayReloadFlag = 0;
uint8_t RecordFileLoadRequest = 0;
uint8_t CursorRedrawFlag = 0;
uint8_t RecordMenuFlag = 0;
uint8_t SavedTimeCursor = 0;
uint8_t ScrollStep = 0;
uint8_t ChannelPage = 0;
uint8_t RecordViewScreenMode = 0;

namespace {

constexpr uint8_t kTimeCursorScreen = 3;
constexpr uint8_t kValueCursorScreen = 4;
constexpr uint8_t kScrollingMode = 2;
// The keys with which the cursor-mode item only takes the pair of the active
// cursor, without a rebuild.
constexpr uint16_t kPairKeys[] = {1232, 2104, 2105, 2256};

bool InRecordView() { return RecordViewActive == 1; }

void SelectFromMode() { ActiveCursor = static_cast<uint8_t>(2 * CursorMode + SavedTimeCursor); }

// What every cursor item ends with.
void RebuildAfterCursorItem() {
  if (TraceDisplayMode != 1) BuildScrollStepMenu();
  TemplateChannel = CursorChannel;
  RedrawCursorsIfShown();
}

void OnCursorModeHandler() { OnCursorModeItem(0); }

}  // namespace

const char* const ScrollStepTexts[4] = {"1 pixel", "1 division", "5 divisions", "1 page"};

const RecordViewMenuItem RecordViewMenu[kRecordViewMenuItems] = {
    {"Horloge", "Time", nullptr, nullptr, OnClockItem},
    {"Autres", "Others", "Voie", "Channel", OnOtherChannelsItem},
    {"Curseur", "Cursor", "Temps", "Time", SelectTimeCursors},
    {"Curseur", "Cursor", "Tension", "Voltage", SelectValueCursors},
    {nullptr, nullptr, nullptr, nullptr, OnCursorModeHandler},
    {"Curseur", "Cursor", nullptr, nullptr, OnCursorChoiceItem},
    {"Défilement", "Scrolling", nullptr, nullptr, OnScrollItem},
    {"Voie", "Channel", nullptr, nullptr, OnCursorChannelItem},
    {"Zoom +", "Zoom +", nullptr, nullptr, ZoomInStep},
    {"Zoom -", "Zoom -", nullptr, nullptr, ZoomOutStep},
    {"Zoom entre", "Zoom between", "curseur", "cursors", ZoomToTimeCursors},
    {"Pleine page", "Full page", nullptr, nullptr, ShowWholeRecord},
};

void BuildScrollStepMenu() {
  RecordViewScreenMode = CursorMode == 1 ? kValueCursorScreen : kTimeCursorScreen;
  if (!InRecordView() && CursorMode == kScrollingMode) CursorMode = 0;
  if (Shared(Setup.GraphType) == 1) {
    CursorMode = 1;
    if (ActiveCursor < 2) ActiveCursor = static_cast<uint8_t>(ActiveCursor + 2);
    if (CurrentChannel == Setup.XyChannelX) {
      ValueCursorsFromBottom = 1;
      VerticalChartMode = 1;
    }
  }
  if (Shared(Setup.NetworkAnalysisMode) != 1) CursorChannel = CurrentChannel;
  CursorsShown = 1;
}

void OnClockItem() {
  if (Shared(Prefs.RecorderState) != 0) {
    LegacyScreenId = 0;
    HandleRunKey();
  } else {
    ShowRecordedDataView();
  }
}

void OnOtherChannelsItem() {
  ++ChannelPage;
  RedrawCursorsAndReadouts();
}

void SelectTimeCursors() {
  if (CursorMode == 1) {
    CursorMode = 0;
    ActiveCursor = SavedTimeCursor;
  }
  RebuildAfterCursorItem();
}

void SelectValueCursors() {
  CursorMode = 1;
  ActiveCursor = static_cast<uint8_t>(SavedTimeCursor + 2);
  RebuildAfterCursorItem();
}

void OnCursorModeItem(uint16_t key) {
  if ((!InRecordView() || TraceDisplayMode == 1) && CursorMode == kScrollingMode) CursorMode = 0;
  for (uint16_t k : kPairKeys)
    if (k == key) {
      CursorMode = static_cast<uint8_t>(ActiveCursor / 2);
      SavedTimeCursor = static_cast<uint8_t>(ActiveCursor % 2);
      return;
    }
  SelectFromMode();
  RebuildAfterCursorItem();
}

void OnCursorChoiceItem() {
  if (CursorMode == kScrollingMode) CursorMode = 0;
  SelectFromMode();
  RebuildAfterCursorItem();
}

void OnScrollItem() {
  if (CursorMode == kScrollingMode)
    ScrollStep = static_cast<uint8_t>((ScrollStep + 1) % 4);
  else
    CursorMode = kScrollingMode;
  SelectFromMode();
  RebuildAfterCursorItem();
}

void OnCursorChannelItem() {
  if (Shared(Setup.NetworkAnalysisMode) == 1) {
    const ChannelSelection& set = InRecordView() ? CurrentBlock.BlockChannels : Setup.NetworkShownSet;
    SelectChannelInSet(244, set);
  }
  RebuildAfterCursorItem();
}

void ResetRecordViewMenuState() {
  RecordViewActive = 0;
  MemoryOutputActive = 0;
  ReplayReloadFlag = RecordFileLoadRequest = CursorRedrawFlag = RecordMenuFlag = 0;
  SavedTimeCursor = ScrollStep = ChannelPage = RecordViewScreenMode = 0;
}
