// What the acquisition pages and the acquisition start ask about a coming
// recording: how its record file is written, whether the chart is too fast to
// record a block, how many samples each channel gets, and which channels fit
// under the total sample-rate limit.
#pragma once
#include <cstdint>

#include "core/setup_records.h"

// The total sample-rate limit every caller of GetRecordedChannels passes.
constexpr uint32_t kMaxRecordRate = 37000000;

// 0 no record file (not recording to file, a period above the fastest
// software-paced one, or power-network analysis); 1 the record file; 2 the
// record file and the supplementary channels' file (RingSaveOn).
uint8_t GetRecordSaveState();
// 1 in the F(t) chart mode at one of the three fastest chart speeds (16 and
// up), which also clears MenuAfterPaintHook; else 0. No acquisition starts
// while it answers 1.
uint8_t IsBlockLimitReached();
// The memory-depth text: "125 M échant./voie  (<duration>)". May rewrite the
// per-block limit (FileLength) when it times the channel count would pass
// 1000 million samples.
void FormatSamplesPerChannel(char* out);
// The recorded channels under maxRate samples per second: the logic inputs go
// first, then the highest-numbered inputs (function channels stay).
void GetRecordedChannels(ChannelSelection* out, uint8_t* logic_on, uint32_t max_rate);
// 1 when the recorded channels at the period of period_index stay within
// max_rate samples per second.
uint8_t FitsRecordRate(uint8_t period_index, uint32_t max_rate);

// ---- the legacy acquisition page's information ----
constexpr int kRecordInfoTextSize = 512;
constexpr int kRecordInfoLineSize = 128;
constexpr int kRecordChannelListSize = 4 * 256;
struct RecordInfoState {
  char Text[kRecordInfoTextSize];            // what DrawAcquisitionInfo wrote, LF-separated lines
  char ChannelList[kRecordChannelListSize];  // the last DrawRecordedChannelList
  char SaveLine[kRecordInfoLineSize];        // the three lines of the page's CustomDraw items
  char PlotEndLine[kRecordInfoLineSize];
  char AfterEndLine[kRecordInfoLineSize];
  int16_t TriggerMarkX;  // the trigger mark on the time bar, -1 none
};
extern RecordInfoState RecordInfo;
void ResetRecordInfoState();

// The record-page information as LF-ended lines: the points per channel, the
// acquisition and pre-trigger times, the trigger inhibition during the
// pre-trigger, the file pre-trigger time. out holds kRecordInfoTextSize bytes.
void BuildRecordInfoText(char* out);
// The after-paint hook of the legacy acquisition page: the frame, the lines
// of BuildRecordInfoText, the template channels (go/no-go), the
// supplementary channels (when they are written), the recorded channels and
// the time bar with its trigger mark.
void DrawAcquisitionInfo();
// The frame of the information area, and its blanking.
void DrawRecordInfoArea();
void ClearRecordInfoArea();
// Each channel of the set as its identifier and a blank (function channels
// when the set has them on), then "+" "VL" with with_logic; into
// RecordInfo.ChannelList, which it returns.
const char* DrawRecordedChannelList(const ChannelSelection& set, uint8_t with_logic);
// The lines of the acquisition page's CustomDraw items: the saving (period,
// harmonics file, blocks), what follows a plot, and what follows the end.
void DrawRecordSaveLine(uintptr_t item, uint32_t index, uint32_t index4);
void DrawRecordPlotEndLine(uintptr_t item, uint32_t index, uint32_t index4);
void DrawRecordAfterEndLine(uintptr_t item, uint32_t index, uint32_t index4);
