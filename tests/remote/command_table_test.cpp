/*
 * Pins the remote command table, its keyword list and the two matching functions to fixed
 * expectations. Each table entry is reduced to a short outline of path, flags and parameter
 * letters, and compared by position with a literal list, so a moved, added or altered entry shows
 * up under its number. Outlines leave out limits, text lengths and list contents, which sample
 * entries check separately. The remaining tests cover the order of the channel words, from which
 * channel indexes are derived, and the rules for shortened keywords, including the position
 * carried from one level of a header to the next.
 */
#include "remote/command_table.h"

#include <cstring>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <string>
#include <utility>

namespace {

// The keyword path of an entry, its levels apart by colons.
std::string PathOf(const CommandNode& e) {
  // Stops at the first level that is 0, because keyword 0 is a null pointer and must not be
  // appended. Letters keep the table's case, so the required part of each keyword stays visible,
  // as in TRIG:COm:DELta.
  std::string s;
  for (int j = 0; j < 3 && e.Level(j); ++j) {
    if (j) s += ":";
    s += KeywordTable[e.Level(j)];
  }
  return s;
}

// The letter of a parameter in an entry's outline (below).
char ParamLetter(const CommandNode& e, const ParamDescriptor& d) {
  if (!e.declared) return '?';
  if (d.kind == IntRange) return d.limited ? 'i' : 'I';
  if (d.kind == FloatRange) return 'f';
  // Recognised by the address of the shared list, not by its words: a copy with the same contents
  // would come out as k.
  if (d.kind == KeywordList && d.words == ChannelKeywordList.data()) return 'c';
  // Also a comparison of pointers, on the first word only, so a list counts as reply texts when it
  // starts with that very object.
  if (d.kind == KeywordList && d.words[0] == ReplyItemText) return 'r';
  if (d.kind == KeywordList) return 'k';
  return d.kind == TextParam ? 't' : 'o';
}

// An entry in short: its keyword path ("item" for a reply item), its flags
// (S set only, Q query only, L list reply, M missing argument accepted; -
// none) and a letter for each parameter (- none): ? undeclared, i ranged
// integer, I unranged integer, f real, k keyword list, c channel list, r
// reply texts, t text, o reply only.
std::string EntryOutline(const CommandNode& e) {
  // Entry 48 becomes "TRIG:COm:DELta S ik": three levels, set only, a ranged integer and a
  // keyword. Reply items have no path of their own and get the word item, which keeps them apart
  // from entry 0, whose path is empty.
  std::string s = (e.IsReplyItem() ? "item" : PathOf(e)) + " ";
  // The order of the pairs fixes the order of the letters, so an entry with both flags reads QL,
  // not LQ. The expected list below depends on it.
  const std::pair<uint32_t, char> flags[] = {
      {kSetOnly, 'S'}, {kQueryOnly, 'Q'}, {kListReply, 'L'}, {kMissingArgumentAccepted, 'M'}};
  // The length before the loop tells afterwards whether any letter was added; if not, a dash holds
  // the place so that the three columns stay distinct.
  const size_t flags_at = s.size();
  for (const auto& [flag, letter] : flags)
    if (e.flags & flag) s += letter;
  if (s.size() == flags_at) s += '-';
  s += " ";
  // An undeclared parameter still counts here, which is why an entry such as READSETup ends in a
  // question mark and not in a dash.
  for (int i = 0; i < e.ParamCount(); ++i) s += ParamLetter(e, e.params[i]);
  if (e.ParamCount() == 0) s += '-';
  return s;
}

// The table as specified: 212 entries, each with its path, flags and
// parameter kinds as in the command list, compared entry by entry.
TEST(CommandTable, EveryEntryAsListed) {
  EXPECT_EQ(kKeywordCount, 174);
  // Id 0 stands for no keyword and id 1 is the empty word, so real keywords start at 2 and end at
  // 173, one below the count. The spot checks along the table catch a keyword inserted or dropped
  // between them, which would shift the ids after it.
  EXPECT_EQ(KeywordTable[0], nullptr);
  EXPECT_STREQ(KeywordTable[1], "");
  EXPECT_STREQ(KeywordTable[2], "MODE");
  EXPECT_STREQ(KeywordTable[99], "ERRor");
  EXPECT_STREQ(KeywordTable[173], "VIDE");
  // Position is part of the contract: a string's place here is the entry's number. Entries with
  // equal outlines, such as the three for TEXT, must therefore all stay, and a new entry in the
  // middle moves all those behind it.
  const char* const expected[] = {
      " S -",                   // 0
      "MODE - k",               // 1
      "FUNCtion - k",           // 2
      "VALid L ck",             // 3
      "VALid Q r",              // 4
      "PAGe - k",               // 5
      "ALArm L k",              // 6
      "ALArm:DEF S k",          // 7
      "ALArm:DEF Q r",          // 8
      "DATe - iii",             // 9
      "HOUrs - iii",            // 10
      "RECAll S t",             // 11
      "STORe S t",              // 12
      "SENDSETup S -",          // 13
      "READSETup QL ?",         // 14
      "item Q o",               // 15
      "CHannel L c",            // 16
      "item Q r",               // 17
      "RDC QL ?",               // 18
      "item Q r",               // 19
      "NAMe - t",               // 20
      "RANGE L ffi",            // 21
      "RANGE Q r",              // 22
      "OFFAUto - k",            // 23
      "FILter - f",             // 24
      "TYPe QL ?",              // 25
      "TYPe:VOLtage S -",       // 26
      "TYPe:SHUNT S f",         // 27
      "TYPe:FREQ S -",          // 28
      "TYPe:PT100 S kf",        // 29
      "TYPe:THErmo S kkk",      // 30
      "TYPe:GAUge S kkf",       // 31
      "TYPe:COUnter S -",       // 32
      "TYPe:PWM S -",           // 33
      "UNIT - k",               // 34
      "TYPe:PT1000 S kf",       // 35
      "TYPe:RESistance S -",    // 36
      "THREshold L kkf",        // 37
      "THREshold Q r",          // 38
      "FUNCMATH - k",           // 39
      "COEFf L kf",             // 40
      "COEFf - ff",             // 41
      "COEFf Q r",              // 42
      "UNITFunction - t",       // 43
      "FUNCXY - ckc",           // 44
      "TRIG:LOG S t",           // 45
      "TRIG:CHannel S ckk",     // 46
      "TRIG:COm S k",           // 47
      "TRIG:COm:DELta S ik",    // 48
      "TRIG:COm:REset S -",     // 49
      "TRIG:COm:ADD S ckk",     // 50
      "TRIG Q r",               // 51
      "DIRECTPLOT - k",         // 52
      "TRIG:TYPe S k",          // 53
      "SPEed:EXT S -",          // 54
      "BASESPeed QL ?",         // 55
      "BASESPeed:SPEed S ik",   // 56
      "BASESPeed:NONe S -",     // 57
      "TEXTSpeed L ik",         // 58
      "TEXTSpeed:EXT S -",      // 59
      "START QL r",             // 60
      "START:MANual S -",       // 61
      "START:TRIG S -",         // 62
      "START:WAIt S iii",       // 63
      "START:DATe S iiiiii",    // 64
      "START:AUTO S -",         // 65
      "STOP QL r",              // 66
      "STOP:MANual S -",        // 67
      "STOP:TRIG S -",          // 68
      "STOP:WAIt S iii",        // 69
      "STOP:DATe S iiiiii",     // 70
      "STOP:LENGth S i",        // 71
      "STOP:AUTO S -",          // 72
      "SCREen - k",             // 73
      "SCREen:FT - kk",         // 74
      "SCREen:XY S c",          // 75
      "SCREen:TIMEBase - ik",   // 76
      "SCREen:RUN - k",         // 77
      "GRID - ik",              // 78
      "GRID:LOG - iik",         // 79
      "GRID:LENGth L iii",      // 80
      "GRID:LENGth Q r",        // 81
      "GRID:CHannel - cii",     // 82
      "COLOR - iii",            // 83
      "DEFLOG - iiiit",         // 84
      "GRATicule - kk",         // 85
      "CHART:TITle - t",        // 86
      "CHART:DATe - k",         // 87
      "CHART:BOUndary - k",     // 88
      "RDCBINary L -",          // 89
      "RDCBINary:TYpe - kkk",   // 90
      "GRID:XY - k",            // 91
      "REARm L k",              // 92
      "REARm:SETup S i",        // 93
      "SAVE - k",               // 94
      "SAVE:MEM - kk",          // 95
      "MEMSpeed L ik",          // 96
      "MEMSpeed:EXT S -",       // 97
      "MEMBloc L i",            // 98
      "MEMBloc L ii",           // 99
      "POSTrig - ik",           // 100
      "MEM:CONT - kk",          // 101
      "FILE:NAMe - kt",         // 102
      "FILE:LENGth - ik",       // 103
      "FILE:PRETrig - i",       // 104
      "RECord L k",             // 105
      "CAPtion S -",            // 106
      "WRIte S t",              // 107
      "OUTBloc - iff",          // 108
      "OUTREC - ki",            // 109
      "PLOTRec L k",            // 110
      "PLOTRec L ki",           // 111
      "KEYBlock S k",           // 112
      "READCUrren QL ?",        // 113
      "item Q o",               // 114
      "READCyclique QL ?",      // 115
      "item Q o",               // 116
      "READPAcq QL ?",          // 117
      "item Q o",               // 118
      "DEFPAcq S ff",           // 119
      "ADJust:GAUge S i",       // 120
      "ADJust:GAIn S ii",       // 121
      "ADJust:PT100 S ii",      // 122
      "ADJust:PWM S i",         // 123
      "ADJust:VALid S i",       // 124
      "OUTSample S -",          // 125
      "ADJust:PT1000 S ii",     // 126
      "OUTMem - ikff",          // 127
      "READMem QL ?",           // 128
      "STAtus QL ?",            // 129
      "item Q r",               // 130
      "ERRor Q I",              // 131
      "SRQ_ENABLE - i",         // 132
      "SRQ_TYPE Q I",           // 133
      "RDUnit - k",             // 134
      "item Q o",               // 135
      "RECord Q k",             // 136
      "SERIal - i",             // 137
      "SPEed:LOGEXT S f",       // 138
      "MATH L i",               // 139
      "MATHDEF S ick",          // 140
      "item Q r",               // 141
      "*IDN Q r",               // 142
      "*IDN? QL -",             // 143
      "*OPT Q r",               // 144
      "*OPT? QL -",             // 145
      "*LOC S -",               // 146
      "*RST S -",               // 147
      "*STB Q i",               // 148
      "*STB? QL -",             // 149
      "*SRE - i",               // 150
      "*SRE? QL -",             // 151
      "*ESR Q i",               // 152
      "*ESR? QL -",             // 153
      "*ESE - i",               // 154
      "*ESE? QL -",             // 155
      "*PRE - f",               // 156
      "*PRE? QL -",             // 157
      "*IST Q i",               // 158
      "*IST? QL -",             // 159
      "*TST Q I",               // 160
      "*TST? QL -",             // 161
      "*OPC M I",               // 162
      "*OPC? QL -",             // 163
      "*CLS S -",               // 164
      "*TRG S -",               // 165
      "*WAI S -",               // 166
      "UPGrade L k",            // 167
      "UPGrade Q r",            // 168
      "ERSTAtus QL ?",          // 169
      "item Q r",               // 170
      "HARDcopy L k",           // 171
      "item Q r",               // 172
      "TXTMarq S t",            // 173
      "MARQ S i",               // 174
      "BANC S k",               // 175
      "FREEZe S k",             // 176
      "POSLOG S ki",            // 177
      "NOMLOG S ikt",           // 178
      "ENRP S k",               // 179
      "ENRM S k",               // 180
      "BLOCclav S k",           // 181
      "NAMEFILE S t",           // 182
      "PARM S ki",              // 183
      "PCOU S ki",              // 184
      "PTEX S ii",              // 185
      "PLAR S ki",              // 186
      "PTOR S ki",              // 187
      "TX S it",                // 188
      "CO S k",                 // 189
      "WS S kit",               // 190
      "AR S -",                 // 191
      "EPAI S i",               // 192
      "INITCOUNT S -",          // 193
      "ONOff - k",              // 194
      "PAPMode - k",            // 195
      "CALDEC L ff",            // 196
      "CALDEC Q r",             // 197
      "GRID:LINe S iffik",      // 198
      "READCyclique QL ?",      // 199
      "PRINT_Pict S -",         // 200
      "PRINT_BMP S -",          // 201
      "ENV_SETUP S -",          // 202
      "RDCBINary:BMP - k",      // 203
      "LINE S -",               // 204
      "TEXT S it",              // 205
      "MODULE S ii",            // 206
      "REPMODULE Q r",          // 207
      "CHANNELSAMPPERIOD - i",  // 208
      "*REM S -",               // 209
      "TEXT S it",              // 210
      "TEXT S it",              // 211
  };
  // Must stop the test on a mismatch: the loop runs over the table's size, and a longer table
  // would read past the end of the expected list.
  ASSERT_EQ(CommandTable.size(), std::size(expected));
  for (size_t i = 0; i < CommandTable.size(); ++i)
    EXPECT_EQ(EntryOutline(CommandTable[i]), expected[i]) << "entry " << i;
}

// Compares the whole set, so it fails both when a keyword loses its last entry and when one of the
// listed ids comes into use. Either change means this list needs a deliberate update.
TEST(CommandTable, KeywordsNamedByNoEntry) {
  std::set<int> named;
  // Gathers all three levels of each entry, unused levels included. The 0 they add does no harm to
  // the result, since the search below starts at 2, after the null and the empty keyword.
  for (const CommandNode& e : CommandTable)
    for (int j = 0; j < 3; ++j) named.insert(e.Level(j));
  std::set<int> unnamed;
  for (int id = 2; id < kKeywordCount; ++id)
    if (!named.count(id)) unnamed.insert(id);
  EXPECT_EQ(unnamed, (std::set<int>{4, 29, 53, 63, 96, 165, 173}));
}

// Entries read back against the command list, one of each shape.
TEST(CommandTable, SampleEntriesAsListed) {
  struct Case {
    int index;
    const char* path;
    int params;
    uint32_t flags;
  };
  // The flags are written as bits here and compared whole, so a flag that has no letter in the
  // outline would also be noticed. A 0 means the entry both sets and answers.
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
    // An entry carries its own number, which has to agree with its place in the table.
    EXPECT_EQ(e.index, c.index);
    EXPECT_EQ(PathOf(e), c.path) << c.index;
    EXPECT_EQ(e.ParamCount(), c.params) << c.index;
    EXPECT_EQ(e.flags, c.flags) << c.index;
  }
  // The outline shows RANGE only as ffi. The limits decide which numbers are accepted, so they are
  // checked here: the first real from 0.0005 to a million, the integer from -100 to 100.
  const CommandNode& range = CommandTable[21];
  EXPECT_EQ(range.params[0].kind, FloatRange);
  EXPECT_FLOAT_EQ(range.params[0].float_min, 0.0005f);
  EXPECT_FLOAT_EQ(range.params[0].float_max, 1e6f);
  EXPECT_EQ(range.params[2].kind, IntRange);
  EXPECT_EQ(range.params[2].int_min, -100);
  EXPECT_EQ(range.params[2].int_max, 100);
  EXPECT_EQ(CommandTable[20].params[0].kind, TextParam);
  // Equals the width of a channel name in the setup block; a longer limit would let a name run
  // into its neighbour.
  EXPECT_EQ(CommandTable[20].params[0].max_length, 26u);
  EXPECT_FLOAT_EQ(CommandTable[40].params[1].float_max, 9.999e9f);
  EXPECT_EQ(CommandTable[133].params[0].limited, false);
  // Keyword lists carry no length and end in a null pointer, so counting up to it also proves that
  // the terminator is there.
  const char* const* thermo = CommandTable[30].params[0].words;
  int n = 0;
  while (thermo[n]) ++n;
  EXPECT_EQ(n, 10);
  // Index 9 is the last of the ten, so this pins the end of the list as well as its length.
  EXPECT_STREQ(thermo[9], "R");
  EXPECT_STREQ(CommandTable[136].params[0].words[1], "WAIT TRIGGER");
  // The same count up to the null: 19 words, the last at index 18. A measurement's place in this
  // list matters because MATHDEF stores it as a number.
  int kinds = 0;
  while (MeasurementKeywords[kinds]) ++kinds;
  EXPECT_EQ(kinds, 19);
  EXPECT_STREQ(MeasurementKeywords[18], "STD_DEV");
}

