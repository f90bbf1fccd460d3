// The power-analysis recording page as the user reaches it: from the power
// view's parameter list, with the embedded status bar; the file window in
// the recording context, the record-size keypad with its bounds and the
// "maximum size" box, the period arrows, the parameter table (row moves,
// the single logic-channels entry, replay and run states), the colour picker
// of a row and the parameter popup of a row. Background hand-overs are taken
// off the call queue and named.
#include "ui/analysis/page_trigger_epa.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "analysis/network_defaults.h"
#include "core/channel_set.h"
#include "core/colour_word.h"
#include "core/prefs_block.h"
#include "core/texts/acquisition_pages_texts.h"
#include "platform/screen/screen.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/repeat_button.h"
#include "platform/xaml/shape.h"
#include "recording/recording_services.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/status_services.h"
#include "ui/system/wnd_fichier.h"
#include "ui/trace/colour_exchange.h"
#include "ui_analysis/network_setup_fixture.h"

namespace {

using plat::xaml::Button;
using plat::xaml::CheckBox;
using plat::xaml::Grid;
using plat::xaml::UIElement;
using qar_test::UiDriver;

// Rows told apart by their harmonic rank: row k of a table holds A(k).
constexpr uint32_t A(uint32_t k) { return MakeEpaParamWord(kEpaHarmonic, 0, 0) | (k + 2) << 19; }
// The one word of the tables that is no harmonic; Origins reports it as -1.
constexpr uint32_t kLogic = MakeEpaParamWord(kEpaLogicInputs, 0, 0);

// Works on the global Setup block: Table or a test fills it, Show loads the page and takes the
// load's calls off the queue, then taps are checked by what they post, store and show.
class RecordPage : public qar_test::NetworkSetupTest {
 protected:
  void SetUp() override {
    NetworkSetupTest::SetUp();
    Prefs.RecorderState = 0;
    // The size set below is 10 M samples. FileLengthMode is the scale of FileLength, 0 for kilo
    // and 1 for mega, while FileLengthUnit is the state of the "maximum size" box; the names
    // suggest otherwise.
    MemoryOutputActive = 0;
    ::Setup.MemorySamplingIndex = 25;
    ::Setup.FileLength = 10.0f;
    ::Setup.FileLengthMode = 1;
    ::Setup.FileLengthUnit = 0;
    MakeBrushes();
  }
  // Both states are globals that change what the page lets the user do, so a run or replay set by
  // one test must not reach the next.
  void TearDown() override {
    Prefs.RecorderState = 0;
    MemoryOutputActive = 0;
    NetworkSetupTest::TearDown();
  }

  // count rows of the table: their words, limits and colours, the others
  // told apart the same way.
  static void Table(const std::vector<uint32_t>& words) {
    ::Setup.NetworkSettings.NetworkChannelCount = uint8_t(words.size());
    // The rows past the active ones are filled too, so a move across the end of the active block
    // can be followed. Row 2 gets limits 2 and 1002 and colour 0x030303.
    for (uint32_t r = 0; r < kEpaTableRows; r++) {
      ::Setup.EpaParamWords[r] = r < words.size() ? words[r] : A(r);
      ::Setup.EpaParamMin[r] = float(r);
      ::Setup.EpaParamMax[r] = float(1000 + r);
      SetEpaParamColour(uint8_t(r), 0x010101u * (r + 1));
    }
  }
  // The row word, lower limit and colour of each row, as one number each:
  // the index k of the row the entry came from (limits and colour must
  // follow the word).
  static std::vector<int> Origins(int rows) {
    std::vector<int> out;
    for (int r = 0; r < rows; r++) {
      const uint32_t w = ::Setup.EpaParamWords[r];
      // Undoes A(k), which stores rank k + 2: a word of rank 5 came from row 3. Any other quantity
      // gives -1, and its limits and colour are not checked.
      const int k = EpaQuantityOf(w) == kEpaHarmonic ? int(EpaRankOf(w)) - 2 : -1;
      if (k >= 0) {
        // A move that carried the word but left its limits or colour behind fails here, in every
        // test that asks for the origins.
        EXPECT_EQ(::Setup.EpaParamMin[r], float(k)) << "row " << r;
        EXPECT_EQ(::Setup.EpaParamMax[r], float(1000 + k)) << "row " << r;
        EXPECT_EQ(EpaParamColour(uint8_t(r)), 0x010101u * uint32_t(k + 1)) << "row " << r;
      }
      out.push_back(k);
    }
    return out;
  }

