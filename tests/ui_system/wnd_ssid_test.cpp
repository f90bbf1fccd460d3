// The Wi-Fi networks window as the network window's "Réseaux Wi-Fi" opens it,
// on the simulated WLAN service: the list with its signal pictures, the
// connection panel preset from the network's security, the password typed on
// the text keyboard, the outcome of the join shown from its notification, the
// disconnection and the forgetting of the saved networks.
#include <gtest/gtest.h>
#include <string>

#include "core/lang_text.h"
#include "platform/xaml/image.h"
#include "support/system_window_fixture.h"

namespace {

using qar_test::UiDriver;

namespace wlan = plat::wlan;
using plat::registry::Root;

// Each network line gives the name, the signal, the authentication, the cipher and the password
// the join must match. The signals sit on the edges of the picture choice: 25 and 26 fall on
// either side of a step, 100 is the highest with a picture and 101 is just past it.
constexpr char kAir[] =
    "wifi = present\n"
    "wifi.1 = Lab; 100; WPA2PSK; AES; LABPASSWORD\n"
    "wifi.2 = Guest; 25; open; none;\n"
    "wifi.3 = Office; 26; WPAPSK; TKIP; OFFICEKEY\n"
    "wifi.4 = Broken; 101; WPAPSK; TKIP; X\n";

class SsidWindow : public qar_test::SystemWindowTest {
 protected:
  void SetUp() override {
    SystemWindowTest::SetUp();
    // The networks are set up before any window opens; a test that needs others calls Fit again
    // before opening.
    Fit(kAir);
  }
  // From the network window: the Wi-Fi radio, then "Réseaux Wi-Fi".
  void OpenFromNetworkWindow() {
    Open(kWndNetwork, 0);
    TapIn("rbtgrdEthernet_1");
    TapIn("btngrdIP_3");
    Advance(5);
    ASSERT_EQ(TopId(), kWndSSID);
    // TapIn and In work on window_, so it moves to the networks window once that is on top. The
    // network window is kept aside for the test that has to go back and close it.
    network_ = window_;
    window_ = Top();
  }
  plat::xaml::ListBox* List() { return In<plat::xaml::ListBox>("lstSSID").get(); }
  std::vector<std::string> Items() {
    std::vector<std::string> names;
    for (size_t i = 0; i < List()->ItemCount(); i++) {
      // An item's content is a panel with the picture as child 0 and the name as child 1. An item
      // without such a panel gives "?", so it shows up in the comparison and is not skipped.
      auto* grid = dynamic_cast<plat::xaml::Panel*>(List()->ItemAt(i)->GetContentElement());
      names.push_back(grid ? plat::Utf16ToCp1252(UiDriver::Text(grid->Children().At(1))) : "?");
    }
    return names;
  }
  // How many bars the item's picture lights; -1 without a picture.
  int Bars(size_t item) {
    auto* grid = dynamic_cast<plat::xaml::Panel*>(List()->ItemAt(item)->GetContentElement());
    auto* image = grid ? dynamic_cast<plat::xaml::Image*>(grid->Children().At(0)) : nullptr;
    auto* bitmap = image ? dynamic_cast<plat::xaml::BitmapImage*>(image->GetSource()) : nullptr;
    if (!bitmap || bitmap->Pixels().empty()) return -1;
    int lit = 0;
    // One pixel is sampled for each bar, in row 31 at columns 6, 16, 26 and 36, and the bar counts
    // as lit when it has exactly the lit colour. The Office picture, for a signal of 26, matches
    // in two of the four columns and gives 2.
    for (int bar = 0; bar < 4; bar++)
      if (bitmap->Pixels()[31 * bitmap->PixelWidth() + 6 + bar * 10] == 0xFF3C9FFFu) lit++;
    return lit;
  }
  std::string Status() {
    return plat::Utf16ToCp1252(UiDriver::Text(In<plat::xaml::Grid>("grdSSID")->Children().At(1)));
  }
  // The box shows bullets; the characters themselves are in WifiPasswordText.
  std::u16string PasswordBox() { return UiDriver::Text(In<plat::xaml::Grid>("grdWifi")->Children().At(2)); }
  void Touch(size_t item) {
    ASSERT_LT(item, List()->ItemCount());
    ASSERT_TRUE(Tap(List()->ItemAt(item)));
    // The short advance lets the question open before the caller reads or answers it.
    Advance(5);
  }
  // Touches the network, says yes, types the password and connects.
  void Join(size_t item, const std::string& password) {
    Touch(item);
    Answer(true);
    ASSERT_TRUE(Shown("grdWifi"));
    TapIn("btngrdWifi_3");
    TypeOnKeyboard(password);
    TapIn("btngrdWifi_16");
  }
  // The names of the saved connections, read from the registry and not from the window, so a test
  // can tell when an entry is created and when it is removed.
  std::vector<std::string> Profiles() {
    return plat::registry::SubKeys(Root::LocalMachine, "Comm\\Connmgr\\Settings\\Connections");
  }

