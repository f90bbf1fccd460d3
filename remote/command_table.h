// The remote command language as data: the keyword texts, the ordered table
// of command entries (keyword path, declared parameters, flags, set and query
// handlers) and the keyword matching rule. The parser walks this table and
// never special-cases a keyword.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

// A command handler takes no arguments: it reads the parsed parameter fields
// (ParamInt, ParamFloat, ParamText) and writes its reply values into the same
// fields, refusing by setting RemoteErrorCode.
using RemoteHandler = void (*)();

enum ParamKind : uint32_t {
  IntRange = 0,     // decimal integer, optional inclusive range
  FloatRange = 1,   // real number (single precision), optional inclusive range
  KeywordList = 2,  // one word of a null-terminated list; the value is its index
  TextParam = 3,    // quoted text with a maximum length
  ReplyOnly = 4,    // only ever replied (never parsed); prints nothing
};

struct ParamDescriptor {
  ParamKind kind = IntRange;
  bool limited = false;  // IntRange / FloatRange: the range below applies
  int32_t int_min = 0;
  int32_t int_max = 0;
  float float_min = 0.0f;
  float float_max = 0.0f;
  const char* const* words = nullptr;  // KeywordList
  uint32_t max_length = 0;             // TextParam, in characters
};

// Entry flags.
constexpr uint32_t kSetOnly = 0x01;    // a query is refused (error 9)
constexpr uint32_t kQueryOnly = 0x02;  // a set is refused (error 12)
constexpr uint32_t kListReply = 0x80;  // the query handler chooses the reply list
// A set whose argument is missing raises no error (the operation-complete
// command takes an optional argument).
constexpr uint32_t kMissingArgumentAccepted = 0x40;

constexpr int kMaxDeclaredParams = 6;

struct CommandNode {
  uint8_t index = 0;  // position in CommandTable
  // Keyword id of level 1 in bits 0-7, level 2 in 8-15, level 3 in 16-23
  // (0 = level not used); number of parameters in bits 24-31.
  uint32_t code = 0;
  // False when the entry declares no descriptor for its parameter (then any
  // word is accepted there: in practice the "?" of a query).
  bool declared = false;
  ParamDescriptor params[kMaxDeclaredParams] = {};
  uint32_t flags = 0;
  RemoteHandler set = nullptr;
  RemoteHandler query = nullptr;

  constexpr uint8_t Level(int i) const { return static_cast<uint8_t>(code >> (8 * i)); }
  constexpr int ParamCount() const { return static_cast<int>(code >> 24); }
  // A reply item: no header reaches it; it is only named in reply lists.
  constexpr bool IsReplyItem() const { return Level(0) == 0; }
};

