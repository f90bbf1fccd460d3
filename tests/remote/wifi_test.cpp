// The Wi-Fi back end on the simulated WLAN service: the start-up with and
// without an adapter, the profile and record handed to the connection
// manager (the profile read back by Python's XML parser), the last-SSID
// file, the replacement of an older configuration, the joins that succeed
// and fail, and the state of the current connection.
#include "remote/wifi.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/hw/instrument.h"
#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "platform/os/registry.h"
#include "platform/os/thread.h"
#include "support/peer_process.h"
#include "support/temp_root.h"
#include "ui/system/system_pages.h"

namespace {

namespace wlan = plat::wlan;

// Each network line is SSID, signal quality, authentication, cipher and pass phrase. The second
// network carries XML markup signs in its name and key; the open one keeps its last semicolon
// before an empty pass phrase. The tests rely on these keys and on Lab's quality of 80.
constexpr char kAir[] =
    "wifi = present\n"
    "wifi.1 = Lab; 80; WPA2PSK; AES; correct horse\n"
    "wifi.2 = a<b&c; 40; WPAPSK; TKIP; s3cret&<key>\n"
    "wifi.3 = Cafe; 20; open; none;\n";

// Copies the four bytes instead of casting the pointer, so the offset need not be aligned. The
// caller keeps at + 4 within the record; nothing is checked here.
uint32_t U32(const std::vector<uint8_t>& r, size_t at) {
  uint32_t v;
  std::memcpy(&v, r.data() + at, 4);
  return v;
}

// Every test starts with the networks of kAir fitted and the Wi-Fi state reset, and leaves an
// empty hardware description behind. The virtual clock lets a test step over the join time without
// waiting for it.
class WifiBackEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::ClearThreadLog();
    Fit(kAir);
    ResetWifiState();
    ResetWifiWindowState();
  }
  void TearDown() override {
    ResetWifiState();
    ResetWifiWindowState();
    Fit("");
  }
  // A failed ASSERT only leaves this function: from SetUp it keeps the test body from running, but
  // a test that calls Fit itself goes on.
  static void Fit(const char* hardware) {
    std::string error;
    ASSERT_TRUE(plat::hw::ConfigureFromText(hardware, {}, &error)) << error;
  }
  // The profile as Python's XML parser reads it.
  std::string PythonReads(const std::u16string& xml) {
    const std::string path = root_.Host("profile.xml");
    std::ofstream f(path, std::ios::binary);
    // Writes each UTF-16 unit low byte first, whatever the host's byte order, and puts no byte
    // order mark in front.
    for (char16_t c : xml) f.put(static_cast<char>(c & 0xFF)).put(static_cast<char>(c >> 8));
    // The file is closed before Python starts, or the end of the profile could still sit in the
    // stream's buffer.
    f.close();
    return qar_test::RunProcess(qar_test::PythonPeer("wlan_profile.py") + " " + path);
  }
  // The key comes second here but fourth in WifiConnectProfile. All four texts have the same type,
  // so the compiler would not notice two of them swapped.
  static uint32_t Connect(const char16_t* ssid, const char16_t* key, uint8_t ad_hoc = 0,
                          const char16_t* auth = u"WPA2PSK", const char16_t* cipher = u"AES") {
    return WifiConnectProfile(ssid, auth, cipher, key, ad_hoc);
  }
  // The log keeps threads from earlier starts, so it has to be cleared before the start that is
  // being examined.
  static bool HasServiceThread() {
    for (const auto& t : plat::ThreadLog())
      if (t.name == "WlanServiceThread") return true;
    return false;
  }

  qar_test::TempRoot root_;
  qar_test::VirtualClock clock_;
};

TEST_F(WifiBackEnd, TheStartUpFindsTheFittedAdapterOrNone) {
  // Old texts are put in first, to show that the start-up empties them.
  std::strcpy(WifiSsidText, "old");
  std::strcpy(WifiPasswordText, "old pass");
  EXPECT_EQ(InitWlan(), 0u);
  EXPECT_EQ(WifiAdapterPresent, 1);
  ASSERT_NE(WlanInterfaceList, nullptr);
  EXPECT_EQ(WlanInterfaceList->size(), 1u);
  EXPECT_TRUE(HasServiceThread());
  EXPECT_EQ(WifiSsidText[0], 0);
  EXPECT_EQ(WifiPasswordText[0], 0);

  ResetWifiState();
  // Without this the service thread of the first start would still be in the log and the last
  // check would fail.
  plat::ClearThreadLog();
  Fit("wifi = absent\n");
  // A missing adapter is no error: the start-up still returns 0, and WifiAdapterPresent tells the
  // difference.
  EXPECT_EQ(InitWlan(), 0u);
  EXPECT_EQ(WifiAdapterPresent, 0);
  EXPECT_FALSE(HasServiceThread());  // no registration
}

