// The time-server settings ("\flashdisk\ntp.txt") and the NTP threads.
//
// The file is a wide (UTF-16LE) text of three lines, as written with
// "%d\n%S\n%d": the enabled flag (0 or 1), the server name, the time-zone
// offset in whole hours (signed).
#pragma once
#include <cstdint>
#include <memory>

#include "platform/os/thread.h"

constexpr const char* kNtpSettingsPath = "\\flashdisk\\ntp.txt";
constexpr int kNtpServerNameSize = 50;         // at most 49 characters
constexpr uint32_t kNtpSyncPeriodMs = 300000;  // 5 minutes between queries

extern uint8_t NtpEnabled;
extern char NtpServerName[kNtpServerNameSize];
extern int32_t NtpZoneHours;

// The date window's changes of the server name (cut to 49 characters) and of
// the offset: the threads take their copy of both under the same lock, since
// a query may still be under way when the window opens.
void SetNtpServerName(const char* name);
void SetNtpZoneHours(int32_t hours);

// 1 when the file was read; else 0 and NtpEnabled = 0 (also for a zone
// outside -12..+14 h, which then reads 0). A longer server name is cut to 49
// characters.
int ReadNtpSettings();
// 1 when the three settings were written (the old file stays whole on a
// failure), else 0.
int WriteNtpSettings();
// Start-up and after the date window: the settings from the file, then the
// NTP thread when enabled with a server name.
void InitNtpSync();
// Creates the NTP thread once (priority 253), or lets a suspended one run
// again. 1 when it was created or suspended, 0 when it was running.
uint32_t StartNtpSync();
// The NTP thread makes no query until StartNtpSync (the date window is open).
void SuspendNtpSyncThread();
// One query on a thread of its own (priority 253). The resume result.
uint32_t StartNtpSyncOnce();

// Thread bodies: the loop queries, then sleeps 300,000 ms, forever; the
// one-shot queries once.
uint32_t NtpSyncThread();
uint32_t NtpSyncOnceThread();
extern std::shared_ptr<plat::Thread> NtpSyncThreadHandle;
// Ends the loop thread and waits for it (tests; nothing calls it on the
// instrument, where the thread runs until the process ends).
void StopNtpSync();
