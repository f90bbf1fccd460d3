#include "remote/rest_server.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/os/clock.h"
#include "remote/network_servers.h"
#include "remote/rest_resources.h"

std::atomic<uint8_t> HttpServerRun = 0;

namespace {

constexpr int kHttpSendTimeoutMs = 5000;  // a client that takes nothing is dropped

// HttpListenSocket and HttpCurrentSocket.
ServerSockets& Sockets() {
  static auto* s = new ServerSockets;
  return *s;
}

// The fixed buffers of the one server thread.
char g_request[kHttpRequestSize + 1];
char g_header[kHttpHeaderSize];
char g_body[kHttpBodySize];

// Receives with a time-out on the program clock. On the virtual clock time
// moves only when it is advanced, so the socket is looked at in short slices.
int ReceiveWithin(plat::net::Socket& s, char* buf, size_t len, uint32_t timeout_ms) {
  const uint64_t deadline = plat::TickCount64() + timeout_ms;
  for (;;) {
    const uint64_t now = plat::TickCount64();
    if (now >= deadline) return plat::net::kTimeout;
    const int slice = plat::IsVirtualClock() ? 2 : static_cast<int>(deadline - now);
    const int n = plat::net::Recv(s, buf, len, slice);
    if (n != plat::net::kTimeout) return n;
  }
}

// The time-out of the next read: the receive time-out, cut to what is left
// of the whole request's time (0: none left).
uint32_t NextReadTimeout(uint64_t request_deadline) {
  const uint64_t now = plat::TickCount64();
  if (now >= request_deadline) return 0;
  return static_cast<uint32_t>(std::min<uint64_t>(kHttpReceiveTimeoutMs, request_deadline - now));
}

// Reads more bytes of the request behind the `received` ones, at most
// `wanted` in all; false when the client stopped, was too slow or the
// request's time is up.
bool ReadMore(plat::net::Socket& connection, size_t* received, size_t wanted, uint64_t request_deadline) {
  const uint32_t timeout = NextReadTimeout(request_deadline);
  if (timeout == 0 || *received >= wanted) return false;
  const int n = ReceiveWithin(connection, g_request + *received, wanted - *received, timeout);
  if (n <= 0) return false;
  *received += static_cast<size_t>(n);
  return true;
}

// The offset just past the blank line that ends the head, searched in the
// bytes received (which may hold NULs), or -1.
int HeadEnd(size_t received) {
  static constexpr char kBlank[] = "\r\n\r\n";
  for (size_t i = 0; i + 4 <= received; ++i)
    if (std::memcmp(g_request + i, kBlank, 4) == 0) return static_cast<int>(i + 4);
  return -1;
}

void AnswerWithCode(plat::net::Socket& connection, int code) {
  HttpBuildResponseHeader(code, 0, g_request, sizeof g_request);
  HttpSendText(connection, g_request);
}

// Reads the request (the head, also when it comes in several pieces, then
// the announced body as far as the buffer goes), routes it and answers. The
// whole request must come within kHttpRequestTimeoutMs: a client that
// trickles its bytes holds the server no longer than that.
void ServeRequest(plat::net::Socket& connection) {
  const uint64_t request_deadline = plat::TickCount64() + kHttpRequestTimeoutMs;
  const int first = ReceiveWithin(connection, g_request, kHttpRequestSize, kHttpIdleTimeoutMs);
  if (first <= 0) return;
  size_t received = static_cast<size_t>(first);
  int head_end = HeadEnd(received);
  while (head_end < 0 && ReadMore(connection, &received, kHttpRequestSize, request_deadline))
    head_end = HeadEnd(received);

  int64_t content_length = HttpHeaderNumber(g_request, "Content-Length: ");
  if (content_length < 0) content_length = 0;
  // A length no request to this server can have is answered at once.
  if (content_length > kHttpContentLengthLimit) {
    AnswerWithCode(connection, kHttpBadRequest);
    return;
  }

  size_t head_length = 0;
  if (head_end >= 0) {
    head_length = static_cast<size_t>(head_end);
    std::memcpy(g_header, g_request, head_length);
  } else {
    // No complete head: what came is dropped; an announced body is still
    // read (and answered as a request without version), else the
    // connection closes unanswered.
    if (content_length == 0) return;
    received = 0;
    std::memset(g_request, 0, sizeof g_request);
  }
  const uint64_t wanted = std::min<uint64_t>(head_length + static_cast<uint64_t>(content_length), kHttpRequestSize);
  while (received < wanted && ReadMore(connection, &received, static_cast<size_t>(wanted), request_deadline)) {}
  if (received == 0) return;

  std::memset(g_body, 0, sizeof g_body);
  if (const char* blank = std::strstr(g_request, "\r\n\r\n")) std::snprintf(g_body, sizeof g_body, "%s", blank);

  const HttpRouteResult route = HttpRoute(g_header);
  if (route.status == kRouteHandler) {
    route.handler(connection, g_header, g_body);
    return;
  }
  AnswerWithCode(connection, HttpRouteCode(route.status));
}

// Before the close: what the client still sent unread is read away without
// waiting (the answer first ended for it), so that the close does not reset
// the connection and the client loses no byte of its answer. With nothing
// unread the close itself ends the answer.
void EndAnswer(plat::net::Socket& connection) {
  char sink[1024];
  int n = plat::net::Recv(connection, sink, sizeof sink, 0);
  if (n <= 0) return;
  connection.ShutdownSend();
  for (size_t drained = static_cast<size_t>(n); drained < kHttpDrainLimit; drained += static_cast<size_t>(n)) {
    n = plat::net::Recv(connection, sink, sizeof sink, 0);
    if (n <= 0) break;
  }
}

struct Resource {
  const char* name;
  HttpHandler handler;
};
// In the order of the choice: "config" (lower case) does not match "fileConfig".
constexpr Resource kResources[] = {
    {"filelist", HttpGetFileList},
    {"values", HttpGetValues},
    {"config", HttpGetConfig},
    {"fileConfig", HttpGetFileConfig},
};

struct StatusLine {
  int code;
  HttpStatus text;
};
constexpr StatusLine kStatusLines[] = {
    {kHttpOk, {"200", "OK"}},
    {kHttpCreated, {"201", "Created"}},
    {kHttpNoContent, {"204", "No Content"}},
    {kHttpBadRequest, {"400", "Bad Request"}},
    {kHttpNotFound, {"404", "Not Found"}},
    {kHttpConflict, {"409", "Conflict"}},
    {kHttpGone, {"410", "Gone"}},
    {kHttpPreconditionFailed, {"412", "Precondition Failed"}},
    {kHttpUnsupportedMedia, {"415", "Unsupported Media Type"}},
    {kHttpExpectationFailed, {"417", "Expectation Failed"}},
    {kHttpInternalError, {"500", "Internal Server Error"}},
    {kHttpNotImplemented, {"501", "Not Implemented"}},
    {kHttpUnavailable, {"503", "Service Unavailable"}},
    {kHttpUnauthorized, {"401", "Unauthorized"}},
};

constexpr std::string_view kAllowOrigin = "Access-Control-Allow-Origin: * \r\n";
constexpr std::string_view kAllowHeaders =
    "Access-Control-Allow-Headers: access-control-allow-origin, origin, content-type, accept\r\n";
constexpr std::string_view kLanguages = "Accept-Language: en-US, fr-FR\r\n";
constexpr std::string_view kClose = "Connection: close\r\n";

// Appends to a bounded text, cutting what does not fit; always terminated.
class HeaderText {
 public:
  HeaderText(char* dst, size_t size) : dst_(dst), size_(size) {
    if (size_ > 0) dst_[0] = '\0';
  }
  void Add(std::string_view text) {
    if (used_ + 1 >= size_) return;
    const size_t n = std::min(text.size(), size_ - 1 - used_);
    std::memcpy(dst_ + used_, text.data(), n);
    used_ += n;
    dst_[used_] = '\0';
  }
  // A number in decimal, with leading zeros to at least `width` digits.
  void Number(int64_t value, int width = 0) {
    char digits[24];
    const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char* end = std::to_chars(digits, digits + sizeof digits, magnitude).ptr;
    const int n = static_cast<int>(end - digits);
    if (value < 0) Add("-");
    for (int i = n; i < width; ++i) Add("0");
    Add(std::string_view(digits, static_cast<size_t>(n)));
  }
  size_t length() const { return used_; }

