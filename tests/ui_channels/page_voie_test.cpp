// The channel table as the user reaches it: the home page's channels key,
// ten rows of texts built from the setup, the pages through the modules and
// K1..K4, and each cell's editor opened through a tap, its result stored
// and shown in the row. Setup bytes are read by offset.
#include "ui/channels/page_voie.h"

#include <cmath>
#include <cstddef>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "acquisition/module_bus.h"
#include "channel_rows_fixture.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_layout.h"
#include "support/text_pad_asks.h"
#include "ui/acquisition/averaging_channel.h"
#include "ui/meter/bargraph.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/live_instances.h"

namespace {

using plat::xaml::Button;
using plat::xaml::Grid;
using qar_test::UiDriver;

// Byte offsets into the setup block, indexed by channel number: byte fields step by 1 and floats
// by 4, so channel 4 has its lead resistance at kLead + 16. K1 to K4 are channels 200 to 203 in
// the same arrays.
constexpr size_t kInputType = offsetof(SetupBlock, ChannelType), kOption = offsetof(SetupBlock, ChannelOption),
                 kWiring = offsetof(SetupBlock, ChannelRtdWiring), kLead = offsetof(SetupBlock, ChannelLeadResistance),
                 kThermo = offsetof(SetupBlock, ChannelThermoType),
                 kColdJunction = offsetof(SetupBlock, ChannelColdJunction),
                 kFilterOn = offsetof(SetupBlock, ChannelFilterOn), kCutoff = offsetof(SetupBlock, ChannelFilterCutoff),
                 kAveraging = offsetof(SetupBlock, ChannelSamplePeriod),
                 kFunction = offsetof(SetupBlock, ChannelFunction),
                 kAnalysisMode = offsetof(SetupBlock, NetworkAnalysisMode),
                 kNetworkType = offsetof(SetupBlock, NetworkSettings.NetworkType);
// The values are the grid columns and start at 1 because column 0 holds the channel labels. Cell
// and Key compute indices from them, so the order must follow the layout.
enum Col { kName = 1, kType, kFilter, kAvg, kFunc, kRangeCol, kZeroCol, kMax, kMin, kS1, kS2 };

// The table is read by child index: 0 to 109 are the cell texts, column by column with ten rows
// each, 110 to 119 the labels, 120 to 129 the colour dots and 130 to 239 the cell keys. The number
// in a label's, dot's or key's name is its index less 50: key 130 is btngrdVoies_80.
class ChannelTable : public qar_test::ChannelRowsTest {
 protected:
  // The table shown from the home page's channels key.
  void Reach(uint8_t current) {
    // Set before the page loads, because loading picks the table page that shows this channel.
    CurrentChannel = current;
    ReachFrom("btngrdPage_3", "Page_Voie");
  }
  Grid* Table() { return Find<Grid>(page_, "grdVoies").get(); }
  plat::xaml::UIElement* Child(int i) { return Table()->Children().At(size_t(i)); }
  // Texts as the program's narrow texts are (Windows-1252), or wide.
  std::u16string WideCell(int column, int row) { return UiDriver::Text(Child(10 * (column - 1) + row)); }
  std::string Cell(int column, int row) { return plat::Utf16ToCp1252(WideCell(column, row)); }
  std::string Label(int row) { return plat::Utf16ToCp1252(UiDriver::Text(Child(110 + row))); }
  Button* Key(int column, int row) {
    return Find<Button>(page_, ("btngrdVoies_" + std::to_string(80 + 10 * (column - 1) + row)).c_str()).get();
  }
  // Taps a cell; the hand-over it made is run and returned.
  std::vector<std::string> TapCell(int column, int row) {
    return TapKey(column == 0 ? Find<Button>(page_, ("btngrdVoies_" + std::to_string(60 + row)).c_str()).get()
                              : Key(column, row));
  }
  // Setup bytes written directly by a test do not change the rows on show. Leaving and reaching
  // the page again builds them anew, on the page of the same current channel.
  void Refresh() {
    ASSERT_EQ(ShowPage(kPageHome), kHrOk);
    Reach(CurrentChannel);
  }
};

TEST_F(ChannelTable, LoadsOnThePageOfTheCurrentChannel) {
  Reach(57);
  // Ten channels to a page: 57 is on page 5, which holds 50 to 59. A letter covers 20 channels, so
  // channel 50 is C11.
  EXPECT_EQ(ChannelTablePage, 5u);
  for (int r = 0; r < 10; r++) EXPECT_EQ(Label(r), "C" + std::to_string(11 + r));
  // Back from the single-channel page, opened by a label.
  TapCell(0, 3);
  // Row 3 of page 5 is channel 5 * 10 + 3.
  EXPECT_EQ(CurrentChannel, 53);
  EXPECT_EQ(GridContent(), std::vector<std::string>{"Page_VoieAnalogique"});
  ASSERT_TRUE(PostAppMessage(19));
  Pump();
  ASSERT_EQ(GridContent(), std::vector<std::string>{"Page_Voie"});
  // This return did not go through ReachFrom, so page_ must be fetched again before its children
  // are read.
  page_ = ShownPage();
  EXPECT_EQ(Label(0), "C11");

  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  Reach(204);
  // Page 20 ends with K4, channel 203, so a current channel of 204 brings the table to page 0.
  EXPECT_EQ(ChannelTablePage, 0u);
  EXPECT_EQ(Label(0), "A1");
}

TEST_F(ChannelTable, PagesRunThroughTheModulesAndTheSpecialInputs) {
  Reach(50);
  const struct {
    const char* key;
    uint32_t from, to;
  } steps[] = {{"btngrdRight", 5, 20},
               {"btngrdRight", 20, 0},
               {"btngrdLeft", 0, 20},
               {"btngrdLeft", 20, 5},
               {"btngrdLeft", 5, 4}};
  for (const auto& s : steps) {
    // The page number is set directly so that each step stands alone. Right from page 5 goes to
    // the special inputs on page 20, then round to 0; left runs the other way.
    ChannelTablePage = s.from;
    Page(s.key);
    EXPECT_EQ(ChannelTablePage, s.to) << s.key << " from " << s.from;
  }
  EXPECT_EQ(CurrentChannel, 50);  // paging leaves it
  // Page 20: K1..K4 without filter and averaging, rows 4..9 empty.
  ChannelTablePage = 19;
  Page("btngrdRight");
  ASSERT_EQ(ChannelTablePage, 20u);
  for (int r = 0; r < 4; r++) {
    EXPECT_EQ(Label(r), "K" + std::to_string(r + 1));
    EXPECT_EQ(Cell(kFilter, r), "");
    EXPECT_EQ(Cell(kAvg, r), "");
    EXPECT_NE(Cell(kRangeCol, r), "");
  }
  for (int r = 4; r < 10; r++) {
    EXPECT_EQ(Label(r), "");
    for (int c = 1; c <= 11; c++) EXPECT_EQ(Cell(c, r), "") << c << "," << r;
  }
  // The 10-input model: 0 and 20 only.
  ModelFlag = 1;
  for (const char* key : {"btngrdRight", "btngrdLeft"}) {
    ChannelTablePage = 0;
    Page(key);
    EXPECT_EQ(ChannelTablePage, 20u);
    Page(key);
    EXPECT_EQ(ChannelTablePage, 0u);
  }
}

TEST_F(ChannelTable, RowTextsFollowTheSetup) {
  // The arguments are row, range, zero and position. A position of 100 lowers the zone by half the
  // range and -100 raises it by half: with a range of 10 that gives -5 to 5, -10 to 0 and 0 to 10,
  // as listed in zones.
  Scale(0, 10, 0, 0);
  Scale(1, 10, 0, 100);
  Scale(2, 10, 0, -100);
  SetSetupByte(kInputType + 3, 2);  // PT100, 3 wires, averaging 3
  SetSetupByte(kWiring + 3, 1);
  SetSetupByte(kAveraging + 3, 3);
  SetSetupByte(kInputType + 4, 2);  // PT100, 2 wires, lead 150
  SetSetupByte(kWiring + 4, 0);
  // The lead resistance is stored in hundredths: 150 must show as 1.50 ohms.
  SetSetupFloat(kLead + 4 * 4, 150);
  SetSetupByte(kAveraging + 4, 3);
  SetSetupByte(kInputType + 5, 3);  // thermocouple K, not compensated
  SetSetupByte(kThermo + 5, 1);
  SetSetupByte(kColdJunction + 5, 1);
  // Function 8 is the last one accepted here: 9 shows as "Sans" and is put back to 0 in the setup
  // when the row is built.
  SetSetupByte(kFunction + 6, 8);
  SetSetupByte(kFunction + 7, 9);
  SetSetupByte(kAveraging + 7, 7);  // off the table
  // A percent sign must come through unchanged, which would fail if the name were used as a format
  // string.
  SetName(8, "50%");
  SetName(9, "abcdefghijklmnopqrstuvwxyz");
  // The name field is 27 bytes long and here has no NUL at all, so reading the name must stop at
  // the field's end and drop the blank.
  std::memcpy(SetupBytes() + kNames + 27 * 9 + 26, " ", 1);  // 26 characters, then a blank, no NUL
  SetSetupByte(kFilterOn + 6, 1);
  SetSetupFloat(kCutoff + 4 * 6, 2.5f);
  Reach(0);
  const struct {
    int row;
    const char *max, *min;
  } zones[] = {{0, "5", "-5"}, {1, "0", "-10"}, {2, "10", "0"}};
  for (const auto& z : zones) {
    // The comparison covers the start of the text, leaving the decimals and whatever follows them
    // open.
    EXPECT_EQ(Cell(kMax, z.row).substr(0, strlen(z.max)), z.max) << Cell(kMax, z.row);
    EXPECT_EQ(Cell(kMin, z.row).substr(0, strlen(z.min)), z.min) << Cell(kMin, z.row);
  }
  // Both channels store averaging code 3: the 3-wire PT100 shows 20 ms and the 2-wire one 10 ms,
  // so the text depends on the wiring too.
  EXPECT_EQ(Cell(kAvg, 3), "20 ms");
  EXPECT_EQ(Cell(kAvg, 4), "10 ms");
  EXPECT_EQ(Cell(kType, 3), "PT100 3 fils");
  EXPECT_EQ(WideCell(kType, 4), u"PT100 2 fils 1.50 \u03a9");
  EXPECT_EQ(Cell(kType, 5), "Th K Non compensé");
  EXPECT_EQ(Cell(kType, 0), "Tension");
  EXPECT_EQ(Cell(kFunc, 6), "a(1/X) + b");
  EXPECT_EQ(SetupByte(kFunction + 6), 8);
  EXPECT_EQ(Cell(kFunc, 7), "Sans");
  EXPECT_EQ(SetupByte(kFunction + 7), 0);
  EXPECT_EQ(Cell(kAvg, 7), "");
  EXPECT_EQ(Cell(kFilter, 0), "Sans filtre");
  EXPECT_EQ(Cell(kFilter, 6), "2.50 Hz");
  EXPECT_EQ(Cell(kName, 8), "50%");
  EXPECT_EQ(Cell(kName, 9), "abcdefghijklmnopqrstuvwxyz");
  SetCurrentLanguage(kLangEnglish);
  Refresh();
  EXPECT_EQ(Cell(kType, 5), "Tc K Not compensated");
  // Child 252 is the first heading, so 252 + 3 is that of column 4.
  EXPECT_EQ(UiDriver::Text(Child(252 + 3)), u"Averaging");
}

TEST_F(ChannelTable, ThresholdsOutsideTheZoneShowInTheAlertBrush) {
  Scale(0, 10, 0, 0);  // zone -5 .. 5
  Reach(0);
  ExpectThresholdBrushes(
      0, {{7, 1, true, 1}, {5, 1, false, 1}, {-5, 1, false, 1}, {2, 1, false, 1}, {7, 0, false, 0.5f}}, [&] {
        Refresh();
        // Child 90 is S1 of row 0. It is looked up after each Refresh because the page has been
        // loaded again.
        return Child(90);
      });
}

TEST_F(ChannelTable, TypedBoundsMoveTheZone) {
  // A typed bound moves its own end and leaves the other: -1 as minimum of -5 to 5 gives a range
  // of 6 centred on 2. If the span gets too small, the typed bound is kept and the range replaced:
  // a maximum of -48 over -50 leaves 2, the range becomes 5 and the zero -48 - 2.5 = -50.5.
  const struct {
    uint8_t type;
    float r, z;
    int col;
    const char* typed;
    float new_r, new_z;
  } cases[] = {
      {0, 10, 0, kMin, "-1", 6, 2},
      {0, 10, 0, kMin, "4.9995", 10, 9.9995f},
      {2, 100, 0, kMax, "-48", 5, -50.5f},
      {12, 10, 0, kMax, "-4.9995", 0.001f, -5.0f},  // a type past the table: the smallest range
      {0, 10, 0, kRangeCol, "4", 4, 0},
      {0, 10, 0, kZeroCol, "-3", 10, -3},
  };
  Reach(0);
  for (const auto& k : cases) {
    SCOPED_TRACE(k.typed);
    // The setup is changed with no Refresh, so the editor must work from the stored values and not
    // from the texts on show.
    SetSetupByte(kInputType, k.type);
    Scale(0, k.r, k.z, 0);
    TapCell(k.col, 0);
    ASSERT_NE(Keypad(), nullptr);
    Enter(k.typed);
    EXPECT_EQ(RunPosted(), ChannelChange());
    EXPECT_FLOAT_EQ(SetupFloat(kRange), k.new_r);
    EXPECT_NEAR(SetupFloat(kZero), k.new_z, 1e-4);
  }
  // The first case's row after the store: max 5, min -1.
  SetSetupByte(kInputType, 0);
  Scale(0, 10, 0, 0);
  TapCell(kMin, 0);
  Enter("-1");
  RunPosted();
  EXPECT_EQ(Cell(kMax, 0).substr(0, 1), "5");
  EXPECT_EQ(Cell(kMin, 0).substr(0, 2), "-1");
  // A cancelled keypad stores nothing.
  TapCell(kZeroCol, 0);
  Keys({"7", "cancel"});
  EXPECT_TRUE(RunPosted().empty());
  // The zero is still the 2 stored by the -1 entry just before.
  EXPECT_FLOAT_EQ(SetupFloat(kZero), 2);
}

TEST_F(ChannelTable, KeypadLegendsAndSigns) {
  // A channel has two threshold floats side by side, so S2 of channel 0 is 4 bytes after S1.
  SetSetupFloat(kThresholds + 4, -2.5f);
  Scale(0, 10, 0, 0);
  Reach(0);
  TapCell(kRangeCol, 0);
  EXPECT_EQ(KeypadLegend(), "Calibre Voie A1");
  EXPECT_EQ(NumPadExchange.unsignedEntry, 1);
  // A range takes no sign, so this key must be out of view.
  EXPECT_FALSE(Find<Button>(Keypad(), "btngrdNum_11")->IsVisibleInTree());
  Keys({"cancel"});
  TapCell(kS2, 0);
  EXPECT_EQ(KeypadLegend(), "Seuil S2 Voie A1");
  // The keypad gets sign and size apart, "-" and 2.5. Accepting must join them again, or an
  // untouched negative threshold would turn positive.
  EXPECT_STREQ(NumPadExchange.signText, "-");
  EXPECT_DOUBLE_EQ(NumPadExchange.value, 2.5);
  Keys({"ok"});  // the start value, signed again
  EXPECT_EQ(RunPosted(), ChannelChange());
  EXPECT_FLOAT_EQ(SetupFloat(kThresholds + 4), -2.5f);
  TapCell(kS2, 0);
  Keys({"-", "7", "ok"});
  EXPECT_EQ(RunPosted(), ChannelChange());
  EXPECT_FLOAT_EQ(SetupFloat(kThresholds + 4), -7);
}

TEST_F(ChannelTable, PopupCellsOpenTheirWindowsAndTheRowShowsTheResult) {
  Reach(0);
  TapCell(kType, 0);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndTypeEntree});
  // The button's number is not the stored code: button 4 stores input type 7.
  TapIn("rbtgrdEntreeType_4");
  TapIn("btnEntreeExit");
  Advance(5);
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(SetupByte(kInputType), 7);
  EXPECT_EQ(Cell(kType, 0).substr(0, 6), "PT1000");

  TapCell(kFilter, 1);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndFiltre});
  TapIn("rbtgrdFiltre_1");
  TapIn("btngrdEntreeFiltre_2");
  Enter("25");
  // The keypad's result must be handed over before the filter window is left, or the typed cutoff
  // would not be stored yet.
  RunPosted();
  TapIn("btngrdFiltre_9");
  Advance(5);
  EXPECT_EQ(SetupByte(kFilterOn + 1), 1);
  // The typed 25 is limited to 10 Hz.
  EXPECT_FLOAT_EQ(SetupFloat(kCutoff + 4), 10.0f);
  EXPECT_EQ(Cell(kFilter, 1), "10.00 Hz");

  TapCell(kAvg, 2);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndSamplingPeriod});
  EXPECT_EQ(AveragingChannel, 2u);
  CloseWindow(1);
  Advance(5);
  TapCell(kFunc, 2);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndFonction});
  CloseWindow(1);
  Advance(5);

  // K1: its type opens the special input window; filter and averaging open nothing.
  ChannelTablePage = 19;
  Page("btngrdRight");
  // K1 is channel 200, so its floats are 800 bytes into their arrays. The type and range set here
  // differ from what the window should leave.
  SetSetupByte(kInputType + 200, 4);
  SetSetupFloat(kRange + 4 * 200, 1000);
  TapCell(kType, 0);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndVoiesSpeciales});
  TapIn("rbtgrdVoieType_1");
  TapIn("btngrdVoieType_3");
  Advance(5);
  // Picking another type also replaces the range, 1000 becoming 60000, and sets the function to 2.
  EXPECT_FLOAT_EQ(SetupFloat(kRange + 4 * 200), 60000);
  EXPECT_EQ(SetupByte(kFunction + 200), 2);
  // Moved away from 200 so that the tap has to select the channel again, although it opens no
  // window.
  CurrentChannel = 0;
  for (int col : {int(kFilter), int(kAvg)}) {
    TapCell(col, 0);
    EXPECT_TRUE(PopupStackIds().empty());
    EXPECT_EQ(CurrentChannel, 200);
  }
  // Channel 205: nothing at all, the dot neither.
  for (int col = 1; col <= 11; col++) {
    TapCell(col, 5);
    EXPECT_TRUE(PopupStackIds().empty());
  }
  // Child 125 is the dot of row 5, which would be channel 205; the current channel must stay on
  // K1.
  ASSERT_TRUE(Tap(Child(125)));
  Advance(5);
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(CurrentChannel, 200);
}