  plat::xaml::UserControl* network_ = nullptr;
};

TEST_F(SsidWindow, TheListShowsEachNetworkWithItsSignalPicture) {
  OpenFromNetworkWindow();
  // The list keeps the order of the service, and Broken is listed although its signal gives it no
  // picture.
  EXPECT_EQ(Items(), (std::vector<std::string>{"Lab", "Guest", "Office", "Broken"}));
  EXPECT_EQ(Bars(0), 4);   // 100
  EXPECT_EQ(Bars(1), 1);   // 25
  EXPECT_EQ(Bars(2), 2);   // 26
  EXPECT_EQ(Bars(3), -1);  // above 100: no picture
  EXPECT_TRUE(root_.Exists("flashdisk/Pictures/WiFi_3.png"));
  EXPECT_FALSE(Shown("grdWifi"));
  EXPECT_TRUE(WindowTimerRunning(kTimerWifiList));
  EXPECT_EQ(WindowTimerPeriodOf(kTimerWifiList), 5000u);
}

TEST_F(SsidWindow, AConnectionIsAskedPresetTypedAndEstablished) {
  OpenFromNetworkWindow();
  Touch(0);
  EXPECT_EQ(Question(), "Voulez vous vous connecter à\nLab ?");
  // The periodic refresh stops once an item is touched, so the list is not rebuilt behind the
  // question. It is found running again when the outcome is shown.
  EXPECT_FALSE(WindowTimerRunning(kTimerWifiList));
  Answer(true);
  EXPECT_TRUE(Shown("grdWifi"));
  EXPECT_EQ(plat::Utf16ToCp1252(UiDriver::Text(In<plat::xaml::Grid>("grdWifi")->Children().At(1))),
            "Veuillez saisir le mot de passe de Lab");
  // Nobody has tapped these buttons: they are preset from the WPA2PSK and AES that the network
  // itself announces.
  EXPECT_TRUE(Checked("btngrdWifi_8"));   // WPA2PSK
  EXPECT_TRUE(Checked("btngrdWifi_13"));  // AES
  TapIn("btngrdWifi_3");
  ASSERT_EQ(TopId(), kWndTexte);
  EXPECT_EQ(KeyboardPrompt(), "Veuillez saisir le mot de passe de Lab");
  EXPECT_EQ(TextPadExchange.maxLength, kWifiPassPhraseMax);
  TypeOnKeyboard("LABPASSWORD");
  // LABPASSWORD has 11 characters, hence 11 bullets and none of the letters.
  EXPECT_EQ(PasswordBox(), std::u16string(11, u'\u2022'));
  TapIn("btngrdWifi_16");
  EXPECT_EQ(Status(), "Connexion en cours");
  EXPECT_FALSE(Shown("grdWifi"));
  EXPECT_EQ(WifiPasswordText[0], 0);  // wiped once handed over
  // The profile is read after the wipe, which shows that it was built from the panel's choices
  // before the password text was cleared.
  EXPECT_NE(plat::Utf16ToUtf8(wlan::LastProfileXml()).find("<authentication>WPA2PSK</authentication>"),
            std::string::npos);
  // The simulated service takes kConnectMs to answer; until then the status stays on the
  // connection in progress. The extra 100 ms let the window handle the notification.
  Advance(wlan::kConnectMs + 100);
  EXPECT_EQ(Status(), "Connexion établie");
  EXPECT_EQ(WifiConnected, 1);
  EXPECT_STREQ(WifiAddressText, "192.168.43.17");
  EXPECT_TRUE(WindowTimerRunning(kTimerWifiList));

  // The next refresh lists Lab once, by its profile entry, with the address.
  Advance(5000);
  EXPECT_EQ(Items(), (std::vector<std::string>{"Lab", "Guest", "Office", "Broken"}));
  EXPECT_EQ(Status(), "connecté Lab\nIP 192.168.43.17");
}

TEST_F(SsidWindow, AWrongPassPhraseFailsAndItsConfigurationGoes) {
  OpenFromNetworkWindow();
  Join(2, "WRONGKEY");
  EXPECT_TRUE(Checked("btngrdWifi_7"));   // WPAPSK
  EXPECT_TRUE(Checked("btngrdWifi_12"));  // TKIP
  // The entry exists while the join is still pending, which gives the check after the failure
  // something to see removed.
  EXPECT_EQ(Profiles(), std::vector<std::string>{"Office"});
  Advance(wlan::kConnectMs + 100);
  EXPECT_EQ(Status(), "Connexion échouée");
  EXPECT_EQ(WifiConnected, 0);
  EXPECT_TRUE(Profiles().empty());
  EXPECT_TRUE(WindowTimerRunning(kTimerWifiList));
  // A "connected" notification after the "failed" one is ignored.
  wlan::InjectNotification(wlan::kAcmConnectionComplete);
  Advance(5);
  EXPECT_EQ(Status(), "Connexion échouée");
  EXPECT_EQ(WifiConnected, 0);
}

TEST_F(SsidWindow, WhileConnectedAnyItemAsksToDisconnectFromTheConnectedNetwork) {
  OpenFromNetworkWindow();
  Join(0, "LABPASSWORD");
  // Covers the join and one 5000 ms refresh after it, so the touches below land on a list rebuilt
  // while connected.
  Advance(wlan::kConnectMs + 5100);
  ASSERT_EQ(WifiConnected, 1);
  // The question must name Lab, the connected network, and not the item touched.
  Touch(1);  // Guest
  EXPECT_EQ(Question(), "Voulez-vous vous deconnecter de \nLab ?");
  Answer(false);
  EXPECT_TRUE(wlan::Connected());
  EXPECT_FALSE(WindowTimerRunning(kTimerWifiList));  // until the window opens again
  Touch(2);
  EXPECT_EQ(Question(), "Voulez-vous vous deconnecter de \nLab ?");
  Answer(true);
  // The action stays at 2 after the yes and returns to 0 once the notification has been handled,
  // which the 100 ms below allow for.
  EXPECT_EQ(WifiConnectAction, 2u);
  EXPECT_FALSE(wlan::Connected());
  // Disconnecting also deletes the saved entry, as a failed join does.
  EXPECT_TRUE(Profiles().empty());
  EXPECT_TRUE(WindowTimerRunning(kTimerWifiList));
  Advance(100);
  EXPECT_EQ(Status(), "Déconnecté");
  EXPECT_EQ(WifiConnectAction, 0u);
}

TEST_F(SsidWindow, AFortyCharacterPasswordShowsFortyBulletsAndIsHandedWhole) {
  // The 20 letters A to T, twice. The same text is set as the network's password, so the join
  // succeeds only if nothing is cut on the way.
  const std::string forty = "ABCDEFGHIJKLMNOPQRSTABCDEFGHIJKLMNOPQRST";
  Fit("wifi = present\nwifi.1 = Lab; 60; WPA2PSK; AES; " + forty + "\n");
  OpenFromNetworkWindow();
  Join(0, forty);
  EXPECT_TRUE(PasswordBox().empty());  // cleared with the panel
  EXPECT_NE(plat::Utf16ToUtf8(wlan::LastProfileXml()).find("<keyMaterial>" + forty + "</keyMaterial>"),
            std::string::npos);
  Advance(wlan::kConnectMs + 100);
  EXPECT_EQ(Status(), "Connexion établie");
}

TEST_F(SsidWindow, ThePasswordBoxShowsOneBulletPerCharacter) {
  OpenFromNetworkWindow();
  Touch(0);
  Answer(true);
  TapIn("btngrdWifi_3");
  // This password belongs to no network, which does not matter here because the connect key is
  // never tapped.
  TypeOnKeyboard(std::string(40, 'K'));
  EXPECT_EQ(PasswordBox(), std::u16string(40, u'\u2022'));
  EXPECT_EQ(std::string(WifiPasswordText), std::string(40, 'K'));
  // The keyboard stops at the WPA limit of 63 characters.
  TapIn("btngrdWifi_3");
  // The second entry replaces the first and is not added to it: 63 Z and no K are left, the last 7
  // of the 70 being refused.
  TypeOnKeyboard(std::string(70, 'Z'));
  EXPECT_EQ(PasswordBox(), std::u16string(63, u'\u2022'));
  EXPECT_EQ(std::string(WifiPasswordText), std::string(63, 'Z'));
}

TEST_F(SsidWindow, ForgettingDeletesTheConnectionsAndEmptiesTheProfileLists) {
  OpenFromNetworkWindow();
  Join(0, "LABPASSWORD");
  Advance(wlan::kConnectMs + 100);
  // Makes sure there is an entry to delete; otherwise the checks below could pass without any work
  // done.
  ASSERT_EQ(Profiles(), std::vector<std::string>{"Lab"});
  TapIn("btngrdSSID_1");
  EXPECT_EQ(Question(),
            "Voulez-vous vraiment oublier les réseaux enregistrés?\nVous devrez redémarrer l'appareil pour prendre en "
            "compte les modifications.");
  Answer(true);
  Advance(10);
  EXPECT_FALSE(wlan::Connected());
  EXPECT_FALSE(plat::registry::KeyExists(Root::LocalMachine, "Comm\\Connmgr\\Settings\\Connections"));
  const std::string interfaces = "SOFTWARE\\Microsoft\\Wlansvc\\Interfaces";
  // The interface's key name is not known to the test, so it is looked up, and exactly one is
  // expected before its name is used in the paths.
  const std::vector<std::string> fitted = plat::registry::SubKeys(Root::LocalMachine, interfaces);
  ASSERT_EQ(fitted.size(), 1u);
  EXPECT_FALSE(plat::registry::KeyExists(Root::LocalMachine, interfaces + "\\" + fitted[0] + "\\Profiles"));
  std::u16string list;
  ASSERT_EQ(plat::registry::GetString(Root::LocalMachine, interfaces + "\\" + fitted[0], "ProfileList", &list), 0);
  // The value stays in place but holds a single null character, which is how a list of strings
  // with no entries is stored.
  EXPECT_EQ(list, std::u16string(1, u'\0'));
  // The window closed as through its close key, back to the network window.
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndNetwork});
  EXPECT_FALSE(WindowTimerRunning(kTimerWifiList));
}

