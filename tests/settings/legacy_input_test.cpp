// The legacy input dispatch: the main-screen buttons' hit test, the soft-key
// touch, the key and touch dispatchers by input mode, the power-off question,
// the record copy and the 1-2-5 snapping.
#include "settings/legacy_input.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/run_display.h"
#include "core/main_window.h"
#include "core/setup_block.h"
#include "legacy_menu_fixture.h"
#include "recording/legacy_file_manager.h"
#include "settings/display_handlers.h"
#include "settings/message_records.h"

namespace {

// Touch only stores the coordinates in the two globals the input code reads. Nothing reacts until
// a test then calls a hit test, a touch handler or the dispatcher, so the position has to be set
// first.
class LegacyInputDispatch : public qar_test::LegacyMenuFixture {
 protected:
  void Touch(int x, int y) {
    LegacyTouchX = static_cast<int16_t>(x);
    LegacyTouchY = static_cast<int16_t>(y);
  }
};

// The box of button i: left, top, width, height.
struct Box {
  int left, top, width, height;
};
// Works the box out again from the record's offset and row, apart from the hit test, so a layout
// change has to be made here too. Rows start 2 * kMenuLineHeight + 10 apart and boxes are 2 *
// kMenuLineHeight high, which leaves a gap of 10 between rows. The double width of 410 is two
// widths of 200 plus a gap of 10.
Box BoxOf(int i) {
  const MainScreenButton& b = *MainScreenButtons[i];
  return {b.XOffset + 1024 / 2 - 200, kMenuPanelTop + 4 * kMenuLineHeight + b.Row * (2 * kMenuLineHeight + 10),
          (b.Flags & kButtonDoubleWidth) ? 410 : 200, 2 * kMenuLineHeight};
}

TEST_F(LegacyInputDispatch, TheButtonBoxesHitStrictlyInside) {
  // The first and last labels pin the order of the table, since the hit test answers with an index
  // into it.
  EXPECT_STREQ(GetLangText(*MainScreenButtons[0]->Item->Label), "Mode");
  EXPECT_STREQ(GetLangText(*MainScreenButtons[9]->Item->Label), "Avance");
  for (int i = 0; i < kMainScreenButtonCount; ++i) {
    SCOPED_TRACE(i);
    const Box b = BoxOf(i);
    Touch(b.left + 1, b.top + 1);
    EXPECT_EQ(HitTestLegacyButtons(), i);
    Touch(b.left + b.width - 1, b.top + b.height - 1);
    EXPECT_EQ(HitTestLegacyButtons(), i);
    // The border itself is outside the box: left and left + width both miss, while one pixel
    // further in hits.
    for (auto [x, y] : {std::pair{b.left, b.top + 5},
                        {b.left + b.width, b.top + 5},
                        {b.left + 5, b.top},
                        {b.left + 5, b.top + b.height}}) {
      Touch(x, y);
      const int hit = HitTestLegacyButtons();
      EXPECT_NE(hit, i) << "edge " << x << "," << y;
    }
  }
  Touch(5, 5);
  EXPECT_EQ(HitTestLegacyButtons(), -1);
}

TEST_F(LegacyInputDispatch, ASoftKeyTouchReturnsToLocalFirst) {
  const MenuItem button = {Count, nullptr, kButtonItem, 1, 0, nullptr, {}, nullptr, nullptr};
  PlaceMenuItem(4, &button);
  // The key map leads from a key position to a menu slot: the third key (position 2) runs the item
  // placed in slot 4.
  MenuState.MenuKeyMap[2] = 4;
  LegacyInputMode = kInputMenu;
  LegacyScreenId = kLegacyScreenRunMenu;
  // 600 / 7 is 85 in integer arithmetic, so y is 2 * 85 + 3 = 173, just inside the third key,
  // which starts at 170.
  Touch(MenuColumn() + 20, 2 * (600 / 7) + 3);  // the third key
  DispatchLegacyInput(0);
  EXPECT_EQ(handler_calls, 1);
  EXPECT_EQ(messages_.Codes(), std::vector<uint32_t>{3});  // back to local
  // Left of the key column: no key, no local.
  messages_.Clear();
  Touch(MenuColumn() - 1, 2 * (600 / 7) + 3);
  SoftKeyTouch(0);
  EXPECT_EQ(handler_calls, 1);
  EXPECT_TRUE(messages_.Codes().empty());
}

TEST_F(LegacyInputDispatch, KeyCodesReachTheirPositions) {
  const MenuItem button = {Count, nullptr, kButtonItem, 1, 0, nullptr, {}, nullptr, nullptr};
  LegacyScreenId = kLegacyScreenRunMenu;
  struct Case {
    uint32_t code;
    uint8_t position;
  };
  for (const Case& c : {Case{13, 0}, {2000, 0}, {2003, 3}, {2005, 5}, {2007, 7}, {2108, 8}, {1232, 8}, {2256, 9}}) {
    SCOPED_TRACE(c.code);
    // With the other positions emptied, the handler count rises only if the code reaches the one
    // position under test. Several codes may share a position, as 13 and 2000 do for position 0.
    std::memset(MenuState.MenuKeyMap, kMenuNone, sizeof MenuState.MenuKeyMap);
    MenuState.MenuKeyMap[c.position] = 1;
    PlaceMenuItem(1, &button);
    const int before = handler_calls;
    DispatchLegacyKey(c.code);
    EXPECT_EQ(handler_calls, before + 1);
  }
  EXPECT_EQ(LegacyInput.KeyState & 0x02, 0x02);
  const int before = handler_calls;
  DispatchLegacyKey(4444);
  EXPECT_EQ(handler_calls, before);
}

TEST_F(LegacyInputDispatch, EditKeysStepTheSelectionAndTextKeysTheEntry) {
  uint8_t v = 10;
  const MenuItem number = {nullptr, &v, kUInt8Value, 3, 0, nullptr, {}, nullptr, nullptr};
  Select(&number);
  DispatchMenuEditKey(kKeyIncrement);
  DispatchMenuEditKey(kKeyIncrement);
  // Two increments take v from 10 to 12, and 1004 steps it back to 11.
  DispatchMenuEditKey(1004);
  EXPECT_EQ(v, 11);
  char text[3] = "A ";
  const MenuItem field = {nullptr, text, kTextField, 2, 0, nullptr, {}, nullptr, nullptr};
  Select(&field, 1);
  // The entry opens on the selected item, so Select has to come first. The keys then change
  // TextEntry.Buffer, which is where the result is read.
  ASSERT_TRUE(OpenTextEntryForItem());
  DispatchTextEntryKey(4304);
  EXPECT_EQ(TextEntry.Buffer[0], 'S');
  DispatchTextEntryKey(2105);
  EXPECT_EQ(TextEntry.Buffer[0], 'R');
}

// A touch on the trace area chooses the measurement of the touched fifth
// while the run shows the measurement list.
TEST_F(LegacyInputDispatch, TheTouchedFifthOfTheTraceChoosesAMeasurement) {
  ::Setup.MeasurementCount = 4;
  SelectedMeasurement = 1;
  // The trace area ends just left of the menu column and is split into fifths across its width. If
  // column were 800, column * 2 / 5 + 1 would be 321, the start of the third fifth (320 to 479),
  // hence measurement 3.
  const int column = MenuColumn() - 1;
  const int y = kMenuPanelTop + kMenuTopBand + 10;
  RunMeasurementFlag = 0;
  Touch(column * 2 / 5 + 1, y);
  TraceAreaTouch();
  EXPECT_EQ(SelectedMeasurement, 1);  // no list with the trace
  RunMeasurementFlag = 4;
  Touch(column * 2 / 5 + 1, y);
  TraceAreaTouch();
  EXPECT_EQ(SelectedMeasurement, 3);
  // This touch lies in the fifth fifth, but MeasurementCount is 4, so the choice is held at 4.
  Touch(column - 1, y);
  TraceAreaTouch();
  EXPECT_EQ(SelectedMeasurement, 4);  // the last fifth: at most the last entry
  // x = 10 lies in the first fifth, so a selection still at 4 shows that the band was ignored.
  Touch(10, kMenuPanelTop);           // in the top band
  TraceAreaTouch();
  EXPECT_EQ(SelectedMeasurement, 4);
  RunMeasurementFlag = 0;
}

TEST_F(LegacyInputDispatch, ThePowerOffQuestionAndTheRecordCopyUseTheirRecords) {
  AskLegacyPowerOff();
  // Compares addresses: the open box has to be the shared record itself, not a copy with the same
  // text.
  EXPECT_EQ(CurrentMessageBox.load(), MessageRecord(kMsgRecPowerOff));
  EXPECT_EQ(MessageRecord(kMsgRecPowerOff)->LineCount, 4);
  EXPECT_EQ(LegacyInput.QuestionOpen, 1);
  StartRecordCopy();
  EXPECT_EQ(MenuSlotItem(0), MenuRecord(kMiReturn));
  EXPECT_EQ(MenuSlotItem(1), MenuRecord(kMiCopyConfirm));
  EXPECT_EQ(PostedErrors(), std::vector<std::string>{"Copier le fichier"});
  // "Retour" goes back to the legacy file manager.
  MenuReturnItem(0, 0, 0);
  EXPECT_EQ(LegacyScreenId, kLegacyScreenFileManager);
  EXPECT_EQ(LegacyInputMode, kInputFileManager);
  // Going back entered the file manager, whose state is global, so it is reset before the next
  // test.
  ResetLegacyFileManagerState();
}

TEST_F(LegacyInputDispatch, TheMessageRecordsHoldTheirLinesAndFirstLines) {
  struct Case {
    MessageRecordId id;
    const char* french;
    uint8_t lines, first;
  };
  // LineCount is a value of its own and does not follow the line breaks in the text: the power-off
  // question has none, yet takes 4 lines. The texts are compared in French, so that language has
  // to be the current one.
  const Case cases[] = {
      {kMsgRecDiskError, "Erreur disque", 1, 10},
      {kMsgRecFileFull, "Le fichier\nest plein !", 2, 10},
      {kMsgRecDiskFull, "Disque plein", 1, 10},
      {kMsgRecPleaseWait, "Attendez svp . . .", 1, 12},
      {kMsgRecStartCalibration, "Lancer l'etalonnage", 7, 7},
      {kMsgRecFactoryCoefficients, "Récupération des coefficients usine", 2, 6},
      {kMsgRecSaveError, "Erreur de sauvegarde", 2, 6},
      {kMsgRecImpossibleMode, "Mode Impossible", 2, 10},
      {kMsgRecPowerOff, "Voulez vous arrêter l'enregistreur ?", 4, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.french);
    const MessageBoxRecord* r = MessageRecord(c.id);
    EXPECT_STREQ(GetLangText(*r->Text), c.french);
    EXPECT_EQ(r->LineCount, c.lines);
    EXPECT_EQ(r->FirstLine, c.first);
  }
  // Goes over the whole table, so a record without a row in the cases above still has to keep
  // these limits.
  for (const MessageBoxRecord& r : MessageRecords) {
    EXPECT_GE(r.LineCount, 1);
    EXPECT_LE(r.LineCount, 7);
    EXPECT_TRUE(r.FirstLine == 6 || r.FirstLine == 7 || r.FirstLine == 10 || r.FirstLine == 12);
    ASSERT_NE(r.Text, nullptr);
  }
}

TEST(LegacyNumbers, SnapTo125) {
  struct Case {
    double in, out;
  };
  // Not every value moves: 1.5, 2.7 and 5.5 come back unchanged, while 3.0 goes up to 5 and 7.0 to
  // 10. The decade and the sign are kept apart from the digits, so 0.03 gives 0.05 and -300 gives
  // -500.
  for (const Case& c : {Case{1.0, 1.0},
                        {1.5, 1.5},
                        {2.7, 2.7},
                        {3.0, 5.0},
                        {4.9, 5.0},
                        {5.5, 5.5},
                        {7.0, 10.0},
                        {0.03, 0.05},
                        {-300.0, -500.0},
                        {0.0, 0.0},
                        {9.99e6, 1e7}}) {
    SCOPED_TRACE(c.in);
    // The tolerance is relative to the expected value, so it suits 0.05 as well as 1e7. For 0.0 it
    // becomes zero and the result has to be exact.
    EXPECT_NEAR(SnapTo125(c.in), c.out, std::abs(c.out) * 1e-12);
  }
  EXPECT_EQ(ChannelPositionValue(1, 2, 3), 5);
}

}  // namespace
