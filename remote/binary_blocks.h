// Binary blocks of the remote link: a framed block (u32 total length, u16
// byte sum of the payload, the payload) or a raw payload, built in
// RemoteBlockBuffer and sent whole by the link's send thread; and the
// reception of a setup image that arrives through the command ring.
#pragma once
#include <cstdint>

// Ends any block transfer (before every block, and on the return to local).
void ResetBlockTransfer();
void SendBinaryBlock(const void* payload, uint32_t length);
void SendRawBlock(const void* payload, uint32_t length);
// The binary reception step, run first on every interpreter pass.
void ReceiveSetupBlock();
