// The time-domain page as the go/no-go template editor, reached as on the
// instrument from the trigger page's template key with a record in memory:
// the template bar's margins with their arrows and the real keypad, the
// save, the channel of A1..A4 it shows and the test curve, drawn in French
// and English.
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

#include "acquisition/block_descriptor.h"
#include "acquisition/channel_scales.h"
#include "acquisition/fpga_port.h"
#include "acquisition/memory_blocks.h"
#include "acquisition/replay_window.h"
#include "acquisition/run_display.h"
#include "chart/chart_layout.h"
#include "core/channel_set.h"
#include "platform/xaml/polyline.h"
#include "recording/gonogo_template.h"
#include "recording/recording_services.h"
#include "recording/replay_cursors.h"
#include "ui/shell/message_exchange.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/status_services.h"
#include "ui_trace/trace_page_fixture.h"

namespace {

using plat::xaml::Button;
using qar_test::UiDriver;

// Children of the template bar.
constexpr int kDeltaX = 2, kDeltaXUp = 4, kEnd = 11, kEndDown = 12, kEndUp = 13, kSave = 14;

class TemplateEditor : public qar_test::TracePageTest {
 protected:
  void SetUp() override {
    TracePageTest::SetUp();
    ResetGoNoGoTemplateState();
    Record({0, 1});
  }
  void TearDown() override {
    TemplateEditMode = 0;
    RecordLoaded = 0;
    RecordViewActive = MemoryOutputActive = 0;
    ReplayViewComplete = 0;
    TemplateViewChannel = 0;
    ::Setup.MemoryMode = ::Setup.GoNoGoMode = 0;
    ResetGoNoGoTemplateState();
    TracePageTest::TearDown();
  }
  // Memory block 1 of the acquisition holds these channels, each a ramp
  // over its -10 .. 10 window.
  static void Record(std::initializer_list<uint8_t> channels) {
    BlockTable[0].BlockChannels = {};
    for (uint8_t c : channels) {
      ChannelSetAdd(BlockTable[0].BlockChannels.Set, c);
      BlockTable[0].BlockWordGains[c] = 0.001f;
      BlockTable[0].BlockWordOffsets[c] = 32768.0f;
      BlockTable[0].BlockDisplaySpans[c] = 20.0f;
      BlockTable[0].BlockDisplayLevels[c] = 0.0f;
      BlockTable[0].BlockScreenPositions[c] = 0;
      ::Setup.ChannelColour[c] = 0x00FFFF;  // yellow (the colour word keeps red in its low byte)
      for (int r = 0; r < kTraceRingRows; ++r) TraceRing[r][c] = static_cast<uint16_t>(r * 60);
    }
    CurrentBlock.BlockChannels = BlockTable[0].BlockChannels;
    RecordTypeWord = kRecordTypeMemory;
    ReplayViewComplete = 1;  // the ring holds the record: no replay pass
    RecordLoaded = 1;
    ApplyPaletteBrushes();
  }
  // The trigger page's key that edits the template, pressed with a record
  // in memory; the setup's memory and go/no-go modes set past its checks.
  Page_Ft* Open() {
    if (!VisualHost) StartShell();
    ::Setup.MemoryMode = 1;
    ::Setup.GoNoGoMode = 1;
    EXPECT_EQ(ShowPage(kPageTrigger), kHrOk);
    Pump();
    ::Setup.MemoryMode = 1;
    ::Setup.GoNoGoMode = 1;
    plat::xaml::UserControl* trigger = ShownPage();
    EXPECT_TRUE(Tap(Find<Button>(trigger, "btngrdGabarit_2").get()));
    Pump();
    RunBackgroundCalls();
    Pump();
    EXPECT_EQ(CurrentPageId, kPageFtSecondMode);
    EXPECT_EQ(TemplateEditMode, 1);
    return dynamic_cast<Page_Ft*>(ShownPage());
  }
  bool Bar(Page_Ft* page, int key) {
    auto* bar = El<plat::xaml::Grid>(page, "grdBoutonsGabarit");
    const bool tapped = bar && Tap(bar->Children().At(static_cast<size_t>(key)));
    Advance(50);
    return tapped;
  }
  static std::string Caption(Page_Ft* page, int key) { return ChildText(page, "grdBoutonsGabarit", key); }
  static uint32_t TopWindow() { return PopupWindowIdAt(PopupDepth); }
  static plat::xaml::UserControl* Keypad() {
    return TopWindow() == kWndNum ? PopupControls[PopupDepth].get() : nullptr;
  }
  // Types the digits on the keypad, then OK.
  void Type(const std::string& number) {
    ASSERT_NE(Keypad(), nullptr) << "no keypad open";
    std::vector<std::string> keys;
    for (char c : number) keys.push_back("btngrdNum_" + std::string(1, c));
    keys.push_back("btngrdNum_18");
    for (const std::string& k : keys) ASSERT_TRUE(Tap(Find<Button>(Keypad(), k.c_str()).get())) << k;
    Advance(500);
  }
  // The keypad handing back a value it cannot be given by its keys (a sign,
  // a fraction, no number): its result fields, then its close with the result.
  void Return(double value) {
    ASSERT_NE(Keypad(), nullptr) << "no keypad open";
    Advance(100);
    NumPadExchange.value = value;
    NumPadExchange.accepted = 1;
    CloseWindow(1);
    Advance(500);
  }
  // The template image marked, to see whether a build wrote it again.
  static void Mark() {
    for (auto& line : GoNoGoTemplateImage)
      for (uint16_t& w : line) w = 12345;
  }
  static bool Rebuilt() { return GoNoGoTemplateImage[kTemplateLowerLine][500] != 12345; }
};

TEST_F(TemplateEditor, TheArrowsStayWithinTheirLimitsAndRebuildTheTemplate) {
  Page_Ft* page = Open();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(El(page, "grdBoutonsGabarit")->IsVisible());
  // The margins the program starts with.
  EXPECT_EQ(Caption(page, kDeltaX), "1");
  EXPECT_EQ(Caption(page, 5), "1");
  EXPECT_EQ(Caption(page, 8), "1");
  EXPECT_EQ(Caption(page, kEnd), "99");

  TemplateDeltaX = 50;
  Mark();
  ASSERT_TRUE(Bar(page, kDeltaXUp));
  EXPECT_EQ(TemplateDeltaX, 50);
  EXPECT_EQ(Caption(page, kDeltaX), "50");
  EXPECT_TRUE(Rebuilt());  // also when nothing changed

  ASSERT_TRUE(Bar(page, kEnd));
  ASSERT_EQ(TopWindow(), kWndNum);
  Type("100");
  EXPECT_EQ(TemplateEnd, 100);
  EXPECT_EQ(Caption(page, kEnd), "100");
  ASSERT_TRUE(Bar(page, kEndDown));
  EXPECT_EQ(TemplateEnd, 99);
  ASSERT_TRUE(Bar(page, kEndUp));
  EXPECT_EQ(TemplateEnd, 99);
  EXPECT_EQ(Caption(page, kEnd), "99");
}

TEST_F(TemplateEditor, TheKeypadBringsAMarginWithinItsLimits) {
  Page_Ft* page = Open();
  ASSERT_NE(page, nullptr);
  // A whole positive number without unit.
  ASSERT_TRUE(Bar(page, kDeltaX));
  ASSERT_NE(Keypad(), nullptr);
  EXPECT_EQ(NumPadExchange.integerEntry, 1);
  EXPECT_EQ(NumPadExchange.unsignedEntry, 1);
  EXPECT_STREQ(NumPadExchange.legend, "Gabarit delta X");
  EXPECT_STREQ(NumPadExchange.unitText, "");
  Type("0");
  EXPECT_EQ(TemplateDeltaX, 0);
  struct Row {
    int key;
    double value;
    const uint8_t* margin;
    int result;
  } rows[] = {
      {kEnd, 0.0, &TemplateEnd, 1},                                       // through the keys
      {kDeltaX, -3.0, &TemplateDeltaX, 0},                                // a negative value
      {kDeltaX, 49.9, &TemplateDeltaX, 49},                               // the fraction cut off
      {kDeltaX, 80.0, &TemplateDeltaX, 50},                               // above its limit
      {5, 1e12, &TemplateDeltaY, 50},                                     //
      {8, 120.0, &TemplateStart, 99},                                     //
      {kEnd, 250.0, &TemplateEnd, 100},                                   //
      {kEnd, std::numeric_limits<double>::quiet_NaN(), &TemplateEnd, 1},  // no number: the lower limit
      {8, std::numeric_limits<double>::quiet_NaN(), &TemplateStart, 0},   //
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.key) + " " + std::to_string(r.value));
    ASSERT_TRUE(Bar(page, r.key));
    if (r.key == kEnd && r.value == 0.0)
      Type("0");
    else
      Return(r.value);
    EXPECT_EQ(*r.margin, r.result);
    EXPECT_EQ(Caption(page, r.key), std::to_string(r.result));
  }
  // A cancelled keypad changes nothing.
  ASSERT_TRUE(Bar(page, kDeltaX));
  ASSERT_TRUE(Tap(Find<Button>(Keypad(), "btngrdNum_19").get()));
  Advance(500);
  EXPECT_EQ(TemplateDeltaX, 50);
}

