// Settings, files and system pages: their state and what the pages call of
// one another. What the core calls of them (the file window's refresh, the
// forgetting of the Wi-Fi networks) is in ui/shell/app_shell.h.
#pragma once
#include <cstdint>

#include "ui/shell/app_shell.h"

// The version window's update: the install on the background thread, then
// the end of the wait notice on the user-interface thread.
void DeferredRunUpdate();
// Tests: no update under way.
void ResetVersionWindowState();

// The interface the network window shows: 0 the Ethernet adapter, 1 the
// Wi-Fi adapter (kept between openings).
extern uint8_t WifiSelected;

// ---- the Wi-Fi networks window's state (user-interface thread) ----
constexpr uint32_t kWifiAddressTextSize = 32;
extern uint8_t WifiAdHoc;              // 1: an ad hoc connection
extern uint32_t WifiConnectAction;     // 1 a connection asked, 2 a disconnection, 0 none
extern uint32_t WifiLastNotification;  // the last notification code shown; 0 after each request
extern uint8_t WifiConnected;          // 1: connected, as last seen
// The address the Wi-Fi adapter got by DHCP; empty: not read yet.
extern char WifiAddressText[kWifiAddressTextSize];
// The list of the open Wi-Fi networks window again (its timer's work).
void RefreshWifiList();
// Reads the Wi-Fi adapter's DHCP address while WifiAddressText is empty.
void ReadWifiDhcpAddress();
// The signal pictures into the flash disk's Pictures folder, where missing.
void InstallWifiPictures();
// The configuration page's network summary again (after a Wi-Fi change);
// its Wi-Fi part asks the adapter, so never from a timer.
void RefreshConfigNetworkSummary();
// The Ethernet adapter's first address from the IP helper's adapter list
// into DhcpAddressText; "0.0.0.0" when no list or no such adapter.
void GetEthernetAdapterAddress();
// Tests: the window's state as at start-up.
void ResetWifiWindowState();

// ---- the lock of the supplementary options window and the lock screen ----
// Seconds counted since the lock was confirmed (0..10); presses of the
// unlock key in the current quick series. User-interface thread only.
extern uint32_t LockCountdownTicks;
extern uint32_t UnlockPressCount;
// Tests: no countdown, no press counted.
void ResetLockState();
