/*
 * Holds the vocabulary and grammar of the remote commands as constants built at compile time:
 * keyword lists, channel words and one row per command entry with its header path, parameter
 * descriptors, flags and handlers. Small helpers pack keyword ids and the parameter count into one
 * code per row, and a header keyword absent from KeywordTable stops the build. Static checks then
 * hold the finished table to the rules that code indexing it relies on. At run time two matching
 * functions compare received words with keywords, whose lowercase letters mark the part a sender
 * may leave off. A word found in a list is known by its position there, so the order of a list is
 * part of its meaning.
 */
#include "remote/command_table.h"

#include <initializer_list>

#include "remote/command_handlers.h"
#include "remote/common_commands.h"

// One buffer serves every entry declared with ReplyText(), so the text of one entry has to be in
// the reply before the next query handler writes here. It stands at namespace scope because
// kReplyItemList needs its address as a compile-time constant, although the content changes at run
// time.
char ReplyItemText[kReplyItemTextSize];

// These words have no lowercase letters, so MatchKeywordList takes them only in full and as
// spelled here, in either case: "STD" is refused for "STD_DEV". The index found is the parameter's
// value, for example 8 for "FREQ", so inserting or moving a word changes what the readers of that
// index get.
constexpr const char* const MeasurementKeywords[] = {
    "MIN",           "MAX",           "PK_PK",  "LOW",    "HIGH",    "AMPL",    "P_OVERSH",
    "N_OVERSH",      "FREQ",          "PERIOD", "R_EDGE", "F_EDGE",  "P_WIDHT", "N_WIDTH",
    "P_DUTTY_CYCLE", "N_DUTTY_CYCLE", "MEAN",   "RMS",    "STD_DEV", nullptr};

