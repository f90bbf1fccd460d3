// The time-server query of the network services: one NTP client exchange and
// the setting of the instrument clock from it.
#pragma once
#include <atomic>
#include <cstdint>
#include <string>

#include "platform/os/clock.h"

constexpr uint16_t kNtpPort = 123;
constexpr int kNtpReplyTimeoutMs = 5000;
constexpr int kNtpPacketSize = 48;
constexpr double kNtpUnixEpochSeconds = 2208988800.0;  // 1900-01-01 to 1970-01-01

// The query's target port and reply time-out: the host's --ntp-port, and
// shorter time-outs in tests.
// Read by the NTP threads.
struct NtpClientState {
  std::atomic<uint16_t> server_port{kNtpPort};
  std::atomic<int> reply_timeout_ms{kNtpReplyTimeoutMs};
};
extern NtpClientState NtpClient;
void ResetNtpClientState();

// An NTP timestamp (32 bits of seconds since 1900, 32 bits of fraction, big
// endian) as seconds since 1970.
double ReadNtpTimestamp(const uint8_t* p);
// Seconds since 1970 as an NTP timestamp; the last fraction byte is random.
void WriteNtpTimestamp(double unix_seconds, uint8_t* p);
// The system time as seconds since 1970, with its fraction.
double CurrentUnixSeconds();

struct NtpCalendar {
  int year = 1970;
  int month = 1;  // 1..12
  int day = 1;
  int hour = 0;
  int minute = 0;
  double second = 0;  // with its fraction
};
NtpCalendar UnixSecondsToCalendar(double unix_seconds);

// The address a server name stands for: a name of digits and dots is taken
// as a dotted address, any other is looked up. False when it resolves to none.
bool NtpServerAddress(const char* server, std::string* ipv4);

// Queries the server once. 1 with the clock offset in seconds (written only
// then, and only when offset is not null) when a real answer to this request
// came back; 0 otherwise.
int NtpRequestTime(const char* server, double* offset);

// The time zones a clock can be set to: whole hours from UTC.
constexpr int32_t kNtpMinZoneHours = -12;
constexpr int32_t kNtpMaxZoneHours = 14;
bool NtpZoneValid(int32_t hours);

// The sanity window of the clock setting, as time clients keep one: a reply
// whose time is further than this from the instrument's own clock is not
// taken. In the registry: HKLM "Services\TIMESVC", DWORD "MaxStepSeconds"
// (0: no window, only the clock chip's range holds); a day when absent.
constexpr char kNtpSettingsKey[] = "Services\\TIMESVC";
constexpr char kNtpMaxStepValue[] = "MaxStepSeconds";
constexpr uint32_t kNtpDefaultMaxStepSeconds = 86400;
uint32_t NtpMaxStepSeconds();
// The dates the battery-backed clock chip holds (years 2000..2099, local time).
constexpr int kClockChipFirstYear = 2000;
constexpr int kClockChipLastYear = 2099;

// What became of a query (for the log and tests).
enum class NtpOutcome : uint8_t {
  kSet,           // the clock was set
  kNoAnswer,      // no answer to this request (silent, malformed, not ours)
  kBadZone,       // the zone is outside -12..+14 h: nothing was asked
  kOutOfRange,    // the time is outside the clock chip's years
  kTooFar,        // the time is further from the instrument's clock than the window
  kClockRefused,  // the platform did not take the time
};
// The outcome of the last NtpSetClock of this thread.
NtpOutcome LastNtpOutcome();

// Queries the server once. On an answer the system time becomes the server's
// time plus zone_hours, *record gets it, the "repllog.exe" notifications are
// cleared and CurrentClockTime is refreshed; result 1. No answer, a zone
// outside -12..+14 h, a time the clock chip cannot hold or one further from
// the instrument's clock than the sanity window, or a clock that could not be
// set: 0, and the clock and *record are left alone (a refused time is told on
// the standard error stream).
int NtpSetClock(plat::SystemTime* record, const char* server, int32_t zone_hours);
// Removes every scheduled user notification whose application path contains
// the text.
void ClearAppNotifications(const char* text);
