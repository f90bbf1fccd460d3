// The time-server query against a scripted NTP responder and a real NTP
// server (chrony) on loopback, and the calendar against Python's datetime.
#include "remote/ntp_client.h"

#include <signal.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <optional>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <vector>

#include "acquisition/clock_time.h"
#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "platform/os/notifications.h"
#include "platform/os/registry.h"
#include "platform/os/socket.h"
#include "support/peer_process.h"
#include "support/system_time.h"
#include "support/temp_root.h"

namespace {

// NTP timestamp bytes from 16 hex digits.
std::vector<uint8_t> Hex(const std::string& h) {
  // Reads the digits in pairs, so "E93C" gives 0xE9 0x3C. A single digit left at the end is
  // dropped, and an empty string gives no bytes.
  std::vector<uint8_t> b;
  for (size_t i = 0; i + 1 < h.size(); i += 2)
    b.push_back(static_cast<uint8_t>(std::stoul(h.substr(i, 2), nullptr, 16)));
  return b;
}

// The scripted responder, run for one or more requests; its lines are read as
// it prints them.
class Responder {
 public:
  // Starts the responder as a child process and blocks until its first line. That line must be
  // "PORT n", otherwise port stays 0, which some tests check before they send anything. The count
  // is the number of requests that the one process is started for.
  Responder(const std::string& kind, double t2, double t3, int count = 1) {
    std::ostringstream cmd;
    // 17 significant digits carry a double over exactly. With the stream's default of 6,
    // 1704067200.5 would go out as 1.70407e+09, more than 2700 seconds off.
    cmd.precision(17);
    cmd << qar_test::PythonPeer("ntp_responder.py") << " " << kind << " " << t2 << " " << t3 << " " << count;
    pipe_ = ::popen(cmd.str().c_str(), "r");
    const std::string line = Line();
    if (line.rfind("PORT ", 0) == 0) port = static_cast<uint16_t>(std::stoi(line.substr(5)));
  }
  ~Responder() {
    // pclose also waits for the child to end, so no responder outlives the test case that started
    // it.
    if (pipe_) ::pclose(pipe_);
  }
  // Blocks until the child has printed a line. Gives the line without its line end, or an empty
  // string when the pipe could not be opened or has ended.
  std::string Line() {
    char buf[256] = {};
    if (!pipe_ || !std::fgets(buf, sizeof buf, pipe_)) return "";
    std::string s(buf);
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
  }
  // The request's transmit and the replied receive and transmit timestamps.
  bool Request(std::vector<uint8_t>* t1, std::vector<uint8_t>* t2, std::vector<uint8_t>* t3) {
    // Takes one line "REQ t1 t2 t3" for each request, in the order in which the requests came. Any
    // other line, also the empty one at the end of the pipe, gives false and leaves the outputs as
    // they were.
    std::istringstream in(Line());
    std::string tag, a, b, c;
    in >> tag >> a >> b >> c;
    if (tag != "REQ") return false;
    *t1 = Hex(a);
    *t2 = Hex(b);
    *t3 = Hex(c);
    return true;
  }
  uint16_t port = 0;

 private:
  FILE* pipe_ = nullptr;
};

constexpr double kServerTime = 1704067200.5;  // 2024-01-01 00:00:00.5 UTC

// The instrument's clock before a query: an hour before the server's time.
const plat::SystemTime kInstrumentTime = qar_test::Time(2023, 12, 31, 23, 0, 0);

// Gives each test a virtual clock that stands at kInstrumentTime. Because it moves only when it is
// set, the tests can compare times for equality instead of allowing for the run time of a query.
class NtpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetNtpClientState();
    plat::ResetInstrumentClock();
    plat::ResetUserNotifications();
    plat::UseVirtualClock();
    ASSERT_TRUE(plat::SetUtcTime(kInstrumentTime));
    NtpClient.reply_timeout_ms = 3000;
  }
  void TearDown() override {
    // The value a test set goes; one no test set is absent already.
    static_cast<void>(
        plat::registry::DeleteValue(plat::registry::Root::LocalMachine, kNtpSettingsKey, kNtpMaxStepValue));
    plat::UseRealClock();
    plat::ResetInstrumentClock();
    plat::ResetUserNotifications();
    ResetNtpClientState();
  }
};

