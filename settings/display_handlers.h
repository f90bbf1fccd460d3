// How the live trace is shown: the graph type, the trace reset after a
// counter change, and the list of automatic measurements.
#pragma once
#include <cstdint>

constexpr uint8_t kMeasurementListSize = 6;
// A measurement kind is function + 8 x function type (the levels, the times,
// the statistics).
constexpr uint8_t kMeasureFunctionsPerType = 8;
constexpr uint8_t kMeasureFunctionTypes = 3;

// The measurement list's selected entry, 1-based (0 while the list is empty),
// and the working function and function-type choices of the measurement page.
extern uint8_t SelectedMeasurement;
extern uint8_t MeasurementFunction;
extern uint8_t MeasurementFunctionType;
// The "Voie" working channel of the measurement page.
extern uint8_t MeasurementChannel;

// GraphType 1 (XY), the chart buffers cleared, the paper XY flag follows and
// the run display refreshes (remote SCREen:XY).
void SelectXyDisplay();
// GraphType 0 (F(t)) or 2 (numeric) without clearing the buffers.
void SelectGraphDisplay(uint8_t graph_type);
// The four counter/frequency slots reset, the chart buffers cleared and a
// trace refresh requested (trace pages, after a counter or display change).
void ResetAndRedrawTrace();

// ---- the measurement list ----
// Keeps n within 1..MeasurementCount (0 becomes the count, above it 1).
void SelectMeasurementNumber(uint8_t n);
// "Voie": the choice text becomes the channel's identifier, or in
// network-analysis mode (the channel limited to below the parameters in use)
// the parameter's record label; then the selected entry takes the channel and
// its kind is rewritten from the working function and type. A channel past
// the inputs and function channels is refused outside network analysis.
void SetMeasurementChannel(uint8_t channel);
// Entry n (0-based) of the list chosen from the trace: selected (at most the
// last entry) outside network analysis, with the zoom window closed, on the
// F(t) graph and the recorder idle; nothing otherwise.
void SelectMeasurementFromTrace(uint8_t n);
// The selected entry's kind := function + 8 x type; the measurements recomputed.
void SetMeasurementKind(uint8_t function, uint8_t type);
// One more entry (at most six); the first one leaves the run menu outside a
// running record view (LeaveRunMenu), a later one is selected; the
// measurements recomputed; in a running record view the chart is laid out
// again.
void AddMeasurement();
// The selected entry taken out: the later ones move down and the removed pair
// goes just past the new end; the selection stays within the count; the last
// one leaves the run menu outside a running record view.
void RemoveMeasurement();

// The legacy graph-type choice ("F(t)", "XY", "DMM") and its handler: XY
// through SelectXyDisplay, the others through SelectGraphDisplay.
extern uint8_t GraphTypeChoice;
void SelectGraphTypeItem();

// Hooks still called by the print-out units, the record view and the menus.
void NotifyUnitChanged(uint8_t a, uint8_t b);
void NotifyCursorMenu();
void OpenChannelPositionMenu();
void ToggleSeparateLogicTraces();

void ResetDisplayHandlersState();
