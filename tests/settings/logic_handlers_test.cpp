// The logic channels: the band layout and lane count, the lane colours, the
// pattern text of a logic condition, the legacy logic page through the menu
// engine, the pattern keys of a condition and the touch of the logic band.
#include "settings/logic_handlers.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "chart/chart_buffers.h"
#include "chart/chart_columns.h"
#include "core/legacy_draw.h"
#include "core/main_window.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "core/texts/all_texts.h"
#include "legacy_menu_fixture.h"

namespace {

// Shared fixture of the logic tests. The menu engine and the logic page keep their state in
// globals, so it is reset both before and after a test; otherwise the result of one test would
// depend on the one run before it.
class LogicHandlers : public qar_test::LegacyMenuFixture {
 protected:
  void SetUp() override {
    LegacyMenuFixture::SetUp();
    ResetLogicPageState();
    // Several tests overwrite this global limit, so the value found here is put back in TearDown.
    saved_limit_ = LogicTraceHeightLimit;
    ZoomWindowOpen = 0;
    ::Setup.NetworkAnalysisMode = 0;
  }
  void TearDown() override {
    // The logic globals go back first and the base fixture is torn down last, the reverse of
    // SetUp.
    LogicTraceHeightLimit = saved_limit_;
    ZoomWindowOpen = 0;
    ResetLogicPageState();
    LegacyMenuFixture::TearDown();
  }
  // Every soft key stands for the slot of its own number.
  static void MapKeysToSlots() {
    // With this identity map MenuKeyDispatch(slot, 0) acts on that very slot. Building a page
    // again can replace the map, so tests call this after the page is shown and again after a
    // rebuild.
    for (uint8_t k = 0; k < kMenuKeys; ++k) MenuState.MenuKeyMap[k] = k;
  }
  // The slot of the current level that holds the record, 255 when none.
  static uint8_t SlotOf(MenuRecordId id) {
    // Records are compared by address, and the search covers the current level only: call
    // SetMenuLevel first when the record sits on another level.
    for (uint8_t s = 0; s < kMenuSlots; ++s)
      if (MenuSlotItem(s) == MenuRecord(id)) return s;
    return kMenuNone;
  }
  // The records placed on a level, in slot order.
  static std::vector<const MenuItem*> Level(uint8_t level) {
    // Empty slots are skipped, so an index into the result equals the slot number only while the
    // level has no gap before it.
    std::vector<const MenuItem*> items;
    for (int s = 0; s < kMenuSlots; ++s)
      if (const MenuItem* item = MenuSlotTable[MenuSlotIndex(level, s)]) items.push_back(item);
    return items;
  }
  // Selects the record on the level and steps it once.
  static void Step(uint8_t level, MenuRecordId id, int sign) {
    SetMenuLevel(level);
    const uint8_t slot = SlotOf(id);
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
    // checks. The helper must return void for ASSERT to compile.
    ASSERT_NE(slot, kMenuNone) << id;
    SelectMenuSlot(slot);
    if (sign > 0)
      IncrementMenuValue();
    else
      DecrementMenuValue();
  }
  // Joins the drawn panel lines, each ended by a newline, so a search can also check where a line
  // ends.
  static std::string Panel() {
    std::string all;
    // Bounded by the array size as well as by the line count, so a wrong count cannot make the
    // loop read past PanelText.
    for (int l = 0; l < MenuState.PanelLineCount && l < kMenuPanelLines; ++l) {
      all += MenuState.PanelText[l];
      all += '\n';
    }
    return all;
  }