TEST_F(NtpClientTest, OffsetIsTheStandardFormulaOfTheFourTimestamps) {
  // The server holds the request for a quarter of a second by its own timestamps. With t1 and t4
  // both at 23:00:00 the offset is about ((3600.5) + (3600.75)) / 2 = 3600.625 seconds.
  Responder server("good", kServerTime, kServerTime + 0.25);
  ASSERT_NE(server.port, 0);
  NtpClient.server_port = server.port;
  const double t4 = CurrentUnixSeconds();  // the virtual clock stands still
  double offset = 0;
  ASSERT_EQ(NtpRequestTime("127.0.0.1", &offset), 1);
  std::vector<uint8_t> t1, t2, t3;
  ASSERT_TRUE(server.Request(&t1, &t2, &t3));
  // The expected value is built from the bytes the responder saw and sent, not from the constants
  // above. The low byte of t1 varies from request to request, so only the real bytes allow an
  // exact comparison.
  EXPECT_EQ(offset,
            ((ReadNtpTimestamp(t2.data()) - ReadNtpTimestamp(t1.data())) + (ReadNtpTimestamp(t3.data()) - t4)) / 2);
  // The request carried the local time.
  EXPECT_NEAR(ReadNtpTimestamp(t1.data()), t4, 1e-6);
  // A null output is allowed.
  Responder again("good", kServerTime, kServerTime);
  NtpClient.server_port = again.port;
  EXPECT_EQ(NtpRequestTime("127.0.0.1", nullptr), 1);
}

TEST_F(NtpClientTest, TheLastByteOfTheTransmitTimestampVaries) {
  // One responder serves all eight requests, so the count must match the loop below.
  Responder server("good", kServerTime, kServerTime, 8);
  NtpClient.server_port = server.port;
  std::vector<uint8_t> t1, t2, t3;
  bool varied = false;
  int first = -1;
  for (int i = 0; i < 8; ++i) {
    ASSERT_EQ(NtpRequestTime("127.0.0.1", nullptr), 1);
    ASSERT_TRUE(server.Request(&t1, &t2, &t3));
    // The last of the eight bytes counts steps of 2^-32 seconds. The clock stands still here, so a
    // difference in this byte cannot come from the time passing.
    if (first < 0) first = t1[7];
    varied = varied || t1[7] != first;
  }
  EXPECT_TRUE(varied);
}

TEST_F(NtpClientTest, TheClockIsSetToTheServerTimePlusTheZoneHours) {
  const plat::UserNotification kept{0, u"\\windows\\other.exe", u""};
  // Two entries name repllog.exe, with the folder in different case, and one names another
  // program. The first clock setting has to remove the two and keep the third, which is checked
  // after the loop.
  EXPECT_NE(plat::AddUserNotification(u"\\windows\\repllog.exe", u"AppRunAtTimeChange"), 0u);
  EXPECT_NE(plat::AddUserNotification(kept.app_path), 0u);
  EXPECT_NE(plat::AddUserNotification(u"\\Windows\\repllog.exe"), 0u);
  struct Case {
    int32_t hours;
    plat::SystemTime expected;
  };
  // The server's time is midnight at the start of 2024, so the negative zone also has to carry
  // back over the day, the month and the year: 00:00 less 12 hours is 12:00 on 31 December 2023.
  const Case cases[] = {
      {2, qar_test::Time(2024, 1, 1, 2, 0, 0)},
      {-12, qar_test::Time(2023, 12, 31, 12, 0, 0)},
      {0, qar_test::Time(2024, 1, 1, 0, 0, 0)},
  };
  // The clock is not put back between the cases: each query starts from the time the case before
  // it has set.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hours);
    Responder server("good", kServerTime, kServerTime);
    NtpClient.server_port = server.port;
    plat::SystemTime record;
    ASSERT_EQ(NtpSetClock(&record, "127.0.0.1", c.hours), 1);
    // The record handed back and the clock itself must both hold the zone's time, not UTC.
    for (const plat::SystemTime& t : {record, plat::GetUtcTime()}) {
      EXPECT_EQ(t.year, c.expected.year);
      EXPECT_EQ(t.month, c.expected.month);
      EXPECT_EQ(t.day, c.expected.day);
      EXPECT_EQ(t.hour, c.expected.hour);
      EXPECT_EQ(t.minute, c.expected.minute);
      EXPECT_EQ(t.second, c.expected.second);
      // The half second passes through floating-point sums on its way to whole milliseconds, so it
      // may come out as 499.
      EXPECT_GE(t.milliseconds, 499);
      EXPECT_LE(t.milliseconds, 500);
    }
    // Setting the clock must also refresh CurrentClockTime, without a further call by the caller.
    EXPECT_EQ(CurrentClockTime.ClockHour, c.expected.hour);
    EXPECT_EQ(CurrentClockTime.ClockDay, c.expected.day);
  }
  // Only the "repllog.exe" notifications went.
  const auto left = plat::UserNotificationHandles();
  ASSERT_EQ(left.size(), 1u);
  plat::UserNotification n;
  ASSERT_TRUE(plat::GetUserNotification(left[0], &n));
  EXPECT_EQ(n.app_path, kept.app_path);
}

