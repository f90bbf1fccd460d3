// One NTP client exchange over UDP and the setting of the instrument clock
// from its offset. The clock set is the instrument's, never the host's.
#include "remote/ntp_client.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>

#include "acquisition/clock_time.h"
#include "core/call_trace.h"
#include "platform/os/codepage.h"
#include "platform/os/notifications.h"
#include "platform/os/registry.h"
#include "platform/os/socket.h"

NtpClientState NtpClient;

void ResetNtpClientState() {
  NtpClient.server_port = kNtpPort;
  NtpClient.reply_timeout_ms = kNtpReplyTimeoutMs;
}

namespace {

constexpr double kFractionScale = 4294967296.0;  // 2^32
constexpr int64_t kSecondsPerDay = 86400;
constexpr int kOriginateOffset = 24;
constexpr int kReceiveOffset = 32;
constexpr int kTransmitOffset = 40;
constexpr uint8_t kClientRequest = 0x1B;  // leap 0, version 3, mode 3
constexpr uint8_t kModeServer = 4;

uint32_t ReadBig32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
         p[3];
}

void WriteBig32(uint32_t v, uint8_t* p) {
  p[0] = static_cast<uint8_t>(v >> 24);
  p[1] = static_cast<uint8_t>(v >> 16);
  p[2] = static_cast<uint8_t>(v >> 8);
  p[3] = static_cast<uint8_t>(v);
}

uint8_t RandomByte() {
  thread_local std::minstd_rand gen{std::random_device{}()};
  return static_cast<uint8_t>(gen() & 0xFF);
}

// A reply is an answer to this request only when it is a whole server packet
// that echoes the request's transmit timestamp and carries a time.
bool IsAnswer(const uint8_t* reply, int size, const uint8_t* request) {
  if (size != kNtpPacketSize) return false;
  if ((reply[0] & 0x07) != kModeServer) return false;
  if (reply[1] < 1 || reply[1] > 15) return false;
  static const uint8_t kZero[8] = {};
  if (std::memcmp(reply + kTransmitOffset, kZero, 8) == 0) return false;
  return std::memcmp(reply + kOriginateOffset, request + kTransmitOffset, 8) == 0;
}

thread_local NtpOutcome t_last_outcome = NtpOutcome::kNoAnswer;

int Refuse(NtpOutcome outcome) {
  t_last_outcome = outcome;
  return 0;
}

// The local time a clock chip year range allows, as seconds since 1970.
double ChipRangeStart() {
  plat::SystemTime t;
  t.year = kClockChipFirstYear;
  return static_cast<double>(plat::SystemTimeToMs(t)) / 1000.0;
}
double ChipRangeEnd() {
  plat::SystemTime t;
  t.year = kClockChipLastYear + 1;
  return static_cast<double>(plat::SystemTimeToMs(t)) / 1000.0;
}

}  // namespace

bool NtpZoneValid(int32_t hours) { return hours >= kNtpMinZoneHours && hours <= kNtpMaxZoneHours; }

uint32_t NtpMaxStepSeconds() {
  uint32_t seconds = kNtpDefaultMaxStepSeconds;
  if (plat::registry::GetDword(plat::registry::Root::LocalMachine, kNtpSettingsKey, kNtpMaxStepValue, &seconds) != 0)
    seconds = kNtpDefaultMaxStepSeconds;
  return seconds;
}

NtpOutcome LastNtpOutcome() { return t_last_outcome; }

double ReadNtpTimestamp(const uint8_t* p) {
  return static_cast<double>(ReadBig32(p)) - kNtpUnixEpochSeconds + ReadBig32(p + 4) / kFractionScale;
}

void WriteNtpTimestamp(double unix_seconds, uint8_t* p) {
  const double whole = std::floor(unix_seconds);
  const auto seconds = static_cast<uint32_t>(static_cast<int64_t>(whole + kNtpUnixEpochSeconds));
  const auto fraction = static_cast<uint32_t>((unix_seconds - whole) * kFractionScale);
  WriteBig32(seconds, p);
  WriteBig32(fraction, p + 4);
  p[7] = RandomByte();
}

double CurrentUnixSeconds() { return static_cast<double>(plat::SystemTimeToMs(plat::GetUtcTime())) / 1000.0; }

NtpCalendar UnixSecondsToCalendar(double unix_seconds) {
  NtpCalendar c;
  const auto days = static_cast<int64_t>(std::floor(unix_seconds / kSecondsPerDay));
  double rest = unix_seconds - static_cast<double>(days * kSecondsPerDay);
  if (rest < 0) rest = 0;
  c.hour = static_cast<int>(rest / 3600);
  rest -= c.hour * 3600.0;
  c.minute = static_cast<int>(rest / 60);
  c.second = rest - c.minute * 60.0;
  // The Gregorian date of the day: 400-year cycles of 146,097 days, 4-year
  // cycles of 1,461 days and 153-day month groups, the year starting in March.
  const int64_t z = days + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  c.year = static_cast<int>(yoe + era * 400 + (c.month <= 2 ? 1 : 0));
  return c;
}

