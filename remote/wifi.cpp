/*
 * Connects the instrument to Wi-Fi networks and reports the link's state. InitWlan opens the
 * client handle kept for the run, enumerates the adapters and registers for notifications, which
 * are passed on to WifiStatusChanged; ResetWifiState undoes this. Scanning and connecting do not
 * use that handle: each opens and closes its own. To connect, a profile is built as XML, packed
 * into a binary record, added to the connection manager under the SSID as its name, and the
 * candidate of that name is then acquired. The result of that last step arrives as a notification,
 * not as a return value.
 */
#include "remote/wifi.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/file_access.h"
#include "platform/os/clock.h"
#include "platform/os/codepage.h"

plat::wlan::Handle WlanClientHandle = 0;
// Null until InitWlan has enumerated the adapters; it then points at g_interfaces and owns
// nothing.
const std::vector<plat::wlan::InterfaceInfo>* WlanInterfaceList = nullptr;
uint8_t WifiAdapterPresent = 0;
char WifiSsidText[kWifiSsidTextSize] = {};
char WifiPasswordText[kWifiPasswordTextSize] = {};
uint8_t WifiWpaChoice = 0;

namespace {

namespace wlan = plat::wlan;

constexpr uint32_t kClientVersion = 3;
constexpr uint32_t kConnectClientVersion = 1;
constexpr uint32_t kSessionPriority = 0xFFFFFFFFu;
constexpr uint32_t kFirstDetailsBytes = 255;
constexpr int kDetailsAsks = 5;
// With kEvaluatingPollMs this bounds the wait for one candidate: 10 polls of 100 ms, about a
// second.
constexpr int kEvaluatingPolls = 10;
constexpr uint32_t kEvaluatingPollMs = 100;
constexpr uint32_t kNameChars = 128;

// The start-up's enumeration, kept for the run.
std::vector<wlan::InterfaceInfo> g_interfaces;

// The record handed to the connection manager.
constexpr size_t kRecordVersion = 0, kRecordType = 260, kRecordFlags = 288, kRecordWifiVersion = 308,
                 kRecordWifiSize = 312, kRecordWifiFlags = 316, kRecordWifiKind = 320, kRecordInterface = 324,
                 kRecordXmlSize = 340, kRecordXmlSize2 = 344;
// The second size word ends the header (344 + 4 = 348), so the XML text starts directly behind it.
static_assert(wlan::kCmRecordHeader == 348 && kRecordXmlSize2 + 4 == wlan::kCmRecordHeader);

// A text as XML character data: an SSID comes from the air and may hold any sign.
std::u16string XmlEscaped(const char16_t* text) {
  std::u16string out;
  // A null text gives an empty element.
  for (const char16_t* p = text ? text : u""; *p; ++p) {
    switch (*p) {
      case u'&': out += u"&amp;"; break;
      case u'<': out += u"&lt;"; break;
      case u'>': out += u"&gt;"; break;
      case u'"': out += u"&quot;"; break;
      case u'\'': out += u"&apos;"; break;
      default: out += *p;
    }
  }
  return out;
}

// The profile of the fixed template: one element a line (CR LF), indented 6
// blanks for WLANProfile and two more per level.
std::u16string ProfileXml(const char16_t* ssid, const char16_t* authentication, const char16_t* encryption,
                          const char16_t* pass_phrase, uint8_t ad_hoc) {
  const std::u16string name = XmlEscaped(ssid);
  struct Line {
    int depth;
    const char16_t* open;
    std::u16string text;
    const char16_t* close;
  };
  // A line without a close text holds a single tag. ad_hoc changes two lines together: set, it
  // gives nonBroadcast false with IBSS; clear, it gives true with ESS.
  const Line lines[] = {
      {0, u"<WLANProfile xmlns=\"http://www.microsoft.com/networking/WLAN/profile/v1\">", u"", nullptr},
      {1, u"<name>", name, u"</name>"},
      {1, u"<SSIDConfig>", u"", nullptr},
      {2, u"<SSID>", u"", nullptr},
      {3, u"<name>", name, u"</name>"},
      {2, u"</SSID>", u"", nullptr},
      {2, u"<nonBroadcast>", ad_hoc ? u"false" : u"true", u"</nonBroadcast>"},
      {1, u"</SSIDConfig>", u"", nullptr},
      {1, u"<connectionType>", ad_hoc ? u"IBSS" : u"ESS", u"</connectionType>"},
      {1, u"<connectionMode>", u"manual", u"</connectionMode>"},
      {1, u"<MSM>", u"", nullptr},
      {2, u"<security>", u"", nullptr},
      {3, u"<authEncryption>", u"", nullptr},
      {4, u"<authentication>", XmlEscaped(authentication), u"</authentication>"},
      {4, u"<encryption>", XmlEscaped(encryption), u"</encryption>"},
      {4, u"<useOneX>", u"false", u"</useOneX>"},
      {3, u"</authEncryption>", u"", nullptr},
      {3, u"<sharedKey>", u"", nullptr},
      {4, u"<keyType>", u"passPhrase", u"</keyType>"},
      {4, u"<protected>", u"false", u"</protected>"},
      {4, u"<keyMaterial>", XmlEscaped(pass_phrase), u"</keyMaterial>"},
      {3, u"</sharedKey>", u"", nullptr},
      {2, u"</security>", u"", nullptr},
      {1, u"</MSM>", u"", nullptr},
      {0, u"</WLANProfile>", u"", nullptr},
  };
  std::u16string xml = u"<?xml version=\"1.0\"?>";
  for (const Line& l : lines) {
    xml += u"\r\n";
    // Depth 0 gives 6 blanks, depth 4 gives 14.
    xml.append(6 + 2 * l.depth, u' ');
    xml += l.open;
    xml += l.text;
    if (l.close) xml += l.close;
  }
  return xml;
}

// Overwrites the elements before clearing, because clear alone only sets the length to 0 and
// leaves the old contents in the buffer. It is used on the texts that carry the pass phrase.
template <class T>
void Wipe(T& container) {
  std::fill(container.begin(), container.end(), 0);
  container.clear();
}

// Writes in the machine's byte order through memcpy, so the offset needs no alignment. The caller
// must have sized r to hold at + 4 bytes.
void PutU32(std::vector<uint8_t>& r, size_t at, uint32_t v) { std::memcpy(r.data() + at, &v, 4); }

// Lays out the fixed header and the XML behind it, terminator included. For an XML of 1000
// characters xml_bytes is 1001 * 2 = 2002, the record is 348 + 2002 = 2350 bytes long and the
// Wi-Fi size field holds 2034. Header bytes that are not set here stay zero.
std::vector<uint8_t> ConfigRecord(const std::u16string& xml, const wlan::Guid& interface_guid) {
  const uint32_t xml_bytes = static_cast<uint32_t>((xml.size() + 1) * sizeof(char16_t));
  std::vector<uint8_t> r(wlan::kCmRecordHeader + xml_bytes, 0);
  PutU32(r, kRecordVersion, 1);
  std::copy(wlan::kWifiConnectionType.begin(), wlan::kWifiConnectionType.end(), r.begin() + kRecordType);
  PutU32(r, kRecordFlags, 1);
  PutU32(r, kRecordWifiVersion, 1);
  PutU32(r, kRecordWifiSize, xml_bytes + 32);
  PutU32(r, kRecordWifiFlags, 1);
  PutU32(r, kRecordWifiKind, 1);
  std::copy(interface_guid.begin(), interface_guid.end(), r.begin() + kRecordInterface);
  PutU32(r, kRecordXmlSize, xml_bytes);
  PutU32(r, kRecordXmlSize2, xml_bytes);
  std::memcpy(r.data() + wlan::kCmRecordHeader, xml.c_str(), xml_bytes);
  return r;
}

// Compares the characters, not the pointers; both texts must be non-null and terminated.
bool SameName(const char16_t* a, const char16_t* b) { return std::u16string_view(a) == std::u16string_view(b); }

// The SSID and a line end, the file made anew.
void WriteLastSsid(const char16_t* ssid) {
  const std::string line = plat::Utf16ToCp1252(ssid) + "\n";
  WriteFileAtomically(kWifiLastSsidFile, line.data(), static_cast<uint32_t>(line.size()));
}

// Acquires the candidate of that name once the connection manager has
// evaluated it.
void AcquireWhenAvailable(wlan::CmSession session, const char16_t* ssid) {
  char16_t name[kNameChars];
  // The walk goes on after a match, so each candidate that passes the checks below is handled.
  for (uint32_t r = wlan::CmGetFirstCandidateConnection(session, name, kNameChars); r == wlan::kOk;
       r = wlan::CmGetNextCandidateConnection(session, name, kNameChars)) {
    std::vector<uint8_t> bytes;
    if (!GetWifiConnectionDetails(session, name, &bytes)) continue;
    wlan::CmConnectionDetails d{};
    // The answer may be shorter or longer than the struct: a short one leaves the remaining fields
    // zero, a long one is cut.
    std::memcpy(&d, bytes.data(), std::min(bytes.size(), sizeof d));
    // SameName reads up to a NUL, so the copied name is given one whatever the answer held.
    d.name[kNameChars - 1] = 0;
    if (!std::equal(wlan::kWifiConnectionType.begin(), wlan::kWifiConnectionType.end(), d.type) ||
        !SameName(d.name, ssid))
      continue;
    // A query that fails during the wait keeps the previous state, and the polling goes on. A
    // candidate still evaluating after the last poll is not acquired.
    for (int poll = 0; poll < kEvaluatingPolls && d.state == wlan::kCmEvaluating; poll++) {
      plat::Sleep(kEvaluatingPollMs);
      if (GetWifiConnectionDetails(session, name, &bytes))
        std::memcpy(&d, bytes.data(), std::min(bytes.size(), sizeof d));
    }
    // The connection's outcome comes as a notification, refusal included.
    if (d.state == wlan::kCmAvailable) static_cast<void>(wlan::CmAcquireConnection(session, name));
  }
}

}  // namespace

