// The NTP side in tests: "\flashdisk\ntp.txt" as its bytes, the threads
// started, and a query left to end in real time.
#pragma once
#include <chrono>
#include <string>
#include <thread>

#include "platform/os/thread.h"

namespace qar_test {

// UTF-16LE bytes of a narrow ASCII text (the form of "ntp.txt").
inline std::string Wide(const std::string& s) {
  std::string out;
  for (char c : s) {
    out.push_back(c);
    out.push_back('\0');
  }
  return out;
}

// How many threads of that name were started since the log was cleared.
inline int ThreadsStarted(const std::string& name) {
  int n = 0;
  for (const auto& t : plat::ThreadLog()) n += t.name == name;
  return n;
}

// The query waits for its reply in real time, which the program clock does
// not see: gives it that time before the clock moves on.
inline void LetTheNtpQueryEnd() {
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  static_cast<void>(plat::WaitUntilQuiet());  // a query still running shows in the test's checks
}

}  // namespace qar_test