TEST_F(WifiBackEnd, TheProfileIsTheTemplatesAndPythonReadsIt) {
  ASSERT_EQ(InitWlan(), 0u);
  EXPECT_EQ(Connect(u"Lab", u"correct horse"), 0u);
  const std::u16string xml = wlan::LastProfileXml();
  // The first 30 characters are the 21 of the declaration, CR LF, six spaces and the next tag's
  // opening sign. The text is compared directly because the parsed result would not show a change
  // of line ends or indentation.
  EXPECT_EQ(plat::Utf16ToUtf8(xml.substr(0, 30)), "<?xml version=\"1.0\"?>\r\n      <");
  EXPECT_NE(xml.find(u"\r\n        <name>Lab</name>\r\n        <SSIDConfig>\r\n          <SSID>"),
            std::u16string::npos);
  EXPECT_EQ(PythonReads(xml),
            "root={http://www.microsoft.com/networking/WLAN/profile/v1}WLANProfile\n"
            "name=Lab\n"
            "SSIDConfig/SSID/name=Lab\n"
            "SSIDConfig/nonBroadcast=true\n"
            "connectionType=ESS\n"
            "connectionMode=manual\n"
            "MSM/security/authEncryption/authentication=WPA2PSK\n"
            "MSM/security/authEncryption/encryption=AES\n"
            "MSM/security/authEncryption/useOneX=false\n"
            "MSM/security/sharedKey/keyType=passPhrase\n"
            "MSM/security/sharedKey/protected=false\n"
            "MSM/security/sharedKey/keyMaterial=correct horse\n");
  EXPECT_EQ(root_.Read("flashdisk/wifibis.txt"), "Lab\n");

  // The ad hoc flag changes two elements: the connection type becomes IBSS and nonBroadcast turns
  // false.
  Connect(u"Lab", u"correct horse", 1);
  const std::string adhoc = PythonReads(wlan::LastProfileXml());
  EXPECT_NE(adhoc.find("SSIDConfig/nonBroadcast=false\n"), std::string::npos) << adhoc;
  EXPECT_NE(adhoc.find("connectionType=IBSS\n"), std::string::npos) << adhoc;
}

// The markup signs have to be escaped in the profile for the parser to give them back, while the
// last-SSID file holds the name as plain text.
TEST_F(WifiBackEnd, AnSsidAndAPassPhraseWithMarkupSignsRoundTrip) {
  ASSERT_EQ(InitWlan(), 0u);
  Connect(u"a<b&c", u"s3cret&<key>", 0, u"WPAPSK", u"TKIP");
  const std::string read = PythonReads(wlan::LastProfileXml());
  // The leading line feed ties the match to a whole line; without it "name=" would also match the
  // end of the SSIDConfig/SSID/name line.
  EXPECT_NE(read.find("\nname=a<b&c\n"), std::string::npos) << read;
  EXPECT_NE(read.find("\nSSIDConfig/SSID/name=a<b&c\n"), std::string::npos) << read;
  EXPECT_NE(read.find("\nMSM/security/sharedKey/keyMaterial=s3cret&<key>\n"), std::string::npos) << read;
  EXPECT_EQ(root_.Read("flashdisk/wifibis.txt"), "a<b&c\n");
  // The service took the profile and joins the network with that key.
  plat::AdvanceClock(wlan::kConnectMs + 100);
  EXPECT_TRUE(wlan::Connected());
  EXPECT_EQ(wlan::ConnectedSsid(), "a<b&c");
}

