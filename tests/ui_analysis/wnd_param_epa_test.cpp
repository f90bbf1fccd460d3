// The power-analysis parameter popup as the recording page opens it from a
// row's parameter key: its quantity radios and the groups each quantity
// shows, the harmonic rank arrows and signal radios, the other-input radios
// kept within the free inputs, the limit keypads with their conversion and
// bounds, the channel key, and the exit that refreshes the page's table. A
// runner thread stands in for the background thread, since the popup waits
// until its posted recomputation has run.
#include <atomic>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "acquisition/module_bus.h"
#include "analysis/network_defaults.h"
#include "analysis/network_quantities.h"
#include "core/lang_text.h"
#include "core/measure_text.h"
#include "core/prefs_block.h"
#include "platform/os/clock.h"
#include "platform/os/thread.h"
#include "platform/xaml/repeat_button.h"
#include "recording/recording_services.h"
#include "support/channel_popup_fixture.h"
#include "ui/analysis/page_trigger_epa.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/shared_xaml_objects.h"

namespace {

using plat::xaml::Button;
using plat::xaml::Grid;
using plat::xaml::UIElement;
using qar_test::UiDriver;

// Packs a parameter word: quantity in bits 0-3, type from bit 4, phase from 8, input from 10,
// harmonic rank from 19 and signal from 25. Nothing is masked, so an argument too wide for its
// field spills into the next one. Word(kEpaHarmonic, 0, 0, 0, 60, 3) is still well formed, since
// 60 fits the six bits of the rank.
constexpr uint32_t Word(uint32_t q, uint32_t t = 0, uint32_t p = 0, uint32_t c = 0, uint32_t h = 0, uint32_t s = 0) {
  return q | t << 4 | p << 8 | c << 10 | h << 19 | s << 25;
}
// The RMS voltage of phase 0, which Open also writes into the rows a test does not describe.
constexpr uint32_t kVoltage = Word(kEpaVoltage, kEpaRms, 0);
// The groups of the popup.
const char* const kGroups[] = {"grdTypeEPATension", "grdTypeEPAPuissance", "grdHarmoniqueMono", "grdHarmoniqueTri",
                               "grdVoieTension",    "grdVoieCourant",      "grdVoiesSuppl",     "grdCalibreEPA"};

// Opens the popup through the real recording page and keeps a second thread draining the
// background queue. Open fills the table and leaves page_ and window_ set for the helpers; the
// tests then tap keys and read the word of the edited row back.
class ParamPopup : public qar_test::ChannelPopupTest {
 protected:
  void SetUp() override {
    ChannelPopupTest::SetUp();
    // Both counts are globals that outlive the test and that some tests lower, so they are kept
    // here for TearDown.
    fitted_ = FittedChannelCount;
    analog_ = AnalogChannelCount;
    FittedChannelCount = 40;
    AnalogChannelCount = 40;
    Prefs.RecorderState = 0;
    MemoryOutputActive = 0;
    CreateSharedXamlObjects();
    ApplyPaletteBrushes();
    // A platform thread, so that it sleeps on the program clock: it runs
    // what the popup posted while the popup waits.
    running_ = true;
    // running_ is set before the thread exists; the other way round, the loop could see false and
    // end at once, and the popup would wait for calls that nobody runs.
    runner_ = plat::Thread::Create(
        "test background",
        [this] {
          while (running_.load()) {
            RunBackgroundCalls();
            plat::Sleep(1);
          }
          return 0u;
        },
        false);
  }
  // The runner is joined before the queue is reset, so the two threads never work on the queue at
  // the same time here. The language goes back to French because the picture test leaves English
  // behind.
  void TearDown() override {
    StopRunner();
    ResetCallQueueState();
    Prefs.RecorderState = 0;
    FittedChannelCount = fitted_;
    AnalogChannelCount = analog_;
    SetCurrentLanguage(kLangFrench);
    ChannelPopupTest::TearDown();
  }
  // May be called twice: a test can stop the runner early and TearDown calls it again, when
  // runner_ is already empty and the join is skipped. The join has to come before the fixture goes
  // away, because the thread's function uses this.
  void StopRunner() {
    running_ = false;
    if (runner_) {
      EXPECT_TRUE(runner_->Join());
    }
    runner_.reset();
  }