// Returns the first error and skips the steps after it. Without an adapter it returns kOk, but
// WifiAdapterPresent stays as it was, no notifications are registered and WlanInterfaceList points
// at an empty list.
uint32_t InitWlan() {
  std::memset(WifiSsidText, 0, sizeof WifiSsidText);
  std::memset(WifiPasswordText, 0, sizeof WifiPasswordText);
  WifiWpaChoice = 0;
  if (const uint32_t r = wlan::OpenHandle(kClientVersion, &WlanClientHandle); r != wlan::kOk) return r;
  if (const uint32_t r = wlan::EnumInterfaces(WlanClientHandle, &g_interfaces); r != wlan::kOk) return r;
  WlanInterfaceList = &g_interfaces;
  if (g_interfaces.empty()) return wlan::kOk;
  WifiAdapterPresent = 1;
  return RegisterWifiNotifications();
}

// Needs the handle InitWlan has opened, as the registration is made on it.
uint32_t RegisterWifiNotifications() {
  return wlan::RegisterNotification(WlanClientHandle, wlan::kSourceAcm, true, OnWlanNotification, nullptr);
}

void OnWlanNotification(const wlan::Notification* notification, void*) {
  if (notification) WifiStatusChanged(notification);
}

// The three outputs are optional, and each is written only when there is something to report, so
// the caller should preset them. With several adapters a later one overwrites what an earlier one
// reported.
uint32_t WifiScanNetworks(uint32_t* state, char* ssid, size_t ssid_size, uint32_t* quality) {
  wlan::Handle h = 0;
  uint32_t r = wlan::OpenHandle(kClientVersion, &h);
  if (r != wlan::kOk) return r;
  std::vector<wlan::InterfaceInfo> interfaces;
  r = wlan::EnumInterfaces(h, &interfaces);
  for (const wlan::InterfaceInfo& i : interfaces) {
    // A failed query below continues to this test, which ends the loop; its error code is
    // therefore the one returned, and the remaining adapters are not asked.
    if (r != wlan::kOk) break;
    if (i.state == wlan::kStateNotReady) continue;
    // A scan refused leaves the last one's list; the state below is read
    // either way.
    static_cast<void>(wlan::Scan(h, i.guid));
    uint32_t s = wlan::kStateNotReady;
    r = wlan::QueryInterfaceState(h, i.guid, &s);
    if (r != wlan::kOk) continue;
    // Both states are reported as disconnected, and the SSID and quality are left untouched.
    if (s == wlan::kStateDisconnected || s == wlan::kStateNotReady) {
      if (state) *state = wlan::kStateDisconnected;
      continue;
    }
    wlan::ConnectionAttributes c;
    r = wlan::QueryCurrentConnection(h, i.guid, &c);
    if (r != wlan::kOk) continue;
    if (state) *state = c.state;
    if (ssid && ssid_size) {
      // One byte is kept for the terminator: a 16-byte buffer takes at most 15 bytes of the SSID.
      const size_t n = std::min(c.ssid.size(), ssid_size - 1);
      std::memcpy(ssid, c.ssid.data(), n);
      ssid[n] = 0;
    }
    if (quality) *quality = c.signal_quality;
  }
  static_cast<void>(wlan::CloseHandle(h));  // the handle opened above: nothing to lose
  return r;
}

