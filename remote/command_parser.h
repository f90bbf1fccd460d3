// The interpreter of the remote command language: it takes the messages
// stored in CommandRing (ended by LF, CR or ";"), matches each header against
// the command table, parses and checks the parameters, calls the entry's set
// handler or builds the reply of a query, and reports errors. It runs on the
// background thread, one message per RemoteCommandStep.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

// Remote error codes.
enum RemoteError : uint8_t {
  kRemoteNoError = 0,
  kUnknownKeyword = 1,
  kUnknownArgument = 2,
  kProhibitedArgument = 3,
  kMissingArgument = 4,
  kArgumentSeparatorError = 5,
  kMessageSeparatorError = 6,
  kTooLongWord = 7,
  kStringFormatError = 8,
  kInterrogationProhibited = 9,
  kNumberOutOfRange = 10,
  kTextOutOfRange = 11,
  kMandatoryInterrogation = 12,
  kSendBufferFull = 13,
  kContextError = 14,
  kChecksumError = 15,
};

constexpr size_t kFieldSize = 100;  // a field holds at most 99 characters
constexpr size_t kMaxFieldLength = 99;
constexpr size_t kCommandEchoSize = 40;  // 39 characters and the NUL
constexpr size_t kReplyListSize = 32;
constexpr uint32_t kReplyOverflowSize = 500;

// ---- parsed values (the handlers' inputs and outputs) ----
extern char HeaderField[kFieldSize];          // the current header or parameter word
extern char ParamText[kFieldSize];            // the current quoted text parameter
extern uint32_t ParamInt[18];                 // integers and keyword-list indexes, by position
extern float ParamFloat[4];                   // reals, by position
extern uint8_t ParamIndex;                    // parameter position being parsed or printed
extern uint8_t MatchedNode;                   // index of the matched command entry
extern uint8_t PathLevel;                     // header levels the next message of the line inherits
extern char CommandEcho[kCommandEchoSize];    // first 39 characters of the current message (background only)
extern std::atomic<uint8_t> RemoteErrorCode;  // error of the current message
extern uint8_t LastRemoteError;               // error of the previous non-empty message
// Main-window message 4 (the status bar's command error) with a copy of
// CommandEcho: the interpreter goes on filling the echo with the next
// message meanwhile.
void PostRemoteCommandError();

// ---- reply ----
// Number format of the reply values: bits 0-6 a width n, bit 7 fixed-point
// reals; 0 prints no integer at all.
extern uint8_t ReplyFormat;
extern uint8_t ReplyList[kReplyListSize];  // entries whose replies form the answer
extern uint8_t ReplyListCount;
// The reply list of a list-reply entry: the one given entry.
void ReplyWithEntry(uint8_t entry);

// One interpreter pass (background cycle).
void RemoteCommandStep();
// Sets the error of the current message (a later one replaces it).
void SetRemoteError(uint8_t code);
// Appends text to the reply (folded to capitals when asked).
void AppendReplyText(const char* text, bool capitals);
// Builds the reply of the listed entries (headers by the reply rules, then
// each entry's values), ends it with LF and hands it to the link.
void BuildRemoteReply(const uint8_t* entries, int count);

// Clears the interpreter's state (start of a run; tests).
void ResetRemoteInterpreter();