  uint8_t saved_limit_ = 0;
};

TEST_F(LogicHandlers, TraceLayoutKeepsTheHeightBetweenThreeAndTheChartLimit) {
  const struct {
    uint8_t limit;
    uint16_t height, stored;
  } cases[] = {{250, 2, 3},     {250, 0, 3},     {250, 3, 3},     {250, 120, 120},  {250, 250, 250},
               {250, 251, 250}, {250, 999, 250}, {200, 230, 200}, {100, 65535, 100}};
  for (const auto& c : cases) {
    LogicTraceHeightLimit = c.limit;
    ::Setup.LogicTraceHeight = c.height;
    // Both values start away from the expected 1, so the checks below prove that the call itself
    // set them.
    MenuState.LegacyEditFlag = 0;
    MenuState.MenuEditStep = 10;
    ApplyLogicTraceLayout();
    // Out-of-range heights are clamped, not rejected: 2 is stored as 3, and 230 under a limit of
    // 200 as 200. The limit is read at the call, since it changes between the cases.
    EXPECT_EQ(::Setup.LogicTraceHeight, c.stored) << c.height << " under " << int{c.limit};
    EXPECT_EQ(MenuState.LegacyEditFlag, 1);
    EXPECT_EQ(MenuState.MenuEditStep, 1);
  }
}

TEST_F(LogicHandlers, ChannelCountIsKeptInOneToSixteenAndTheLanesFollowIt) {
  // Zero is raised to 1 and anything above 16 is cut to 16, up to the largest value the byte can
  // hold.
  const struct { uint8_t count, stored; } cases[] = {{0, 1}, {1, 1}, {5, 5}, {16, 16}, {17, 16}, {255, 16}};
  ::Setup.LogicTraceHeight = 250;
  for (const auto& c : cases) {
    ::Setup.ValidChannels.LogicChannelCount = c.count;
    ApplyLogicChannelCount();
    EXPECT_EQ(::Setup.ValidChannels.LogicChannelCount, c.stored) << int{c.count};
    // The worst case is 16 lanes of 3 rows, 48 rows in all, well below 250, so no lane is dropped.
    EXPECT_EQ(LogicLaneCount, c.stored) << "every lane fits in 250 rows";
  }
  // Sixteen lanes of at least 3 rows do not fit in 20: six are shown.
  ::Setup.LogicTraceHeight = 20;
  // The channel count is still 16 here, left by the last case, where 255 was cut to 16.
  ApplyLogicChannelCount();
  // 20 rows divided by 3 rows a lane gives 6 whole lanes; the 2 rows left over hold no further
  // lane.
  EXPECT_EQ(LogicLaneCount, 6);
}

TEST_F(LogicHandlers, TheLegacyLabelRunsOnlyAwayFromTheTraceScreen) {
  // The screen id is set directly, without opening a page, so the counter depends on nothing but
  // the call that follows.
  LegacyScreenId = kLegacyScreenTrace;
  ApplyLogicChannelCount();
  EXPECT_EQ(LogicPage.LabelRuns, 0u);
  LegacyScreenId = kLegacyScreenMain;
  ApplyLogicChannelCount();
  // Exactly 1, because the earlier call on the trace screen added nothing.
  EXPECT_EQ(LogicPage.LabelRuns, 1u);
}

TEST_F(LogicHandlers, ALaneColouredLikeTheBackgroundTakesTheGridColour) {
  ::Setup.BackgroundColour = MakeColour(0, 0, 0);
  ::Setup.GridColour = MakeColour(255, 255, 255);
  ::Setup.LogicColours[3] = ::Setup.BackgroundColour;
  ::Setup.LogicColours[4] = MakeColour(255, 0, 0);
  // The argument is a zero-based index into LogicColours. Entry 3 equals the background and would
  // be invisible on it, while entry 4 differs and keeps its own red.
  EXPECT_EQ(GetContrastingColour(3), ::Setup.GridColour);
  EXPECT_EQ(GetContrastingColour(4), MakeColour(255, 0, 0));
}

TEST_F(LogicHandlers, PatternTextMarksIgnoredInputsInGroupsOfFour) {
  // Bit 0 stands for input 1, written leftmost, and a set mask bit wins over the pattern bit. With
  // pattern 1 and mask 2, bit 0 gives "1" and bit 1 gives "X". Mask 0x8001 has bits 0 and 15 set,
  // so the first and the last character become X.
  const struct {
    uint32_t pattern, mask;
    const char* text;
  } cases[] = {
      {1, 2, "1X00 0000 0000 0000 "},
      {0, 0, "0000 0000 0000 0000 "},
      {0xFFFF, 0, "1111 1111 1111 1111 "},
      {1, 1, "X000 0000 0000 0000 "},  // an ignored input shows X whatever its level
      {0, 0x8001, "X000 0000 0000 000X "},
      {0xFFFF0000u, 0xFFFF0000u, "0000 0000 0000 0000 "},  // only inputs 1..16 are written
  };
  for (const auto& c : cases) {
    TriggerCondition condition{};
    condition.LogicPattern = c.pattern;
    condition.LogicMask = c.mask;
    char text[kLogicMaskTextSize];
    // The buffer is filled with a character that the format does not use, so the digits, the
    // blanks and the end of the string must all come from the call. Four groups of four digits,
    // each with a blank after it, make 20 characters plus the terminator.
    std::memset(text, '#', sizeof text);
    FormatLogicMask(text, condition);
    EXPECT_STREQ(text, c.text) << c.pattern << "/" << c.mask;
  }
}

// ---- the logic page ----

TEST_F(LogicHandlers, TheLogicPageOpensOnScreenFiveWithItsTwoLevels) {
  ::Setup.ValidChannels.LogicChannelsOn = 0;
  OpenLogicChannelMenu();
  EXPECT_EQ(LegacyScreenId, kLegacyScreenLogicChannels);
  EXPECT_EQ(LegacyInputMode, kInputMenu);
  EXPECT_EQ(MenuState.MenuLevelCount, 3);
  EXPECT_EQ(MenuLevelTitles[0], &TxtMenuLogicChange);
  // Level 1 counts among the three levels but has no title; the page uses levels 0 and 2.
  EXPECT_EQ(MenuLevelTitles[1], nullptr);
  EXPECT_EQ(MenuLevelTitles[2], &TxtMenuLogicValidity);
  const auto level0 = Level(0);
  ASSERT_EQ(level0.size(), 6u);
  EXPECT_EQ(level0[0], MenuRecord(kMiLogicChannelNumber));
  // The name record is checked through its Variable, which points straight into the setup at the
  // name of the shown channel.
  EXPECT_EQ(level0[1]->Variable, ::Setup.LogicChannelNames[0]) << "the name of channel 1";
  EXPECT_EQ(level0[3], MenuRecord(kMiLogicColourBlue));
  // Logic off: only the on/off choice.
  EXPECT_EQ(Level(2), std::vector<const MenuItem*>{MenuRecord(kMiLogicOnOff)});
  const std::string panel = Panel();
  EXPECT_NE(panel.find("Changer voies logiques"), std::string::npos) << panel;
  EXPECT_NE(panel.find("Voie logique 1"), std::string::npos) << panel;
  // The panel puts the value directly behind the item text, with no blank between them.
  EXPECT_NE(panel.find("Validité logiqueOff"), std::string::npos) << panel;
  EXPECT_EQ(std::string(LogicPage.ChannelLine), "Voie logique  1 : Vlog  1");
  // Logic on: the count, the height, the position and their line follow.
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ::Setup.ValidChannels.LogicChannelCount = 4;
  ::Setup.LogicTraceHeight = 50;
  ::Setup.LogicGridOn = 1;
  // The setup was changed directly and not through the item handlers, so the page has to be opened
  // again to place the records that match it.
  OpenLogicChannelMenu();
  // The comparison covers the order too, since Level lists the records by slot.
  EXPECT_EQ(Level(2), (std::vector<const MenuItem*>{MenuRecord(kMiLogicOnOff), MenuRecord(kMiLogicCount),
                                                    MenuRecord(kMiLogicHeight), MenuRecord(kMiLogicPosition),
                                                    MenuRecord(kMiLogicSettingsLine)}));
  EXPECT_EQ(std::string(LogicPage.SettingsLine), "Nb de voies   4  50 mm bas");
  EXPECT_NE(Panel().find("Hauteur voies logiques 50 mm"), std::string::npos) << Panel();
  // In network analysis the logic band cannot be switched from here.
  ::Setup.NetworkAnalysisMode = 1;
  ::Setup.ValidChannels.LogicChannelsOn = 0;
  OpenLogicChannelMenu();
  // These are the five records above less the on/off choice. The other four are placed although
  // logic is off, unlike in the first part of this test.
  EXPECT_EQ(Level(2).size(), 4u);
  EXPECT_EQ(SlotOf(kMiLogicOnOff), kMenuNone);
}

TEST_F(LogicHandlers, TheAfterPaintHookWritesTheLanesAndTheConnectorLegend) {
  ::Setup.ValidChannels.LogicChannelCount = 3;
  std::strcpy(::Setup.LogicChannelNames[1], "Porte");
  OpenLogicChannelMenu();
  // One line is written for each of the three configured channels; the entry after them stays
  // empty.
  EXPECT_EQ(LogicPage.LaneLineCount, 3);
  EXPECT_EQ(std::string(LogicPage.LaneLines[0]), " 1 (13) : Vlog  1");
  // The new name is picked up when the page is painted, so it is set before the page is opened.
  EXPECT_EQ(std::string(LogicPage.LaneLines[1]), " 2 (25) : Porte");
  EXPECT_EQ(std::string(LogicPage.LaneLines[3]), "");
  EXPECT_EQ(std::string(LogicPage.Legend[0]), "Ground : 5,17,4,3");
  EXPECT_EQ(std::string(LogicPage.Legend[3]), "Alarm B : 1");
  // Another page leaves the lines alone.
  LogicPage.LaneLines[0][0] = '\0';
  OpenRunMenu();
  // The first line was blanked by hand just before. Had the hook run for the run menu as well, the
  // text would be back.
  EXPECT_EQ(std::string(LogicPage.LaneLines[0]), "");
}

TEST_F(LogicHandlers, FewerLanesThanChannelsRaiseTheNoticeOnTheLogicPage) {
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ::Setup.ValidChannels.LogicChannelCount = 16;
  ::Setup.LogicTraceHeight = 20;
  OpenLogicChannelMenu();
  // With 16 channels in 20 rows only 6 lanes fit, and this call compares the two and raises the
  // notice.
  ApplyLogicTraceLayout();
  ASSERT_EQ(LogicPage.NoticeShown, 1);
  EXPECT_EQ(std::string(LogicPage.Notice[0]), "ATTENTION uniquement");
  EXPECT_EQ(std::string(LogicPage.Notice[1]), " 6 Voies logiques ");
  EXPECT_EQ(std::string(LogicPage.Notice[2]), "sont visualisées");
  SetCurrentLanguage(kLangEnglish);
  // The notice is worded in the language in force when the layout or the count is applied, so a
  // new call follows the change of language.
  ApplyLogicChannelCount();
  EXPECT_EQ(std::string(LogicPage.Notice[1]), " 6 Logic channels ");
  // Every lane fits: no notice.
  ::Setup.LogicTraceHeight = 250;
  ApplyLogicTraceLayout();
  EXPECT_EQ(LogicPage.NoticeShown, 0);
  // The text is emptied along with the flag, so no old wording is left behind.
  EXPECT_EQ(std::string(LogicPage.Notice[0]), "");
  // Logic off: no notice either.
  ::Setup.LogicTraceHeight = 20;
  ::Setup.ValidChannels.LogicChannelsOn = 0;
  // 16 channels in 20 rows would still show too few lanes; switching logic off is what suppresses
  // the notice here.
  ApplyLogicChannelCount();
  EXPECT_EQ(LogicPage.NoticeShown, 0);
}

TEST_F(LogicHandlers, ValueItemsStepWithinTheirRangesThroughTheirHandlers) {
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  // Fixes the upper bound, so that one step up from 250 goes past it.
  LogicTraceHeightLimit = 250;
  OpenLogicChannelMenu();
  const struct {
    MenuRecordId id;
    int start, sign, result;
  } cases[] = {
      {kMiLogicCount, 1, -1, 1},                                   // 0 becomes 1
      {kMiLogicCount, 16, +1, 16},                                 // 17 becomes 16
      {kMiLogicCount, 7, +1, 8},      {kMiLogicHeight, 3, -1, 3},  // below 3 becomes 3
      {kMiLogicHeight, 250, +1, 250},                              // above the limit becomes the limit
      {kMiLogicHeight, 40, -1, 39},
  };
  for (const auto& c : cases) {
    if (c.id == kMiLogicCount)
      ::Setup.ValidChannels.LogicChannelCount = static_cast<uint8_t>(c.start);
    else
      ::Setup.LogicTraceHeight = static_cast<uint16_t>(c.start);
    // Cleared in each round, so the check after the loop speaks for the last case alone, which is
    // a height item.
    MenuState.LegacyEditFlag = 0;
    // The step changes the variable by one and the item's handler then brings it back into range:
    // 16 steps to 17 and is stored as 16, 3 steps to 2 and is stored as 3.
    Step(2, c.id, c.sign);
    const int got = c.id == kMiLogicCount ? ::Setup.ValidChannels.LogicChannelCount : ::Setup.LogicTraceHeight;
    EXPECT_EQ(got, c.result) << c.id << " from " << c.start;
  }
  EXPECT_EQ(MenuState.LegacyEditFlag, 1) << "the height item goes through the layout";
}

TEST_F(LogicHandlers, TheChannelNumberLeadsTheNameAndColourItems) {
  ::Setup.LogicColours[15] = MakeColour(255, 0, 0);
  OpenLogicChannelMenu();
  LogicPage.ChannelNumber = 1;
  // The number is stepped first and clamped by the handler afterwards, so it stays at the end of
  // its range and does not wrap.
  Step(0, kMiLogicChannelNumber, -1);  // 0 becomes 1
  EXPECT_EQ(LogicPage.ChannelNumber, 1);
  LogicPage.ChannelNumber = 16;
  Step(0, kMiLogicChannelNumber, +1);  // 17 becomes 16
  EXPECT_EQ(LogicPage.ChannelNumber, 16);
  SetMenuLevel(0);
  // The handler points the name item at the new channel. Channel numbers start at 1 and the array
  // at 0, so channel 16 is entry 15.
  EXPECT_EQ(MenuSlotItem(1)->Variable, ::Setup.LogicChannelNames[15]);
  // The percentages are loaded from the channel's colour, in the order blue, green, red: a red of
  // 255 reads as 100.
  EXPECT_EQ(LogicPage.ColourPercent[2], 100) << "red of channel 16";
  EXPECT_EQ(LogicPage.ColourPercent[0], 0);
  // The blue percentage goes into channel 16's colour, at most 100 %.
  LogicPage.ColourPercent[0] = 99;
  // 99 steps to 100, which becomes a blue of 255; the red already in the colour is kept.
  Step(0, kMiLogicColourBlue, +1);
  EXPECT_EQ(::Setup.LogicColours[15], MakeColour(255, 0, 255));
  // A further step would make 101; the percentage is held at 100 and the colour does not change.
  Step(0, kMiLogicColourBlue, +1);
  EXPECT_EQ(LogicPage.ColourPercent[0], 100);
  EXPECT_EQ(::Setup.LogicColours[15], MakeColour(255, 0, 255));
  LogicPage.ColourPercent[1] = 51;
  Step(0, kMiLogicColourGreen, -1);
  // 51 steps down to 50, and 50 % of 255 is 127.5, stored as 127 because the fraction is dropped.
  EXPECT_EQ(ColourGreen(::Setup.LogicColours[15]), 127);
  EXPECT_EQ(ColourRed(::Setup.LogicColours[15]), 255);
}

TEST_F(LogicHandlers, TheNameItemEditsTheShownChannelsNameAndKeepsItsEnd) {
  // Set before the page is opened, so that the name item is built for channel 3, entry 2 of the
  // names.
  LogicPage.ChannelNumber = 3;
  OpenLogicChannelMenu();
  SetMenuLevel(0);
  MapKeysToSlots();
  MenuKeyDispatch(1, 0);  // the name field of the shown channel
  ASSERT_EQ(TextEntry.Open, 1);
  EXPECT_EQ(TextEntry.Target, ::Setup.LogicChannelNames[2]);
  EXPECT_EQ(TextEntry.Length, kLogicNameLength);
  // The names lie next to each other in fixed-length fields, so a write past the end of entry 2
  // would land in entry 3. Both neighbours are copied here to be compared afterwards.
  char neighbours[2][kLogicNameLength];
  std::memcpy(neighbours[0], ::Setup.LogicChannelNames[1], kLogicNameLength);
  std::memcpy(neighbours[1], ::Setup.LogicChannelNames[3], kLogicNameLength);
  // 25 keys for a field of 20: the 5 surplus ones must be dropped.
  for (int i = 0; i < 25; ++i) TextEntryKey('Z');
  CloseTextEntry();
  // The length is given because a full field holds 20 characters and no terminator; reading it as
  // a plain C string would run into the next name.
  EXPECT_EQ(std::string(::Setup.LogicChannelNames[2], kLogicNameLength), std::string(kLogicNameLength, 'Z'));
  EXPECT_EQ(std::memcmp(neighbours[0], ::Setup.LogicChannelNames[1], kLogicNameLength), 0);
  EXPECT_EQ(std::memcmp(neighbours[1], ::Setup.LogicChannelNames[3], kLogicNameLength), 0);
  // The panel writes the 20 characters and no more of the blank-padded names.
  SetMenuLevel(0);
  RedrawMenu();
  // The newline straight after the last Z shows that the line stops at the end of the field.
  EXPECT_NE(Panel().find(std::string(kLogicNameLength, 'Z') + "\n"), std::string::npos) << Panel();
  EXPECT_EQ(std::string(LogicPage.ChannelLine), "Voie logique  3 : " + std::string(kLogicNameLength, 'Z'));
}

TEST_F(LogicHandlers, OnOffAndPositionChoicesToggleThroughTheirHandlers) {
  ::Setup.ValidChannels.LogicChannelsOn = 0;
  ::Setup.ValidChannels.LogicChannelCount = 0;
  OpenLogicChannelMenu();
  // The build counter tells a page that was shown again from one that was merely changed in place.
  const uint32_t builds = LogicPage.Builds;
  SetMenuLevel(2);
  MapKeysToSlots();
  // The key toggles the setting and then runs the item's handler, which applies the count, here
  // from 0 to 1, and builds the page again.
  MenuKeyDispatch(SlotOf(kMiLogicOnOff), 0);
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelsOn, 1);
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelCount, 1) << "the count is applied";
  EXPECT_EQ(LogicPage.Builds, builds + 1) << "the page is shown again";
  // The count record was absent while logic was off. The level is selected again because SlotOf
  // looks at the current one after the rebuild.
  SetMenuLevel(2);
  EXPECT_NE(SlotOf(kMiLogicCount), kMenuNone);
  MapKeysToSlots();  // the page was built again
  ::Setup.LogicGridOn = 0;
  ::Setup.LogicTraceHeight = 1;
  // The height of 1 is out of range on purpose: it becomes 3 only if the position handler applies
  // the layout.
  MenuKeyDispatch(SlotOf(kMiLogicPosition), 0);
  EXPECT_EQ(::Setup.LogicGridOn, 1);
  EXPECT_EQ(::Setup.LogicTraceHeight, 3) << "the layout is applied";
  // Away from the logic page the on/off handler goes to the paper menu.
  LegacyScreenId = kLegacyScreenMain;
  OnLogicOnOffItem();
  EXPECT_EQ(LegacyScreenId, kLegacyScreenMain);
  // An unchanged counter shows that the handler did not build the logic page from another screen.
  EXPECT_EQ(LogicPage.Builds, builds + 1);
}

