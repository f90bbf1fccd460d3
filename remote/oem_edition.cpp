// The customer (OEM) edition's remote interface: its state and the steps the
// rest of the system calls. This system starts as the standard edition
// (OemEditionFlag stays 0): the steps then find the interface out of use and
// change nothing. The calls are noted for the tests that follow the callers'
// order.
#include "remote/oem_edition.h"

#include "chart/chart_services.h"
#include "core/call_trace.h"
#include "core/setup_block.h"
#include "settings/screen_scale.h"

uint8_t OemEditionFlag = 0;
uint8_t OemMillisecondDisplay = 0;
uint8_t OemMicrosecondClock = 0;
OemRemoteFlags OemRemote;

namespace {
constexpr uint8_t kSpeedIndexExternal = 18;  // the paper's external clock
}

void MarkOemRemoteEvent() {
  if (OemEditionFlag != 1 || Setup.BenchMode == 0) return;
  if (Shared(Setup.ValidChannels.LogicChannelsOn) == 1 && PaperSpeedIndex != kSpeedIndexExternal)
    OemRemote.logic_event_pending = 1;
  if (Setup.BenchMode == 2) OemRemote.bench_event_pending = 1;
}

// Per frame (no call noted): the interface's bits of the logic-input word
// come only from its edition's peers; the standard edition reads none.
void ReceiveOemRemoteBits() {}

void RefreshOemMode2Display() {
  NoteSeamCall("RefreshOemMode2Display");
  if (OemEditionFlag != 1) return;
  OemRemote.mode2_display = Setup.BenchMode == 2 ? 1 : 0;
  TraceRefreshRequest = 1;
}

void ClearOemRemoteState() {
  NoteSeamCall("ClearOemRemoteState");
  OemRemote = OemRemoteFlags{};
}

void RunPendingOemCommand() {
  NoteSeamCall("RunPendingOemCommand");
  if (OemEditionFlag != 1 || OemRemote.pending_command == 0) return;
  // The interface's commands are those of its edition's peers; a code this
  // system cannot run is dropped rather than kept pending forever.
  OemRemote.pending_command = 0;
}
