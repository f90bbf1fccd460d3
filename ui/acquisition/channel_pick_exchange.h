// The exchange variables of the channel pickers: process-wide values that an
// opener writes before it opens a picker and reads in its result delegate,
// and the page each picker shows. All of them are touched on the user-
// interface thread only.
//
//   Wnd_ValidationVoie (kWndValidationVoieXY): ValidationFromXyPage,
//     ValidationMemoryOutput; its effect is SetupBlock.ValidChannels itself.
//   Wnd_ValidationVoieSingleAndFunction (kWndValidationVoieSingleAndFunction)
//     and its 10-input twin (kWndValidationVoieSingleAndFunction10Channels):
//     ChannelPickExchange / ChannelPickExchange10, ChannelPickPage /
//     ChannelPickPage10.
//   Wnd_ValidationVoieSingle (kWndValidationVoieSingle): SingleChannelInitial,
//     SingleChannelResult, SingleChannelPage; SourceChoiceTarget is its
//     opener's (the function channel window).
//   Wnd_AcquisitionVoie (kWndAcquisitionVoie) and its 10-input twin
//     (kWndAcquisitionVoie10Channels): AcquisitionGroupPage /
//     AcquisitionGroupPage10, AcquisitionRestrictToBlock /
//     AcquisitionRestrictToBlock10; their effect is SetupBlock.ValidChannels.
//   Wnd_ValidationVoieCustom (kWndValidationVoieCustom) and its twin: the
//     working copy of the group table, the edited group, the last group and
//     the page (the twin's names end in 10); their effect is the custom groups.
//   Wnd_ValidationVoieMultiple (kWndValidationVoieMultiple) and its twin:
//     CopyTargetSelection / CopyTargetSelection10, CopyTargetPage /
//     CopyTargetPage10.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/channel_groups.h"
#include "core/channel_set.h"

// One channel request and its answer: four 16-bit fields, 4 bytes apart.
struct ChannelPickRecord {
  int16_t Result;           // +0: the chosen channel 0..243, written only by a choice
  uint16_t Spare2;          // +2
  uint16_t FunctionOption;  // +4: the opener's own (1, or 1 when the function channels are on)
  uint16_t Spare6;          // +6
  uint16_t ViewOption;      // +8: the opener's own
  uint16_t Spare10;         // +10
  int16_t Initial;          // +12: the channel shown chosen at opening; decides the first page
  uint16_t Spare14;         // +14
};
static_assert(sizeof(ChannelPickRecord) == 16);
static_assert(offsetof(ChannelPickRecord, Result) == 0);
static_assert(offsetof(ChannelPickRecord, FunctionOption) == 4);
static_assert(offsetof(ChannelPickRecord, ViewOption) == 8);
static_assert(offsetof(ChannelPickRecord, Initial) == 12);

// ---- Wnd_ValidationVoie ----
// 1 when the XY page opens the popup; the popup only reads it.
extern uint8_t ValidationFromXyPage;
// 1 when the XY page opens it while the acquisition memory is replayed; the
// popup clears it when it closes.
extern uint8_t ValidationMemoryOutput;
// The optional inputs 5 and 6 of the small six-input layout: never fitted.
inline constexpr uint8_t OptionalInputsFitted = 0;

// ---- the channel-or-function pickers ----
extern ChannelPickRecord ChannelPickExchange;    // the 20-input window
extern ChannelPickRecord ChannelPickExchange10;  // the 10-input window
extern uint32_t ChannelPickPage;                 // page shown by the 20-input window, 0..10
extern uint32_t ChannelPickPage10;               // page shown by the 10-input window, 0 or 10
// The picker of the running model (ModelFlag): its exchange and its window id.
ChannelPickRecord& RunningModelPickExchange();
uint32_t RunningModelPickWindow();
// The running model's picker set to offer the function channels too and to
// start on the channel, which it also hands back when left without a choice.
void PresetRunningModelPicker(int16_t channel);

// ---- the single channel picker ----
extern int32_t SingleChannelInitial;  // the channel shown chosen at opening, -1 none
extern int32_t SingleChannelResult;   // the chosen channel, -1 no choice; the opener resets it
extern uint32_t SingleChannelPage;    // page shown, 0..10
// The source of a function channel the pending choice is for: 0 X, 1 Y
// (the function channel window sets it when the picker closes).
extern uint32_t SourceChoiceTarget;

// ---- the acquired-channel popups ----
extern uint32_t AcquisitionGroupPage;    // page shown, 0..10; 0 at every load
extern uint32_t AcquisitionGroupPage10;  // page shown by the 10-input window, 0 or 10
// 1 while only the channels the current memory block recorded may stay
// acquired: set by the opener before it opens the popup, cleared by it in its
// result delegate.
extern uint8_t AcquisitionRestrictToBlock;
extern uint8_t AcquisitionRestrictToBlock10;

// ---- the custom display group editors ----
// A copy of the whole group table taken at load; the editor keeps the
// custom groups' slots in step with its own changes and draws from it.
extern ChannelGroupTable CustomGroupWorkTable;
extern ChannelGroupTable CustomGroupWorkTable10;
static_assert(sizeof(ChannelGroupTable) == 3440);
extern uint32_t CustomGroupEdited;  // 0 "Perso. 1" or 1 "Perso. 2"
extern uint32_t CustomGroupEdited10;
extern uint32_t CustomGroupLast;  // the right arrow's end: 1 from the load on
extern uint32_t CustomGroupLast10;
extern uint32_t CustomGroupPage;  // page shown, 0..10
// The mode byte of both editors: 0 opened from the time-domain page, 1 from the XY page.
extern uint8_t CustomGroupMode;
extern uint32_t CustomGroupPage10;

// ---- the copy-target selectors ----
// The ticked targets (flags 0); empty at every load.
extern ChannelSelection CopyTargetSelection;
extern ChannelSelection CopyTargetSelection10;
extern uint32_t CopyTargetPage;  // page shown, 0..10
extern uint32_t CopyTargetPage10;

// Everything back to its start-up value (tests).
void ResetChannelPickState();
