// Wnd_SSID: the Wi-Fi networks the adapter sees (window kWndSSID), each with
// its signal picture, refreshed every five seconds (timer kTimerWifiList)
// while nothing is asked. Touching a network asks to connect to it (or, while
// connected, to disconnect from the connected one); a connection shows the
// panel with the network's authentication and cipher (preset from its
// defaults), the ad hoc switch and the password typed on the text keyboard
// (63 characters at most, shown as bullets). "Se connecter" hands the
// profile to the Wi-Fi back end; the outcome comes back as a notification,
// which is only recorded on the service's thread and shown on the
// user-interface thread. The window also forgets every saved network.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/texts/system_texts.h"
#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "platform/os/registry.h"
#include "platform/os/sync.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image.h"
#include "platform/xaml/list_box.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_box.h"
#include "remote/wifi.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/text_pad_exchange.h"
#include "ui/shell/ui_utilities.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/window_timers.h"
#include "ui/system/system_pages.h"
#include "ui/system/system_window.h"

// Lists Wi-Fi networks, lets the user join, leave or forget them, and keeps the connection state
// in globals that outlive the window. A touch on the list leads to a question; its answer either
// opens the panel that fills the four profile texts or deletes the current connection. Outcomes
// arrive as notification codes, queued under a lock and taken later by a call posted to the
// user-interface thread, which updates the globals, the status line and the configuration page.
// Code outside the class reaches the window through a static pointer that is null when no window
// is loaded.
uint8_t WifiAdHoc = 0;
// 1 after a connection was asked, 2 after a disconnection, 0 once ShowWifiStatus has dealt with an
// outcome. It decides which text a failed attempt shows and whether the list timer restarts.
uint32_t WifiConnectAction = 0;
// Holds the attempt-failure code or 0. A failure stays recorded until the next connection or
// disconnection starts, so that a completion notice following it is not shown as a success.
uint32_t WifiLastNotification = 0;
// Set by a completion notice, or by a list refresh that finds the adapter already connected.
// OnConnectAnswer reads it to choose between the panel and the disconnection.
uint8_t WifiConnected = 0;
// An empty text means "not read yet": ReadWifiDhcpAddress goes to the registry only then. Loading
// the window or ResetWifiWindowState empties it.
char WifiAddressText[kWifiAddressTextSize] = {};