constexpr int kKeywordCount = 174;
// Id 0 has no text, id 1 is the empty text (the empty message).
inline constexpr const char* KeywordTable[kKeywordCount] = {
    nullptr,
    "",
    "MODE",
    "FUNCtion",
    "ONOFf",
    "PAGe",
    "KEYBlock",
    "CHannel",
    "RDC",
    "NAMe",
    "TYPe",
    "VOLtage",
    "SHUNT",
    "FREQ",
    "PT100",
    "THErmo",
    "GAUge",
    "COUnter",
    "UNIT",
    "PT1000",
    "RESistance",
    "MODULE",
    "REPMODULE",
    "RANGE",
    "FILter",
    "THREshold",
    "FUNCMATH",
    "COEFf",
    "UNITFunction",
    "Mes_COEF_DT",
    "FUNCXY",
    "ALArm",
    "DEF",
    "DATe",
    "HOUrs",
    "RECAll",
    "STORe",
    "SENDSETup",
    "TRIG",
    "LOG",
    "COm",
    "DELta",
    "REset",
    "ADD",
    "DIRECTPLOT",
    "SPEed",
    "EXT",
    "BASESPeed",
    "NONe",
    "TEXTSpeed",
    "GRID",
    "LENGth",
    "COLOR",
    "LOGCOLOR",
    "START",
    "STOP",
    "MANual",
    "WAIt",
    "AUTO",
    "DEFLOG",
    "SCREen",
    "XY",
    "FT",
    "TEXTe",
    "TIMEBase",
    "RUN",
    "TYpe",
    "GRATicule",
    "CHART",
    "TITle",
    "BOUndary",
    "RDCBINary",
    "REARm",
    "SETup",
    "SAVE",
    "MEM",
    "CONT",
    "MEMSpeed",
    "MEMBloc",
    "POSTrig",
    "RECord",
    "CAPtion",
    "WRIte",
    "FILE",
    "OUTBloc",
    "OUTREC",
    "PLOTRec",
    "READSETup",
    "READPAcq",
    "READCUrren",
    "READCyclique",
    "VALid",
    "DEFPAcq",
    "PRETrig",
    "ADJust",
    "GAIn",
    "SENsor",
    "STAtus",
    "PWM",
    "ERRor",
    "SRQ_ENABLE",
    "SRQ_TYPE",
    "SERIal",
    "OFFAUto",
    "OUTSample",
    "OUTMem",
    "READMem",
    "RDUnit",
    "MATH",
    "MATHDEF",
    "*RST",
    "*IDN",
    "*IDN?",
    "*OPT",
    "*OPT?",
    "*LOC",
    "*REM",
    "*STB",
    "*STB?",
    "*SRE",
    "*SRE?",
    "*ESR",
    "*ESR?",
    "*ESE",
    "*CLS",
    "*ESE?",
    "*PRE",
    "*PRE?",
    "*IST",
    "*IST?",
    "*TST",
    "*TST?",
    "*WAI",
    "*OPC",
    "*OPC?",
    "*TRG",
    "UPGrade",
    "ERSTAtus",
    "HARDcopy",
    "TXTMarq",
    "MARQ",
    "BANC",
    "FREEZe",
    "POSLOG",
    "NOMLOG",
    "ENRP",
    "ENRM",
    "BLOCclav",
    "NAMEFILE",
    "PARM",
    "PCOU",
    "PTEX",
    "PLAR",
    "PTOR",
    "TX",
    "CO",
    "WS",
    "AR",
    "EPAI",
    "INITCOUNT",
    "CALDEC",
    "PAPMode",
    "ONOff",
    "LINe",
    "LOGEXT",
    "TypGra",
    "PRINT_Pict",
    "PRINT_BMP",
    "ENV_SETUP",
    "BMP",
    "LINE",
    "TEXT",
    "CHANNELSAMPPERIOD",
    "VIDE",
};

// The command table in lookup order. Headers are matched against entries
// 0..kSearchedCommands-1; the first match wins.
constexpr int kCommandCount = 212;
constexpr int kSearchedCommands = 211;
extern const std::array<CommandNode, kCommandCount> CommandTable;

// "ALL", the 244 channel labels in channel order, "LOG", then null: list
// index 0 = all channels, c + 1 = channel c, 245 = the logic channels.
constexpr int kChannelWordCount = 246;
extern const std::array<const char*, kChannelWordCount + 1> ChannelKeywordList;
// The measurement kinds of the automatic measurements, in kind order.
extern const char* const MeasurementKeywords[];

// Reply text of the reply-item entries: a query handler writes its text here
// and sets the parameter value to 0.
constexpr size_t kReplyItemTextSize = 10000;
extern char ReplyItemText[kReplyItemTextSize];

// Keyword matching results.
constexpr int kKeywordMatch = 0;
constexpr int kKeywordNoMatch = 49;

// Matches a word against a keyword (capitals required, lower-case tail
// optional, letters compared without regard to case). The word ends at NUL
// or at terminator (when not 0). Every compared character, the final one
// included, advances *position by one.
int MatchKeyword(const char* keyword, const char* word, int* position, char terminator);

// Index of the first list text that word matches, or -1.
int MatchKeywordList(const char* const* words, const char* word);
