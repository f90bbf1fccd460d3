// The instrument's network adapters as its OS offers them: the WLAN service
// and the connection manager of the USB Wi-Fi adapter ("NETRTWLANU1"), and
// the IP Helper's adapter list (the USB Ethernet adapter "AX88772B1" and the
// Wi-Fi adapter when one is fitted). Everything is simulated: the networks
// "in the air" come from the hardware file, a connection succeeds when the
// pass phrase of the profile matches the network's, and nothing of the
// host's own network changes.
//
// The connection configurations and WLAN profiles live in the registry, as
// on the instrument (so they survive a restart until deleted):
//   Comm\Connmgr\Settings\Connections\<name>        binary "Config" (the record)
//   SOFTWARE\Microsoft\Wlansvc\Interfaces\{guid}\Profiles\<name>   text "Xml"
//   SOFTWARE\Microsoft\Wlansvc\Interfaces\{guid}    multi-string "ProfileList"
// A connection writes the Wi-Fi adapter's DHCP address as "DhcpIPAddress" of
// Comm\NETRTWLANU1\Parms\TcpIp.
//
// Notifications of the connection-manager source are delivered on a
// platform thread of the service ("WlanServiceThread"), never on the caller's.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace plat::wlan {

using Guid = std::array<uint8_t, 16>;

// ---- configuration (the hardware file) ----
// Authentication algorithms and ciphers of the network list.
constexpr uint32_t kAuthOpen = 1, kAuthShared = 2, kAuthWpaPsk = 4, kAuthRsnaPsk = 7;
constexpr uint32_t kCipherNone = 0, kCipherWep40 = 1, kCipherTkip = 2, kCipherCcmp = 4;

struct AirNetwork {
  std::string ssid;  // bytes, at most 32
  uint32_t signal_quality = 0;
  uint32_t default_auth = kAuthRsnaPsk;
  uint32_t default_cipher = kCipherCcmp;
  std::string pass_phrase;  // the one that joins it (any for an open network)
};

struct Config {
  bool wifi_fitted = false;
  std::vector<AirNetwork> networks;
  std::string wifi_dhcp_address = "192.168.43.17";  // what the access point's DHCP gives
  uint8_t wifi_mac[6] = {0x00, 0x0E, 0x8E, 0x5A, 0x21, 0x7C};
  bool ethernet_plugged = true;
  uint8_t ethernet_mac[6] = {0x00, 0x50, 0xC2, 0x8A, 0x10, 0x05};
};
// Powers the adapters on afresh: the service thread ends, registrations,
// handles and the current connection are dropped (saved configurations stay).
void Configure(const Config& config);
Config CurrentConfig();

// ---- WLAN service ----
using Handle = uint32_t;  // 0: none
constexpr uint32_t kOk = 0;
constexpr uint32_t kErrorInvalidHandle = 6;
constexpr uint32_t kErrorInvalidParameter = 87;
constexpr uint32_t kErrorNotFound = 1168;
constexpr uint32_t kErrorInvalidState = 5023;
// Interface states.
constexpr uint32_t kStateNotReady = 0, kStateConnected = 1, kStateDisconnected = 4;
// Notification source and the connection-manager codes.
constexpr uint32_t kSourceAcm = 0x8;
constexpr uint32_t kAcmConnectionComplete = 10, kAcmConnectionAttemptFail = 11, kAcmDisconnected = 21;

struct InterfaceInfo {
  Guid guid{};
  std::u16string description;
  uint32_t state = kStateNotReady;
};
struct ConnectionAttributes {
  uint32_t state = kStateDisconnected;
  std::u16string profile_name;
  std::string ssid;
  uint32_t signal_quality = 0;
};
struct AvailableNetwork {
  std::u16string profile_name;  // empty for a network without a profile
  std::string ssid;
  uint32_t signal_quality = 0;
  uint32_t default_auth = 0;
  uint32_t default_cipher = 0;
};
struct Notification {
  uint32_t source = 0;
  uint32_t code = 0;
  Guid interface_guid{};
};
using NotificationCallback = void (*)(const Notification* notification, void* context);

[[nodiscard]] uint32_t OpenHandle(uint32_t client_version, Handle* handle);
[[nodiscard]] uint32_t CloseHandle(Handle handle);
// The fitted interfaces (none without an adapter).
[[nodiscard]] uint32_t EnumInterfaces(Handle handle, std::vector<InterfaceInfo>* out);
[[nodiscard]] uint32_t Scan(Handle handle, const Guid& interface_guid);
[[nodiscard]] uint32_t QueryInterfaceState(Handle handle, const Guid& interface_guid, uint32_t* state);
// kErrorInvalidState while not connected.
[[nodiscard]] uint32_t QueryCurrentConnection(Handle handle, const Guid& interface_guid, ConnectionAttributes* out);
// The networks in the air; the one with a saved profile is listed twice,
// once with its profile name, as the WLAN service lists it.
[[nodiscard]] uint32_t GetAvailableNetworkList(Handle handle, const Guid& interface_guid, uint32_t flags,
                                               std::vector<AvailableNetwork>* out);
