/*
 * Switches the graph type of the live trace and edits the list of automatic measurements kept in
 * Setup.MeasurementSlots. Each slot is a pair of bytes, channel and kind, and only the first
 * MeasurementCount slots are in use. SelectedMeasurement is a 1-based number shared by the list
 * functions, and SelectedIndex turns it into an array index before a slot is changed. The working
 * channel, function and type globals hold the choices from which the selected slot is rewritten,
 * and they change even when the list is empty.
 */
#include "settings/display_handlers.h"

#include <algorithm>
#include <cstdio>

#include "acquisition/counter_inputs.h"
#include "acquisition/run_display.h"
#include "analysis/analysis_services.h"
#include "analysis/network_quantities.h"
#include "chart/chart_buffers.h"
#include "chart/chart_services.h"
#include "core/channel_set.h"
#include "core/measure_text.h"
#include "core/setup_block.h"
#include "recording/recording_services.h"
#include "settings/legacy_page_values.h"
#include "settings/run_guards.h"

uint8_t SelectedMeasurement = 0;
uint8_t MeasurementFunction = 0;
uint8_t MeasurementFunctionType = 0;
uint8_t MeasurementChannel = 0;
uint8_t GraphTypeChoice = 0;

namespace {
constexpr uint8_t kGraphFt = 0;
constexpr uint8_t kGraphXy = 1;
constexpr uint8_t kGraphNumeric = 2;
constexpr uint8_t kKindsPerType = 8;

bool InRunningRecordView() { return RecordViewActive == 1 && IsRecorderRunning() != 0; }

// The selected entry as an index, or -1 while the list is empty.
int SelectedIndex() {
  // The shared count is limited to the size of the slot array, as the result is used to index it.
  const int count = std::min<uint8_t>(Shared(Setup.MeasurementCount), kMeasurementListSize);
  if (count == 0) return -1;
  // Repairs the selection as a side effect: with 3 entries and 5 selected, entry 1 becomes the
  // selected one and the index is 0.
  if (SelectedMeasurement == 0 || SelectedMeasurement > count) SelectedMeasurement = 1;
  return SelectedMeasurement - 1;
}

// Function 2 of type 1 gives 10. The function must stay below 8, or it runs into the next type: 9
// of type 0 equals 1 of type 1.
uint8_t KindOf(uint8_t function, uint8_t type) { return static_cast<uint8_t>(function + kKindsPerType * type); }
}  // namespace

void SelectXyDisplay() {
  Shared(Setup.GraphType) = kGraphXy;
  ClearChartBuffers();
  SetXyModeFlagAndRefresh();
}

void SelectGraphDisplay(uint8_t graph_type) {
  // XY is refused here because it also needs the chart buffers cleared, which SelectXyDisplay
  // does.
  if (graph_type != kGraphFt && graph_type != kGraphNumeric) return;
  Shared(Setup.GraphType) = graph_type;
  SetXyModeFlagAndRefresh();
}

void SelectGraphTypeItem() {
  if (GraphTypeChoice == kGraphXy)
    SelectXyDisplay();
  else
    SelectGraphDisplay(GraphTypeChoice == kGraphNumeric ? kGraphNumeric : kGraphFt);
}

void ResetAndRedrawTrace() {
  ResetCounterSlots();
  ClearChartBuffers();
  RequestTraceRefresh();
}

void SelectMeasurementNumber(uint8_t n) {
  const uint8_t count = Shared(Setup.MeasurementCount);
  // The number wraps at both ends: with 4 entries, 5 gives 1 and 0 gives 4.
  if (n == 0)
    n = count;
  else if (n > count)
    n = 1;
  SelectedMeasurement = n;
}

