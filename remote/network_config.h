// The wired network's settings (the USB Ethernet adapter "AX88772B1", whose
// TCP/IP values the registry keeps), the USB driver choice of the start-up and
// the FTP server's root folder. The pages show and edit the values; nothing
// here is locked: the functions run on the user-interface thread or during
// start-up.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/os/wlan.h"

constexpr uint32_t kDhcpAddressTextSize = 32;
// Address texts are read into buffers of this size (any dotted quad fits).
constexpr uint32_t kNetworkValueSize = 40;

// 1: the adapter takes its address by DHCP.
extern uint8_t DhcpEnabled;
// IP address [0..3], subnet mask [4..7], default gateway [8..11].
extern uint8_t NetworkAddressBytes[12];
// The address DHCP gave the adapter, as the pages show it; "0" at start.
extern char DhcpAddressText[kDhcpAddressTextSize];
// 1: the FTP server's root is on the internal flash (set after a factory
// reset at start-up).
extern uint8_t FtpRootOnFlash;

// The FTP root on the flash: a folder of its own, never the application
// folder (BasePath): rooted there, FTP users would reach the setup and
// calibration files and could replace the FPGA bitstream and watchdog.exe,
// which start-up loads and runs unchecked.
constexpr char kFtpFlashRoot[] = "\\FlashDisk\\FTP\\";
constexpr char kFtpCardRoot[] = "\\SD card";

// The wired adapter's name in the system's adapter list.
constexpr char kEthernetAdapter[] = "AX88772B1";
// The system's adapter list into *list: read into a first buffer of 648
// bytes, then once more at the size the system asks when that is short;
// false (and *list empty) when the list cannot be had.
bool ReadAdapterList(std::vector<plat::net::AdapterInfo>* list);

// DHCP, the DHCP address, address, mask and gateway from the registry.
void LoadNetworkSettings();
// With DHCP on and a DhcpAddressText that begins with "0": the DHCP address
// from the registry (empty when absent). A real address is kept.
void ReadDhcpAddress();
// Each into the caller's text (at least kNetworkValueSize bytes); empty when
// the value is absent.
void ReadTcpIpValue(char* text);
void ReadSubnetMask(char* text);
void ReadDefaultGateway(char* text);
// "EnableDHCP" into DhcpEnabled (unchanged when absent), then ReadDhcpAddress.
void ReadEnableDhcp();
// Each writes its dotted-quad text and rebinds the adapter. They do not
// check the text: callers check it with ParseDottedQuad first.
void WriteIpAddress(const char* text);
void WriteSubnetMask(const char* text);
void WriteDefaultGateway(const char* text);
// DhcpEnabled as "EnableDHCP"; no rebind (the address writes follow).
void WriteEnableDhcp();
// 0 for four fields of 0..255 separated by dots (empty fields skipped, a
// field without digits counts as 0), else -1. With bytes given, a valid
// text's four numbers go there (so the caller writes the address rebuilt
// from them: "192.168.001.010" is 192.168.1.10, never a text whose leading
// zeros another reader takes for octal).
int ParseDottedQuad(const char* text, uint8_t* bytes = nullptr);
// The adapter takes the new registry values.
void RebindAdapter();
// The three USB driver values (before the application start-up).
void SelectUsbDrivers();
// The FTP root and the anonymous-upload permission (the start-up settings).
void ConfigureFtpServer();
// The network module's shutdown hook: nothing to do.
void NetworkCleanup();
// Tests: the copies back to their start values.
void ResetNetworkConfigState();