namespace {

namespace wlan = plat::wlan;
using plat::registry::Root;

constexpr uint32_t kListPeriodMs = 5000;
// Children of grdSSID and grdWifi.
constexpr int kStatusText = 1;
constexpr int kForgetKey = 2;
constexpr int kCloseKey = 3;
constexpr int kPrompt = 1;
constexpr int kPasswordBox = 2;
constexpr int kKeyboardKey = 3;
constexpr int kConnectKey = 16;
constexpr int kAuthOpenRadio = 5, kAuthSharedRadio = 6, kCipherNoneRadio = 10;
constexpr size_t kSsidChars = 33;
constexpr char16_t kBullet = u'\u2022';

// The four texts handed to the back end: SSID, authentication, encryption, key.
enum ProfileText { kSsid, kAuthentication, kEncryption, kKey, kProfileTexts };
// Room for the 63 characters of the longest password and the terminating zero.
constexpr size_t kProfileTextChars = 64;

// Links one security choice in its three forms: the platform's value, the radio button on the
// panel and the word the back end receives.
struct Security {
  uint32_t algorithm;
  // Child number in grdWifi, as GetRadioIndexInParent returns it; it is not the index into
  // security_.
  int radio;
  const char16_t* text;
};
constexpr Security kAuthentications[] = {
    {wlan::kAuthOpen, 5, u"open"},
    {wlan::kAuthShared, 6, u"shared"},
    {wlan::kAuthWpaPsk, 7, u"WPAPSK"},
    {wlan::kAuthRsnaPsk, 8, u"WPA2PSK"},
};
constexpr Security kCiphers[] = {
    {wlan::kCipherNone, 10, u"none"},
    {wlan::kCipherWep40, 11, u"WEP"},
    {wlan::kCipherTkip, 12, u"TKIP"},
    {wlan::kCipherCcmp, 13, u"AES"},
};

constexpr const char* kPictures[] = {"WiFi_1.png", "WiFi_2.png", "WiFi_3.png", "WiFi_4.png"};
constexpr char kPictureFolder[] = "\\FLASHDISK\\Pictures\\";

// The picture of a signal quality: below 26, 26..50, 51..75, 76..100; none above.
int PictureOf(uint32_t quality) {
  // The caller tests for the negative result and leaves the image without a picture, so -1 never
  // indexes kPictures.
  if (quality > 100) return -1;
  return quality < 26 ? 0 : quality <= 50 ? 1 : quality <= 75 ? 2 : 3;
}

// The codes of the notifications not yet shown, in order: written on the
// service's thread, taken on the user-interface thread.
struct NoticeQueue {
  // Guards both codes and count; hold it for the copy alone, not while a notice is being shown.
  plat::ShortLock lock;
  // ShowWifiNotices copies into a local array of this same length without checking, so the two
  // sizes must change together.
  uint32_t codes[16] = {};
  size_t count = 0;
};
NoticeQueue& Notices() {
  static NoticeQueue q;
  return q;
}

// Clears the whole array, including what lies behind the first zero. Taking the array by reference
// makes the length certain: a plain pointer would not compile.
template <size_t N>
void Wipe(char16_t (&text)[N]) {
  std::fill(text, text + N, u'\0');
}

// Cuts the text to chars - 1 and always ends it with a zero. chars counts the terminator and must
// be at least 1, since 0 would wrap around. What stood behind the new terminator stays: "open"
// copied over "WPA2PSK" reads as "open", with "PSK" still behind it.
void CopyWide(char16_t* field, size_t chars, std::u16string_view text) {
  const size_t n = std::min(text.size(), chars - 1);
  std::char_traits<char16_t>::copy(field, text.data(), n);
  field[n] = u'\0';
}

}  // namespace

