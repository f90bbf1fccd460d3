// The measurement panel of the time-domain page: when it and its toolbar
// button show, the colours and texts of its lines in two languages, and the
// computing message of grdPlay.
#include <gtest/gtest.h>

#include "acquisition/run_display.h"
#include "analysis/measurement_readout.h"
#include "core/lang_text.h"
#include "platform/xaml/text_block.h"
#include "support/text_contrast.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_colours.h"
#include "ui_trace/trace_page_fixture.h"

namespace {

using plat::xaml::TextBlock;

// Fixture for the measurement panel. The tests set the measurement slots in Setup, open the page,
// then call ShowMeasurementPanel for visibility, colours and position, or UpdateMeasurementPanel
// for the texts.
class TraceMeasures : public qar_test::TracePageTest {
 protected:
  // The base set-up runs first, then channels 0, 1 and 22 become valid and shown. With twenty
  // channels to a letter, 22 is the third of the B row, hence "B3" in the expected lines.
  void SetUp() override {
    TracePageTest::SetUp();
    ValidAndShown({0, 1, 22});
  }
  // Fills the slots from the front as channel and kind pairs and sets the count to match. Slots
  // past the count keep their earlier content, so the count alone must keep them out of the panel.
  static void Slots(std::initializer_list<std::pair<uint8_t, uint8_t>> slots) {
    ::Setup.MeasurementCount = static_cast<uint8_t>(slots.size());
    int i = 0;
    for (auto [ch, kind] : slots) {
      ::Setup.MeasurementSlots[i][0] = ch;
      ::Setup.MeasurementSlots[i++][1] = kind;
    }
  }
  // Returns a line's text as CP1252 bytes. The comparisons are byte by byte, so an accented
  // expected text such as "Fréquence" has to be in that encoding too.
  static std::string Line(Page_Ft* page, int i) {
    return plat::Utf16ToCp1252(qar_test::UiDriver::Text(Child(page, "grdCalculFt", i)));
  }
  // True only when the panel and its toolbar button are both visible. A false result would not
  // tell which one is hidden, so the tests for hiding check the two separately.
  static bool PanelShown(Page_Ft* page) {
    return El(page, "grdCalculFt")->IsVisible() && Child(page, "grdBoutonsFt", 7)->IsVisible();
  }
};

TEST_F(TraceMeasures, TheCountDecidesTheLinesShown) {
  StartShell();
  Slots({});
  Page_Ft* page = Show();
  ASSERT_NE(page, nullptr);
  UpdateMeasurementPanel();
  EXPECT_FALSE(El(page, "grdCalculFt")->IsVisible());
  EXPECT_FALSE(Child(page, "grdBoutonsFt", 7)->IsVisible());
  for (int i = 0; i < 5; i++) EXPECT_EQ(Line(page, i), "") << i;  // nothing written

  Slots({{0, 0}, {1, 1}, {22, 8}});
  page->ShowMeasurementPanel();
  EXPECT_TRUE(PanelShown(page));
  for (int i = 0; i < 5; i++) EXPECT_EQ(Child(page, "grdCalculFt", i)->IsVisible(), i < 3) << i;
  const uint8_t channels[] = {0, 1, 22};
  for (int i = 0; i < 3; i++)
    EXPECT_EQ(dynamic_cast<TextBlock*>(Child(page, "grdCalculFt", i))->GetForeground(),
              FloatingTextBrushFor(ChannelBrushes[channels[i]].get(), El<plat::xaml::Grid>(page, "grdCalculFt")))
        << i;
  // At the margin the panel keeps (the dragged one after a drag).
  EXPECT_EQ(El(page, "grdCalculFt")->GetMargin().top, kCalcPanelTop);
  // A changed margin reaches the panel at the next ShowMeasurementPanel; element 0 is the left
  // side.
  CalcPanelMargin[0] = 120.0f;
  page->ShowMeasurementPanel();
  EXPECT_EQ(El(page, "grdCalculFt")->GetMargin().left, 120.0f);
}

TEST_F(TraceMeasures, LinesNameTheChannelAndTheKindInTheLanguage) {
  StartShell();
  Slots({{0, 0}, {1, 1}, {22, 8}});
  Page_Ft* page = Show();
  ASSERT_NE(page, nullptr);
  UpdateMeasurementPanel();
  // A line is the channel label, the kind's name and the slot's measured text, joined by spaces.
  EXPECT_EQ(Line(page, 0), std::string("A1 Valeur mini ") + MeasurementSlotTexts[0]);
  EXPECT_EQ(Line(page, 1), std::string("A2 Valeur maxi ") + MeasurementSlotTexts[1]);
  EXPECT_EQ(Line(page, 2), std::string("B3 Fréquence ") + MeasurementSlotTexts[2]);
  // Without this, an empty measured text on both sides would satisfy the comparisons above.
  EXPECT_NE(std::string(MeasurementSlotTexts[0]), "");
  SetCurrentLanguage(kLangEnglish);
  UpdateMeasurementPanel();
  // rfind with position 0 matches only at the start of the line, so the measured value after the
  // name is left open.
  EXPECT_EQ(Line(page, 2).rfind("B3 Frequency ", 0), 0u) << Line(page, 2);
  SetCurrentLanguage(kLangGerman);
  UpdateMeasurementPanel();
  EXPECT_EQ(Line(page, 0).rfind("A1 Minimum ", 0), 0u) << Line(page, 0);
}

TEST_F(TraceMeasures, NetworkModeAndTheXyGraphHideThePanelNotItsTexts) {
  StartShell();
  Slots({{0, 0}, {1, 16}});
  Page_Ft* page = Show();
  ASSERT_NE(page, nullptr);
  // The plus turns each lambda into a plain function pointer, giving the list a single element
  // type. Both settings are cleared at the start of each pass, so one condition at a time does the
  // hiding.
  for (auto hide : {+[] { ::Setup.NetworkAnalysisMode = 1; }, +[] { ::Setup.GraphType = 1; }}) {
    ::Setup.NetworkAnalysisMode = 0;
    ::Setup.GraphType = 0;
    page->ShowMeasurementPanel();
    ASSERT_TRUE(PanelShown(page));
    hide();
    page->ShowMeasurementPanel();
    EXPECT_FALSE(El(page, "grdCalculFt")->IsVisible());
    EXPECT_FALSE(Child(page, "grdBoutonsFt", 7)->IsVisible());
    // Blanking the line first proves that the update writes it again while the panel is hidden,
    // rather than an old text having survived.
    SetChildText(El<plat::xaml::Grid>(page, "grdCalculFt"), 1, "");
    UpdateMeasurementPanel();  // as the refresh timer does
    EXPECT_EQ(Line(page, 1).rfind("A2 Moyenne ", 0), 0u);
  }
}

TEST_F(TraceMeasures, ThePanelOnTheScreen) {
  StartShell();
  ::Setup.ChannelColour[0] = 0x0000FF;   // red
  ::Setup.ChannelColour[1] = 0xFFFF00;   // cyan
  ::Setup.ChannelColour[22] = 0x00FF00;  // green
  ::Setup.ChannelColour[4] = 0x800000;   // navy
  // Runs after the colours are set, since the lines take their colours from the channel brushes.
  ApplyPaletteBrushes();
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SCOPED_TRACE(int(language));
    SetCurrentLanguage(language);
    Slots({{0, 0}, {1, 17}, {22, 8}, {4, 0}});
    Page_Ft* page = Show();
    ASSERT_NE(page, nullptr);
    Advance(120);  // two refresh ticks: the lines measured
    const std::string png =
        QAR_BINARY_DIR "/ui_trace_measures_" + std::string(language == kLangEnglish ? "en" : "fr") + ".png";
    ASSERT_TRUE(VisualHost->SavePng(png));
    EXPECT_EQ(Line(page, 0).rfind(language == kLangEnglish ? "A1 Min value " : "A1 Valeur mini ", 0), 0u);
    // Kind 17 reads "RMS" in French and in English, so one expectation serves both passes.
    EXPECT_EQ(Line(page, 1).rfind("A2 RMS ", 0), 0u);
    // The panel stands over the chart, its first line lit in a red.
    const plat::xaml::Rect line = static_cast<plat::xaml::UIElement*>(Child(page, "grdCalculFt", 0))->BoundsInRoot();
    const plat::xaml::Rect chart = El(page, "grdVoieFt")->BoundsInRoot();
    EXPECT_GT(line.width, 60.0f);
    EXPECT_GE(line.y, chart.y);
    EXPECT_LE(line.y + line.height, chart.y + chart.height);
    const uint32_t* frame = VisualHost->Frame();
    const qar_test::TextReading first = qar_test::ReadText(frame, line);
    // Frame pixels hold red in bits 16 to 23, whereas the channel colours set above hold it in the
    // low byte. Red must exceed green and blue by more than 0x40 each: with green at 0x30, red has
    // to be above 0x70.
    EXPECT_GT(first.text >> 16, ((first.text >> 8) & 0xFF) + 0x40) << std::hex << first.text;
    EXPECT_GT(first.text >> 16, (first.text & 0xFF) + 0x40) << std::hex << first.text;
    // Every line reads on the panel, the navy one too, through the panel's
    // opacity.
    for (int i = 0; i < 4; i++) {
      const qar_test::TextReading r =
          qar_test::ReadText(frame, static_cast<plat::xaml::UIElement*>(Child(page, "grdCalculFt", i))->BoundsInRoot());
      EXPECT_GE(r.contrast, kLeastTextContrast) << Line(page, i);
    }
    // Goes back to the home page so that the English pass enters the trace page anew.
    ShowPage(kPageHome);
    Advance(50);
  }
}

// The shell is not started and the page pointer is null, so both calls must return without
// touching a page. ComputingShown staying 0 shows that the message is not marked as shown when
// there is nowhere to put it.
TEST_F(TraceMeasures, WithoutALivePageNothingIsWritten) {
  Slots({{0, 0}});
  ShownTracePage = nullptr;
  UpdateMeasurementPanel();  // no page: no measurement at all
  ShowComputingMessage();
  EXPECT_EQ(ComputingShown, 0);
}

// With a page present the same call writes the label and a starting "0 %" into the two children of
// grdPlay and raises ComputingShown. No language is set here, so the French text is expected.
TEST_F(TraceMeasures, TheComputingMessage) {
  StartShell();
  Page_Ft* page = Show();
  ASSERT_NE(page, nullptr);
  ShowComputingMessage();
  EXPECT_EQ(ChildText(page, "grdPlay", 0), "Calcul en cours  : ");
  EXPECT_EQ(ChildText(page, "grdPlay", 1), "0 %");
  EXPECT_EQ(ComputingShown, 1);
}

}  // namespace