  void Show() {
    ASSERT_NO_FATAL_FAILURE(ShowAndKeep(kPageTriggerEPA));
    // Empties the queue as well, so the first tap's list holds nothing from the load.
    loaded_posts_ = Posted();
  }
  static std::vector<std::string> Posted() {
    std::vector<std::string> names;
    for (uint8_t i = 0; i < PendingBackgroundCalls(); i++) {
      const BackgroundCall call = PendingBackgroundCallAt(i);
      // Told apart by function address; these calls are only named and never run by this fixture.
      names.push_back(call == CommitConfig                 ? "CommitConfig"
                      : call == DeferredUpdateMeasureTexts ? "DeferredUpdateMeasureTexts"
                                                           : "other");
    }
    // Read before the queue state is reset below. A dropped call would be missing from the list
    // without any other sign.
    EXPECT_EQ(DroppedBackgroundCalls(), 0u) << "a hand-over to the engine was dropped";
    ResetCallQueueState();
    return names;
  }
  Grid* G(const char* name) { return Find<Grid>(page_, name).get(); }
  UIElement* At(const char* grid, int i) { return G(grid)->Children().At(size_t(i)); }
  std::string Text(const char* grid, int i) { return plat::Utf16ToCp1252(WideText(At(grid, i))); }
  std::string FileText(int i) { return Text("grdFichierEPA", i); }
  // Each row takes five children in turn: colour square, caption, lower limit, upper limit, check
  // box. Row 3's box is child 5 * 3 + 4 = 19, named chkgrdParamEPA_19. After the 14 rows come the
  // headers from 71, the colour keys from 97 and the parameter keys from 111.
  std::string RowText(int r, int part) { return Text("grdParamEPA", 5 * r + part); }
  CheckBox* Box(int r) { return dynamic_cast<CheckBox*>(At("grdParamEPA", 5 * r + 4)); }
  bool Enabled(const char* name) { return UiDriver::Enabled(Find<UIElement>(page_, name).get()); }
  std::vector<std::string> TapOn(const char* name) {
    EXPECT_TRUE(Tap(Find<UIElement>(page_, name).get())) << name;
    Advance(5);
    return Posted();
  }
  // The name is built in a temporary string that lives until TapOn returns, so handing on its
  // c_str is in order.
  std::vector<std::string> TapBox(int r) { return TapOn(("chkgrdParamEPA_" + std::to_string(5 * r + 4)).c_str()); }
  // The popup on top closed with the result signal, as its keys do.
  void CloseTop() {
    CloseWindow(1);
    Advance(50);
  }
  // The keypad of the size key, its value handed back as accepted or not.
  void SizeEntry(double samples, bool accepted = true) {
    // The tap opens the keypad and its posts are dropped with TapOn's result. What a caller reads
    // from the queue afterwards comes from the close alone.
    TapOn("btngrdFichierEPA_3");
    ASSERT_NE(Keypad(), nullptr);
    // Written straight into the exchange block and not typed, so values such as NaN can be handed
    // back. It must come after the keypad has opened, as opening sets the start value.
    NumPadExchange.value = samples;
    NumPadExchange.accepted = accepted ? 1 : 0;
    CloseTop();
  }

  std::vector<std::string> loaded_posts_;
};

// ---- reaching the page ----

TEST_F(RecordPage, ThePowerViewsParameterListShowsItWithItsStatusBarAndTexts) {
  Table({A(0), A(1)});
  ::Setup.NetworkSettings.NetworkByte528D = 1;
  ASSERT_NO_FATAL_FAILURE(ReachFromThePowerView("btngrdParametreLeft_30", kPageTriggerEPA, "Page_TriggerEPA"));
  auto status = Find<plat::xaml::UserControl>(page_, "usrStatusTriggerEPA");
  ASSERT_TRUE(status);
  EXPECT_TRUE(UiDriver::Visible(status.get()));
  EXPECT_EQ(status->ClassName(), "Status");

  EXPECT_EQ(FileText(7), "Taille maximum");
  const char* headers[6] = {"Mesure", "Min.", "Max.", "Mesure", "Min.", "Max."};
  // The table stands in two halves side by side, so the three headers appear twice.
  for (int k = 0; k < 6; k++) EXPECT_EQ(Text("grdParamEPA", 71 + k), headers[k]);
  // The shown path is the card, the folder and the file stem joined, with no separator put in
  // between by the page.
  EXPECT_EQ(FileText(0), "\\SD card" + std::string(::Setup.RecordFolder) + "File_Record_");
  EXPECT_EQ(FileText(1), "File_Record_");
  EXPECT_EQ(FileText(3), "Taille du fichier\n10 M échantillons");
  EXPECT_NE(FileText(2).find("/voie"), std::string::npos) << FileText(2);
  // The label's index is the stored period index less 10: the fixture's 25 gives label 15.
  EXPECT_EQ(FileText(4), GetLangTextItem(TxtPeriodLabels, 15));
  // Table entry 0 holds rank 2, so the first row reads harmonic 2 and the second harmonic 3.
  EXPECT_EQ(RowText(0, 1), "U harmonique 2");
  EXPECT_EQ(RowText(1, 1), "U harmonique 3");
}

TEST_F(RecordPage, TheFileKeyOpensTheFileWindowForTheRecordingFolderAndShowsItsChoice) {
  Show();
  // Both globals start at the opposite of what is expected, so the checks below can pass only if
  // the key press writes them.
  FileOpenMode = 1;
  Prefs.FileContext = 0;
  TapOn("btngrdFichierEPA_1");
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndFichier});
  EXPECT_EQ(Prefs.FileContext, 1);
  EXPECT_EQ(FileOpenMode, 0);
  // The window chose a new folder and its name entry a new stem.
  std::strcpy(::Setup.RecordFolder, "\\Essais");
  // The stem is 12 characters long, padded with underscores like the factory one.
  std::strcpy(::Setup.RecordFileStem, "Moteur_A____");
  CloseTop();
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(FileText(0), "\\SD card\\EssaisMoteur_A____");
  EXPECT_EQ(FileText(1), "Moteur_A____");
  // The tap's own posts were taken by TapOn, so this commit comes from the close of the window.
  EXPECT_EQ(Posted(), std::vector<std::string>{"CommitConfig"});

  // The window hands back no path: the stem and the folder stay as they are.
  TapOn("btngrdFichierEPA_1");
  // An empty path stands for a window left without a choice. It must not be split into an empty
  // folder and stem.
  FilePathExchange[0] = u'\0';
  CloseTop();
  EXPECT_STREQ(::Setup.RecordFolder, "\\Essais");
  // Compares exactly the 12 characters of the stem and does not rely on what follows them in the
  // block.
  EXPECT_EQ(std::string(::Setup.RecordFileStem, 12), "Moteur_A____");
  EXPECT_EQ(FileText(1), "Moteur_A____");
}