TEST_F(WifiBackEnd, TheRecordCarriesItsValuesAtTheirOffsets) {
  ASSERT_EQ(InitWlan(), 0u);
  Connect(u"Lab", u"correct horse");
  const std::vector<uint8_t> r = wlan::LastConfigRecord();
  // The profile is counted in bytes with its closing zero: 30 characters would make (30 + 1) * 2 =
  // 62.
  const uint32_t xml_bytes = static_cast<uint32_t>((wlan::LastProfileXml().size() + 1) * 2);
  ASSERT_EQ(r.size(), 348u + xml_bytes);
  EXPECT_EQ(U32(r, 0), 1u);
  EXPECT_TRUE(std::equal(wlan::kWifiConnectionType.begin(), wlan::kWifiConnectionType.end(), r.begin() + 260));
  // {8568B401-858E-4B7B-B3DF-0FD4927F131B} as the platform stores a GUID.
  EXPECT_EQ(U32(r, 260), 0x8568B401u);
  EXPECT_EQ(U32(r, 288), 1u);
  EXPECT_EQ(U32(r, 308), 1u);
  // This length counts from offset 316 to the end of the record: 32 more header bytes, up to 348,
  // and then the profile.
  EXPECT_EQ(U32(r, 312), xml_bytes + 32);
  EXPECT_EQ(U32(r, 316), 1u);
  EXPECT_EQ(U32(r, 320), 1u);
  EXPECT_TRUE(
      std::equal(WlanInterfaceList->front().guid.begin(), WlanInterfaceList->front().guid.end(), r.begin() + 324));
  EXPECT_EQ(U32(r, 340), xml_bytes);
  EXPECT_EQ(U32(r, 344), xml_bytes);
  EXPECT_EQ(r[r.size() - 1], 0);
  EXPECT_EQ(r[r.size() - 2], 0);
  // Every other byte of the header is 0.
  for (size_t i = 0; i < 348; i++) {
    // These ranges are the 64 header bytes compared by value above; the other 284 must be zero, so
    // a value written at a wrong offset is caught too.
    const bool field = i < 4 || (i >= 260 && i < 276) || (i >= 288 && i < 292) || (i >= 308 && i < 348);
    if (!field) {
      ASSERT_EQ(r[i], 0) << "byte " << i;
    }
  }
}

TEST_F(WifiBackEnd, ASecondConnectDeletesTheOlderConfigurationFirst) {
  ASSERT_EQ(InitWlan(), 0u);
  Connect(u"Lab", u"wrong");
  Connect(u"Lab", u"correct horse");
  // The first connect finds nothing to delete. The second removes the entry before adding it again
  // under the same name, which leaves a single key in the registry.
  EXPECT_EQ(wlan::ConnectionManagerLog(),
            (std::vector<std::string>{"add Lab", "acquire Lab", "delete Lab", "add Lab", "acquire Lab"}));
  EXPECT_EQ(plat::registry::SubKeys(plat::registry::Root::LocalMachine, "Comm\\Connmgr\\Settings\\Connections"),
            std::vector<std::string>{"Lab"});
}

TEST_F(WifiBackEnd, AJoinNeedsTheNetworksPassPhrase) {
  ASSERT_EQ(InitWlan(), 0u);
  Connect(u"Lab", u"wrong");
  // The join is decided only after kConnectMs of simulated time, so the clock goes 100 ms past it
  // before the result is read.
  plat::AdvanceClock(wlan::kConnectMs + 100);
  EXPECT_FALSE(wlan::Connected());
  std::u16string address;
  EXPECT_NE(plat::registry::GetString(plat::registry::Root::LocalMachine, "Comm\\NETRTWLANU1\\Parms\\TcpIp",
                                      "DhcpIPAddress", &address),
            0);

  Connect(u"Lab", u"correct horse");
  plat::AdvanceClock(wlan::kConnectMs + 100);
  EXPECT_TRUE(wlan::Connected());
  ASSERT_EQ(plat::registry::GetString(plat::registry::Root::LocalMachine, "Comm\\netrtwlanu1\\Parms\\TcpIp",
                                      "DhcpIPAddress", &address),
            0);
  // The stored string may include its closing zero, so the text is cut at the first one; with no
  // zero in it, the whole string is compared.
  EXPECT_EQ(plat::Utf16ToUtf8(address.substr(0, address.find(u'\0'))), "192.168.43.17");

  // Deleting the connected network's configuration disconnects it.
  EXPECT_EQ(DeleteWifiConnection(u"Lab"), 1u);
  EXPECT_FALSE(wlan::Connected());
}

