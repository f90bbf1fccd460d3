// "\flashdisk\ntp.txt" and the NTP threads. The query itself is the network
// services' NtpSetClock.
#include "acquisition/ntp_settings.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/file_access.h"
#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "platform/os/sync.h"
#include "remote/ntp_client.h"

uint8_t NtpEnabled = 0;
char NtpServerName[kNtpServerNameSize] = {};
int32_t NtpZoneHours = 0;
std::shared_ptr<plat::Thread> NtpSyncThreadHandle;

namespace {

constexpr uint32_t kMaxFileBytes = 65536;

std::atomic<bool> g_suspended{false};
// Guards NtpServerName and NtpZoneHours between their writers (the
// user-interface thread) and the queries of the NTP threads.
plat::ShortLock g_settings_lock;
std::atomic<bool> g_stop{false};
std::atomic<uint32_t> g_generation{0};

// Never destroyed: the threads wait on them until the process ends.
plat::Event& ResumeEvent() {
  static plat::Event* e = new plat::Event(false, false);
  return *e;
}
plat::Event& StopEvent() {
  static plat::Event* e = new plat::Event(true, false);
  return *e;
}

// The file's text: UTF-16LE (a byte-order mark is skipped); a file written
// as narrow text is taken too.
std::string FileText(const std::vector<uint8_t>& b) {
  const bool wide = b.size() >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || b[1] == 0);
  if (!wide) return std::string(b.begin(), b.end());
  std::u16string w;
  for (size_t i = (b[0] == 0xFF && b[1] == 0xFE) ? 2 : 0; i + 1 < b.size(); i += 2)
    w.push_back(static_cast<char16_t>(b[i] | (b[i + 1] << 8)));
  return plat::Utf16ToCp1252(w);
}