// Registers the callback for the sources (kSourceAcm); starts the service
// thread. The registration ends with the handle.
[[nodiscard]] uint32_t RegisterNotification(Handle handle, uint32_t sources, bool ignore_duplicate,
                                            NotificationCallback callback, void* context);

// ---- connection manager ----
using CmSession = uint32_t;
constexpr uint32_t kCmErrorMoreData = 13010;
constexpr uint32_t kCmErrorNotFound = 13002;
constexpr uint32_t kCmErrorAlreadyExists = 13005;
// The record's header and its Wi-Fi connection type.
constexpr uint32_t kCmRecordHeader = 348;
constexpr Guid kWifiConnectionType = {0x01, 0xB4, 0x68, 0x85, 0x8E, 0x85, 0x7B, 0x4B,
                                      0xB3, 0xDF, 0x0F, 0xD4, 0x92, 0x7F, 0x13, 0x1B};
// Connection states of the details.
constexpr uint32_t kCmAvailable = 0, kCmEvaluating = 1, kCmConnected = 2;

#pragma pack(push, 1)
struct CmConnectionDetails {
  uint32_t version;
  char16_t name[128];
  uint8_t type[16];
  uint32_t state;
  uint32_t flags;
};
#pragma pack(pop)
static_assert(sizeof(CmConnectionDetails) == 284);
static_assert(offsetof(CmConnectionDetails, type) == 260 && offsetof(CmConnectionDetails, state) == 276);

[[nodiscard]] uint32_t CmOpenSession(CmSession* session);
[[nodiscard]] uint32_t CmCloseSession(CmSession session);
[[nodiscard]] uint32_t CmSetSessionPriority(CmSession session, uint32_t priority);
// The record: u32 1 at 0, the type at 260, the profile XML (UTF-16 with its
// NUL) at 348 with its byte size at 340 and 344 and that size + 32 at 312.
// A record of another form: kErrorInvalidParameter.
[[nodiscard]] uint32_t CmAddConnectionConfig(const char16_t* name, const void* record, uint32_t size);
[[nodiscard]] uint32_t CmDeleteConnectionConfig(const char16_t* name);
// The saved configurations, one after the other; kCmErrorNotFound at the end.
[[nodiscard]] uint32_t CmGetFirstCandidateConnection(CmSession session, char16_t* name, uint32_t name_chars);
[[nodiscard]] uint32_t CmGetNextCandidateConnection(CmSession session, char16_t* name, uint32_t name_chars);
// Into the caller's buffer: kCmErrorMoreData with *size set when it is
// smaller than the details.
[[nodiscard]] uint32_t CmGetConnectionDetails(CmSession session, const char16_t* name, void* buffer, uint32_t* size);
// Starts the connection; its outcome arrives as a notification.
[[nodiscard]] uint32_t CmAcquireConnection(CmSession session, const char16_t* name);

// ---- tests ----
// The profile XML and record of the last configuration added.
std::u16string LastProfileXml();
std::vector<uint8_t> LastConfigRecord();
// "add NAME", "delete NAME", "acquire NAME" in order.
std::vector<std::string> ConnectionManagerLog();
bool Connected();
std::string ConnectedSsid();
// A notification of the connection-manager source on the service thread,
// delay_ms from now.
void InjectNotification(uint32_t code, uint32_t delay_ms = 0);
// How long the service takes to join a network.
constexpr uint32_t kConnectMs = 800;

}  // namespace plat::wlan

namespace plat::net {

// The IP Helper's adapter list.
constexpr uint32_t kAdapterTypeEthernet = 6;
constexpr uint32_t kAdapterTypeWifi = 71;
constexpr uint32_t kErrorBufferOverflow = 111;
constexpr uint32_t kErrorNoData = 232;

#pragma pack(push, 1)
struct AdapterInfo {
  char adapter_name[260];
  char description[132];
  uint32_t address_length;
  uint8_t address[8];
  uint32_t index;
  uint32_t type;
  char ip_address[16];  // the first address, "0.0.0.0" while none
};
#pragma pack(pop)
static_assert(sizeof(AdapterInfo) == 428);

// Fills the buffer with the adapters; kErrorBufferOverflow with *size set
// when it is too small.
[[nodiscard]] uint32_t GetAdaptersInfo(AdapterInfo* list, uint32_t* size);

}  // namespace plat::net
