// Binary blocks of the remote link: a framed block (u32 total length, u16
// byte sum of the payload, the payload) or a raw payload, built in
// RemoteBlockBuffer and sent whole by the link's send thread; the reception
// of a setup image that arrives through the command ring; and the packets of
// the acquisition memory.
#pragma once
#include <cstdint>

constexpr uint32_t kBlockFrameSize = 6;
// The time a setup image has to arrive after "SENDSETup": 5 ms steps of the
// acquisition tick (5 s), counted down in SetupReceiveCountdown.
constexpr uint16_t kSetupReceiveTicks = 1000;
constexpr uint32_t kDefaultPacketSize = 1000;
constexpr uint32_t kPacketHeaderSize = 12;

// The unit of the memory read-out: 0 ISO, 1 NORMe, 2 PAP.
extern uint8_t RemoteReadMode;
// Set by "DEFPAcq": the packet asked for and the bytes of every packet.
extern uint32_t PacketNumber;
extern uint32_t PacketSize;

// Ends any block transfer (before every block, and on the return to local).
void ResetBlockTransfer();
void SendBinaryBlock(const void* payload, uint32_t length);
void SendRawBlock(const void* payload, uint32_t length);
// "SENDSETup": the interpreter parses no text until the image has come, the
// time-out has passed or the image was refused.
void BeginSetupReception();
// The binary reception step, run first on every interpreter pass.
void ReceiveSetupBlock();
// Builds and signals one packet of the acquisition memory (PacketNumber).
void ReadAcquisitionPacket();
// Clears the reception and packet state (tests).
void ResetBinaryBlockState();
