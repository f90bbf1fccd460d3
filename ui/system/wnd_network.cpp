// Wnd_Network: the address settings of the network interfaces (window
// kWndNetwork). The radios choose the interface shown (the USB Ethernet
// adapter, or the Wi-Fi adapter when one is fitted); for the Ethernet adapter
// the check box switches DHCP and the three keys take the static address,
// mask and gateway, typed on the keypad; for Wi-Fi a key opens the Wi-Fi
// networks window. Every accepted address is written and applied at once,
// rebuilt from its numbers; a text that is no address gives the information
// window and writes nothing.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/lang_text.h"
#include "core/texts/system_texts.h"
#include "platform/os/wlan.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/panel.h"
#include "platform/xaml/radio_button.h"
#include "remote/network_config.h"
#include "remote/wifi.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/wnd_num.h"
#include "ui/system/system_pages.h"
#include "ui/system/system_window.h"

// The interface shown: 0 the Ethernet adapter, 1 the Wi-Fi adapter; kept
// between openings.
uint8_t WifiSelected = 0;

namespace {

// Children of grdNetwork and grdIP.
constexpr int kMacText = 4;
constexpr int kWifiNetworksKey = 3;
// One index serves throughout: the key's place in grdIP, its entry in kFields, its button in
// btngrdIP_ and its handler in OnButtonClick. Index 3, just past these, is the Wi-Fi networks key.
constexpr int kAddressKeys = 3;
constexpr char kWifiAdapter[] = "NETRTWLANU1";

using AddressWriter = void (*)(const char*);
// What sets one address apart from the others. The caption is a printf format that must take one
// string and then four integers, and first_byte is the offset of the address's four bytes in
// NetworkAddressBytes.
struct AddressField {
  const LangText& legend;
  const char* caption;  // the mask's has a blank before the tab
  int first_byte;
  AddressWriter write;
};
// The order must stay address, mask, gateway, as the handlers pass 0, 1 and 2 as the index. The
// offsets 0, 4 and 8 divide twelve consecutive bytes into three groups of four.
const AddressField kFields[kAddressKeys] = {
    {TxtIpAddress, "%s\t%03d.%03d.%03d.%03d", 0, WriteIpAddress},
    {TxtSubnetMask, "%s \t%03d.%03d.%03d.%03d", 4, WriteSubnetMask},
    {TxtGateway, "%s\t%03d.%03d.%03d.%03d", 8, WriteDefaultGateway},
};

// An address key shows its caption in the two columns of its content: the
// name up to the tab, the address after it, so that the addresses line up
// whatever the names' widths.
void SetAddressCaption(plat::xaml::Button* key, const char* caption) {
  // A missing key, or one whose content is not a panel, is left as it is.
  auto* cells = key ? dynamic_cast<plat::xaml::Panel*>(key->GetContentElement()) : nullptr;
  if (!cells) return;
  const char* tab = std::strchr(caption, '\t');
  const std::string name = tab ? std::string(caption, tab) : std::string(caption);
  SetChildText(cells, 0, name.c_str());
  SetChildText(cells, 1, tab ? tab + 1 : "");
}

}  // namespace

// The handlers change the shared settings (WifiSelected, DhcpEnabled, the stored addresses) and
// the three Refresh methods redraw from them. A change of interface needs all three; a change of
// DHCP or of an address needs the address texts alone.
class Wnd_Network final : public SystemWindow {
 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnDhcpToggled(Object* sender, RoutedEventArgs* args);
  HRESULT OnButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnInterfaceClick(Object* sender, RoutedEventArgs* args);
  // The keypad's result carries no field number, so each field has its own handler, which supplies
  // the index to the common TakeAddress.
  HRESULT OnIpEntered(Object* sender, BoolChangedEventArgs* args) { return TakeAddress(sender, args, 0); }
  HRESULT OnMaskEntered(Object* sender, BoolChangedEventArgs* args) { return TakeAddress(sender, args, 1); }
  HRESULT OnGatewayEntered(Object* sender, BoolChangedEventArgs* args) { return TakeAddress(sender, args, 2); }
  HRESULT TakeAddress(Object* sender, BoolChangedEventArgs* args, int field);
  void RefreshAddressTexts();
  void RefreshInterfaceView();
  void RefreshMacAddress();

  plat::xaml::Ref<plat::xaml::Grid> grdNetwork_, grdIP_, grdEthernet_;
  plat::xaml::Ref<plat::xaml::CheckBox> chkgrdNetwork_0_;
  plat::xaml::Ref<plat::xaml::Button> btngrdIP_[4], btngrdNetwork_2_;
  plat::xaml::Ref<plat::xaml::RadioButton> rbtgrdEthernet_[2];
  static const ElementBinding kElements[11];
};