TEST_F(SsidWindow, TheLayoutShowsItsControls) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    ShowInLanguage(lang);
    OpenFromNetworkWindow();
    qar_test::ExpectLayout(window_, {
                                        {"grdSSID", "grdSSID_", 0, qar_test::IsKind<plat::xaml::Grid>},
                                        {"grdWifi", "grdSSID_", 1, qar_test::IsKind<plat::xaml::Grid>},
                                        {"lstSSID", "grdSSID", 0, qar_test::IsKind<plat::xaml::ListBox>},
                                        {"btngrdSSID_1", "grdSSID", 2, qar_test::IsKind<Button>},
                                        {"btngrdSSID_2", "grdSSID", 3, qar_test::IsKind<Button>},
                                        {"btngrdWifi_3", "grdWifi", 3, qar_test::IsKind<Button>},
                                        {"btngrdWifi_5", "grdWifi", 5, qar_test::IsKind<RadioButton>},
                                        {"btngrdWifi_8", "grdWifi", 8, qar_test::IsKind<RadioButton>},
                                        {"btngrdWifi_10", "grdWifi", 10, qar_test::IsKind<RadioButton>},
                                        {"btngrdWifi_13", "grdWifi", 13, qar_test::IsKind<RadioButton>},
                                        {"chkgrdWifi_15", "grdWifi", 15, qar_test::IsKind<plat::xaml::CheckBox>},
                                        {"btngrdWifi_16", "grdWifi", 16, qar_test::IsKind<Button>},
                                    });
    // Two group names keep the choices apart: picking a cipher must not clear the authentication
    // picked above it.
    EXPECT_EQ(In<RadioButton>("btngrdWifi_5")->GetGroupName(), "grpType1");
    EXPECT_EQ(In<RadioButton>("btngrdWifi_10")->GetGroupName(), "grpType2");
    EXPECT_EQ(TextOf("btngrdSSID_1"), lang == kLangFrench ? "Oublier les\nréseaux" : "Forget the\nnetworks");
    SavePng(lang == kLangFrench ? "ui_wnd_ssid_fr.png" : "ui_wnd_ssid_en.png");
    // Touched only to bring up the panel for its captions and picture; no connection is started.
    Touch(2);
    Answer(true);
    EXPECT_EQ(TextOf("btngrdWifi_16"), lang == kLangFrench ? "Se connecter" : "Connect");
    EXPECT_EQ(TextOf("btngrdWifi_5"), lang == kLangFrench ? "ouvert" : "open");
    SavePng(lang == kLangFrench ? "ui_wnd_ssid_panel_fr.png" : "ui_wnd_ssid_panel_en.png");
    TapIn("btngrdSSID_2");
    Advance(5);
    // The networks window is closed, so window_ must point back to the network window before its
    // own exit key is tapped. The next pass then opens both again.
    window_ = network_;
    TapIn("btngrdNetwork_2");
    Advance(5);
    // This selection is a global and is put back by hand, so the second language starts as the
    // first did.
    WifiSelected = 0;
  }
}

}  // namespace
