// The Wi-Fi back end: the WLAN service opened at start-up with its
// connection notifications, the state of the current connection, a
// connection for a chosen network added as a WLAN profile and acquired from
// the connection manager, and saved connections deleted. The Wi-Fi networks
// window drives it; everything but the notification callback runs on the
// user-interface thread or during start-up.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/os/wlan.h"

constexpr uint32_t kWifiSsidTextSize = 256;
// The typed pass phrase: at most 63 characters (the WPA limit) and its NUL.
constexpr uint32_t kWifiPasswordTextSize = 64;
constexpr uint32_t kWifiPassPhraseMax = kWifiPasswordTextSize - 1;
// SSIDs are at most 32 bytes.
constexpr uint32_t kWifiSsidMax = 32;
constexpr char kWifiLastSsidFile[] = "\\flashdisk\\wifibis.txt";

extern plat::wlan::Handle WlanClientHandle;  // 0 until the start-up opened the service
// The interfaces of the start-up enumeration; null when it failed.
extern const std::vector<plat::wlan::InterfaceInfo>* WlanInterfaceList;
// 1 when the start-up found a WLAN interface.
extern uint8_t WifiAdapterPresent;
// The network chosen in the Wi-Fi networks window (at most 33 characters used).
extern char WifiSsidText[kWifiSsidTextSize];
// The typed pass phrase; wiped after use.
extern char WifiPasswordText[kWifiPasswordTextSize];
// The WPA variant offered first: 0 "WPAPSK", 1 "WPA2PSK".
extern uint8_t WifiWpaChoice;

// Clears the three texts, opens the WLAN service, enumerates its interfaces
// and, with one found, sets WifiAdapterPresent and registers for the
// notifications. Result: the first failing call's code, else the
// registration's.
uint32_t InitWlan();
uint32_t RegisterWifiNotifications();
// The notification callback (the service's thread): hands the record to
// WifiStatusChanged.
void OnWlanNotification(const plat::wlan::Notification* notification, void* context);
// The current connection: state (4 when disconnected), SSID (into ssid, at
// most ssid_size - 1 bytes) and signal quality 0..100; outputs that no
// interface sets keep the caller's values. Result: the last WLAN call's.
uint32_t WifiScanNetworks(uint32_t* state, char* ssid, size_t ssid_size, uint32_t* quality);
// Writes the SSID into wifibis.txt, adds the profile (replacing a
// configuration of the same name) and acquires it; the outcome arrives as a
// notification. Authentication "open", "shared", "WPAPSK" or "WPA2PSK";
// encryption "none", "WEP", "TKIP" or "AES"; ad_hoc 1 for an ad hoc network.
// Result 0.
uint32_t WifiConnectProfile(const char16_t* ssid, const char16_t* authentication, const char16_t* encryption,
                            const char16_t* pass_phrase, uint8_t ad_hoc);
// Deletes the connection manager's configuration of that name; result 1.
uint32_t DeleteWifiConnection(const char16_t* name);
// The details of a candidate connection, read into a buffer that grows to
// what the connection manager asks for (at most five asks); false when they
// could not be read.
bool GetWifiConnectionDetails(plat::wlan::CmSession session, const char16_t* connection, std::vector<uint8_t>* details);

// Defined by the Wi-Fi networks window: takes the notification's code (its
// second field) on the service's thread and hands its effects to the
// user-interface thread.
void WifiStatusChanged(const plat::wlan::Notification* notification);

// Tests: the back end's state as before the start-up.
void ResetWifiState();
