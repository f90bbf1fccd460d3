#include "remote/network_config.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "platform/os/codepage.h"
#include "platform/os/registry.h"
#include "platform/os/socket.h"
#include "support/temp_root.h"

namespace {

using plat::registry::Root;

constexpr char kTcpIp[] = "Comm\\AX88772B1\\Parms\\TcpIp";
constexpr char kFtpd[] = "Comm\\ftpd";

std::string Text(const char* key, const char* name) {
  std::u16string v;
  if (plat::registry::GetString(Root::LocalMachine, key, name, &v) != 0) return "<absent>";
  return plat::Utf16ToCp1252(v);
}
uint32_t Number(const char* key, const char* name) {
  uint32_t v = 12345;
  EXPECT_EQ(plat::registry::GetDword(Root::LocalMachine, key, name, &v), 0);
  return v;
}

class NetworkConfig : public ::testing::Test {
 protected:
  void SetUp() override { ResetNetworkConfigState(); }
  void TearDown() override { ResetNetworkConfigState(); }
  qar_test::TempRoot root_;
};

TEST(ParseDottedQuad, AcceptsFourFieldsOfABytes) {
  const struct {
    const char* text;
    int result;
  } cases[] = {
      {"192.168.0.5", 0}, {"192.168.0", -1},      {"192.168.0.256", -1},      {"1..2.3.4", 0}, {"a.b.c.d", 0},
      {"0.0.0.0", 0},     {"255.255.255.255", 0}, {"1.2.3.4.5", -1},          {"", -1},        {"...", -1},
      {".1.2.3.4.", 0},   {"10.-1.0.1", -1},      {"999999999999.1.1.1", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseDottedQuad(c.text), c.result) << '"' << c.text << '"';
  // Only the first 199 characters count.
  std::string long_text = "1.2.3.4";
  long_text.resize(199, '.');
  EXPECT_EQ(ParseDottedQuad((long_text + "5").c_str()), 0);
}

TEST_F(NetworkConfig, TheWritersStoreTheirValuesAndRebindTheAdapter) {
  // A new data root has the adapter's key without values.
  EXPECT_TRUE(plat::registry::KeyExists(Root::LocalMachine, kTcpIp));
  EXPECT_EQ(Text(kTcpIp, "IpAddress"), "<absent>");
  const uint32_t rebinds = plat::net::AdapterRebindCount();
  WriteIpAddress("10.0.0.7");
  WriteSubnetMask("255.255.255.0");
  WriteDefaultGateway("10.0.0.1");
  EXPECT_EQ(plat::net::AdapterRebindCount(), rebinds + 3);
  EXPECT_EQ(plat::net::LastRebindAdapter(), u"AX88772B1");
  DhcpEnabled = 1;
  WriteEnableDhcp();
  EXPECT_EQ(plat::net::AdapterRebindCount(), rebinds + 3) << "a DHCP change is only stored";
  EXPECT_EQ(Text(kTcpIp, "IpAddress"), "10.0.0.7");
  EXPECT_EQ(Text(kTcpIp, "SubNetMask"), "255.255.255.0");
  EXPECT_EQ(Text(kTcpIp, "DefaultGateway"), "10.0.0.1");
  EXPECT_EQ(Number(kTcpIp, "EnableDHCP"), 1u);

  // Loaded back as bytes, and as texts by the readers.
  DhcpEnabled = 0;
  EXPECT_EQ(plat::registry::SetString(Root::LocalMachine, kTcpIp, "DhcpIPAddress", u"192.168.0.20"), 0);
  LoadNetworkSettings();
  EXPECT_EQ(DhcpEnabled, 1);
  const uint8_t expect[12] = {10, 0, 0, 7, 255, 255, 255, 0, 10, 0, 0, 1};
  EXPECT_EQ(std::memcmp(NetworkAddressBytes, expect, sizeof expect), 0);
  EXPECT_STREQ(DhcpAddressText, "192.168.0.20");
  char text[kNetworkValueSize];
  ReadSubnetMask(text);
  EXPECT_STREQ(text, "255.255.255.0");
}

TEST_F(NetworkConfig, MissingAndOddValuesLoadAsZeroFields) {
  LoadNetworkSettings();
  EXPECT_EQ(DhcpEnabled, 0) << "left as it was when absent";
  for (uint8_t b : NetworkAddressBytes) EXPECT_EQ(b, 0);
  EXPECT_STREQ(DhcpAddressText, "0") << "DHCP off: not read";
  char text[kNetworkValueSize] = "stale";
  ReadTcpIpValue(text);
  EXPECT_STREQ(text, "");
  // A field without digits gives 0; the low 8 bits of a large field are kept.
  EXPECT_EQ(plat::registry::SetString(Root::LocalMachine, kTcpIp, "IpAddress", u"192..1.300"), 0);
  LoadNetworkSettings();
  const uint8_t expect[4] = {192, 0, 1, 300 & 0xff};
  EXPECT_EQ(std::memcmp(NetworkAddressBytes, expect, sizeof expect), 0);
}

TEST_F(NetworkConfig, AShownDhcpAddressIsKept) {
  DhcpEnabled = 1;
  EXPECT_EQ(plat::registry::SetDword(Root::LocalMachine, kTcpIp, "EnableDHCP", 1), 0);
  std::strcpy(DhcpAddressText, "192.168.0.20");
  EXPECT_EQ(plat::registry::SetString(Root::LocalMachine, kTcpIp, "DhcpIPAddress", u"192.168.0.99"), 0);
  ReadDhcpAddress();
  EXPECT_STREQ(DhcpAddressText, "192.168.0.20");
  // A page sets it back to a text that begins with "0": read again.
  std::strcpy(DhcpAddressText, "0.0.0.0");
  ReadDhcpAddress();
  EXPECT_STREQ(DhcpAddressText, "192.168.0.99");
}

TEST_F(NetworkConfig, UsbDriversAtStart) {
  SelectUsbDrivers();
  EXPECT_EQ(Text("Drivers\\BuiltIn\\USBEHCI1", "Dll"), "_libnvusbh.dll");
  EXPECT_EQ(Text("Drivers\\BuiltIn\\USBFN", "Dll"), "_libnvusbf.dll");
  EXPECT_EQ(Text("Drivers\\BuiltIn\\USBOTG", "Dll"), "libnvusbotg.dll");
}

TEST_F(NetworkConfig, FtpRootAndAnonymousUpload) {
  // A new root: the SD card, anonymous upload off.
  ConfigureFtpServer();
  EXPECT_EQ(Text(kFtpd, "DefaultDir"), "\\SD card");
  EXPECT_EQ(Number(kFtpd, "AllowAnonymousUpload"), 0u);

  // A root on the card is kept; the test for "card" is case-sensitive.
  EXPECT_EQ(plat::registry::SetString(Root::LocalMachine, kFtpd, "DefaultDir", u"\\SD card\\Public\\"), 0);
  ConfigureFtpServer();
  EXPECT_EQ(Text(kFtpd, "DefaultDir"), "\\SD card\\Public\\");
  EXPECT_EQ(plat::registry::SetString(Root::LocalMachine, kFtpd, "DefaultDir", u"\\SD Card"), 0);
  ConfigureFtpServer();
  EXPECT_EQ(Text(kFtpd, "DefaultDir"), "\\SD card");

  // An upload permission left on by an older configuration goes off, also
  // when the root is kept.
  EXPECT_EQ(plat::registry::SetDword(Root::LocalMachine, kFtpd, "AllowAnonymousUpload", 1), 0);
  ConfigureFtpServer();
  EXPECT_EQ(Number(kFtpd, "AllowAnonymousUpload"), 0u);

  // After a factory reset the root is on the flash, in a folder of its own:
  // never the application folder with the setup and calibration files.
  FtpRootOnFlash = 1;
  ConfigureFtpServer();
  EXPECT_EQ(Text(kFtpd, "DefaultDir"), kFtpFlashRoot);
  EXPECT_NE(Text(kFtpd, "DefaultDir"), "\\FlashDisk\\");
  EXPECT_TRUE(root_.Exists("flashdisk/FTP"));
  EXPECT_EQ(Number(kFtpd, "AllowAnonymousUpload"), 0u);
}

}  // namespace