 private:
  char* dst_;
  size_t size_;
  size_t used_ = 0;
};

}  // namespace

HttpStatus HttpStatusText(int code) {
  for (const StatusLine& s : kStatusLines)
    if (s.code == code) return s.text;
  return {"", ""};
}

namespace {

// "2026-03-01 08:05:09.042"
void AddDate(HeaderText& h, const plat::SystemTime& t) {
  struct Part {
    int value;
    int width;
    std::string_view after;
  };
  const Part parts[] = {{t.year, 0, "-"},   {t.month, 2, "-"},  {t.day, 2, " "},        {t.hour, 2, ":"},
                        {t.minute, 2, ":"}, {t.second, 2, "."}, {t.milliseconds, 3, ""}};
  for (const Part& p : parts) {
    h.Number(p.value, p.width);
    h.Add(p.after);
  }
}

}  // namespace

void FormatHttpDate(char* out, size_t size) {
  HeaderText h(out, size);
  AddDate(h, plat::GetUtcTime());
}

size_t HttpBuildResponseHeader(int code, int64_t content_length, char* dst, size_t size, int kind,
                               const char* file_name) {
  const HttpStatus status = HttpStatusText(code);
  const bool download = kind == kHttpFileBody && file_name != nullptr && file_name[0] != '\0';
  HeaderText h(dst, size);
  h.Add("HTTP/1.1 ");
  h.Add(status.number);
  h.Add(" ");
  h.Add(status.reason);
  h.Add("\r\nDate: ");
  AddDate(h, plat::GetUtcTime());
  h.Add("\r\n");
  if (content_length == 0 || (kind != kHttpTextBody && !download)) {
    h.Add(kLanguages);
    h.Add(kAllowOrigin);
    h.Add("Access-Control-Allow-Methods: POST, GET\r\n");
    h.Add(kAllowHeaders);
    h.Add(kClose);
  } else {
    h.Add(kAllowOrigin);
    h.Add("Access-Control-Allow-Methods: POST, GET, OPTIONS\r\n");
    h.Add(kAllowHeaders);
    h.Add(kLanguages);
    h.Add(kClose);
    h.Add(download ? "Content-Type: application/octet-stream\r\n" : "Content-Type: text/plain\r\n");
    h.Add("Content-Length: ");
    h.Number(content_length);
    h.Add("\r\n");
    if (download) {
      h.Add("Content-Disposition: attachement;filename = \"");
      h.Add(file_name);
      h.Add("\"\r\n");
    }
  }
  h.Add("\r\n");
  return h.length();
}

