#include "remote/command_table.h"

#include <cstring>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

int CountFlag(uint32_t flag) {
  int n = 0;
  for (const CommandNode& e : CommandTable) n += (e.flags & flag) ? 1 : 0;
  return n;
}

// The table as specified: 212 entries, their flags, parameter kinds and
// levels, counted by hand from the command list.
TEST(CommandTable, CountsOfEntriesFlagsParametersAndLevels) {
  EXPECT_EQ(kKeywordCount, 174);
  EXPECT_EQ(KeywordTable[0], nullptr);
  EXPECT_STREQ(KeywordTable[1], "");
  EXPECT_STREQ(KeywordTable[2], "MODE");
  EXPECT_STREQ(KeywordTable[99], "ERRor");
  EXPECT_STREQ(KeywordTable[173], "VIDE");
  ASSERT_EQ(CommandTable.size(), 212u);
  EXPECT_EQ(CountFlag(kSetOnly), 89);
  EXPECT_EQ(CountFlag(kQueryOnly), 53);
  EXPECT_EQ(CountFlag(kListReply), 43);

  int items = 0, params = 0, undeclared = 0;
  int levels[4] = {};
  int kinds[5] = {};
  int channels = 0, reply_texts = 0, unranged = 0;
  for (const CommandNode& e : CommandTable) {
    if (e.IsReplyItem()) ++items;
    int n = 0;
    while (n < 3 && e.Level(n) != 0) ++n;
    if (!e.IsReplyItem() && e.index != 0) ++levels[n];
    params += e.ParamCount();
    if (!e.declared && e.ParamCount() == 1) ++undeclared;
    if (!e.declared) continue;
    for (int i = 0; i < e.ParamCount(); ++i) {
      const ParamDescriptor& d = e.params[i];
      ++kinds[d.kind];
      if (d.kind == KeywordList && d.words == ChannelKeywordList.data()) ++channels;
      if (d.kind == KeywordList && d.words[0] == ReplyItemText) ++reply_texts;
      if (d.kind == IntRange && !d.limited) ++unranged;
    }
  }
  EXPECT_EQ(items, 11);
  EXPECT_EQ(params, 267);
  EXPECT_EQ(undeclared, 11);
  EXPECT_EQ(kinds[IntRange], 99);
  EXPECT_EQ(unranged, 4);
  EXPECT_EQ(kinds[FloatRange], 23);
  EXPECT_EQ(kinds[KeywordList], 83 + 9 + 20);
  EXPECT_EQ(channels, 9);
  EXPECT_EQ(reply_texts, 20);
  EXPECT_EQ(kinds[TextParam], 17);
  EXPECT_EQ(kinds[ReplyOnly], 5);
  EXPECT_EQ(levels[1], 137);
  EXPECT_EQ(levels[2], 60);
  EXPECT_EQ(levels[3], 3);
}

TEST(CommandTable, KeywordsNamedByNoEntry) {
  std::set<int> named;
  for (const CommandNode& e : CommandTable)
    for (int j = 0; j < 3; ++j) named.insert(e.Level(j));
  std::set<int> unnamed;
  for (int id = 2; id < kKeywordCount; ++id)
    if (!named.count(id)) unnamed.insert(id);
  EXPECT_EQ(unnamed, (std::set<int>{4, 29, 53, 63, 96, 165, 173}));
}

std::string PathOf(const CommandNode& e) {
  std::string s;
  for (int j = 0; j < 3 && e.Level(j); ++j) {
    if (j) s += ":";
    s += KeywordTable[e.Level(j)];
  }
  return s;
}

// Entries read back against the command list, one of each shape.
TEST(CommandTable, SampleEntriesAsListed) {
  struct Case {
    int index;
    const char* path;
    int params;
    uint32_t flags;
  };
  const Case cases[] = {
      {0, "", 0, kSetOnly},
      {16, "CHannel", 1, kListReply},
      {17, "", 1, kQueryOnly},
      {29, "TYPe:PT100", 2, kSetOnly},
      {48, "TRIG:COm:DELta", 2, kSetOnly},
      {64, "START:DATe", 6, kSetOnly},
      {90, "RDCBINary:TYpe", 3, 0},
      {131, "ERRor", 1, kQueryOnly},
      {132, "SRQ_ENABLE", 1, 0},
      {143, "*IDN?", 0, kQueryOnly | kListReply},
      {162, "*OPC", 1, kMissingArgumentAccepted},
      {198, "GRID:LINe", 5, kSetOnly},
      {209, "*REM", 0, kSetOnly},
      {211, "TEXT", 2, kSetOnly},
  };
  for (const Case& c : cases) {
    const CommandNode& e = CommandTable[c.index];
    EXPECT_EQ(e.index, c.index);
    EXPECT_EQ(PathOf(e), c.path) << c.index;
    EXPECT_EQ(e.ParamCount(), c.params) << c.index;
    EXPECT_EQ(e.flags, c.flags) << c.index;
  }
  const CommandNode& range = CommandTable[21];
  EXPECT_EQ(range.params[0].kind, FloatRange);
  EXPECT_FLOAT_EQ(range.params[0].float_min, 0.0005f);
  EXPECT_FLOAT_EQ(range.params[0].float_max, 1e6f);
  EXPECT_EQ(range.params[2].kind, IntRange);
  EXPECT_EQ(range.params[2].int_min, -100);
  EXPECT_EQ(range.params[2].int_max, 100);
  EXPECT_EQ(CommandTable[20].params[0].kind, TextParam);
  EXPECT_EQ(CommandTable[20].params[0].max_length, 26u);
  EXPECT_FLOAT_EQ(CommandTable[40].params[1].float_max, 9.999e9f);
  EXPECT_EQ(CommandTable[133].params[0].limited, false);
  const char* const* thermo = CommandTable[30].params[0].words;
  int n = 0;
  while (thermo[n]) ++n;
  EXPECT_EQ(n, 10);
  EXPECT_STREQ(thermo[9], "R");
  EXPECT_STREQ(CommandTable[136].params[0].words[1], "WAIT TRIGGER");
  int kinds = 0;
  while (MeasurementKeywords[kinds]) ++kinds;
  EXPECT_EQ(kinds, 19);
  EXPECT_STREQ(MeasurementKeywords[18], "STD_DEV");
}