// ---- record size ----

TEST_F(RecordPage, TheSizeKeypadStoresTheSizeInKiloOrMegaSamplesWithinItsBounds) {
  struct Case {
    double entered;
    float value;
    uint8_t unit, maximum;
    const char* text;
  };
  // 500 samples are raised to the lower bound of 1 k, where NaN ends too. 1e6 is still kept as
  // 1000 k and 2.5e6 goes over to mega. 1e9 is the upper bound and ticks the box; 5e9 is cut to
  // it.
  const Case cases[] = {
      {500, 1, 0, 0, "1 k"},       {1e6, 1000, 0, 0, "1000 k"}, {2.5e6, 2.5f, 1, 0, "2.5 M"},
      {1e9, 1000, 1, 1, "1000 M"}, {5e9, 1000, 1, 1, "1000 M"}, {std::nan(""), 1, 0, 0, "1 k"},
  };
  Show();
  // The page is not shown again between the cases, so the box ticked by 1e9 must be found cleared
  // after the final NaN entry.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entered);
    SizeEntry(c.entered);
    EXPECT_EQ(::Setup.FileLength, c.value);
    EXPECT_EQ(::Setup.FileLengthMode, c.unit);
    EXPECT_EQ(::Setup.FileLengthUnit, c.maximum);
    EXPECT_EQ(FileText(3), std::string("Taille du fichier\n") + c.text + " échantillons");
    EXPECT_EQ(Box(0) == nullptr, false);
    EXPECT_EQ(dynamic_cast<CheckBox*>(At("grdFichierEPA", 7))->GetIsChecked(), c.maximum == 1);
    EXPECT_FALSE(Posted().empty());
  }
}

TEST_F(RecordPage, TheSizeKeypadStartsFromTheStoredSizeInWholeSamples) {
  ::Setup.FileLength = 2.0f;
  ::Setup.FileLengthMode = 1;
  Show();
  // The press itself commits, before anything is entered, because it clears the "maximum size"
  // flag.
  EXPECT_EQ(TapOn("btngrdFichierEPA_3"), std::vector<std::string>{"CommitConfig"});
  ASSERT_NE(Keypad(), nullptr);
  EXPECT_EQ(KeypadLegend(), "Nombre maximum d'échantillons");
  EXPECT_EQ(NumPadExchange.integerEntry, 1);
  EXPECT_EQ(NumPadExchange.unsignedEntry, 1);
  EXPECT_EQ(NumPadExchange.kiloMegaPrefixes, 1);
  EXPECT_FALSE(UiDriver::Visible(Find<Button>(Keypad(), "btngrdNum_10").get()));  // no decimal key
  EXPECT_FALSE(UiDriver::Visible(Find<Button>(Keypad(), "btngrdNum_11").get()));  // no sign key
  // The keypad shows 2 M; typing 3 there gives 3 M.
  Enter("3");
  EXPECT_TRUE(PopupStackIds().empty());
  // The 3 is taken in the keypad's mega scale and is not read as three samples, which would have
  // ended at the 1 k bound.
  EXPECT_EQ(::Setup.FileLength, 3.0f);
  EXPECT_EQ(::Setup.FileLengthMode, 1);
}