// ---- the pattern keys of a logic condition ----

class LogicPatternKeys : public LogicHandlers {
 protected:
  void SetUp() override {
    LogicHandlers::SetUp();
    // The page edits this member of the fixture directly, so the tests can set and read the bits
    // without going through the page.
    ConditionPage.Condition = &condition_;
    RebuildConditionPage();
    MenuLevelTitles[0] = &TxtMenuLogicChannel;
    // The keys are placed after the condition page has been rebuilt, and mapped last, once their
    // slots are settled.
    PlaceLogicPatternKeys();
    MapKeysToSlots();
  }
  std::string Mask() {
    char text[kLogicMaskTextSize];
    FormatLogicMask(text, condition_);
    return text;
  }
  void Press(MenuRecordId id) {
    // The slot is looked up by record at each press, so the tests do not depend on where the keys
    // are placed.
    const uint8_t slot = SlotOf(id);
    ASSERT_NE(slot, kMenuNone) << id;
    MenuKeyDispatch(slot, 0);
  }
  // Starts zeroed: no input is high and none is ignored.
  TriggerCondition condition_{};
};

TEST_F(LogicPatternKeys, EachKeySetsTheInputAndMovesToTheNext) {
  // PatternInput counts from 0. "1" sets pattern bit 0 and moves on to input index 1, where the
  // next key sets mask bit 1.
  Press(kMiLogicPatternHigh);
  EXPECT_EQ(LogicPage.PatternInput, 1);
  Press(kMiLogicPatternAny);
  EXPECT_EQ(Mask(), "1X00 0000 0000 0000 ");
  // "0" clears both bits of an input; "1" clears its mask bit.
  condition_.LogicPattern = condition_.LogicMask = 0xFFFF;
  // Index 4 is the fifth input, the first character of the second group.
  LogicPage.PatternInput = 4;
  Press(kMiLogicPatternLow);
  LogicPage.PatternInput = 8;
  Press(kMiLogicPatternHigh);
  // All bits were set beforehand, so only the cleared ones show. "0" removes bit 4 from the
  // pattern, while "1" at index 8 leaves its pattern bit set.
  EXPECT_EQ(condition_.LogicPattern, 0xFFFFu & ~(1u << 4));
  // Both keys clear the mask bit of their input, since an input with a required level is no longer
  // ignored: 0xFFFF without bits 4 and 8 is 0xFEEF.
  EXPECT_EQ(condition_.LogicMask, 0xFFFFu & ~(1u << 4) & ~(1u << 8));
  EXPECT_EQ(Mask(), "XXXX 0XXX 1XXX XXXX ");
  // The last input wraps to the first; the channel count is applied.
  ::Setup.ValidChannels.LogicChannelCount = 0;
  // 15 is the last input index, so moving on has to return to 0.
  LogicPage.PatternInput = 15;
  Press(kMiLogicPatternLow);
  EXPECT_EQ(LogicPage.PatternInput, 0);
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelCount, 1);
}

