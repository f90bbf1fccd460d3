// Server ports for a program a test starts: a port offset whose four
// server ports are free now.
#pragma once
#include <unistd.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace qar_test {

// True when nothing listens on the TCP port of loopback (the program's
// servers set SO_REUSEADDR too, so a port an earlier run left in TIME_WAIT
// counts as free).
inline bool PortFree(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const int one = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool free = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  close(fd);
  return free;
}

// A port offset whose four server ports (command 23, Modbus 502, REST 8080,
// snapshot 8181) are all free now: away from the instrument's ports, and
// from whatever else runs on this host (other tests' servers take ports of
// the same range), a different one for each run of the process.
inline int FreePortOffset() {
  static int next = 0;
  for (int attempt = 0; attempt < 200; ++attempt) {
    const int offset = 20000 + (getpid() * 7 + (next++) * 131) % 20000;
    bool all = true;
    for (int port : {23, 502, 8080, 8181}) all = all && PortFree(port + offset);
    if (all) return offset;
  }
  return 20000 + getpid() % 20000;
}

}  // namespace qar_test