TEST(CommandTable, ChannelWordsInChannelOrder) {
  EXPECT_STREQ(ChannelKeywordList[0], "ALL");
  EXPECT_STREQ(ChannelKeywordList[1], "A1");
  EXPECT_STREQ(ChannelKeywordList[20], "A20");
  EXPECT_STREQ(ChannelKeywordList[21], "B1");
  EXPECT_STREQ(ChannelKeywordList[200], "J20");
  EXPECT_STREQ(ChannelKeywordList[201], "K1");
  EXPECT_STREQ(ChannelKeywordList[204], "K4");
  EXPECT_STREQ(ChannelKeywordList[205], "FA1");
  EXPECT_STREQ(ChannelKeywordList[244], "FJ4");
  EXPECT_STREQ(ChannelKeywordList[245], "LOG");
  EXPECT_EQ(ChannelKeywordList[246], nullptr);
  // Channel index = list index - 1 as an unsigned byte.
  EXPECT_EQ(static_cast<uint8_t>(MatchKeywordList(ChannelKeywordList.data(), "all") - 1), 255);
  EXPECT_EQ(MatchKeywordList(ChannelKeywordList.data(), "LOG") - 1, 244);
  EXPECT_EQ(MatchKeywordList(ChannelKeywordList.data(), "fb3") - 1, 210);
  EXPECT_EQ(MatchKeywordList(ChannelKeywordList.data(), "A21"), -1);
}

TEST(KeywordMatching, RequiredPartAndOptionalTail) {
  struct Case {
    const char* keyword;
    const char* word;
    bool match;
  };
  const Case cases[] = {
      {"CHannel", "CH", true},
      {"CHannel", "chan", true},
      {"CHannel", "Channel", true},
      {"CHannel", "CHANNEL", true},
      {"CHannel", "C", false},
      {"CHannel", "CHANNELS", false},
      {"CHannel", "CHX", false},
      {"PT100", "PT1000", false},
      {"PT1000", "PT100", false},
      {"*IDN?", "*idn?", true},
      {"*IDN", "*IDN?", false},
      {"SRQ_ENABLE", "srq_enable", true},
      {"SRQ_ENABLE", "SRQ_", false},
      {"", "", true},
      {"", "X", false},
      {"MODE", "", false},
  };
  for (const Case& c : cases) {
    int pos = 0;
    EXPECT_EQ(MatchKeyword(c.keyword, c.word, &pos, 0) == kKeywordMatch, c.match) << c.keyword << " / " << c.word;
  }
}

TEST(KeywordMatching, PositionCountsEveryComparedCharacterAndStopsAtTheTerminator) {
  int pos = 0;
  EXPECT_EQ(MatchKeyword("TYPe", "TYPE:VOL", &pos, ':'), kKeywordMatch);
  EXPECT_EQ(pos, 5);
  EXPECT_EQ(MatchKeyword("VOLtage", "TYPE:VOL" + pos, &pos, ':'), kKeywordMatch);
  EXPECT_EQ(pos, 9);  // the header's length + 1: the whole word was consumed
  pos = 0;
  EXPECT_EQ(MatchKeyword("TYPe", "TYPE:VOL", &pos, 0), kKeywordNoMatch);
}

TEST(KeywordMatching, TimeUnitWords) {
  const char* const* units = CommandTable[48].params[1].words;
  struct Case {
    const char* word;
    int index;
  };
  const Case cases[] = {{"MI", 3}, {"MIC", 0}, {"MIL", 1}, {"S", 2},        {"HO", 4},
                        {"M", -1}, {"H", -1},  {"min", 3}, {"MILLISEC", 1}, {"MILLISECS", -1}};
  for (const Case& c : cases) EXPECT_EQ(MatchKeywordList(units, c.word), c.index) << c.word;
}

}  // namespace
