// The legacy text entry: opening on a text item, the character steps over
// TextCharset, the cursor and key edits, and closing with the name checks.
#include "settings/text_entry.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "core/channel_groups.h"
#include "core/setup_block.h"
#include "legacy_menu_fixture.h"

namespace {

class TextEntryPage : public qar_test::LegacyMenuFixture {
 protected:
  // Opens the entry on a text item of the given parameter over target.
  void Open(char* target, uint8_t parameter, uint8_t mode = 1) {
    item_ = MenuItem{nullptr, target, kTextField, parameter, 0, nullptr, {}, nullptr, nullptr};
    PlaceMenuItem(2, &item_);
    ASSERT_TRUE(OpenTextEntry(mode));
  }
  MenuItem item_{};
};

TEST_F(TextEntryPage, OpeningPlacesThePageButtonsAndCopiesTheText) {
  char name[21] = "Voie 1";
  const MenuItem other = {nullptr, nullptr, kButtonItem, 1, 0, nullptr, {}, nullptr, nullptr};
  PlaceMenuItem(0, &other);
  SelectMenuSlot(0);  // not a text item: the level's first text item is edited
  Open(name, 20, 0);
  EXPECT_EQ(TextEntry.Target, name);
  EXPECT_EQ(TextEntry.Length, 20);
  EXPECT_EQ(TextEntry.FileMode, 0);
  EXPECT_EQ(std::string(TextEntry.Buffer, 6), "Voie 1");
  EXPECT_EQ(LegacyInputMode, kInputTextEntry);
  EXPECT_EQ(MenuSlotItem(0), MenuRecord(kMiReturn));
  EXPECT_EQ(MenuSlotItem(1), MenuRecord(kMiConfirm));  // mode 0
  EXPECT_EQ(MenuSlotItem(2), nullptr);
  EXPECT_EQ(MenuSlotItem(3), MenuRecord(kMiTextSpace));
  EXPECT_EQ(MenuSlotItem(4), MenuRecord(kMiTextCursorLeft));
  EXPECT_EQ(MenuSlotItem(5), MenuRecord(kMiTextCursorRight));
  EXPECT_EQ(SelectedMenuSlot(), kMenuNone);
  // The blanks after the text (its NULs) are shown as spaces.
  EXPECT_EQ(TextEntry.Buffer[10], ' ');
  CloseTextEntry();
  EXPECT_EQ(LegacyInputMode, kInputMenu);
  EXPECT_EQ(MenuSlotItem(0), &other);
  EXPECT_EQ(MenuSlotItem(2), &item_);
  EXPECT_EQ(SelectedMenuSlot(), 0);
  EXPECT_EQ(std::string(name), "Voie 1              ");
}

TEST_F(TextEntryPage, AParameterAbove127EditsAFileNameOfItsLowBits) {
  char name[13] = "essai";
  Open(name, 140);
  EXPECT_EQ(TextEntry.Length, 12);
  EXPECT_EQ(TextEntry.FileMode, 1);
  Open(name, 12);
  EXPECT_EQ(TextEntry.FileMode, 0);
}

TEST_F(TextEntryPage, CharacterStepsWrapOverTheTable) {
  char text[5] = ":   ";
  Open(text, 4);
  struct Case {
    char start;
    void (*step)();
    char result;
  };
  const Case cases[] = {
      {':', TextEntryNextChar, ' '},                                        // index 107 to 0
      {' ', TextEntryPreviousChar, ':'},                                    // 0 to 107
      {'A', TextEntryRowDown, 'S'},                                         // row 1 to row 2
      {'\xE8', TextEntryRowDown, ' '},                                      // row 5 to row 0, column 0
      {' ', TextEntryRowUp, '\xE8'},     {'R', TextEntryColumnRight, 'A'},  // column 17 to 0
      {'A', TextEntryColumnLeft, 'R'},   {'\x01', TextEntryNextChar, ' '},  // outside the table: the space
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.start) + " -> " + c.result);
    TextEntry.Buffer[0] = c.start;
    c.step();
    EXPECT_EQ(TextEntry.Buffer[0], c.result);
  }
  EXPECT_EQ(TextCharsetIndex(':'), 107);
  EXPECT_EQ(TextCharsetIndex('\0'), -1);
}

TEST_F(TextEntryPage, CursorAndKeyEdits) {
  char text[5] = "abcd";
  Open(text, 4);
  TextEntryKey(8);  // backspace at 0: nothing
  EXPECT_EQ(std::string(TextEntry.Buffer, 4), "abcd");
  EXPECT_EQ(TextEntry.Cursor, 0);
  TextEntryKey(127);  // delete: the rest moves left, the last is blanked
  EXPECT_EQ(std::string(TextEntry.Buffer, 4), "bcd ");
  for (int i = 0; i < 6; ++i) TextEntryCursorRight();
  EXPECT_EQ(TextEntry.Cursor, 3);  // stops at the last character
  TextEntryKey(127);
  EXPECT_EQ(std::string(TextEntry.Buffer, 4), "bcd ");
  TextEntryKey('Z');
  EXPECT_EQ(std::string(TextEntry.Buffer, 4), "bcdZ");
  TextEntryKey(8);
  EXPECT_EQ(TextEntry.Cursor, 2);
  EXPECT_EQ(std::string(TextEntry.Buffer, 4), "bc Z");
  TextEntryKey(7);  // ignored
  TextEntrySpace();
  EXPECT_EQ(TextEntry.Cursor, 3);
  TextEntryTouchCell(1, 0);
  EXPECT_EQ(std::string(TextEntry.Buffer, 4), "bc A");
  TextEntryTouchCell(6, 0);  // outside the grid
  for (int i = 0; i < 6; ++i) TextEntryCursorLeft();
  EXPECT_EQ(TextEntry.Cursor, 0);
}

TEST_F(TextEntryPage, ClosingSanitisesTheRecordStemAndRefusesAnUnsafeName) {
  std::strcpy(::Setup.RecordFileStem, "a b");
  char note[9] = "note";
  Open(note, 8);
  CloseTextEntry();
  EXPECT_STREQ(::Setup.RecordFileStem, "a_b_________");
  // A folder name with a separator is refused and kept as it was.
  char folder[17] = "Essais";
  Open(folder, 0x80 | 16, 0);
  std::memcpy(TextEntry.Buffer, "..\\Windows", 10);
  MenuRecord(kMiConfirm)->Handler(0, 0, 0);  // "Valider": the file-name completion
  EXPECT_STREQ(folder, "Essais");
  EXPECT_EQ(PostedErrors(), std::vector<std::string>{"Nom de fichier trop long ou faux"});
  EXPECT_EQ(LegacyInputMode, kInputMenu);
  // A plain name goes through.
  Open(folder, 0x80 | 16, 0);
  std::memcpy(TextEntry.Buffer, "Mesures", 7);
  CloseTextEntry();
  EXPECT_EQ(std::string(folder, 7), "Mesures");
}

}  // namespace