std::string Line(const std::string& text, int n) {
  size_t start = 0;
  for (int i = 0; i < n; ++i) {
    const size_t nl = text.find('\n', start);
    if (nl == std::string::npos) return {};
    start = nl + 1;
  }
  const size_t nl = text.find('\n', start);
  return text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// The first word of a line (leading and trailing blanks dropped).
std::string Word(const std::string& line) {
  size_t a = 0;
  while (a < line.size() && IsBlank(line[a])) ++a;
  size_t e = a;
  while (e < line.size() && !IsBlank(line[e])) ++e;
  return line.substr(a, e - a);
}

bool ParseInt(const std::string& line, int32_t* out) {
  const std::string w = Word(line);
  if (w.empty()) return false;
  char* end = nullptr;
  const long long v = std::strtoll(w.c_str(), &end, 10);
  if (*end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
  *out = static_cast<int32_t>(v);
  return true;
}

}  // namespace

int ReadNtpSettings() {
  std::vector<uint8_t> bytes(kMaxFileBytes);
  uint32_t got = 0;
  int32_t enabled = 0;
  if (ReadFileImage(kNtpSettingsPath, false, bytes.data(), kMaxFileBytes, &got) != 0) {
    NtpEnabled = 0;
    return 0;
  }
  bytes.resize(got);
  const std::string text = FileText(bytes);
  if (!ParseInt(Line(text, 0), &enabled)) {
    NtpEnabled = 0;
    return 0;
  }
  int32_t zone = 0;
  const bool zone_read = ParseInt(Line(text, 2), &zone);
  SetNtpServerName(Word(Line(text, 1)).c_str());
  // A zone no clock has (outside -12..+14 h) makes the settings unusable:
  // the synchronisation stays off until the date window sets a zone again;
  // the file is left as it is.
  const bool zone_given = !Word(Line(text, 2)).empty();
  if (zone_given && (!zone_read || !NtpZoneValid(zone))) {
    std::fprintf(stderr, "%s: the zone \"%s\" h is outside %d..+%d h; time synchronisation is off\n", kNtpSettingsPath,
                 Word(Line(text, 2)).c_str(), static_cast<int>(kNtpMinZoneHours), static_cast<int>(kNtpMaxZoneHours));
    SetNtpZoneHours(0);
    NtpEnabled = 0;
    return 0;
  }
  SetNtpZoneHours(zone_read ? zone : 0);
  NtpEnabled = enabled != 0 ? 1 : 0;
  return 1;
}

void SetNtpServerName(const char* name) {
  plat::ShortLockHold hold(g_settings_lock);
  std::memset(NtpServerName, 0, sizeof NtpServerName);
  if (name) std::memcpy(NtpServerName, name, std::min(std::strlen(name), sizeof NtpServerName - 1));
}

void SetNtpZoneHours(int32_t hours) {
  plat::ShortLockHold hold(g_settings_lock);
  NtpZoneHours = hours;
}

int WriteNtpSettings() {
  char name[kNtpServerNameSize];
  std::memcpy(name, NtpServerName, sizeof name);
  name[kNtpServerNameSize - 1] = '\0';
  const std::string text = std::to_string(NtpEnabled != 0 ? 1 : 0) + "\n" + name + "\n" + std::to_string(NtpZoneHours);
  const std::u16string wide = plat::Cp1252ToUtf16(text);
  std::vector<uint8_t> bytes;
  for (char16_t c : wide) {
    bytes.push_back(static_cast<uint8_t>(c));
    bytes.push_back(static_cast<uint8_t>(c >> 8));
  }
  return WriteFileAtomically(kNtpSettingsPath, bytes.data(), static_cast<uint32_t>(bytes.size())) == 0 ? 1 : 0;
}

namespace {

// One query with the settings as they stand.
void QueryServer() {
  char name[kNtpServerNameSize];
  int32_t zone;
  {
    plat::ShortLockHold hold(g_settings_lock);
    std::memcpy(name, NtpServerName, sizeof name);
    zone = NtpZoneHours;
  }
  name[kNtpServerNameSize - 1] = '\0';
  plat::SystemTime record;
  NtpSetClock(&record, name, zone);
}

uint32_t RunNtpSync(uint32_t generation) {
  auto ended = [generation] { return g_stop.load() || generation != g_generation.load(); };
  while (!ended()) {
    while (g_suspended.load() && !ended()) ResumeEvent().Wait(plat::kInfinite);
    if (ended()) break;
    QueryServer();
    StopEvent().Wait(kNtpSyncPeriodMs);  // the sleep between queries
  }
  return 0;
}

}  // namespace

uint32_t NtpSyncThread() { return RunNtpSync(g_generation.load()); }

uint32_t NtpSyncOnceThread() {
  QueryServer();
  return 0;
}

uint32_t StartNtpSync() {
  if (NtpSyncThreadHandle) {
    const bool was_suspended = g_suspended.exchange(false);
    ResumeEvent().Set();
    return was_suspended ? 1 : 0;
  }
  g_stop = false;
  g_suspended = false;
  StopEvent().Reset();
  const uint32_t generation = g_generation.load();
  NtpSyncThreadHandle = plat::Thread::Create(
      "NtpSyncThread", [generation] { return RunNtpSync(generation); }, true);
  static_cast<void>(NtpSyncThreadHandle->SetPriority(253));  // in 0..255: always taken
  return NtpSyncThreadHandle->Resume();
}

void SuspendNtpSyncThread() {
  if (NtpSyncThreadHandle) g_suspended = true;
}

uint32_t StartNtpSyncOnce() {
  auto t = plat::Thread::Create("NtpSyncOnceThread", NtpSyncOnceThread, true);
  static_cast<void>(t->SetPriority(253));  // in 0..255: always taken
  return t->Resume();
}

void InitNtpSync() {
  SetNtpServerName("");
  ReadNtpSettings();
  if (NtpEnabled == 1 && NtpServerName[0] != '\0') StartNtpSync();
}

void StopNtpSync() {
  if (!NtpSyncThreadHandle) return;
  g_stop = true;
  g_generation++;
  StopEvent().Set();
  ResumeEvent().Set();
  // A thread still in a request past the wait ends by itself: its generation
  // has moved on, so it stores nothing more.
  static_cast<void>(NtpSyncThreadHandle->Join(5000));
  NtpSyncThreadHandle.reset();
  g_suspended = false;
}
