#include "remote/common_commands.h"

#include <cstdio>

#include "acquisition/module_bus.h"
#include "core/service_files.h"
#include "core/setup_rules.h"
#include "core/startup.h"
#include "remote/command_handlers.h"
#include "remote/command_parser.h"
#include "remote/command_table.h"
#include "remote/remote_status.h"
#include "remote/version_banner.h"
#include "settings/run_guards.h"

namespace {

void ReplyValue(uint32_t value, uint8_t format) {
  ParamInt[0] = value;
  ReplyFormat = format;
}

// A new enable mask of an event register ("*ESE", SRQ_ENABLE): the summary
// bit goes when no enabled event is pending, and comes when an event the old
// mask left out is pending.
void FollowEnableMask(uint32_t mask, uint32_t pending, uint32_t old, uint8_t summary) {
  if ((mask & pending) == 0) {
    ClearStatusBits(summary);
  } else if ((StatusByte & summary) == 0 && (mask & pending & ~old) != 0) {
    SetStatusBits(summary);
  }
}

}  // namespace

void FormatIdentification(char* out, unsigned size) {
  std::snprintf(out, size, "%s (N:%05d)", VersionBanner, AppConfig.SerialNumber);
}

// ---- identification and options ----
void OnRemoteQueryIdn() {
  FormatIdentification(ReplyItemText, sizeof ReplyItemText);
  ParamInt[0] = 0;
}
void OnRemoteQueryIdnQ() { ReplyWithEntry(kEntryIdn); }

void OnRemoteQueryOpt() {
  std::snprintf(ReplyItemText, sizeof ReplyItemText, "Channel:%d,bat:%s", FittedChannelCount,
                AppConfig.BatteryCheckOn == 0 ? "on" : "off");
  ParamInt[0] = 0;
}
void OnRemoteQueryOptQ() { ReplyWithEntry(kEntryOpt); }

// ---- remote and local state, factory setup ----
void OnRemoteSetRem() { GoToRemote(); }
void OnRemoteSetLoc() { GoToLocal(); }
// The factory setup is not taken during a run (error 14): the running record
// keeps the setup it was started with.
void OnRemoteSetRst() {
  if (PostWarnIfRecording()) {
    SetRemoteError(kContextError);
    return;
  }
  InitSetupDefaults();
}

// ---- status byte and service request enable ----
void OnRemoteQueryStb() { ReplyValue(StatusByte, 3); }
void OnRemoteQueryStbQ() { ReplyWithEntry(kEntryStb); }

void OnRemoteSetSre() { SetServiceRequestEnable(static_cast<uint8_t>(ParamInt[0])); }
void OnRemoteQuerySre() { ReplyValue(ServiceRequestEnable, 3); }
void OnRemoteQuerySreQ() { ReplyWithEntry(kEntrySre); }

// ---- standard event status ----
void OnRemoteQueryEsr() {
  ReplyValue(EventStatus, 3);
  EventStatus = 0;
  ClearStatusBits(kStatusEventSummary);
}
void OnRemoteQueryEsrQ() { ReplyWithEntry(kEntryEsr); }

void OnRemoteSetEse() {
  const uint8_t mask = static_cast<uint8_t>(ParamInt[0]);
  FollowEnableMask(mask, EventStatus, EventStatusEnable, kStatusEventSummary);
  EventStatusEnable = mask;
}
void OnRemoteQueryEse() { ReplyValue(EventStatusEnable, 3); }
void OnRemoteQueryEseQ() { ReplyWithEntry(kEntryEse); }

void OnRemoteSetCls() {
  ServiceEventWord = 0;
  ClearStatusBits(kStatusInstrumentEvent);
  EventStatus = 0;
  ClearStatusBits(kStatusEventSummary);
}

// ---- parallel poll, self test, operation complete ----
void OnRemoteSetPre() { ParallelPollValue = static_cast<uint32_t>(ParamFloat[0]); }
void OnRemoteQueryPre() {
  ParamFloat[0] = static_cast<float>(ParallelPollValue);
  ReplyFormat = 0x80 | 5;
}
void OnRemoteQueryPreQ() { ReplyWithEntry(kEntryPre); }

void OnRemoteQueryIst() { ReplyValue(0, 1); }
void OnRemoteQueryIstQ() { ReplyWithEntry(kEntryIst); }
void OnRemoteQueryTst() { ReplyValue(0, 1); }
void OnRemoteQueryTstQ() { ReplyWithEntry(kEntryTst); }

// "*OPC?" answers an empty line: every command has completed by the time
// its reply is built.
void OnRemoteQueryOpc() { ReplyFormat = 0; }
void OnRemoteQueryOpcQ() { ReplyListCount = 0; }

// ---- errors and service requests ----
void OnRemoteQueryError() { ReplyValue(LastRemoteError, 2); }

// A newly enabled event that is already pending raises the instrument event
// at once; the test is against the previous event mask, as for "*ESE".
void OnRemoteSetSrqEnable() {
  const uint32_t n = ParamInt[0];
  FollowEnableMask(n, ServiceEventWord, ServiceEventEnable, kStatusInstrumentEvent);
  ServiceEventEnable = n;
}
void OnRemoteQuerySrqEnable() { ReplyValue(ServiceEventEnable, 5); }

void OnRemoteQuerySrqType() {
  ReplyValue(ServiceEventWord, 5);
  ServiceEventWord = 0;
  ClearStatusBits(kStatusInstrumentEvent);
}
