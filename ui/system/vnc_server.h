// The VNC server's password and the server program, for the VNC password
// window and the status bar's VNC watch. The password is stored enciphered
// as the server expects it: obfuscated under a key every VNC server knows,
// not protected. It is never logged nor shown.
#pragma once
#include <cstdint>

constexpr const char* kVncServerKey = "Software\\RealVNC\\WinVNC4";  // under HKEY_CURRENT_USER
constexpr const char* kVncPasswordValue = "Password";
// The program's own setting of the key the password is enciphered under
// (binary, 8 bytes, under HKEY_LOCAL_MACHINE); without it the VNC servers'
// fixed key.
constexpr const char* kRecorderSettingsKey = "Software\\QAR\\Recorder";
constexpr const char* kVncPasswordKeyValue = "VncPasswordKey";
constexpr const char16_t* kVncServerProgram = u"\\flashdisk\\WINVNC.exe";
constexpr int kVncPasswordLength = 8;

// The password while the window is open (narrow, 8 characters at most).
extern char VncPassword[kVncPasswordLength + 1];

// The key of the stored password: the setting, or the default.
void VncPasswordKey(uint8_t key[kVncPasswordLength]);
// VncPassword = the stored password deciphered; empty when none is stored.
void VncLoadPassword();
// Stores the password (cut to 8 characters, zero-padded) enciphered. 0 when
// stored, 1 when the server's key is missing or the value was not written.
int VncSavePassword(const char* password);
// Stops the server this program started, by its process id; no other
// process is touched.
void VncKillServer();
// Starts the server program and keeps its process id.
void VncStartServer();
// The process id of the server this program started (0: none).
uint32_t VncServerProcessId();
// Overwrites a buffer that held a password.
void WipeSecret(void* buffer, uint32_t size);
// Forgets the started server and the loaded password (tests).
void ResetVncServerState();
