// The REST server: routing, response headers, the request reading and its
// time-outs, over raw loopback sockets.
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/os/clock.h"
#include "remote/rest_resources.h"
#include "rest_harness.h"

namespace {

using qar_test::RestServer;

// The response header with its Date line's time replaced by "<date>".
std::string WithoutDate(const std::string& header) {
  const size_t at = header.find("\r\nDate: ");
  if (at == std::string::npos) return header;
  const size_t from = at + 8;
  const size_t end = header.find("\r\n", from);
  // "2026-03-01 08:05:09.042": date, blank, time with milliseconds.
  const std::string date = header.substr(from, end - from);
  const bool formed = date.size() >= 23 && date[4] == '-' && date[7] == '-' && date[10] == ' ' && date[13] == ':' &&
                      date[16] == ':' && date[19] == '.';
  return header.substr(0, from) + (formed ? "<date>" : date) + header.substr(end);
}

std::string Header(int code, int64_t length, int kind = kHttpTextBody, const char* name = "") {
  char buf[kHttpHeaderRoom];
  const size_t n = HttpBuildResponseHeader(code, length, buf, sizeof buf, kind, name);
  EXPECT_EQ(n, std::strlen(buf));
  return WithoutDate(buf);
}

const std::string kFormA =
    "Date: <date>\r\n"
    "Accept-Language: en-US, fr-FR\r\n"
    "Access-Control-Allow-Origin: * \r\n"
    "Access-Control-Allow-Methods: POST, GET\r\n"
    "Access-Control-Allow-Headers: access-control-allow-origin, origin, content-type, accept\r\n"
    "Connection: close\r\n"
    "\r\n";
const std::string kFormBHead =
    "Date: <date>\r\n"
    "Access-Control-Allow-Origin: * \r\n"
    "Access-Control-Allow-Methods: POST, GET, OPTIONS\r\n"
    "Access-Control-Allow-Headers: access-control-allow-origin, origin, content-type, accept\r\n"
    "Accept-Language: en-US, fr-FR\r\n"
    "Connection: close\r\n";

TEST(RestRoute, ChoosesByMethodResourceAndVersion) {
  struct Case {
    const char* head;
    int status;
    HttpHandler handler;
  };
  const Case cases[] = {
      {"GET /values HTTP/1.1\r\nHost: a\r\n\r\n", kRouteHandler, HttpGetValues},
      {"GET /filelist HTTP/1.1\r\n\r\n", kRouteHandler, HttpGetFileList},
      {"GET /config HTTP/1.1\r\n\r\n", kRouteHandler, HttpGetConfig},
      // "config" is searched in lower case: "fileConfig" is its own resource.
      {"GET /fileConfig HTTP/1.1\r\n\r\n", kRouteHandler, HttpGetFileConfig},
      // Every line of the head takes part: "filelist" is tested first.
      {"GET /values HTTP/1.1\r\nReferer: http://a/filelist\r\n\r\n", kRouteHandler, HttpGetFileList},
      {"GET /values HTTP/1.0\r\n\r\n", kRouteWrongVersion, HttpDefaultHandler},
      {"", kRouteWrongVersion, HttpDefaultHandler},
      {"OPTIONS /config HTTP/1.1\r\n\r\n", kRoutePreflight, HttpDefaultHandler},
      {"OPTIONS /anything HTTP/1.1\r\n\r\n", kRoutePreflight, HttpDefaultHandler},
      {"POST /values HTTP/1.1\r\n\r\n", kRouteNotImplemented, HttpDefaultHandler},
      {"DELETE /values HTTP/1.1\r\n\r\n", kRouteNotImplemented, HttpDefaultHandler},
      {"GET /index.html HTTP/1.1\r\n\r\n", kRouteNotFound, HttpDefaultHandler},
      {"PUT /index.html HTTP/1.1\r\n\r\n", kRouteNotFound, HttpDefaultHandler},
  };
  for (const Case& c : cases) {
    const HttpRouteResult r = HttpRoute(c.head);
    EXPECT_EQ(r.status, c.status) << c.head;
    EXPECT_EQ(r.handler, c.handler) << c.head;
  }
  EXPECT_EQ(HttpRouteCode(kRouteNotFound), kHttpNotFound);
  EXPECT_EQ(HttpRouteCode(kRouteWrongVersion), kHttpPreconditionFailed);
  EXPECT_EQ(HttpRouteCode(kRouteNotImplemented), kHttpNotImplemented);
  EXPECT_EQ(HttpRouteCode(kRoutePreflight), kHttpOk);
}

TEST(RestHeader, ThreeFormsByLengthAndKind) {
  EXPECT_EQ(Header(kHttpOk, 0), "HTTP/1.1 200 OK\r\n" + kFormA);
  EXPECT_EQ(Header(kHttpNotImplemented, 0), "HTTP/1.1 501 Not Implemented\r\n" + kFormA);
  EXPECT_EQ(Header(kHttpOk, 1234),
            "HTTP/1.1 200 OK\r\n" + kFormBHead + "Content-Type: text/plain\r\nContent-Length: 1234\r\n\r\n");
  EXPECT_EQ(Header(kHttpOk, 34008, kHttpFileBody, "myCurrentConfig.cnf"),
            "HTTP/1.1 200 OK\r\n" + kFormBHead +
                "Content-Type: application/octet-stream\r\nContent-Length: 34008\r\n"
                "Content-Disposition: attachement;filename = \"myCurrentConfig.cnf\"\r\n\r\n");
  // A download without a name, and an unknown code, take the short form.
  EXPECT_EQ(Header(kHttpOk, 10, kHttpFileBody, ""), "HTTP/1.1 200 OK\r\n" + kFormA);
  EXPECT_EQ(Header(42, 0), "HTTP/1.1  \r\n" + kFormA);
}

TEST(RestHeader, TheDateIsTheSystemTimeToTheMillisecond) {
  qar_test::VirtualClock clock;
  plat::SystemTime t;
  t.year = 2026;
  t.month = 3;
  t.day = 1;
  t.hour = 8;
  t.minute = 5;
  t.second = 9;
  t.milliseconds = 42;
  ASSERT_TRUE(plat::SetUtcTime(t));
  char date[40];
  FormatHttpDate(date, sizeof date);
  EXPECT_STREQ(date, "2026-03-01 08:05:09.042");
  char header[kHttpHeaderRoom];
  HttpBuildResponseHeader(kHttpOk, 0, header, sizeof header);
  EXPECT_NE(std::strstr(header, "\r\nDate: 2026-03-01 08:05:09.042\r\n"), nullptr);
  plat::ResetInstrumentClock();
}

TEST(RestHeader, StatusNumbersAndReasons) {
  const std::pair<int, std::string> table[] = {
      {kHttpCreated, "201 Created"},
      {kHttpNoContent, "204 No Content"},
      {kHttpBadRequest, "400 Bad Request"},
      {kHttpNotFound, "404 Not Found"},
      {kHttpConflict, "409 Conflict"},
      {kHttpGone, "410 Gone"},
      {kHttpPreconditionFailed, "412 Precondition Failed"},
      {kHttpUnsupportedMedia, "415 Unsupported Media Type"},
      {kHttpExpectationFailed, "417 Expectation Failed"},
      {kHttpInternalError, "500 Internal Server Error"},
      {kHttpUnavailable, "503 Service Unavailable"},
      {kHttpUnauthorized, "401 Unauthorized"},
  };
  for (const auto& [code, text] : table) {
    const HttpStatus s = HttpStatusText(code);
    EXPECT_EQ(std::string(s.number) + " " + s.reason, text);
  }
}

TEST(RestHeader, ABoundedDestinationIsCutAndTerminated) {
  char small[40];
  std::memset(small, 'x', sizeof small);
  const size_t n = HttpBuildResponseHeader(kHttpOk, 5, small, sizeof small);
  EXPECT_EQ(n, sizeof small - 1);
  EXPECT_EQ(small[sizeof small - 1], '\0');
}

TEST(RestRequest, HeaderNumbersAndOffsets) {
  EXPECT_EQ(HttpHeaderNumber("POST / HTTP/1.1\r\nContent-Length: 42\r\n\r\n", "Content-Length: "), 42);
  EXPECT_EQ(HttpHeaderNumber("GET / HTTP/1.1\r\n\r\n", "Content-Length: "), -1);
  EXPECT_EQ(HttpHeaderNumber("Content-Length: x", "Content-Length: "), 0);
  EXPECT_EQ(HttpHeaderNumber("Content-Length: 12345678901234567890123", "Content-Length: "), 1234567890123456789LL);
  // 19 digits beyond the largest number saturate instead of overflowing.
  EXPECT_EQ(HttpHeaderNumber("Content-Length: 9999999999999999999", "Content-Length: "), INT64_MAX);
  EXPECT_EQ(HttpHeaderNumber("Content-Length: 9223372036854775808", "Content-Length: "), INT64_MAX);
  EXPECT_EQ(HttpHeaderNumber("Content-Length: 9223372036854775807", "Content-Length: "), INT64_MAX);
  EXPECT_EQ(OffsetAfterText("GET\r\n\r\nbody", "\r\n\r\n"), 7);
  EXPECT_EQ(OffsetAfterText("GET\r\n", "\r\n\r\n"), -1);
}

TEST(RestServer, AnswersAndClosesEachConnection) {
  RestServer server;
  const std::string r = server.Exchange("GET /index.html HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(WithoutDate(r), "HTTP/1.1 404 Not Found\r\n" + kFormA);
  EXPECT_EQ(WithoutDate(server.Exchange("GET /values HTTP/1.0\r\n\r\n")),
            "HTTP/1.1 412 Precondition Failed\r\n" + kFormA);
  EXPECT_EQ(WithoutDate(server.Exchange("OPTIONS /config HTTP/1.1\r\n\r\n")), "HTTP/1.1 200 OK\r\n" + kFormA);
}

TEST(RestServer, AFirstReadWithoutBlankLineOrLengthIsClosedUnanswered) {
  RestServer server;
  EXPECT_EQ(server.Exchange("GET /values HTTP/1.1\r\nHost: x\r\n"), "");
  // The server goes on with the next connection.
  EXPECT_NE(server.Exchange("GET /values HTTP/1.1\r\n\r\n").find("HTTP/1.1 200 OK\r\n"), std::string::npos);
}

TEST(RestServer, ABodyLongerThanTheBufferIsReadAsFarAsItGoesThenAnswered) {
  RestServer server;
  std::string request = "POST /values HTTP/1.1\r\nContent-Length: 100000\r\n\r\n";
  request.append(kHttpRequestSize - request.size(), 'b');  // exactly what the buffer takes
  EXPECT_EQ(WithoutDate(server.Exchange(request)), "HTTP/1.1 501 Not Implemented\r\n" + kFormA);
}

TEST(RestServer, ASilentClientIsClosedAfterASecond) {
  qar_test::VirtualClock clock;
  RestServer server;
  plat::net::Socket c = plat::net::TcpConnect("127.0.0.1", server.port(), 2000);
  ASSERT_TRUE(c.Valid());
  ASSERT_TRUE(qar_test::WaitUntil(RestClientConnected));
  // The server looks at the program clock between short looks at the
  // socket: give it a moment of real time after each step.
  char b;
  const auto closed = [&] { return plat::net::Recv(c, &b, 1, 0) == plat::net::kClosed; };
  plat::AdvanceClock(990);
  EXPECT_FALSE(qar_test::WaitUntil(closed, 50));
  plat::AdvanceClock(20);
  EXPECT_TRUE(qar_test::WaitUntil(closed));
  // The next client is served.
  EXPECT_NE(server.Exchange("OPTIONS /x HTTP/1.1\r\n\r\n").find("200 OK"), std::string::npos);
}

TEST(RestServer, StopEndsAServedConnectionAndTheThread) {
  auto server = std::make_unique<RestServer>();
  plat::net::Socket c = plat::net::TcpConnect("127.0.0.1", server->port(), 2000);
  ASSERT_TRUE(c.Valid());
  ASSERT_TRUE(qar_test::WaitUntil(RestClientConnected));
  server.reset();
  char b;
  EXPECT_EQ(plat::net::Recv(c, &b, 1, 5000), plat::net::kClosed);
  EXPECT_EQ(RestListenPort(), 0);
  EXPECT_EQ(HttpServerRun, 0);
}

// A serving thread made before a stop that runs only after the server was
// opened again (and its new thread serves) ends at once: two threads would
// share the one server's buffers and answer garbage.
TEST(RestServer, AThreadThatRunsOnlyAfterARestartLeavesTheServingToTheNewOne) {
  UseFreeServerPorts(true);
  ASSERT_EQ(HttpListen(kRestPort), 0);
  const auto late = plat::Thread::Create("HttpServerThread", HttpServerThread, true);
  StopRestServer();  // before the first thread ever ran
  {
    RestServer server;  // a new listen and a new serving thread
    ASSERT_TRUE(qar_test::WaitUntil([] { return HttpServerRun != 0; }));
    late->Resume();
    EXPECT_TRUE(late->Join(5000));
    for (int i = 0; i < 20; ++i)
      EXPECT_EQ(server.Exchange("GET /values HTTP/1.1\r\n\r\n").substr(0, 15), "HTTP/1.1 200 OK");
  }
  EXPECT_EQ(HttpServerRun, 0);

  // The same when the thread serving first has no platform object (as one
  // whose object was let go of before it ran), and the stop waits for it.
  ASSERT_EQ(HttpListen(kRestPort), 0);
  std::thread unheld(HttpServerThread);
  ASSERT_TRUE(qar_test::WaitUntil([] { return HttpServerRun != 0; }));
  const auto second = plat::Thread::Create("HttpServerThread", HttpServerThread, false);
  EXPECT_TRUE(second->Join(5000));
  EXPECT_EQ(RestServer::Exchange(RestListenPort(), "GET /values HTTP/1.1\r\n\r\n").substr(0, 15), "HTTP/1.1 200 OK");
  StopRestServer();
  unheld.join();
  UseFreeServerPorts(false);
}

TEST(RestServer, AListenerThatCannotOpenFails) {
  qar_test::RestServer server;
  // The port is taken by the running server.
  plat::net::Configure("127.0.0.1", server.port() - kRestPort);
  UseFreeServerPorts(false);
  EXPECT_EQ(HttpListen(kRestPort), -10);
  // An offset that carries the port beyond 65535 does not wrap round.
  plat::net::Configure("127.0.0.1", 65536 - kRestPort);
  EXPECT_EQ(HttpListen(kRestPort), -10);
  plat::net::Configure("127.0.0.1", 0);
}

// An absurd length is answered with 400 and the server goes on.
TEST(RestServer, AnAbsurdContentLengthIsABadRequest) {
  RestServer server;
  for (const char* length : {"99999999999999999999999", "9999999999999999999", "2147483648"}) {
    const std::string r =
        server.Exchange(std::string("POST /values HTTP/1.1\r\nContent-Length: ") + length + "\r\n\r\nx");
    EXPECT_EQ(WithoutDate(r), "HTTP/1.1 400 Bad Request\r\n" + kFormA) << length;
  }
  EXPECT_EQ(server.Exchange("GET /values HTTP/1.1\r\n\r\n").substr(0, 15), "HTTP/1.1 200 OK");
}

// A request in several pieces is read whole.
TEST(RestServer, ARequestSplitOverSeveralSendsIsReadWhole) {
  RestServer server;
  plat::net::Socket c = plat::net::TcpConnect("127.0.0.1", server.port(), 2000);
  ASSERT_TRUE(c.Valid());
  ASSERT_TRUE(plat::net::SetNoDelay(c, true));
  for (const std::string piece : {"GET /val", "ues HTTP/1.", "1\r\nHost: x\r", "\n\r\n"}) {
    ASSERT_EQ(plat::net::Send(c, piece.data(), piece.size(), 2000), static_cast<int>(piece.size()));
    std::this_thread::sleep_for(std::chrono::milliseconds(40));
  }
  const std::string r = RestServer::ReadToClose(c);
  EXPECT_EQ(r.substr(0, 15), "HTTP/1.1 200 OK");
  EXPECT_EQ(r.back(), ']');
}

// A client that trickles its body holds the server only for the request
// time: a second client is answered while the first still trickles.
TEST(RestServer, ATricklingClientIsCutOffAndTheNextServed) {
  RestServer server;
  std::atomic<bool> stop{false};
  std::atomic<int> trickled{0};
  std::string first_reply;
  std::thread trickler([&] {
    plat::net::Socket c = plat::net::TcpConnect("127.0.0.1", server.port(), 2000);
    const std::string head = "POST /values HTTP/1.1\r\nContent-Length: 400\r\n\r\n";
    EXPECT_EQ(plat::net::Send(c, head.data(), head.size(), 2000), static_cast<int>(head.size()));
    // One byte every 0.4 s, for up to 40 s.
    char buf[4096];
    for (int i = 0; i < 100 && !stop; ++i) {
      int n;
      while ((n = plat::net::Recv(c, buf, sizeof buf, 0)) > 0) first_reply.append(buf, static_cast<size_t>(n));
      if (n == plat::net::kClosed || plat::net::Send(c, "b", 1, 2000) != 1) break;
      ++trickled;
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
    first_reply += RestServer::ReadToClose(c, 5000);
  });
  ASSERT_TRUE(qar_test::WaitUntil([&] { return trickled.load() >= 1; }));
  const std::string second = server.Exchange("GET /values HTTP/1.1\r\n\r\n");
  const int trickled_meanwhile = trickled.load();
  stop = true;
  trickler.join();
  EXPECT_EQ(second.substr(0, 15), "HTTP/1.1 200 OK");
  EXPECT_LT(trickled_meanwhile, 100);
  // The trickler got the answer to what it had sent in its time.
  EXPECT_EQ(first_reply.substr(0, 24), "HTTP/1.1 501 Not Impleme");
}

// Parallel requests wait in the backlog and are served in turn: each gets
// its whole answer.
TEST(RestServer, HundredParallelRequestsAllGetWholeAnswers) {
  RestServer server;
  const std::string expected = server.Exchange("GET /values HTTP/1.1\r\n\r\n");
  const size_t body_at = expected.find("\r\n\r\n") + 4;
  ASSERT_NE(body_at, std::string::npos + 4);
  constexpr int kClients = 100;
  std::vector<std::string> replies(kClients);
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i)
    clients.emplace_back([&, i] {
      plat::net::Socket c = plat::net::TcpConnect("127.0.0.1", server.port(), 10000);
      if (!c.Valid()) return;
      const std::string request = "GET /values HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
      EXPECT_EQ(plat::net::Send(c, request.data(), request.size(), 10000), static_cast<int>(request.size()));
      replies[i] = RestServer::ReadToClose(c, 20000);
    });
  for (std::thread& t : clients) t.join();
  for (int i = 0; i < kClients; ++i) {
    const std::string& r = replies[i];
    ASSERT_GT(r.size(), 15u) << "client " << i << " got an empty reply";
    if (r.substr(0, 12) == "HTTP/1.1 503") continue;
    EXPECT_EQ(r.substr(0, 15), "HTTP/1.1 200 OK") << i;
    EXPECT_EQ(r.substr(r.find("\r\n\r\n") + 4), expected.substr(body_at)) << i;
  }
}

// Random requests (mutations of real ones) for a few seconds: every one is
// answered or closed, the sanitizers see no fault, and the server answers a
// plain request afterwards.
TEST(RestServer, RequestReaderFuzz) {
  RestServer server;
  std::mt19937 random(8080);
  const std::string seeds[] = {
      "GET /values HTTP/1.1\r\nHost: x\r\n\r\n",
      "POST /config HTTP/1.1\r\nContent-Length: 12\r\n\r\n{\"a\": true}",
      "OPTIONS /filelist HTTP/1.1\r\n\r\n",
      "GET /fileConfig HTTP/1.1\r\nContent-Length: 99999999999999999999\r\n\r\n",
  };
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  int rounds = 0;
  while (std::chrono::steady_clock::now() < until || rounds < 50) {
    std::string r = seeds[random() % std::size(seeds)];
    for (int m = 1 + random() % 4; m > 0 && !r.empty(); --m) {
      const size_t at = random() % r.size();
      switch (random() % 5) {
        case 0: r[at] = static_cast<char>(random()); break;
        case 1: r.erase(at, 1 + random() % 8); break;
        case 2: r.insert(at, std::string(1 + random() % 600, "9:\r\n \0GET"[random() % 9])); break;
        case 3: r.insert(at, "Content-Length: " + std::to_string(random())); break;
        default: r = r.substr(0, at); break;
      }
    }
    plat::net::Socket c = plat::net::TcpConnect("127.0.0.1", server.port(), 2000);
    ASSERT_TRUE(c.Valid()) << "round " << rounds;
    // A request the server refuses part-way may be cut off: the reply is
    // what is checked.
    static_cast<void>(plat::net::Send(c, r.data(), r.size(), 2000));
    c.ShutdownSend();
    const std::string reply = RestServer::ReadToClose(c, 5000);
    if (!reply.empty()) {
      EXPECT_EQ(reply.substr(0, 9), "HTTP/1.1 ") << "round " << rounds;
    }
    ++rounds;
  }
  EXPECT_EQ(server.Exchange("GET /values HTTP/1.1\r\n\r\n").substr(0, 15), "HTTP/1.1 200 OK");
}

}  // namespace
