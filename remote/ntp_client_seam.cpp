// Stand-in until the time-server query is built: no server answers.
#include "core/call_trace.h"
#include "remote/ntp_client.h"

int NtpSetClock(plat::SystemTime*, const char*, int32_t zone_hours) {
  NoteSeamCall("NtpSetClock", zone_hours);
  return 0;
}

// The platform keeps no user notifications: there is nothing to remove.
void ClearAppNotifications(const char*) {}