// The list holds ALL, ten groups of 20, K1 to K4, ten groups of 4 and LOG. J20 is thus at 10 * 20
// = 200, K4 at 204, FJ4 at 204 + 40 = 244 and LOG at 245, with the null after it. One word out of
// place would make commands act on the wrong channel.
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
  // FA1 to FA4 take 205 to 208 and FB1 is at 209, so FB3 is at 211 and its channel index is 210.
  // The lower-case word shows that case is ignored.
  EXPECT_EQ(MatchKeywordList(ChannelKeywordList.data(), "fb3") - 1, 210);
  // No subtraction here: -1 is the matcher's own answer for an unknown word. A caller has to test
  // for it before subtracting 1, because as a byte the result would be 254 and look like an index.
  EXPECT_EQ(MatchKeywordList(ChannelKeywordList.data(), "A21"), -1);
}

// Capitals in the keyword, and its digits and signs, must all be present; the lower-case tail may
// be cut off at any letter. A word may not differ within the tail or run past it, so CHAN matches
// CHannel while CHX and CHANNELS do not.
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
    // The matcher advances the position, so each case needs a fresh one. Terminator 0 means that
    // the word must end where the string ends.
    int pos = 0;
    EXPECT_EQ(MatchKeyword(c.keyword, c.word, &pos, 0) == kKeywordMatch, c.match) << c.keyword << " / " << c.word;
  }
}

