// The memory plot window as the user reaches it, from the plot set-up
// command of the XY page or of the time-domain page: the recorded channels
// and their points, the paper grid, the title, the bounds, and the start of
// the plot on the background thread.
#include <gtest/gtest.h>
#include <cstring>
#include <string>

#include "acquisition/block_descriptor.h"
#include "chart/memory_plot.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/text_block.h"
#include "recording/record_loading.h"
#include "ui/shell/text_pad_exchange.h"
#include "ui/trace/trace_page.h"
#include "ui_trace/trace_window_fixture.h"

namespace {

using qar_test::UiDriver;

using plat::xaml::RadioButton;

// Offsets into the set-up block that SB() takes, so the tests read the stored bytes themselves and
// not only what the window shows.
constexpr size_t kGraticuleMode = 0x46fa, kGraticuleOn = 0x46fb, kBoundary = 0x49e3, kTitle = 0x5e04;

// Puts the plot set-up in a known state before each test and opens the window from the XY page.
// The tests overwrite global record sizes, so these are saved and put back.
class MemoryPlotWindow : public qar_test::TraceWindowTest {
 protected:
  void SetUp() override {
    TraceWindowTest::SetUp();
    ::Setup.GraphType = 1;
    ::Setup.GraticuleMode = 2;
    ::Setup.GraticuleOn = 1;
    ::Setup.ChartBoundaryOn = 0;
    // Zeroes the whole array, so a test may copy in a title without its terminator.
    std::memset(::Setup.ChartTitle, 0, sizeof ::Setup.ChartTitle);
    saved_words_ = WordsPerScan;
    saved_bytes_ = RecordDataBytes;
  }
  void TearDown() override {
    // The base class takes the shell down first, and only then do the globals go back to their old
    // values.
    TraceWindowTest::TearDown();
    WordsPerScan = saved_words_;
    RecordDataBytes = saved_bytes_;
    // One test ends with the window's open flag still at 1, so closing the window can't be relied
    // on to leave the plot state as it was.
    ResetMemoryPlotState();
  }
  plat::xaml::UserControl* Open() {
    // A gtest ASSERT needs a void function, so Open only EXPECTs the window id, and the callers
    // assert that the pointer is not null.
    plat::xaml::UserControl* w = FromXyCommand(6);
    EXPECT_EQ(TopId(), kWndTraceMemoire);
    return w;
  }
  uint8_t saved_words_ = 0;
  int64_t saved_bytes_ = 0;
};

TEST_F(MemoryPlotWindow, TheLayoutHoldsItsControlsWhereTheCodeFindsThem) {
  ASSERT_NE(Open(), nullptr);
  // The index is the position among the children of "grdTraceMemoire". Inserting a control in the
  // layout shifts every later one.
  const struct {
    int index;
    const char* name;
  } named[] = {{1, "grdEtiquetteTrace"},     {4, "btngrdTraceMemoire_4"},   {6, "grdEtiquetteReticule"},
               {7, "rbtgrdTraceMemoire_7"},  {8, "rbtgrdTraceMemoire_8"},   {9, "rbtgrdTraceMemoire_9"},
               {10, "rbtgrdTraceMemoire_10"}, {11, "rbtgrdTraceMemoire_11"}, {12, "rbtgrdTraceMemoire_12"},
               {14, "grdEtiquetteNomTrace"},  {16, "btngrdTraceMemoire_16"}, {18, "grdEtiquetteBorne"},
               {19, "rbtgrdTraceMemoire_19"}, {20, "rbtgrdTraceMemoire_20"}, {21, "btngrdTraceMemoire_21"}};
  for (const auto& n : named) EXPECT_EQ(UiDriver::NameOf(ChildIn("grdTraceMemoire", n.index)), n.name) << n.index;
  for (int text : {2, 3, 15})
    EXPECT_NE(dynamic_cast<plat::xaml::TextBlock*>(ChildIn("grdTraceMemoire", text)), nullptr) << text;
  for (int frame : {0, 5, 13, 17}) EXPECT_EQ(UiDriver::NameOf(ChildIn("grdTraceMemoire", frame)), "") << frame;
  // 15 named controls, 3 texts and 4 unnamed frames make 22, so indexes 0 to 21 are all accounted
  // for.
  EXPECT_EQ(In<plat::xaml::Grid>("grdTraceMemoire")->Children().Count(), 22u);
}

TEST_F(MemoryPlotWindow, ShowsTheRecordedChannelsAndTheirPoints) {
  ValidAndShown({0, 1});
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ::Setup.ValidChannels.LogicChannelCount = 2;
  RecordDataBytes = 6000000;  // 3,000,000 words of 3 per scan
  WordsPerScan = 3;
  // Copies the 12 characters only; the zero that ends the title is left from SetUp.
  std::memcpy(::Setup.ChartTitle, "Essai four 3", 12);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(MemoryPlotWindowOpen, 1);
  EXPECT_EQ(ChildTextIn("grdTraceMemoire", 2), "A1 A2 , 2 voies logiques");
  // 6,000,000 bytes are 3,000,000 two-byte words; at 3 words per scan that gives 1,000,000 points
  // for each channel.
  EXPECT_EQ(ChildTextIn("grdTraceMemoire", 3), "1.000 M points/voie");
  EXPECT_EQ(ChildTextIn("grdTraceMemoire", 15), "Essai four 3");
  EXPECT_EQ(ChildTextIn("grdEtiquetteTrace", 1), "Tracé");
  EXPECT_EQ(TextIn("btngrdTraceMemoire_4"), "Lancer\nle tracé");
  EXPECT_EQ(TextIn("rbtgrdTraceMemoire_10"), "Division entière");
  EXPECT_EQ(TextIn("rbtgrdTraceMemoire_11"), "Fin");
  EXPECT_EQ(TextIn("rbtgrdTraceMemoire_20"), "Avec");
  // These three ticks mirror SetUp: GraticuleMode 2 is button 9, GraticuleOn 1 is button 12 and
  // ChartBoundaryOn 0 is button 19.
  EXPECT_TRUE(CheckedIn("rbtgrdTraceMemoire_9"));
  EXPECT_TRUE(CheckedIn("rbtgrdTraceMemoire_12"));
  EXPECT_TRUE(CheckedIn("rbtgrdTraceMemoire_19"));
  SavePicture("ui_wnd_trace_memoire_fr");
  TapIn("btngrdTraceMemoire_21");
  // Gives the close time to finish, so that the next Open shows a new window with its texts in the
  // new language.
  Advance(500);
  SetCurrentLanguage(kLangEnglish);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(ChildTextIn("grdTraceMemoire", 2), "A1 A2 , 2 logic channels");
  EXPECT_EQ(ChildTextIn("grdTraceMemoire", 3), "1.000 M points/channel");
  SavePicture("ui_wnd_trace_memoire_en");
}

TEST_F(MemoryPlotWindow, BeforeAnyRecordThePointsAreNone) {
  WordsPerScan = 0;
  // Some data bytes are present, so the zero shown comes from WordsPerScan being 0, a value the
  // point count can't be divided by.
  RecordDataBytes = 1000;
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(ChildTextIn("grdTraceMemoire", 3), "0.000 K points/voie");
}

TEST_F(MemoryPlotWindow, StartsThePlotAndStaysOpenUntilItsExitKey) {
  ASSERT_NE(Open(), nullptr);
  // TapIn returns the calls the tap posted: exactly one is expected, and the window must still be
  // on top afterwards.
  EXPECT_EQ(TapIn("btngrdTraceMemoire_4"), std::vector<std::string>{"StartMemoryPlot"});
  EXPECT_EQ(TopId(), kWndTraceMemoire);
  EXPECT_EQ(MemoryPlotWindowOpen, 1);
  TapIn("btngrdTraceMemoire_21");
  Advance(500);
  EXPECT_EQ(MemoryPlotWindowOpen, 0);
  // An id of 0 means that no window is left open.
  EXPECT_EQ(TopId(), 0u);
  EXPECT_EQ(CurrentPageId, kPageXY);
  // From the time-domain page's toolbar too; a page change leaves the flag set.
  ::Setup.GraphType = 0;
  ASSERT_NE(FromFtToolbar(16), nullptr);
  ASSERT_EQ(TopId(), kWndTraceMemoire);
  EXPECT_EQ(MemoryPlotWindowOpen, 1);
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  Advance(500);
  EXPECT_EQ(MemoryPlotWindowOpen, 1);
}

TEST_F(MemoryPlotWindow, TheGridTitleAndBoundsAreStored) {
  ::Setup.GraticuleMode = 0;
  ASSERT_NE(Open(), nullptr);
  // With GraticuleMode 0 the choice between buttons 11 and 12 has no use and is hidden; picking a
  // grid below brings it back.
  EXPECT_FALSE(ShownIn("rbtgrdTraceMemoire_11"));
  EXPECT_FALSE(ShownIn("rbtgrdTraceMemoire_12"));
  EXPECT_EQ(TapIn("rbtgrdTraceMemoire_8"), Commit());  // 5 mm
  EXPECT_EQ(SB(kGraticuleMode), 1);
  EXPECT_TRUE(ShownIn("rbtgrdTraceMemoire_11"));
  // GraticuleOn is still 1 from SetUp, so the pair reappears with button 12 ticked.
  EXPECT_TRUE(CheckedIn("rbtgrdTraceMemoire_12"));
  EXPECT_EQ(TapIn("rbtgrdTraceMemoire_11"), Commit());
  EXPECT_EQ(SB(kGraticuleOn), 0);
  EXPECT_EQ(TapIn("rbtgrdTraceMemoire_20"), Commit());  // "Avec"
  EXPECT_EQ(SB(kBoundary), 1);

  TapIn("btngrdTraceMemoire_16");
  ASSERT_EQ(TopId(), kWndTexte);
  EXPECT_EQ(std::u16string(TextPadExchange.prompt), u"Nom du tracé");
  EXPECT_EQ(TextPadExchange.maxLength, 124u);
  std::u16string typed = u"Cuve n°2";
  // std::copy below brings no terminator, so the buffer is cleared first and the typed text ends
  // at the first zero left.
  std::fill(std::begin(TextPadExchange.text), std::end(TextPadExchange.text), u'\0');
  std::copy(typed.begin(), typed.end(), TextPadExchange.text);
  // Stands in for the user's confirmation, and must be set before the close, whose result makes
  // the window take the text.
  TextPadExchange.accepted = 1;
  CloseTopWithResult();
  EXPECT_EQ(RunPosted(), Commit());
  // Typed as UTF-16, the title is read back from the set-up as narrow text up to its first zero
  // byte, sign included.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&SB(kTitle))), "Cuve n°2");
  EXPECT_EQ(ChildTextIn("grdTraceMemoire", 15), "Cuve n°2");
}

}  // namespace