class Wnd_SSID final : public SystemWindow {
 public:
  ~Wnd_SSID() override;
  // The window on the screen, or null.
  static Wnd_SSID* Shown() { return shown_; }
  void RefreshList();
  void SetStatusText(const char* text);
  // The close key's work, with the opener's result signal or not.
  void Close(uint8_t notify);
  // Points into the window itself, so it is valid only as long as the window lives; the text is
  // wiped when the window closes.
  const char16_t* SsidBuffer() const { return texts_[kSsid]; }

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnNetworkSelected(Object* sender, RoutedEventArgs* args);
  HRESULT OnListButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPanelButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnSecurityClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnAdHocToggled(Object* sender, RoutedEventArgs* args);
  HRESULT OnConnectAnswer(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnPasswordEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnForgetAnswer(Object* sender, BoolChangedEventArgs* args);
  // Static because it runs as a posted call: it looks the window up again through shown_ rather
  // than keeping a pointer that could have died meanwhile.
  static void CloseAfterForgetting();
  void PresetSecurity(const wlan::AvailableNetwork& network);
  void WipePassword();

  plat::xaml::Ref<plat::xaml::Grid> grdSSID__, grdSSID_, grdWifi_;
  plat::xaml::Ref<plat::xaml::ListBox> lstSSID_;
  plat::xaml::Ref<plat::xaml::Button> btngrdSSID_1_, btngrdSSID_2_, btngrdWifi_3_, btngrdWifi_16_;
  // Slots 0 to 3 are the authentications, 4 to 7 the ciphers.
  plat::xaml::Ref<plat::xaml::RadioButton> security_[8];
  plat::xaml::Ref<plat::xaml::CheckBox> chkgrdWifi_15_;
  static const ElementBinding kElements[17];

  // Kept after the list is drawn because PresetSecurity needs the default authentication and
  // cipher of the chosen network.
  std::vector<wlan::AvailableNetwork> networks_;  // the platform's list of the last refresh
  // Runs parallel to the list box, not to networks_: RefreshList can skip a network, so an index
  // of one need not fit the other.
  std::vector<std::u16string> item_ssids_;        // the SSID each list item carries
  // A copy, because the next refresh clears item_ssids_.
  std::u16string selected_ssid_;
  char16_t texts_[kProfileTexts][kProfileTextChars] = {};
  static Wnd_SSID* shown_;
};

Wnd_SSID* Wnd_SSID::shown_ = nullptr;

// The element numbers jump from 8 to 10 while the slots run on: button 10 is slot 4.
// PresetSecurity computes its slots from this layout, so both must change together.
const ElementBinding Wnd_SSID::kElements[17] = {
    Bind<&Wnd_SSID::grdSSID__>("grdSSID_"),
    Bind<&Wnd_SSID::grdSSID_>("grdSSID"),
    Bind<&Wnd_SSID::grdWifi_>("grdWifi"),
    Bind<&Wnd_SSID::lstSSID_>("lstSSID"),
    Bind<&Wnd_SSID::btngrdSSID_1_>("btngrdSSID_1"),
    Bind<&Wnd_SSID::btngrdSSID_2_>("btngrdSSID_2"),
    Bind<&Wnd_SSID::btngrdWifi_3_>("btngrdWifi_3"),
    BindAt<&Wnd_SSID::security_, 0>("btngrdWifi_5"),
    BindAt<&Wnd_SSID::security_, 1>("btngrdWifi_6"),
    BindAt<&Wnd_SSID::security_, 2>("btngrdWifi_7"),
    BindAt<&Wnd_SSID::security_, 3>("btngrdWifi_8"),
    BindAt<&Wnd_SSID::security_, 4>("btngrdWifi_10"),
    BindAt<&Wnd_SSID::security_, 5>("btngrdWifi_11"),
    BindAt<&Wnd_SSID::security_, 6>("btngrdWifi_12"),
    BindAt<&Wnd_SSID::security_, 7>("btngrdWifi_13"),
    Bind<&Wnd_SSID::chkgrdWifi_15_>("chkgrdWifi_15"),
    Bind<&Wnd_SSID::btngrdWifi_16_>("btngrdWifi_16"),
};

// Wipes the texts here too, for a window destroyed without passing through Close.
Wnd_SSID::~Wnd_SSID() {
  for (auto& t : texts_) Wipe(t);
  // Cleared only if it still names this window, so that destroying an old one does not hide a
  // newer one.
  if (shown_ == this) shown_ = nullptr;
}

void Wnd_SSID::AttachHandlers() {
  AttachLoaded(grdSSID__.get(), &Wnd_SSID::OnGridLoaded);
  if (lstSSID_) lstSSID_->SelectionChanged.Add(MakeXamlDelegate(this, &Wnd_SSID::OnNetworkSelected).get());
  AttachClick(btngrdSSID_1_.get(), &Wnd_SSID::OnListButtonClick);
  AttachClick(btngrdSSID_2_.get(), &Wnd_SSID::OnListButtonClick);
  AttachClick(btngrdWifi_3_.get(), &Wnd_SSID::OnPanelButtonClick);
  AttachClick(btngrdWifi_16_.get(), &Wnd_SSID::OnPanelButtonClick);
  // Authentication and cipher radios share one handler, which tells them apart by child number.
  for (auto& radio : security_) AttachClick(radio.get(), &Wnd_SSID::OnSecurityClick);
  AttachClick(chkgrdWifi_15_.get(), &Wnd_SSID::OnAdHocToggled);
}

HRESULT Wnd_SSID::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Must be set before the timer starts, as RefreshWifiList finds the window through it.
  shown_ = this;
  WifiAddressText[0] = '\0';
  InstallWifiPictures();
  SetStatusText("");
  security_[2]->SetIsChecked(true);  // "WPAPSK"
  security_[3]->SetIsChecked(false);
  SetChildText(grdWifi_.get(), kConnectKey, GetLangText(TxtWifiConnect));
  SetChildText(grdWifi_.get(), kAuthOpenRadio, GetLangText(TxtWifiAuthOpen));
  SetChildText(grdWifi_.get(), kAuthSharedRadio, GetLangText(TxtWifiAuthShared));
  SetChildText(grdWifi_.get(), kCipherNoneRadio, GetLangText(TxtWifiCipherNone));
  SetChildText(grdSSID_.get(), kForgetKey, GetLangText(TxtWifiForget));
  for (auto& t : texts_) Wipe(t);
  WifiAdHoc = 0;
  ShowElement(grdWifi_.get(), 0);
  SetCheckBoxChecked(chkgrdWifi_15_.get(), 0);
  // Fills the list at once instead of leaving it empty until the first tick.
  RefreshList();
  StartWindowTimer(kTimerWifiList, kListPeriodMs, RefreshWifiList);
  return kHrOk;
}

