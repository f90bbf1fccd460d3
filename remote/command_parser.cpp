#include "remote/command_parser.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/engine_locks.h"
#include "core/main_window.h"
#include "platform/os/window.h"
#include "remote/binary_blocks.h"
#include "remote/command_handlers.h"
#include "remote/command_table.h"
#include "remote/remote_link.h"
#include "remote/remote_status.h"
#include "ui/shell/app_shell.h"

char HeaderField[kFieldSize];
char ParamText[kFieldSize];
uint32_t ParamInt[18];
float ParamFloat[4];
uint8_t ParamIndex = 0;
uint8_t MatchedNode = 0;
uint8_t PathLevel = 0;
char CommandEcho[kCommandEchoSize];
std::atomic<uint8_t> RemoteErrorCode{0};
uint8_t LastRemoteError = 0;

uint8_t ReplyFormat = 3;
uint8_t ReplyList[kReplyListSize];
uint8_t ReplyListCount = 0;

namespace {

// Field reading results.
constexpr int kAtDelimiter1 = 0;
constexpr int kAtDelimiter2 = 1;
constexpr int kAtEnd = 2;
constexpr int kElsewhere = 3;

// The reader of the current message. `cur` is the character at the read
// position, 0 once the message has ended (at its separator, or where the
// received bytes stop). The read position never passes the write position
// and passes the message's separator once.
struct MessageReader {
  uint8_t cur = 0;
  bool message_end = false;  // a ";", LF or CR has been fetched
  bool line_end = false;     // an LF or CR has been fetched
  bool at_end = false;       // the reader is at or past the end of the message
  bool passed = false;       // the read position is past the separator
  uint32_t echo = 0;
};

// The interpreter's own state, cleared in one assignment.
struct InterpreterState {
  MessageReader reader;
  uint8_t path[3] = {};   // keyword ids of the last matched header, per level
  int header_result = 0;  // how the header word ended
  bool empty_message = false;
  bool text_read = false;  // a quoted text was read for the current text parameter
  uint32_t overflow = 0;   // reply characters that went past the reply buffer
};
InterpreterState g_state;
MessageReader& r = g_state.reader;
uint8_t (&g_path)[3] = g_state.path;
int& g_header_result = g_state.header_result;
bool& g_empty_message = g_state.empty_message;
bool& g_text_read = g_state.text_read;
uint32_t& g_overflow = g_state.overflow;

void Fetch() {
  const uint32_t rd = CommandRingRead.load(std::memory_order_relaxed);
  if (rd == CommandRingWrite.load(std::memory_order_acquire)) {
    r.cur = 0;
    r.message_end = false;
    return;
  }
  const uint8_t b = CommandRing[rd];
  if (r.echo < kCommandEchoSize - 1) CommandEcho[r.echo++] = static_cast<char>(b);
  if (b == '\n' || b == '\r') {
    // A CR ends the message and the line as an LF does, so that each
    // separator the link counted is one message here.
    r.cur = 0;
    r.line_end = r.message_end = true;
  } else if (b == ';') {
    r.cur = 0;
    r.message_end = true;
  } else {
    // A NUL byte (as telnet clients send after a CR) reads as a blank.
    r.cur = b == 0 ? ' ' : b;
  }
}

// Whether the unread bytes of the ring hold a command separator.
bool RingHoldsSeparator() {
  const uint32_t w = CommandRingWrite.load(std::memory_order_acquire);
  for (uint32_t rd = CommandRingRead.load(std::memory_order_relaxed); rd != w;
       rd = rd + 1 >= kCommandRingSize ? 0 : rd + 1) {
    const uint8_t b = CommandRing[rd];
    if (b == '\r' || b == '\n' || b == ';') return true;
  }
  return false;
}

// Whether a whole message (one whose separator has come) waits in the ring.
// A large receive counts as one command however many it holds: those it did
// not count are still whole in the ring. When the count has run out and one
// is there, it is counted now.
bool CountUncountedCommand() {
  if (!RingHoldsSeparator()) return false;
  uint32_t none = 0;
  PendingCommandCount.compare_exchange_strong(none, 1);
  return true;
}

void AdvanceRead() {
  const uint32_t rd = CommandRingRead.load(std::memory_order_relaxed) + 1;
  CommandRingRead.store(rd >= kCommandRingSize ? 0 : rd, std::memory_order_release);
}

// RemoteNextChar.
void Next() {
  if (r.cur != 0) {
    AdvanceRead();
    Fetch();
    if (r.cur == 0) r.at_end = true;
    return;
  }
  if (r.message_end && !r.passed) {
    AdvanceRead();
    r.passed = true;
  }
  r.at_end = true;
}

void SkipBlanks() {
  while (r.cur == ' ' || r.cur > 127) Next();
}

int FieldResult(char d1, char d2) {
  if (r.cur == 0) return kAtEnd;
  if (r.cur == static_cast<uint8_t>(d1)) return kAtDelimiter1;
  if (r.cur == static_cast<uint8_t>(d2)) return kAtDelimiter2;
  return kElsewhere;
}

// RemoteReadField: reads one field into HeaderField, or into ParamText when
// delimiter1 is the double quote.
int ReadField(char d1, char d2) {
  const bool quoted = d1 == '"';
  char* out = quoted ? ParamText : HeaderField;
  size_t n = 0;
  if (!quoted) {
    SkipBlanks();
    if (r.cur == 0 && r.message_end) Next();
  }
  if (r.at_end) {
    out[0] = 0;
    return FieldResult(d1, d2);
  }
  while (r.cur != static_cast<uint8_t>(d1) && r.cur != static_cast<uint8_t>(d2) && r.cur != 0) {
    out[n++] = static_cast<char>(r.cur);
    Next();
    if (n == kMaxFieldLength) {
      RemoteErrorCode = kTooLongWord;
      break;
    }
  }
  if (d1 != ' ' && d2 == ' ') SkipBlanks();
  const int result = FieldResult(d1, d2);
  if (r.cur != 0 || r.message_end) Next();
  out[n] = 0;
  return result;
}

// Drops the rest of the message up to and past its separator.
void DropRest() {
  while (r.cur != 0) Next();
  if (r.message_end && !r.passed) Next();
}

bool MatchHeader() {
  SkipBlanks();
  if (r.cur == ':') {
    PathLevel = 0;
    Next();
  }
  if (r.at_end) {
    g_empty_message = true;
    HeaderField[0] = 0;
    if (r.line_end) PathLevel = 0;
    g_header_result = kAtEnd;
  } else {
    g_header_result = ReadField(' ', ' ');
  }
  if (RemoteErrorCode != 0) return false;
  const int length = static_cast<int>(std::strlen(HeaderField));
  for (int e = 0; e < kSearchedCommands; ++e) {
    const CommandNode& node = CommandTable[e];
    int pos = 0;
    int levels = 0;
    bool ok = true;
    uint8_t ids[3] = {g_path[0], g_path[1], g_path[2]};
    for (int j = 0; j < 3 && ok; ++j) {
      const uint8_t id = node.Level(j);
      if (id == 0) break;
      ++levels;
      if (j < PathLevel) {
        ok = id == g_path[j];
        continue;
      }
      ok = pos <= length && MatchKeyword(KeywordTable[id], HeaderField + pos, &pos, ':') == kKeywordMatch;
      ids[j] = id;
    }
    if (ok && levels > 0 && pos == length + 1) {
      MatchedNode = static_cast<uint8_t>(e);
      for (int j = 0; j < 3; ++j) g_path[j] = ids[j];
      PathLevel = static_cast<uint8_t>(levels - 1);
      return true;
    }
  }
  return false;
}

// ReadNextParameter: reads the field of the parameter at ParamIndex.
void ReadNextParameter(const CommandNode& node) {
  const int count = node.ParamCount();
  if (ParamIndex >= count) return;
  const bool last = ParamIndex == count - 1;
  const bool text = node.declared && node.params[ParamIndex].kind == TextParam;
  if (text) {
    g_text_read = false;
    ParamText[0] = 0;
    SkipBlanks();
    if (r.cur == '?' && ParamIndex == 0) {
      ReadField(0, ' ');
      return;
    }
    HeaderField[0] = 0;
    if (ReadField('"', '\'') == kAtEnd) {
      RemoteErrorCode = kStringFormatError;  // no opening quote
      return;
    }
    if (RemoteErrorCode != 0) return;  // too long a word before any quote
    if (ParamText[0] != 0) {
      RemoteErrorCode = kStringFormatError;  // something stands before the quote
      return;
    }
    if (ReadField('"', '\'') == kAtEnd) {
      RemoteErrorCode = kStringFormatError;  // no closing quote
      return;
    }
    g_text_read = true;
    return;
  }
  if (!last) {
    if (ReadField(',', ' ') != kAtDelimiter1) RemoteErrorCode = kArgumentSeparatorError;
    return;
  }
  // Anything but blanks after the last parameter is an error.
  if (ReadField(0, ' ') != kAtEnd && RemoteErrorCode == 0) RemoteErrorCode = kMessageSeparatorError;
}

bool ParseInteger(const char* field, const ParamDescriptor& d, uint32_t* out) {
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(field, &end, 10);
  // A field that holds no number at all, or one beyond 32 bits, is refused
  // rather than taken as 0 or cut.
  if (end == field || errno == ERANGE || v < INT32_MIN || v > INT32_MAX) return false;
  if (d.limited && (v < d.int_min || v > d.int_max)) return false;
  *out = static_cast<uint32_t>(static_cast<int32_t>(v));
  return true;
}

bool ParseReal(const char* field, const ParamDescriptor& d, float* out) {
  char* end = nullptr;
  const float v = std::strtof(field, &end);
  // Not-a-number and infinities never reach a setting.
  if (end == field || !std::isfinite(v)) return false;
  if (d.limited && (v < d.float_min || v > d.float_max)) return false;
  *out = v;
  return true;
}

// ParseParameters: checks every parameter in order, then runs the set handler.
void ParseParameters(const CommandNode& node) {
  const int count = node.ParamCount();
  while (RemoteErrorCode == 0 && ParamIndex < count) {
    const int i = ParamIndex;
    const ParamDescriptor* d = node.declared ? &node.params[i] : nullptr;
    const ParamKind kind = d ? d->kind : ReplyOnly;
    if (kind != TextParam && HeaderField[0] == 0) {
      RemoteErrorCode = kMissingArgument;
      break;
    }
    switch (kind) {
      case IntRange:
        if (!ParseInteger(HeaderField, *d, &ParamInt[i])) RemoteErrorCode = kNumberOutOfRange;
        break;
      case FloatRange:
        if (i >= 4 || !ParseReal(HeaderField, *d, &ParamFloat[i])) RemoteErrorCode = kNumberOutOfRange;
        break;
      case KeywordList: {
        const int index = MatchKeywordList(d->words, HeaderField);
        if (index < 0)
          RemoteErrorCode = kUnknownArgument;
        else
          ParamInt[i] = static_cast<uint32_t>(index);
        break;
      }
      case TextParam:
        // A text that was never read (the message ended after the header)
        // is a format error, not the previous message's text.
        if (!g_text_read)
          RemoteErrorCode = kStringFormatError;
        else if (std::strlen(ParamText) > d->max_length)
          RemoteErrorCode = kTextOutOfRange;
        else if (i == count - 1) {
          SkipBlanks();
          if (r.cur != 0) RemoteErrorCode = kMessageSeparatorError;
        }
        break;
      case ReplyOnly: break;
    }
    if (RemoteErrorCode != 0) break;
    ++ParamIndex;
    ReadNextParameter(node);
  }
  if (RemoteErrorCode == 0 && node.set) node.set();
}

// ---- reply ----
void AppendChar(char c) {
  if (!ReplyBufferFull && g_overflow == 0) {
    if ((RemoteReplyLength + 2) % kRemoteReplySize == RemoteReplyStart) ReplyBufferFull = 1;
    RemoteReplyBuffer[RemoteReplyLength] = c;
    RemoteReplyLength = (RemoteReplyLength + 1) % kRemoteReplySize;
    return;
  }
  if (RemoteErrorCode != 0) return;
  if (g_overflow < kReplyOverflowSize) {
    plat::MutexLock lock(RemoteBlockLock());
    RemoteBlockBuffer[g_overflow++] = static_cast<uint8_t>(c);
  } else {
    RemoteErrorCode = kSendBufferFull;
  }
}

void AppendFormatted(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void AppendFormatted(const char* fmt, ...) {
  char buf[64];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  AppendReplyText(buf, false);
}

int ListLength(const char* const* words) {
  int n = 0;
  while (words[n]) ++n;
  return n;
}

// FormatReplyValues: the query handler fills the values, then each declared
// parameter is printed.
void FormatReplyValues(const CommandNode& e) {
  ReplyFormat = 3;
  if (e.query) e.query();
  if (!e.declared) return;
  for (int i = 0; i < e.ParamCount(); ++i) {
    if (i > 0) AppendReplyText(",", false);
    const ParamDescriptor& d = e.params[i];
    const int width = ReplyFormat & 127;
    switch (d.kind) {
      case IntRange:
        if (ReplyFormat != 0) AppendFormatted("%*d", width, static_cast<int32_t>(ParamInt[i]));
        break;
      case FloatRange: {
        const float v = i < 4 ? ParamFloat[i] : 0.0f;
        if (ReplyFormat & 0x80)
          AppendFormatted("%*.0f", width, static_cast<double>(v));
        else
          AppendFormatted("%+.3E", static_cast<double>(v));
        break;
      }
      case KeywordList: {
        const int index = static_cast<int>(ParamInt[i] & 255);
        if (index < ListLength(d.words)) AppendReplyText(d.words[index], false);
        break;
      }
      case TextParam:
        AppendReplyText("'", false);
        AppendReplyText(ParamText, false);
        AppendReplyText("'", false);
        break;
      case ReplyOnly: break;
    }
  }
}

// RemoteQueryReply: the reply of a query; a list-reply entry's handler
// chooses the entries.
void RemoteQueryReply(const CommandNode& node) {
  plat::MutexLock lock(RemoteReplyLock());
  if (node.flags & kListReply) {
    ReplyListCount = 0;
    if (node.query) node.query();
  } else {
    ReplyWithEntry(node.index);
  }
  // A handler of a listed entry may set the list again: work on a copy.
  uint8_t list[kReplyListSize];
  const int count = ReplyListCount < kReplyListSize ? ReplyListCount : static_cast<int>(kReplyListSize);
  std::memcpy(list, ReplyList, static_cast<size_t>(count));
  BuildRemoteReply(list, count);
}

void Query(const CommandNode& node) {
  RemoteErrorCode = 0;
  if (node.flags & kSetOnly)
    RemoteErrorCode = kInterrogationProhibited;
  else if (ReplyBufferFull)
    RemoteErrorCode = kSendBufferFull;
  else
    RemoteQueryReply(node);
}

// The error of the message, reported in remote state only: event status bit
// (query error for a full send buffer, command error otherwise) and
// main-window message 4 for the status bar.
void ReportError(const CommandNode* node) {
  if (RemoteActiveFlag != 1 || RemoteErrorCode == 0) return;
  if (node && (node->flags & kMissingArgumentAccepted) && RemoteErrorCode == kMissingArgument) {
    RemoteErrorCode = 0;
    return;
  }
  PathLevel = 0;
  CommandEcho[r.echo] = 0;
  SetEventStatusBits(RemoteErrorCode == kSendBufferFull ? kEventQueryError : kEventCommandError);
  PostRemoteCommandError();
}

// RemoteDispatch: one message.
void RemoteDispatch() {
  ParamIndex = 0;
  MatchedNode = 0;
  r = MessageReader{};
  g_text_read = false;
  Fetch();
  if (r.cur == 0) r.at_end = true;
  const CommandNode* node = MatchHeader() ? &CommandTable[MatchedNode] : nullptr;
  bool dropped = false;
  if (!node) {
    if (HeaderField[0] != 0 && g_header_result < kAtEnd) ReadField(' ', ' ');
    if (RemoteErrorCode == 0) RemoteErrorCode = kUnknownKeyword;
  } else if (node->ParamCount() == 0) {
    const size_t n = std::strlen(HeaderField);
    if (n > 0 && HeaderField[n - 1] == '?')
      Query(*node);
    else if (node->flags & kQueryOnly)
      RemoteErrorCode = kMandatoryInterrogation;
    else if (node->set)
      node->set();
    if (HeaderField[0] != 0 && g_header_result < kAtEnd) ReadField(' ', ' ');
  } else {
    const bool common = HeaderField[0] == '*';
    if (g_header_result == kAtEnd)
      HeaderField[0] = 0;
    else
      ReadNextParameter(*node);
    if (RemoteActiveFlag != 1 && !common) {
      dropped = true;  // local state: consumed without a word
    } else if (std::strcmp(HeaderField, "?") == 0) {
      Query(*node);
    } else if (node->flags & kQueryOnly) {
      RemoteErrorCode = kMandatoryInterrogation;
    } else if (RemoteErrorCode == 0) {
      ParseParameters(*node);
    }
  }
  if (!dropped && !r.at_end) {
    if (ReadField(' ', ' ') != kAtEnd && RemoteErrorCode == 0) RemoteErrorCode = kMessageSeparatorError;
  }
  DropRest();
  ReportError(node);
  ConsumePendingCommand();
  if (r.line_end) PathLevel = 0;
  r.line_end = false;
}

}  // namespace

// The echo goes with the message (a copy): CommandEcho is this thread's and
// the next command rewrites it, so read later by the user interface it would
// be a data race and could show another command's text.
void PostRemoteCommandError() {
  CommandEcho[kCommandEchoSize - 1] = 0;
  // Once the main window is gone no one is left to show it.
  static_cast<void>(plat::PostTextMessage(MainWindow, plat::WM_USER, kMsgRemoteCommandError, CommandEcho));
}

void SetRemoteError(uint8_t code) { RemoteErrorCode = code; }

void ReplyWithEntry(uint8_t entry) {
  ReplyList[0] = entry;
  ReplyListCount = 1;
}

void AppendReplyText(const char* text, bool capitals) {
  for (const char* p = text; *p; ++p) {
    char c = *p;
    if (capitals && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    AppendChar(c);
  }
}

void RemoteCommandStep() {
  // A new client on the link: what the previous one left unread is dropped
  // (with its unsent replies) before the new client's first command, and
  // the header path starts afresh.
  if (TakeClientChange()) {
    PathLevel = 0;
    g_empty_message = false;
    g_overflow = 0;
  }
  // A connected client puts the instrument into remote state before its
  // first command is read, also in a pass whose services could not run (the
  // channel set-up was busy): else that command would be dropped as a local one.
  TakeRemoteConnectRequest();
  // The commands change the setup as the user interface's setters do, under
  // ConfigMutex, so a thread that reads the whole setup (the REST bodies,
  // under SetupBlockHold) never meets a change half made; they changed it
  // with no lock at all.
  plat::MutexLock config(ConfigMutex, kConfigMutexWaitMs);
  ReceiveSetupBlock();
  // A message is taken only once its separator has come. The link counts a
  // receive of more than 5,000 bytes as one command whatever it holds, and a
  // message cut there ("*IDN?" and thousands of blanks, its LF still on the
  // way) was answered before it had ended.
  const bool whole = SetupReceiveActive ? PendingCommandCount.load() != 0 : CountUncountedCommand();
  if (!whole) {
    // A ring full of bytes without a single separator can never become a
    // command: it is dropped (too long word) so the link can receive again.
    if (!SetupReceiveActive && CommandRingFree() == 0) {
      CommandRingRead.store(CommandRingWrite.load());
      RemoteErrorCode = kTooLongWord;
      g_empty_message = false;
      r.echo = 0;
      ReportError(nullptr);
    }
    return;
  }
  // An empty message does nothing: a run of them is taken in one pass, so a
  // line of separators holds the link no longer than one command does.
  for (uint32_t taken = 0; taken < kCommandRingSize; ++taken) {
    // A block that the send thread has not taken yet goes out first: the
    // next message waits for a later pass, as a block it framed would reset
    // the waiting one (back-to-back block queries lost some of their blocks).
    if (RemoteBlockPending.load() != 0) return;
    if (!g_empty_message) LastRemoteError = RemoteErrorCode;
    RemoteErrorCode = 0;
    g_empty_message = false;
    if (SetupReceiveActive) return;
    RemoteDispatch();
    if (!g_empty_message || !CountUncountedCommand()) return;
  }
}

void ResetRemoteInterpreter() {
  g_state = InterpreterState{};
  PathLevel = 0;
  ParamIndex = 0;
  MatchedNode = 0;
  RemoteErrorCode = 0;
  LastRemoteError = 0;
  ReplyFormat = 3;
  ReplyListCount = 0;
  HeaderField[0] = 0;
  ParamText[0] = 0;
  std::memset(ParamInt, 0, sizeof ParamInt);
  std::memset(ParamFloat, 0, sizeof ParamFloat);
  CommandEcho[0] = 0;
}

void BuildRemoteReply(const uint8_t* list, int count) {
  plat::MutexLock lock(RemoteReplyLock());
  g_overflow = 0;
  uint8_t prev_ids[3] = {0, 0, 0};
  int prev_levels = 0;
  bool print_all = true;  // first entry, or after a "*" entry or a reply item
  for (int k = 0; k < count; ++k) {
    if (list[k] >= kCommandCount) continue;
    const CommandNode& e = CommandTable[list[k]];
    if (k > 0) AppendReplyText(";", false);
    const bool common = !e.IsReplyItem() && KeywordTable[e.Level(0)][0] == '*';
    if (!e.IsReplyItem() && !common) {
      bool printed = false;
      int levels = 0;
      for (int j = 0; j < 3; ++j) {
        const uint8_t id = e.Level(j);
        if (id == 0) break;
        ++levels;
        if (print_all || j + 1 >= prev_levels || printed || id != prev_ids[j]) {
          if (j == 0 || printed) AppendReplyText(":", false);
          AppendReplyText(KeywordTable[id], true);
          printed = true;
        }
      }
      AppendReplyText(" ", false);
      for (int j = 0; j < 3; ++j) prev_ids[j] = e.Level(j);
      prev_levels = levels;
      print_all = false;
    } else {
      print_all = true;
    }
    FormatReplyValues(e);
  }
  if (!RemoteBlockActive && g_overflow == 0) AppendReplyText("\n", false);
  if (g_overflow != 0) {
    RemoteBlockLength = g_overflow;
    RemoteBlockActive = 1;
  }
  SetStatusBits(kStatusMessageAvailable);
  SignalRemoteReply();
}

void RemoteCommandNotBuilt() {
  RemoteErrorCode = kContextError;
  ReplyItemText[0] = 0;
}