const ElementBinding Wnd_Network::kElements[11] = {
    Bind<&Wnd_Network::grdNetwork_>("grdNetwork"),
    Bind<&Wnd_Network::chkgrdNetwork_0_>("chkgrdNetwork_0"),
    Bind<&Wnd_Network::grdIP_>("grdIP"),
    BindAt<&Wnd_Network::btngrdIP_, 0>("btngrdIP_0"),
    BindAt<&Wnd_Network::btngrdIP_, 1>("btngrdIP_1"),
    BindAt<&Wnd_Network::btngrdIP_, 2>("btngrdIP_2"),
    BindAt<&Wnd_Network::btngrdIP_, 3>("btngrdIP_3"),
    Bind<&Wnd_Network::btngrdNetwork_2_>("btngrdNetwork_2"),
    Bind<&Wnd_Network::grdEthernet_>("grdEthernet"),
    BindAt<&Wnd_Network::rbtgrdEthernet_, 0>("rbtgrdEthernet_0"),
    BindAt<&Wnd_Network::rbtgrdEthernet_, 1>("rbtgrdEthernet_1"),
};

void Wnd_Network::AttachHandlers() {
  AttachLoaded(grdNetwork_.get(), &Wnd_Network::OnGridLoaded);
  AttachClick(chkgrdNetwork_0_.get(), &Wnd_Network::OnDhcpToggled);
  for (auto& key : btngrdIP_) AttachClick(key.get(), &Wnd_Network::OnButtonClick);
  AttachClick(btngrdNetwork_2_.get(), &Wnd_Network::OnCloseClick);
  for (auto& radio : rbtgrdEthernet_) AttachClick(radio.get(), &Wnd_Network::OnInterfaceClick);
}

HRESULT Wnd_Network::OnGridLoaded(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  SetChildText(grdIP_.get(), kWifiNetworksKey, GetLangText(TxtWifiNetworks));
  RefreshAddressTexts();
  RefreshInterfaceView();
  RefreshMacAddress();
  return kHrOk;
}

void Wnd_Network::RefreshAddressTexts() {
  SetCheckBoxChecked(chkgrdNetwork_0_.get(), DhcpEnabled != 0 ? 1 : 0);
  char text[40];
  // The static addresses are shown for the Ethernet adapter without DHCP. With DHCP, or with Wi-Fi
  // selected, the three keys are hidden and the address in use is shown beside the DHCP caption
  // instead.
  if (DhcpEnabled != 1 && WifiSelected != 1) {
    for (int i = 0; i < kAddressKeys; i++) ShowChild(grdIP_.get(), i, 1);
    // The load comes before the bytes are formatted. It also prepares OnButtonClick, which starts
    // the keypad from the same bytes and can be reached for an address only while these keys are
    // shown.
    LoadNetworkSettings();
    SetChildText(grdNetwork_.get(), 0, GetLangText(TxtDhcp));
    for (int i = 0; i < kAddressKeys; i++) {
      const AddressField& f = kFields[i];
      const uint8_t* b = &NetworkAddressBytes[f.first_byte];
      std::snprintf(text, sizeof text, f.caption, GetLangText(f.legend), b[0], b[1], b[2], b[3]);
      SetAddressCaption(btngrdIP_[i].get(), text);
    }
  } else {
    for (int i = 0; i < kAddressKeys; i++) ShowChild(grdIP_.get(), i, 0);
    DhcpAddressText[0] = '0';
    ReadDhcpAddress();
    std::snprintf(text, sizeof text, "%s %s", GetLangText(TxtDhcp), DhcpAddressText);
    SetChildText(grdNetwork_.get(), 0, text);
  }
}

void Wnd_Network::RefreshInterfaceView() {
  // The DHCP box belongs to the Ethernet view and the networks key to the Wi-Fi view. WifiSelected
  // takes just 0 or 1 in OnInterfaceClick, so one of the two is always shown.
  ShowElementPtr(chkgrdNetwork_0_.get(), WifiSelected == 0 ? 1 : 0);
  ShowChild(grdIP_.get(), kWifiNetworksKey, WifiSelected == 1 ? 1 : 0);
  for (int i = 0; i < 2; i++) {
    // Without a Wi-Fi adapter there is nothing to choose, so both radios are hidden. Their checks
    // are set all the same, from WifiSelected, which outlives the window.
    ShowElementPtr(rbtgrdEthernet_[i].get(), WifiAdapterPresent == 1 ? 1 : 0);
    rbtgrdEthernet_[i]->SetIsChecked(WifiSelected == i);
  }
}

