// Settings, files and system pages: what the core calls.
#pragma once

// Deletes the saved Wi-Fi profiles and connection-manager entries.
void ForgetWifiNetworks();
// The file manager's free-space text and root listing (main-window code 15).
void FormatFreeSpace();
void ListRootFolder();
