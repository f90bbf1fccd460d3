#include "remote/network_config.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "platform/os/registry.h"
#include "platform/os/socket.h"
#include "platform/os/wlan.h"

uint8_t DhcpEnabled = 0;
uint8_t NetworkAddressBytes[12] = {};
char DhcpAddressText[kDhcpAddressTextSize] = "0";
uint8_t FtpRootOnFlash = 0;

namespace {

using plat::registry::Root;

constexpr char kTcpIpKey[] = "Comm\\AX88772B1\\Parms\\TcpIp";
constexpr char kFtpKey[] = "Comm\\ftpd";
constexpr char16_t kAdapterName[] = u"AX88772B1";

struct UsbDriver {
  const char* key;
  const char16_t* dll;
};
constexpr UsbDriver kUsbDrivers[] = {
    {"Drivers\\BuiltIn\\USBEHCI1", u"_libnvusbh.dll"},
    {"Drivers\\BuiltIn\\USBFN", u"_libnvusbf.dll"},
    {"Drivers\\BuiltIn\\USBOTG", u"libnvusbotg.dll"},
};

// Anonymous FTP users may never upload: the server's uploads need an
// authenticated user.
constexpr uint32_t kFtpAnonymousUpload = 0;

// The first text of a (multi-string) value into text, at most size - 1
// characters; empty when absent.
void ReadFirstText(const char* key, const char* name, char* text, size_t size) {
  text[0] = 0;
  std::u16string value;
  if (plat::registry::GetString(Root::LocalMachine, key, name, &value) != 0) return;
  const size_t nul = value.find(u'\0');
  if (nul != std::u16string::npos) value.resize(nul);
  plat::Utf16ToCp1252(value.c_str(), text, size);
}

// The settings' writes tell no one: a value the registry refuses (its file
// could not be written) stays as it was, which the next read shows. The
// same holds for every write below.
void WriteText(const char* key, const char* name, const char* text) {
  static_cast<void>(plat::registry::CreateKey(Root::LocalMachine, key));
  static_cast<void>(plat::registry::SetString(Root::LocalMachine, key, name, plat::Cp1252ToUtf16(text)));
}

// Four runs of digits, each stepped over with the one character after it.
void SplitAddress(const char* text, uint8_t* bytes) {
  const char* p = text;
  for (int i = 0; i < 4; ++i) {
    bytes[i] = static_cast<uint8_t>(std::atoi(p));
    while (*p >= '0' && *p <= '9') ++p;
    if (*p) ++p;
  }
}

void WriteAddressValue(const char* name, const char* text) {
  WriteText(kTcpIpKey, name, text);
  RebindAdapter();
}

}  // namespace

void ReadTcpIpValue(char* text) { ReadFirstText(kTcpIpKey, "IpAddress", text, kNetworkValueSize); }
void ReadSubnetMask(char* text) { ReadFirstText(kTcpIpKey, "SubNetMask", text, kNetworkValueSize); }
void ReadDefaultGateway(char* text) { ReadFirstText(kTcpIpKey, "DefaultGateway", text, kNetworkValueSize); }

void ReadDhcpAddress() {
  if (DhcpEnabled == 0 || DhcpAddressText[0] != '0') return;
  ReadFirstText(kTcpIpKey, "DhcpIPAddress", DhcpAddressText, kDhcpAddressTextSize);
}

void ReadEnableDhcp() {
  uint32_t value = 0;
  if (plat::registry::GetDword(Root::LocalMachine, kTcpIpKey, "EnableDHCP", &value) == 0)
    DhcpEnabled = static_cast<uint8_t>(value);
  ReadDhcpAddress();
}

void LoadNetworkSettings() {
  ReadEnableDhcp();
  char text[kNetworkValueSize];
  ReadTcpIpValue(text);
  SplitAddress(text, &NetworkAddressBytes[0]);
  ReadSubnetMask(text);
  SplitAddress(text, &NetworkAddressBytes[4]);
  ReadDefaultGateway(text);
  SplitAddress(text, &NetworkAddressBytes[8]);
}