TEST_F(ChannelTable, TheNameIsTypedOnTheTextKeyboard) {
  SetName(2, "OLD   ");
  Reach(0);
  TapCell(kName, 2);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndTexte});
  // The trailing blanks are dropped, and the limit of 26 is the 27-byte field less its NUL.
  qar_test::ExpectTextPadAsks(u"Nom Voie A3", u"OLD", 26);
  // Clear, type "AB", accept.
  auto* grid = Find<Grid>(window_, "grdMajFR").get();
  // A key is found by its index, or by its caption when the index is negative. Index 0 is the
  // clear key.
  const auto key = [&](const std::u16string& caption, int index) -> Button* {
    for (size_t i = 0; i < grid->Children().Count(); i++) {
      auto* b = dynamic_cast<Button*>(grid->Children().At(i));
      if (b && (int(i) == index || (index < 0 && b->GetContentText() == caption))) return b;
    }
    return nullptr;
  };
  ASSERT_TRUE(Tap(key(u"", 0)));
  ASSERT_TRUE(Tap(key(u"A", -1)));
  ASSERT_TRUE(Tap(key(u"B", -1)));
  ASSERT_TRUE(Tap(Find<Button>(window_, "btnTexteExit").get()));
  Advance(5);
  EXPECT_EQ(RunPosted(), ChannelChange());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(SetupBytes() + kNames + 54)), "AB");
  // The store writes the text and its NUL and leaves the rest: byte 3 is still a blank of the old
  // "OLD   ".
  EXPECT_EQ(SetupByte(kNames + 54 + 3), ' ');
  EXPECT_EQ(Cell(kName, 2), "AB");

  // 26 characters are stored whole with their NUL; an empty name is stored empty.
  for (const std::u16string& typed : {std::u16string(26, u'Z'), std::u16string()}) {
    TapCell(kName, 2);
    TypeOnTheKeyboard(typed);
    RunPosted();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(SetupBytes() + kNames + 54)), plat::Utf16ToCp1252(typed));
    // For 26 characters the NUL is the last byte of the field, for an empty name the first.
    EXPECT_EQ(SetupByte(kNames + 54 + typed.size()), 0);
    EXPECT_EQ(Cell(kName, 2), plat::Utf16ToCp1252(typed));
  }
}

