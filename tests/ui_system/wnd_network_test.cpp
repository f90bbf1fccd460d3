// The network settings window as the configuration page opens it: the
// Ethernet adapter's addresses shown from the registry, typed on the keypad,
// checked, rebuilt from their numbers, written and applied; DHCP with its
// lease address; the Wi-Fi adapter's view with its MAC address and the way
// to the Wi-Fi networks.
#include <gtest/gtest.h>
#include <string>

#include "core/lang_text.h"
#include "ethernet_registry.h"
#include "platform/xaml/text_block.h"
#include "support/system_window_fixture.h"

namespace {

using qar_test::UiDriver;

using plat::registry::Root;
using qar_test::kTcpIp;

// Checks the network window against three things behind it: the values in the registry, the
// adapter rebind counter and the WifiSelected choice. The fixture loads the same Ethernet
// addresses before each test, and the tests then tap keys, type on the keypad and compare captions
// with registry text. Value cuts the stored string at its terminating null and gives "<absent>"
// when the read fails, so a missing value shows up as a plain mismatch. Captions pad each part to
// three digits, whereas the registry holds the address without leading zeros.
std::string Value(const char* name) {
  std::u16string v;
  if (plat::registry::GetString(Root::LocalMachine, kTcpIp, name, &v) != 0) return "<absent>";
  return plat::Utf16ToCp1252(v.substr(0, v.find(u'\0')));
}

class NetworkWindow : public qar_test::SystemWindowTest {
 protected:
  // The addresses are loaded after the base setup and before any window opens, so edits made by
  // one test don't reach the next.
  void SetUp() override {
    SystemWindowTest::SetUp();
    qar_test::LoadFixedEthernetAddresses();
  }
  // The MAC text is found by its place in the grid, so moving a child of grdNetwork breaks this
  // lookup.
  std::string MacText() {
    return plat::Utf16ToCp1252(UiDriver::Text(In<plat::xaml::Grid>("grdNetwork")->Children().At(4)));
  }
  // An address key's two cells: its name and its address.
  plat::xaml::TextBlock* Cell(const char* key, int i) {
    // A key whose content is not a panel gives null here, which callers must test. The index is
    // not checked, so it must be 0 or 1.
    auto* cells = dynamic_cast<plat::xaml::Panel*>(In<Button>(key)->GetContentElement());
    return cells ? dynamic_cast<plat::xaml::TextBlock*>(cells->Children().At(size_t(i))) : nullptr;
  }
  // An address key's caption: the name and the address, parted by a tab.
  std::string Caption(const char* key) {
    auto *name = Cell(key, 0), *address = Cell(key, 1);
    // A missing cell becomes a readable text that fails the comparison instead of a null access.
    if (!name || !address) return "<no cells>";
    // The tab is added here and is not part of either cell. The space before it in "Masque \t"
    // therefore belongs to the name.
    return plat::Utf16ToCp1252(name->GetText() + u"\t" + address->GetText());
  }
  // Types the address on the keypad opened by the key.
  void TypeAddress(const char* key, const std::string& address) {
    // Leaves the entry confirmed, so on return the window has already accepted the address or
    // shown its refusal.
    EXPECT_TRUE(TapIn(key).empty());
    ASSERT_NE(Keypad(), nullptr);
    Enter(address);
  }
};

TEST_F(NetworkWindow, TheEthernetAddressesShowWithThreeDigitsAPart) {
  Open(kWndNetwork, 0);
  EXPECT_EQ(Caption("btngrdIP_0"), "Adresse IP\t192.168.001.005");
  EXPECT_EQ(Caption("btngrdIP_1"), "Masque \t255.255.255.000");
  EXPECT_EQ(Caption("btngrdIP_2"), "Passerelle\t192.168.001.001");
  EXPECT_EQ(TextOf("chkgrdNetwork_0"), "DHCP");
  EXPECT_FALSE(CheckedBox("chkgrdNetwork_0"));
  EXPECT_FALSE(Shown("btngrdIP_3"));
  EXPECT_EQ(MacText(), "Adresse MAC:\n00-50-C2-8A-10-05");
  // Without a Wi-Fi adapter the window shows the Ethernet adapter only.
  EXPECT_FALSE(Shown("rbtgrdEthernet_0"));
  EXPECT_FALSE(Shown("rbtgrdEthernet_1"));
  TapIn("btngrdNetwork_2");
  Advance(5);
  EXPECT_EQ(results_, 1);  // the opener refreshes its summary
}

TEST_F(NetworkWindow, AnAddressIsCheckedRebuiltWrittenAndApplied) {
  Open(kWndNetwork, 0);
  EXPECT_TRUE(TapIn("btngrdIP_0").empty());
  EXPECT_EQ(KeypadLegend(), "Adresse IP");
  // The keypad starts from the padded form shown on the key, so confirming it unchanged must be
  // accepted too.
  EXPECT_EQ(KeypadDisplay(), u"192.168.001.005");
  Keys({"cancel"});
  // The counter is compared with this starting value, so rebinds made earlier don't matter.
  const uint32_t rebinds = plat::net::AdapterRebindCount();
  // The first address has three parts instead of four; the second has four, but 300 is above 255.
  // Both must leave registry, adapter and caption untouched.
  for (const char* bad : {"192.168.1", "192.168.1.300"}) {
    SCOPED_TRACE(bad);
    TypeAddress("btngrdIP_0", bad);
    EXPECT_EQ(InfoShown(), "Adresse IP invalide veuillez respecter le format de saisie \n XXX.XXX.XXX.XXX");
    EXPECT_EQ(Value("IpAddress"), "192.168.1.5");
    EXPECT_EQ(plat::net::AdapterRebindCount(), rebinds);
    // The refusal notice lies on top of the network window and has to be closed before the next
    // address can be typed.
    ASSERT_TRUE(Tap(Find<Button>(Top(), "btnInfoExit").get()));
    Advance(5);
    EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndNetwork});
    EXPECT_EQ(Caption("btngrdIP_0"), "Adresse IP\t192.168.001.005");
  }
  // Leading zeros are taken, and the address is written without them.
  TypeAddress("btngrdIP_0", "192.168.001.010");
  EXPECT_EQ(Value("IpAddress"), "192.168.1.10");
  EXPECT_EQ(plat::net::AdapterRebindCount(), rebinds + 1);
  EXPECT_EQ(plat::net::LastRebindAdapter(), u"AX88772B1");
  EXPECT_EQ(Caption("btngrdIP_0"), "Adresse IP\t192.168.001.010");
  TypeAddress("btngrdIP_1", "255.255.0.0");
  EXPECT_EQ(Value("SubNetMask"), "255.255.0.0");
  EXPECT_EQ(Caption("btngrdIP_1"), "Masque \t255.255.000.000");
  TypeAddress("btngrdIP_2", "10.0.0.254");
  EXPECT_EQ(Value("DefaultGateway"), "10.0.0.254");
  // Three accepted entries give three rebinds, one for each address written; the two refused ones
  // added none.
  EXPECT_EQ(plat::net::AdapterRebindCount(), rebinds + 3);
  EXPECT_EQ(MacText(), "Adresse MAC:\n00-50-C2-8A-10-05");
}