namespace {

// ---- keyword lists of the parameters ----
constexpr const char* const kOffOn[] = {"OFF", "ON", nullptr};
// The capitals keep the abbreviations apart: "MIC" gives 0, "MIL" gives 1 and "MI" gives 3,
// because only in "MIn" is the letter after MI a lowercase one. "M" alone matches none of them.
constexpr const char* const kTimeUnits[] = {"MICro", "MILlisec", "Sec", "MIn", "HOurs", nullptr};
constexpr const char* const kS1S2[] = {"S1", "S2", nullptr};
constexpr const char* const kPosNeg[] = {"POS", "NEG", nullptr};
constexpr const char* const kTempUnits[] = {"CEL", "FAR", "KEL", nullptr};
constexpr const char* const kRtdWires[] = {"W2", "W3", "W4", nullptr};
constexpr const char* const kUpDown[] = {"UP", "DOWN", nullptr};
// TEXTe is 1 and XY is 2 here, the reverse of kFtXyText. DIRECTPLOT and PAPMode use this order, so
// merging the two lists would change the index their handlers work with.
constexpr const char* const kFtTextXy[] = {"FT", "TEXTe", "XY", nullptr};
// SCREen and OUTREC use this order, with XY at 1 and TEXTe at 2.
constexpr const char* const kFtXyText[] = {"FT", "XY", "TEXTe", nullptr};
constexpr const char* const kReadUnits[] = {"ISO", "NORMe", "PAP", nullptr};
constexpr const char* const kWoutWith[] = {"WOUT", "WITH", nullptr};
constexpr const char* const kAlarmNames[] = {"A", "B", "C", "D", nullptr};
constexpr const char* const kRecorderModes[] = {"DIRect", "MEMory", "GONOgo", "FILE", "POWer", nullptr};
// "CHAN" has to be sent in full and gives 1, while "CH" and "CHA" already stand for "CHart" and
// give 3. A new page word needs capitals that no shortened form of an earlier word can cover,
// since the first match wins.
constexpr const char* const kPages[] = {"SETUP", "CHAN", "TRigger", "CHart", "SCOpe", "REPLay", nullptr};
constexpr const char* const kAlarmModes[] = {"NO", "TRigger", "RECtr", "ERRor", nullptr};
constexpr const char* const kThermocouples[] = {"J", "K", "T", "S", "B", "E", "N", "C", "L", "R", nullptr};
constexpr const char* const kCompNocomp[] = {"COMP", "NOCOMP", nullptr};
constexpr const char* const kHalfFull[] = {"HALF", "FULL", nullptr};
constexpr const char* const k2v5v[] = {"2V", "5V", nullptr};
constexpr const char* const kMathFunctions[] = {"NONe",    "UNIT", "AX",    "ABSX",  "SQRX",  "LOGX",
                                                "SQROOTX", "EXPX", "AINVX", "ADVDT", "AINTV", nullptr};
// Digits bind like capitals: "X" is not accepted for "X1", because the character left over is not
// a lowercase letter.
constexpr const char* const kCoefficients[] = {"A", "B", "C", "X1", "Y1", "X2", "Y2", "Z", "K", "D", nullptr};
constexpr const char* const kOperators[] = {"PLUS", "MINus", "MULt", "DIV", nullptr};
constexpr const char* const kOrAndDelta[] = {"OR", "AND", "DELta", nullptr};
constexpr const char* const kEdgeLevel[] = {"EDGE", "LEVEL", nullptr};
constexpr const char* const kSpeedUnits[] = {"MM_H", "MM_M", "MM_S", nullptr};
// The off word comes first, as in kOffOn, so the index works as a 0/1 flag. The same holds for
// kFulloffFullon.
constexpr const char* const kBounoffBounon[] = {"BOUNOFF", "BOUNON", nullptr};
constexpr const char* const kFulloffFullon[] = {"FULLOFF", "FULLON", nullptr};
// A capital in the middle of a word makes everything up to it mandatory: "G5F" and "G5C" are the
// shortest forms of their styles, and "G5" alone is refused here, though kGraticules has it as a
// full word.
constexpr const char* const kGridStyles[] = {"SEPLOGOFF", "SEPLOGON", "WOUT",      "G5Fine",
                                             "G5Coarse",  "G10Fine",  "G10Coarse", nullptr};
constexpr const char* const kGraticules[] = {"WOUT", "G5", "G10", "DIV", nullptr};
constexpr const char* const kFineCoarse[] = {"FIne", "COarse", nullptr};
constexpr const char* const kAbsolueRelative[] = {"ABSolue", "RELative", nullptr};
constexpr const char* const kNonameName[] = {"NOname", "NAme", nullptr};
constexpr const char* const kNonumberNumber[] = {"NOnumber", "NUmber", nullptr};
constexpr const char* const kValueForms[] = {"NO", "Value", "Range", "Scale", "MINMAX", nullptr};
constexpr const char* const kL100L200L250[] = {"L100", "L200", "L250", nullptr};
constexpr const char* const kSingleAutoSetup[] = {"SINgle", "AUTo", "SETup", nullptr};
constexpr const char* const kNoMemoryDisk[] = {"NO", "MEmory", "DISk", nullptr};
constexpr const char* const kDirectTrigManual[] = {"DIRect", "TRig", "MANual", nullptr};
constexpr const char* const kNocontCont[] = {"NOCont", "CONt", nullptr};
constexpr const char* const kNoplotPlot[] = {"NOPlot", "PLot", nullptr};
constexpr const char* const kNofileFile[] = {"NOFile", "File", nullptr};
constexpr const char* const kBinaryTexteSecure[] = {"BINary", "TEXte", "SECURE", nullptr};
constexpr const char* const kKsampleMsample[] = {"KSample", "MSample", nullptr};
constexpr const char* const kRecordModes[] = {"OFF", "ON", "TRIG", "MEMTRIG", nullptr};
// Only the query-only RECord entry uses this list, so its words serve as reply text, and the
// blanks inside them never have to be parsed as a parameter.
constexpr const char* const kRecordStates[] = {"OFF", "WAIT TRIGGER", "WAIT END", nullptr};
// ON is index 0 in this list, unlike in kOffOn where it is 1, so the index must not be read as an
// on/off flag.
constexpr const char* const kOnReboot[] = {"ON", "REBOOT", nullptr};
constexpr const char* const kNormalBisSimu[] = {"NORMAL", "BIS", "SIMU", nullptr};
// The value is the position and not the digit: "1" gives 1, but "0" gives 2 and "NAME" gives 0.
constexpr const char* const kNameOneZero[] = {"NAME", "1", "0", nullptr};
constexpr const char* const kPkHm[] = {"PK", "HM", nullptr};
constexpr const char* const kHB[] = {"H", "B", nullptr};
constexpr const char* const kGAD[] = {"G", "A", "D", nullptr};
constexpr const char* const kL1L2[] = {"L1", "L2", nullptr};

// The single-entry list of every reply-text parameter: the reply shows the
// text a query handler wrote into ReplyItemText.
constexpr const char* const kReplyItemList[] = {ReplyItemText, nullptr};

// ---- the channel words: "ALL", A1..J20, K1..K4, FA1..FJ4, "LOG" ----
struct ChannelWords {
  // Each row has room for five characters and the NUL. The longest words made here, such as "A20"
  // or "FJ4", need three.
  char text[kChannelWordCount][6] = {};
};

// Writes the prefix, then the number in decimal without leading zeros, then the NUL. Zero means no
// number at all, which is how "ALL" and "LOG" are made. The number has to stay below 100, as there
// is one tens digit: 7 gives "7", and 20 gives '2' from 20 / 10 and '0' from 20 % 10. The output
// size is not checked, so the caller's row has to be long enough.
constexpr void PutWord(char* out, const char* prefix, int number) {
  int i = 0;
  for (; prefix[i]; ++i) out[i] = prefix[i];
  if (number >= 10) out[i++] = static_cast<char>('0' + number / 10);
  if (number > 0) out[i++] = static_cast<char>('0' + number % 10);
  out[i] = 0;
}

// The order of these loops fixes the channel indexes: "ALL" is 0, A1 to J20 are 1 to 200, K1 to K4
// are 201 to 204, FA1 to FJ4 are 205 to 244, and "LOG" is 245. That makes 246 words, and
// kChannelWordCount has to agree: a smaller count makes the constant evaluation write out of
// bounds and stops the build, while a larger one would leave empty words at the end.
constexpr ChannelWords MakeChannelWords() {
  ChannelWords w;
  int n = 0;
  PutWord(w.text[n++], "ALL", 0);
  for (int module = 0; module < 10; ++module) {
    const char prefix[2] = {static_cast<char>('A' + module), 0};
    // With modules counted from 0, the index is 20 * module + input: C7 is module 2, input 7, so
    // 47.
    for (int input = 1; input <= 20; ++input) PutWord(w.text[n++], prefix, input);
  }
  for (int input = 1; input <= 4; ++input) PutWord(w.text[n++], "K", input);
  for (int module = 0; module < 10; ++module) {
    const char prefix[3] = {'F', static_cast<char>('A' + module), 0};
    // Here the index is 204 + 4 * module + input: FC2 is module 2, input 2, so 214.
    for (int input = 1; input <= 4; ++input) PutWord(w.text[n++], prefix, input);
  }
  PutWord(w.text[n], "LOG", 0);
  return w;
}

// The words need static storage of their own, because ChannelKeywordList keeps pointers into these
// rows. Built inside MakeChannelList, they would be gone when that function returns.
constexpr ChannelWords kChannelWords = MakeChannelWords();

// Turns the rows of text into the pointer list that MatchKeywordList walks, keeping each word at
// its index.
constexpr std::array<const char*, kChannelWordCount + 1> MakeChannelList() {
  std::array<const char*, kChannelWordCount + 1> a{};
  for (int i = 0; i < kChannelWordCount; ++i) a[i] = kChannelWords.text[i];
  // The extra element ends the list. MatchKeywordList gets no length and stops only at a null
  // pointer, so without it a word that matches nothing would lead the search past the array.
  a[kChannelWordCount] = nullptr;
  return a;
}

// ---- building the entries ----
constexpr bool SameText(const char* a, const char* b) {
  // Compares exactly, including case, unlike MatchKeyword. That matters because case carries
  // meaning in the keywords: "TYPe" and "TYpe" are two different texts, with "TYP" and "TY" as
  // their shortest forms, and a table row has to name the one it means.
  for (;; ++a, ++b) {
    if (*a != *b) return false;
    if (*a == 0) return true;
  }
}

// Keyword id of an exact keyword text; a text missing from the keyword table
// stops the build.
consteval uint32_t Kw(const char* text) {
  // The search starts at 1, so no keyword ever gets id 0. That leaves 0 free to mean that a path
  // has no keyword at a level.
  for (int id = 1; id < kKeywordCount; ++id)
    if (SameText(KeywordTable[id], text)) return static_cast<uint32_t>(id);
  // Reaching a throw during compile-time evaluation is an error, and consteval allows no run-time
  // call, so a misspelled header in a row is reported by the compiler and never becomes a dead
  // command.
  throw "not a keyword";
}

// Up to three keyword ids, eight bits each: level 1 in bits 0-7, level 2 in bits 8-15, level 3 in
// bits 16-23. Bits 24-31 stay clear for the parameter count that E() adds.
struct KeywordPath {
  uint32_t ids = 0;
};

// A level that is not given stays 0. Each id has to fit in eight bits, or it would spill into the
// next level: ids 5 and 9 pack to 0x0905, but an id of 256 at level 1 would read as id 1 at level
// 2.
consteval KeywordPath Path(const char* l1, const char* l2 = nullptr, const char* l3 = nullptr) {
  return KeywordPath{Kw(l1) | (l2 ? Kw(l2) << 8 : 0u) | (l3 ? Kw(l3) << 16 : 0u)};
}

// A reply item: no keyword at level 1.
consteval KeywordPath Item() { return KeywordPath{}; }

// Setting limited along with the bounds is what sets this apart from IntAny(), which leaves the
// descriptor at its defaults.
constexpr ParamDescriptor Int(int32_t lo, int32_t hi) {
  return ParamDescriptor{.kind = IntRange, .limited = true, .int_min = lo, .int_max = hi};
}

// An integer without a range check.
constexpr ParamDescriptor IntAny() { return ParamDescriptor{}; }

// Usable only in the first four parameter positions of an entry, whatever the other parameters
// are, because reals are stored by position in ParamFloat. FloatsFit() checks this for the whole
// table.
constexpr ParamDescriptor Float(float lo, float hi) {
  return ParamDescriptor{.kind = FloatRange, .limited = true, .float_min = lo, .float_max = hi};
}

// The list has to end with a null pointer and live as long as the table, since the descriptor
// keeps just the pointer.
constexpr ParamDescriptor Words(const char* const* list) { return ParamDescriptor{.kind = KeywordList, .words = list}; }

constexpr ParamDescriptor Text(uint32_t max_length) {
  return ParamDescriptor{.kind = TextParam, .max_length = max_length};
}

// Marks a value that exists only in answers. The rows that use it are all query-only reply items
// without a header keyword of their own.
constexpr ParamDescriptor ReplyValue() { return ParamDescriptor{.kind = ReplyOnly}; }

// Treats the free text as a keyword list with one word, so a reply text needs no parameter kind of
// its own; the text is index 0 of that list. The entries that use it are all query-only.
constexpr ParamDescriptor ReplyText() { return Words(kReplyItemList); }

// One parameter without a descriptor (query-only entries: the "?" goes there).
struct Undeclared {};
// Differs from an empty list in the count: kUndeclared gives one parameter position without a
// descriptor, {} gives none. The common queries such as "*IDN?" use {}, because there the question
// mark is part of the keyword and not a parameter.
constexpr Undeclared kUndeclared{};

// Collects the parameter part of a row. Neither constructor is explicit, so a row can pass
// kUndeclared or a braced list of descriptors directly to E().
struct ParamList {
  int count = 0;
  bool declared = false;
  ParamDescriptor params[kMaxDeclaredParams] = {};
  constexpr ParamList(Undeclared) : count(1) {}
  // An empty list leaves declared false, so that flag alone does not tell {} from kUndeclared; the
  // count does.
  constexpr ParamList(std::initializer_list<ParamDescriptor> list)
      : count(static_cast<int>(list.size())), declared(list.size() > 0) {
    // A row with more than kMaxDeclaredParams descriptors would write past params here. Constant
    // evaluation does not allow that, so the build stops at once.
    int i = 0;
    for (const ParamDescriptor& d : list) params[i++] = d;
  }
};

// Builds one table row from its readable parts. The index is written out in each row although it
// equals the position, so that a row can be found by number and IndexesInOrder() can compare the
// two.
constexpr CommandNode E(int index, KeywordPath path, ParamList params, uint32_t flags, RemoteHandler set,
                        RemoteHandler query) {
  CommandNode n;
  // Only eight bits are kept, so 256 would turn into 0; IndexesInOrder() would then find the
  // mismatch.
  n.index = static_cast<uint8_t>(index);
  // The count goes into the top byte above the keyword ids: ids 5 and 9 with two parameters give
  // 0x02000905. Entries with the same header but different counts therefore have different codes.
  n.code = path.ids | (static_cast<uint32_t>(params.count) << 24);
  n.declared = params.declared;
  // All slots are copied, including those past the count, which hold default descriptors. A
  // default descriptor is the same as IntAny(), so the slots alone do not show where the
  // parameters end; readers have to go by the count.
  for (int i = 0; i < kMaxDeclaredParams; ++i) n.params[i] = params.params[i];
  n.flags = flags;
  n.set = set;
  n.query = query;
  return n;
}

}  // namespace

