#include "remote/command_parser.h"

#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "core/setup_block.h"
#include "recording/value_texts.h"
#include "remote/binary_blocks.h"
#include "remote/command_table.h"
#include "remote/common_commands.h"
#include "remote_harness.h"

namespace {

using qar_test::Interpreter;

struct Outcome {
  int entry;  // matched entry, -1 when none
  int error;
};

// Feeds the bytes and runs one pass per counted command, noting what each
// message matched and which error it left.
std::vector<Outcome> RunEach(Interpreter& in, const std::string& bytes) {
  in.Feed(bytes);
  std::vector<Outcome> out;
  while (PendingCommandCount.load() > 0) {
    RemoteCommandStep();
    const int e = RemoteErrorCode.load();
    out.push_back({e == kUnknownKeyword ? -1 : MatchedNode, e});
  }
  in.TakeReply();
  return out;
}

TEST(RemoteParser, HeadersFindTheFirstMatchingEntry) {
  struct Case {
    const char* message;
    int entry;
  };
  const Case cases[] = {
      {"CH A1\n", 16},
      {"chan A1\n", 16},
      {"Channel A1\n", 16},
      {"CHANNEL A1\n", 16},
      {"C A1\n", -1},
      {"CHANNELS A1\n", -1},
      {"CHAN?\n", -1},
      {"TYPE:PT100 W2,100\n", 29},
      {"TYPE:PT1000 W2,100\n", 35},
      {"TYPE:VOL\n", 26},
      {"TYPE ?\n", 25},
      {"COEF A,1\n", 40},
      {"*IDN?\n", 143},
      {"*idn ?\n", 142},
      {":ERR ?\n", 131},
      {"TRIG:COM:DEL 5,S\n", 48},
      {"  MODE DIR\n", 1},
      {"TEXT 1,'x'\n", 205},
      {"GRID:LIN 1,0,0,1,ON\n", 198},
      {"RDCBIN:TY NON,NON,NO\n", 90},
  };
  for (const Case& c : cases) {
    Interpreter in;
    const auto got = RunEach(in, c.message);
    ASSERT_EQ(got.size(), 1u) << c.message;
    EXPECT_EQ(got[0].entry, c.entry) << c.message;
  }
}

// Empty messages do nothing; a run of them takes one pass, however long.
TEST(RemoteParser, EmptyMessagesMatchTheEmptyEntryAndKeepTheLastError) {
  Interpreter in;
  const auto got = RunEach(in, "FOO\n\n;\n");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].error, kUnknownKeyword);
  EXPECT_EQ(got[1].entry, 0);
  EXPECT_EQ(got[1].error, 0);
  EXPECT_EQ(in.Run("ERR ?\n"), ":ERROR  1\n");

  in.Feed(std::string(20000, ';') + "\n");
  RemoteCommandStep();
  EXPECT_EQ(PendingCommandCount.load(), 0u);
  EXPECT_EQ(CommandRingUsed(), 0u);
  // The run ends at the first real message, which gets its own pass.
  EXPECT_EQ(RunEach(in, ";;;*IDN?\n").size(), 1u);
  EXPECT_EQ(RunEach(in, "*OPC;;;*OPC\n").size(), 2u);
}

TEST(RemoteParser, PathInheritanceWithinALine) {
  struct Case {
    const char* line;
    std::vector<int> entries;
  };
  const Case cases[] = {
      {"TYPE:VOL;SHUNT 1\n", {26, 27}},
      {"TYPE:VOL;:SHUNT 1\n", {26, -1}},
      {"TYPE:VOL\nSHUNT 1\n", {26, -1}},
      {"TYPE:VOL\rSHUNT 1\n", {26, -1}},  // a CR ends the line too
      // CR LF: a message and an empty one, taken in one pass with the next
      {"TYPE:VOL\r\nSHUNT 1\r\n", {26, -1, 0}},
      {"TRIG:COM:DELTA 5,S;ADD A1,S1,POS\n", {48, 50}},
      {"TRIG:COM:DELTA 5,S;RES\n", {48, 49}},
      {"TRIG:COM:DELTA 5,S;:START:MAN\n", {48, 61}},
      {"START:MAN;TRIG\n", {61, 62}},
  };
  for (const Case& c : cases) {
    // In local state the headers are matched and nothing is executed, so
    // no handler's answer interferes.
    Interpreter in(false);
    const auto got = RunEach(in, c.line);
    std::vector<int> entries;
    for (const Outcome& o : got) entries.push_back(o.entry);
    EXPECT_EQ(entries, c.entries) << c.line;
  }
  // A reported error returns to the root.
  Interpreter in(true);
  const auto got = RunEach(in, "TRIG:COM:DELTA 999,S;RES\n");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].error, kNumberOutOfRange);
  EXPECT_EQ(got[1].error, kUnknownKeyword);
}