void Wnd_SSID::SetStatusText(const char* text) { SetChildText(grdSSID_.get(), kStatusText, text); }

// Rebuilds the list from nothing. The list box and item_ssids_ are emptied together and grow
// together, which keeps their indexes equal; on an early return both stay empty.
void Wnd_SSID::RefreshList() {
  lstSSID_->ClearItems();
  item_ssids_.clear();
  networks_.clear();
  // The emptiness test must come before front() is used below; just the first interface is ever
  // listed.
  if (WifiAdapterPresent != 1 || !WlanClientHandle || !WlanInterfaceList || WlanInterfaceList->empty()) return;
  if (wlan::GetAvailableNetworkList(WlanClientHandle, WlanInterfaceList->front().guid, 0, &networks_) != wlan::kOk) {
    networks_.clear();
    return;
  }
  uint32_t state = wlan::kStateDisconnected, quality = 0;
  char connected[kSsidChars] = {};
  WifiScanNetworks(&state, connected, sizeof connected, &quality);
  for (const wlan::AvailableNetwork& n : networks_) {
    const bool is_connected = n.ssid == connected;
    // Leaves out the connected network's entry that has no profile name, so that a network
    // reported both with and without a profile appears once.
    if (state != wlan::kStateDisconnected && is_connected && n.profile_name.empty()) continue;
    auto item = plat::xaml::Grid::Create();
    item->ColumnDefinitions().Add(plat::xaml::ColumnDefinition::Create(plat::xaml::GridLength::Pixels(56)).get());
    item->ColumnDefinitions().Add(plat::xaml::ColumnDefinition::Create().get());
    item->SetHeight(48);
    auto image = plat::xaml::Image::Create();
    image->SetWidth(44);
    image->SetHeight(34);
    if (const int p = PictureOf(n.signal_quality); p >= 0)
      SetImageFromFile(image.get(), plat::Cp1252ToUtf16(std::string(kPictureFolder) + kPictures[p]).c_str());
    image->SetGridColumn(0);
    AddChild(item.get(), image.get());
    auto name = plat::xaml::TextBlock::Create();
    // The shortened name goes both to the screen and to item_ssids_, so what is touched is what
    // was shown.
    const std::u16string ssid = plat::Cp1252ToUtf16(n.ssid).substr(0, kWifiSsidMax);
    name->SetText(ssid);
    name->SetVerticalAlignment(plat::xaml::VerticalAlignment::Center);
    name->SetGridColumn(1);
    AddChild(item.get(), name.get());
    if (state == wlan::kStateConnected && is_connected) {
      // Has to precede the formatting, which prints WifiAddressText.
      ReadWifiDhcpAddress();
      char text[128];
      std::snprintf(text, sizeof text, "%s %s\nIP %s", GetLangText(TxtWifiConnectedTo), connected, WifiAddressText);
      SetStatusText(text);
      // Catches a connection made before the window was opened, for which no notice comes here.
      WifiConnected = 1;
    }
    lstSSID_->AddElement(item.get());
    item_ssids_.push_back(ssid);
  }
}