// Has to be defined ahead of Channel(), which points into it. The indexes are those set by the
// loops of MakeChannelWords, with one null pointer after the last word.
constexpr std::array<const char*, kChannelWordCount + 1> ChannelKeywordList = MakeChannelList();

namespace {
// "ALL" (0) and "LOG" (245) are words of this list like the real inputs, so they match wherever a
// row asks for a channel. A handler for which they make no sense has to deal with them itself.
constexpr ParamDescriptor Channel() { return Words(ChannelKeywordList.data()); }
}  // namespace

// Rows are addressed by number, so a new row goes at the end; one put in the middle shifts the
// others. Several rows may share a header. Commonly one takes the set form and starts a list
// reply, and a query-only row carries the answer: RANGE takes three numbers in entry 21 and
// replies with one text from entry 22. Rows made with Item() have no header keyword and supply
// values only. A null handler means that the row has no action for that direction.
constexpr std::array<CommandNode, kCommandCount> CommandTable = {{
    E(0, Path(""), {}, kSetOnly, nullptr, nullptr),
    E(1, Path("MODE"), {Words(kRecorderModes)}, 0, OnRemoteSetMode, OnRemoteQueryMode),
    E(2, Path("FUNCtion"), {Words(kOffOn)}, 0, OnRemoteSetFunction, OnRemoteQueryFunction),
    E(3, Path("VALid"), {Channel(), Words(kOffOn)}, kListReply, OnRemoteSetValid, OnRemoteQueryValid),
    E(4, Path("VALid"), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryValidItem),
    E(5, Path("PAGe"), {Words(kPages)}, 0, OnRemoteSetPage, OnRemoteQueryPage),
    E(6, Path("ALArm"), {Words(kAlarmNames)}, kListReply, OnRemoteSetAlarm, OnRemoteQueryAlarm),
    E(7, Path("ALArm", "DEF"), {Words(kAlarmModes)}, kSetOnly, OnRemoteSetAlarmDef, nullptr),
    E(8, Path("ALArm", "DEF"), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryAlarmDefItem),
    E(9, Path("DATe"), {Int(1, 31), Int(1, 12), Int(0, 99)}, 0, OnRemoteSetDate, OnRemoteQueryDate),
    E(10, Path("HOUrs"), {Int(0, 23), Int(0, 59), Int(0, 59)}, 0, OnRemoteSetHours, OnRemoteQueryHours),
    E(11, Path("RECAll"), {Text(16)}, kSetOnly, OnRemoteSetRecall, nullptr),
    E(12, Path("STORe"), {Text(16)}, kSetOnly, OnRemoteSetStore, nullptr),
    E(13, Path("SENDSETup"), {}, kSetOnly, OnRemoteSetSendSetup, nullptr),
    E(14, Path("READSETup"), kUndeclared, kQueryOnly | kListReply, nullptr, OnRemoteQueryReadSetup),
    E(15, Item(), {ReplyValue()}, kQueryOnly, nullptr, OnRemoteQueryReadSetupItem),
    E(16, Path("CHannel"), {Channel()}, kListReply, OnRemoteSetChannel, OnRemoteQueryChannel),
    E(17, Item(), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryChannelItem),
    E(18, Path("RDC"), kUndeclared, kQueryOnly | kListReply, nullptr, OnRemoteQueryRdc),
    E(19, Item(), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryRdcItem),
    E(20, Path("NAMe"), {Text(26)}, 0, OnRemoteSetName, OnRemoteQueryName),
    E(21, Path("RANGE"), {Float(0.0005f, 1e6f), Float(-1e6f, 1e6f), Int(-100, 100)}, kListReply, OnRemoteSetRange,
      OnRemoteQueryRange),
    E(22, Path("RANGE"), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryRangeItem),
    E(23, Path("OFFAUto"), {Words(kOffOn)}, 0, OnRemoteSetOffAuto, OnRemoteQueryOffAuto),
    E(24, Path("FILter"), {Float(0.0f, 10.0f)}, 0, OnRemoteSetFilter, OnRemoteQueryFilter),
    E(25, Path("TYPe"), kUndeclared, kQueryOnly | kListReply, nullptr, OnRemoteQueryType),
    E(26, Path("TYPe", "VOLtage"), {}, kSetOnly, OnRemoteSetTypeVoltage, nullptr),
    E(27, Path("TYPe", "SHUNT"), {Float(0.0f, 1e6f)}, kSetOnly, OnRemoteSetTypeShunt, nullptr),
    E(28, Path("TYPe", "FREQ"), {}, kSetOnly, OnRemoteSetTypeFreq, nullptr),
    E(29, Path("TYPe", "PT100"), {Words(kRtdWires), Float(0.0f, 3000.0f)}, kSetOnly, OnRemoteSetTypePt100, nullptr),
    E(30, Path("TYPe", "THErmo"), {Words(kThermocouples), Words(kCompNocomp), Words(kTempUnits)}, kSetOnly,
      OnRemoteSetTypeThermo, nullptr),
    E(31, Path("TYPe", "GAUge"), {Words(kHalfFull), Words(k2v5v), Float(1.8f, 2.2f)}, kSetOnly, OnRemoteSetTypeGauge,
      nullptr),
    E(32, Path("TYPe", "COUnter"), {}, kSetOnly, OnRemoteSetTypeCounter, nullptr),
    E(33, Path("TYPe", "PWM"), {}, kSetOnly, OnRemoteSetTypePwm, nullptr),
    E(34, Path("UNIT"), {Words(kTempUnits)}, 0, OnRemoteSetUnit, OnRemoteQueryUnit),
    E(35, Path("TYPe", "PT1000"), {Words(kRtdWires), Float(0.0f, 3000.0f)}, kSetOnly, OnRemoteSetTypePt1000, nullptr),
    E(36, Path("TYPe", "RESistance"), {}, kSetOnly, OnRemoteSetTypeResistance, nullptr),
    E(37, Path("THREshold"), {Words(kS1S2), Words(kOffOn), Float(-1e6f, 1e6f)}, kListReply, OnRemoteSetThreshold,
      OnRemoteQueryThreshold),
    E(38, Path("THREshold"), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryThresholdItem),
    E(39, Path("FUNCMATH"), {Words(kMathFunctions)}, 0, OnRemoteSetFuncMath, OnRemoteQueryFuncMath),
    E(40, Path("COEFf"), {Words(kCoefficients), Float(-9.999e9f, 9.999e9f)}, kListReply, OnRemoteSetCoeff,
      OnRemoteQueryCoeff),
    E(41, Path("COEFf"), {Float(0.0005f, 1e6f), Float(-9.999e9f, 9.999e9f)}, 0, nullptr, nullptr),
    E(42, Path("COEFf"), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryCoeffItem),
    E(43, Path("UNITFunction"), {Text(6)}, 0, OnRemoteSetUnitFunction, OnRemoteQueryUnitFunction),
    E(44, Path("FUNCXY"), {Channel(), Words(kOperators), Channel()}, 0, OnRemoteSetFuncXy, OnRemoteQueryFuncXy),
    E(45, Path("TRIG", "LOG"), {Text(16)}, kSetOnly, OnRemoteSetTrigLog, nullptr),
    E(46, Path("TRIG", "CHannel"), {Channel(), Words(kS1S2), Words(kPosNeg)}, kSetOnly, OnRemoteSetTrigChannel,
      nullptr),
    E(47, Path("TRIG", "COm"), {Words(kOrAndDelta)}, kSetOnly, OnRemoteSetTrigCom, nullptr),
    E(48, Path("TRIG", "COm", "DELta"), {Int(0, 500), Words(kTimeUnits)}, kSetOnly, OnRemoteSetTrigComDelta, nullptr),
    E(49, Path("TRIG", "COm", "REset"), {}, kSetOnly, OnRemoteSetTrigComReset, nullptr),
    E(50, Path("TRIG", "COm", "ADD"), {Channel(), Words(kS1S2), Words(kPosNeg)}, kSetOnly, OnRemoteSetTrigComAdd,
      nullptr),
    E(51, Path("TRIG"), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryTrig),
    E(52, Path("DIRECTPLOT"), {Words(kFtTextXy)}, 0, OnRemoteSetDirectPlot, OnRemoteQueryDirectPlot),
    E(53, Path("TRIG", "TYPe"), {Words(kEdgeLevel)}, kSetOnly, OnRemoteSetTrigType, nullptr),
    E(54, Path("SPEed", "EXT"), {}, kSetOnly, OnRemoteSetSpeedExt, nullptr),
    E(55, Path("BASESPeed"), kUndeclared, kQueryOnly | kListReply, nullptr, OnRemoteQueryBaseSpeed),
    E(56, Path("BASESPeed", "SPEed"), {Int(1, 200), Words(kSpeedUnits)}, kSetOnly, OnRemoteSetBaseSpeedSpeed, nullptr),
    E(57, Path("BASESPeed", "NONe"), {}, kSetOnly, OnRemoteSetBaseSpeedNone, nullptr),
    E(58, Path("TEXTSpeed"), {Int(0, 500), Words(kTimeUnits)}, kListReply, OnRemoteSetTextSpeed,
      OnRemoteQueryTextSpeed),
    E(59, Path("TEXTSpeed", "EXT"), {}, kSetOnly, OnRemoteSetTextSpeedExt, nullptr),
    E(60, Path("START"), {ReplyText()}, kQueryOnly | kListReply, nullptr, OnRemoteQueryStart),
    E(61, Path("START", "MANual"), {}, kSetOnly, OnRemoteSetStartManual, nullptr),
    E(62, Path("START", "TRIG"), {}, kSetOnly, OnRemoteSetStartTrig, nullptr),
    E(63, Path("START", "WAIt"), {Int(0, 23), Int(0, 59), Int(0, 59)}, kSetOnly, OnRemoteSetStartWait,
      OnRemoteQueryStartWait),
    E(64, Path("START", "DATe"), {Int(1, 31), Int(1, 12), Int(0, 99), Int(0, 23), Int(0, 59), Int(0, 59)}, kSetOnly,
      OnRemoteSetStartDate, OnRemoteQueryStartDate),
    E(65, Path("START", "AUTO"), {}, kSetOnly, OnRemoteSetStartAuto, nullptr),
    E(66, Path("STOP"), {ReplyText()}, kQueryOnly | kListReply, nullptr, OnRemoteQueryStop),
    E(67, Path("STOP", "MANual"), {}, kSetOnly, OnRemoteSetStopManual, nullptr),
    E(68, Path("STOP", "TRIG"), {}, kSetOnly, OnRemoteSetStopTrig, nullptr),
    E(69, Path("STOP", "WAIt"), {Int(0, 23), Int(0, 59), Int(0, 59)}, kSetOnly, OnRemoteSetStopWait,
      OnRemoteQueryStopWait),
    E(70, Path("STOP", "DATe"), {Int(1, 31), Int(1, 12), Int(0, 99), Int(0, 23), Int(0, 59), Int(0, 59)}, kSetOnly,
      OnRemoteSetStopDate, OnRemoteQueryStopDate),
    E(71, Path("STOP", "LENGth"), {Int(1, 50)}, kSetOnly, OnRemoteSetStopLength, OnRemoteQueryStopLength),
    E(72, Path("STOP", "AUTO"), {}, kSetOnly, OnRemoteSetStopAuto, nullptr),
    E(73, Path("SCREen"), {Words(kFtXyText)}, 0, OnRemoteSetScreen, OnRemoteQueryScreen),
    E(74, Path("SCREen", "FT"), {Words(kBounoffBounon), Words(kFulloffFullon)}, 0, OnRemoteSetScreenFt,
      OnRemoteQueryScreenFt),
    E(75, Path("SCREen", "XY"), {Channel()}, kSetOnly, OnRemoteSetScreenXy, nullptr),
    E(76, Path("SCREen", "TIMEBase"), {Int(0, 500), Words(kTimeUnits)}, 0, OnRemoteSetScreenTimeBase,
      OnRemoteQueryScreenTimeBase),
    E(77, Path("SCREen", "RUN"), {Words(kOffOn)}, 0, OnRemoteSetScreenRun, OnRemoteQueryScreenRun),
    E(78, Path("GRID"), {Int(1, 245), Words(kGridStyles)}, 0, OnRemoteSetGrid, OnRemoteQueryGrid),
    E(79, Path("GRID", "LOG"), {Int(1, 16), Int(0, 250), Words(kUpDown)}, 0, OnRemoteSetGridLog, OnRemoteQueryGridLog),
    E(80, Path("GRID", "LENGth"), {Int(1, 245), Int(0, 250), Int(0, 250)}, kListReply, OnRemoteSetGridLength,
      OnRemoteQueryGridLength),
    E(81, Path("GRID", "LENGth"), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryGridLengthItem),
    E(82, Path("GRID", "CHannel"), {Channel(), Int(1, 245), Int(1, 8)}, 0, OnRemoteSetGridChannel,
      OnRemoteQueryGridChannel),
    E(83, Path("COLOR"), {Int(0, 100), Int(0, 100), Int(0, 100)}, 0, OnRemoteSetColor, OnRemoteQueryColor),
    E(84, Path("DEFLOG"), {Int(1, 16), Int(0, 100), Int(0, 100), Int(0, 100), Text(26)}, 0, OnRemoteSetDefLog,
      OnRemoteQueryDefLog),
    E(85, Path("GRATicule"), {Words(kGraticules), Words(kFineCoarse)}, 0, OnRemoteSetGraticule, OnRemoteQueryGraticule),
    E(86, Path("CHART", "TITle"), {Text(124)}, 0, OnRemoteSetChartTitle, OnRemoteQueryChartTitle),
    E(87, Path("CHART", "DATe"), {Words(kAbsolueRelative)}, 0, OnRemoteSetChartDate, OnRemoteQueryChartDate),
    E(88, Path("CHART", "BOUndary"), {Words(kWoutWith)}, 0, OnRemoteSetChartBoundary, OnRemoteQueryChartBoundary),
    E(89, Path("RDCBINary"), {}, kListReply, OnRemoteSetRdcBinary, OnRemoteQueryRdcBinary),
    E(90, Path("RDCBINary", "TYpe"), {Words(kNonameName), Words(kNonumberNumber), Words(kValueForms)}, 0,
      OnRemoteSetRdcBinaryType, OnRemoteQueryRdcBinaryType),
    E(91, Path("GRID", "XY"), {Words(kL100L200L250)}, 0, OnRemoteSetGridXy, OnRemoteQueryGridXy),
    E(92, Path("REARm"), {Words(kSingleAutoSetup)}, kListReply, OnRemoteSetRearm, OnRemoteQueryRearm),
    E(93, Path("REARm", "SETup"), {Int(1, 15)}, kSetOnly, OnRemoteSetRearmSetup, OnRemoteQueryRearmSetup),
    E(94, Path("SAVE"), {Words(kNoMemoryDisk)}, 0, OnRemoteSetSave, OnRemoteQuerySave),
    E(95, Path("SAVE", "MEM"), {Words(kDirectTrigManual), Words(kNocontCont)}, 0, OnRemoteSetSaveMem,
      OnRemoteQuerySaveMem),
    E(96, Path("MEMSpeed"), {Int(0, 10000), Words(kTimeUnits)}, kListReply, OnRemoteSetMemSpeed, OnRemoteQueryMemSpeed),
    E(97, Path("MEMSpeed", "EXT"), {}, kSetOnly, OnRemoteSetMemSpeedExt, nullptr),
    E(98, Path("MEMBloc"), {Int(1, 128)}, kListReply, OnRemoteSetMemBloc, OnRemoteQueryMemBloc),
    E(99, Path("MEMBloc"), {Int(1, 128), Int(1, 128)}, kListReply, nullptr, OnRemoteQueryMemBlocItem),
    E(100, Path("POSTrig"), {Int(-100, 100), Words(kOffOn)}, 0, OnRemoteSetPosTrig, OnRemoteQueryPosTrig),
    E(101, Path("MEM", "CONT"), {Words(kNoplotPlot), Words(kNofileFile)}, 0, OnRemoteSetMemCont, OnRemoteQueryMemCont),
    E(102, Path("FILE", "NAMe"), {Words(kBinaryTexteSecure), Text(12)}, 0, OnRemoteSetFileName, OnRemoteQueryFileName),
    E(103, Path("FILE", "LENGth"), {Int(0, 1000), Words(kKsampleMsample)}, 0, OnRemoteSetFileLength,
      OnRemoteQueryFileLength),
    E(104, Path("FILE", "PRETrig"), {Int(0, 1000)}, 0, OnRemoteSetFilePretrig, OnRemoteQueryFilePretrig),
    E(105, Path("RECord"), {Words(kRecordModes)}, kListReply, OnRemoteSetRecord, OnRemoteQueryRecord),
    E(106, Path("CAPtion"), {}, kSetOnly, OnRemoteSetCaption, nullptr),
    E(107, Path("WRIte"), {Text(124)}, kSetOnly, OnRemoteSetWrite, nullptr),
    E(108, Path("OUTBloc"), {Int(1, 128), Float(0.0f, 100.0f), Float(0.0f, 100.0f)}, 0, OnRemoteSetOutBloc,
      OnRemoteQueryOutBloc),
    E(109, Path("OUTREC"), {Words(kFtXyText), Int(1, 10000)}, 0, OnRemoteSetOutRec, OnRemoteQueryOutRec),
    E(110, Path("PLOTRec"), {Words(kOffOn)}, kListReply, OnRemoteSetPlotRec, OnRemoteQueryPlotRec),
    E(111, Path("PLOTRec"), {Words(kOffOn), Int(0, 100)}, kListReply, nullptr, OnRemoteQueryPlotRecItem),
    E(112, Path("KEYBlock"), {Words(kOffOn)}, kSetOnly, OnRemoteSetKeyBlock, nullptr),
    E(113, Path("READCUrren"), kUndeclared, kQueryOnly | kListReply, nullptr, OnRemoteQueryReadCurren),
    E(114, Item(), {ReplyValue()}, kQueryOnly, nullptr, OnRemoteQueryReadCurrenItem),
    E(115, Path("READCyclique"), kUndeclared, kQueryOnly | kListReply, nullptr, OnRemoteQueryReadCyclique),
    E(116, Item(), {ReplyValue()}, kQueryOnly, nullptr, OnRemoteQueryReadCycliqueItem),
    E(117, Path("READPAcq"), kUndeclared, kQueryOnly | kListReply, nullptr, OnRemoteQueryReadPacq),
    E(118, Item(), {ReplyValue()}, kQueryOnly, nullptr, OnRemoteQueryReadPacqItem),
    E(119, Path("DEFPAcq"), {Float(0.0f, 1e6f), Float(0.0f, 1e6f)}, kSetOnly, OnRemoteSetDefPacq, nullptr),
    E(120, Path("ADJust", "GAUge"), {Int(0, 204)}, kSetOnly, OnRemoteSetAdjustGauge, nullptr),
    E(121, Path("ADJust", "GAIn"), {Int(0, 204), Int(0, 20)}, kSetOnly, OnRemoteSetAdjustGain, nullptr),
    E(122, Path("ADJust", "PT100"), {Int(0, 204), Int(0, 10000)}, kSetOnly, OnRemoteSetAdjustPt100, nullptr),
    E(123, Path("ADJust", "PWM"), {Int(0, 204)}, kSetOnly, OnRemoteSetAdjustPwm, nullptr),
    E(124, Path("ADJust", "VALid"), {Int(0, 204)}, kSetOnly, OnRemoteSetAdjustValid, nullptr),
    E(125, Path("OUTSample"), {}, kSetOnly, OnRemoteSetOutSample, nullptr),
    E(126, Path("ADJust", "PT1000"), {Int(0, 204), Int(0, 10000)}, kSetOnly, OnRemoteSetAdjustPt1000, nullptr),
    E(127, Path("OUTMem"), {Int(1, 16), Words(kReadUnits), Float(0.0f, 1.6e7f), Float(0.0f, 1.6e7f)}, 0,
      OnRemoteSetOutMem, OnRemoteQueryOutMem),
    E(128, Path("READMem"), kUndeclared, kQueryOnly | kListReply, nullptr, OnRemoteQueryReadMem),
    E(129, Path("STAtus"), kUndeclared, kQueryOnly | kListReply, nullptr, OnRemoteQueryStatus),
    E(130, Item(), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryStatusItem),
    E(131, Path("ERRor"), {IntAny()}, kQueryOnly, nullptr, OnRemoteQueryError),
    E(132, Path("SRQ_ENABLE"), {Int(0, 511)}, 0, OnRemoteSetSrqEnable, OnRemoteQuerySrqEnable),
    E(133, Path("SRQ_TYPE"), {IntAny()}, kQueryOnly, nullptr, OnRemoteQuerySrqType),
    E(134, Path("RDUnit"), {Words(kReadUnits)}, 0, OnRemoteSetRdUnit, OnRemoteQueryRdUnit),
    E(135, Item(), {ReplyValue()}, kQueryOnly, nullptr, OnRemoteQueryReadMemItem),
    E(136, Path("RECord"), {Words(kRecordStates)}, kQueryOnly, nullptr, OnRemoteQueryRecordItem),
    E(137, Path("SERIal"), {Int(1, 9999)}, 0, OnRemoteSetSerial, OnRemoteQuerySerial),
    E(138, Path("SPEed", "LOGEXT"), {Float(16.0f, 5000.0f)}, kSetOnly, OnRemoteSetSpeedLogExt, nullptr),
    E(139, Path("MATH"), {Int(0, 5)}, kListReply, OnRemoteSetMath, OnRemoteQueryMath),
    E(140, Path("MATHDEF"), {Int(0, 5), Channel(), Words(MeasurementKeywords)}, kSetOnly, OnRemoteSetMathDef, nullptr),
    E(141, Item(), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryMathItem),
    E(142, Path("*IDN"), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryIdn),
    E(143, Path("*IDN?"), {}, kQueryOnly | kListReply, nullptr, OnRemoteQueryIdnQ),
    E(144, Path("*OPT"), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryOpt),
    E(145, Path("*OPT?"), {}, kQueryOnly | kListReply, nullptr, OnRemoteQueryOptQ),
    E(146, Path("*LOC"), {}, kSetOnly, OnRemoteSetLoc, nullptr),
    E(147, Path("*RST"), {}, kSetOnly, OnRemoteSetRst, nullptr),
    E(148, Path("*STB"), {Int(0, 255)}, kQueryOnly, nullptr, OnRemoteQueryStb),
    E(149, Path("*STB?"), {}, kQueryOnly | kListReply, nullptr, OnRemoteQueryStbQ),
    E(150, Path("*SRE"), {Int(0, 255)}, 0, OnRemoteSetSre, OnRemoteQuerySre),
    E(151, Path("*SRE?"), {}, kQueryOnly | kListReply, nullptr, OnRemoteQuerySreQ),
    E(152, Path("*ESR"), {Int(0, 255)}, kQueryOnly, nullptr, OnRemoteQueryEsr),
    E(153, Path("*ESR?"), {}, kQueryOnly | kListReply, nullptr, OnRemoteQueryEsrQ),
    E(154, Path("*ESE"), {Int(0, 255)}, 0, OnRemoteSetEse, OnRemoteQueryEse),
    E(155, Path("*ESE?"), {}, kQueryOnly | kListReply, nullptr, OnRemoteQueryEseQ),
    E(156, Path("*PRE"), {Float(0.0f, 65535.0f)}, 0, OnRemoteSetPre, OnRemoteQueryPre),
    E(157, Path("*PRE?"), {}, kQueryOnly | kListReply, nullptr, OnRemoteQueryPreQ),
    E(158, Path("*IST"), {Int(0, 255)}, kQueryOnly, nullptr, OnRemoteQueryIst),
    E(159, Path("*IST?"), {}, kQueryOnly | kListReply, nullptr, OnRemoteQueryIstQ),
    E(160, Path("*TST"), {IntAny()}, kQueryOnly, nullptr, OnRemoteQueryTst),
    E(161, Path("*TST?"), {}, kQueryOnly | kListReply, nullptr, OnRemoteQueryTstQ),
    E(162, Path("*OPC"), {IntAny()}, kMissingArgumentAccepted, nullptr, OnRemoteQueryOpc),
    E(163, Path("*OPC?"), {}, kQueryOnly | kListReply, nullptr, OnRemoteQueryOpcQ),
    E(164, Path("*CLS"), {}, kSetOnly, OnRemoteSetCls, nullptr),
    E(165, Path("*TRG"), {}, kSetOnly, nullptr, nullptr),
    E(166, Path("*WAI"), {}, kSetOnly, nullptr, nullptr),
    E(167, Path("UPGrade"), {Words(kOnReboot)}, kListReply, OnRemoteSetUpgrade, OnRemoteQueryUpgrade),
    E(168, Path("UPGrade"), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryUpgradeItem),
    E(169, Path("ERSTAtus"), kUndeclared, kQueryOnly | kListReply, nullptr, OnRemoteQueryErStatus),
    E(170, Item(), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryErStatusItem),
    E(171, Path("HARDcopy"), {Words(kOffOn)}, kListReply, OnRemoteSetHardcopy, OnRemoteQueryHardcopy),
    E(172, Item(), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryHardcopyItem),
    E(173, Path("TXTMarq"), {Text(124)}, kSetOnly, OnRemoteSetTxtMarq, nullptr),
    E(174, Path("MARQ"), {Int(1, 4)}, kSetOnly, OnRemoteSetMarq, nullptr),
    E(175, Path("BANC"), {Words(kNormalBisSimu)}, kSetOnly, OnRemoteSetBanc, nullptr),
    E(176, Path("FREEZe"), {Words(kOffOn)}, kSetOnly, OnRemoteSetFreeze, nullptr),
    E(177, Path("POSLOG"), {Words(kUpDown), Int(10, 250)}, kSetOnly, OnRemoteSetPosLog, nullptr),
    E(178, Path("NOMLOG"), {Int(1, 18), Words(kNameOneZero), Text(20)}, kSetOnly, OnRemoteSetNomLog, nullptr),
    E(179, Path("ENRP"), {Words(kOffOn)}, kSetOnly, OnRemoteSetEnrp, nullptr),
    E(180, Path("ENRM"), {Words(kOffOn)}, kSetOnly, OnRemoteSetEnrm, nullptr),
    E(181, Path("BLOCclav"), {Words(kOffOn)}, kSetOnly, OnRemoteSetBlocClav, nullptr),
    E(182, Path("NAMEFILE"), {Text(12)}, kSetOnly, OnRemoteSetNameFile, nullptr),
    E(183, Path("PARM"), {Words(kOffOn), Int(0, 252)}, kSetOnly, OnRemoteSetParm, nullptr),
    E(184, Path("PCOU"), {Words(kOffOn), Int(0, 252)}, kSetOnly, OnRemoteSetPcou, nullptr),
    E(185, Path("PTEX"), {Int(1, 6), Int(0, 252)}, kSetOnly, OnRemoteSetPtex, nullptr),
    E(186, Path("PLAR"), {Words(kPkHm), Int(0, 9)}, kSetOnly, OnRemoteSetPlar, nullptr),
    E(187, Path("PTOR"), {Words(kHB), Int(0, 252)}, kSetOnly, OnRemoteSetPtor, nullptr),
    E(188, Path("TX"), {Int(1, 6), Text(64)}, kSetOnly, OnRemoteSetTx, nullptr),
    E(189, Path("CO"), {Words(kGAD)}, kSetOnly, OnRemoteSetCo, nullptr),
    E(190, Path("WS"), {Words(kL1L2), Int(0, 252), Text(64)}, kSetOnly, OnRemoteSetWs, nullptr),
    E(191, Path("AR"), {}, kSetOnly, OnRemoteSetAr, nullptr),
    E(192, Path("EPAI"), {Int(0, 252)}, kSetOnly, OnRemoteSetEpai, nullptr),
    E(193, Path("INITCOUNT"), {}, kSetOnly, OnRemoteSetInitCount, nullptr),
    E(194, Path("ONOff"), {Words(kOffOn)}, 0, OnRemoteSetOnOff, OnRemoteQueryOnOff),
    E(195, Path("PAPMode"), {Words(kFtTextXy)}, 0, OnRemoteSetPapMode, OnRemoteQueryPapMode),
    E(196, Path("CALDEC"), {Float(0.0005f, 1e6f), Float(-1e6f, 1e6f)}, kListReply, OnRemoteSetCalDec,
      OnRemoteQueryCalDec),
    E(197, Path("CALDEC"), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryCalDecItem),
    E(198, Path("GRID", "LINe"), {Int(1, 18), Float(-1e6f, 1e6f), Float(-1e6f, 1e6f), Int(1, 18), Words(kOffOn)},
      kSetOnly, OnRemoteSetGridLine, nullptr),
    E(199, Path("READCyclique"), kUndeclared, kQueryOnly | kListReply, nullptr, OnRemoteQueryReadCyclique),
    E(200, Path("PRINT_Pict"), {}, kSetOnly, OnRemoteSetPrintPict, nullptr),
    E(201, Path("PRINT_BMP"), {}, kSetOnly, OnRemoteSetPrintBmp, nullptr),
    E(202, Path("ENV_SETUP"), {}, kSetOnly, OnRemoteSetEnvSetup, nullptr),
    E(203, Path("RDCBINary", "BMP"), {Words(kWoutWith)}, 0, OnRemoteSetRdcBinaryBmp, OnRemoteQueryRdcBinaryBmp),
    E(204, Path("LINE"), {}, kSetOnly, OnRemoteSetLine, nullptr),
    E(205, Path("TEXT"), {Int(0, 252), Text(124)}, kSetOnly, OnRemoteSetText, nullptr),
    E(206, Path("MODULE"), {Int(1, 9999), Int(1, 9999)}, kSetOnly, OnRemoteSetModule, nullptr),
    E(207, Path("REPMODULE"), {ReplyText()}, kQueryOnly, nullptr, OnRemoteQueryRepModule),
    E(208, Path("CHANNELSAMPPERIOD"), {Int(0, 100)}, 0, OnRemoteSetChannelSampPeriod, OnRemoteQueryChannelSampPeriod),
    E(209, Path("*REM"), {}, kSetOnly, OnRemoteSetRem, nullptr),
    E(210, Path("TEXT"), {Int(0, 252), Text(124)}, kSetOnly, OnRemoteSetText, nullptr),
    E(211, Path("TEXT"), {Int(0, 252), Text(124)}, kSetOnly, OnRemoteSetText, nullptr),

}};

