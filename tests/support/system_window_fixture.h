// The network, Wi-Fi and Modbus windows as their openers reach them: the
// shell on the home page, the window opened with a result delegate on it
// (the channel popups' fixture, whose keypad driver these windows share);
// the simulated adapters fitted from hardware-file text, the Wi-Fi back end
// started as the start-up starts it, the attention question answered and the
// text keyboard typed key by key.
#pragma once
#include <string>
#include <vector>

#include "core/main_window.h"
#include "platform/hw/instrument.h"
#include "platform/os/codepage.h"
#include "platform/os/registry.h"
#include "platform/os/socket.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/list_box.h"
#include "remote/network_config.h"
#include "remote/wifi.h"
#include "support/channel_popup_fixture.h"
#include "ui/shell/text_pad_exchange.h"
#include "ui/system/system_pages.h"

namespace qar_test {

class SystemWindowTest : public ChannelPopupTest {
 protected:
  void SetUp() override {
    ChannelPopupTest::SetUp();
    ResetNetworkConfigState();
    ResetWifiState();
    ResetWifiWindowState();
  }
  void TearDown() override {
    ResetWifiState();
    ResetWifiWindowState();
    ResetNetworkConfigState();
    std::string error;
    EXPECT_TRUE(plat::hw::ConfigureFromText("", {}, &error));
    ChannelPopupTest::TearDown();
  }
  // The adapters of the hardware file's text, then the start-up's InitWlan.
  void Fit(const std::string& hardware) {
    std::string error;
    ASSERT_TRUE(plat::hw::ConfigureFromText(hardware, {}, &error)) << error;
    ResetWifiState();
    InitWlan();
  }
  plat::xaml::UserControl* Top() { return PopupDepth ? PopupControls[PopupDepth].get() : nullptr; }
  uint32_t TopId() { return PopupWindowIdAt(PopupDepth); }
  bool CheckedBox(const char* name) { return In<plat::xaml::CheckBox>(name)->GetIsChecked(); }
  bool EnabledIn(const char* name) { return UiDriver::Enabled(In<plat::xaml::UIElement>(name).get()); }

  // ---- the attention question on top ----
  std::string Question() {
    if (TopId() != kWndAttention) return "<no question>";
    auto grid = Find<plat::xaml::Grid>(Top(), "grdAttention");  // the text is its child 0
    return grid ? plat::Utf16ToCp1252(UiDriver::Text(grid->Children().At(0))) : "";
  }
  void Answer(bool yes) {
    ASSERT_EQ(TopId(), kWndAttention);
    ASSERT_TRUE(Tap(Find<Button>(Top(), yes ? "btngrdAttention_2" : "btngrdAttention_3").get()));
    Advance(5);
  }

  // ---- the information and error windows ----
  std::string InfoShown() {
    if (TopId() != kWndInfo) return "<no information>";
    return plat::Utf16ToCp1252(UiDriver::Text(Find<plat::xaml::TextBlock>(Top(), "txtInfo").get()));
  }

  // ---- the text keyboard on top ----
  Button* KeyboardKey(char16_t c) {
    for (const char* g : {"grdMaj", "grdMajFR", "grdMin", "grdMinFR", "grdAccent"}) {
      plat::xaml::Grid* grid = Find<plat::xaml::Grid>(Top(), g).get();
      if (!grid || !grid->IsVisibleInTree()) continue;
      for (size_t i = 0; i < grid->Children().Count(); i++)
        if (auto* b = dynamic_cast<Button*>(grid->Children().At(i)); b && b->GetContentText() == std::u16string(1, c))
          return b;
    }
    ADD_FAILURE() << "no key " << char(c);
    return nullptr;
  }
  // Types the upper-case letters and leaves with the exit key.
  void TypeOnKeyboard(const std::string& text) {
    ASSERT_EQ(TopId(), kWndTexte);
    for (char c : text) ASSERT_TRUE(Tap(KeyboardKey(static_cast<char16_t>(c)))) << c;
    ASSERT_TRUE(Tap(Find<Button>(Top(), "btnTexteExit").get()));
    Advance(5);
  }
  std::string KeyboardPrompt() {
    auto g = Find<plat::xaml::Grid>(Top(), "grdLegende");
    return g ? plat::Utf16ToCp1252(UiDriver::Text(g->Children().At(1))) : "";
  }
};

}  // namespace qar_test
