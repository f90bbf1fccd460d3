#pragma once
#include <unistd.h>

#include <cstddef>
#include <sys/types.h>

namespace plat::detail {

// Writes all of data to fd (a short write goes on where it stopped), flushes
// it to the medium and closes fd. False when any step failed; fd is closed
// all the same.
inline bool WriteSyncClose(int fd, const void* data, size_t len) {
  const auto* p = static_cast<const char*>(data);
  size_t done = 0;
  bool ok = true;
  while (ok && done < len) {
    const ssize_t n = ::write(fd, p + done, len - done);
    if (n <= 0)
      ok = false;
    else
      done += static_cast<size_t>(n);
  }
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  return ok;
}

}  // namespace plat::detail
