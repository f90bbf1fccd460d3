// The legacy menu engine: the page start, value steps, key dispatch, level
// navigation, the question protocol and the panel text of PaintMenu.
#include "settings/legacy_menu.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "chart/chart_buffers.h"
#include "core/prefs_block.h"
#include "core/texts/all_texts.h"
#include "legacy_menu_fixture.h"
#include "settings/message_records.h"

namespace {

using qar_test::LegacyMenuFixture;

// Drives the legacy menu engine directly through its global state: a test places items in slots,
// selects or presses one, then checks the variable behind the item, the handler count and the
// painted panel text. Slots hold pointers to items, so items built here are locals that outlive
// the calls using them. Stepping needs a placed and selected item, key dispatch also needs an
// entry in the key map, and panel text is read after a paint. The base fixture resets the engine
// around each test, but loops inside a test must reset the shared counters and messages
// themselves.
class LegacyMenu : public LegacyMenuFixture {};

// Six language entries per choice, one row for each of the three choices. The tests run in French,
// so "Un", "Deux" and "Trois" are the entries that count here.
constexpr LangText kChoices3 = MakeLangText<"Un", "One", "?", "?", "?", "?",    //
                                            "Deux", "Two", "?", "?", "?", "?",  //
                                            "Trois", "Three", "?", "?", "?", "?">();
constexpr LangText kTitle = MakeLangText<"Titre", "Title", "?", "?", "?", "?">();
constexpr LangText kLabel = MakeLangText<"Seuil", "Threshold", "?", "?", "?", "?">();
constexpr LangText kVolt = MakeLangText<" V", "^", "^", "^", "^", "^">();
constexpr LangText kLongLabel =
    MakeLangText<"Une étiquette bien trop longue pour tenir sur la ligne du panneau",
                 "A label far too long to fit on the panel line of the menu", "?", "?", "?", "?">();
// Read as one flat list of six choices, not as six languages. Index 1 is empty and falls back to
// "Celsius"; index 3 is "^" and falls back to "Kelvin".
constexpr LangText kPlainList = MakeLangText<"Celsius", "", "Kelvin", "^", "x", "y">();

// Each item built here has the counting handler, so handler_calls shows whether the engine called
// it. Keep the result in a named variable: the slot table stores its address, not a copy.
MenuItem ItemOf(uint8_t type, void* variable, uint8_t parameter, const LangText* label = &kLabel,
                const LangText* second = nullptr) {
  return MenuItem{LegacyMenuFixture::Count, variable, type, parameter, 0, label, {.text = second}, nullptr, nullptr};
}

// Copies the painted lines, stopping at kMenuPanelLines even if the line count is larger.
std::vector<std::string> PanelLines() {
  std::vector<std::string> lines;
  for (int i = 0; i < MenuState.PanelLineCount && i < kMenuPanelLines; ++i) lines.emplace_back(MenuState.PanelText[i]);
  return lines;
}

TEST_F(LegacyMenu, OpenMenuScreenStartsAPage) {
  LegacyScreenId = kLegacyScreenTrace;
  LegacyInputMode = kInputMainScreen;
  Prefs.FileContext = 2;
  ZoomWindowOpen = 1;
  CurrentMessageBox = MessageRecord(kMsgRecDiskError);
  // Fills the map with a value other than kMenuNone, so the loop below proves that opening the
  // page cleared every entry.
  std::memset(MenuState.MenuKeyMap, 3, sizeof MenuState.MenuKeyMap);
  OpenMenuScreen();
  EXPECT_EQ(LegacyScreenId, kLegacyScreenBuilding);
  EXPECT_EQ(LegacyInputMode, kInputMenu);
  for (uint8_t k : MenuState.MenuKeyMap) EXPECT_EQ(k, kMenuNone);
  EXPECT_EQ(Prefs.FileContext, 1);
  EXPECT_EQ(ZoomWindowOpen, 0);
  EXPECT_EQ(CurrentMessageBox.load(), nullptr);
  // Already open in its plain form: the id and the key map stay.
  LegacyScreenId = kLegacyScreenCall;
  // This origin, together with the menu input mode left by the first call, is what makes the page
  // count as already open. The id and map entry set around it would otherwise be reset again.
  MenuState.PanelOrigin = static_cast<uint16_t>(MenuPanelLeft() - 5);
  MenuState.MenuKeyMap[0] = 4;
  OpenMenuScreen();
  EXPECT_EQ(LegacyScreenId, kLegacyScreenCall);
  EXPECT_EQ(MenuState.MenuKeyMap[0], 4);
}

// A level takes eleven slots, so the index is level * 11 + slot: level 3, slot 4 gives 37. Level
// and slot are each bounded first, so (200, 10) becomes (30, 10) = 340, the last entry, and (-1,
// 99) becomes (0, 10) = 10.
TEST_F(LegacyMenu, SlotIndexesStayInsideTheTable) {
  EXPECT_EQ(MenuSlotIndex(0, 0), 0);
  EXPECT_EQ(MenuSlotIndex(3, 4), 37);
  EXPECT_EQ(MenuSlotIndex(30, 10), 340);
  EXPECT_EQ(MenuSlotIndex(200, 10), 340);
  EXPECT_EQ(MenuSlotIndex(-1, 99), 10);
  SetMenuLevel(77);
  EXPECT_EQ(CurrentMenuLevel(), 30);
  // The first index past the table and a negative one are both refused with 0.
  EXPECT_EQ(ToggleMenuItem(kMenuLevels * kMenuSlots), 0);
  EXPECT_EQ(ToggleMenuItem(-1), 0);
}

// One table of value steps: type, parameter, start value, step, sign, result,
// handler called.
struct StepCase {
  const char* name;
  uint8_t type, parameter;
  // An int, so that one column can hold both the signed start -128 and the unsigned 250.
  int start;
  int16_t step;
  int sign;
  int result;
  int calls;
  uint16_t input_mode = kInputMenu;
};
// Choices wrap only when stepped from an end: 0 - 1 gives 2 of three, but 1 + 10 stops at 4 of
// five. An unsigned byte is held at 0 and 255, except in the file manager, where 3 - 5 wraps to
// 254. A signed byte wraps both ways.
const StepCase kSteps[] = {
    {"choice at 0 decreased wraps to the last", kChoiceColumn, 3, 0, 1, -1, 2, 1},
    {"choice at the last increased wraps to 0", kChoiceColumn, 3, 2, 1, +1, 0, 1},
    {"choice moves by the step, bounded", kChoiceValue, 5, 1, 10, +1, 4, 1},
    {"choice below 0 becomes 0", kIconChoice, 5, 2, 4, -1, 0, 1},
    {"a two-choice item does not step", kChoiceColumn, 2, 0, 1, +1, 0, 0},
    {"a two-choice item does not step down", kTwoStateSwitch, 2, 1, 1, -1, 1, 0},
    {"u8 250 + 10 is 255", kUInt8Value, 3, 250, 10, +1, 255, 1},
    {"u8 3 - 5 is 0", kUInt8Value, 3, 3, 5, -1, 0, 1},
    {"u8 3 - 5 wraps in the file manager", kUInt8Value, 3, 3, 5, -1, 254, 1, kInputFileManager},
    {"i8 wraps up", kInt8Value, 3, 127, 1, +1, -128, 1},
    {"i8 wraps down", kInt8Value, 3, -128, 1, -1, 127, 1},
    {"custom key + calls the handler, value unchanged", kCustomKey, 0, 7, 1, +1, 7, 1},
    {"custom key - does nothing", kCustomKey, 0, 7, 1, -1, 7, 0},
    {"button - calls the handler", kButtonItem, 1, 7, 1, -1, 7, 1},
    {"button + does nothing", kButtonItem, 1, 7, 1, +1, 7, 0},
    {"custom draw never calls its handler", kCustomDraw, 0, 7, 1, +1, 7, 0},
};

TEST_F(LegacyMenu, ValueSteps) {
  for (const StepCase& c : kSteps) {
    SCOPED_TRACE(c.name);
    // The counter is static and the fixture clears it once per test, so each row has to start it
    // again.
    handler_calls = 0;
    LegacyInputMode = c.input_mode;
    MenuState.MenuEditStep = c.step;
    // The item takes an untyped pointer and its type decides how the byte is read, so one storage
    // serves both signed and unsigned rows.
    union {
      uint8_t u8;
      int8_t i8;
    } v{};
    if (c.type == kInt8Value)
      v.i8 = static_cast<int8_t>(c.start);
    else
      v.u8 = static_cast<uint8_t>(c.start);
    const MenuItem item = ItemOf(c.type, &v, c.parameter, &kLabel, c.type == kUInt8Value ? nullptr : &kChoices3);
    Select(&item);
    if (c.sign > 0)
      IncrementMenuValue();
    else
      DecrementMenuValue();
    // Reads back the same member that was written, so that -128 is not compared as 128.
    EXPECT_EQ(c.type == kInt8Value ? int{v.i8} : int{v.u8}, c.result);
    EXPECT_EQ(handler_calls, c.calls);
  }
}

// With the edit key as last key, a two-choice item neither steps nor calls its handler, as the
// table above shows. With a soft-key code as last key, the same call leaves the value at 0 but
// does call the handler.
TEST_F(LegacyMenu, AStepFromAnotherKeyCountsAsAChangeAndNothingStepsWithoutASelection) {
  uint8_t v = 0;
  const MenuItem item = ItemOf(kChoiceColumn, &v, 2, &kLabel, &kChoices3);
  PlaceMenuItem(0, &item);
  IncrementMenuValue();  // nothing selected
  EXPECT_EQ(handler_calls, 0);
  SelectMenuSlot(0);
  MenuState.LastKeyCode = 2000;  // a re-press of the selected soft key
  IncrementMenuValue();
  EXPECT_EQ(v, 0);
  EXPECT_EQ(handler_calls, 1);
  SelectMenuSlot(5);  // an empty slot
  IncrementMenuValue();
  EXPECT_EQ(handler_calls, 1);
}

TEST_F(LegacyMenu, KeysDispatchByTypeAndTheKeyMap) {
  uint8_t two = 0, number_value = 4;
  const MenuItem toggle = ItemOf(kChoiceColumn, &two, 2, &kLabel, &kChoices3);
  const MenuItem number = ItemOf(kUInt8Value, &number_value, 3);
  MenuItem inert = ItemOf(kButtonItem, nullptr, 1);
  // Flags share the type byte with the item type, so the flag is or-ed in and the type stays
  // readable.
  inert.TypeByte |= kMenuInert;
  const MenuItem button = ItemOf(kButtonItem, nullptr, 1);
  // Items go to the current level, so the level is set before placing them. A level other than 0
  // also makes the index check below meaningful: 2 * 11 + 3 = 25.
  SetMenuLevel(2);
  PlaceMenuItem(0, &toggle);
  PlaceMenuItem(1, &number);
  PlaceMenuItem(2, &inert);
  PlaceMenuItem(3, &button);
  // Maps keys 0 to 3 to the slots of the same number; key 4 stays unmapped for the check further
  // down.
  for (uint8_t k = 0; k < 4; ++k) MenuState.MenuKeyMap[k] = k;
  MenuKeyDispatch(0, 0);  // two choices: toggled, the handler called, the selection kept
  EXPECT_EQ(two, 1);
  EXPECT_EQ(handler_calls, 1);
  EXPECT_EQ(SelectedMenuSlot(), kMenuNone);
  MenuKeyDispatch(1, 0);  // a number: selected
  EXPECT_EQ(SelectedMenuSlot(), 1);
  EXPECT_EQ(handler_calls, 1);
  MenuKeyDispatch(1, 0);  // selected: the value steps
  EXPECT_EQ(number_value, 5);
  // The second argument gives the direction: 0 stepped the value up to 5, 1 brings it back to 4.
  // Both steps call the handler, which makes three calls with the earlier toggle.
  MenuKeyDispatch(1, 1);
  EXPECT_EQ(number_value, 4);
  MenuKeyDispatch(2, 0);  // inert: nothing
  EXPECT_EQ(handler_calls, 3);
  MenuKeyDispatch(3, 0);  // a button: its handler with the table index
  EXPECT_EQ(handler_calls, 4);
  EXPECT_EQ(last_index, static_cast<uint32_t>(MenuSlotIndex(2, 3)));
  MenuKeyDispatch(4, 0);  // 255 in the map: no item
  // One past the last key: it has to be ignored rather than looked up in the map.
  MenuKeyDispatch(kMenuKeys, 0);
  EXPECT_EQ(handler_calls, 4);
  // A page being built and the main-screen buttons take no soft key.
  for (uint8_t id : {kLegacyScreenBuilding, kLegacyScreenMainButtons}) {
    LegacyScreenId = id;
    PressMenuSoftKey(3);
    EXPECT_EQ(handler_calls, 4);
  }
  LegacyScreenId = kLegacyScreenRunMenu;
  PressMenuSoftKey(3);
  EXPECT_EQ(handler_calls, 5);
}

TEST_F(LegacyMenu, LevelNavigationSkipsHiddenTitles) {
  LegacyInputMode = kInputMenu;
  // Makes level 4 the last one. Levels 0 and 1 have empty or blank titles and level 3 is given
  // none, so only 2 and 4 can be reached.
  MenuState.MenuLevelCount = 5;
  MenuLevelTitles[0] = &TxtMenuEmpty;
  MenuLevelTitles[1] = &TxtMenuBlank;
  MenuLevelTitles[2] = &kTitle;
  MenuLevelTitles[4] = &kTitle;
  SetMenuLevel(2);
  ShowPreviousMenuLevel();  // every lower level is hidden
  EXPECT_EQ(CurrentMenuLevel(), 2);
  ShowNextMenuLevel();
  EXPECT_EQ(CurrentMenuLevel(), 4);
  ShowNextMenuLevel();  // the last level
  EXPECT_EQ(CurrentMenuLevel(), 4);
  LegacyInputMode = kInputTrace;  // only the menu mode navigates
  SetMenuLevel(2);
  ShowNextMenuLevel();
  EXPECT_EQ(CurrentMenuLevel(), 2);
}

TEST_F(LegacyMenu, ConfirmationKindsPlaceTheirItems) {
  struct Case {
    uint8_t kind;
    std::vector<const MenuItem*> slots;
  };
  const Case cases[] = {
      {0, {MenuRecord(kMiConfirm)}},
      {1, {MenuRecord(kMiCancel), MenuRecord(kMiConfirm)}},
      {2, {MenuRecord(kMiBackLocal)}},
      {5, {MenuRecord(kMiReturn), MenuRecord(kMiConfirm)}},
      {3, {}},
      {4, {}},
  };
  // Fills every slot beforehand, so a null afterwards proves that the question emptied the slot
  // instead of finding it empty.
  const MenuItem filler = ItemOf(kButtonItem, nullptr, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.kind});
    for (uint8_t s = 0; s < kMenuSlots; ++s) PlaceMenuItem(s, &filler);
    AskMenuConfirmation(nullptr, c.kind);
    // Covers the ten slots that have a key. Kinds 3 and 4 list no items, so all ten must be null
    // for them.
    for (uint8_t s = 0; s < kMenuKeys; ++s)
      EXPECT_EQ(MenuSlotItem(s), s < c.slots.size() ? c.slots[s] : nullptr) << "slot " << int{s};
    EXPECT_EQ(MenuSlotItem(10), &filler);  // the eleventh slot is not part of the question
    EXPECT_EQ(MenuState.SavedMenuLevelFlag, 1);
  }
}