TEST_F(WifiBackEnd, TheCurrentConnectionIsReportedOrLeftAlone) {
  ASSERT_EQ(InitWlan(), 0u);
  // The start values are ones the call would not give by itself, so an output it leaves alone can
  // be told from one it writes. Without a connection only the state changes, to 4.
  uint32_t state = 99, quality = 77;
  char ssid[33] = "unchanged";
  WifiScanNetworks(&state, ssid, sizeof ssid, &quality);
  EXPECT_EQ(state, 4u);
  EXPECT_STREQ(ssid, "unchanged");
  EXPECT_EQ(quality, 77u);

  Connect(u"Lab", u"correct horse");
  plat::AdvanceClock(wlan::kConnectMs + 100);
  EXPECT_EQ(WifiScanNetworks(&state, ssid, sizeof ssid, &quality), 0u);
  EXPECT_EQ(state, 1u);
  EXPECT_STREQ(ssid, "Lab");
  // The quality is the 80 given to Lab in kAir.
  EXPECT_EQ(quality, 80u);
}

TEST_F(WifiBackEnd, TheDetailsBufferGrowsToWhatTheConnectionManagerAsks) {
  ASSERT_EQ(InitWlan(), 0u);
  Connect(u"Lab", u"correct horse");
  wlan::CmSession session = 0;
  ASSERT_EQ(wlan::CmOpenSession(&session), 0u);
  std::vector<uint8_t> details;
  ASSERT_TRUE(GetWifiConnectionDetails(session, u"Lab", &details));
  ASSERT_EQ(details.size(), sizeof(wlan::CmConnectionDetails));  // more than the first 255 bytes
  wlan::CmConnectionDetails d;
  std::memcpy(&d, details.data(), sizeof d);
  EXPECT_EQ(std::u16string(d.name), u"Lab");
  // A name without a configuration gives false, and the session stays usable until it is closed
  // below.
  EXPECT_FALSE(GetWifiConnectionDetails(session, u"Nowhere", &details));
  EXPECT_EQ(wlan::CmCloseSession(session), 0);
}

// Runs without the fixture, so it fits its own hardware and has to put the empty description back
// at the end.
TEST(WifiHardwareFile, NetworksAndAdaptersAreDescribed) {
  std::string error;
  ASSERT_TRUE(
      plat::hw::ConfigureFromText("wifi = present\nwifi_mac = 02-11-22-33-44-55\nethernet = unplugged\n"
                                  "wifi.2 = Two; 10; shared; WEP; k\nwifi.1 = One; 100; open; none;\n",
                                  {}, &error))
      << error;
  const wlan::Config c = wlan::CurrentConfig();
  EXPECT_TRUE(c.wifi_fitted);
  EXPECT_FALSE(c.ethernet_plugged);
  EXPECT_EQ(c.wifi_mac[0], 0x02);
  EXPECT_EQ(c.wifi_mac[5], 0x55);
  ASSERT_EQ(c.networks.size(), 2u);
  // The networks are ordered by their number, not by their place in the text: wifi.2 is written
  // first but comes second.
  EXPECT_EQ(c.networks[0].ssid, "One");
  EXPECT_EQ(c.networks[1].default_auth, wlan::kAuthShared);
  EXPECT_EQ(c.networks[1].default_cipher, wlan::kCipherWep40);
  const struct {
    const char* line;
    const char* error;
  } bad[] = {
      {"wifi = maybe", "hardware.ini:1: wifi takes present or absent"},
      {"wifi.1 = Lab; 256; open; none;",
       "hardware.ini:1: a signal quality takes 0..255 (0..100, above: a faulty driver)"},
      {"wifi.1 = Lab; 50; wpa3; AES; x", "hardware.ini:1: an authentication takes open, shared, WPAPSK or WPA2PSK"},
      {"wifi.1 = Lab; 50", "hardware.ini:1: a network takes 'SSID; quality; auth; cipher; pass phrase'"},
      {"wifi.17 = Lab; 50; open; none;", "hardware.ini:1: unknown network in 'wifi.17' (wifi.1 .. wifi.16)"},
      {"ethernet_mac = 00-11-22", "hardware.ini:1: ethernet_mac takes six hexadecimal bytes, 00-50-C2-8A-10-05"},
  };
  for (const auto& b : bad) {
    EXPECT_FALSE(plat::hw::ConfigureFromText(b.line, {}, &error)) << b.line;
    EXPECT_EQ(error, b.error);
  }
  ASSERT_TRUE(plat::hw::ConfigureFromText("", {}, &error));
}

}  // namespace
