#include "ui/acquisition/condition_editing.h"

uint8_t EditedAlarm = 0;
uint8_t EditedAlarmChannel = 0;
uint8_t LogicCursor = 0;

void ResetConditionEditingState() {
  EditedAlarm = 0;
  EditedAlarmChannel = 0;
  LogicCursor = 0;
}