// Kept outside the test so that the lambdas below can count without capturing anything.
int confirmed = 0, cancelled = 0;

TEST_F(LegacyMenu, TheQuestionIsAnsweredAndCancelledOnce) {
  confirmed = cancelled = 0;
  const MenuItem a = ItemOf(kButtonItem, nullptr, 1), b = ItemOf(kButtonItem, nullptr, 1);
  PlaceMenuItem(0, &a);
  PlaceMenuItem(10, &b);
  AskMenuConfirmation([](uint32_t, uint32_t, uint32_t) { ++confirmed; }, 1);
  MenuState.MenuCancelCallback = [] { ++cancelled; };
  ConfirmMenuQuestion(0, 0, 0);
  EXPECT_EQ(confirmed, 1);
  // "Annuler" through its record.
  MenuRecord(kMiCancel)->Handler(0, 0, 0);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(MenuSlotItem(0), &a);
  EXPECT_EQ(MenuSlotItem(10), nullptr);  // ten saved, eleven restored
  // The question is already closed, so a second cancel must neither run the callback again nor
  // disturb the restored slots.
  CancelMenuQuestion();
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(MenuSlotItem(0), &a);
}

TEST_F(LegacyMenu, RedrawPaintsOnlyInMenuModesButAlwaysPostsTheRecord) {
  for (uint16_t mode : {kInputMainScreen, kInputTextEntry, kInputFileManager, kInputUnused7, kInputMenu}) {
    SCOPED_TRACE(mode);
    LegacyInputMode = mode;
    // The paint counter keeps growing over the modes, so each round compares against its own
    // starting value.
    const uint32_t paints = MenuState.PaintCount;
    messages_.Clear();
    CurrentMessageBox = MessageRecord(kMsgRecImpossible);
    RedrawMenu();
    EXPECT_EQ(MenuState.PaintCount - paints, mode == kInputMenu ? 1u : 0u);
    EXPECT_EQ(PostedErrors(), std::vector<std::string>{"Impossible"});
  }
  CurrentMessageBox = nullptr;
  messages_.Clear();
  RedrawMenu();
  EXPECT_TRUE(PostedErrors().empty());
}

