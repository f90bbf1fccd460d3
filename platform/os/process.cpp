/*
 * Imitates program starts by bookkeeping: a start is logged, checked against a fixed name list and
 * the registered handlers and, when accepted, entered in a table of running names from which the
 * stop calls erase. One mutex guards the shared tables; handlers are copied under it and called
 * after it is released. Termination signals are taken by a waiting thread, which runs the
 * installed handler or ends the process.
 */
#include "platform/os/process.h"

#include <pthread.h>
#include <signal.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

#include "platform/os/clock.h"
#include "platform/os/codepage.h"

namespace plat {

namespace {
std::mutex g_mu;
std::vector<ProcessRecord> g_log;
std::vector<ProcessStop> g_stops;
std::map<std::u16string, uint32_t> g_running;  // folded exe name -> pid
std::map<std::u16string, std::function<bool(std::u16string_view)>> g_handlers;
uint32_t g_next_pid = 0x1000;
uint32_t g_reboots = 0;
std::function<void()> g_reboot_handler;

std::u16string Fold(std::u16string_view s) {
  std::u16string r;
  for (char16_t c : s) r += FoldCase(c);
  return r;
}

// Both slashes end a folder, so "\windows\Explorer.EXE" gives "explorer.exe", the folded form that
// keys g_running and g_handlers.
std::u16string ExeName(std::u16string_view path) {
  const size_t p = path.find_last_of(u"\\/");
  return Fold(p == std::u16string_view::npos ? path : path.substr(p + 1));
}

const std::u16string kKnown[] = {u"watchdog.exe", u"explorer.exe", u"wceload.exe", u"winvnc.exe"};
}  // namespace

bool StartProcess(std::u16string_view path, std::u16string_view args, uint32_t* pid) {
  const std::u16string exe = ExeName(path);
  std::function<bool(std::u16string_view)> handler;
  uint32_t id;
  {
    std::lock_guard<std::mutex> lk(g_mu);
    // The id is taken and the record logged before the name is checked, so a refused start also
    // uses up a pid and shows in the log.
    id = g_next_pid++;
    g_log.push_back(ProcessRecord{std::u16string(path), std::u16string(args), id, TickCount64()});
    bool known = false;
    for (const auto& k : kKnown) known = known || k == exe;
    auto it = g_handlers.find(exe);
    if (it != g_handlers.end()) handler = it->second;
    if (!known && !handler) return false;
  }
  // Called without g_mu, which is not recursive: a handler that asks IsProcessRunning would
  // otherwise deadlock. Its false refuses the start even for a name in kKnown.
  if (handler && !handler(args)) return false;
  std::lock_guard<std::mutex> lk(g_mu);
  // One entry per name: a second start of the same program replaces the first pid, which
  // TerminateProcessById then no longer finds.
  g_running[exe] = id;
  if (pid) *pid = id;
  return true;
}

std::vector<ProcessRecord> ProcessLog() {
  std::lock_guard<std::mutex> lk(g_mu);
  return g_log;
}

void ClearProcessLog() {
  std::lock_guard<std::mutex> lk(g_mu);
  g_log.clear();
  g_stops.clear();
  g_running.clear();
}

bool IsProcessRunning(std::u16string_view exe_name) {
  std::lock_guard<std::mutex> lk(g_mu);
  return g_running.count(Fold(exe_name)) > 0;
}

bool TerminateProcessByName(std::u16string_view exe_name) {
  std::lock_guard<std::mutex> lk(g_mu);
  return g_running.erase(Fold(exe_name)) > 0;
}

bool TerminateProcessById(uint32_t pid) {
  std::lock_guard<std::mutex> lk(g_mu);
  for (auto it = g_running.begin(); it != g_running.end(); ++it) {
    if (it->second == pid) {
      g_running.erase(it);
      // The log size places the stop among the starts: 3 means that three starts, refused ones
      // included, were logged before it.
      g_stops.push_back(ProcessStop{pid, TickCount64(), g_log.size()});
      return true;
    }
  }
  return false;
}

std::vector<ProcessStop> ProcessStopLog() {
  std::lock_guard<std::mutex> lk(g_mu);
  return g_stops;
}

void SetProgramHandler(std::u16string_view exe_name, std::function<bool(std::u16string_view)> handler) {
  std::lock_guard<std::mutex> lk(g_mu);
  if (handler)
    g_handlers[Fold(exe_name)] = std::move(handler);
  else
    g_handlers.erase(Fold(exe_name));
}

void RequestReboot() {
  std::function<void()> h;
  {
    std::lock_guard<std::mutex> lk(g_mu);
    g_reboots++;
    h = g_reboot_handler;
  }
  if (h) h();
}

uint32_t RebootRequestCount() {
  std::lock_guard<std::mutex> lk(g_mu);
  return g_reboots;
}

void SetRebootHandler(std::function<void()> handler) {
  std::lock_guard<std::mutex> lk(g_mu);
  g_reboot_handler = std::move(handler);
}

void InstallTerminationHandler(std::function<void()> handler) {
  static std::function<void()>* current = new std::function<void()>;
  {
    std::lock_guard<std::mutex> lk(g_mu);
    *current = std::move(handler);
  }
  static std::once_flag once;
  std::call_once(once, [] {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    // sigwait needs the signals blocked, and a new thread inherits the mask of its creator. A
    // thread started before this call could still take SIGINT or SIGTERM with the default action.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread([set] {
      for (;;) {
        int sig = 0;
        if (sigwait(&set, &sig) != 0) continue;
        std::function<void()> h;
        {
          std::lock_guard<std::mutex> lk(g_mu);
          h = *current;
        }
        if (h)
          h();
        else
          ExitProcess(0);
      }
    }).detach();
  });
}

void ExitProcess(int code) {
  // _Exit runs no destructors or atexit functions and may drop buffered output, so the streams are
  // flushed first.
  fflush(stdout);
  fflush(stderr);
  std::_Exit(code);
}

void DebugPrint(const char* fmt, ...) {
  char buf[2048];
  va_list ap;
  va_start(ap, fmt);
  // Longer text is cut to 2047 characters and the terminator.
  vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  // The system's texts are Windows-1252; the console takes UTF-8.
  fputs(Cp1252ToUtf8(buf).c_str(), stderr);
}

}  // namespace plat
