#include "settings/display_handlers.h"

#include <algorithm>

#include "acquisition/counter_inputs.h"
#include "acquisition/run_display.h"
#include "analysis/analysis_services.h"
#include "analysis/network_quantities.h"
#include "chart/chart_services.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "recording/recording_services.h"
#include "settings/run_guards.h"

uint8_t SelectedMeasurement = 0;
uint8_t MeasurementFunction = 0;
uint8_t MeasurementFunctionType = 0;

namespace {
constexpr uint8_t kGraphFt = 0;
constexpr uint8_t kGraphXy = 1;
constexpr uint8_t kGraphNumeric = 2;
constexpr uint8_t kKindsPerType = 8;

bool InRunningRecordView() { return RecordViewActive == 1 && IsRecorderRunning() != 0; }

// The selected entry as an index, or -1 while the list is empty.
int SelectedIndex() {
  const int count = std::min<uint8_t>(Setup.MeasurementCount, kMeasurementListSize);
  if (count == 0) return -1;
  if (SelectedMeasurement == 0 || SelectedMeasurement > count) SelectedMeasurement = 1;
  return SelectedMeasurement - 1;
}

uint8_t KindOf(uint8_t function, uint8_t type) { return static_cast<uint8_t>(function + kKindsPerType * type); }
}  // namespace

void SelectXyDisplay() {
  Shared(Setup.GraphType) = kGraphXy;
  ClearChartBuffers();
  SetXyModeFlagAndRefresh();
}

void SelectGraphDisplay(uint8_t graph_type) {
  if (graph_type != kGraphFt && graph_type != kGraphNumeric) return;
  Shared(Setup.GraphType) = graph_type;
  SetXyModeFlagAndRefresh();
}

void ResetAndRedrawTrace() {
  ResetCounterSlots();
  ClearChartBuffers();
  RequestTraceRefresh();
}

void SelectMeasurementNumber(uint8_t n) {
  const uint8_t count = Setup.MeasurementCount;
  if (n == 0)
    n = count;
  else if (n > count)
    n = 1;
  SelectedMeasurement = n;
}

void SetMeasurementChannel(uint8_t channel) {
  const int i = SelectedIndex();
  if (i < 0) return;
  const int limit = Shared(Setup.NetworkAnalysisMode) == 1 ? AnalysisParamCount : kLabelledChannelCount;
  if (channel >= limit) return;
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

void AddMeasurement() {
  if (Setup.MeasurementCount >= kMeasurementListSize) return;
  ++Setup.MeasurementCount;
  if (Setup.MeasurementCount > 1)
    SelectedMeasurement = Setup.MeasurementCount;
  else
    SelectedMeasurement = 1;
  RefreshAllMeasurements();
  if (InRunningRecordView()) RefreshChartLayout();
}

void RemoveMeasurement() {
  const int i = SelectedIndex();
  if (i < 0) return;
  auto& slots = Setup.MeasurementSlots;
  const uint8_t count = std::min<uint8_t>(Setup.MeasurementCount, kMeasurementListSize);
  const uint8_t removed[2] = {slots[i][0], slots[i][1]};
  for (int j = i; j + 1 < count; ++j) {
    slots[j][0] = slots[j + 1][0];
    slots[j][1] = slots[j + 1][1];
  }
  slots[count - 1][0] = removed[0];
  slots[count - 1][1] = removed[1];
  Setup.MeasurementCount = static_cast<uint8_t>(count - 1);
  if (SelectedMeasurement > Setup.MeasurementCount) SelectedMeasurement = Setup.MeasurementCount;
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
}