void WriteIpAddress(const char* text) { WriteAddressValue("IpAddress", text); }
void WriteSubnetMask(const char* text) { WriteAddressValue("SubNetMask", text); }
void WriteDefaultGateway(const char* text) { WriteAddressValue("DefaultGateway", text); }

void WriteEnableDhcp() {
  static_cast<void>(plat::registry::CreateKey(Root::LocalMachine, kTcpIpKey));
  static_cast<void>(plat::registry::SetDword(Root::LocalMachine, kTcpIpKey, "EnableDHCP", DhcpEnabled));
}

int ParseDottedQuad(const char* text, uint8_t* bytes) {
  char copy[200] = {};
  int numbers[4] = {};
  std::strncpy(copy, text, sizeof copy - 1);
  int fields = 0;
  char* p = copy;
  while (*p) {
    if (*p == '.') {
      ++p;
      continue;
    }
    char* end = std::strchr(p, '.');
    if (end) *end = 0;
    const int v = std::atoi(p);
    if (v < 0 || v > 255) return -1;
    if (fields < 4) numbers[fields] = v;
    ++fields;
    p = end ? end + 1 : p + std::strlen(p);
  }
  if (fields != 4) return -1;
  if (bytes)
    for (int i = 0; i < 4; i++) bytes[i] = static_cast<uint8_t>(numbers[i]);
  return 0;
}

void RebindAdapter() { plat::net::RebindAdapter(kAdapterName); }

void SelectUsbDrivers() {
  for (const UsbDriver& d : kUsbDrivers) {
    static_cast<void>(plat::registry::CreateKey(Root::LocalMachine, d.key));
    static_cast<void>(plat::registry::SetString(Root::LocalMachine, d.key, "Dll", d.dll));
  }
}

// A root on the SD card that the user set ("card" in it) is kept as it is,
// but not an anonymous upload right found on with it: any peer could then
// write files to the card without logging in.
void ConfigureFtpServer() {
  const char* root = kFtpFlashRoot;
  if (FtpRootOnFlash != 1) {
    char current[kNetworkValueSize * 4];
    ReadFirstText(kFtpKey, "DefaultDir", current, sizeof current);
    if (std::strstr(current, "card")) {
      uint32_t upload = 0;
      if (plat::registry::GetDword(Root::LocalMachine, kFtpKey, "AllowAnonymousUpload", &upload) == 0 &&
          upload != kFtpAnonymousUpload)
        static_cast<void>(
            plat::registry::SetDword(Root::LocalMachine, kFtpKey, "AllowAnonymousUpload", kFtpAnonymousUpload));
      return;
    }
    root = kFtpCardRoot;
  } else {
    // There already, or not to be made: the server then shows an empty root.
    static_cast<void>(plat::CreateDirectory(std::string_view(kFtpFlashRoot, std::strlen(kFtpFlashRoot) - 1)));
  }
  WriteText(kFtpKey, "DefaultDir", root);
  static_cast<void>(plat::registry::SetDword(Root::LocalMachine, kFtpKey, "AllowAnonymousUpload", kFtpAnonymousUpload));
}

void NetworkCleanup() {}

void ResetNetworkConfigState() {
  DhcpEnabled = 0;
  std::memset(NetworkAddressBytes, 0, sizeof NetworkAddressBytes);
  std::strcpy(DhcpAddressText, "0");
  FtpRootOnFlash = 0;
}

bool ReadAdapterList(std::vector<plat::net::AdapterInfo>* out) {
  constexpr uint32_t kFirstBuffer = 648;
  std::vector<uint8_t> buffer(kFirstBuffer);
  uint32_t size = kFirstBuffer;
  auto* list = reinterpret_cast<plat::net::AdapterInfo*>(buffer.data());
  uint32_t r = plat::net::GetAdaptersInfo(list, &size);
  if (r == plat::net::kErrorBufferOverflow) {
    buffer.assign(size, 0);
    list = reinterpret_cast<plat::net::AdapterInfo*>(buffer.data());
    r = plat::net::GetAdaptersInfo(list, &size);
  }
  out->clear();
  if (r != 0) return false;
  out->assign(list, list + size / sizeof(plat::net::AdapterInfo));
  return true;
}