TEST(KeywordMatching, PositionCountsEveryComparedCharacterAndStopsAtTheTerminator) {
  int pos = 0;
  // Four letters and the colon that ends them make 5, which is the offset of the next level's
  // word.
  EXPECT_EQ(MatchKeyword("TYPe", "TYPE:VOL", &pos, ':'), kKeywordMatch);
  EXPECT_EQ(pos, 5);
  // The position is added to, not restarted: 5 + 3 letters + 1 for the end of the string = 9. The
  // terminator is a colon, yet the end of the string also ends the word, so the last level of a
  // header needs no call of its own kind.
  EXPECT_EQ(MatchKeyword("VOLtage", "TYPE:VOL" + pos, &pos, ':'), kKeywordMatch);
  EXPECT_EQ(pos, 9);  // the header's length + 1: the whole word was consumed
  pos = 0;
  // With 0 as the terminator the colon is an ordinary character that the keyword lacks, so the
  // same header no longer matches.
  EXPECT_EQ(MatchKeyword("TYPe", "TYPE:VOL", &pos, 0), kKeywordNoMatch);
}

TEST(KeywordMatching, TimeUnitWords) {
  // Borrows the unit list of TRIG:COM:DELTA, whose words share their first letters, which makes it
  // a good test of how much of a word is required.
  const char* const* units = CommandTable[48].params[1].words;
  struct Case {
    const char* word;
    int index;
  };
  // MI reaches index 3 because the words at 0 and 1 need a third letter, C or L, and so refuse it.
  // M and H are too short for any unit, and MILLISECS is one letter longer than the full word.
  const Case cases[] = {{"MI", 3}, {"MIC", 0}, {"MIL", 1}, {"S", 2},        {"HO", 4},
                        {"M", -1}, {"H", -1},  {"min", 3}, {"MILLISEC", 1}, {"MILLISECS", -1}};
  for (const Case& c : cases) EXPECT_EQ(MatchKeywordList(units, c.word), c.index) << c.word;
}

}  // namespace
