// The legacy menu engine on the factory setup: the engine, the text entry,
// the condition pages and the input state at their start values, the legacy
// panel geometry as the start-up sets it, and handlers that count their calls.
#pragma once
#include <cstring>
#include <gtest/gtest.h>
#include <initializer_list>

#include "core/legacy_draw.h"
#include "settings/condition_pages.h"
#include "settings/legacy_input.h"
#include "settings/legacy_menu.h"
#include "settings/menu_items.h"
#include "settings/text_entry.h"
#include "settings_fixture.h"

namespace qar_test {

class LegacyMenuFixture : public SettingsFixture {
 protected:
  void SetUp() override {
    SettingsFixture::SetUp();
    saved_layout_ = LegacyText;
    saved_width_ = ScreenWidth;
    saved_height_ = ScreenHeight;
    LegacyText.left_margin = 132;
    LegacyText.right_margin = 660;
    ScreenWidth = 1024;
    ScreenHeight = 600;
    ResetLegacyMenuState();
    ResetTextEntryState();
    ResetConditionPageState();
    ResetLegacyInputState();
    handler_calls = 0;
    last_index = 0;
    MenuState.LastKeyCode = kKeyIncrement;  // the steps below come from the edit keys
    messages_.Clear();
  }
  void TearDown() override {
    ResetLegacyMenuState();
    ResetTextEntryState();
    ResetConditionPageState();
    ResetLegacyInputState();
    LegacyText = saved_layout_;
    ScreenWidth = saved_width_;
    ScreenHeight = saved_height_;
    SettingsFixture::TearDown();
  }

 public:
  static void Count(uintptr_t, uint32_t index, uint32_t) {
    ++handler_calls;
    last_index = index;
  }
  // Puts the item into a slot of level 0 and selects it.
  void Select(const MenuItem* item, uint8_t slot = 0) {
    PlaceMenuItem(slot, item);
    SelectMenuSlot(slot);
  }
  // Puts the records into slots 0, 1, ... of level 0, in order.
  static void PlaceMenuRecords(std::initializer_list<MenuRecordId> records) {
    uint8_t slot = 0;
    for (MenuRecordId id : records) PlaceMenuItem(slot++, MenuRecord(id));
  }

  static inline int handler_calls = 0;
  static inline uint32_t last_index = 0;

 protected:
 private:
  LegacyTextLayout saved_layout_{};
  uint16_t saved_width_ = 0, saved_height_ = 0;
};

}  // namespace qar_test