namespace {

// Compares each stored index with the row's real position. If a row were dropped, E(7, ...) would
// land in slot 6 and the build would stop, instead of entry numbers quietly naming the wrong
// command.
constexpr bool IndexesInOrder() {
  for (int i = 0; i < kCommandCount; ++i)
    if (CommandTable[i].index != i) return false;
  return true;
}
static_assert(IndexesInOrder(), "every entry sits at its own index");

// A set-only entry may keep a query handler: it only fills the entry's values
// when another entry's reply list names it (its own query is refused).
constexpr bool FlagsConsistent() {
  for (const CommandNode& n : CommandTable) {
    // A set handler on a query-only entry contradicts the flag. The opposite case is left alone on
    // purpose: START:WAIt is set-only and still has a query handler.
    if ((n.flags & kQueryOnly) && n.set) return false;
    // Keeps loops that run up to ParamCount() inside the params array, FloatsFit() among them.
    if (n.ParamCount() > kMaxDeclaredParams) return false;
    // Without descriptors an entry may have no parameter or the single position of kUndeclared.
    // More would mean parameters whose kind and limits nobody gave.
    if (!n.declared && n.ParamCount() > 1) return false;
  }
  return true;
}
static_assert(FlagsConsistent(), "handlers and flags agree");

// Real parameters only ever sit at the positions ParamFloat holds.
constexpr bool FloatsFit() {
  for (const CommandNode& n : CommandTable)
    for (int i = 0; i < n.ParamCount(); ++i)
      if (n.declared && n.params[i].kind == FloatRange && i >= 4) return false;
  return true;
}
static_assert(FloatsFit(), "real parameters fit ParamFloat");

// Tests for the exact first-level keyword and one parameter. Both parts tell a reply entry from
// its query twin: "*STB" has one parameter, while "*STB?" is another keyword and has none.
constexpr bool IsCommon(uint8_t entry, const char* keyword) {
  return SameText(KeywordTable[CommandTable[entry].Level(0)], keyword) && CommandTable[entry].ParamCount() == 1;
}
// The kEntry constants are numbers kept apart from the rows, so they do not follow when rows move.
// This check ties them together: kEntryStb, for example, can only be 148, the one row with the
// keyword "*STB".
static_assert(IsCommon(kEntryIdn, "*IDN") && IsCommon(kEntryOpt, "*OPT") && IsCommon(kEntryStb, "*STB") &&
                  IsCommon(kEntrySre, "*SRE") && IsCommon(kEntryEsr, "*ESR") && IsCommon(kEntryEse, "*ESE") &&
                  IsCommon(kEntryPre, "*PRE") && IsCommon(kEntryIst, "*IST") && IsCommon(kEntryTst, "*TST"),
              "the reply entries of the common queries");
// Two rows carry the UPGrade header, so the keyword alone does not settle it. The flags do: entry
// 167 has kListReply, and entry 168, which holds the reply text, has exactly kQueryOnly.
static_assert(SameText(KeywordTable[CommandTable[kEntryUpgradeItem].Level(0)], "UPGrade") &&
                  CommandTable[kEntryUpgradeItem].flags == kQueryOnly,
              "the reply entry of the software update query");

}  // namespace