TEST_F(TemplateEditor, TheSaveWritesTheFileAndSaysSo) {
  Page_Ft* page = Open();
  ASSERT_NE(page, nullptr);
  InfoWindowClosable = 0;
  ASSERT_TRUE(Bar(page, kSave));
  Pump();
  EXPECT_EQ(root_.Read("flashdisk/GONOGO.bin").size(), kTemplateFileSize);
  EXPECT_EQ(TopWindow(), kWndInfo);
  EXPECT_EQ(InfoWindowText(), "Gabarit enregistré");
  EXPECT_EQ(InfoWindowClosable, 1);
}

TEST_F(TemplateEditor, TheShownChannelIsOneOfTheFirstFourTheBlockHolds) {
  Page_Ft* page = Open();
  ASSERT_NE(page, nullptr);
  struct Row {
    std::initializer_list<uint8_t> block;
    uint32_t start, result;
  } rows[] = {{{2, 3}, 0, 2}, {{0, 1, 2}, 1, 1}, {{5, 9}, 3, 3}, {{1, 3}, 2, 1}};
  for (const Row& r : rows) {
    CurrentBlock.BlockChannels = {};
    for (uint8_t c : r.block) ChannelSetAdd(CurrentBlock.BlockChannels.Set, c);
    TemplateViewChannel = r.start;
    page->SelectTemplateViewChannel();
    EXPECT_EQ(TemplateViewChannel, r.result) << r.start;
  }
}