TEST_F(NetworkWindow, DhcpHidesTheAddressesAndShowsTheLease) {
  Open(kWndNetwork, 0);
  const uint32_t rebinds = plat::net::AdapterRebindCount();
  TapIn("chkgrdNetwork_0");
  // Starts at 0 so that a failed read can't pass for a stored 1.
  uint32_t dhcp = 0;
  EXPECT_EQ(plat::registry::GetDword(Root::LocalMachine, kTcpIp, "EnableDHCP", &dhcp), 0);
  EXPECT_EQ(dhcp, 1u);
  // Unlike a typed address, ticking DHCP writes the registry without rebinding the adapter.
  EXPECT_EQ(plat::net::AdapterRebindCount(), rebinds);  // stored only
  EXPECT_TRUE(CheckedBox("chkgrdNetwork_0"));
  for (const char* key : {"btngrdIP_0", "btngrdIP_1", "btngrdIP_2", "btngrdIP_3"}) EXPECT_FALSE(Shown(key)) << key;
  // The lease address joins the box's caption without padding; an address key would show it as
  // 010.020.030.040.
  EXPECT_EQ(TextOf("chkgrdNetwork_0"), "DHCP 10.20.30.40");
  // Unticking drops the lease from the caption and brings the address keys back.
  TapIn("chkgrdNetwork_0");
  EXPECT_EQ(TextOf("chkgrdNetwork_0"), "DHCP");
  EXPECT_TRUE(Shown("btngrdIP_0"));
}

TEST_F(NetworkWindow, TheWifiRadioShowsTheWifiAdapter) {
  // The adapter is fitted before the window opens, and the two radio keys that were hidden without
  // it now show.
  Fit("wifi = present\n");
  Open(kWndNetwork, 0);
  EXPECT_TRUE(Shown("rbtgrdEthernet_0"));
  EXPECT_TRUE(Shown("rbtgrdEthernet_1"));
  EXPECT_TRUE(Checked("rbtgrdEthernet_0"));
  TapIn("rbtgrdEthernet_1");
  // The choice lives in a global, not in the window, which is why it survives the closing and
  // reopening below.
  EXPECT_EQ(WifiSelected, 1);
  EXPECT_TRUE(Checked("rbtgrdEthernet_1"));
  EXPECT_FALSE(Shown("chkgrdNetwork_0"));
  // The fourth key takes the place of the three address keys, and the DHCP box goes with them.
  for (const char* key : {"btngrdIP_0", "btngrdIP_1", "btngrdIP_2"}) EXPECT_FALSE(Shown(key)) << key;
  EXPECT_TRUE(Shown("btngrdIP_3"));
  EXPECT_EQ(TextOf("btngrdIP_3"), "Réseaux Wi-Fi");
  EXPECT_EQ(MacText(), "Adresse MAC:\n00-0E-8E-5A-21-7C");
  // The choice is kept for the next opening.
  TapIn("btngrdNetwork_2");
  Advance(5);
  Open(kWndNetwork, 0);
  EXPECT_TRUE(Shown("btngrdIP_3"));
  EXPECT_EQ(MacText(), "Adresse MAC:\n00-0E-8E-5A-21-7C");
  TapIn("btngrdIP_3");
  Advance(5);
  // The network window stays open beneath the Wi-Fi list; the stack is listed from the bottom up.
  EXPECT_EQ(PopupStackIds(), (std::vector<uint32_t>{kWndNetwork, kWndSSID}));
}

