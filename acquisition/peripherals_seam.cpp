// Stand-in for the clock chip, NTP, power button, touch panel, module bus
// and automatic adjustment until they are built: nothing answers.
#include "acquisition/auto_adjust.h"
#include "acquisition/clock_chip.h"
#include "acquisition/module_bus.h"
#include "acquisition/power_touch.h"
#include "core/call_trace.h"

uint8_t AutoAdjustStep = 255;

void InitRtcBus() { NoteSeamCall("InitRtcBus"); }
void ReadRtcToClock() { NoteSeamCall("ReadRtcToClock"); }
int FormatCurrentDateTime() {
  NoteSeamCall("FormatCurrentDateTime");
  return 0;
}
void InitNtpSync() { NoteSeamCall("InitNtpSync"); }

void StartPowerButtonThread() { NoteSeamCall("StartPowerButtonThread"); }
int InitTouchPanel() {
  NoteSeamCall("InitTouchPanel");
  return 0;
}

