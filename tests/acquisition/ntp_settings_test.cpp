// "\flashdisk\ntp.txt" and the NTP threads, in virtual time.
#include "acquisition/ntp_settings.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "periph_fixture.h"
#include "platform/os/thread.h"
#include "remote/ntp_client.h"
#include "support/call_recorder.h"
#include "support/ntp_test_support.h"

namespace periph_test {
namespace {

using qar_test::Wide;

// Tests the NTP settings file and the threads that use it. The file has three lines: on or off,
// server name and zone in hours. Tests write it under root_, load it with ReadNtpSettings or
// InitNtpSync, and follow the threads in virtual time by counting the recorded NtpSetClock calls.
// The settings and client state are globals, so the fixture resets them before and after each
// test.
class NtpSettings : public Peripherals {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    // The thread is stopped first, so that Reset does not clear the server name and zone while it
    // still runs.
    StopNtpSync();
    Reset();
  }
  static void Reset() {
    ResetNtpClientState();
    NtpEnabled = 0;
    std::memset(NtpServerName, 0, sizeof NtpServerName);
    NtpZoneHours = 0;
    // The tests count the threads started, so entries of an earlier test must not remain.
    plat::ClearThreadLog();
  }
  void WriteFile(const std::string& bytes) { root_.Write("flashdisk/ntp.txt", bytes); }
};

TEST_F(NtpSettings, WrittenInTheFileFormatAndReadBack) {
  NtpEnabled = 1;
  std::strcpy(NtpServerName, "pool.ntp.org");
  NtpZoneHours = -3;
  ASSERT_EQ(WriteNtpSettings(), 1);
  EXPECT_EQ(root_.Read("flashdisk/ntp.txt"), Wide("1\npool.ntp.org\n-3"));

  Reset();
  EXPECT_EQ(ReadNtpSettings(), 1);
  EXPECT_EQ(NtpEnabled, 1);
  EXPECT_STREQ(NtpServerName, "pool.ntp.org");
  EXPECT_EQ(NtpZoneHours, -3);

  NtpEnabled = 7;  // any non-zero value is written as 1
  NtpServerName[0] = '\0';
  ASSERT_EQ(WriteNtpSettings(), 1);
  // The empty name keeps its own line, so the zone is still found on the third. No line end
  // follows the zone.
  EXPECT_EQ(root_.Read("flashdisk/ntp.txt"), Wide("1\n\n-3"));
}

TEST_F(NtpSettings, FilesAsTheyMayBeFound) {
  struct Case {
    const char* what;
    std::string bytes;
    int result;
    uint8_t enabled;
    const char* server;
    int32_t zone;
  };
  // A bad first line leaves the server name empty. A bad zone is found only after the name was
  // taken, so the name stays while NTP is switched off and the zone remains 0.
  const Case cases[] = {
      {"with a byte-order mark and CR LF", "\xFF\xFE" + Wide("1\r\n10.0.0.5\r\n2\r\n"), 1, 1, "10.0.0.5", 2},
      {"narrow text", "0\ntime.example\n+1\n", 1, 0, "time.example", 1},
      {"blanks around the fields", Wide("  5 \n  ntp.lan  \n -12 "), 1, 1, "ntp.lan", -12},
      {"no zone line", Wide("1\nntp.lan"), 1, 1, "ntp.lan", 0},
      {"empty server line", Wide("1\n\n0"), 1, 1, "", 0},
      {"no number on the first line", Wide("on\nntp.lan\n1"), 0, 0, "", 0},
      {"empty file", "", 0, 0, "", 0},
      // The zones of the world run from -12 to +14 h: another one leaves
      // the synchronisation off (and the file as it is).
      {"the last zone east", Wide("1\nntp.lan\n14"), 1, 1, "ntp.lan", 14},
      {"one hour past the last zone", Wide("1\nntp.lan\n15"), 0, 0, "ntp.lan", 0},
      {"one hour past the first zone", Wide("1\nntp.lan\n-13"), 0, 0, "ntp.lan", 0},
      {"a million hours", Wide("1\nntp.lan\n1000000"), 0, 0, "ntp.lan", 0},
      {"a zone that is no number", Wide("1\nntp.lan\n2h"), 0, 0, "ntp.lan", 0},
      {"a zone past 32 bits", Wide("1\nntp.lan\n99999999999"), 0, 0, "ntp.lan", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset();
    // Starts as on, so that an expected 0 must have been set by the read.
    NtpEnabled = 1;
    WriteFile(c.bytes);
    EXPECT_EQ(ReadNtpSettings(), c.result);
    EXPECT_EQ(NtpEnabled, c.enabled);
    EXPECT_STREQ(NtpServerName, c.server);
    EXPECT_EQ(NtpZoneHours, c.zone);
    // Reading never rewrites the file, even when its contents are refused.
    EXPECT_EQ(root_.Read("flashdisk/ntp.txt"), c.bytes);
  }
}

TEST_F(NtpSettings, ALongServerNameIsCutToTheNameField) {
  const std::string name(80, 'a');
  WriteFile(Wide("1\n" + name + "\n4"));
  EXPECT_EQ(ReadNtpSettings(), 1);
  // 49 characters and the closing zero are kept. The other 31 are dropped and not taken for the
  // next line, as the zone 4 shows.
  EXPECT_EQ(std::strlen(NtpServerName), 49u);
  EXPECT_EQ(std::string(NtpServerName), name.substr(0, 49));
  EXPECT_EQ(NtpZoneHours, 4);
}

TEST_F(NtpSettings, AMissingFileLeavesNtpOff) {
  NtpEnabled = 1;
  EXPECT_EQ(ReadNtpSettings(), 0);
  EXPECT_EQ(NtpEnabled, 0);
  InitNtpSync();
  EXPECT_FALSE(NtpSyncThreadHandle);
}

TEST_F(NtpSettings, NoThreadWithoutAServerName) {
  WriteFile(Wide("1\n\n0"));
  InitNtpSync();
  // The setting stays on although no thread starts. The second file is the reverse case: a server
  // name, but switched off.
  EXPECT_EQ(NtpEnabled, 1);
  EXPECT_FALSE(NtpSyncThreadHandle);
  WriteFile(Wide("0\nntp.lan\n0"));
  InitNtpSync();
  EXPECT_FALSE(NtpSyncThreadHandle);
}

TEST_F(NtpSettings, TheThreadQueriesEveryFiveMinutesAndCanBeSuspended) {
  qar_test::CallRecorder rec;
  // A loopback address where no server answers: no name look-up, no wait.
  NtpClient.reply_timeout_ms = 1;
  WriteFile(Wide("1\n127.0.0.1\n2"));
  InitNtpSync();
  ASSERT_TRUE(NtpSyncThreadHandle);
  EXPECT_EQ(NtpSyncThreadHandle->Priority(), 253);
  // Lets the new thread run without moving the clock: the first query goes out at once, not after
  // a full period.
  Advance(0);
  qar_test::LetTheNtpQueryEnd();
  EXPECT_EQ(rec.Calls(), (std::vector<std::string>{"NtpSetClock(2)"}));
  // One millisecond short of the period there is still one call; the next millisecond brings the
  // second.
  Advance(kNtpSyncPeriodMs - 1);
  EXPECT_EQ(rec.Count("NtpSetClock"), 1);
  Advance(1);
  qar_test::LetTheNtpQueryEnd();
  EXPECT_EQ(rec.Count("NtpSetClock"), 2);

  // While the date window is open no query goes out.
  SuspendNtpSyncThread();
  // Three periods would have brought three more queries from a running thread.
  Advance(3 * kNtpSyncPeriodMs);
  EXPECT_EQ(rec.Count("NtpSetClock"), 2);
  // Validated: the settings are read again and the same thread goes on.
  InitNtpSync();
  // The resumed thread queries at once and does not wait for the rest of a period.
  Advance(0);
  qar_test::LetTheNtpQueryEnd();
  EXPECT_EQ(rec.Count("NtpSetClock"), 3);
  EXPECT_EQ(StartNtpSync(), 0u);  // it runs: nothing to resume
  EXPECT_EQ(qar_test::ThreadsStarted("NtpSyncThread"), 1);
}

TEST_F(NtpSettings, TheOneShotQueryEndsItsThread) {
  qar_test::CallRecorder rec;
  NtpClient.reply_timeout_ms = 1;
  std::strcpy(NtpServerName, "127.0.0.1");
  NtpZoneHours = -5;
  // Reset left NtpEnabled at 0 and no file was written: the single query needs only the name and
  // zone set here.
  EXPECT_EQ(StartNtpSyncOnce(), 1u);
  Advance(0);
  EXPECT_EQ(rec.Calls(), (std::vector<std::string>{"NtpSetClock(-5)"}));
  // Ten periods without another call show that the thread does not repeat its query.
  Advance(10 * kNtpSyncPeriodMs);
  EXPECT_EQ(rec.Count("NtpSetClock"), 1);
  ASSERT_EQ(plat::ThreadLog().size(), 1u);
  EXPECT_EQ(plat::ThreadLog()[0].name, "NtpSyncOnceThread");
  EXPECT_EQ(plat::ThreadLog()[0].priority, 253);
}

}  // namespace
}  // namespace periph_test
