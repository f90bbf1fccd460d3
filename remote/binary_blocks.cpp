#include "remote/binary_blocks.h"

#include <cstring>

#include "remote/remote_link.h"

void ResetBlockTransfer() {
  RemoteBlockActive = 0;
  RemoteBlockPending = 0;
}

void SendBinaryBlock(const void* payload, uint32_t length) {
  ResetBlockTransfer();
  if (length > kRemoteBlockSize - 6) length = kRemoteBlockSize - 6;
  {
    plat::MutexLock lock(RemoteBlockLock());
    const auto* p = static_cast<const uint8_t*>(payload);
    uint32_t sum = 0;
    for (uint32_t i = 0; i < length; ++i) sum += p[i];
    const uint32_t total = length + 6;
    RemoteBlockBuffer[0] = static_cast<uint8_t>(total);
    RemoteBlockBuffer[1] = static_cast<uint8_t>(total >> 8);
    RemoteBlockBuffer[2] = static_cast<uint8_t>(total >> 16);
    RemoteBlockBuffer[3] = static_cast<uint8_t>(total >> 24);
    RemoteBlockBuffer[4] = static_cast<uint8_t>(sum);
    RemoteBlockBuffer[5] = static_cast<uint8_t>(sum >> 8);
    std::memcpy(RemoteBlockBuffer + 6, p, length);
    RemoteBlockLength = total;
  }
  SignalRemoteBlock();
}

void SendRawBlock(const void* payload, uint32_t length) {
  ResetBlockTransfer();
  if (length > kRemoteBlockSize) length = kRemoteBlockSize;
  {
    plat::MutexLock lock(RemoteBlockLock());
    std::memcpy(RemoteBlockBuffer, payload, length);
    RemoteBlockLength = length;
  }
  SignalRemoteBlock();
}

// The setup-image upload is not built yet: nothing is awaited.
void ReceiveSetupBlock() {}