  // The page with count active rows of the words given (the others voltage
  // rows), then the popup from the parameter key of the row; the network
  // type is set after the page's refresh, which brings it back to 0.
  void Open(int row, std::vector<uint32_t> words, uint8_t network = 0) {
    ::Setup.NetworkSettings.NetworkChannelCount = uint8_t(words.size());
    // Writes the whole table and not just the active rows, so no word or limit of an earlier Open
    // remains.
    for (int r = 0; r < kEpaTableRows; r++) {
      ::Setup.EpaParamWords[r] = r < int(words.size()) ? words[size_t(r)] : kVoltage;
      ::Setup.EpaParamMin[r] = 0.0f;
      ::Setup.EpaParamMax[r] = 10000.0f;
      // With the stored limits at 0 and 10000, the row covers its full range of 0 to 100: a stored
      // limit counts ten-thousandths of the range, so 2500 would stand for 25.
      QuantityRangeLow[r] = 0.0f;
      QuantityRangeHigh[r] = 100.0f;
    }
    // A failed ASSERT here or below leaves Open but not the calling test, which then goes on with
    // the page_ and window_ it had before.
    ASSERT_EQ(ShowPage(kPageTriggerEPA), kHrOk);
    Pump();
    page_ = ShownPage();
    ::Setup.NetworkSettings.NetworkType = network;
    // The parameter keys are numbered from 111 by row: row 0 is btngrdParamEPA_111 and row 13 is
    // btngrdParamEPA_124.
    const std::string key = "btngrdParamEPA_" + std::to_string(111 + row);
    ASSERT_TRUE(Tap(Find<Button>(page_, key.c_str()).get()));
    Advance(50);
    ASSERT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndParamEPA});
    window_ = PopupControls[PopupDepth].get();
  }
  // Reads the row from EpaEditRow and not from the test's own number, so it also shows that the
  // page handed over a row whose word is the expected one.
  uint32_t Edited() const { return ::Setup.EpaParamWords[EpaEditRow]; }
  // Looks the name up as a plain UIElement, so that one helper serves radios, repeat arrows and
  // buttons. The short advance lets the handler's effects settle before the test reads them.
  void TapKey(const std::string& name) {
    ASSERT_TRUE(Tap(In<UIElement>(name.c_str()).get())) << name;
    Advance(5);
  }
  // The result follows the order of kGroups, so an expected list must name its groups in that
  // order too.
  std::vector<std::string> ShownGroups() {
    std::vector<std::string> out;
    for (const char* g : kGroups)
      if (UiDriver::Visible(In<UIElement>(g).get())) out.push_back(g);
    return out;
  }
  // Reads a label by its position in the grid. The text is turned into code page 1252, so an
  // accented literal compared with it must be held in the same encoding.
  std::string ChildText(const char* grid, int i) {
    return plat::Utf16ToCp1252(WideText(In<Grid>(grid)->Children().At(size_t(i))));
  }

  uint8_t fitted_ = 0, analog_ = 0;
  // Atomic because the test thread clears it while the runner reads it.
  std::atomic<bool> running_{false};
  std::shared_ptr<plat::Thread> runner_;
};

