// The clock chip on the two-wire lines and the NTP time.
#pragma once

// Pins 31 and 33 as outputs and the microsecond timer of the bit-banged bus.
void InitRtcBus();
// Clock chip -> ClockTime -> system time.
void ReadRtcToClock();
// The time and date texts and display fields from ClockTime.
int FormatCurrentDateTime();
// Reads "\flashdisk\ntp.txt" and starts the NTP thread when enabled.
void InitNtpSync();
