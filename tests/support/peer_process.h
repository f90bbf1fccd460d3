// Runs a real peer program (curl, mbpoll, a Python client) to its end and
// returns what it printed on its standard output and error.
#pragma once
#include <fcntl.h>
#include <spawn.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <sys/types.h>
#include <vector>

extern char** environ;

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

// Starts a program with its standard error in the file `log` (made anew) and
// returns its process id, or -1. The test programs run threads: a child made
// by fork() could stop for good in a lock another thread held at the fork
// (the stdio or allocator locks that freopen or setenv take), so the child is
// made by posix_spawn, its arguments and environment prepared beforehand.
// `env` entries ("NAME=value") are added to the environment or replace it.
inline pid_t SpawnLogged(const std::vector<std::string>& args, const std::string& log,
                         const std::vector<std::string>& env = {}) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  for (char** e = environ; *e != nullptr; ++e) {
    bool replaced = false;
    for (const std::string& mine : env) {
      const size_t eq = mine.find('=');
      replaced = replaced || (eq != std::string::npos && std::strncmp(*e, mine.c_str(), eq + 1) == 0);
    }
    if (!replaced) envp.push_back(*e);
  }
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

}  // namespace qar_test