TEST_F(NetworkWindow, TheLayoutShowsItsControls) {
  Fit("wifi = present\n");
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    for (uint8_t wifi : {0, 1}) {
      // Set directly instead of by a tap on the radio key; the window takes up the choice when it
      // opens, so this must come before Open.
      WifiSelected = wifi;
      Open(kWndNetwork, 0);
      qar_test::ExpectLayout(window_, {
                                          {"chkgrdNetwork_0", "grdNetwork", 0, qar_test::IsKind<plat::xaml::CheckBox>},
                                          {"grdIP", "grdNetwork", 1, qar_test::IsKind<plat::xaml::Grid>},
                                          {"btngrdIP_0", "grdIP", 0, qar_test::IsKind<Button>},
                                          {"btngrdIP_1", "grdIP", 1, qar_test::IsKind<Button>},
                                          {"btngrdIP_2", "grdIP", 2, qar_test::IsKind<Button>},
                                          {"btngrdIP_3", "grdIP", 3, qar_test::IsKind<Button>},
                                          {"btngrdNetwork_2", "grdNetwork", 2, qar_test::IsKind<Button>},
                                          {"grdEthernet", "grdNetwork", 3, qar_test::IsKind<plat::xaml::Grid>},
                                          {"rbtgrdEthernet_0", "grdEthernet", 0, qar_test::IsKind<RadioButton>},
                                          {"rbtgrdEthernet_1", "grdEthernet", 1, qar_test::IsKind<RadioButton>},
                                      });
      EXPECT_EQ(In<RadioButton>("rbtgrdEthernet_0")->GetGroupName(), "grpEthernet");
      // The key compared depends on the view: the Wi-Fi key has a plain text, while an address key
      // has two cells and needs Caption.
      EXPECT_EQ(wifi ? TextOf("btngrdIP_3") : Caption("btngrdIP_0"),
                lang == kLangFrench ? (wifi ? "Réseaux Wi-Fi" : "Adresse IP\t192.168.001.005")
                                    : (wifi ? "Wi-Fi networks" : "IP address\t192.168.001.005"));
      SavePng(std::string("ui_wnd_network_") + (wifi ? "wifi_" : "ethernet_") + (lang == kLangFrench ? "fr" : "en") +
              ".png");
      // Closed on each pass, so that the next one opens a fresh window in its own language and
      // view.
      TapIn("btngrdNetwork_2");
      Advance(5);
    }
  }
}

// In every language the addresses start at one x, clear of every name,
// and each name and address fits its cell.
TEST_F(NetworkWindow, TheAddressesLineUpInOneColumnInEveryLanguage) {
  const char* keys[] = {"btngrdIP_0", "btngrdIP_1", "btngrdIP_2"};
  for (uint8_t lang = 0; lang < kLanguageCount; lang++) {
    SCOPED_TRACE(int(lang));
    SetCurrentLanguage(lang);
    Open(kWndNetwork, 0);
    // A negative value means that no column is known yet. The first key sets it, and the other two
    // must match it exactly.
    float column = -1;
    for (const char* key : keys) {
      SCOPED_TRACE(key);
      plat::xaml::TextBlock *name = Cell(key, 0), *address = Cell(key, 1);
      ASSERT_NE(name, nullptr);
      ASSERT_NE(address, nullptr);
      EXPECT_FALSE(name->GetText().empty());
      EXPECT_FALSE(address->GetText().empty());
      const plat::xaml::Rect name_box = name->BoundsInRoot(), address_box = address->BoundsInRoot();
      // The text is measured in the font the block resolves to, because the width of the cell says
      // nothing about whether its text fits.
      const float name_width = plat::xaml::MeasureText(name->GetText(), plat::xaml::ResolveFont(name)).width;
      const float address_width = plat::xaml::MeasureText(address->GetText(), plat::xaml::ResolveFont(address)).width;
      // At least 12 units must stay free between name and address: a name starting at 10 and 80
      // wide needs the address at 102 or beyond.
      EXPECT_LE(name_box.x + name_width + 12, address_box.x) << Caption(key);
      EXPECT_LE(address_width, address_box.width) << Caption(key);
      // The address cell must also end inside its key, or a text that fits the cell could still
      // run past the key's edge.
      EXPECT_LE(address_box.Right(), In<Button>(key)->BoundsInRoot().Right());
      if (column < 0) column = address_box.x;
      EXPECT_EQ(address_box.x, column);
    }
    TapIn("btngrdNetwork_2");
    Advance(5);
  }
  // The language is global and the loop ends on the last one, so French is restored for the tests
  // that compare French captions.
  SetCurrentLanguage(kLangFrench);
}

}  // namespace
