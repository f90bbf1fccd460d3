// The time-server query of the network services: what the clock and the NTP
// threads use of it.
#pragma once
#include <cstdint>

#include "platform/os/clock.h"

// Queries the server once (UDP port 123). On an answer: the system time
// becomes the server's time plus zone_hours, *record gets it, the
// "repllog.exe" notifications are cleared and CurrentClockTime is refreshed;
// result 1. No answer: 0, the record and the clock are left alone.
int NtpSetClock(plat::SystemTime* record, const char* server, int32_t zone_hours);
// Removes every scheduled user notification whose application path contains
// the text.
void ClearAppNotifications(const char* text);