TEST_F(ParamPopup, TheQuantityRadiosCarryTheQuantityNamesInTheirOwnOrder) {
  Open(0, {kVoltage});
  const char* names[9] = {"Tension",    "Courant",     "Puissance",    "Energie",       "Facteur de puissance",
                          "Fréquence ", "Harmoniques", "Autres voies", "Voies logiques"};
  // The radio's number is the quantity's number. The blank at the end of the frequency name is
  // part of the text and has to match.
  for (int q = 0; q < 9; q++) EXPECT_EQ(TextOf(("rbtgrdGrandeurEPA_" + std::to_string(q)).c_str()), names[q]);
  EXPECT_EQ(TextOf("rbtgrdTypeEPATension_4"), "Distortion (THD)");
  EXPECT_EQ(TextOf("rbtgrdTypeEPAPuissance_2"), "Apparente (S)");
  EXPECT_EQ(ChildText("grdEtiquetteGrandeurEPA", 1), "Mesure");
  EXPECT_EQ(ChildText("grdEtiquetteCalibreEPA", 1), "Calibre");
  EXPECT_TRUE(Checked("rbtgrdGrandeurEPA_0"));
  EXPECT_TRUE(Checked("rbtgrdTypeEPATension_0"));
  EXPECT_EQ(ShownGroups(), (std::vector<std::string>{"grdTypeEPATension", "grdCalibreEPA"}));
  // No PT1 and PT2 on this instrument.
  EXPECT_FALSE(Shown("rbtgrdVoiesSuppl_2"));
  EXPECT_FALSE(Shown("rbtgrdVoiesSuppl_3"));
}

// Rows count from 0, so with fourteen active rows the last one is row 13; row 3 stands for the
// rows before it.
TEST_F(ParamPopup, OnlyTheLastActiveRowOffersTheLogicChannels) {
  const std::vector<uint32_t> fourteen(14, kVoltage);
  Open(3, fourteen);
  EXPECT_FALSE(Shown("rbtgrdGrandeurEPA_8"));
  EXPECT_TRUE(Shown("rbtgrdGrandeurEPA_7"));
  CloseWindow(0);
  Advance(50);
  Open(13, fourteen);
  EXPECT_TRUE(Shown("rbtgrdGrandeurEPA_8"));
  // Without a spare input there is no other-input quantity.
  CloseWindow(0);
  Advance(50);
  // Changed before Open, because the popup decides which radios to show while it opens. TearDown
  // puts the count back.
  AnalogChannelCount = 2;
  Open(13, fourteen);
  EXPECT_FALSE(Shown("rbtgrdGrandeurEPA_7"));
}

TEST_F(ParamPopup, EachQuantityShowsItsGroups) {
  struct Case {
    uint32_t word;
    uint8_t network;
    std::vector<std::string> groups;
  };
  // The same quantity appears with network type 0 and 2 where the type matters: type 2 adds the
  // phase radios to a voltage or current and swaps the single-phase harmonic group for the
  // three-phase one. Quantity 9 has no radio, so it shows no group and checks nothing, yet its
  // word stays as it is.
  const Case cases[] = {
      {kVoltage, 0, {"grdTypeEPATension", "grdCalibreEPA"}},
      {Word(kEpaVoltage, 2, 1), 2, {"grdTypeEPATension", "grdVoieTension", "grdCalibreEPA"}},
      {Word(kEpaCurrent, 2, 2), 2, {"grdTypeEPATension", "grdVoieCourant", "grdCalibreEPA"}},
      {Word(kEpaPower, 1), 0, {"grdTypeEPAPuissance", "grdCalibreEPA"}},
      {Word(kEpaFrequency), 0, {"grdCalibreEPA"}},
      {Word(kEpaHarmonic, 0, 0, 0, 5), 0, {"grdHarmoniqueMono", "grdCalibreEPA"}},
      {Word(kEpaHarmonic, 0, 0, 0, 5, 3), 2, {"grdHarmoniqueTri", "grdCalibreEPA"}},
      {Word(kEpaInputChannel, 0, 0, 2), 0, {"grdVoiesSuppl", "grdCalibreEPA"}},
      {Word(kEpaLogicInputs), 0, {}},
      {Word(9), 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.word);
    Open(0, {c.word}, c.network);
    EXPECT_EQ(ShownGroups(), c.groups);
    const uint32_t q = EpaQuantityOf(c.word);
    // Goes through all nine radios, so a second one left checked is caught as well. For quantity 9
    // the comparison is false for every i.
    for (int i = 0; i < 9; i++)
      EXPECT_EQ(Checked(("rbtgrdGrandeurEPA_" + std::to_string(i)).c_str()), uint32_t(i) == q);
    EXPECT_EQ(Edited(), c.word) << "nothing out of range to correct";
    CloseWindow(0);
    Advance(50);
  }
  // The phase and type radios of a three-phase voltage.
  Open(0, {Word(kEpaVoltage, 2, 1)}, 2);
  EXPECT_TRUE(Checked("rbtgrdVoieTension_1"));
  EXPECT_TRUE(Checked("rbtgrdTypeEPATension_2"));
}

