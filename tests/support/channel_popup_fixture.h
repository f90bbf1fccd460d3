// The channel popups as their openers use them: the shell started on the home
// page, CurrentChannel set, the window opened with a result delegate on it;
// keys tapped through the host's hit testing, the keypad driven key by key,
// and a fake background runner that takes each hand-over from the call
// queue, names its calls and runs them. Setup bytes are read by offset.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/channel_scales.h"
#include "core/legacy_draw.h"
#include "core/palette.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "platform/os/codepage.h"
#include "platform/xaml/button.h"
#include "platform/xaml/content_control.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_box.h"
#include "support/shell_fixture.h"
#include "support/ui_driver.h"
#include "support/window_opener.h"
#include "ui/channels/current_channel.h"
#include "ui/channels/page_voie.h"
#include "ui/shell/call_queue.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/text_pad_exchange.h"

namespace qar_test {

class ChannelPopupTest : public WindowTest {
 protected:
  using RadioButton = plat::xaml::RadioButton;
  using Button = plat::xaml::Button;

  void SetUp() override {
    WindowTest::SetUp();
    ResetChannelTableState();   // the channel a page or popup of an earlier test chose
    ResetChannelScalesState();  // the ranges an earlier set-up computed bound the periods offered
    InitSetupDefaults();
    ResetCallQueueState();
  }
  void TearDown() override {
    EXPECT_EQ(DroppedBackgroundCalls(), 0u) << "a hand-over to the engine was dropped";
    WindowTest::TearDown();
  }

  // The factory setup made after the start-up's palette, as the instrument
  // makes it: each channel in its palette colour (without the palette every
  // channel colour is 0, black on the black views).
  static void FactorySetupWithStartUpPalette() {
    InitColourMasks();
    InitPalette();
    InitSetupDefaults();
    ResetCallQueueState();
  }

  // ---- the setup image by offset ----
  static uint8_t* SetupBytes() { return reinterpret_cast<uint8_t*>(&::Setup); }
  static uint8_t SetupByte(size_t offset) { return SetupBytes()[offset]; }
  static void SetSetupByte(size_t offset, uint8_t v) { SetupBytes()[offset] = v; }
  static float SetupFloat(size_t offset) {
    float f;
    std::memcpy(&f, SetupBytes() + offset, sizeof f);
    return f;
  }
  static void SetSetupFloat(size_t offset, float f) { std::memcpy(SetupBytes() + offset, &f, sizeof f); }
  // Channel c in the channel bit set at that offset.
  static void SetBit(size_t set, uint8_t c) { SetupBytes()[set + c / 8] |= uint8_t(1u << (c % 8)); }
  static bool Has(size_t set, uint8_t c) { return (SetupByte(set + c / 8) >> (c % 8)) & 1; }
  // The channel names: 27 bytes a channel.
  static constexpr size_t kNames = offsetof(SetupBlock, ChannelNames);
  // The name blank-padded, with its NUL when it is short enough.
  static void SetName(uint8_t c, const char* name) {
    std::memset(SetupBytes() + kNames + 27 * c, ' ', 27);
    std::memcpy(SetupBytes() + kNames + 27 * c, name, std::min<size_t>(strlen(name) + 1, 27));
  }

  // ---- the opener's side ----
  // CurrentChannel = channel, the window opened, a result delegate on it;
  // the opening fade run and the load's hand-over taken by the runner.
  plat::xaml::UserControl* Open(uint32_t window_id, uint8_t channel) {
    CurrentChannel = channel;
    if (!WindowTest::Open(window_id)) return nullptr;
    opened_posts_ = RunPosted();
    return window_;
  }

  template <class T>
  plat::xaml::Ref<T> In(const char* name) {
    return Find<T>(window_, name);
  }
  // Taps an element of the window; the hand-over it made is run and returned.
  std::vector<std::string> TapIn(const char* name) {
    auto e = Find<plat::xaml::Control>(window_, name);
    EXPECT_TRUE(Tap(e.get())) << name;
    Advance(5);
    return RunPosted();
  }
  bool Checked(const char* name) { return In<RadioButton>(name)->GetIsChecked(); }
  bool Shown(const char* name) { return In<plat::xaml::UIElement>(name)->IsVisibleInTree(); }
  // The text of an element (of a key with an icon, its caption), as the
  // program's narrow texts are (Windows-1252), or wide.
  std::u16string WideTextOf(const char* name) { return WideText(In<plat::xaml::UIElement>(name).get()); }
  std::string TextOf(const char* name) { return plat::Utf16ToCp1252(WideTextOf(name)); }
  static std::u16string WideText(const plat::xaml::UIElement* e) {
    if (auto* key = dynamic_cast<const plat::xaml::ContentControl*>(e))
      if (auto* panel = dynamic_cast<const plat::xaml::Panel*>(key->GetContentElement()))
        return UiDriver::Text(panel->Children().At(1));
    return UiDriver::Text(e);
  }

  // ---- a page as the opener ----
  // The page shown from a key of the home page, checked by its class.
  void ReachFrom(const char* home_key, const char* page_class) {
    ASSERT_TRUE(Tap(Find<Button>(ShownPage(), home_key).get()));
    Advance(5);
    ASSERT_EQ(GridContent(), std::vector<std::string>{page_class});
    page_ = ShownPage();
  }
  // Taps a key of the page; the popup it opened is the window, and the
  // hand-over it made is run and returned.
  std::vector<std::string> TapKey(plat::xaml::UIElement* key) {
    EXPECT_TRUE(Tap(key));
    Advance(5);
    window_ = PopupStackIds().empty() ? nullptr : PopupControls[PopupDepth].get();
    return RunPosted();
  }
  void Page(const char* key) {
    ASSERT_TRUE(Tap(Find<Button>(page_, key).get()));
    Advance(5);
  }