TEST_F(RecordPage, TheMaximumSizeBoxForcesTheLargestRecordAtEveryRefresh) {
  ::Setup.FileLengthUnit = 1;
  ::Setup.FileLength = 3.0f;
  ::Setup.FileLengthMode = 0;
  Show();
  // The load replaces the stored 3 k with 1000 M because the flag is set.
  EXPECT_EQ(::Setup.FileLength, 1000.0f);
  EXPECT_EQ(::Setup.FileLengthMode, 1);
  EXPECT_TRUE(dynamic_cast<CheckBox*>(At("grdFichierEPA", 7))->GetIsChecked());
  // Changed behind the page, set again by the next refresh (a period step).
  ::Setup.FileLength = 7.0f;
  // The period step serves only to make the page refresh its file texts; the size it had nothing
  // to do with is forced again.
  TapOn("rbtngrdFichierEPA_6");
  EXPECT_EQ(::Setup.FileLength, 1000.0f);
  EXPECT_EQ(FileText(3), "Taille du fichier\n1000 M échantillons");

  // Unchecked: the size stays as it is.
  TapOn("chkgrdFichierEPA_7");
  EXPECT_EQ(::Setup.FileLengthUnit, 0);
  ::Setup.FileLength = 7.0f;
  // The same refresh with the flag cleared must leave the 7 alone.
  TapOn("rbtngrdFichierEPA_6");
  EXPECT_EQ(::Setup.FileLength, 7.0f);
  TapOn("chkgrdFichierEPA_7");
  EXPECT_EQ(::Setup.FileLengthUnit, 1);
  // Checking the box acts at once, without waiting for another refresh.
  EXPECT_EQ(::Setup.FileLength, 1000.0f);
}

TEST_F(RecordPage, AKeypadLeftWithoutAcceptanceKeepsTheSizeButNotTheMaximumBox) {
  ::Setup.FileLengthUnit = 1;
  Show();
  SizeEntry(2e6, false);
  // Already 1000 before the keypad opened, forced by the load. The refused 2e6 must not replace
  // it.
  EXPECT_EQ(::Setup.FileLength, 1000.0f);
  EXPECT_EQ(::Setup.FileLengthMode, 1);
  EXPECT_EQ(::Setup.FileLengthUnit, 0);  // cleared by the press on the size key
  // The box shows the old state until the next refresh of the file texts.
  EXPECT_TRUE(dynamic_cast<CheckBox*>(At("grdFichierEPA", 7))->GetIsChecked());
  TapOn("rbtngrdFichierEPA_5");
  EXPECT_FALSE(dynamic_cast<CheckBox*>(At("grdFichierEPA", 7))->GetIsChecked());
}

// ---- sampling period ----

TEST_F(RecordPage, ThePeriodArrowsStepWithinOneMillisecondAndTwentyMinutes) {
  ::Setup.MemorySamplingIndex = 20;
  Show();
  EXPECT_EQ(TapOn("rbtngrdFichierEPA_5"), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(::Setup.MemorySamplingIndex, 19);
  EXPECT_EQ(FileText(4), "1 ms (1kHz)");
  // No commit either: a press that changes nothing must not cause a write of the configuration.
  EXPECT_TRUE(TapOn("rbtngrdFichierEPA_5").empty());  // at the bound nothing happens
  EXPECT_EQ(::Setup.MemorySamplingIndex, 19);

  ::Setup.MemorySamplingIndex = 37;
  Show();
  TapOn("rbtngrdFichierEPA_6");
  EXPECT_EQ(::Setup.MemorySamplingIndex, 38);
  // The upper bound is index 38: 20 min is 1200 s, which is about 0.8 mHz.
  EXPECT_EQ(FileText(4), "20 min (0.8 mHz)");
  EXPECT_TRUE(TapOn("rbtngrdFichierEPA_6").empty());
  EXPECT_EQ(::Setup.MemorySamplingIndex, 38);
}

TEST_F(RecordPage, AFasterPeriodThanOneMillisecondIsRaisedToItByTheLoad) {
  ::Setup.MemorySamplingIndex = 12;
  Show();
  EXPECT_EQ(::Setup.MemorySamplingIndex, 19);
  EXPECT_EQ(FileText(4), "1 ms (1kHz)");
  // Searched for and not compared as a whole list, so other calls the load may post do not matter
  // here.
  EXPECT_NE(std::find(loaded_posts_.begin(), loaded_posts_.end(), "CommitConfig"), loaded_posts_.end());
}

TEST_F(RecordPage, ThePeriodKeyOpensThePeriodWindowAndItsChoiceShows) {
  Show();
  TapOn("btngrdFichierEPA_4");
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndPeriode});
  ::Setup.MemorySamplingIndex = 30;  // stored by the window
  CloseTop();
  // Index 30 less 10 is label 20. The page reads the stored index again when the window closes.
  EXPECT_EQ(FileText(4), GetLangTextItem(TxtPeriodLabels, 20));
}