void Wnd_Network::RefreshMacAddress() {
  std::vector<plat::net::AdapterInfo> list;
  // If the list cannot be read, the text on the page stays as it was; the dash below is for a list
  // that was read but holds no matching adapter.
  if (!ReadAdapterList(&list)) return;
  char text[64] = {};
  for (const plat::net::AdapterInfo& a : list) {
    const bool ethernet = a.type == plat::net::kAdapterTypeEthernet;
    // Both the type and the name must match: the Ethernet type with the Ethernet adapter's name,
    // or any other type with the Wi-Fi adapter's name. The loop runs on after a match, so the last
    // match would be the one shown.
    const bool wanted = WifiSelected == 0 ? ethernet && std::strcmp(a.adapter_name, kEthernetAdapter) == 0
                                          : !ethernet && std::strcmp(a.adapter_name, kWifiAdapter) == 0;
    if (!wanted) continue;
    const uint8_t* m = a.address;
    // Each byte gives two hexadecimal digits, so 10 is written 0A. An empty first character after
    // the loop means that nothing matched.
    std::snprintf(text, sizeof text, "%s:\n%.2X-%.2X-%.2X-%.2X-%.2X-%.2X", GetLangText(TxtMacAddress), m[0], m[1], m[2],
                  m[3], m[4], m[5]);
  }
  // No adapter of the kind: the text says so by the caption alone.
  if (!text[0]) std::snprintf(text, sizeof text, "%s:\n-", GetLangText(TxtMacAddress));
  SetChildText(grdNetwork_.get(), kMacText, text);
}

HRESULT Wnd_Network::OnDhcpToggled(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  // Here the box leads and the setting follows, unlike the Modbus window. DhcpEnabled is set first
  // because WriteEnableDhcp takes no argument.
  DhcpEnabled = chkgrdNetwork_0_->GetIsChecked() ? 1 : 0;
  WriteEnableDhcp();
  RefreshAddressTexts();
  return kHrOk;
}

HRESULT Wnd_Network::OnButtonClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetButtonIndexInParent(sender);
  // The four keys share this handler; the networks key opens its window and awaits no result from
  // it.
  if (i == kWifiNetworksKey) return OpenWindow(kWndSSID) == kHrOk ? kHrOk : kHrFail;
  if (i < 0 || i >= kAddressKeys) return kHrFail;
  const uint8_t* b = &NetworkAddressBytes[kFields[i].first_byte];
  char start[40];
  std::snprintf(start, sizeof start, "%03d.%03d.%03d.%03d", b[0], b[1], b[2], b[3]);
  PrepareNumPad(GetLangText(kFields[i].legend), start);
  // The table must keep the order of kFields, or an address typed for one field would be written
  // to another.
  HRESULT(Wnd_Network::*handlers[kAddressKeys])
  (Object*, BoolChangedEventArgs*) = {&Wnd_Network::OnIpEntered, &Wnd_Network::OnMaskEntered,
                                      &Wnd_Network::OnGatewayEntered};
  return AttachResult(OpenWindowForResult(kWndNum), handlers[i]) ? kHrOk : kHrFail;
}

HRESULT Wnd_Network::TakeAddress(Object* sender, BoolChangedEventArgs* args, int field) {
  if (!TakeResult(sender, args)) return kHrFail;
  // A cancelled entry ends here, with no message and nothing written.
  if (NumPadExchange.accepted != 1) return kHrFail;
  uint8_t b[4];
  if (ParseDottedQuad(NumPadExchange.text, b) != 0) {
    // Wnd_Info reads this flag while it sets itself up, so it is set before the window is shown;
    // with 0 the message would have no key to close it.
    InfoWindowClosable = 1;
    ShowInfo(GetLangText(TxtInvalidIpAddress));
    return kHrOk;
  }
  char address[16];
  // The numbers are written without padding, as many address parsers read a leading zero as octal:
  // 010 would mean 8.
  std::snprintf(address, sizeof address, "%u.%u.%u.%u", b[0], b[1], b[2], b[3]);
  kFields[field].write(address);
  RefreshAddressTexts();
  return kHrOk;
}

HRESULT Wnd_Network::OnInterfaceClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  const int i = GetRadioIndexInParent(sender);
  // Any other index is refused before it is stored, because the views compare WifiSelected with 0
  // and 1.
  if (i != 0 && i != 1) return kHrFail;
  WifiSelected = static_cast<uint8_t>(i);
  RefreshAddressTexts();
  RefreshInterfaceView();
  RefreshMacAddress();
  return kHrOk;
}

QAR_USER_CONTROL_FACTORY(Wnd_Network)