HRESULT Wnd_SSID::OnNetworkSelected(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = lstSSID_->GetSelectedIndex();
  // A selection of -1, such as OnConnectAnswer sets, ends here without a question.
  if (i < 0 || static_cast<size_t>(i) >= item_ssids_.size()) return kHrOk;
  selected_ssid_ = item_ssids_[i];
  uint32_t state = wlan::kStateDisconnected, quality = 0;
  char connected[kSsidChars] = {};
  WifiScanNetworks(&state, connected, sizeof connected, &quality);
  // Room for the longest SSID (the question names it whole).
  char question[160];
  // The state is read afresh for the question. While connected it names the connected network,
  // which may differ from the one touched.
  if (state == wlan::kStateDisconnected)
    std::snprintf(question, sizeof question, "%s\n%s ?", GetLangText(TxtWifiConnectQuestion),
                  plat::Utf16ToCp1252(selected_ssid_).c_str());
  else
    std::snprintf(question, sizeof question, "%s\n%s ?", GetLangText(TxtWifiDisconnectQuestion), connected);
  // Keeps a refresh from rebuilding the list under the question. The timer starts again after a
  // disconnection in OnConnectAnswer, or when ShowWifiStatus receives the outcome of a connection.
  StopWindowTimer(kTimerWifiList);
  return AttachResult(AskQuestion(question), &Wnd_SSID::OnConnectAnswer) ? kHrOk : kHrFail;
}

// Checks the radio and writes the profile text together, so that the panel and the profile agree.
// A default found in neither table leaves the earlier choice in place. With kAuthRsnaPsk, radio 8
// gives slot 8 - 5 = 3 and the text "WPA2PSK".
void Wnd_SSID::PresetSecurity(const wlan::AvailableNetwork& network) {
  for (const Security& s : kAuthentications)
    if (s.algorithm == network.default_auth) {
      security_[s.radio - kAuthOpenRadio]->SetIsChecked(true);
      CopyWide(texts_[kAuthentication], kProfileTextChars, s.text);
    }
  for (const Security& s : kCiphers)
    if (s.algorithm == network.default_cipher) {
      // The ciphers follow the four authentications: kCipherCcmp has radio 13, hence slot 4 + 13 -
      // 10 = 7.
      security_[4 + s.radio - kCipherNoneRadio]->SetIsChecked(true);
      CopyWide(texts_[kEncryption], kProfileTextChars, s.text);
    }
}

HRESULT Wnd_SSID::OnConnectAnswer(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  lstSSID_->SetSelectedIndex(-1);  // the same network can be touched again
  if (AttentionAnswer != 1) return kHrOk;
  if (WifiConnected != 1) {
    const std::string ssid = plat::Utf16ToCp1252(selected_ssid_).substr(0, kSsidChars);
    // Zeroed first because the copy below brings no terminator.
    std::memset(WifiSsidText, 0, sizeof WifiSsidText);
    std::memcpy(WifiSsidText, ssid.data(), ssid.size());
    CopyWide(texts_[kSsid], kProfileTextChars, plat::Cp1252ToUtf16(WifiSsidText));
    char prompt[kWifiSsidTextSize + 64];
    std::snprintf(prompt, sizeof prompt, "%s%s", GetLangText(TxtWifiPasswordPrompt), WifiSsidText);
    SetChildText(grdWifi_.get(), kPrompt, prompt);
    for (const wlan::AvailableNetwork& n : networks_)
      if (n.ssid == WifiSsidText) {
        PresetSecurity(n);
        break;
      }
    // Nothing is connected yet: that waits for the connect key, handled in OnPanelButtonClick.
    ShowElement(grdWifi_.get(), 1);
    return kHrOk;
  }
  uint32_t state = wlan::kStateDisconnected, quality = 0;
  char connected[kSsidChars] = {};
  // Asks for the name of the network really connected, as the one touched may be another.
  WifiScanNetworks(&state, connected, sizeof connected, &quality);
  WifiLastNotification = 0;
  // With 2, a failure notice that follows reads as "disconnected" and not as a failed connection.
  WifiConnectAction = 2;
  DeleteWifiConnection(plat::Cp1252ToUtf16(connected).c_str());
  WifiConnected = 0;
  WipePassword();
  StartWindowTimer(kTimerWifiList, kListPeriodMs, RefreshWifiList);
  return kHrOk;
}

