// The legacy pages driven by keys and touches on the factory setup: the
// engine and the pages' own state at their start values, soft keys by
// position or by the record behind them, the edit keys, the panel text and
// the posted error windows.
#pragma once
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "legacy_menu_fixture.h"
#include "settings/legacy_page_values.h"
#include "settings/mode_page.h"
#include "settings/numeric_entry.h"
#include "settings/paper_page.h"
#include "settings/paper_speed.h"
#include "settings/recording_capacity.h"
#include "ui/shell/call_queue.h"

namespace qar_test {

inline constexpr char kStopFirst[] = "Arrêter le tracé ou l'acquisition";

class LegacyPages : public LegacyMenuFixture {
 protected:
  void SetUp() override {
    LegacyMenuFixture::SetUp();
    ResetModePageState();
    ResetPaperPageState();
    ResetNumericEditors();
    ResetLegacyPageValues();
    ResetRecordInfoState();
    ResetCallQueueState();
    MaxPaperSpeedIndex = 18;
  }
  void TearDown() override {
    FreeTextPrintBuffers();
    ResetModePageState();
    ResetPaperPageState();
    ResetNumericEditors();
    ResetLegacyPageValues();
    ResetRecordInfoState();
    ResetCallQueueState();  // the pages' handlers post the commit of the setup
    LegacyMenuFixture::TearDown();
  }
  static void Touch(int x, int y) {
    LegacyTouchX = static_cast<int16_t>(x);
    LegacyTouchY = static_cast<int16_t>(y);
  }
  // A touch on a main-screen button, as the main-screen input mode takes it.
  static void TouchButton(int i) {
    const MainScreenButton& b = *MainScreenButtons[i];
    LegacyInputMode = kInputMainButtons;
    LegacyScreenId = kLegacyScreenMainButtons;
    Touch(b.XOffset + 1024 / 2 - 200 + 20,
          kMenuPanelTop + 4 * kMenuLineHeight + b.Row * (2 * kMenuLineHeight + 10) + 5);
    DispatchLegacyInput(0);
  }
  // Soft key n of the legacy keyboard.
  static void Key(int n) { DispatchLegacyKey(n == 0 ? 2000 : 2000 + n); }
  static void Plus() { DispatchMenuEditKey(kKeyIncrement); }
  static void Minus() { DispatchMenuEditKey(kKeyDecrement); }
  // The key position whose slot holds the record, or -1.
  static int KeyOf(MenuRecordId id) {
    for (int k = 0; k < kMenuKeys; ++k)
      if (MenuState.MenuKeyMap[k] != kMenuNone && MenuSlotItem(MenuState.MenuKeyMap[k]) == MenuRecord(id)) return k;
    return -1;
  }
  static void Press(MenuRecordId id) {
    const int k = KeyOf(id);
    ASSERT_GE(k, 0) << "no key for record " << id;
    Key(k);
  }
  static std::vector<const MenuItem*> Slots() {
    std::vector<const MenuItem*> items;
    for (uint8_t s = 0; s < kMenuSlots; ++s)
      if (MenuSlotItem(s)) items.push_back(MenuSlotItem(s));
    return items;
  }
  static std::string Panel() {
    std::string text;
    for (int i = 0; i < MenuState.PanelLineCount && i < kMenuPanelLines; ++i) text += MenuState.PanelText[i];
    return text;
  }
  bool Posted(const std::string& text) {
    for (const std::string& e : PostedErrors())
      if (e == text) return true;
    return false;
  }
};

}  // namespace qar_test