TEST_F(LogicPatternKeys, TheArrowsWrapAtBothEnds) {
  Press(kMiLogicPatternUp);
  EXPECT_EQ(LogicPage.PatternInput, 15);
  Press(kMiLogicPatternDown);
  EXPECT_EQ(LogicPage.PatternInput, 0);
  Press(kMiLogicPatternDown);
  EXPECT_EQ(LogicPage.PatternInput, 1);
  // The arrows move the selection and leave the condition as it was.
  EXPECT_EQ(condition_.LogicPattern, 0u);
  EXPECT_EQ(condition_.LogicMask, 0u);
}

TEST_F(LogicPatternKeys, CombinationAndTypeHaveNoEffectOfTheirOwn) {
  condition_.LogicCombination = 0;
  // A pattern other than zero, so that a key clearing or setting bits would be noticed.
  const uint32_t pattern = condition_.LogicPattern = 0x00F0;
  SetMenuLevel(0);
  MenuKeyDispatch(3, 0);  // "AND" / "OR": the condition's byte 7
  EXPECT_EQ(condition_.LogicCombination, 1);
  Press(kMiLogicTypeEdge);
  EXPECT_EQ(condition_.LogicPattern, pattern);
  // Unlike the three level keys, these two do not move on to the next input.
  EXPECT_EQ(LogicPage.PatternInput, 0);
}