// The password exists in two forms, narrow in WifiPasswordText and wide in the profile's key text;
// both must go.
void Wnd_SSID::WipePassword() {
  std::memset(WifiPasswordText, 0, sizeof WifiPasswordText);
  Wipe(texts_[kKey]);
}

HRESULT Wnd_SSID::OnListButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetButtonIndexInParent(sender);
  if (i == kForgetKey)
    return AttachResult(AskQuestion(GetLangText(TxtWifiForgetQuestion)), &Wnd_SSID::OnForgetAnswer) ? kHrOk : kHrFail;
  if (i == kCloseKey) Close(0);
  return kHrOk;
}

// Stops the timer before the window goes; CloseWindow comes last, so no member is used after it.
void Wnd_SSID::Close(uint8_t notify) {
  for (auto& t : texts_) Wipe(t);
  StopWindowTimer(kTimerWifiList);
  CloseWindow(notify);
}

HRESULT Wnd_SSID::OnPanelButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetButtonIndexInParent(sender);
  if (i == kKeyboardKey) {
    char prompt[kWifiSsidTextSize + 64];
    // The prompt text ends with its blank.
    std::snprintf(prompt, sizeof prompt, "%s%s", GetLangText(TxtWifiPasswordPrompt), WifiSsidText);
    // The keyboard starts empty, so a password typed earlier is not offered again.
    PrepareTextKeyboard(prompt, "", kWifiPassPhraseMax);
    TextPadExchange.masked = 1;
    return AttachResult(OpenWindowForResult(kWndTexte), &Wnd_SSID::OnPasswordEntered) ? kHrOk : kHrFail;
  }
  if (i != kConnectKey) return kHrFail;
  WifiConnectAction = 1;
  // Without this, an earlier failure would make ShowWifiStatus ignore the completion of this
  // attempt.
  WifiLastNotification = 0;
  SetStatusText(GetLangText(TxtWifiConnecting));
  WifiConnectProfile(texts_[kSsid], texts_[kAuthentication], texts_[kEncryption], texts_[kKey], WifiAdHoc);
  // Only after the profile was handed over, since the call above still reads the key text.
  WipePassword();
  SetChildTextW(grdWifi_.get(), kPasswordBox, u"");
  ShowElement(grdWifi_.get(), 0);
  return kHrOk;
}

HRESULT Wnd_SSID::OnPasswordEntered(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  // Leaving the keyboard without accepting keeps the password entered before.
  if (TextPadExchange.accepted != 1) return kHrFail;
  // The keyboard stops at the WPA limit; a longer text is cut to it all the same.
  std::u16string typed(TextPadExchange.text, plat::WideLength(TextPadExchange.text));
  // The exchange buffer is shared with other users of the keyboard, so the password is erased
  // there as soon as it is copied.
  Wipe(TextPadExchange.text);
  if (typed.size() > kWifiPassPhraseMax) typed.resize(kWifiPassPhraseMax);
  const std::string narrow = plat::Utf16ToCp1252(typed);
  std::memset(WifiPasswordText, 0, sizeof WifiPasswordText);
  std::memcpy(WifiPasswordText, narrow.data(), std::min(narrow.size(), size_t{kWifiPassPhraseMax}));
  CopyWide(texts_[kKey], kProfileTextChars, typed);
  // One bullet per character kept: eight typed characters show eight bullets, and the real text
  // never reaches the panel.
  SetChildTextW(grdWifi_.get(), kPasswordBox, std::u16string(typed.size(), kBullet).c_str());
  std::fill(typed.begin(), typed.end(), u'\0');
  return kHrOk;
}