bool NtpServerAddress(const char* server, std::string* ipv4) {
  // The platform takes a dotted address as it stands and looks up the rest.
  if (!server || !*server) return false;
  return plat::net::ResolveHost(server, ipv4);
}

int NtpRequestTime(const char* server, double* offset) {
  uint8_t request[kNtpPacketSize] = {};
  request[0] = kClientRequest;
  plat::net::Socket sock = plat::net::UdpOpen();
  if (!sock.Valid()) return 0;
  std::string address;
  if (!NtpServerAddress(server, &address)) return 0;
  // Connected: the host keeps datagrams from any other sender away.
  if (!plat::net::UdpConnect(sock, address, NtpClient.server_port.load())) return 0;
  const int timeout_ms = NtpClient.reply_timeout_ms.load();

  WriteNtpTimestamp(CurrentUnixSeconds(), request + kTransmitOffset);
  if (plat::net::Send(sock, request, sizeof request, timeout_ms) != kNtpPacketSize) return 0;
  uint8_t reply[kNtpPacketSize + 16] = {};  // room to see a reply that is too long
  const int n = plat::net::Recv(sock, reply, sizeof reply, timeout_ms);
  const double t4 = CurrentUnixSeconds();
  sock.Close();
  if (!IsAnswer(reply, n, request)) return 0;

  const double t1 = ReadNtpTimestamp(reply + kOriginateOffset);
  const double t2 = ReadNtpTimestamp(reply + kReceiveOffset);
  const double t3 = ReadNtpTimestamp(reply + kTransmitOffset);
  if (offset) *offset = ((t2 - t1) + (t3 - t4)) / 2;
  return 1;
}

int NtpSetClock(plat::SystemTime* record, const char* server, int32_t zone_hours) {
  NoteCall("call", "NtpSetClock", zone_hours);  // the NTP threads' queries, for tests
  if (!NtpZoneValid(zone_hours)) {
    std::fprintf(stderr, "Time server: the zone %d h is outside %d..+%d h; the clock is left alone\n",
                 static_cast<int>(zone_hours), static_cast<int>(kNtpMinZoneHours), static_cast<int>(kNtpMaxZoneHours));
    return Refuse(NtpOutcome::kBadZone);
  }
  double offset = 0;
  if (!NtpRequestTime(server, &offset)) return Refuse(NtpOutcome::kNoAnswer);
  const double before = CurrentUnixSeconds();
  const double step = offset + zone_hours * 3600.0;
  const double now = before + step;
  // A time the clock chip cannot keep, or one far from the instrument's own
  // clock (a server gone wrong, or a reply that is no honest one), is not set.
  if (!(now >= ChipRangeStart() && now < ChipRangeEnd())) {
    const NtpCalendar c = UnixSecondsToCalendar(std::isfinite(now) ? now : 0);
    std::fprintf(stderr, "Time server %s: the time %04d-%02d-%02d is outside the clock's years %d..%d; not set\n",
                 server, c.year, c.month, c.day, kClockChipFirstYear, kClockChipLastYear);
    return Refuse(NtpOutcome::kOutOfRange);
  }
  const uint32_t window = NtpMaxStepSeconds();
  if (window != 0 && std::fabs(step) > window) {
    std::fprintf(stderr, "Time server %s: the time is %.0f s from the instrument's clock, more than %u s; not set\n",
                 server, step, static_cast<unsigned>(window));
    return Refuse(NtpOutcome::kTooFar);
  }
  const NtpCalendar c = UnixSecondsToCalendar(now);
  plat::SystemTime t;
  t.year = static_cast<uint16_t>(c.year);
  t.month = static_cast<uint16_t>(c.month);
  t.day = static_cast<uint16_t>(c.day);
  t.hour = static_cast<uint16_t>(c.hour);
  t.minute = static_cast<uint16_t>(c.minute);
  const double whole = std::floor(c.second);
  t.second = static_cast<uint16_t>(whole);
  t.milliseconds = static_cast<uint16_t>((c.second - whole) * 1000);
  if (!plat::SetUtcTime(t)) return Refuse(NtpOutcome::kClockRefused);
  if (record) *record = t;
  ClearAppNotifications("repllog.exe");
  GetSystemClockTime(&CurrentClockTime);
  t_last_outcome = NtpOutcome::kSet;
  return 1;
}

void ClearAppNotifications(const char* text) {
  if (!text) return;
  const std::u16string wanted = plat::Cp1252ToUtf16(text);
  const std::vector<uint32_t> handles = plat::UserNotificationHandles();
  for (size_t i = handles.size(); i-- > 0;) {
    plat::UserNotification n;
    if (plat::GetUserNotification(handles[i], &n) && n.app_path.find(wanted) != std::u16string::npos) {
      static_cast<void>(plat::ClearUserNotification(handles[i]));  // one gone meanwhile is as good
    }
  }
}