// The popup corrects the stored word itself while opening, not just what it displays, so the
// checks read the word before any key is tapped. Quantity 12 becomes 0, while the test before
// shows that 9 is left alone.
TEST_F(ParamPopup, OutOfRangeFieldsAreResetWhenShown) {
  Open(0, {Word(12)});
  EXPECT_EQ(EpaQuantityOf(Edited()), 0u);
  CloseWindow(0);
  Advance(50);
  Open(0, {Word(kEpaPower, 5)});
  EXPECT_EQ(EpaFormOf(Edited()), 0u);
  EXPECT_TRUE(Checked("rbtgrdTypeEPAPuissance_0"));
  CloseWindow(0);
  Advance(50);
  // Two fields are wrong at once and are corrected differently: rank 60 is brought to the nearest
  // bound, 50, while signal 3 falls back to 0.
  Open(0, {Word(kEpaHarmonic, 0, 0, 0, 60, 3)});
  EXPECT_EQ(EpaRankOf(Edited()), 50u);
  EXPECT_EQ(EpaSeriesOf(Edited()), 0u);  // single-phase: U or I only
  EXPECT_TRUE(Checked("rbtgrdHarmoniqueMono_0"));
}

TEST_F(ParamPopup, TheRankArrowsStopAtTwoAndFifty) {
  // Rank 0 lies below the lowest harmonic offered and is raised to 2 on opening. Signal 1 is set
  // so that the end of the test can show the arrows left it alone.
  Open(0, {Word(kEpaHarmonic, 0, 0, 0, 0, 1)});
  EXPECT_EQ(EpaRankOf(Edited()), 2u);
  EXPECT_EQ(ChildText("grdHarmoniqueMono", 2), "Harmonique 2");
  EXPECT_TRUE(Checked("rbtgrdHarmoniqueMono_1"));
  // Key 3 lowers the rank and key 4 raises it; at 2 the lowering key has no effect.
  TapKey("rbtngrdHarmoniqueMono_3");
  EXPECT_EQ(EpaRankOf(Edited()), 2u);
  TapKey("rbtngrdHarmoniqueMono_4");
  EXPECT_EQ(EpaRankOf(Edited()), 3u);
  EXPECT_EQ(ChildText("grdHarmoniqueMono", 2), "Harmonique 3");
  // Starting from 3, rank 50 is reached after 47 taps, and the last three must neither pass it nor
  // wrap round.
  for (int i = 0; i < 50; i++) TapKey("rbtngrdHarmoniqueMono_4");
  EXPECT_EQ(EpaRankOf(Edited()), 50u);
  EXPECT_EQ(ChildText("grdHarmoniqueMono", 2), "Harmonique 50");
  TapKey("rbtngrdHarmoniqueMono_3");
  EXPECT_EQ(EpaRankOf(Edited()), 49u);
  EXPECT_EQ(EpaSeriesOf(Edited()), 1u);
}

TEST_F(ParamPopup, AnOtherInputIsKeptWithinTheFreeInputs) {
  struct Case {
    uint32_t channel;
    uint8_t network;
    uint8_t fitted;
    uint32_t kept;
  };
  // Columns: stored input, network type, fitted inputs, input kept. With 40 inputs fitted, type 2
  // raises 2 to 4 and keeps 5, while type 0 keeps the input within 2 to 3, so 5 becomes 3 and 0
  // becomes 2. With two inputs fitted, type 0 also moves 2 to 4.
  const Case cases[] = {{2, 2, 40, 4}, {5, 2, 40, 5}, {2, 0, 2, 4}, {5, 0, 40, 3}, {0, 0, 40, 2}, {3, 0, 40, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.channel << " " << int(c.network) << " " << int(c.fitted));
    FittedChannelCount = c.fitted;
    Open(0, {Word(kEpaInputChannel, 0, 0, c.channel)}, c.network);
    EXPECT_EQ(EpaInputOf(Edited()), c.kept);
    // The radios start at input 2, so input 4 is radio 2.
    EXPECT_TRUE(Checked(("rbtgrdVoiesSuppl_" + std::to_string(c.kept - 2)).c_str()));
    CloseWindow(0);
    Advance(50);
  }
}