// A radio number occurs in one table only, so a touch changes one text: number 12 sets the
// encryption to "TKIP" and leaves the authentication alone.
HRESULT Wnd_SSID::OnSecurityClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetRadioIndexInParent(sender);
  for (const Security& s : kAuthentications)
    if (s.radio == i) CopyWide(texts_[kAuthentication], kProfileTextChars, s.text);
  for (const Security& s : kCiphers)
    if (s.radio == i) CopyWide(texts_[kEncryption], kProfileTextChars, s.text);
  return kHrOk;
}

HRESULT Wnd_SSID::OnAdHocToggled(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Flips the variable without reading the box. They agree because OnGridLoaded starts both at 0
  // and each click flips both.
  WifiAdHoc = WifiAdHoc == 0 ? 1 : 0;
  return kHrOk;
}

HRESULT Wnd_SSID::OnForgetAnswer(Object* sender, BoolChangedEventArgs* args) {
  if (!TakeResult(sender, args)) return kHrFail;
  if (AttentionAnswer != 1) return kHrOk;
  ForgetWifiNetworks();
  // The question is still closing: the window closes after it.
  PostUiCall(&Wnd_SSID::CloseAfterForgetting);
  return kHrOk;
}

void Wnd_SSID::CloseAfterForgetting() {
  // Does nothing if the window has gone before the posted call runs; the 1 sends the opener the
  // result signal.
  if (shown_) shown_->Close(1);
}

QAR_USER_CONTROL_FACTORY(Wnd_SSID)

// ---- what the configuration page and the back end call ----

void InstallWifiPictures() {
  // A picture that cannot come shows as missing, as on an image without it.
  for (const char* name : kPictures)
    static_cast<void>(plat::InstallProgramFile(std::string(QAR_RESOURCE_DIR) + "/images/" + name,
                                               std::string(kPictureFolder) + name));
}

void RefreshWifiList() {
  if (Wnd_SSID* w = Wnd_SSID::Shown()) w->RefreshList();
}

void ReadWifiDhcpAddress() {
  // An address already read is kept; a failed read leaves the text empty, so the next call tries
  // again.
  if (WifiAddressText[0]) return;
  std::u16string value;
  if (plat::registry::GetString(Root::LocalMachine, "Comm\\netrtwlanu1\\Parms\\TcpIp", "DhcpIPAddress", &value) != 0)
    return;
  // Keeps what precedes the first zero character; if there is none, find returns npos and the
  // whole value is taken.
  const std::string first = plat::Utf16ToCp1252(std::u16string_view(value).substr(0, value.find(u'\0')));
  std::snprintf(WifiAddressText, sizeof WifiAddressText, "%s", first.c_str());
}