TEST_F(LegacyMenu, PaintWrapsLongItemsAndSkipsHiddenLevels) {
  const MenuItem long_item = ItemOf(kButtonItem, nullptr, 1);
  // A radio item writes its text only while its variable equals its parameter, here 0. A word of
  // the reset menu state serves as that variable, which makes the item the selected one.
  const MenuItem radio_text = ItemOf(kRadioItem, &MenuState.LegacyPanelWord, 0, &kLongLabel, nullptr);
  MenuLevelTitles[0] = &TxtMenuBlank;  // a separator
  MenuLevelTitles[1] = nullptr;        // nothing
  MenuLevelTitles[2] = &kTitle;
  // Written straight into the table because the items belong to level 2 while the current level is
  // a different one.
  MenuSlotTable[MenuSlotIndex(2, 0)] = &long_item;  // a button writes nothing
  MenuSlotTable[MenuSlotIndex(2, 1)] = &radio_text;
  PaintMenu();
  const auto lines = PanelLines();
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(MenuState.LineLevelMap[0], 0);
  EXPECT_EQ(MenuState.LineLevelMap[1], 0);
  // The map holds the level number plus one, which leaves 0 for lines without a level: level 2 is
  // stored as 3. The separator and the untitled level still take one line each, so the title comes
  // third.
  EXPECT_EQ(MenuState.LineLevelMap[2], 3);
  EXPECT_EQ(MenuState.LineLevelMap[3], 3);  // the wrapped line names the same level
  EXPECT_EQ(lines[2], "Titre");
  EXPECT_EQ(lines[3], std::string("    ") + GetLangText(kLongLabel));
}

