/*
 * Wraps the host's IPv4 TCP and UDP sockets in a move-only owner of one descriptor, with free
 * functions that open, connect, wait and transfer. Addresses pass through MakeAddr and, for
 * anything but the wildcard, ResolveHost, before a bind, connect or send. Recv and the sends try
 * the host call without blocking first and poll only when it would wait, so the caller's time-out
 * is spent in poll and not in the transfer. Process-wide settings (listen address, port offset,
 * rebind record) sit behind one mutex, while the lookup counter is atomic. Configure affects only
 * listeners and bound UDP sockets opened after it.
 */
#include "platform/os/socket.h"

#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <sys/uio.h>
#include <vector>

#include "platform/os/thread.h"

namespace plat::net {

namespace {
// Guards the listen address, the offset and the rebind record; g_lookups is atomic instead, so
// ResolveHost never takes this lock.
std::mutex g_mu;
std::string& Listen() {
  // Allocated once and never destroyed, so a thread still running while the process exits can use
  // it.
  static auto* s = new std::string("127.0.0.1");
  return *s;
}
int g_offset = 0;
uint32_t g_rebinds = 0;
std::atomic<uint32_t> g_lookups{0};
std::u16string& RebindName() {
  static auto* s = new std::u16string();
  return *s;
}

// Waits for the descriptor (real time); 1 ready, 0 time-out, -1 error.
int WaitFd(int fd, short events, int timeout_ms) {
  BlockingRegion region;
  pollfd p{fd, events, 0};
  for (;;) {
    const int r = ::poll(&p, 1, timeout_ms);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return -1;
    return r == 0 ? 0 : 1;
  }
}

bool MakeAddr(const std::string& host, uint16_t port, sockaddr_in* a) {
  std::memset(a, 0, sizeof *a);
  a->sin_family = AF_INET;
  a->sin_port = htons(port);
  std::string ip;
  if (host.empty() || host == "0.0.0.0") {
    a->sin_addr.s_addr = htonl(INADDR_ANY);
    return true;
  }
  if (!ResolveHost(host, &ip)) return false;
  return ::inet_pton(AF_INET, ip.c_str(), &a->sin_addr) == 1;
}
}  // namespace

void Configure(const std::string& listen_address, int port_offset) {
  std::lock_guard<std::mutex> lk(g_mu);
  Listen() = listen_address;
  g_offset = port_offset;
}

const std::string& ListenAddress() {
  std::lock_guard<std::mutex> lk(g_mu);
  return Listen();
}

void RebindAdapter(const std::u16string& adapter) {
  std::lock_guard<std::mutex> lk(g_mu);
  ++g_rebinds;
  RebindName() = adapter;
}

uint32_t AdapterRebindCount() {
  std::lock_guard<std::mutex> lk(g_mu);
  return g_rebinds;
}

std::u16string LastRebindAdapter() {
  std::lock_guard<std::mutex> lk(g_mu);
  return RebindName();
}

int PortOffset() {
  std::lock_guard<std::mutex> lk(g_mu);
  return g_offset;
}

// Port 0 must stay 0, or adding the offset would turn "any free port" into a fixed one. With an
// offset of 8000, port 80 becomes 8080; the sum is cut to 16 bits.
uint16_t HostPort(uint16_t instrument_port) {
  if (instrument_port == 0) return 0;
  return static_cast<uint16_t>(instrument_port + PortOffset());
}

Socket::~Socket() { Close(); }

Socket& Socket::operator=(Socket&& o) noexcept {
  // Without this test a self-assignment would close the descriptor it is meant to keep.
  if (this != &o) {
    Close();
    fd_ = o.fd_;
    o.fd_ = -1;
  }
  return *this;
}

void Socket::Close() {
  if (fd_ >= 0) ::close(fd_);
  // Forgetting the number makes a second Close, or the destructor after it, do nothing; the host
  // may already have given that number to another file.
  fd_ = -1;
}

// The descriptor stays open and owned, so its number cannot be reused while another thread is
// still blocked on it; Close is still needed afterwards.
void Socket::Shutdown() {
  if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
}

void Socket::ShutdownSend() {
  if (fd_ >= 0) ::shutdown(fd_, SHUT_WR);
}

int Socket::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

Socket TcpListenOn(const std::string& address, uint16_t host_port, int backlog, int* error) {
  sockaddr_in a;
  if (!MakeAddr(address, host_port, &a)) {
    // A failed lookup leaves no dependable errno, so a fixed code stands for it.
    if (error) *error = EADDRNOTAVAIL;
    return Socket();
  }
  Socket s(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!s.Valid()) {
    if (error) *error = errno;
    return Socket();
  }
  // Must be set before bind: it lets a restarted server take its port again while old connections
  // linger in TIME_WAIT.
  int one = 1;
  ::setsockopt(s.NativeHandle(), SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  if (::bind(s.NativeHandle(), reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(s.NativeHandle(), backlog) != 0) {
    // errno is copied before s goes out of scope, because closing the descriptor may change it.
    if (error) *error = errno;
    return Socket();
  }
  if (error) *error = 0;
  return s;
}

Socket TcpListen(uint16_t instrument_port, int backlog, int* error) {
  return TcpListenOn(ListenAddress(), HostPort(instrument_port), backlog, error);
}

// Tells which port the host chose after listening on port 0; 0 means the query failed.
uint16_t LocalPort(const Socket& s) {
  sockaddr_in a;
  socklen_t len = sizeof a;
  if (::getsockname(s.NativeHandle(), reinterpret_cast<sockaddr*>(&a), &len) != 0) return 0;
  return ntohs(a.sin_port);
}

// A time-out and a failure look the same to the caller: an invalid Socket, with peer left
// untouched.
Socket Accept(Socket& listener, int timeout_ms, std::string* peer) {
  if (!listener.Valid()) return Socket();
  if (WaitFd(listener.NativeHandle(), POLLIN, timeout_ms) != 1) return Socket();
  sockaddr_in a;
  socklen_t len = sizeof a;
  const int fd = ::accept4(listener.NativeHandle(), reinterpret_cast<sockaddr*>(&a), &len, SOCK_CLOEXEC);
  if (fd < 0) return Socket();
  if (peer) {
    char buf[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &a.sin_addr, buf, sizeof buf);
    *peer = buf;
  }
  return Socket(fd);
}

Socket TcpConnect(const std::string& host, uint16_t port, int timeout_ms) {
  sockaddr_in a;
  if (!MakeAddr(host, port, &a)) return Socket();
  // Opened non-blocking so that connect returns at once with EINPROGRESS and the wait is bounded
  // by timeout_ms instead of the host's own, much longer limit.
  Socket s(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
  if (!s.Valid()) return Socket();
  if (::connect(s.NativeHandle(), reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    if (errno != EINPROGRESS) return Socket();
    if (WaitFd(s.NativeHandle(), POLLOUT, timeout_ms) != 1) return Socket();
    // A refused connection also makes the socket writable, so only SO_ERROR tells success from
    // failure.
    int err = 0;
    socklen_t len = sizeof err;
    ::getsockopt(s.NativeHandle(), SOL_SOCKET, SO_ERROR, &err, &len);
    if (err != 0) return Socket();
  }
  // Back to blocking mode for code that uses the raw handle; Recv and Send here ask for
  // non-blocking behaviour on each call.
  const int fl = ::fcntl(s.NativeHandle(), F_GETFL);
  ::fcntl(s.NativeHandle(), F_SETFL, fl & ~O_NONBLOCK);
  return s;
}

namespace {
// One read without waiting: the bytes, 0 at the end, kTimeout when nothing
// is there yet, kError.
int RecvNow(Socket& s, void* buf, size_t len) {
  for (;;) {
    const ssize_t n = ::recv(s.NativeHandle(), buf, len, MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return kTimeout;
    if (n < 0) return kError;
    return static_cast<int>(n);
  }
}
}  // namespace

// What is there already is read at once; the wait is only for what is not.
int Recv(Socket& s, void* buf, size_t len, int timeout_ms) {
  if (!s.Valid()) return kError;
  const int now = RecvNow(s, buf, len);
  if (now != kTimeout || timeout_ms == 0) return now;
  const int w = WaitFd(s.NativeHandle(), POLLIN, timeout_ms);
  if (w == 0) return kTimeout;
  if (w < 0) return kError;
  // Can still give kTimeout after a successful wait, for example when another reader took the
  // bytes first.
  return RecvNow(s, buf, len);
}

namespace {
// MSG_NOSIGNAL turns a send to a closed peer into an error; otherwise SIGPIPE would end the
// process by default.
constexpr int kSendFlags = MSG_NOSIGNAL | MSG_DONTWAIT;

// Sends the pieces in their order; the wait is only for room the socket
// lacks. The pieces are moved past what went.
int SendPieces(Socket& s, iovec* pieces, size_t count, int timeout_ms) {
  if (!s.Valid()) return kError;
  size_t total = 0;
  for (size_t i = 0; i < count; ++i) total += pieces[i].iov_len;
  size_t done = 0;
  bool wait = false;
  while (done < total) {
    if (wait) {
      const int w = WaitFd(s.NativeHandle(), POLLOUT, timeout_ms);
      if (w <= 0) return done > 0 ? static_cast<int>(done) : kError;
    }
    // One piece left goes by the plain call, without the vector's setup.
    msghdr message{};
    message.msg_iov = pieces;
    message.msg_iovlen = count;
    const ssize_t n = count == 1 ? ::send(s.NativeHandle(), pieces->iov_base, pieces->iov_len, kSendFlags)
                                 : ::sendmsg(s.NativeHandle(), &message, kSendFlags);
    if (n < 0 && errno == EINTR) continue;
    // Any later round polls first, since a short send means the buffer is full; an interrupted
    // call is retried without that.
    wait = true;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
    if (n < 0) return done > 0 ? static_cast<int>(done) : kError;
    done += static_cast<size_t>(n);
    size_t sent = static_cast<size_t>(n);
    // Drops the pieces that went completely, then trims the one cut in the middle. With pieces of
    // 10 and 100 bytes and 30 sent, the first is dropped, 20 remain, and the second starts 20
    // bytes on with 80 left.
    while (count > 0 && sent >= pieces->iov_len) {
      sent -= pieces->iov_len;
      ++pieces;
      --count;
    }
    if (count > 0) {
      pieces->iov_base = static_cast<char*>(pieces->iov_base) + sent;
      pieces->iov_len -= sent;
    }
  }
  return static_cast<int>(done);
}
}  // namespace

int Send(Socket& s, const void* buf, size_t len, int timeout_ms) {
  iovec piece{const_cast<void*>(buf), len};
  return SendPieces(s, &piece, 1, timeout_ms);
}

int SendTwo(Socket& s, const void* first, size_t first_len, const void* second, size_t second_len, int timeout_ms) {
  iovec pieces[2] = {{const_cast<void*>(first), first_len}, {const_cast<void*>(second), second_len}};
  return SendPieces(s, pieces, 2, timeout_ms);
}

// An interrupted call also counts as 0, so the caller just tries again later.
int SendSome(Socket& s, const void* buf, size_t len) {
  if (!s.Valid()) return kError;
  const ssize_t n = ::send(s.NativeHandle(), buf, len, MSG_NOSIGNAL | MSG_DONTWAIT);
  if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return 0;
  if (n < 0) return kError;
  return static_cast<int>(n);
}

bool SetNoDelay(Socket& s, bool on) {
  int v = on ? 1 : 0;
  return ::setsockopt(s.NativeHandle(), IPPROTO_TCP, TCP_NODELAY, &v, sizeof v) == 0;
}

bool Readable(Socket& s, int timeout_ms) { return s.Valid() && WaitFd(s.NativeHandle(), POLLIN, timeout_ms) == 1; }

int WaitReadable(Socket* const* sockets, size_t count, int timeout_ms, bool* ready) {
  std::vector<pollfd> fds(count);
  for (size_t i = 0; i < count; ++i) {
    // poll ignores negative descriptors, so an invalid or null entry keeps its place and the
    // indexes of fds and ready stay matched.
    fds[i] = pollfd{sockets[i] && sockets[i]->Valid() ? sockets[i]->NativeHandle() : -1, POLLIN, 0};
    ready[i] = false;
  }
  BlockingRegion region;
  for (;;) {
    const int r = ::poll(fds.data(), static_cast<nfds_t>(count), timeout_ms);
    if (r < 0 && errno == EINTR) continue;
    if (r < 0) return kError;
    for (size_t i = 0; i < count; ++i) ready[i] = fds[i].fd >= 0 && fds[i].revents != 0;
    return r;
  }
}

bool SetSendTimeout(Socket& s, int timeout_ms) {
  // Split into seconds and microseconds: 2500 ms gives 2 s and 500000 µs. A value of 0 means no
  // limit to the host.
  timeval tv{timeout_ms / 1000, (timeout_ms % 1000) * 1000};
  return s.Valid() && ::setsockopt(s.NativeHandle(), SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) == 0;
}

// The port is a host port, used without the offset. With 0 the socket stays unbound and the host
// picks a port at the first send.
Socket UdpOpen(uint16_t local_host_port) {
  Socket s(::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0));
  if (!s.Valid()) return Socket();
  if (local_host_port) {
    sockaddr_in a;
    MakeAddr(ListenAddress(), local_host_port, &a);
    if (::bind(s.NativeHandle(), reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return Socket();
  }
  return s;
}

// The host is resolved on every call, so a name costs a lookup per datagram; a dotted address does
// not.
int SendTo(Socket& s, const std::string& host, uint16_t port, const void* buf, size_t len) {
  sockaddr_in a;
  if (!s.Valid() || !MakeAddr(host, port, &a)) return kError;
  const ssize_t n = ::sendto(s.NativeHandle(), buf, len, MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&a), sizeof a);
  return n < 0 ? kError : static_cast<int>(n);
}

// Takes one datagram per call, and what exceeds len is lost. A result of 0 is an empty datagram
// here, not a closed connection.
int RecvFrom(Socket& s, void* buf, size_t len, int timeout_ms, std::string* from_host, uint16_t* from_port) {
  if (!s.Valid()) return kError;
  const int w = WaitFd(s.NativeHandle(), POLLIN, timeout_ms);
  if (w == 0) return kTimeout;
  if (w < 0) return kError;
  sockaddr_in a;
  socklen_t alen = sizeof a;
  // MSG_DONTWAIT is needed even after the wait: the host may drop a datagram with a bad checksum
  // after poll reported it, and a plain read would then block.
  const ssize_t n = ::recvfrom(s.NativeHandle(), buf, len, MSG_DONTWAIT, reinterpret_cast<sockaddr*>(&a), &alen);
  if (n < 0) return errno == EAGAIN ? kTimeout : kError;
  if (from_host) {
    char b[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &a.sin_addr, b, sizeof b);
    *from_host = b;
  }
  if (from_port) *from_port = ntohs(a.sin_port);
  return static_cast<int>(n);
}

// Parses the address directly, so a host name fails here instead of being looked up.
bool UdpConnect(Socket& s, const std::string& ipv4, uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  if (!s.Valid() || ::inet_pton(AF_INET, ipv4.c_str(), &a.sin_addr) != 1) return false;
  return ::connect(s.NativeHandle(), reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
}

uint32_t NameLookupCount() { return g_lookups.load(); }

bool IsIpv4Address(const std::string& text) {
  in_addr a;
  return ::inet_pton(AF_INET, text.c_str(), &a) == 1;
}

bool ResolveHost(const std::string& name, std::string* ipv4) {
  in_addr a;
  if (::inet_pton(AF_INET, name.c_str(), &a) == 1) {
    if (ipv4) *ipv4 = name;
    return true;
  }
  addrinfo hints{};
  // Restricting the answer to IPv4 is what makes the cast to sockaddr_in below valid; the first
  // result is used.
  hints.ai_family = AF_INET;
  addrinfo* res = nullptr;
  int rc;
  // Counts attempts, so failed lookups are included and dotted addresses are not.
  g_lookups.fetch_add(1);
  {
    BlockingRegion region;
    rc = ::getaddrinfo(name.c_str(), nullptr, &hints, &res);
  }
  if (rc != 0 || !res) return false;
  char buf[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(res->ai_addr)->sin_addr, buf, sizeof buf);
  ::freeaddrinfo(res);
  if (ipv4) *ipv4 = buf;
  return true;
}

}  // namespace plat::net