// ---- the parameter table ----

TEST_F(RecordPage, UncheckingARowTakesItOutOfTheActiveBlock) {
  // The last active row: only the count.
  Table({A(0), A(1), A(2), A(3)});
  Show();
  // Row 3 is the last of the four active rows, so lowering the count is enough and no row has to
  // move.
  EXPECT_EQ(TapBox(3), std::vector<std::string>{"CommitConfig"});
  EXPECT_EQ(::Setup.NetworkSettings.NetworkChannelCount, 3);
  EXPECT_EQ(Origins(14), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
  EXPECT_FALSE(Box(3)->GetIsChecked());
  // An inactive row is dimmed to half opacity, while row 2, still active, stays at full.
  EXPECT_FLOAT_EQ(UiDriver::Opacity(At("grdParamEPA", 5 * 3 + 1)), 0.5f);
  EXPECT_FLOAT_EQ(UiDriver::Opacity(At("grdParamEPA", 5 * 2 + 1)), 1.0f);

  // Row 0 of 14: it goes to the end.
  Table({A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9), A(10), A(11), A(12), A(13)});
  Show();
  TapBox(0);
  EXPECT_EQ(::Setup.NetworkSettings.NetworkChannelCount, 13);
  // Rows 1 to 13 each move up by one, so the active rows stay together at the top, and the
  // unchecked row lands at the end with its limits and colour.
  EXPECT_EQ(Origins(14), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0}));
  EXPECT_EQ(RowText(13, 1), "U harmonique 2");
  EXPECT_TRUE(Box(12)->GetIsChecked());
  EXPECT_FALSE(Box(13)->GetIsChecked());
}

TEST_F(RecordPage, CheckingARowPutsItAtTheEndOfTheActiveBlock) {
  Table({A(0), A(1), A(2), A(3), A(4), A(5), A(6), A(7), A(8), A(9)});
  Show();
  // Row 12 lies past the ten active rows. It goes to index 10, the first free place; rows 10 and
  // 11 each move down by one, and row 13 is not touched.
  TapBox(12);
  EXPECT_EQ(::Setup.NetworkSettings.NetworkChannelCount, 11);
  EXPECT_EQ(Origins(14), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 10, 11, 13}));
  for (int r = 0; r < 14; r++) EXPECT_EQ(Box(r)->GetIsChecked(), r < 11) << r;
}

TEST_F(RecordPage, OnlyOneLogicChannelsEntryStaysAndItGoesLast) {
  Table({kLogic, kLogic, A(2), A(3)});
  Show();
  // One load lowers the count from 4 to 3 and still leaves two logic entries, at rows 0 and 2. The
  // second load below brings it to 2, with the one entry in the last active row.
  EXPECT_EQ(::Setup.NetworkSettings.NetworkChannelCount, 3);
  EXPECT_EQ(Origins(3), (std::vector<int>{-1, 2, -1}));
  EXPECT_EQ(::Setup.EpaParamWords[0], kLogic);
  EXPECT_EQ(::Setup.EpaParamWords[2], kLogic);
  Show();
  EXPECT_EQ(::Setup.NetworkSettings.NetworkChannelCount, 2);
  EXPECT_EQ(Origins(2), (std::vector<int>{2, -1}));
  EXPECT_EQ(::Setup.EpaParamWords[1], kLogic);
  // Its limits are dashes, its caption the logic channels.
  EXPECT_EQ(RowText(1, 1), "Voies logiques ");
  // The limits of the logic channels are dashes, while the harmonic row above them keeps its
  // numbers.
  EXPECT_EQ(RowText(1, 2), "-");
  EXPECT_EQ(RowText(1, 3), "-");
  EXPECT_NE(RowText(0, 2), "-");
}