// Returns 0 in every case, so the result says nothing about success. The SSID is written to its
// file first, and stays there even when no handle can be opened or no adapter is found.
uint32_t WifiConnectProfile(const char16_t* ssid, const char16_t* authentication, const char16_t* encryption,
                            const char16_t* pass_phrase, uint8_t ad_hoc) {
  if (!ssid || !*ssid) return 0;
  WriteLastSsid(ssid);
  wlan::Handle h = 0;
  if (wlan::OpenHandle(kConnectClientVersion, &h) != wlan::kOk) return 0;
  std::vector<wlan::InterfaceInfo> interfaces;
  const bool have_interface = wlan::EnumInterfaces(h, &interfaces) == wlan::kOk && !interfaces.empty();
  // Without an interface there is nothing to connect: no configuration is added.
  if (have_interface) {
    std::u16string xml = ProfileXml(ssid, authentication, encryption, pass_phrase, ad_hoc);
    wlan::CmSession session = 0;
    if (wlan::CmOpenSession(&session) == wlan::kOk) {
      // A session at its own priority still connects.
      static_cast<void>(wlan::CmSetSessionPriority(session, kSessionPriority));
      // Only the first adapter is used; have_interface guarantees that front() exists.
      std::vector<uint8_t> record = ConfigRecord(xml, interfaces.front().guid);
      // An older configuration of the name, when there is one, gives way.
      static_cast<void>(wlan::CmDeleteConnectionConfig(ssid));
      const uint32_t added = wlan::CmAddConnectionConfig(ssid, record.data(), static_cast<uint32_t>(record.size()));
      // The record contains the XML with the pass phrase, so it is wiped as soon as the add has
      // returned, whether it succeeded or not.
      Wipe(record);
      if (added == wlan::kOk) AcquireWhenAvailable(session, ssid);
      static_cast<void>(wlan::CmCloseSession(session));  // opened above: nothing to lose
    }
    // Stands outside the session block so that the XML is wiped even when no session could be
    // opened.
    Wipe(xml);
  }
  static_cast<void>(wlan::CloseHandle(h));  // opened above: nothing to lose
  return 0;
}