// Every error code the interpreter raises itself, read back with ERR ?.
TEST(RemoteParser, ErrorCodesThroughErrQuery) {
  struct Case {
    std::string message;
    int error;
  };
  const std::string long_word(120, 'X');
  const Case cases[] = {
      {"OUTREC TEXTE,1\n", 3},  // refused by its handler
      {"FOO\n", 1},
      {"MODE XYZ\n", 2},
      {"DATE\n", 4},
      {"DATE 1,2\n", 5},
      {"DATE 1,2,3 4\n", 6},
      {"SRQ_ENABLE 5 6\n", 6},
      {long_word + "\n", 7},
      {"NAME " + long_word + "\n", 7},
      {"NAME 'abc\n", 8},
      {"NAME abc\n", 8},
      {"NAME\n", 8},
      {"TRIG:LOG ?\n", 9},
      {"ALARM:DEF ?\n", 9},
      {"DATE 32,1,20\n", 10},
      {"DATE x,1,20\n", 10},
      {"SRQ_ENABLE 512\n", 10},
      {"*PRE nan\n", 10},
      {"*PRE 1e9\n", 10},
      {"NAME 'abcdefghijklmnopqrstuvwxyz0'\n", 11},
      {"*STB 5\n", 12},
      {"ERR 3\n", 12},
      {"*ESE 3\n", 0},
      {"*OPC\n", 0},
      {"*OPC 1\n", 0},
  };
  for (const Case& c : cases) {
    Interpreter in;
    in.Run(c.message);
    char expect[32];
    std::snprintf(expect, sizeof expect, ":ERROR %2d\n", c.error);
    EXPECT_EQ(in.Run("ERR ?\n"), expect) << c.message;
  }
}

TEST(RemoteParser, QueriesAreRefusedWhileTheReplyBufferIsFull) {
  Interpreter in;
  ReplyBufferFull = 1;
  in.Feed("*STB?\n");
  in.Drain();
  EXPECT_EQ(in.Error(), kSendBufferFull);
  EXPECT_EQ(EventStatus.load() & kEventQueryError, kEventQueryError);
}

TEST(RemoteParser, AReplyPastTheBufferOverflowsWithoutItsLineEnd) {
  Interpreter in;
  {
    plat::MutexLock lock(RemoteReplyLock());
    RemoteReplyLength = 19990;  // earlier replies not sent yet
  }
  in.Feed("*IDN?\n");
  in.Drain();
  EXPECT_EQ(in.Error(), 0);
  EXPECT_EQ(ReplyBufferFull.load(), 1);
  EXPECT_EQ(RemoteReplyLength, 20000u);
  EXPECT_EQ(RemoteBlockActive.load(), 1);
  char ident[128];
  FormatIdentification(ident, sizeof ident);
  EXPECT_EQ(RemoteBlockLength, std::strlen(ident) - 10);
  EXPECT_NE(RemoteReplyBuffer[19999], '\n');
}

TEST(RemoteParser, AQuestionMarkBehindAParameterlessHeaderIsDropped) {
  Interpreter in;
  ::Setup.StartCondition.Mode = 3;
  CurrentChannel = 0;
  ::Setup.ChannelType[0] = 1;
  const auto got = RunEach(in, "TYPE:VOL ?\nSTART:MAN ?\n");
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].entry, 26);
  EXPECT_EQ(got[0].error, 0);
  EXPECT_EQ(::Setup.ChannelType[0], 0);  // the set handler ran
  EXPECT_EQ(got[1].entry, 61);
  EXPECT_EQ(got[1].error, 0);
  EXPECT_EQ(::Setup.StartCondition.Mode, 0);  // the set handler ran
}

TEST(RemoteParser, ErrorsAreReportedOnlyInRemoteState) {
  {
    Interpreter in(true);
    in.Run("FOO\n");
    EXPECT_EQ(in.messages.Take(), std::vector<uintptr_t>{4});
    EXPECT_EQ(EventStatus.load(), kEventCommandError);
    EXPECT_STREQ(CommandEcho, "FOO\n");
  }
  {
    Interpreter in(false);
    EXPECT_EQ(in.Run("FOO\n"), "");
    EXPECT_EQ(in.messages.Take(), std::vector<uintptr_t>{});
    EXPECT_EQ(EventStatus.load(), 0);
    // Parameters are dropped silently in local state; "*" commands and
    // parameterless entries still run.
    in.Run("DATE 40,40,40\n");
    EXPECT_EQ(in.Error(), 0);
    EXPECT_EQ(in.messages.Take(), std::vector<uintptr_t>{});
    EXPECT_EQ(in.Run("*STB ?\n"), "  0\n");
  }
}