TEST_F(ParamPopup, AnOtherInputTakesItsChannelsWindowAndItsChannelKeyLeadsToTheChannelPage) {
  ::Setup.ChannelDisplaySpan[3] = 8.0f;
  ::Setup.ChannelDisplayLevel[3] = 1.0f;
  // Opens on input 2 so that the tap on radio 1 is a real change, to input 3, whose span and level
  // were set above.
  Open(0, {Word(kEpaInputChannel, 0, 0, 2)});
  EXPECT_FALSE(Shown("btngrdCalibreEPA_0"));
  EXPECT_FALSE(Shown("btngrdCalibreEPA_1"));
  ASSERT_TRUE(Shown("btngrdCalibreEPA_2"));
  EXPECT_EQ(TextOf("btngrdCalibreEPA_2"), "Voies ");
  // The limits become the window of the channel, level minus and plus half the span: 1 - 4 = -3
  // and 1 + 4 = 5. For an other input they are thus values of the channel and not parts of 10000.
  TapKey("rbtgrdVoiesSuppl_1");
  EXPECT_EQ(EpaInputOf(Edited()), 3u);
  EXPECT_EQ(::Setup.EpaParamMin[0], -3.0f);
  EXPECT_EQ(::Setup.EpaParamMax[0], 5.0f);
  TapKey("btngrdCalibreEPA_2");
  Pump();
  // The edited input number serves unchanged as the channel of the page that opens.
  EXPECT_EQ(CurrentChannel, 3);
  EXPECT_EQ(CurrentPageId, kPageVoieAnalogique);
  EXPECT_TRUE(PopupStackIds().empty());
}

TEST_F(ParamPopup, EachHandlerChangesOnlyItsField) {
  const uint32_t spare = 3u << 17 | 0xFu << 28;  // bits no field owns
  struct Case {
    uint32_t word;
    uint8_t network;
    const char* key;
    uint32_t expected;
  };
  // The type, phase, input, rank and signal fields all start away from zero and the spare bits are
  // set, so a handler that clears or overwrites a neighbouring field changes the word visibly. The
  // last case changes the quantity and must still keep the fields the new quantity does not show.
  const Case cases[] = {
      {Word(kEpaVoltage, 1, 2, 5, 9, 2) | spare, 2, "rbtgrdTypeEPATension_4", Word(kEpaVoltage, 4, 2, 5, 9, 2) | spare},
      {Word(kEpaVoltage, 1, 2, 5, 9, 2) | spare, 2, "rbtgrdVoieTension_0", Word(kEpaVoltage, 1, 0, 5, 9, 2) | spare},
      {Word(kEpaCurrent, 1, 2, 5, 9, 2) | spare, 2, "rbtgrdVoieCourant_3", Word(kEpaCurrent, 1, 3, 5, 9, 2) | spare},
      {Word(kEpaPower, 1, 2, 5, 9, 2) | spare, 0, "rbtgrdTypeEPAPuissance_2", Word(kEpaPower, 2, 2, 5, 9, 2) | spare},
      {Word(kEpaHarmonic, 1, 2, 5, 9, 1) | spare, 0, "rbtgrdHarmoniqueMono_0",
       Word(kEpaHarmonic, 1, 2, 5, 9, 0) | spare},
      {Word(kEpaHarmonic, 1, 2, 5, 9, 1) | spare, 2, "rbtgrdHarmoniqueTri_5",
       Word(kEpaHarmonic, 1, 2, 5, 9, 5) | spare},
      {Word(kEpaHarmonic, 1, 2, 5, 9, 1) | spare, 2, "rbtngrdHarmoniqueTri_8",
       Word(kEpaHarmonic, 1, 2, 5, 10, 1) | spare},
      {Word(kEpaInputChannel, 1, 2, 3, 9, 1) | spare, 0, "rbtgrdVoiesSuppl_0",
       Word(kEpaInputChannel, 1, 2, 2, 9, 1) | spare},
      {Word(kEpaVoltage, 1, 2, 5, 9, 2) | spare, 0, "rbtgrdGrandeurEPA_5", Word(kEpaFrequency, 1, 2, 5, 9, 2) | spare},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    Open(0, {c.word}, c.network);
    // Proves that opening corrected nothing, so a later difference comes from the tap alone.
    ASSERT_EQ(Edited(), c.word);
    TapKey(c.key);
    EXPECT_EQ(Edited(), c.expected) << std::hex << Edited();
    CloseWindow(0);
    Advance(50);
  }
}

