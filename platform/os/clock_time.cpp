// The instrument's date and time: host time plus the offset the instrument
// set, in the instrument's time zone.
#include <chrono>
#include <ctime>
#include <mutex>

#include "platform/os/clock.h"
#include "platform/os/detail/host_time.h"

namespace plat {

namespace {
std::mutex g_mu;
int64_t g_offset_ms = 0;  // instrument UTC - host UTC
TimeZoneInfo g_tz;
bool g_tz_init = false;
// Virtual mode: 2025-01-06 08:00:00 UTC at virtual tick 0.
constexpr int64_t kVirtualEpochMs = 1736150400000LL;

int64_t HostUtcNowMs() {
  if (IsVirtualClock()) return kVirtualEpochMs + static_cast<int64_t>(TickCount64());
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void InitTzLocked() {
  if (g_tz_init) return;
  g_tz_init = true;
  const time_t now = time(nullptr);
  struct tm lt;
  localtime_r(&now, &lt);
  g_tz.bias_minutes = static_cast<int32_t>(-lt.tm_gmtoff / 60);
}

int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}
}  // namespace

namespace detail {
int64_t HostUtcToInstrumentLocalMs(int64_t host_utc_ms) {
  std::lock_guard<std::mutex> lk(g_mu);
  InitTzLocked();
  return host_utc_ms + g_offset_ms - static_cast<int64_t>(g_tz.bias_minutes) * 60000;
}
}  // namespace detail

bool IsValidDate(const SystemTime& t) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (t.year < 1601 || t.year > 30827 || t.month < 1 || t.month > 12 || t.day < 1) return false;
  const bool leap = (t.year % 4 == 0 && t.year % 100 != 0) || t.year % 400 == 0;
  const int dim = kDays[t.month - 1] + (t.month == 2 && leap ? 1 : 0);
  return t.day <= dim && t.hour < 24 && t.minute < 60 && t.second < 60 && t.milliseconds < 1000;
}

int64_t SystemTimeToMs(const SystemTime& t) {
  const int64_t days = DaysFromCivil(t.year, t.month, t.day);
  return ((days * 24 + t.hour) * 60 + t.minute) * 60000LL + t.second * 1000LL + t.milliseconds;
}

SystemTime MsToSystemTime(int64_t ms) {
  int64_t days = ms >= 0 ? ms / 86400000 : -((-ms + 86399999) / 86400000);
  int64_t rem = ms - days * 86400000;
  SystemTime t;
  t.hour = static_cast<uint16_t>(rem / 3600000);
  rem %= 3600000;
  t.minute = static_cast<uint16_t>(rem / 60000);
  rem %= 60000;
  t.second = static_cast<uint16_t>(rem / 1000);
  t.milliseconds = static_cast<uint16_t>(rem % 1000);
  t.day_of_week = static_cast<uint16_t>(((days % 7) + 11) % 7);  // 1970-01-01 was a Thursday
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(days - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  t.year = static_cast<uint16_t>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
  t.month = static_cast<uint16_t>(m);
  t.day = static_cast<uint16_t>(d);
  return t;
}

int64_t LocalTimeMs() { return detail::HostUtcToInstrumentLocalMs(HostUtcNowMs()); }

SystemTime GetLocalTime() { return MsToSystemTime(LocalTimeMs()); }

SystemTime GetUtcTime() {
  const int64_t host = HostUtcNowMs();
  std::lock_guard<std::mutex> lk(g_mu);
  return MsToSystemTime(host + g_offset_ms);
}

bool SetUtcTime(const SystemTime& t) {
  if (!IsValidDate(t)) return false;
  const int64_t host = HostUtcNowMs();
  std::lock_guard<std::mutex> lk(g_mu);
  g_offset_ms = SystemTimeToMs(t) - host;
  return true;
}

bool SetLocalTime(const SystemTime& t) {
  if (!IsValidDate(t)) return false;
  const int64_t host = HostUtcNowMs();
  std::lock_guard<std::mutex> lk(g_mu);
  InitTzLocked();
  const int64_t utc = SystemTimeToMs(t) + static_cast<int64_t>(g_tz.bias_minutes) * 60000;
  g_offset_ms = utc - host;
  return true;
}

TimeZoneInfo GetTimeZone() {
  std::lock_guard<std::mutex> lk(g_mu);
  InitTzLocked();
  return g_tz;
}

void SetTimeZone(const TimeZoneInfo& tz) {
  std::lock_guard<std::mutex> lk(g_mu);
  g_tz_init = true;
  g_tz = tz;
}

void ResetInstrumentClock() {
  std::lock_guard<std::mutex> lk(g_mu);
  g_offset_ms = 0;
  g_tz = TimeZoneInfo{};
  g_tz_init = true;
}

}  // namespace plat