TEST(RemoteParser, ReplyHeadersFollowTheListRules) {
  Interpreter in;
  struct Case {
    std::vector<uint8_t> list;
    uint32_t values[3];
    std::string reply;
  };
  // The channel query answers for the current channel, its item with the
  // channel's value text.
  CurrentChannel = 1;
  char value[128];
  FormatChannelRawText(1, value);
  const Case cases[] = {
      {{92, 93}, {2, 0, 0}, ":REARM SETup;:REARM:SETUP  2\n"},  // values of the setup
      {{30, 27}, {2, 1, 2}, ":TYPE:THERMO T,NOCOMP,KEL;SHUNT +1.000E-01\n"},
      {{16, 17}, {2, 0, 0}, std::string(":CHANNEL A2;") + value + "\n"},
      {{48, 49}, {2, 3, 0}, ":TRIG:COM:DELTA   2,MIn;RESET \n"},
      {{152, 26}, {0, 0, 0}, "  0;:TYPE:VOLTAGE \n"},
      {{}, {0, 0, 0}, "\n"},
  };
  ::Setup.RearmMode = 2;
  ::Setup.RearmSetupCount = 2;
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) ParamInt[i] = c.values[i];
    ParamFloat[0] = 0.1f;
    BuildRemoteReply(c.list.data(), static_cast<int>(c.list.size()));
    EXPECT_EQ(in.TakeReply(), c.reply);
  }
  CurrentChannel = 0;
}

TEST(RemoteParser, NumbersAndTextsAreParsedAsWritten) {
  Interpreter in;
  // Blanks around commas, a sign, trailing characters after a number.
  in.Run("*ESE  +36 ;*ESE?\n");
  EXPECT_EQ(EventStatusEnable.load(), 36);
  in.Run("SRQ_ENABLE 5 , \n");
  EXPECT_EQ(in.Error(), kMessageSeparatorError);
  in.Run("*PRE 12.7\n");
  EXPECT_EQ(ParallelPollValue, 12u);
  EXPECT_EQ(in.Run("*PRE?\n"), "   12\n");
  in.Run("*PRE 1.5e2\n");
  EXPECT_EQ(ParallelPollValue, 150u);
}

TEST(RemoteParser, ARingFullOfBytesWithoutSeparatorIsDropped) {
  Interpreter in;
  const std::string junk(kCommandRingSize - 1, 'x');
  in.Feed(junk);
  EXPECT_EQ(CommandRingFree(), 0u);
  RemoteCommandStep();
  EXPECT_EQ(CommandRingUsed(), 0u);
  EXPECT_EQ(in.messages.Take(), std::vector<uintptr_t>{4});
  EXPECT_EQ(in.Run("ERR ?\n"), ":ERROR  7\n");
  EXPECT_EQ(in.Run("*STB?\n").size(), 4u);
}

TEST(RemoteParser, MessagesAcrossTheEndOfTheRing) {
  Interpreter in;
  CommandRingRead = kCommandRingSize - 3;
  CommandRingWrite = kCommandRingSize - 3;
  EXPECT_EQ(in.Run("*IST?\n"), "0\n");
  EXPECT_EQ(CommandRingRead.load(), 3u);
  EXPECT_EQ(CommandRing[2], '\n');
}

}  // namespace

namespace {

// Random messages (mutations of real commands, separators, quotes, long
// words, bytes of every value) fed in random pieces for a few seconds: the
// interpreter takes every counted message, never reads past what was stored,
// and answers a plain query afterwards.
TEST(RemoteParser, InterpreterFuzz) {
  Interpreter in;
  std::mt19937 random(23);
  const std::string seeds[] = {
      "*IDN?\n",      "CH A1;TYPE:VOL\n",      "TRIG:COM:DELTA 5,S;ADD A1,S1,POS\n",
      "TEXT 1,'x'\n", "GRID:LIN 1,0,0,1,ON\n", "COEF A,1e38\n",
      ":ERR ?\r\n",   "START:MAN;TRIG\n",      "RDCBIN:TY NON,NON,NO\n",
  };
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  int rounds = 0;
  while (std::chrono::steady_clock::now() < until || rounds < 200) {
    ++rounds;
    std::string m = seeds[random() % std::size(seeds)];
    for (int k = 1 + random() % 4; k > 0 && !m.empty(); --k) {
      const size_t at = random() % m.size();
      switch (random() % 5) {
        case 0: m[at] = static_cast<char>(random()); break;
        case 1: m.erase(at, 1 + random() % 4); break;
        case 2: m.insert(at, std::string(1 + random() % 150, "A1,;'\"? :\r\n\0"[random() % 12])); break;
        case 3: m.insert(at, std::to_string(static_cast<int64_t>(uint64_t{random()} * random()))); break;
        default: m.insert(at, seeds[random() % std::size(seeds)]); break;
      }
    }
    m += '\n';
    in.Feed(m);
    in.Drain();
    ASSERT_EQ(PendingCommandCount.load(), 0u) << "round " << rounds;
    ASSERT_EQ(CommandRingUsed(), 0u) << "round " << rounds;
    in.TakeReply();
  }
  RemoteActiveFlag = 1;
  // A block a mutation asked for ("RDCBIN") leaves the reply without its
  // line end until the transfer ends.
  ResetBlockTransfer();
  EXPECT_EQ(in.Run("*OPC?\n"), "\n");
}

}  // namespace