TEST_F(NtpClientTest, AReplyThatIsNoAnswerToTheRequestLeavesTheClockAlone) {
  // A query that gets no reply waits out the whole timeout, so a short one keeps the loop over
  // these kinds quick.
  NtpClient.reply_timeout_ms = 400;
  const plat::SystemTime before = plat::GetUtcTime();
  for (const char* kind : {"mode3", "stratum0", "origin", "zerotx", "short", "long", "otherport", "silent"}) {
    SCOPED_TRACE(kind);
    Responder server(kind, kServerTime, kServerTime);
    ASSERT_NE(server.port, 0);
    NtpClient.server_port = server.port;
    // A recognisable value shows that a failed query does not write to its output.
    double offset = 12345;
    EXPECT_EQ(NtpRequestTime("127.0.0.1", &offset), 0);
    EXPECT_EQ(offset, 12345);
    std::vector<uint8_t> t1, t2, t3;
    EXPECT_TRUE(server.Request(&t1, &t2, &t3));  // the request did reach it
  }
  // The same through NtpSetClock: a failed query must leave the caller's record, here marked with
  // 1999, as well as the clock.
  for (const char* kind : {"mode3", "silent"}) {
    Responder server(kind, kServerTime, kServerTime);
    NtpClient.server_port = server.port;
    plat::SystemTime record = qar_test::Time(1999, 9, 9, 9, 9, 9);
    EXPECT_EQ(NtpSetClock(&record, "127.0.0.1", 2), 0);
    EXPECT_EQ(record.year, 1999);
  }
  EXPECT_EQ(plat::SystemTimeToMs(plat::GetUtcTime()), plat::SystemTimeToMs(before));
}

