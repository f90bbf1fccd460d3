// Processes of the instrument's OS: starting a program is recorded and
// mapped to what exists here; nothing named by data is ever run. Also the
// process's own end, the host's termination signals and the debug console.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace plat {

struct ProcessRecord {
  std::u16string path;
  std::u16string args;
  uint32_t pid;
  uint64_t tick;  // program clock at the start
};

// Records the start of a program. The programs the instrument knows
// ("watchdog.exe", "\windows\explorer.exe", the installer, the VNC server)
// are accepted (a handler registered for the name is called); any other
// path fails. Returns true when accepted, with a process id.
[[nodiscard]] bool StartProcess(std::u16string_view path, std::u16string_view args, uint32_t* pid = nullptr);
std::vector<ProcessRecord> ProcessLog();
void ClearProcessLog();
// Process list: the accepted starts not yet terminated.
bool IsProcessRunning(std::u16string_view exe_name);
[[nodiscard]] bool TerminateProcessByName(std::u16string_view exe_name);
// Ends the started program with that process id (false when none runs).
[[nodiscard]] bool TerminateProcessById(uint32_t pid);
struct ProcessStop {
  uint32_t pid;
  uint64_t tick;         // program clock at the stop
  size_t starts_before;  // entries of ProcessLog() at the stop
};
std::vector<ProcessStop> ProcessStopLog();
// A stand-in for a known program: called on its start with the arguments.
// The name is the file name without folder ("wceload.exe"), matched without
// regard to case.
void SetProgramHandler(std::u16string_view exe_name, std::function<bool(std::u16string_view args)> handler);

// The kernel's reboot: recorded, then the host's handler (the program ends).
void RequestReboot();
uint32_t RebootRequestCount();
void SetRebootHandler(std::function<void()> handler);

// SIGINT and SIGTERM call the handler on a platform-owned thread (never in
// signal context). The first call must come early, before other threads
// start; later calls replace the handler. With no handler the process ends.
void InstallTerminationHandler(std::function<void()> handler);
// Ends the process at once with the code (buffers flushed).
[[noreturn]] void ExitProcess(int code);

// The debug console (standard error).
void DebugPrint(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

}  // namespace plat
