// The run key, the paper recording and the disk recording ring (the parts
// other subsystems call).
#pragma once

void FlushSampleRing();      // background services: ring words to the ring file
void ServiceRunRequests();   // background services: start and stop requests
void StopPaperRecording();
void ShowPaperErrorMessage();   // main-window code 12
void ShowDiskTooSlowMessage();  // main-window code 13