// A hostile or broken server: a time the clock chip cannot hold (1900, the
// end of the NTP era in 2036, past 2099) or one too far from the
// instrument's own clock is not set; the sanity window is the registry's.
TEST_F(NtpClientTest, ATimeOutsideTheChipOrTheSanityWindowIsNotSet) {
  const double now = CurrentUnixSeconds();
  constexpr double kDay = 86400;
  struct Case {
    const char* what;
    // The extra half second in the 1900 cases keeps the timestamp from being all zero, which in
    // NTP stands for an unknown time.
    double server;                   // the server's time, seconds since 1970
    // Without a value the default window of a day applies; 0 switches the window off, but not the
    // limits of the chip.
    std::optional<uint32_t> window;  // the registry's MaxStepSeconds
    NtpOutcome outcome;
  };
  // The 1900 case under the default window breaks both rules and must report kOutOfRange, so the
  // chip's range takes precedence. 946684799.5 is half a second before 2000 and already out of
  // range. For the window, a day and a minute is 86460 seconds against 86400 and is refused, half
  // a day is 43200 and is taken, and 120 seconds fail a window of 60.
  const Case cases[] = {
      {"1900", -kNtpUnixEpochSeconds + 0.5, std::nullopt, NtpOutcome::kOutOfRange},
      {"1900 without a window", -kNtpUnixEpochSeconds + 0.5, 0u, NtpOutcome::kOutOfRange},
      {"the last second of the era (2036)", 4294967295.5 - kNtpUnixEpochSeconds, std::nullopt, NtpOutcome::kTooFar},
      {"2036 without a window", 4294967295.5 - kNtpUnixEpochSeconds, 0u, NtpOutcome::kSet},
      {"1999", 946684799.5, 0u, NtpOutcome::kOutOfRange},
      {"a year ahead", now + 366 * kDay, std::nullopt, NtpOutcome::kTooFar},
      {"a year ahead in a wider window", now + 366 * kDay, 400 * 86400u, NtpOutcome::kSet},
      {"a day and a minute behind", now - kDay - 60, std::nullopt, NtpOutcome::kTooFar},
      {"half a day ahead", now + kDay / 2, std::nullopt, NtpOutcome::kSet},
      {"two minutes off in a window of a minute", now + 120, 60u, NtpOutcome::kTooFar},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A case that ends in kSet has moved the clock. Without this, the next case would be measured
    // from that time, and the comparison with now below would fail.
    ASSERT_TRUE(plat::SetUtcTime(kInstrumentTime));
    if (c.window)
      EXPECT_EQ(
          plat::registry::SetDword(plat::registry::Root::LocalMachine, kNtpSettingsKey, kNtpMaxStepValue, *c.window),
          0);
    else  // absent already is as good
      static_cast<void>(
          plat::registry::DeleteValue(plat::registry::Root::LocalMachine, kNtpSettingsKey, kNtpMaxStepValue));
    Responder server("good", c.server, c.server);
    ASSERT_NE(server.port, 0);
    NtpClient.server_port = server.port;
    plat::SystemTime record = qar_test::Time(1999, 9, 9, 9, 9, 9);
    const int set = NtpSetClock(&record, "127.0.0.1", 0);
    EXPECT_EQ(LastNtpOutcome(), c.outcome);
    EXPECT_EQ(set, c.outcome == NtpOutcome::kSet ? 1 : 0);
    std::vector<uint8_t> t1, t2, t3;
    // The request arrived in the refused cases too, so the refusal comes from judging the reply
    // and not from a query that was never made.
    EXPECT_TRUE(server.Request(&t1, &t2, &t3));
    const double clock = CurrentUnixSeconds();
    if (c.outcome == NtpOutcome::kSet) {
      EXPECT_NEAR(clock, c.server, 0.01);
    } else {
      EXPECT_EQ(clock, now) << "the clock is left alone";
      EXPECT_EQ(record.year, 1999);
    }
  }
}

// A zone no clock has is refused before anything is asked; the first and
// the last zone are taken.
TEST_F(NtpClientTest, AZoneOutsideTheWorldsZonesIsRefusedWithoutAQuery) {
  // A bare socket takes the server's place. It never answers and serves only to show whether a
  // request arrives.
  plat::net::Socket peer = plat::net::UdpOpen(0);
  ASSERT_TRUE(peer.Valid());
  NtpClient.server_port = plat::net::LocalPort(peer);
  // 15 and -13 are the first values past each end. The two extreme ones, turned into seconds,
  // would not fit 32 bits, so they have to be refused before such a product is formed.
  for (const int32_t zone : {15, -13, 1000000, INT32_MIN}) {
    EXPECT_EQ(NtpSetClock(nullptr, "127.0.0.1", zone), 0) << zone;
    EXPECT_EQ(LastNtpOutcome(), NtpOutcome::kBadZone) << zone;
  }
  char b[64];
  EXPECT_EQ(plat::net::RecvFrom(peer, b, sizeof b, 200), plat::net::kTimeout) << "no request was sent";
  for (const int32_t zone : {14, -12}) {
    ASSERT_TRUE(plat::SetUtcTime(kInstrumentTime));
    Responder server("good", kServerTime, kServerTime);
    NtpClient.server_port = server.port;
    plat::SystemTime record;
    ASSERT_EQ(NtpSetClock(&record, "127.0.0.1", zone), 1) << zone;
    // Midnight plus 14 hours is 14:00 on the same day, and midnight less 12 hours is 12:00 on the
    // day before.
    EXPECT_EQ(record.hour, zone > 0 ? 14 : 12) << zone;
  }
}