void SetMeasurementChannel(uint8_t channel) {
  char text[kRunTimeTextMax + 1] = "";
  if (Shared(Setup.NetworkAnalysisMode) == 1) {
    // Without this return the limit below would compute 0 - 1 and wrap to 255. With 5 parameters,
    // channel 9 is brought down to 4.
    if (AnalysisParamCount == 0) return;
    if (channel >= AnalysisParamCount) channel = static_cast<uint8_t>(AnalysisParamCount - 1);
    char label[kMeasureLabelSize];
    BuildMeasureLabel(label, channel, 1);
    std::snprintf(text, sizeof text, "%s", label);
  } else {
    // A channel past the inputs and function channels has no readings: the
    // measurement would read past the channel tables.
    if (channel >= kLabelledChannelCount) return;
    FormatChannelId(text, channel);
  }
  // The refusals above come before the first write, so a refused channel leaves the choice, its
  // text and the slot as they were.
  MeasurementChannel = channel;
  SetRunTimeText(MeasurementChannelChoice, text);
  const int i = SelectedIndex();
  if (i < 0) return;
  Setup.MeasurementSlots[i][0] = channel;
  Setup.MeasurementSlots[i][1] = KindOf(MeasurementFunction, MeasurementFunctionType);
}

void SetMeasurementKind(uint8_t function, uint8_t type) {
  MeasurementFunction = function;
  MeasurementFunctionType = type;
  const int i = SelectedIndex();
  if (i < 0) return;
  Setup.MeasurementSlots[i][1] = KindOf(function, type);
  RefreshAllMeasurements();
}

void SelectMeasurementFromTrace(uint8_t n) {
  if (Shared(Setup.NetworkAnalysisMode) == 1 || ZoomWindowOpen != 0 || Shared(Setup.GraphType) != kGraphFt ||
      IsRecorderRunning() != 0)
    return;
  // The sum is made as an int, so n = 255 gives 256 and is limited to the count instead of
  // wrapping to 0. An empty list gives 0, no selection.
  SelectedMeasurement = static_cast<uint8_t>(std::min<int>(n + 1, Shared(Setup.MeasurementCount)));
}

void AddMeasurement() {
  if (Shared(Setup.MeasurementCount) >= kMeasurementListSize) return;
  // Only the count grows: the new entry takes whatever pair already lies in its slot, which right
  // after RemoveMeasurement is the pair just removed.
  Shared(Setup.MeasurementCount) = static_cast<uint8_t>(Shared(Setup.MeasurementCount) + 1);
  if (Shared(Setup.MeasurementCount) > 1)
    SelectedMeasurement = Shared(Setup.MeasurementCount);
  else
    SelectedMeasurement = 1;
  if (Shared(Setup.MeasurementCount) == 1 && !InRunningRecordView()) LeaveRunMenu();
  RefreshAllMeasurements();
  if (InRunningRecordView()) RefreshChartLayout();
}

void RemoveMeasurement() {
  const int i = SelectedIndex();
  if (i < 0) return;
  auto& slots = Setup.MeasurementSlots;
  const uint8_t count = std::min<uint8_t>(Shared(Setup.MeasurementCount), kMeasurementListSize);
  // Kept aside because the shift overwrites it. Removing B from A B C first gives A C C, then B
  // goes into the last slot, A C B, and the count drops to 2.
  const uint8_t removed[2] = {slots[i][0], slots[i][1]};
  for (int j = i; j + 1 < count; ++j) {
    slots[j][0] = slots[j + 1][0];
    slots[j][1] = slots[j + 1][1];
  }
  slots[count - 1][0] = removed[0];
  slots[count - 1][1] = removed[1];
  Shared(Setup.MeasurementCount) = static_cast<uint8_t>(count - 1);
  // Removing the last entry moves the selection to the new last one, or to 0 when the list is now
  // empty.
  if (SelectedMeasurement > Shared(Setup.MeasurementCount)) SelectedMeasurement = Shared(Setup.MeasurementCount);
  if (Shared(Setup.MeasurementCount) == 0 && !InRunningRecordView()) LeaveRunMenu();
  RefreshAllMeasurements(1);
  if (InRunningRecordView()) RefreshChartLayout();
}

void NotifyUnitChanged(uint8_t, uint8_t) {}
void NotifyCursorMenu() {}
void OpenChannelPositionMenu() {}
void ToggleSeparateLogicTraces() {}

void ResetDisplayHandlersState() {
  SelectedMeasurement = 0;
  MeasurementFunction = 0;
  MeasurementFunctionType = 0;
  MeasurementChannel = 0;
  GraphTypeChoice = 0;
}