// What energy shows depends on the quantity shown before it, so the popup is opened afresh for
// each starting quantity.
TEST_F(ParamPopup, EnergyHidesEveryGroupAndTheLimitGroupKeepsItsState) {
  // After an other input, its radios and the limits stay as they were.
  Open(0, {Word(kEpaInputChannel, 0, 0, 2)});
  TapKey("rbtgrdGrandeurEPA_3");
  EXPECT_EQ(EpaQuantityOf(Edited()), uint32_t(kEpaEnergy));
  EXPECT_EQ(ShownGroups(), (std::vector<std::string>{"grdVoiesSuppl", "grdCalibreEPA"}));
  EXPECT_TRUE(Shown("btngrdCalibreEPA_0"));  // the limit texts of an energy
  EXPECT_FALSE(Shown("btngrdCalibreEPA_2"));
  CloseWindow(0);
  Advance(50);
  // After the logic channels (no limits), none.
  Open(0, {Word(kEpaLogicInputs)});
  EXPECT_TRUE(ShownGroups().empty());
  TapKey("rbtgrdGrandeurEPA_3");
  EXPECT_TRUE(ShownGroups().empty());
  CloseWindow(0);
  Advance(50);
  // After a voltage, the limits only.
  Open(0, {kVoltage});
  TapKey("rbtgrdGrandeurEPA_3");
  EXPECT_EQ(ShownGroups(), std::vector<std::string>{"grdCalibreEPA"});
}