TEST_F(NtpClientTest, ANameIsLookedUpAndADottedAddressIsNot) {
  std::string ip;
  // The counter tells whether the resolver was asked: a dotted address must leave it alone, and
  // each name must add one.
  uint32_t lookups = plat::net::NameLookupCount();
  ASSERT_TRUE(NtpServerAddress("192.168.0.1", &ip));
  EXPECT_EQ(ip, "192.168.0.1");
  EXPECT_EQ(plat::net::NameLookupCount(), lookups);
  ASSERT_TRUE(NtpServerAddress("localhost", &ip));
  EXPECT_EQ(ip, "127.0.0.1");
  EXPECT_EQ(plat::net::NameLookupCount(), lookups + 1);
  EXPECT_FALSE(NtpServerAddress("", &ip));
  // The query itself through a name.
  Responder server("good", kServerTime, kServerTime);
  NtpClient.server_port = server.port;
  EXPECT_EQ(NtpRequestTime("localhost", nullptr), 1);
  // One lookup from the direct call and one from the query. This is checked before the next line,
  // whose name would change the count; names under "invalid" are reserved and never resolve.
  EXPECT_EQ(plat::net::NameLookupCount(), lookups + 2);
  EXPECT_EQ(NtpRequestTime("no-such-host.invalid", nullptr), 0);
}

TEST(NtpTimestamps, ConvertBothWaysAndMatchPythonsCalendar) {
  // The first four bytes are the seconds since 1900, high byte first: 3,913,056,000 less the
  // 2,208,988,800 seconds from 1900 to 1970 gives 1704067200.
  const uint8_t kNewYear2024[8] = {0xE9, 0x3C, 0x7F, 0x00, 0, 0, 0, 0};  // 3,913,056,000
  EXPECT_EQ(ReadNtpTimestamp(kNewYear2024), 1704067200.0);
  const NtpCalendar c = UnixSecondsToCalendar(ReadNtpTimestamp(kNewYear2024));
  EXPECT_EQ(c.year, 2024);
  EXPECT_EQ(c.month, 1);
  EXPECT_EQ(c.day, 1);
  EXPECT_EQ(c.hour + c.minute, 0);
  EXPECT_EQ(c.second, 0.0);

  uint8_t b[8];
  // The fraction follows in the last four bytes, high byte first, so 0.75 puts 0.75 * 256 = 192 =
  // 0xC0 into b[4]. Doubles of this size lie about 2.4e-7 apart, so the tolerance of 1e-7 below
  // asks for the very same value back.
  WriteNtpTimestamp(1704067200.75, b);
  EXPECT_EQ(b[0], 0xE9);
  EXPECT_EQ(b[3], 0x00);
  EXPECT_EQ(b[4], 0xC0);
  EXPECT_NEAR(ReadNtpTimestamp(b), 1704067200.75, 1e-7);

  // Around the leap days and the century years, against Python's datetime.
  std::vector<int64_t> seconds;
  // The bases include the end of February in 1900 and 2100, which have no 29th, and in 2000 and
  // 2024, which have one. The others are the starts of 1900, 1970 and 2100 and the last second of
  // 1999.
  for (int64_t base : {-2203977600LL, -2203891200LL, 951696000LL, 951782400LL, 951868800LL, 4107456000LL, 4107542400LL,
                       1709164800LL, 0LL, -2208988800LL, 4102444800LL, 946684799LL}) {
    // A day and a second before each base, the base itself, a second after it, and 43261 seconds,
    // which is 12:01:01 and so gives hour, minute and second values to check.
    for (int64_t d : {-86400LL, -1LL, 0LL, 1LL, 43261LL}) seconds.push_back(base + d);
  }
  std::string list;
  for (int64_t s : seconds) list += std::to_string(s) + ",";
  // The line break after the import is needed, as Python takes no "for" statement after a
  // semicolon. The comma left at the end of the list is allowed.
  const std::string out = qar_test::RunProcess(
      "/usr/bin/python3 -c \"import datetime as d\nfor s in [" + list +
      "]: t = d.datetime(1970,1,1) + d.timedelta(seconds=s); print(t.year, t.month, t.day, t.hour, t.minute, "
      "t.second)\"");
  std::istringstream in(out);
  for (int64_t s : seconds) {
    SCOPED_TRACE(s);
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
    ASSERT_TRUE(in >> y >> mo >> d >> h >> mi >> se) << out;
    // The script prints its lines in the order of the list, so each one read belongs to the
    // current s.
    const NtpCalendar k = UnixSecondsToCalendar(static_cast<double>(s));
    EXPECT_EQ(k.year, y);
    EXPECT_EQ(k.month, mo);
    EXPECT_EQ(k.day, d);
    EXPECT_EQ(k.hour, h);
    EXPECT_EQ(k.minute, mi);
    EXPECT_EQ(k.second, se);
  }
}