int HttpSendBytes(plat::net::Socket& s, const void* data, size_t length) {
  const int sent = plat::net::Send(s, data, length, kHttpSendTimeoutMs);
  return sent == static_cast<int>(length) ? 0 : -1;
}

int HttpSendHeadAndBody(plat::net::Socket& s, const char* head, size_t head_length, const void* body, size_t length) {
  const int sent = plat::net::SendTwo(s, head, head_length, body, length, kHttpSendTimeoutMs);
  return sent == static_cast<int>(head_length + length) ? 0 : -1;
}

int HttpSendText(plat::net::Socket& s, const char* text) { return HttpSendBytes(s, text, std::strlen(text)); }

int64_t HttpHeaderNumber(const char* text, const char* name) {
  const char* p = std::strstr(text, name);
  if (p == nullptr) return -1;
  p += std::strlen(name);
  // At most 19 digits are taken, and a value beyond the largest number
  // saturates there instead of overflowing.
  int64_t value = 0;
  for (int digits = 0; digits < 19 && *p >= '0' && *p <= '9'; ++digits, ++p) {
    const int digit = *p - '0';
    if (value > (INT64_MAX - digit) / 10) return INT64_MAX;
    value = value * 10 + digit;
  }
  return value;
}

int OffsetAfterText(const char* text, const char* pattern) {
  const char* p = std::strstr(text, pattern);
  return p == nullptr ? -1 : static_cast<int>(p - text + std::strlen(pattern));
}

void HttpDefaultHandler(plat::net::Socket&, const char*, const char*) {}

HttpRouteResult HttpRoute(const char* header) {
  const auto has = [header](const char* s) { return std::strstr(header, s) != nullptr; };
  if (!has("HTTP/1.1")) return {HttpDefaultHandler, kRouteWrongVersion};
  if (has("OPTIONS")) return {HttpDefaultHandler, kRoutePreflight};
  if (std::none_of(std::begin(kResources), std::end(kResources), [&](const Resource& r) { return has(r.name); }))
    return {HttpDefaultHandler, kRouteNotFound};
  if (has("GET"))
    for (const Resource& r : kResources)
      if (has(r.name)) return {r.handler, kRouteHandler};
  return {HttpDefaultHandler, kRouteNotImplemented};
}

int HttpRouteCode(int status) {
  switch (status) {
    case kRouteNotFound: return kHttpNotFound;
    case kRouteWrongVersion: return kHttpPreconditionFailed;
    case kRouteNotImplemented: return kHttpNotImplemented;
    default: return kHttpOk;
  }
}

int HttpListen(uint16_t port) {
  if (Sockets().Listen(port, kHttpListenBacklog) != 0) return 0;
  // A server that cannot listen says so, with the reason.
  Sockets().ReportListenFailure("REST server");
  return -10;
}

uint32_t HttpServerThread() { return Sockets().RunThread(HttpServerRun, HttpServeConnection); }

void HttpServeConnection() {
  std::memset(g_header, 0, sizeof g_header);
  std::memset(g_request, 0, sizeof g_request);
  const ServerSocketRef connection = Sockets().AcceptClient();
  if (!connection) return;
  ServeRequest(*connection);
  EndAnswer(*connection);
  Sockets().EndClient(connection);
}

uint16_t RestListenPort() { return Sockets().Port(); }

bool RestClientConnected() { return Sockets().HasClient(); }

void StopRestServer() {
  Sockets().Stop();
  HttpServerRun = 0;
}