TEST_F(LegacyMenu, PanelTextsByType) {
  int16_t fixed = -125;
  uint8_t speed = 40, plain = 1, plain_repeat = 3, absent = 9, inert = 2;
  const MenuItem fixed_item = ItemOf(kFixedPoint16, &fixed, 0x4D, &kLabel, &kVolt);
  // With parameter 128 the panel shows the label and the unit but leaves out the value 40.
  const MenuItem no_number = ItemOf(kUInt8Value, &speed, 128, &TxtMenuSpeed, &kVolt);
  const MenuItem plain_item = ItemOf(kChoiceColumnPlain, &plain, 6, &kLabel, &kPlainList);
  const MenuItem plain_item2 = ItemOf(kChoiceValuePlain, &plain_repeat, 6, &kLabel, &kPlainList);
  MenuItem hidden = ItemOf(kUInt8Value, &absent, 3, &kTitle);
  // This flag keeps the item's text off the panel, while the inert flag below only takes away its
  // key: the text "Seuil  2" is still painted.
  hidden.TypeByte |= kMenuNoPanel;
  MenuItem keyless = ItemOf(kUInt8Value, &inert, 3, &kLabel);
  keyless.TypeByte |= kMenuInert;
  struct Case {
    const MenuItem* item;
    std::string text;
  };
  const Case cases[] = {
      {&fixed_item, "Seuil-12.5  V"},
      {&no_number, "Vitesse  V"},
      {&plain_item, "Seuil Celsius"},  // an empty entry stands for the previous one
      {&plain_item2, "Seuil Kelvin"},  // so does "^"
      {&hidden, ""},
      {&keyless, "Seuil  2"},
  };
  MenuLevelTitles[0] = &kTitle;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Empties the slots but keeps the level's title, which is set once before the loop and starts
    // every expected text.
    ClearMenuLevel(0);
    MenuSlotTable[0] = c.item;
    PaintMenu();
    EXPECT_EQ(std::string(MenuState.PanelText[0]), "Titre" + c.text);
  }
  // The inert item takes no key.
  MenuState.MenuKeyMap[0] = 0;
  // Slot 0 still holds the last case of the table, the inert item. This check depends on that case
  // staying last.
  MenuKeyDispatch(0, 0);
  EXPECT_EQ(SelectedMenuSlot(), kMenuNone);
}

