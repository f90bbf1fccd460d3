// The remote acquisition and run commands. Until they are built each handler
// refuses with a context error (and an empty reply text), so a client
// gets a clear answer and nothing changes. RECord runs a memory-mode run
// (start, trigger, stop) already.
#include "acquisition/recorder_state.h"
#include "acquisition/run_key.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "recording/realtime_file.h"
#include "remote/command_handlers.h"
#include "remote/command_parser.h"

namespace {
enum RecordMode : uint32_t { kRecordOff = 0, kRecordOn = 1, kRecordTrig = 2, kRecordMemTrig = 3 };
}  // namespace

void OnRemoteSetMode() { RemoteCommandNotBuilt(); }
void OnRemoteQueryMode() { RemoteCommandNotBuilt(); }
void OnRemoteSetFunction() { RemoteCommandNotBuilt(); }
void OnRemoteQueryFunction() { RemoteCommandNotBuilt(); }
void OnRemoteSetAlarm() { RemoteCommandNotBuilt(); }
void OnRemoteQueryAlarm() { RemoteCommandNotBuilt(); }
void OnRemoteSetAlarmDef() { RemoteCommandNotBuilt(); }
void OnRemoteQueryAlarmDefItem() { RemoteCommandNotBuilt(); }
void OnRemoteSetTrigLog() { RemoteCommandNotBuilt(); }
void OnRemoteSetTrigChannel() { RemoteCommandNotBuilt(); }
void OnRemoteSetTrigCom() { RemoteCommandNotBuilt(); }
void OnRemoteSetTrigComDelta() { RemoteCommandNotBuilt(); }
void OnRemoteSetTrigComReset() { RemoteCommandNotBuilt(); }
void OnRemoteSetTrigComAdd() { RemoteCommandNotBuilt(); }
void OnRemoteQueryTrig() { RemoteCommandNotBuilt(); }
void OnRemoteSetTrigType() { RemoteCommandNotBuilt(); }
void OnRemoteQueryStart() { RemoteCommandNotBuilt(); }
void OnRemoteSetStartManual() { RemoteCommandNotBuilt(); }
void OnRemoteSetStartTrig() { RemoteCommandNotBuilt(); }
void OnRemoteSetStartWait() { RemoteCommandNotBuilt(); }
void OnRemoteSetStartDate() { RemoteCommandNotBuilt(); }
void OnRemoteSetStartAuto() { RemoteCommandNotBuilt(); }
void OnRemoteQueryStop() { RemoteCommandNotBuilt(); }
void OnRemoteSetStopManual() { RemoteCommandNotBuilt(); }
void OnRemoteSetStopTrig() { RemoteCommandNotBuilt(); }
void OnRemoteSetStopWait() { RemoteCommandNotBuilt(); }
void OnRemoteSetStopDate() { RemoteCommandNotBuilt(); }
void OnRemoteSetStopLength() { RemoteCommandNotBuilt(); }
void OnRemoteSetStopAuto() { RemoteCommandNotBuilt(); }
void OnRemoteSetRearm() { RemoteCommandNotBuilt(); }
void OnRemoteQueryRearm() { RemoteCommandNotBuilt(); }
void OnRemoteSetRearmSetup() { RemoteCommandNotBuilt(); }
void OnRemoteSetSave() { RemoteCommandNotBuilt(); }
void OnRemoteQuerySave() { RemoteCommandNotBuilt(); }
void OnRemoteSetSaveMem() { RemoteCommandNotBuilt(); }
void OnRemoteQuerySaveMem() { RemoteCommandNotBuilt(); }
void OnRemoteSetMemSpeed() { RemoteCommandNotBuilt(); }
void OnRemoteQueryMemSpeed() { RemoteCommandNotBuilt(); }
void OnRemoteSetMemSpeedExt() { RemoteCommandNotBuilt(); }
void OnRemoteSetMemBloc() { RemoteCommandNotBuilt(); }
void OnRemoteQueryMemBloc() { RemoteCommandNotBuilt(); }
void OnRemoteQueryMemBlocItem() { RemoteCommandNotBuilt(); }
void OnRemoteSetPosTrig() { RemoteCommandNotBuilt(); }
void OnRemoteQueryPosTrig() { RemoteCommandNotBuilt(); }
void OnRemoteSetMemCont() { RemoteCommandNotBuilt(); }
void OnRemoteQueryMemCont() { RemoteCommandNotBuilt(); }
void OnRemoteSetFileName() { RemoteCommandNotBuilt(); }
void OnRemoteQueryFileName() { RemoteCommandNotBuilt(); }
void OnRemoteSetFileLength() { RemoteCommandNotBuilt(); }
void OnRemoteQueryFileLength() { RemoteCommandNotBuilt(); }
void OnRemoteSetFilePretrig() { RemoteCommandNotBuilt(); }
void OnRemoteQueryFilePretrig() { RemoteCommandNotBuilt(); }
void OnRemoteSetRecord() {
  // The chart recorder's part of the command (direct mode) is not built yet.
  if (Setup.MemoryMode == 0) return RemoteCommandNotBuilt();
  StartFileRecordingChecked();
  if (Setup.MemoryMode != 1) return;
  const uint8_t state = Shared(Prefs.RecorderState);
  switch (ParamInt[0]) {
    case kRecordOn:
      if (state == 0) HandleRunKey();
      break;
    case kRecordTrig:
      if (state == 1 || state == 2) ForceTrigger();
      break;
    case kRecordOff:
      if (state != 0 && state != 4) RequestAcquisitionStop();
      break;
    default: break;  // MEMTRIG: nothing in memory mode
  }
}
void OnRemoteQueryRecord() { RemoteCommandNotBuilt(); }
void OnRemoteSetPlotRec() { RemoteCommandNotBuilt(); }
void OnRemoteQueryPlotRec() { RemoteCommandNotBuilt(); }
void OnRemoteQueryPlotRecItem() { RemoteCommandNotBuilt(); }
void OnRemoteQueryRecordItem() { RemoteCommandNotBuilt(); }