// A UDP port free on loopback now: bound, read, let go.
uint16_t FreeUdpPort() {
  // The address keeps port 0, which makes the system choose a free port at bind; getsockname then
  // tells which. The result is 0 when either call fails.
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  uint16_t port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) == 0)
    port = ntohs(a.sin_port);
  ::close(fd);
  return port;
}

constexpr const char* kChronyd = "/usr/sbin/chronyd";

// chronyd serving its local clock on a free loopback port; -x: it never
// steers the host's clock.
class ChronyServer {
 public:
  explicit ChronyServer(const std::string& dir) : port(FreeUdpPort()) {
    const std::string conf = dir + "/chrony.conf";
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before chronyd reads it. "local stratum 8" lets chronyd serve its own clock with
    // no time source above it, "cmdport 0" leaves its command port closed, and its pid and drift
    // files stay in the test's folder.
    std::ofstream(conf) << "port " << port << "\nbindaddress 127.0.0.1\nallow 127.0.0.1\nlocal stratum 8\n"
                        << "cmdport 0\npidfile " << dir << "/chronyd.pid\ndriftfile " << dir << "/drift\n";
    const std::string log = dir + "/chronyd.log";
    // With -d chronyd stays in the foreground, so the pid kept here is that of the server itself
    // and the destructor can end it and wait for it.
    pid_ = qar_test::SpawnLogged({kChronyd, "-x", "-d", "-u", "root", "-f", conf}, log);
  }
  ~ChronyServer() {
    // The check matters: kill with a pid of -1 would signal every process this user may signal.
    // The wait lets chronyd finish before the test's folder goes, as the folder was created
    // earlier and is destroyed later.
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      int status = 0;
      ::waitpid(pid_, &status, 0);
    }
  }
  const uint16_t port;

 private:
  pid_t pid_ = -1;
};

TEST(NtpRealServer, ChronyAnswersAndTheOffsetIsThatOfTheHostClock) {
  if (::access(kChronyd, X_OK) != 0) GTEST_SKIP() << "chrony is not installed (scripts/packages.txt)";
  // This test has no fixture, so it sets up its state itself. It needs the real clock, since
  // chronyd serves the host's time.
  ResetNtpClientState();
  plat::UseRealClock();
  plat::ResetInstrumentClock();  // the instrument clock is the host's
  qar_test::TempRoot root;
  ChronyServer chrony(root.dir());
  ASSERT_NE(chrony.port, 0);
  NtpClient.server_port = chrony.port;
  NtpClient.reply_timeout_ms = 500;
  // A start value far outside the tolerance, so the check of the offset cannot pass unless the
  // query wrote it.
  double offset = 1e9;
  int answered = 0;
  // chronyd needs a moment to bind its port.
  for (int i = 0; i < 20 && !answered; ++i) {
    // Up to 20 tries of at most 500 ms each with 100 ms between them, so the test gives up after
    // about 12 seconds.
    answered = NtpRequestTime("127.0.0.1", &offset);
    if (!answered) ::usleep(100000);
  }
  ASSERT_EQ(answered, 1);
  EXPECT_LT(std::fabs(offset), 0.1);
  // Its time is taken; an instrument clock two days off keeps its own time,
  // the window of a day allowing no such step.
  plat::SystemTime record;
  EXPECT_EQ(NtpSetClock(&record, "127.0.0.1", 0), 1);
  EXPECT_EQ(LastNtpOutcome(), NtpOutcome::kSet);
  const int64_t host = plat::SystemTimeToMs(plat::GetUtcTime());
  // Two days are 172800 seconds, twice the default window.
  ASSERT_TRUE(plat::SetUtcTime(plat::MsToSystemTime(host - 2 * 86400000LL)));
  EXPECT_EQ(NtpSetClock(&record, "127.0.0.1", 0), 0);
  EXPECT_EQ(LastNtpOutcome(), NtpOutcome::kTooFar);
  // The clock runs on in real time here, so two seconds are allowed for the query between the two
  // readings.
  EXPECT_NEAR(static_cast<double>(plat::SystemTimeToMs(plat::GetUtcTime()) - host), -2 * 86400000.0, 2000.0);
  plat::ResetInstrumentClock();
  ResetNtpClientState();
}

}  // namespace
