#include "ui/system/vnc_server.h"

#include <atomic>
#include <cstring>
#include <vector>

#include "platform/os/process.h"
#include "platform/os/registry.h"
#include "remote/des.h"

char VncPassword[kVncPasswordLength + 1] = {};

namespace {

using plat::registry::Root;

// The key VNC servers decipher their stored password with.
constexpr uint8_t kDefaultVncPasswordKey[kVncPasswordLength] = {0x17, 0x52, 0x6B, 0x06, 0x23, 0x4E, 0x58, 0x07};

struct VncServerState {
  std::atomic<uint32_t> pid{0};  // the server this program started
};
VncServerState& State() {
  static VncServerState s;
  return s;
}

}  // namespace

void WipeSecret(void* buffer, uint32_t size) {
  volatile uint8_t* p = static_cast<volatile uint8_t*>(buffer);
  for (uint32_t i = 0; i < size; ++i) p[i] = 0;
}

void VncPasswordKey(uint8_t key[kVncPasswordLength]) {
  std::vector<uint8_t> stored;
  if (plat::registry::GetBinary(Root::LocalMachine, kRecorderSettingsKey, kVncPasswordKeyValue, &stored) == 0 &&
      stored.size() == kVncPasswordLength) {
    std::memcpy(key, stored.data(), kVncPasswordLength);
    WipeSecret(stored.data(), static_cast<uint32_t>(stored.size()));
    return;
  }
  std::memcpy(key, kDefaultVncPasswordKey, kVncPasswordLength);
}

void VncLoadPassword() {
  WipeSecret(VncPassword, sizeof VncPassword);
  std::vector<uint8_t> stored;
  if (plat::registry::GetBinary(Root::CurrentUser, kVncServerKey, kVncPasswordValue, &stored) != 0) return;
  uint8_t block[kVncPasswordLength] = {};
  if (!stored.empty()) {
    std::memcpy(block, stored.data(), stored.size() < sizeof block ? stored.size() : sizeof block);
    WipeSecret(stored.data(), static_cast<uint32_t>(stored.size()));
  }
  uint8_t key[kVncPasswordLength];
  VncPasswordKey(key);
  DesSetKey(key, kDesDecipher);
  DesCryptBlock(block, block);
  std::memcpy(VncPassword, block, kVncPasswordLength);
  VncPassword[kVncPasswordLength] = '\0';
  WipeSecret(block, sizeof block);
  WipeSecret(key, sizeof key);
  WipeSecret(DesKeySchedule, sizeof DesKeySchedule);
}

int VncSavePassword(const char* password) {
  uint8_t block[kVncPasswordLength] = {};
  for (int i = 0; password && i < kVncPasswordLength && password[i]; ++i) block[i] = static_cast<uint8_t>(password[i]);
  uint8_t key[kVncPasswordLength];
  VncPasswordKey(key);
  DesSetKey(key, kDesEncipher);
  DesCryptBlock(block, block);
  WipeSecret(key, sizeof key);
  WipeSecret(DesKeySchedule, sizeof DesKeySchedule);
  // The key is not created when missing.
  int result = 1;
  if (plat::registry::KeyExists(Root::CurrentUser, kVncServerKey) &&
      plat::registry::SetBinary(Root::CurrentUser, kVncServerKey, kVncPasswordValue, block, sizeof block) == 0)
    result = 0;
  WipeSecret(block, sizeof block);
  return result;
}

void VncKillServer() {
  const uint32_t pid = State().pid.exchange(0);
  if (pid) static_cast<void>(plat::TerminateProcessById(pid));  // one gone already is as good
}

void VncStartServer() {
  uint32_t pid = 0;
  if (plat::StartProcess(kVncServerProgram, u"", &pid)) State().pid.store(pid);
}

uint32_t VncServerProcessId() { return State().pid.load(); }

void ResetVncServerState() {
  State().pid.store(0);
  WipeSecret(VncPassword, sizeof VncPassword);
}