namespace {

void SetWindowStatus(const char* text) {
  if (Wnd_SSID* w = Wnd_SSID::Shown()) w->SetStatusText(text);
}

// May run with no window loaded; a tick then finds Shown() null and does nothing.
void RestartListTimer() { StartWindowTimer(kTimerWifiList, kListPeriodMs, RefreshWifiList); }

// One notification's effects, on the user-interface thread.
void ShowWifiStatus(uint32_t code) {
  switch (code) {
    case wlan::kAcmConnectionAttemptFail:
      WifiLastNotification = wlan::kAcmConnectionAttemptFail;
      if (WifiConnectAction == 1) {
        SetWindowStatus(GetLangText(TxtWifiConnectionFailed));
        RestartListTimer();
      } else {
        SetWindowStatus(GetLangText(TxtWifiDisconnected));
      }
      // Deletes the connection of the network last chosen, so that a failed attempt leaves no
      // profile behind; with no name there is nothing to delete.
      if (WifiSsidText[0]) DeleteWifiConnection(plat::Cp1252ToUtf16(WifiSsidText).c_str());
      WifiConnected = 0;
      break;
    case wlan::kAcmConnectionComplete:
      // Leaves by return, not break: the configuration page and WifiConnectAction stay untouched
      // as well.
      if (WifiLastNotification == wlan::kAcmConnectionAttemptFail) return;
      if (WifiConnectAction == 1) RestartListTimer();
      SetWindowStatus(GetLangText(TxtWifiConnectionMade));
      WifiConnected = 1;
      ReadWifiDhcpAddress();
      break;
    case wlan::kAcmDisconnected:
      SetWindowStatus(GetLangText(TxtWifiDisconnected));
      WifiConnected = 0;
      ReadWifiDhcpAddress();
      break;
    default: return;
  }
  if (CurrentPageId == kPageConfig) RefreshConfigNetworkSummary();
  // Cleared last, because the cases above read it.
  WifiConnectAction = 0;
}

// Empties the queue in one go, then shows the notices in the order they came, with the lock
// released. If two notices arrive before the first posted call runs, that call shows both and the
// second finds n = 0.
void ShowWifiNotices() {
  NoticeQueue& q = Notices();
  uint32_t codes[16];
  size_t n;
  {
    plat::ShortLockHold hold(q.lock);
    n = q.count;
    std::copy(q.codes, q.codes + n, codes);
    q.count = 0;
  }
  for (size_t i = 0; i < n; i++) ShowWifiStatus(codes[i]);
}

}  // namespace

// Runs on the service's thread, so it touches no element and none of the globals: it stores the
// code and posts the rest.
void WifiStatusChanged(const wlan::Notification* notification) {
  if (!notification || notification->source != wlan::kSourceAcm) return;
  NoticeQueue& q = Notices();
  {
    plat::ShortLockHold hold(q.lock);
    // With 16 codes waiting, a further one is dropped rather than written past the end.
    if (q.count < std::size(q.codes)) q.codes[q.count++] = notification->code;
  }
  PostUiCall(ShowWifiNotices);
}

// Returns 1 when the service has no interfaces key, otherwise 0; failed deletions do not change
// the result.
int ForgetWifiNetworks() {
  if (WifiConnected == 1) {
    uint32_t state = wlan::kStateDisconnected, quality = 0;
    char connected[kSsidChars] = {};
    WifiScanNetworks(&state, connected, sizeof connected, &quality);
    // The live connection is ended before its stored profile is removed below.
    DeleteWifiConnection(plat::Cp1252ToUtf16(connected).c_str());
    WifiConnected = 0;
    std::memset(WifiPasswordText, 0, sizeof WifiPasswordText);
    RestartListTimer();
  }
  // The keys may be absent already; no caller looks at a failed write, which
  // leaves the profiles to forget at the next reset.
  static_cast<void>(plat::registry::DeleteKey(Root::LocalMachine, "\\Comm\\Connmgr\\Settings\\Connections"));
  constexpr char kInterfaces[] = "\\SOFTWARE\\Microsoft\\Wlansvc\\Interfaces";
  if (!plat::registry::KeyExists(Root::LocalMachine, kInterfaces)) return 1;
  for (const std::string& name : plat::registry::SubKeys(Root::LocalMachine, kInterfaces)) {
    const std::string key = std::string(kInterfaces) + "\\" + name;
    static_cast<void>(plat::registry::SetString(Root::LocalMachine, key, "ProfileList", std::u16string(1, u'\0')));
    // Removes the key below each interface, not the interface itself, so the names being walked
    // stay valid.
    static_cast<void>(plat::registry::DeleteKey(Root::LocalMachine, key + "\\Profiles"));
  }
  return 0;
}

void ResetWifiWindowState() {
  WifiAdHoc = 0;
  WifiConnectAction = 0;
  WifiLastNotification = 0;
  WifiConnected = 0;
  WifiAddressText[0] = '\0';
  WifiSelected = 0;
  // Taken because the service's thread may be adding a code. Waiting notices are discarded, and a
  // ShowWifiNotices call already posted then finds nothing to show.
  plat::ShortLockHold hold(Notices().lock);
  Notices().count = 0;
}
