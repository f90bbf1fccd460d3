// The simulated WLAN service, connection manager and adapter list.
#include "platform/os/wlan.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <pugixml.hpp>

#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "platform/os/registry.h"
#include "platform/os/sync.h"
#include "platform/os/thread.h"

namespace plat::wlan {
namespace {

using plat::registry::Root;

// Has one subkey per saved connection. These subkeys are the candidates that the connection
// manager calls list.
constexpr char kConnectionsKey[] = "Comm\\Connmgr\\Settings\\Connections";
// Has a key for the interface GUID, which holds the ProfileList value and a Profiles key with one
// subkey per profile, its text in the Xml value.
constexpr char kInterfacesKey[] = "SOFTWARE\\Microsoft\\Wlansvc\\Interfaces";
// CompleteJoin writes DhcpIPAddress here, Disconnect removes it and GetAdaptersInfo reads it.
constexpr char kWifiTcpIpKey[] = "Comm\\NETRTWLANU1\\Parms\\TcpIp";
constexpr char kEthernetTcpIpKey[] = "Comm\\AX88772B1\\Parms\\TcpIp";
constexpr Guid kInterfaceGuid = {0x5D, 0x3A, 0x7E, 0x91, 0x2C, 0x44, 0x4B, 0x1F,
                                 0x9A, 0x61, 0x0B, 0x8E, 0x33, 0x7C, 0xD2, 0x10};
constexpr char16_t kInterfaceDescription[] = u"NETRTWLANU1";
// How long a new configuration is evaluated before it can be acquired.
constexpr uint32_t kEvaluatingMs = 150;

// Work for the service thread, due at a program clock time in ms. For a join, code is not used:
// CompleteJoin supplies the notification code.
struct Pending {
  uint64_t due;
  uint32_t code;
  // A join to complete at due (the outcome decided then), else a plain notification.
  bool join = false;
  std::string ssid, pass_phrase;
};

struct Registration {
  Handle handle;
  NotificationCallback callback;
  void* context;
};

struct ProfileFields {
  std::string name, ssid, key;
};

// Guarded by Mu(). Configure replaces it as a whole, which also drops open handles, sessions and
// pending work.
struct State {
  Config config;
  uint32_t next_handle = 1;
  std::vector<Handle> handles;
  std::vector<Registration> registrations;
  std::vector<Pending> pending;
  // Maps an open session to the index of the next saved name to hand out. An entry here is also
  // what makes a session valid.
  std::map<CmSession, size_t> candidate_at;
  std::map<std::string, uint64_t> added_at;  // configuration name -> time added
  CmSession next_session = 1;
  bool connected = false;
  std::string connected_ssid;
  std::u16string connected_profile;
  uint32_t connected_quality = 0;
  std::u16string last_xml;
  std::vector<uint8_t> last_record;
  std::vector<std::string> log;
  std::shared_ptr<plat::Thread> thread;
  // Tells the service thread to end; cleared again before a new one is started.
  bool quit = false;
};

// Mu, S and Wake each allocate their object once and do not free it, so a service thread still
// running at process exit finds them in place.
std::recursive_mutex& Mu() {
  static auto* m = new std::recursive_mutex;
  return *m;
}
// The WLAN state, not the scheduler's S() that other platform sources use. Callers hold Mu().
State& S() {
  static auto* s = new State;
  return *s;
}
plat::Event& Wake() {
  // Auto-reset: a Set that comes after the service thread released Mu() but before it waits is
  // kept, so the wake is not lost.
  static auto* e = new plat::Event(false);
  return *e;
}
using Lock = std::lock_guard<std::recursive_mutex>;

bool ValidHandle(Handle h) {
  const auto& v = S().handles;
  return std::find(v.begin(), v.end(), h) != v.end();
}
bool Fitted(const Guid& g) { return S().config.wifi_fitted && g == kInterfaceGuid; }

std::string GuidText(const Guid& g) {
  static const char* hex = "0123456789ABCDEF";
  std::string s = "{";
  // Prints the bytes in stored order as upper-case hex, grouped 4-2-2-2-6. Byte 0x5D gives "5" and
  // then "D".
  for (size_t i = 0; i < g.size(); i++) {
    if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
    s += hex[g[i] >> 4];
    s += hex[g[i] & 15];
  }
  return s + "}";
}
std::string InterfaceKey() { return std::string(kInterfacesKey) + "\\" + GuidText(kInterfaceGuid); }

// Names are kept in code page 1252, the form used for registry keys here and in the log. A null
// name becomes an empty one.
std::string Narrow(const char16_t* name) { return plat::Utf16ToCp1252(name ? name : u""); }

uint32_t U32At(const uint8_t* p) {
  // Copied bytewise because a field in the caller's record need not be aligned for a 32-bit read.
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

// The three places of a profile the service uses; false for another form.
bool ReadProfile(const std::u16string& xml, ProfileFields* out) {
  pugi::xml_document doc;
  const std::string utf8 = plat::Utf16ToUtf8(xml);
  if (!doc.load_buffer(utf8.data(), utf8.size())) return false;
  const pugi::xml_node p = doc.child("WLANProfile");
  if (!p) return false;
  // pugixml gives an empty string for a missing node, so a profile without a key is accepted with
  // an empty one. Only the SSID is required.
  out->name = plat::Utf8ToCp1252(p.child_value("name"));
  out->ssid = plat::Utf8ToCp1252(p.child("SSIDConfig").child("SSID").child_value("name"));
  out->key = plat::Utf8ToCp1252(p.child("MSM").child("security").child("sharedKey").child_value("keyMaterial"));
  return !out->ssid.empty();
}

std::vector<std::string> SavedNames() { return plat::registry::SubKeys(Root::LocalMachine, kConnectionsKey); }

// The ProfileList value: the names, each with its NUL, and a closing NUL.
int WriteProfileList() {
  // Built from the profile keys themselves, so it must run after a key is added or deleted. Two
  // profiles A and B give A, NUL, B, NUL, NUL; no profiles give a single NUL.
  std::u16string list;
  for (const std::string& n : plat::registry::SubKeys(Root::LocalMachine, InterfaceKey() + "\\Profiles")) {
    list += plat::Cp1252ToUtf16(n);
    list += u'\0';
  }
  list += u'\0';
  return plat::registry::SetString(Root::LocalMachine, InterfaceKey(), "ProfileList", list);
}

bool ProfileOf(const std::string& name, ProfileFields* out) {
  std::u16string xml;
  // False both when the Xml value cannot be read and when its text is not a usable profile.
  return plat::registry::GetString(Root::LocalMachine, InterfaceKey() + "\\Profiles\\" + name, "Xml", &xml) == 0 &&
         ReadProfile(xml, out);
}

void Schedule(uint64_t delay, uint32_t code) {
  // The caller holds Mu(). The event makes the service thread work out its wait again; with no
  // thread started yet, the entry stays queued until a registration starts one.
  S().pending.push_back(Pending{plat::TickCount64() + delay, code, false, "", ""});
  Wake().Set();
}

void Disconnect() {
  // The signal quality keeps its old value, which is read only while connected.
  S().connected = false;
  S().connected_ssid.clear();
  S().connected_profile.clear();
  // Gone already is as good: no address is left to read.
  static_cast<void>(plat::registry::DeleteValue(Root::LocalMachine, kWifiTcpIpKey, "DhcpIPAddress"));
}

// The join decided when it completes: the network must be in the air and
// take the pass phrase (any for an open one).
uint32_t CompleteJoin(const Pending& p) {
  // Runs on the service thread with Mu() held. The first network with the SSID decides: if its
  // pass phrase does not match, later entries with the same name are not tried. A failed join
  // leaves the connection fields as they were.
  for (const AirNetwork& n : S().config.networks) {
    if (n.ssid != p.ssid) continue;
    if (n.default_auth != kAuthOpen && n.pass_phrase != p.pass_phrase) break;
    // The address the adapter was given is where the system reads the
    // connection: a join that cannot store it fails.
    std::u16string address = plat::Cp1252ToUtf16(S().config.wifi_dhcp_address);
    // The closing NUL is stored with the text; FirstText cuts the value there when reading it
    // back.
    address += u'\0';
    if (plat::registry::CreateKey(Root::LocalMachine, kWifiTcpIpKey) != plat::registry::kOk ||
        plat::registry::SetString(Root::LocalMachine, kWifiTcpIpKey, "DhcpIPAddress", address) != plat::registry::kOk)
      return kAcmConnectionAttemptFail;
    // Set after the address is stored, so a caller that sees Connected() true finds the address in
    // the registry.
    S().connected = true;
    S().connected_ssid = n.ssid;
    S().connected_profile = plat::Cp1252ToUtf16(n.ssid);
    S().connected_quality = n.signal_quality;
    return kAcmConnectionComplete;
  }
  return kAcmConnectionAttemptFail;
}

// Each round collects what is due under the lock and then calls the callbacks without it, so a
// callback may block or let other threads use this API meanwhile. Work not yet due when quit is
// seen is not delivered.
uint32_t ServiceThread() {
  for (;;) {
    std::vector<Notification> due;
    std::vector<Registration> to;
    uint32_t wait = plat::kInfinite;
    {
      Lock lk(Mu());
      State& s = S();
      if (s.quit) return 0;
      const uint64_t now = plat::TickCount64();
      // Stable, so entries due at the same time are delivered in the order they were scheduled.
      std::stable_sort(s.pending.begin(), s.pending.end(),
                       [](const Pending& a, const Pending& b) { return a.due < b.due; });
      while (!s.pending.empty() && s.pending.front().due <= now) {
        // Copied, because the entry is erased before CompleteJoin reads it.
        const Pending p = s.pending.front();
        s.pending.erase(s.pending.begin());
        due.push_back(Notification{kSourceAcm, p.join ? CompleteJoin(p) : p.code, kInterfaceGuid});
      }
      // The loop above took everything due by now, so the difference is above zero: an entry due
      // at 1150 with now at 1000 waits 150 ms.
      if (!s.pending.empty()) wait = static_cast<uint32_t>(s.pending.front().due - now);
      to = s.registrations;
    }
    for (const Notification& n : due)
      for (const Registration& r : to) r.callback(&n, r.context);
    // After a delivery the loop looks again at once, since the callbacks took time and wait is out
    // of date.
    if (due.empty()) Wake().Wait(wait);
  }
}

void StopThread() {
  // The pointer is copied and the lock released before Join, because the service thread needs Mu()
  // to see quit; joining under the lock would deadlock. For the same reason of waiting on itself,
  // this must not run on the service thread, so a callback must not call Configure.
  std::shared_ptr<plat::Thread> t;
  {
    Lock lk(Mu());
    t = S().thread;
    S().quit = true;
  }
  if (!t) return;
  // Set after quit, so the woken thread finds the flag already true.
  Wake().Set();
  static_cast<void>(t->Join());  // no time-out: it returns once the thread has ended
}

}  // namespace

void Configure(const Config& config) {
  // The old thread has to end first: the assignment below drops the pointer to it and the state it
  // works on. The registry is not touched, so saved connections carry over to the new
  // configuration.
  StopThread();
  Lock lk(Mu());
  State& s = S();
  s = State();
  s.config = config;
  for (AirNetwork& n : s.config.networks)
    if (n.ssid.size() > 32) n.ssid.resize(32);
}

Config CurrentConfig() {
  Lock lk(Mu());
  return S().config;
}

uint32_t OpenHandle(uint32_t client_version, Handle* handle) {
  // A version of 0 is refused; other values are accepted and not used further.
  if (!handle || client_version == 0) return kErrorInvalidParameter;
  Lock lk(Mu());
  *handle = S().next_handle++;
  S().handles.push_back(*handle);
  return kOk;
}

uint32_t CloseHandle(Handle handle) {
  Lock lk(Mu());
  State& s = S();
  if (!ValidHandle(handle)) return kErrorInvalidHandle;
  s.handles.erase(std::find(s.handles.begin(), s.handles.end(), handle));
  // The registrations go with the handle. The service thread keeps running, with nobody to call if
  // none are left.
  std::erase_if(s.registrations, [&](const Registration& r) { return r.handle == handle; });
  return kOk;
}

uint32_t EnumInterfaces(Handle handle, std::vector<InterfaceInfo>* out) {
  Lock lk(Mu());
  if (!ValidHandle(handle) || !out) return kErrorInvalidHandle;
  out->clear();
  // Without the adapter the list is empty, and the call still succeeds.
  if (S().config.wifi_fitted)
    out->push_back(
        InterfaceInfo{kInterfaceGuid, kInterfaceDescription, S().connected ? kStateConnected : kStateDisconnected});
  return kOk;
}

uint32_t Scan(Handle handle, const Guid& g) {
  Lock lk(Mu());
  if (!ValidHandle(handle)) return kErrorInvalidHandle;
  // Checks its arguments and starts nothing: GetAvailableNetworkList reads the configured networks
  // directly, so no scan result is awaited.
  return Fitted(g) ? kOk : kErrorNotFound;
}

uint32_t QueryInterfaceState(Handle handle, const Guid& g, uint32_t* state) {
  Lock lk(Mu());
  if (!ValidHandle(handle)) return kErrorInvalidHandle;
  if (!Fitted(g) || !state) return kErrorNotFound;
  *state = S().connected ? kStateConnected : kStateDisconnected;
  return kOk;
}

uint32_t QueryCurrentConnection(Handle handle, const Guid& g, ConnectionAttributes* out) {
  Lock lk(Mu());
  if (!ValidHandle(handle)) return kErrorInvalidHandle;
  if (!Fitted(g) || !out) return kErrorNotFound;
  if (!S().connected) return kErrorInvalidState;
  *out = ConnectionAttributes{kStateConnected, S().connected_profile, S().connected_ssid, S().connected_quality};
  return kOk;
}

uint32_t GetAvailableNetworkList(Handle handle, const Guid& g, uint32_t, std::vector<AvailableNetwork>* out) {
  Lock lk(Mu());
  if (!ValidHandle(handle)) return kErrorInvalidHandle;
  if (!Fitted(g) || !out) return kErrorNotFound;
  out->clear();
  const std::vector<std::string> saved = plat::registry::SubKeys(Root::LocalMachine, InterfaceKey() + "\\Profiles");
  for (const AirNetwork& n : S().config.networks) {
    // A network gets one entry for each saved profile with its SSID and then one with an empty
    // profile name. Two profiles for the same network give three entries.
    for (const std::string& name : saved) {
      ProfileFields f;
      if (ProfileOf(name, &f) && f.ssid == n.ssid)
        out->push_back(
            AvailableNetwork{plat::Cp1252ToUtf16(name), n.ssid, n.signal_quality, n.default_auth, n.default_cipher});
    }
    out->push_back(AvailableNetwork{u"", n.ssid, n.signal_quality, n.default_auth, n.default_cipher});
  }
  return kOk;
}

uint32_t RegisterNotification(Handle handle, uint32_t sources, bool, NotificationCallback callback, void* context) {
  Lock lk(Mu());
  State& s = S();
  if (!ValidHandle(handle)) return kErrorInvalidHandle;
  // The ACM source must be among those asked for; further source bits are ignored.
  if (!(sources & kSourceAcm) || !callback) return kErrorInvalidParameter;
  s.registrations.push_back(Registration{handle, callback, context});
  // One thread serves the registrations of all handles. It copies the list each round, so a later
  // registration is picked up without a restart. Started under Mu(), it waits at its first lock
  // until this call returns.
  if (!s.thread) {
    s.quit = false;
    s.thread = plat::Thread::Create("WlanServiceThread", ServiceThread, true);
    s.thread->Resume();
  }
  return kOk;
}

uint32_t CmOpenSession(CmSession* session) {
  if (!session) return kErrorInvalidParameter;
  Lock lk(Mu());
  *session = S().next_session++;
  S().candidate_at[*session] = 0;
  return kOk;
}

uint32_t CmCloseSession(CmSession session) {
  Lock lk(Mu());
  return S().candidate_at.erase(session) ? kOk : kErrorInvalidHandle;
}

uint32_t CmSetSessionPriority(CmSession session, uint32_t) {
  Lock lk(Mu());
  return S().candidate_at.count(session) ? kOk : kErrorInvalidHandle;
}

uint32_t CmAddConnectionConfig(const char16_t* name, const void* record, uint32_t size) {
  // The smallest record is the header plus 2 bytes, the closing NUL of an empty UTF-16 text.
  if (!name || !*name || !record || size < kCmRecordHeader + 2) return kErrorInvalidParameter;
  const auto* r = static_cast<const uint8_t*>(record);
  const uint32_t xml_bytes = U32At(r + 340);
  // The lengths in the record must agree with each other and with size. For 1000 bytes of XML,
  // offsets 340 and 344 hold 1000, offset 312 holds 1032, and size is the header plus 1000.
  if (U32At(r) != 1 || !std::equal(kWifiConnectionType.begin(), kWifiConnectionType.end(), r + 260) ||
      U32At(r + 344) != xml_bytes || U32At(r + 312) != xml_bytes + 32 || kCmRecordHeader + xml_bytes != size ||
      xml_bytes % 2 != 0 || xml_bytes < 2)
    return kErrorInvalidParameter;
  // The byte count is even and at least 2 here, so back() exists. Ten bytes make five units: four
  // characters and the NUL, which is checked and then removed.
  std::u16string xml(xml_bytes / 2, u'\0');
  std::memcpy(xml.data(), r + kCmRecordHeader, xml_bytes);
  if (xml.back() != u'\0') return kErrorInvalidParameter;
  xml.pop_back();
  ProfileFields f;
  if (!ReadProfile(xml, &f)) return kErrorInvalidParameter;
  const std::string n = Narrow(name);
  Lock lk(Mu());
  State& s = S();
  // Kept before the check for an existing name, so LastProfileXml and LastConfigRecord also show a
  // record refused as a duplicate.
  s.last_xml = xml;
  s.last_record.assign(r, r + size);
  const std::string key = std::string(kConnectionsKey) + "\\" + n;
  if (plat::registry::KeyExists(Root::LocalMachine, key)) return kCmErrorAlreadyExists;
  const std::string profile = InterfaceKey() + "\\Profiles\\" + n;
  // Each step runs only if the one before it succeeded, and the first failing code is returned.
  // The list comes last because it is read from the profile keys.
  int rc = plat::registry::CreateKey(Root::LocalMachine, key);
  if (rc == plat::registry::kOk) rc = plat::registry::SetBinary(Root::LocalMachine, key, "Config", r, size);
  if (rc == plat::registry::kOk) rc = plat::registry::CreateKey(Root::LocalMachine, profile);
  if (rc == plat::registry::kOk) rc = plat::registry::SetString(Root::LocalMachine, profile, "Xml", xml);
  if (rc == plat::registry::kOk) rc = WriteProfileList();
  if (rc != plat::registry::kOk) return static_cast<uint32_t>(rc);
  // Starts the evaluation time that CmGetConnectionDetails reports.
  s.added_at[n] = plat::TickCount64();
  s.log.push_back("add " + n);
  return kOk;
}

uint32_t CmDeleteConnectionConfig(const char16_t* name) {
  const std::string n = Narrow(name);
  Lock lk(Mu());
  State& s = S();
  const std::string key = std::string(kConnectionsKey) + "\\" + n;
  if (!plat::registry::KeyExists(Root::LocalMachine, key)) return kCmErrorNotFound;
  ProfileFields f;
  // Read before the keys are deleted, because the SSID is needed below to tell whether the live
  // connection used this profile.
  const bool had_profile = ProfileOf(n, &f);
  int rc = plat::registry::DeleteKey(Root::LocalMachine, key);
  if (rc == plat::registry::kOk) {
    // A connection may come without its profile.
    rc = plat::registry::DeleteKey(Root::LocalMachine, InterfaceKey() + "\\Profiles\\" + n);
    if (rc == plat::registry::kNotFound) rc = plat::registry::kOk;
  }
  if (rc == plat::registry::kOk) rc = WriteProfileList();
  if (rc != plat::registry::kOk) return static_cast<uint32_t>(rc);
  s.added_at.erase(n);
  s.log.push_back("delete " + n);
  // Compared by SSID and not by connection name, so deleting another profile for the same network
  // also ends the connection.
  if (s.connected && had_profile && f.ssid == s.connected_ssid) {
    Disconnect();
    // The state changes at once, while the notification follows 50 ms later from the service
    // thread.
    Schedule(50, kAcmDisconnected);
  }
  return kOk;
}

namespace {
uint32_t Candidate(CmSession session, char16_t* name, uint32_t name_chars, bool first) {
  Lock lk(Mu());
  auto at = S().candidate_at.find(session);
  if (at == S().candidate_at.end() || !name || name_chars == 0) return kErrorInvalidParameter;
  if (first) at->second = 0;
  // The names are read afresh on each call and the session keeps just an index. With two saved
  // connections, the first call gives one, the next call the other, and a third returns
  // kCmErrorNotFound.
  const std::vector<std::string> saved = SavedNames();
  if (at->second >= saved.size()) return kCmErrorNotFound;
  const std::u16string n = plat::Cp1252ToUtf16(saved[at->second++]);
  // The NUL needs room as well: a name of 4 characters needs name_chars of at least 5.
  if (n.size() + 1 > name_chars) return kCmErrorMoreData;
  std::char_traits<char16_t>::copy(name, n.c_str(), n.size() + 1);
  return kOk;
}
}  // namespace

uint32_t CmGetFirstCandidateConnection(CmSession session, char16_t* name, uint32_t name_chars) {
  return Candidate(session, name, name_chars, true);
}
uint32_t CmGetNextCandidateConnection(CmSession session, char16_t* name, uint32_t name_chars) {
  return Candidate(session, name, name_chars, false);
}

uint32_t CmGetConnectionDetails(CmSession session, const char16_t* name, void* buffer, uint32_t* size) {
  if (!size || !name) return kErrorInvalidParameter;
  Lock lk(Mu());
  State& s = S();
  if (!s.candidate_at.count(session)) return kErrorInvalidHandle;
  const std::string n = Narrow(name);
  if (!plat::registry::KeyExists(Root::LocalMachine, std::string(kConnectionsKey) + "\\" + n)) return kCmErrorNotFound;
  // A caller can ask for the size first: a null buffer or too small a size returns
  // kCmErrorMoreData with the size needed. The session and name are checked before that.
  if (*size < sizeof(CmConnectionDetails) || !buffer) {
    *size = sizeof(CmConnectionDetails);
    return kCmErrorMoreData;
  }
  CmConnectionDetails d{};
  d.version = 1;
  // Cut to 127 units, so the copy with its NUL takes at most 128.
  const std::u16string w = plat::Cp1252ToUtf16(n).substr(0, 127);
  std::char_traits<char16_t>::copy(d.name, w.c_str(), w.size() + 1);
  std::copy(kWifiConnectionType.begin(), kWifiConnectionType.end(), d.type);
  ProfileFields f;
  const auto added = s.added_at.find(n);
  // Connected wins over evaluating. A connection added at 1000 is evaluating up to 1149 and
  // available from 1150. A name with no added_at entry, such as one saved before the last
  // Configure, is available at once.
  if (s.connected && ProfileOf(n, &f) && f.ssid == s.connected_ssid)
    d.state = kCmConnected;
  else if (added != s.added_at.end() && plat::TickCount64() < added->second + kEvaluatingMs)
    d.state = kCmEvaluating;
  else
    d.state = kCmAvailable;
  std::memcpy(buffer, &d, sizeof d);
  *size = sizeof d;
  return kOk;
}

uint32_t CmAcquireConnection(CmSession session, const char16_t* name) {
  const std::string n = Narrow(name);
  Lock lk(Mu());
  State& s = S();
  if (!s.candidate_at.count(session)) return kErrorInvalidHandle;
  ProfileFields f;
  if (!ProfileOf(n, &f)) return kCmErrorNotFound;
  s.log.push_back("acquire " + n);
  // Without the adapter the request is logged and accepted, but no join is queued and so no
  // notification follows.
  if (!s.config.wifi_fitted) return kOk;
  // kOk means only that the join was queued; its outcome comes as a notification after kConnectMs.
  // The SSID and key are copied now, so deleting the profile meanwhile does not change the join.
  Pending p{plat::TickCount64() + kConnectMs, 0, true, f.ssid, f.key};
  s.pending.push_back(p);
  Wake().Set();
  return kOk;
}

std::u16string LastProfileXml() {
  Lock lk(Mu());
  return S().last_xml;
}
std::vector<uint8_t> LastConfigRecord() {
  Lock lk(Mu());
  return S().last_record;
}
std::vector<std::string> ConnectionManagerLog() {
  Lock lk(Mu());
  return S().log;
}
bool Connected() {
  Lock lk(Mu());
  return S().connected;
}
std::string ConnectedSsid() {
  Lock lk(Mu());
  return S().connected_ssid;
}

void InjectNotification(uint32_t code, uint32_t delay_ms) {
  Lock lk(Mu());
  // Sends the code alone; the connection state stays as it is.
  Schedule(delay_ms, code);
}

}  // namespace plat::wlan

namespace plat::net {

namespace {
void Put(char* field, size_t size, const std::string& text) {
  // Keeps at most size - 1 bytes: a 16-byte field holds 15 and the NUL. strncpy writes no NUL when
  // the text fills its limit, so the last byte is set separately. size must be at least 1.
  std::strncpy(field, text.c_str(), size - 1);
  field[size - 1] = 0;
}
std::string FirstText(const char* key, const char* name) {
  std::u16string v;
  if (plat::registry::GetString(plat::registry::Root::LocalMachine, key, name, &v) != 0) return "";
  // Without a NUL, find gives npos and the whole value is kept.
  return plat::Utf16ToCp1252(v.substr(0, v.find(u'\0')));
}

// One adapter's entry; an empty ip is "0.0.0.0".
AdapterInfo Adapter(const char* name, const char* description, const uint8_t (&mac)[6], uint32_t index, uint32_t type,
                    const std::string& ip) {
  AdapterInfo a{};
  Put(a.adapter_name, sizeof a.adapter_name, name);
  Put(a.description, sizeof a.description, description);
  a.address_length = 6;
  std::memcpy(a.address, mac, 6);
  a.index = index;
  a.type = type;
  Put(a.ip_address, sizeof a.ip_address, ip.empty() ? "0.0.0.0" : ip);
  return a;
}
}  // namespace

uint32_t GetAdaptersInfo(AdapterInfo* list, uint32_t* size) {
  if (!size) return plat::wlan::kErrorInvalidParameter;
  // A copy, so the WLAN lock is not held during the registry reads below.
  const plat::wlan::Config c = plat::wlan::CurrentConfig();
  uint32_t dhcp = 0;
  if (plat::registry::GetDword(plat::registry::Root::LocalMachine, plat::wlan::kEthernetTcpIpKey, "EnableDHCP",
                               &dhcp) != plat::registry::kOk)
    dhcp = 0;  // no such value: a fixed address
  std::vector<AdapterInfo> all;
  // The wired adapter is listed even when unplugged, with the address 0.0.0.0. The wireless one is
  // listed only when fitted, and has an address only while connected.
  all.push_back(Adapter(
      "AX88772B1", "ASIX AX88772B USB2.0 to Fast Ethernet Adapter", c.ethernet_mac, 1, kAdapterTypeEthernet,
      c.ethernet_plugged ? FirstText(plat::wlan::kEthernetTcpIpKey, dhcp == 1 ? "DhcpIPAddress" : "IpAddress") : ""));
  if (c.wifi_fitted)
    all.push_back(Adapter("NETRTWLANU1", "USB Wireless LAN Adapter", c.wifi_mac, 2, kAdapterTypeWifi,
                          plat::wlan::Connected() ? FirstText(plat::wlan::kWifiTcpIpKey, "DhcpIPAddress") : ""));
  const uint32_t need = static_cast<uint32_t>(all.size() * sizeof(AdapterInfo));
  // A first call with a null list or too small a size gets the byte count needed, and a second
  // call with that much room gets the entries. With both adapters that is twice
  // sizeof(AdapterInfo).
  if (!list || *size < need) {
    *size = need;
    return kErrorBufferOverflow;
  }
  std::memcpy(list, all.data(), need);
  *size = need;
  return plat::wlan::kOk;
}

}  // namespace plat::net