TEST_F(RecordPage, RowCaptionsFollowTheDescriptor) {
  struct Case {
    uint32_t word;
    uint8_t network;
    const char* caption;
  };
  const uint32_t harmonic = MakeEpaParamWord(kEpaHarmonic, 0, 0) | 7u << 19;
  const Case cases[] = {
      {MakeEpaParamWord(kEpaVoltage, kEpaRms, 0), 0, "U Efficace (RMS)"},
      {MakeEpaParamWord(kEpaCurrent, kEpaFundamental, 2), 0, "I Fondamental"},
      {MakeEpaParamWord(kEpaPower, kEpaReactive, 0), 0, "P Réactive (Q)"},
      {MakeEpaParamWord(kEpaEnergy, 0, 0), 0, "Energie"},
      {MakeEpaParamWord(kEpaPowerFactor, 0, 0), 0, "Facteur de puissance"},
      {MakeEpaParamWord(kEpaFrequency, 0, 0), 0, "Fréquence "},
      {harmonic | 1u << 25, 0, "I harmonique 7"},
      {MakeEpaParamWord(kEpaLogicInputs, 0, 0), 0, "Voies logiques "},
      {MakeEpaParamWord(kEpaInputChannel, 0, 0) | 3u << 10, 0, "A4 "},
      {9, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    ::Setup.EpaParamWords[0] = c.word;
    ::Setup.NetworkSettings.NetworkType = c.network;
    // The caption is asked for directly, right after the word and type are written, so no table
    // refresh comes in between to change them.
    EXPECT_EQ(FormatRowCaption(0), c.caption);
  }
  // The phase forms of a three-phase network (the table's refresh brings the
  // type back to 0, so they are asked of the caption itself).
  ::Setup.NetworkSettings.NetworkType = 2;
  ::Setup.EpaParamWords[0] = MakeEpaParamWord(kEpaVoltage, kEpaPeak, 1);
  // Phase index 1 is shown as 2, counted from 1. The total below carries no phase number.
  EXPECT_EQ(FormatRowCaption(0), "U2 Crête");
  ::Setup.EpaParamWords[0] = MakeEpaParamWord(kEpaVoltage, kEpaPeak, kEpaTotal);
  EXPECT_EQ(FormatRowCaption(0), "U Crête");
  ::Setup.EpaParamWords[0] = harmonic | 4u << 25;
  EXPECT_EQ(FormatRowCaption(0), "U3 harmonique 7");
  ::Setup.EpaParamWords[0] = harmonic | 7u << 25;
  EXPECT_EQ(FormatRowCaption(0), "S7 harmonique 7");
  // An other-input row takes its channel's display window as limits.
  ::Setup.ChannelDisplaySpan[3] = 20.0f;
  ::Setup.ChannelDisplayLevel[3] = 5.0f;
  ::Setup.EpaParamWords[0] = MakeEpaParamWord(kEpaInputChannel, 0, 0) | 3u << 10;
  // Called for its side effect: formatting an input row also writes the row's limits. With level 5
  // and span 20 the lower one is -5 and the upper -5 + 20 = 15.
  FormatRowCaption(0);
  EXPECT_EQ(::Setup.EpaParamMin[0], -5.0f);
  EXPECT_EQ(::Setup.EpaParamMax[0], 15.0f);
}

TEST_F(RecordPage, AnActiveEnergyParameterOffersTheStatusBarsEnergyKey) {
  Table({A(0), MakeEpaParamWord(kEpaEnergy, 0, 0)});
  Show();
  EXPECT_EQ(EnergyParamShown, 1);
  // Row 1 is the last active row, so its word stays where it is and only the count drops. The flag
  // must follow the active rows and not the whole table.
  TapBox(1);
  EXPECT_EQ(EnergyParamShown, 0);
}

TEST_F(RecordPage, WhileTheMemoryIsReplayedTheBoxesOnlyChooseTheShownParameters) {
  Table({A(0), A(1), A(2)});
  ChannelSetClear(::Setup.NetworkShownSet.Set);
  ChannelSetAdd(::Setup.NetworkShownSet.Set, 0);
  ChannelSetAdd(::Setup.NetworkShownSet.Set, 2);
  // Set before Show, as the boxes take their meaning and state from it while the page loads.
  MemoryOutputActive = 1;
  Show();
  EXPECT_TRUE(Box(0)->GetIsChecked());
  EXPECT_FALSE(Box(1)->GetIsChecked());
  EXPECT_TRUE(Box(2)->GetIsChecked());
  for (int r = 0; r < 14; r++) {
    // Only the three recorded rows can be chosen. The parameter keys, from 111, are disabled on
    // every row, and the colour keys, from 97, stay usable on every row.
    EXPECT_EQ(UiDriver::Enabled(Box(r)), r < 3) << r;
    EXPECT_FALSE(Enabled(("btngrdParamEPA_" + std::to_string(111 + r)).c_str())) << r;
    EXPECT_TRUE(Enabled(("btngrdParamEPA_" + std::to_string(97 + r)).c_str())) << r;
  }
  TapBox(1);
  TapBox(0);
  // In replay a box changes the shown set only. The count and the order of the rows belong to the
  // recorded data and must stay.
  EXPECT_EQ(::Setup.NetworkSettings.NetworkChannelCount, 3);
  EXPECT_EQ(Origins(3), (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(ChannelSetTest(::Setup.NetworkShownSet.Set, 0));
  EXPECT_TRUE(ChannelSetTest(::Setup.NetworkShownSet.Set, 1));
  EXPECT_TRUE(Box(1)->GetIsChecked());
  EXPECT_FALSE(Box(0)->GetIsChecked());
}

TEST_F(RecordPage, WhileARunIsActiveOnlyTheMaximumSizeBoxStaysEnabled) {
  Table({A(0)});
  // Set before Show, so the load finds the run and disables the keys, the boxes and the arrows.
  Prefs.RecorderState = 2;
  Show();
  for (const char* name :
       {"btngrdFichierEPA_1", "btngrdFichierEPA_3", "btngrdFichierEPA_4", "rbtngrdFichierEPA_5", "rbtngrdFichierEPA_6"})
    EXPECT_FALSE(Enabled(name)) << name;
  EXPECT_TRUE(Enabled("chkgrdFichierEPA_7"));
  for (int r = 0; r < 14; r++) {
    EXPECT_FALSE(UiDriver::Enabled(Box(r))) << r;
    EXPECT_FALSE(Enabled(("btngrdParamEPA_" + std::to_string(97 + r)).c_str())) << r;
    EXPECT_FALSE(Enabled(("btngrdParamEPA_" + std::to_string(111 + r)).c_str())) << r;
  }
}

TEST_F(RecordPage, AColourChosenForRowZeroIsStoredAndShownWithoutTouchingTheModbusPort) {
  Table({A(0), A(1)});
  ::Setup.ModbusPort = 502;
  Show();
  // Checked straight after the load as well, so a later failure can be put down to the colour
  // choice and not to the page's start.
  EXPECT_EQ(::Setup.ModbusPort, 502u);
  TapOn("btngrdParamEPA_97");
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndCouleur});
  EXPECT_EQ(EpaEditRow, 0u);
  // The picker gets the row's present colour as 0xAARRGGBB, converted from the stored word.
  EXPECT_EQ(ColourExchange, ColorToArgb(0x010101u));
  ColourExchange = 0xFF102030u;  // the picker's choice, 0xAARRGGBB
  CloseTop();
  EXPECT_EQ(Posted(), std::vector<std::string>{"CommitConfig"});
  // Stored with red in the low byte: the picker's 10, 20, 30 for red, green and blue become
  // 0x302010.
  EXPECT_EQ(EpaParamColour(0), 0x302010u);
  EXPECT_EQ(::Setup.ModbusPort, 502u);
  auto* square = dynamic_cast<plat::xaml::Shape*>(At("grdParamEPA", 0));
  ASSERT_NE(square, nullptr);
  // The square must hold the row's shared brush itself; the next check then shows that this brush
  // has taken the new colour.
  EXPECT_EQ(square->GetFill(), QuantityBrushes[0].get());
  EXPECT_EQ(UiDriver::BrushColor(square->GetFill()) & 0xFFFFFF, 0x102030u);

  // A row move of row 0 keeps the port too.
  TapBox(0);
  EXPECT_EQ(::Setup.ModbusPort, 502u);
  // With only two rows active, the unchecked row 0 still goes to row 13, the end of the whole
  // table, and not just behind the active block.
  EXPECT_EQ(EpaParamColour(13), 0x302010u);
}

TEST_F(RecordPage, AParameterKeyOpensTheParameterPopupOnItsRowAndItsCloseRefreshesTheTable) {
  Table({A(0), A(1), A(2)});
  Show();
  // Key 113 is 111 + 2, the parameter key of row 2.
  TapOn("btngrdParamEPA_113");
  ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndParamEPA});
  EXPECT_EQ(EpaEditRow, 2u);
  ::Setup.EpaParamWords[2] = MakeEpaParamWord(kEpaFrequency, 0, 0);  // the popup's choice
  CloseTop();
  EXPECT_TRUE(PopupStackIds().empty());
  EXPECT_EQ(RowText(2, 1), "Fréquence ");
}