TEST_F(LogicPatternKeys, ThePanelLineShowsTheInputItsNameAndThePattern) {
  condition_.LogicPattern = 1;
  condition_.LogicMask = 2;
  // Index 9 is shown as channel 10, and the name in the line belongs to the same channel.
  LogicPage.PatternInput = 9;
  RedrawMenu();
  EXPECT_EQ(std::string(LogicPage.PatternLine), "Voie logique 10 Vlog 10  1X00 0000 0000 0000 ");
  SetCurrentLanguage(kLangEnglish);
  // The line is composed while the menu is drawn, so the new language appears after a redraw.
  RedrawMenu();
  EXPECT_EQ(std::string(LogicPage.PatternLine), "Logic channel 10 Vlog 10  1X00 0000 0000 0000 ");
}

// ---- the touch of the logic band ----

TEST_F(LogicHandlers, ATouchOnTheLogicBandOpensThePageThenSwitchesTheBand) {
  OpenRunMenu();
  ::Setup.ValidChannels.LogicChannelsOn = 0;
  LegacyInputMode = kInputMenu;
  // Column 60 and row 300 lie inside the logic band; the next test uses points around it.
  LegacyTouchX = 60;
  LegacyTouchY = 300;
  // On another page the first touch just opens the logic page, and the setting stays as it was.
  DispatchLegacyInput(0);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenLogicChannels);
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelsOn, 0);
  // The same touch with the logic page already open switches the band on.
  DispatchLegacyInput(0);
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelsOn, 1);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenLogicChannels);
  // In network analysis the band is not switched.
  ::Setup.NetworkAnalysisMode = 1;
  // The band is on at this point, so a switch would show as 0.
  DispatchLegacyInput(0);
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelsOn, 1);
  // With the zoom window open the touch goes to the help entry.
  ::Setup.NetworkAnalysisMode = 0;
  // Emptied first, so that the code found below was posted by this touch.
  messages_.Clear();
  ZoomWindowOpen = 1;
  LogicBandTouch();
  EXPECT_EQ(::Setup.ValidChannels.LogicChannelsOn, 1);
  const auto codes = messages_.Codes();
  EXPECT_NE(std::find(codes.begin(), codes.end(), uint32_t{kMsgUnknownError}), codes.end());
}

TEST_F(LogicHandlers, TouchesOutsideTheBandOrOnTheTraceScreenLeaveTheBand) {
  OpenRunMenu();
  LegacyInputMode = kInputMenu;
  // Each point misses the band in one direction: too far left, a row too small, too far right. The
  // other coordinate matches the point that works, 60 and 300.
  const struct { int16_t x, y; } outside[] = {{0, 300}, {60, 10}, {200, 300}};
  for (const auto& t : outside) {
    LegacyTouchX = t.x;
    LegacyTouchY = t.y;
    LogicBandTouch();
    EXPECT_NE(LegacyScreenId, kLegacyScreenLogicChannels) << t.x << "," << t.y;
  }
  // The same point as in the test above, inside the band: here the trace screen is the reason that
  // nothing opens.
  LegacyScreenId = kLegacyScreenTrace;
  LegacyTouchX = 60;
  LegacyTouchY = 300;
  DispatchLegacyInput(0);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenTrace);
}

}  // namespace
