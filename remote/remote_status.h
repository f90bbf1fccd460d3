// The remote state (local or remote operation) and the IEEE 488.2 status
// model: status byte, standard event status, service request enable and the
// instrument's service events.
#pragma once
#include <atomic>
#include <cstdint>

// 1 = remote state: commands with parameters are executed; 0 = local state.
extern std::atomic<uint8_t> RemoteActiveFlag;

// Status byte bits.
constexpr uint8_t kStatusInstrumentEvent = 1;
constexpr uint8_t kStatusMessageAvailable = 16;
constexpr uint8_t kStatusEventSummary = 32;
constexpr uint8_t kStatusRequestService = 64;
// Standard event status bits.
constexpr uint8_t kEventQueryError = 4;
constexpr uint8_t kEventCommandError = 32;
constexpr uint8_t kEventPowerOn = 128;
// Service events (ServiceEventWord).
constexpr uint32_t kServicePrintStart = 1;
constexpr uint32_t kServicePaperStop = 2;
constexpr uint32_t kServiceTextPrintEnd = 4;
constexpr uint32_t kServiceAdjustFailures = 8;
constexpr uint32_t kServiceAcquisitionStart = 32;
constexpr uint32_t kServiceAcquisitionEnd = 64;
constexpr uint32_t kServiceRecordingStart = 128;
constexpr uint32_t kServiceAdjustment = 256;

extern std::atomic<uint8_t> StatusByte;
extern std::atomic<uint8_t> ServiceRequestEnable;  // *SRE; bit 6 always 0
extern std::atomic<uint8_t> EventStatus;           // standard event status register
extern std::atomic<uint8_t> EventStatusEnable;     // *ESE
extern std::atomic<uint32_t> ServiceEventWord;     // events since the last SRQ_TYPE query
extern std::atomic<uint32_t> ServiceEventEnable;   // SRQ_ENABLE mask, 0..511
extern uint32_t ParallelPollValue;                 // *PRE
// Set by the channel commands: the status bar reloads the current page.
extern std::atomic<uint8_t> RemoteSettingsChanged;

void SetStatusBits(uint8_t bits);
void ClearStatusBits(uint8_t bits);
// "*SRE": the new mask (bit 6 dropped); the request-service bit follows it.
void SetServiceRequestEnable(uint8_t mask);
void SetEventStatusBits(uint8_t bits);
void RaiseServiceRequest(uint32_t events);

// Enter remote state (main-window message 2 when it changes).
void GoToRemote();
// Back to local state: the reply and block state are reset, the keyboard
// lock is released, main-window message 3.
void GoToLocal();
// The pending remote actions of the background services: a new connection
// enters remote state; a requested adjustment refresh runs.
void RunRemotePendingActions();
// A client that connected puts the instrument into remote state (also run
// by the command interpreter's pass before it reads a command).
void TakeRemoteConnectRequest();

// Clears the whole status model and the remote state (start of a run; tests).
void ResetRemoteStatus();