// Compares a received word with one keyword, ignoring case. The word may stop early only where the
// keyword goes on with a lowercase letter: for "TEXTe", both "TEXT" and "TEXTE" match, "TEX" and
// "TEXTES" do not. A nonzero terminator ends the word as well as NUL does; with 0 only NUL counts.
// The position pointer is always written through and must not be null.
int MatchKeyword(const char* keyword, const char* word, int* position, char terminator) {
  // Applied to both sides, since the case of a keyword letter only says whether it may be left
  // off. Digits, "_" and "*" pass unchanged.
  auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
  for (int i = 0;; ++i) {
    // Counts every character looked at, including the one that ends the word, and adds to the
    // caller's value. A match on "DEF" starting from 6 leaves 10, one past the terminator if 6 was
    // the index of the D. A failed match has moved it too, so a caller trying several keywords has
    // to restore the start value each time.
    ++*position;
    const char w = word[i];
    const char k = keyword[i];
    const bool word_ended = w == 0 || (terminator != 0 && w == terminator);
    // The end of the word is tested before the end of the keyword, so a full-length word finds k
    // at 0 and matches. Any capital, digit or sign still to come in the keyword means the word is
    // too short.
    if (word_ended) return (k == 0 || (k >= 'a' && k <= 'z')) ? kKeywordMatch : kKeywordNoMatch;
    // The keyword is used up but the word goes on. This keeps "A10" from being taken for "A1" in
    // the channel list, and it also stops the loop from reading past the keyword.
    if (k == 0) return kKeywordNoMatch;
    if (fold(k) != fold(w)) return kKeywordNoMatch;
  }
}

// Returns the index of the first keyword that matches, so where two could match the same word, the
// earlier one wins. The list has to end with a null pointer.
int MatchKeywordList(const char* const* words, const char* word) {
  for (int i = 0; words[i]; ++i) {
    // Starts afresh for each keyword and is then dropped: a list search needs only the yes or no,
    // but MatchKeyword needs somewhere to count.
    int pos = 0;
    if (MatchKeyword(words[i], word, &pos, 0) == kKeywordMatch) return i;
  }
  // No valid index is negative, so callers have to test for this before using the result as a
  // position or storing it as unsigned.
  return -1;
}
