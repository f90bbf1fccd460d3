// Runs a real peer program (curl, mbpoll, a Python client) to its end and
// returns what it printed on its standard output and error.
#pragma once
#include <cstdio>
#include <string>

namespace qar_test {

inline std::string RunProcess(const std::string& command, int* exit_status = nullptr) {
  std::string out;
  FILE* p = ::popen((command + " 2>&1").c_str(), "r");
  if (p == nullptr) return out;
  char buf[4096];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  const int status = ::pclose(p);
  if (exit_status) *exit_status = status;
  return out;
}

// The Python of the system (with its Debian packages).
inline std::string PythonPeer(const std::string& script) {
  return std::string("/usr/bin/python3 ") + QAR_SOURCE_DIR + "/tests/remote/peers/" + script;
}

}  // namespace qar_test