TEST_F(TemplateEditor, TheTestCurveOscillatesBetweenItsTwoBounds) {
  Page_Ft* page = Open();
  ASSERT_NE(page, nullptr);
  const float w = TraceArea.FtWidth, h = TraceArea.FtHeight;
  // k = 3 on a chart 150 pixels wide: x0 125, x1 25, flat all along.
  TraceArea.FtWidth = 150.0f;
  TemplateViewChannel = 3;
  page->DrawTemplateTestCurve();
  const std::vector<plat::xaml::Point> flat = CurvePoints[3]->Points();
  ASSERT_EQ(flat.size(), 150u);
  for (const auto& p : flat) ASSERT_EQ(p.y, 2.0f * h / 3.0f) << p.x;
  // Channel 0 on a chart of 300: the oscillation from x0 = 100 to x1 = 200,
  // starting at a third of the height (where the quotient has no value).
  TraceArea.FtWidth = 300.0f;
  TemplateViewChannel = 0;
  page->DrawTemplateTestCurve();
  const std::vector<plat::xaml::Point> wave = CurvePoints[0]->Points();
  ASSERT_EQ(wave.size(), 300u);
  EXPECT_EQ(wave[99].y, 2.0f * h / 3.0f);
  EXPECT_EQ(wave[100].y, h / 3.0f);
  EXPECT_FLOAT_EQ(wave[101].y, h / 3.0f + (h / 30.0f) * static_cast<float>(std::sin(101.0)));
  EXPECT_FLOAT_EQ(wave[150].y, h / 3.0f + (h / 30.0f) * static_cast<float>(std::sin(150.0)) / 50.0f);
  EXPECT_EQ(wave[201].y, 2.0f * h / 3.0f);
  for (const auto& p : wave) ASSERT_TRUE(std::isfinite(p.y));
  EXPECT_EQ(CurvePolylines[0]->GetPoints(), CurvePoints[0].get());
  // Nothing on a chart not measured yet.
  TraceArea.FtWidth = 0.0f;
  page->DrawTemplateTestCurve();
  EXPECT_EQ(CurvePoints[0]->Count(), 300u);
  TraceArea.FtWidth = w;
}

TEST_F(TemplateEditor, IsDrawnWithItsMarginsAndTheTestCurve) {
  for (uint8_t lang : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(lang);
    Page_Ft* page = Open();
    ASSERT_NE(page, nullptr);
    Advance(200);
    const std::string name = lang == kLangFrench ? "template_editor_fr.png" : "template_editor_en.png";
    EXPECT_TRUE(VisualHost->SavePng(std::string(QAR_BINARY_DIR) + "/" + name));
    // The margins on the bar, not the layout's placeholders.
    for (auto [key, text] : {std::pair{2, "1"}, std::pair{5, "1"}, std::pair{8, "1"}, std::pair{11, "99"}})
      EXPECT_EQ(Caption(page, key), text) << key;
    // The test curve of A1, in A1's colour, in the chart: its flat stretch
    // at two thirds of the height.
    auto* curve = CurvePolylines[TemplateViewChannel].get();
    ASSERT_NE(curve, nullptr);
    EXPECT_TRUE(curve->IsVisibleInTree());
    const plat::xaml::Rect voie = El(page, "grdVoieFt")->BoundsInRoot();
    const int x = static_cast<int>(voie.x + 20), y = static_cast<int>(voie.y + 2.0f * TraceArea.FtHeight / 3.0f);
    const uint32_t colour = UiDriver::BrushColor(ChannelBrushes[TemplateViewChannel].get());
    ASSERT_EQ(colour, 0xFFFFFF00u);
    // The line is smoothed over two rows: a pixel of it well yellow.
    bool found = false;
    for (int dy = -3; dy <= 3 && !found; dy++) {
      const uint32_t p = VisualHost->Frame()[static_cast<size_t>(y + dy) * plat::screen::kWidth + x];
      found = ((p >> 16) & 0xFF) > 0x90 && ((p >> 8) & 0xFF) > 0x90 && (p & 0xFF) < 0x40;
    }
    EXPECT_TRUE(found) << std::hex << colour;
  }
}

}  // namespace