TEST_F(LegacyMenu, RadioGroupsShowTheSelectedItemOnly) {
  uint8_t group = 1;
  // For radio items the second text is painted before the label, so the second item reads
  // "Affichage" and then "numérique".
  const MenuItem r0 = ItemOf(kRadioItem, &group, 0, &TxtMenuWindow, &TxtMenuNew);
  const MenuItem r1 = ItemOf(kRadioItem, &group, 1, &TxtMenuNumericLower, &TxtMenuDisplay);
  MenuLevelTitles[0] = &kTitle;
  MenuSlotTable[0] = &r0;
  MenuSlotTable[1] = &r1;
  PaintMenu();
  EXPECT_STREQ(MenuState.PanelText[0], "TitreAffichagenumérique");
  group = 7;  // no item of the group
  PaintMenu();
  EXPECT_STREQ(MenuState.PanelText[0], "Titre");
}

TEST_F(LegacyMenu, TheRecordsOfThePagesHaveTheirTypesAndTexts) {
  for (int i = 0; i < kMenuRecordCount; ++i) {
    SCOPED_TRACE(i);
    const MenuItem& item = MenuRecords[i];
    EXPECT_LT(MenuItemTypeOf(item), kMenuTypeCount);
    EXPECT_NE(MenuItemTypeOf(item), 8);
    EXPECT_EQ(item.Reserved, 0);
    if (item.Icon) {
      // Looking the bitmap up by its resource id must return the very same object, so two icons
      // with one id would fail here.
      EXPECT_EQ(MenuBitmapFor(item.Icon->ResourceId), item.Icon);
    }
    if (item.KeyText) {
      EXPECT_EQ(std::u16string(item.KeyText).size() % 6, 0u);
    }
  }
  EXPECT_STREQ(GetLangText(*MenuRecord(kMiConfirm)->Label), "Valider");
  EXPECT_STREQ(GetLangText(*MenuRecord(kMiBackLocal)->Second.text), "Local");
  EXPECT_EQ(MenuRecord(kMiTriggerEdge)->Second.icons[0]->ResourceId, 177u);
}

