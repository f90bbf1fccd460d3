// The transport of the remote command language: one raw TCP connection on
// port 23, one client at a time. The receive thread stores every byte in
// CommandRing and counts command separators; the send thread sends the reply
// text and the binary blocks that the interpreter prepares. The link and the
// interpreter meet only through the buffers, counters and flags below, each
// with one writer and one reader.
#pragma once
#include <atomic>
#include <cstdint>

#include "platform/os/sync.h"

struct TriggerCondition;

constexpr uint16_t kRemotePort = 23;
constexpr uint32_t kCommandRingSize = 50001;  // index 50,000 is followed by 0
constexpr uint32_t kRemoteReceiveSize = 8192;
// A receive of more bytes than this counts as one command, whatever it
// holds: the interpreter then runs for a binary block without a separator.
constexpr uint32_t kLargeReceiveBytes = 5000;
constexpr uint32_t kRemoteReplySize = 20001;
constexpr uint32_t kRemoteBlockSize = 50000;
constexpr int kRemoteThreadPriority = 252;
constexpr int kRemoteSendTries = 50;  // consecutive failed sends before a buffer is dropped
constexpr uint32_t kRemoteSendRetryMs = 5;

// ---- received commands (receive thread writes, interpreter reads) ----
extern uint8_t CommandRing[kCommandRingSize];
extern std::atomic<uint32_t> CommandRingWrite;  // next byte goes here (receive thread)
extern std::atomic<uint32_t> CommandRingRead;   // the interpreter reads here (background thread)
extern std::atomic<uint8_t> CommandLineFlag;    // 1 = a complete command may be waiting
// Separators (CR, LF, ";") received and not yet consumed by the interpreter.
// It saturates instead of wrapping and is never forced.
extern std::atomic<uint32_t> PendingCommandCount;

// Unread bytes of the ring, and the room left for the receiver (one slot
// stays free so that a full ring is told apart from an empty one).
uint32_t CommandRingUsed();
uint32_t CommandRingFree();
// One command consumed: the count goes down by one, never below zero.
void ConsumePendingCommand();
// Stores the bytes of one receive at CommandRingWrite (the caller made sure
// there is room) and counts every CR, LF and ";" as a command; a receive of
// more than kLargeReceiveBytes leaves the count at exactly 1.
void StoreReceivedBytes(const uint8_t* bytes, uint32_t count);
// At a change of client: the bytes of an unfinished command after the last
// separator are dropped, so they never join the next client's input.
void DropUnfinishedCommand();

// At a change of client: the receive thread hands the interpreter the end of
// the previous client's input and the new client, and stores no byte of the
// new client until the interpreter has taken the change (or a second has
// passed). The interpreter takes it first thing in its pass: the unread
// commands before that end are dropped (with their counted separators), the
// replies not yet sent are dropped, and replies go to the new client from
// then on. True when a change was taken.
bool TakeClientChange();

// ---- replies (interpreter appends, send thread sends and zeroes) ----
extern char RemoteReplyBuffer[kRemoteReplySize];
extern uint32_t RemoteReplyLength;  // reply bytes waiting, from the buffer's start
extern uint32_t RemoteReplyStart;
extern std::atomic<uint8_t> ReplyBufferFull;  // cleared when the waiting reply has gone
extern std::atomic<uint32_t> RemoteReplyPending;
// Held while a reply is appended and while the send thread takes it, so that
// no reply text is lost or sent twice.
plat::Mutex& RemoteReplyLock();

// ---- binary blocks (block senders frame, send thread sends) ----
extern uint8_t RemoteBlockBuffer[kRemoteBlockSize];
extern uint32_t RemoteBlockLength;
extern std::atomic<uint8_t> RemoteBlockPending;
extern std::atomic<uint8_t> RemoteBlockActive;
// Held while a block is framed and while it is sent.
plat::Mutex& RemoteBlockLock();

// ---- connection state ----
extern std::atomic<uint8_t> RemoteConnectRequest;  // 1 when a client connected
extern std::atomic<uint8_t> SetupReceiveActive;    // 1 while a setup image is received
// The condition that the remote condition commands edit: the start condition
// of the setup whenever the listener is opened.
extern TriggerCondition* RemoteConditionTarget;

// Starts the accept, receive and send threads (created suspended, priority
// 252, resumed) and the send event. The listener binds the host's listen
// address on the instrument port plus the host's port offset.
void StartRemoteServer();
// Wakes the send thread for a reply written into RemoteReplyBuffer.
void SignalRemoteReply();
// Wakes the send thread for a block framed in RemoteBlockBuffer.
void SignalRemoteBlock();

// ---- the host's control of the link (tests, and a clean exit) ----
// The instrument port the next StartRemoteServer listens on (23; 0 = any
// free port).
void SetRemoteInstrumentPort(uint16_t port);
// The host port being listened on, 0 while there is no listener.
uint16_t RemoteListenPort();
bool RemoteClientConnected();
// True when a client is connected and the interpreter has taken it over:
// replies now go to it.
bool RemoteClientServed();
// Ends the three threads, closes both sockets and resets the link state.
void StopRemoteServer();
// The command ring, the reply and the binary block empty, nothing pending
// (tests).
void ResetRemoteLinkState();