  // ---- the keyboard ----
  // The keyboard on top answers with the text typed, accepted.
  void TypeOnTheKeyboard(const std::u16string& typed) {
    std::memset(TextPadExchange.text, 0, sizeof TextPadExchange.text);
    std::copy(typed.begin(), typed.end(), TextPadExchange.text);
    TextPadExchange.accepted = 1;
    CloseWindow(1);
    Advance(5);
  }

  // ---- the keypad ----
  plat::xaml::UserControl* Keypad() {
    return PopupStackIds().empty() || PopupStackIds().back() != kWndNum ? nullptr : PopupControls[PopupDepth].get();
  }
  std::string KeypadLine(const char* grid, size_t child) {
    auto g = Find<plat::xaml::Grid>(Keypad(), grid);
    return g ? plat::Utf16ToCp1252(UiDriver::Text(g->Children().At(child))) : "";
  }
  std::string KeypadLegend() {
    return plat::Utf16ToCp1252(UiDriver::Text(Find<plat::xaml::TextBlock>(Keypad(), "lblTexte").get()));
  }
  std::string KeypadHint() { return KeypadLine("grdMinMax", 1); }
  std::u16string KeypadDisplay() {
    auto g = Find<plat::xaml::Grid>(Keypad(), "grdNum");
    return g ? UiDriver::Text(g->Children().At(20)) : u"";
  }
  // Types the keys of the entry ("0".."9", "." the decimal key, "-" the sign
  // key, "ok", "cancel"); the keypad starts a new number at the first key.
  void Keys(const std::vector<std::string>& keys) {
    ASSERT_NE(Keypad(), nullptr) << "no keypad open";
    for (const std::string& k : keys) {
      const int index = k == "." ? 10 : k == "-" ? 11 : k == "ok" ? 18 : k == "cancel" ? 19 : std::stoi(k);
      const std::string name = "btngrdNum_" + std::to_string(index);
      ASSERT_TRUE(Tap(Find<Button>(Keypad(), name.c_str()).get())) << name;
    }
    Advance(5);
  }
  // "12.5" as keys, then OK.
  void Enter(const std::string& number) {
    std::vector<std::string> keys;
    for (char c : number) keys.push_back(std::string(1, c));
    keys.push_back("ok");
    Keys(keys);
  }

  // ---- the fake background runner ----
  // Stands in for the background thread: names the calls waiting on the
  // queue, in order, and takes them off it (the engine's routines are not
  // run, so a test sees what the popup itself stored).
  static std::vector<std::string> RunPosted() {
    std::vector<std::string> names;
    for (uint8_t i = 0; i < PendingBackgroundCalls(); i++) {
      const BackgroundCall call = PendingBackgroundCallAt(i);
      names.push_back(call == CommitConfig                    ? "CommitConfig"
                      : call == DeferredUpdateSelectedChannel ? "DeferredUpdateSelectedChannel"
                      : call == DeferredSetSpeedIndex         ? "DeferredSetSpeedIndex"
                                                              : "other");
    }
    EXPECT_EQ(DroppedBackgroundCalls(), 0u) << "a hand-over to the engine was dropped";
    ResetCallQueueState();
    return names;
  }
  static std::vector<std::string> ChannelChange() { return {"CommitConfig", "DeferredUpdateSelectedChannel"}; }

  // The window drawn headless into a PNG of the build tree.
  void SavePng(const std::string& name) {
    EXPECT_TRUE(VisualHost->SavePng(std::string(QAR_BINARY_DIR) + "/" + name)) << name;
  }

  plat::xaml::UserControl* page_ = nullptr;  // the page shown, as the opener
  std::vector<std::string> opened_posts_;
};

// One named element of a layout: its parent (null: any), its place among the
// parent's children (-1: any) and its kind.
struct LayoutElement {
  const char* name;
  const char* parent;
  int index;
  bool (*is_kind)(const plat::xaml::UIElement*);
};
template <class T>
bool IsKind(const plat::xaml::UIElement* e) {
  return dynamic_cast<const T*>(e) != nullptr;
}

// Every element of the table is in the window with its kind, parent and place.
inline void ExpectLayout(plat::xaml::UserControl* window, const std::vector<LayoutElement>& table) {
  ASSERT_NE(window, nullptr);
  for (const LayoutElement& e : table) {
    SCOPED_TRACE(e.name);
    auto found = window->FindName<plat::xaml::FrameworkElement>(e.name);
    ASSERT_TRUE(found) << "missing";
    EXPECT_TRUE(e.is_kind(found.get())) << "of another kind";
    if (!e.parent) continue;
    auto* parent = dynamic_cast<plat::xaml::Panel*>(found->Parent());
    ASSERT_NE(parent, nullptr) << "not in a panel";
    EXPECT_EQ(dynamic_cast<plat::xaml::FrameworkElement*>(parent)->GetName(), e.parent);
    if (e.index >= 0) {
      EXPECT_EQ(parent->Children().IndexOf(found.get()), e.index);
    }
  }
  EXPECT_EQ(window->FindName<plat::xaml::TextBlock>("txtClassName"), nullptr) << "the placeholder layout";
}

}  // namespace qar_test