// The record set: 467 records, each type as often as the menus use it; types
// 8 and 19 have no record.
TEST_F(LegacyMenu, TheRecordSetHoldsEachTypeAsOftenAsTheMenusUseIt) {
  // Inside this test the name hides the fixture's counting handler, which is not needed here.
  struct Count {
    MenuItemType type;
    int records;
  };
  const Count counts[] = {
      {kButtonItem, 163},     {kChoiceColumn, 59},  {kUInt8Value, 43},         {kRadioItem, 42},
      {kCustomDraw, 33},      {kChoiceValue, 24},   {kChoiceColumnPlain, 21},  {kTextField, 13},
      {kIconButton, 13},      {kInt8Value, 10},     {kFixedPoint16, 9},        {kCoefficientField, 7},
      {kChoiceValuePlain, 6}, {kChannelSwitch, 6},  {kLimitField, 5},          {kInt16Value, 3},
      {kIconChoice, 3},       {kTwoStateSwitch, 2}, {kChoiceColumnKeyOnly, 1}, {kCustomKey, 1},
      {kChannelLabelKey, 1},  {kRangeField, 1},     {kActionButton, 1},        {kFixedPointValue, 0},
  };
  EXPECT_EQ(kMenuRecordCount, 467);
  int by_type[kMenuTypeCount] = {};
  // The type is used directly as an array index, so it relies on every record's type being below
  // kMenuTypeCount, as the previous test checks.
  for (const MenuItem& item : MenuRecords) ++by_type[MenuItemTypeOf(item)];
  int listed = 0;
  for (const Count& c : counts) {
    EXPECT_EQ(by_type[c.type], c.records) << "type " << int(c.type);
    // Adding up the listed counts closes a gap: if each matches and they total 467, no record can
    // have a type missing from the table.
    listed += c.records;
  }
  EXPECT_EQ(by_type[8], 0);
  EXPECT_EQ(listed, 467);
}

}  // namespace