TEST_F(ParamPopup, TheLimitKeypadsConvertAndBoundTheEnteredValues) {
  Open(0, {Word(kEpaFrequency)});
  ::Setup.EpaParamMin[0] = 1000.0f;
  ::Setup.EpaParamMax[0] = 5000.0f;
  // A range that crosses zero tests the sign: the stored 1000 stands for -40, which the keypad
  // receives as the value 40 with "-" as its sign text. The limits and range are set after Open
  // because Open writes its own.
  QuantityRangeLow[0] = -50.0f;
  QuantityRangeHigh[0] = 50.0f;
  TapKey("btngrdCalibreEPA_0");
  ASSERT_NE(Keypad(), nullptr);
  EXPECT_EQ(KeypadLegend(), "Minimum paramètre n° 1");
  EXPECT_STREQ(NumPadExchange.signText, "-");
  EXPECT_DOUBLE_EQ(NumPadExchange.value, 40.0);  // -50 + 100 x 1000 / 10000
  EXPECT_EQ(NumPadExchange.plainUnit, 1);
  // Finding the text at position 0 makes this a test of the beginning alone; the numbers that
  // follow are not checked.
  EXPECT_EQ(std::string(NumPadExchange.rangeHint).rfind("Min = ", 0), 0u) << NumPadExchange.rangeHint;

  struct Case {
    bool upper;
    double value;
    float stored;
  };
  // The order counts, since each value is bounded by the limits the cases before it left. An entry
  // is stored as (value + 50) / 100 x 10000, so 30 gives 8000, which meets the upper limit and
  // becomes 7999. The third case brings the lower limit to 0, which the last two rely on to end at
  // 1.
  const Case cases[] = {
      {false, 0.0, 5000.0f},   // half-way
      {false, 30.0, 7999.0f},  // above the upper limit: upper - 1 (upper is 8000 from the case before)
      {false, -80.0, 0.0f},    // below the range
      {true, 45.0, 9500.0f},      {true, 80.0, 10000.0f},  // above the range
      {true, -60.0, 1.0f},                                 // at or below the lower limit (0): lower + 1
      {true, std::nan(""), 1.0f},
  };
  ::Setup.EpaParamMax[0] = 8000.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The first case uses the keypad still open from the checks above; the later ones open it
    // again, because the previous case closed it.
    if (Keypad() == nullptr) TapKey(c.upper ? "btngrdCalibreEPA_1" : "btngrdCalibreEPA_0");
    ASSERT_NE(Keypad(), nullptr);
    // Fills in the exchange as the keypad would, in place of tapping digits; the popup reads it
    // once the keypad has closed.
    NumPadExchange.value = c.value;
    NumPadExchange.accepted = 1;
    CloseWindow(1);
    Advance(50);
    EXPECT_EQ(c.upper ? ::Setup.EpaParamMax[0] : ::Setup.EpaParamMin[0], c.stored);
  }
  // A value not accepted changes nothing.
  TapKey("btngrdCalibreEPA_0");
  NumPadExchange.value = 10.0;
  NumPadExchange.accepted = 0;
  CloseWindow(1);
  Advance(50);
  EXPECT_EQ(::Setup.EpaParamMin[0], 0.0f);
  EXPECT_EQ(PopupStackIds(), std::vector<uint32_t>{kWndParamEPA});
}

TEST_F(ParamPopup, TheExitPostsTheMeasureTextsAndTheTableShowsTheNewParameter) {
  // Row 1 of two is edited, so the table check at the end cannot be met by the first row.
  Open(1, {kVoltage, kVoltage});
  TapKey("rbtgrdGrandeurEPA_4");
  EXPECT_EQ(EpaQuantityOf(Edited()), uint32_t(kEpaPowerFactor));
  // The quantity tap needed the runner, but from here it would take the exit's call off the queue
  // before the test could see it. The reset then drops older calls, so a match below comes from
  // the exit.
  StopRunner();
  ResetCallQueueState();
  TapKey("btnParamEPAExit");
  Advance(50);
  EXPECT_TRUE(PopupStackIds().empty());
  bool posted = false;
  // Searches the whole queue, as the exit may post other calls before or after this one.
  for (uint8_t i = 0; i < PendingBackgroundCalls(); i++)
    posted = posted || PendingBackgroundCallAt(i) == DeferredUpdateMeasureTexts;
  EXPECT_TRUE(posted);
  ResetCallQueueState();
  auto table = Find<Grid>(page_, "grdParamEPA");
  // A table row takes five children, so row 1, column 1 is child 6. The page is the one found by
  // Open, so the new text shows that it was refreshed in place.
  EXPECT_EQ(plat::Utf16ToCp1252(WideText(table->Children().At(5 * 1 + 1))), "Facteur de puissance");
}

TEST_F(ParamPopup, PicturesOfThePopupInFrenchAndEnglish) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    // Set before Open, so that the page and the popup are built with the texts of this language.
    SetCurrentLanguage(lang);
    const std::string suffix = lang == kLangFrench ? "_fr.png" : "_en.png";
    Open(0, {Word(kEpaVoltage, kEpaRms, 1)}, 2);
    EXPECT_EQ(window_->FindName<plat::xaml::TextBlock>("txtClassName"), nullptr);
    SavePng("analysis_wnd_param_epa_voltage" + suffix);
    CloseWindow(0);
    Advance(50);
    Open(0, {Word(kEpaHarmonic, 0, 0, 0, 7, 2)}, 2);
    SavePng("analysis_wnd_param_epa_harmonic" + suffix);
    CloseWindow(0);
    Advance(50);
  }
}

}  // namespace
