// The battery-backed clock chip on a two-wire bus driven bit by bit through
// pins 31 (clock) and 33 (data), timed by the processor's microsecond timer.
// Registers (BCD): 0x00 seconds, 0x01 minutes, 0x02 hours (24-hour), 0x03
// day of the week, 0x04 day, 0x05 month 1..12, 0x06 year 00..99 (20xx);
// 0x0E, 0x0F control and status.
#pragma once
#include <cstdint>

#include "acquisition/clock_time.h"
#include "acquisition/ntp_settings.h"

constexpr uint8_t kRtcWriteAddress = 0xD0;
constexpr uint8_t kRtcReadAddress = 0xD1;

// Pins 31 and 33 as GPIO outputs; StartMicrosecondTimer.
void InitRtcBus();
// Maps and starts the microsecond timer of the bus timing.
void StartMicrosecondTimer();
// One half-bit delay (about 4 us).
void WaitMicrosecondTimer();

// 1 when every byte was acknowledged (a stop follows unless keep_open),
// 0 at the first byte that was not (no stop then).
int RtcWrite(const uint8_t* data, int count, bool keep_open);
// 1, or 0 when the chip did not acknowledge its address.
int RtcRead(uint8_t* data, int count);

// Clock chip -> CurrentClockTime -> system time. A chip that does not answer,
// or answers with no valid date, leaves the system time as it was (the copy
// then comes from the system time).
void ReadRtcToClock();
// CurrentClockTime -> clock chip -> system time (the user set the date).
void WriteRtcFromClock();
// The system time zone (no bias, no daylight saving) and the system time
// from CurrentClockTime.
void SetClockAndZone();

uint8_t BcdToBinary(uint8_t v);
uint8_t BinaryToBcd(uint8_t v);  // 0..99
