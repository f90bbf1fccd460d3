#include "remote/remote_status.h"

#include "core/prefs_block.h"
#include "platform/os/sync.h"
#include "platform/os/window.h"
#include "remote/binary_blocks.h"
#include "remote/remote_link.h"
#include "settings/settings_services.h"
#include "ui/shell/app_shell.h"

std::atomic<uint8_t> RemoteActiveFlag{0};
std::atomic<uint8_t> StatusByte{0};
std::atomic<uint8_t> ServiceRequestEnable{0};
std::atomic<uint8_t> EventStatus{0};
std::atomic<uint8_t> EventStatusEnable{0};
std::atomic<uint32_t> ServiceEventWord{0};
std::atomic<uint32_t> ServiceEventEnable{0};
uint32_t ParallelPollValue = 0;
std::atomic<uint8_t> RemoteSettingsChanged{0};

namespace {

// The engine raises service events from its own threads while the
// interpreter reads and clears the registers: each change is one step under
// this lock.
plat::CriticalSection& StatusLock() {
  static plat::CriticalSection cs;
  return cs;
}

struct StatusGuard {
  StatusGuard() { StatusLock().Enter(); }
  ~StatusGuard() { StatusLock().Leave(); }
};

// Once the main window is gone no one is left to tell.
void PostMain(uintptr_t code) { static_cast<void>(plat::PostMessage(MainWindow, plat::WM_USER, code, 0)); }

// The status byte with its request-service bit set exactly when an enabled
// bit is set (under the lock).
uint8_t WithRequestService(uint8_t s) {
  if (s & ServiceRequestEnable) return static_cast<uint8_t>(s | kStatusRequestService);
  return static_cast<uint8_t>(s & ~kStatusRequestService);
}

}  // namespace

void SetStatusBits(uint8_t bits) {
  StatusGuard g;
  if ((StatusByte & bits) == bits) return;
  StatusByte |= bits;
  if (ServiceRequestEnable & bits) StatusByte |= kStatusRequestService;
}

void ClearStatusBits(uint8_t bits) {
  StatusGuard g;
  StatusByte = WithRequestService(StatusByte & static_cast<uint8_t>(~bits));
}

void SetServiceRequestEnable(uint8_t mask) {
  StatusGuard g;
  ServiceRequestEnable = mask & static_cast<uint8_t>(~kStatusRequestService);
  StatusByte = WithRequestService(StatusByte);
}

void SetEventStatusBits(uint8_t bits) {
  StatusGuard g;
  EventStatus |= bits;
  if (EventStatusEnable != 0 && bits != 0) SetStatusBits(kStatusEventSummary);
}

void RaiseServiceRequest(uint32_t events) {
  StatusGuard g;
  ServiceEventWord |= events;
  if (ServiceEventEnable != 0 && events != 0) SetStatusBits(kStatusInstrumentEvent);
}

void GoToRemote() {
  if (RemoteActiveFlag.exchange(1) == 1) return;
  PostMain(2);
}

void GoToLocal() {
  {
    plat::MutexLock lock(RemoteReplyLock());
    RemoteReplyLength = 0;
    RemoteReplyStart = 0;
  }
  ResetBlockTransfer();
  RemoteActiveFlag = 0;
  Shared(Prefs.KeyboardLock) = 0;
  PostMain(3);
}

void TakeRemoteConnectRequest() {
  if (RemoteConnectRequest.exchange(0) == 1) GoToRemote();
}

void RunRemotePendingActions() {
  TakeRemoteConnectRequest();
  if (AdjustRefreshPending.exchange(0) == 1) RefreshAdjustmentValues();
}

void ResetRemoteStatus() {
  StatusGuard g;
  RemoteActiveFlag = 0;
  StatusByte = 0;
  ServiceRequestEnable = 0;
  EventStatus = 0;
  EventStatusEnable = 0;
  ServiceEventWord = 0;
  ServiceEventEnable = 0;
  ParallelPollValue = 0;
  RemoteSettingsChanged = 0;
}