TEST_F(ChannelTable, TheColourDotRecoloursTheChannel) {
  plat::xaml::Ref<plat::xaml::UserControl> bargraph;
  ASSERT_EQ(plat::xaml::Application::Instance().CreateObject("Bargraph", &bargraph), kHrOk);
  ASSERT_EQ(BargraphInstance.get(), bargraph.get());  // a bargraph loaded elsewhere
  Reach(0);
  // Set again after Reach, since loading the page can change which bargraph is the registered one.
  BargraphInstance = bargraph;  // as when the page hosts one
  ASSERT_TRUE(Tap(Child(123)));
  Advance(5);
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndCouleur});
  EXPECT_EQ(CurrentChannel, 3);
  ColourExchange = 0xFF123456;
  CloseWindow(1);
  Advance(5);
  EXPECT_EQ(RunPosted(), ChannelChange());
  uint32_t stored;
  std::memcpy(&stored, SetupBytes() + kColour + 4 * 3, 4);
  EXPECT_EQ(stored, 0x563412u);  // the colour word: red in the low byte
  EXPECT_EQ(UiDriver::BrushColor(ChannelBrushes[3].get()), 0xFF123456u);
  // The dot holds the shared brush itself, so changing that brush's colour recolours it without
  // rebuilding the row.
  EXPECT_EQ(dynamic_cast<plat::xaml::Ellipse*>(Child(123))->GetFill(), ChannelBrushes[3].get());
  // The bargraph must be redrawn exactly once for one change of colour.
  EXPECT_EQ(dynamic_cast<Bargraph*>(bargraph.get())->SettingsRedraws(), 1u);
}

