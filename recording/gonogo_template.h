// The go/no-go template: two limit lines around a reference trace, against
// which every block of a go/no-go run is checked. A block whose trace stays
// inside is thrown away and the trigger re-armed; the first block that leaves
// the limits ends the run.
//
// The template image is four lines of 1000 display words (the position of a
// sample inside its channel's display range): the lower and upper limits
// (65535 in both = a point not checked) and the highest and lowest value of
// the go/no-go channels at each trace row of the last check. "GONOGO.bin" in
// the application folder is that image, raw: 8,000 bytes, no header.
//
// Also here: the three routines that decide whether the chart overlays a
// reference memory block.
//
// Values of others read here: the setup's go/no-go channels
// (ChannelSelection4E9C) and template colour (ChartColour4E7C); the run's copy
// of the go/no-go byte (TemplateCheckOn, taken when an acquisition is
// prepared); the reference-block overlay of the recorder state (BlockOverlay
// the user's choice, SelectedBlockNumber the 1-based block, OverlayBlockSlot
// its descriptor slot).
//
// Threads: the checks run on the tick thread, the load, build, save and the
// template view on the user-interface thread; the template points are reached
// through std::atomic_ref where the two meet, the flags are atomic.
#pragma once
#include <atomic>
#include <cstdint>

constexpr int kTemplatePoints = 1000;
constexpr int kTemplateLines = 4;
enum TemplateLine : int {
  kTemplateLowerLine = 0,
  kTemplateUpperLine = 1,
  kTemplateTraceMax = 2,
  kTemplateTraceMin = 3,
};
constexpr uint16_t kTemplateUnchecked = 65535;
constexpr uint32_t kTemplateFileSize = kTemplateLines * kTemplatePoints * sizeof(uint16_t);
constexpr const char* kTemplateFileName = "GONOGO.bin";

extern uint16_t GoNoGoTemplateImage[kTemplateLines][kTemplatePoints];
static_assert(sizeof GoNoGoTemplateImage == 8000, "GONOGO.bin is the raw image");

// The four margins, in memory only (their defaults at every start).
extern uint8_t TemplateDeltaX;  // 0..50, percent of the trace length
extern uint8_t TemplateDeltaY;  // 0..50, percent of the display range (1 % = 655)
extern uint8_t TemplateStart;   // 0..99, first checked point, percent
extern uint8_t TemplateEnd;     // up to 100, last checked point, percent

// The channel whose recorded trace the limits are built from.
extern uint8_t TemplateChannel;
extern std::atomic<uint8_t> TemplateActive;        // loaded for a go/no-go setup
extern std::atomic<uint8_t> TemplateCheckState;    // 0 no trigger yet, 1 pre-trigger rows to check, 2 checking
extern std::atomic<uint8_t> TemplateFailed;        // a point was outside since the last re-arm
extern std::atomic<int32_t> TemplatePointIndex;    // the point the next trace row is checked against
extern std::atomic<uint8_t> TemplateOverlayShown;  // the chart draws the limit lines
extern std::atomic<uint8_t> TemplateViewActive;    // the trace view is the template view

// ---- the image and its file ----
// Presets a narrow funnel around mid-scale in the limit lines, then reads up
// to 8,000 bytes of BasePath + "GONOGO.bin" over the image (a missing file is
// created empty, a short one replaces only what it holds); TemplateActive = 1.
void LoadGoNoGoTemplate();
// Writes the image to BasePath + "GONOGO.bin" whole or not at all. 0, or the
// system error of the write.
uint32_t SaveGoNoGoTemplate();
// After a setup has been applied: the template loaded for a go/no-go setup,
// else the overlay flags cleared (unless a reference block is overlaid).
void ApplyGoNoGoTemplateSetting();

// ---- building ----
// Rebuilds the limit lines from the replayed trace of TemplateChannel in
// memory block 1 of the current acquisition, and shows that channel alone.
void BuildGoNoGoTemplate();
// What the template editor of the time-domain page calls: after a channel
// choice, after a margin change, from its save button (which then says
// "Gabarit enregistré"; the result is the save's), after a colour change.
void RebuildGoNoGoTemplate();
void RebuildGoNoGoTemplateFromPage();
uint32_t SaveGoNoGoTemplateAndRebuild();
void ShowNoTemplateOrRebuild();
// Enters the template view; non-zero (after the warning) while a run or plot
// is under way.
uint8_t EnterReplayView();

// ---- checks ----
// Every acquisition tick in memory mode: the result cleared before the
// trigger, the pre-trigger rows checked once after it.
void CheckTemplateWindow();
// After each new trace ring row of a go/no-go run: the row's extremes kept
// and checked against the next template point.
void CheckTemplateOnTrace();
// At the end of a memory block: the whole-record check, TemplateFailed, or 1
// when no such check is selected (always here: the go/no-go byte is 0..1).
uint8_t CheckTemplateAtEnd();

// ---- reference-block overlay ----
void ClearBlockOverlayFlags();
void UpdateBlockOverlayFlags();
void ClampSelectedBlockNumber();
// The chart draws the reference block in an extra pass (the block shown over
// the trace).
extern uint8_t BlockOverlayDrawn;

// Tests: the margins at their defaults, no template, the flags clear.
void ResetGoNoGoTemplateState();
