// The REST server on port 8080: one request per connection, answered with a
// CORS-aware header and closed. The server thread reads the request into
// fixed buffers, chooses a handler by method and resource (rest_resources.h)
// and closes the connection; a connection that sends nothing is closed by
// its receive time-out. Nothing here changes the instrument.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

#include "platform/os/socket.h"

constexpr uint16_t kRestPort = 8080;
constexpr int kRestThreadPriority = 254;
constexpr size_t kHttpRequestSize = 437;  // request buffer (plus its NUL)
constexpr size_t kHttpHeaderSize = 2048;  // the request head
constexpr size_t kHttpBodySize = 2028;    // from the blank line on
constexpr size_t kHttpHeaderRoom = 512;   // what a response header may take
// Every read of a connection waits at most this long for bytes (program
// clock); the instrument's sockets carry it as their receive time-out.
constexpr uint32_t kHttpReceiveTimeoutMs = 500;
// A connection whose first bytes have not come within this time is closed.
constexpr uint32_t kHttpIdleTimeoutMs = 1000;
// The whole request (head and body) must have come within this time from
// the accept; a client that trickles its bytes is answered with what came.
constexpr uint32_t kHttpRequestTimeoutMs = 2000;
// Connections waiting behind the one being served: room for a browser's
// and a monitoring tool's parallel requests, served in turn.
constexpr int kHttpListenBacklog = 128;
// An announced body longer than this is refused with 400 (Bad Request).
constexpr int64_t kHttpContentLengthLimit = INT32_MAX;
// What is read away after the answer, at most, before the close.
constexpr size_t kHttpDrainLimit = 65536;

// ---- state ----
extern std::atomic<uint8_t> HttpServerRun;  // 1 while the server thread serves

// ---- responses ----
// Response codes (HttpStatusText gives their status number and reason).
enum : int {
  kHttpOk = 0,
  kHttpCreated = 1,
  kHttpNoContent = 2,
  kHttpBadRequest = -1,
  kHttpNotFound = -2,
  kHttpConflict = -3,
  kHttpGone = -4,
  kHttpPreconditionFailed = -5,
  kHttpUnsupportedMedia = -6,
  kHttpExpectationFailed = -7,
  kHttpInternalError = -8,
  kHttpNotImplemented = -9,
  kHttpUnavailable = -10,
  kHttpUnauthorized = -13,
};
// Kinds of body behind a header.
constexpr int kHttpTextBody = 0;
constexpr int kHttpFileBody = 1;

struct HttpStatus {
  const char* number;  // "200"; "" for an unknown code
  const char* reason;  // "OK"
};
HttpStatus HttpStatusText(int code);
// "2026-03-01 08:05:09.042": the system time as the header's Date line has it.
void FormatHttpDate(char* out, size_t size);
// Writes the status line and the header lines of a response, ended by the
// blank line, into dst (size bytes, always terminated); returns the length.
// Length 0: the short form (no content lines); a text body: "text/plain"
// with its length; a file body with a name: a download of that name.
size_t HttpBuildResponseHeader(int code, int64_t content_length, char* dst, size_t size, int kind = kHttpTextBody,
                               const char* file_name = "");
// Sends the NUL-terminated text at once; 0 when every byte went, else -1.
// A failed send is not retried.
int HttpSendText(plat::net::Socket& s, const char* text);
// The same for bytes that may hold NULs.
int HttpSendBytes(plat::net::Socket& s, const void* data, size_t length);
// A header and a body kept apart, sent as one answer.
int HttpSendHeadAndBody(plat::net::Socket& s, const char* head, size_t head_length, const void* body, size_t length);

// ---- the request ----
// The number after the first occurrence of name (at most 19 digits, a value
// past INT64_MAX saturates there); -1 when the name does not occur.
int64_t HttpHeaderNumber(const char* text, const char* name);
// The offset just past the first occurrence of pattern, or -1.
int OffsetAfterText(const char* text, const char* pattern);

// A resource handler sends its whole response; the server closes.
using HttpHandler = void (*)(plat::net::Socket& connection, const char* header, const char* body);
void HttpDefaultHandler(plat::net::Socket& connection, const char* header, const char* body);
// Route statuses: 0 = call the handler.
enum : int {
  kRouteHandler = 0,
  kRouteNotFound = 2,
  kRouteWrongVersion = 3,
  kRouteNotImplemented = 6,
  kRoutePreflight = 7,
};
struct HttpRouteResult {
  HttpHandler handler;
  int status;
};
// Chooses by plain case-sensitive search over the whole head.
HttpRouteResult HttpRoute(const char* header);
// The response code the server sends for a route status.
int HttpRouteCode(int status);

// ---- the server ----
// Opens the listener on the host's listen address, the port plus the host's
// offset, backlog kHttpListenBacklog. 0 on success, -10 on any failure.
int HttpListen(uint16_t port);
// The thread procedure: serves connections while HttpServerRun stays set.
uint32_t HttpServerThread();
// Accepts one connection, reads, routes, answers and closes it.
void HttpServeConnection();

// ---- the host's control (tests, a clean stop) ----
// The host port listened on; 0 while there is no listener.
uint16_t RestListenPort();
// True while a connection is being served.
bool RestClientConnected();
// Ends the server thread and closes the listener.
void StopRestServer();
