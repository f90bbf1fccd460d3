#include "ui/acquisition/condition_editing.h"

#include "ui/shell/call_queue.h"
#include "ui/shell/deferred_calls.h"

uint8_t EditedAlarm = 0;
uint8_t EditedAlarmChannel = 0;
uint8_t LogicCursor = 0;
uint8_t EditingStartCondition = 0;
int32_t StartTablePage = 0;
int32_t StopTablePage = 0;
uint8_t ThresholdRowChannel = 0;
uint8_t SlopeRowChannel = 0;

void ResetConditionEditingState() {
  EditedAlarm = 0;
  EditedAlarmChannel = 0;
  LogicCursor = 0;
  EditingStartCondition = 0;
  StartTablePage = 0;
  StopTablePage = 0;
  ThresholdRowChannel = 0;
  SlopeRowChannel = 0;
}

void PostConfigCommit() {
  for (uint8_t i = 0; i < PendingBackgroundCalls(); i++)
    if (PendingBackgroundCallAt(i) == CommitConfig) return;
  PostBackgroundCall(CommitConfig);
}