TEST_F(RecordPage, HandlersWithoutSenderOrArgumentsChangeNothing) {
  Show();
  auto* key = Find<plat::xaml::RepeatButton>(page_, "rbtngrdFichierEPA_6").get();
  ASSERT_NE(key, nullptr);
  const int32_t period = ::Setup.MemorySamplingIndex;
  // A click without sender reaches the page through its own event only: the
  // arrows' handler refuses a null sender.
  plat::xaml::RoutedEventArgs args;
  key->Click.Raise(nullptr, &args);
  // Without the refusal, the period would have stepped up by one from the fixture's 25.
  EXPECT_EQ(::Setup.MemorySamplingIndex, period);
}

// ---- pictures ----

// The "maximum size" box as drawn in both languages: its dark ground ends
// just after its caption, and the panel's ground shows from there to the
// period key.
TEST_F(RecordPage, TheMaximumSizeBoxKeepsItsGroundBehindItsCaption) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SCOPED_TRACE(int(lang));
    SetCurrentLanguage(lang);
    Show();
    // The bounds and the frame's pixels are compared below, so both must come from the same
    // finished layout.
    VisualHost->UpdateLayoutNow();
    auto* box = dynamic_cast<CheckBox*>(At("grdFichierEPA", 7));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(FileText(7), lang == kLangFrench ? "Taille maximum" : "Maximum size");
    const plat::xaml::Rect b = box->BoundsInRoot(), key = At("grdFichierEPA", 4)->BoundsInRoot();
    const uint32_t panel = UiDriver::BrushColor(G("grdFichierEPA")->GetBackground()) & 0xFFFFFF;
    const uint32_t ground = UiDriver::BrushColor(box->GetBackground()) & 0xFFFFFF;
    // If the two grounds had the same colour, the checks for where the box ends would prove
    // nothing.
    ASSERT_NE(panel, ground);
    const uint32_t* frame = VisualHost->Frame();
    auto pixel = [frame](int x, int y) { return frame[size_t(y) * plat::screen::kWidth + size_t(x)] & 0xFFFFFF; };
    // The caption's last lit column (the text is light on the dark ground).
    int last_lit = -1;
    // The search starts one box height in from the left edge, to keep the check mark at the front
    // from being taken for the caption, and stops at the period key.
    for (int y = int(b.y); y < int(b.y + b.height); y++)
      for (int x = int(b.x + b.height); x < int(key.x); x++) {
        // A pixel counts as lit only when all three parts are above 0x90, which leaves out the
        // dark ground and the dim edges of the letters.
        const uint32_t p = pixel(x, y);
        if ((p & 0xFF) > 0x90 && ((p >> 8) & 0xFF) > 0x90 && ((p >> 16) & 0xFF) > 0x90)
          last_lit = std::max(last_lit, x);
      }
    ASSERT_GT(last_lit, 0) << "no caption drawn";
    const int box_end = int(b.x + b.width);
    // With the last lit column at 200, the box must end between 203 and 212.
    EXPECT_GT(box_end, last_lit + 2) << "the caption is cut";
    EXPECT_LE(box_end, last_lit + 12) << "the box runs on past its caption";
    const int y = int(b.y + b.height / 2);
    EXPECT_EQ(pixel(box_end - 2, y), ground);
    // The columns right at the box's end and next to the key are left out, since an edge between
    // two pixels can give a mixed colour.
    for (int x = box_end + 1; x < int(key.x) - 1; x++) EXPECT_EQ(pixel(x, y), panel) << x;
  }
}