TEST_F(ChannelTable, ARunRefusesTheCellsButNotTheDotsAndPaging) {
  Reach(0);
  Prefs.RecorderState = 1;
  ExpectTheRunRefuses([&](int col) { TapCell(col, 0); }, {0, int(kName), int(kType), int(kRangeCol)}, Child(120));
  Page("btngrdRight");
  EXPECT_EQ(ChannelTablePage, 1u);
  // The preferences are global, so the run is ended here for the tests that follow.
  Prefs.RecorderState = 0;
}

TEST_F(ChannelTable, TheLayoutHoldsTheChildMapAndIsDrawn) {
  using qar_test::IsKind;
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    // The literal is split because a hex escape takes all the hex digits after it: written
    // together, the 1 would become part of the escape.
    SetName(0,
            "Four n\xb0"
            "1");
    SetSetupByte(kInputType + 1, 3);
    // Two flag bytes and two threshold floats per channel, hence 2 * 2 and 8 * 2 for channel 2.
    // The 50 makes its S1 show red in the check at the end.
    SetSetupByte(kThresholdOn + 2 * 2, 1);  // A3's S1 on, outside its zone
    SetSetupFloat(kThresholds + 8 * 2, 50);
    for (uint8_t c = 0; c < 10; c++) {
      // The step gives each row its own colour: channel 1 has 0x306610, which is red 0x10, green
      // 0x66 and blue 0x30.
      const uint32_t word = 0x3050E0u + 0x1530u * c;  // red in the low byte
      std::memcpy(SetupBytes() + kColour + 4 * c, &word, 4);
    }
    ApplyPaletteBrushes();
    ASSERT_EQ(ShowPage(kPageHome), kHrOk);
    Reach(0);
    Grid* g = Table();
    ASSERT_EQ(g->Children().Count(), 309u);
    ASSERT_EQ(g->ColumnDefinitions().Count(), 12u);
    ASSERT_EQ(g->RowDefinitions().Count(), 12u);
    const auto row_col = [&](int i) {
      auto* e = dynamic_cast<plat::xaml::FrameworkElement*>(Child(i));
      return std::pair<int, int>(e->GetGridRow(), e->GetGridColumn());
    };
    for (int c = 1; c <= 11; c++)
      for (int r = 0; r < 10; r++) {
        // A cell's text and its key lie 130 children apart in the same grid cell: column 11, row 9
        // has text 109 and key 239. Grid row 0 holds headings, hence r + 1.
        const int t = 10 * (c - 1) + r, k = 130 + t;
        EXPECT_TRUE(IsKind<plat::xaml::TextBlock>(Child(t))) << t;
        EXPECT_EQ(row_col(t), std::make_pair(r + 1, c)) << t;
        EXPECT_EQ(Key(c, r), Child(k));
        EXPECT_EQ(row_col(k), std::make_pair(r + 1, c)) << k;
      }
    for (int r = 0; r < 10; r++) {
      EXPECT_EQ(Find<Button>(page_, ("btngrdVoies_" + std::to_string(60 + r)).c_str()).get(), Child(110 + r));
      EXPECT_EQ(Find<plat::xaml::Ellipse>(page_, ("elpgrdVoies_" + std::to_string(70 + r)).c_str()).get(),
                Child(120 + r));
      EXPECT_EQ(row_col(110 + r), std::make_pair(r + 1, 0));
    }
    EXPECT_EQ(Find<Button>(page_, "btngrdLeft").get(), Child(240));
    EXPECT_EQ(Find<Button>(page_, "btngrdRight").get(), Child(263));
    // Both heading rows have the same build: eleven elements, then their eleven texts, column by
    // column. The upper one is in grid row 0, the lower in row 11.
    for (int c = 1; c <= 11; c++) {
      EXPECT_EQ(row_col(240 + c), std::make_pair(0, c));
      EXPECT_EQ(row_col(251 + c), std::make_pair(0, c));
      EXPECT_TRUE(IsKind<plat::xaml::TextBlock>(Child(251 + c)));
      EXPECT_EQ(row_col(263 + c), std::make_pair(11, c));
      EXPECT_EQ(row_col(274 + c), std::make_pair(11, c));
      EXPECT_TRUE(IsKind<plat::xaml::TextBlock>(Child(274 + c)));
    }
    for (int i = 286; i < 309; i++) EXPECT_TRUE(IsKind<plat::xaml::Line>(Child(i))) << i;
    EXPECT_EQ(page_->FindName<plat::xaml::TextBlock>("txtClassName"), nullptr) << "the placeholder layout";
    EXPECT_EQ(UiDriver::TextUtf8(Child(252)), lang == kLangFrench ? "Nom" : "Name");
    EXPECT_EQ(UiDriver::TextUtf8(Child(275 + 10)), lang == kLangFrench ? "Seuil S2 " : "Threshold S2 ");
    EXPECT_EQ(WideCell(kName, 0), u"Four n°1");
    // Every word of a header fits its column: the headers wrap between words only.
    VisualHost->UpdateLayoutNow();
    for (int first : {252, 275})
      for (int c = 1; c <= 11; c++) {
        auto* header = dynamic_cast<plat::xaml::TextBlock*>(Child(first + c - 1));
        // The element 11 places before a heading's text lies in the same grid cell, 241 for text
        // 252, and its width less the text's margins is the room for a word.
        const float room = dynamic_cast<plat::xaml::FrameworkElement*>(Child(first - 11 + c - 1))->GetActualWidth() -
                           header->GetMargin().left - header->GetMargin().right;
        const plat::xaml::FontSpec font = plat::xaml::ResolveFont(header);
        const std::u16string text = header->GetText();
        for (size_t at = 0; at < text.size();) {
          // After the last word find returns npos, which min turns into the text's length; the
          // step past it then ends the loop. The trailing blank of "Seuil S2 " adds no further
          // word.
          const size_t end = std::min(text.find(u' ', at), text.size());
          const std::u16string word = text.substr(at, end - at);
          EXPECT_LE(plat::xaml::MeasureText(word, font).width, room)
              << "column " << c << ": \"" << plat::Utf16ToUtf8(word) << "\"";
          at = end + 1;
        }
      }
    EXPECT_EQ(dynamic_cast<plat::xaml::Ellipse*>(Child(120))->GetFill(), ChannelBrushes[0].get());
    // Child 92 is S1 of A3, switched on at 50 above.
    EXPECT_EQ(dynamic_cast<plat::xaml::TextBlock*>(Child(90 + 2))->GetForeground(), RedBrush.get());
    SavePng(lang == kLangFrench ? "ui_page_voie_fr.png" : "ui_page_voie_en.png");
  }
}

}  // namespace
