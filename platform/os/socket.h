// TCP and UDP sockets. Servers bind the host's listen address (loopback by
// default) on the instrument's port plus the host's port offset; an
// instrument port of 0 asks for any free port (tests).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace plat::net {

void Configure(const std::string& listen_address, int port_offset);
const std::string& ListenAddress();
int PortOffset();
// The host port that serves an instrument port (0 stays 0).
uint16_t HostPort(uint16_t instrument_port);

// Results of the I/O calls.
constexpr int kClosed = 0;  // the peer closed the connection
constexpr int kError = -1;
constexpr int kTimeout = -2;

class Socket {
 public:
  Socket() = default;
  explicit Socket(int fd) : fd_(fd) {}
  ~Socket();
  Socket(Socket&& o) noexcept : fd_(o.fd_) { o.fd_ = -1; }
  Socket& operator=(Socket&& o) noexcept;
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;

  bool Valid() const { return fd_ >= 0; }
  void Close();
  // Stops the socket's traffic in both directions; a thread blocked on it
  // returns (used to end a server from another thread).
  void Shutdown();
  // Ends the sending direction only (the peer reads the end of the data);
  // what the peer still sends can be read.
  void ShutdownSend();
  int NativeHandle() const { return fd_; }
  // Hands the descriptor over to a library that will close it.
  int Release();

 private:
  int fd_ = -1;
};

// Listens on ListenAddress():HostPort(port). error receives errno-style codes.
Socket TcpListen(uint16_t instrument_port, int backlog = 4, int* error = nullptr);
// Listens on an explicit host address and port (no offset).
Socket TcpListenOn(const std::string& address, uint16_t host_port, int backlog = 4, int* error = nullptr);
uint16_t LocalPort(const Socket& s);
// Waits up to timeout_ms (real time; -1 forever) for a client.
Socket Accept(Socket& listener, int timeout_ms = -1, std::string* peer = nullptr);
Socket TcpConnect(const std::string& host, uint16_t port, int timeout_ms = 5000);

// Bytes received (>0), kClosed, kError or kTimeout. timeout_ms -1 = forever.
[[nodiscard]] int Recv(Socket& s, void* buf, size_t len, int timeout_ms = -1);
// Sends everything unless an error comes; returns the bytes sent or kError.
[[nodiscard]] int Send(Socket& s, const void* buf, size_t len, int timeout_ms = -1);
// The same for two pieces that leave as one stream (a header and a body
// kept apart), without copying them together.
[[nodiscard]] int SendTwo(Socket& s, const void* first, size_t first_len, const void* second, size_t second_len,
                          int timeout_ms = -1);
// Sends what the socket takes now without waiting: bytes, 0 when full, kError.
[[nodiscard]] int SendSome(Socket& s, const void* buf, size_t len);
[[nodiscard]] bool SetNoDelay(Socket& s, bool on);
// True when a read would not wait (bytes, the peer's close or an error; on a
// listener: a connection waiting to be accepted), within timeout_ms (real
// time; 0 looks without waiting).
bool Readable(Socket& s, int timeout_ms);
// Waits (real time; -1 forever) until one of the sockets is readable as
// Readable says; ready[i] tells which. The number of readable sockets, 0 on
// time-out, kError on a failure. An invalid socket is never ready.
[[nodiscard]] int WaitReadable(Socket* const* sockets, size_t count, int timeout_ms, bool* ready);
// A blocking send on the socket (also one a library makes) gives up after
// this long without room.
[[nodiscard]] bool SetSendTimeout(Socket& s, int timeout_ms);

Socket UdpOpen(uint16_t local_host_port = 0);
[[nodiscard]] int SendTo(Socket& s, const std::string& host, uint16_t port, const void* buf, size_t len);
[[nodiscard]] int RecvFrom(Socket& s, void* buf, size_t len, int timeout_ms, std::string* from_host = nullptr,
                           uint16_t* from_port = nullptr);

// The network driver's rebind of an instrument adapter ("AX88772B1"): it
// would take the adapter's new registry settings. The host's own network is
// left alone; the request is counted and the adapter's name kept.
void RebindAdapter(const std::u16string& adapter);
uint32_t AdapterRebindCount();
std::u16string LastRebindAdapter();

// Fixes the peer of a UDP socket (a dotted IPv4 address): Send and Recv then
// go to and come from that address and port only; datagrams from any other
// sender are dropped by the host.
[[nodiscard]] bool UdpConnect(Socket& s, const std::string& ipv4, uint16_t port);

// True for an IPv4 address in dotted form ("127.0.0.1", "0.0.0.0").
bool IsIpv4Address(const std::string& text);

// IPv4 dotted text of a host name, or false. A dotted address is taken as it
// stands; any other name is looked up (counted, for tests).
[[nodiscard]] bool ResolveHost(const std::string& name, std::string* ipv4);
uint32_t NameLookupCount();

}  // namespace plat::net