TEST_F(RecordPage, PicturesOfThePageInFrenchAndEnglish) {
  const uint32_t kColours[7] = {0x0000FF, 0x00C000, 0xFF6000, 0x00FFFF, 0xFF00FF, 0x00A0FF, 0xC0C0C0};
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    const std::string suffix = lang == kLangFrench ? "_fr.png" : "_en.png";
    // Nine active rows of different kinds, with the logic entry already last, so the load has no
    // reason to move a row.
    Table({MakeEpaParamWord(kEpaVoltage, kEpaRms, 0), MakeEpaParamWord(kEpaCurrent, kEpaRms, 0),
           MakeEpaParamWord(kEpaPower, kEpaActive, 0), MakeEpaParamWord(kEpaFrequency, 0, 0),
           MakeEpaParamWord(kEpaVoltage, kEpaDistortion, 0), MakeEpaParamWord(kEpaPowerFactor, 0, 0),
           MakeEpaParamWord(kEpaHarmonic, 0, 0) | 3u << 19, MakeEpaParamWord(kEpaEnergy, 0, 0), kLogic});
    // Replaces the test limits and colours of all 14 rows. The seven colours repeat, so row 7 has
    // that of row 0.
    for (int r = 0; r < 14; r++) {
      ::Setup.EpaParamMin[r] = 0;
      ::Setup.EpaParamMax[r] = 10000;
      SetEpaParamColour(uint8_t(r), kColours[r % 7]);
    }
    // The brushes are made again after the colours change and before the page that draws with them
    // is shown.
    ApplyPaletteBrushes();
    Show();
    EXPECT_EQ(page_->FindName<plat::xaml::TextBlock>("txtClassName"), nullptr);
    SavePng("analysis_page_trigger_epa" + suffix);
    TapOn("btngrdFichierEPA_3");
    ASSERT_NE(Keypad(), nullptr);
    SavePng("analysis_page_trigger_epa_size_keypad" + suffix);
    // The keypad is closed as not accepted, so the size stays the same for the pictures in the
    // next language.
    NumPadExchange.accepted = 0;
    CloseTop();
  }
  EXPECT_EQ(FileText(7), "Maximum size");
}

}  // namespace