uint32_t DeleteWifiConnection(const char16_t* name) {
  // The answer is 1 in every case: one not there is as good as deleted.
  if (name) static_cast<void>(wlan::CmDeleteConnectionConfig(name));
  return 1;
}

// Asks with a 255-byte buffer and, when told there is more data, again with the size reported. If
// 900 bytes are needed, the second ask brings them. The size may change between asks, hence a
// loop, which gives up after 5. On failure details is left empty.
bool GetWifiConnectionDetails(wlan::CmSession session, const char16_t* connection, std::vector<uint8_t>* details) {
  details->assign(kFirstDetailsBytes, 0);
  for (int ask = 0; ask < kDetailsAsks; ask++) {
    uint32_t size = static_cast<uint32_t>(details->size());
    const uint32_t r = wlan::CmGetConnectionDetails(session, connection, details->data(), &size);
    if (r == wlan::kOk) {
      // Trims the buffer to the size reported, so callers can rely on size() for the length of the
      // answer.
      details->resize(size);
      return true;
    }
    if (r != wlan::kCmErrorMoreData) break;
    details->assign(size, 0);
  }
  details->clear();
  return false;
}

// Brings the module back to its state before InitWlan, which may then be called again. The list
// pointer is cleared before the vector it points at is emptied.
void ResetWifiState() {
  if (WlanClientHandle) static_cast<void>(wlan::CloseHandle(WlanClientHandle));  // ours: nothing to lose
  WlanClientHandle = 0;
  WlanInterfaceList = nullptr;
  g_interfaces.clear();
  WifiAdapterPresent = 0;
  std::memset(WifiSsidText, 0, sizeof WifiSsidText);
  std::memset(WifiPasswordText, 0, sizeof WifiPasswordText);
  WifiWpaChoice = 0;
}
