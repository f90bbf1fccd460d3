// The XY page's plot scales as the screen set-up's two options show them:
// the X scale and its caption, the graduated Y scale and its caption, the
// bound labels of the ten label slots; the graduations by range, position,
// number format and input type; an X or Y channel past the channel tables;
// and PNGs of the page with each Y form, checked by probes.
#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "acquisition/value_arrays.h"
#include "core/channel_set.h"
#include "core/colour_word.h"
#include "core/lang_text.h"
#include "platform/screen/screen.h"
#include "platform/xaml/text_block.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_colours.h"
#include "ui_trace/xy_page_fixture.h"

namespace {

using plat::xaml::TextBlock;
using qar_test::UiDriver;

class XyScales : public qar_test::XyPageTest {
 protected:
  void SetUp() override {
    XyPageTest::SetUp();
    ::Setup.ParameterTablesShown = 1;              // "Affichage bornes"
    ::Setup.ScaleLabelsShown = 1;                  // "Bornes multiples": the graduated Y scale
    Channel(0, 5.0f, 10.0f, 0, "Tension entree");  // A1: 0 .. 10 V
    Channel(1, 0.0f, 2.5f, 0, "Courant");          // A2: -1.25 .. 1.25 V
    ::Setup.XyChannelX = 0;
  }
  // The eleven X graduations, left to right.
  static std::vector<std::string> XMarks(Page_XY* page) {
    std::vector<std::string> marks;
    for (int i = 0; i < 11; i++) marks.push_back(ChildText(page, "grdEchelleX", i));
    return marks;
  }
  static plat::xaml::Grid* YMarksGrid(Page_XY* page) {
    return dynamic_cast<plat::xaml::Grid*>(Child(page, "grdEchelleY", 1));
  }
  // The eleven Y graduations, top to bottom.
  static std::vector<std::string> YMarks(Page_XY* page) {
    std::vector<std::string> marks;
    for (int i = 0; i < 11; i++) marks.push_back(UiDriver::TextUtf8(YMarksGrid(page)->Children().At(i)));
    return marks;
  }
  static float FontOf(plat::xaml::UIElement* e) { return dynamic_cast<TextBlock*>(e)->GetFontSize(); }
  static bool Shown(plat::xaml::UIElement* e) { return e && e->IsVisible(); }
  static bool YScaleHidden(Page_XY* page) {
    auto* scale = El<plat::xaml::Grid>(page, "grdEchelleY");
    for (size_t i = 0; i < scale->Children().Count(); i++)
      if (scale->Children().At(i)->IsVisible()) return false;
    return true;
  }
  static std::string YCaption(Page_XY* page) { return ChildText(page, "grdEchelleY", 2); }
  static std::vector<std::string> Strings(std::initializer_list<const char*> s) { return {s.begin(), s.end()}; }
};

TEST_F(XyScales, WithTheBoundsOffNothingIsShownAndTheCommandNamesNoChannel) {
  StartShell();
  ValidAndShown({0, 1});
  ::Setup.ParameterTablesShown = 0;
  Page_XY* page = ShowXy();
  ASSERT_NE(page, nullptr);
  for (const char* e : {"grdEchelleX", "txtEchelleX", "grdEchelleY", "grdMaxY", "grdMinY"})
    EXPECT_FALSE(Shown(El(page, e))) << e;
  EXPECT_EQ(KeyCaption(Child(page, "grdBoutonsXY", 3)), "Voie X");
  // The square takes the band's height and the scale's column when they are
  // hidden, and stays inside the plot area.
  EXPECT_EQ(XyPlotSide, El(page, "grdXY")->GetActualHeight());
  const plat::xaml::Rect square = El(page, "grdVoieXY")->BoundsInRoot(), area = El(page, "grdXY")->BoundsInRoot();
  EXPECT_LE(square.x + square.width, area.x + area.width);
  EXPECT_LT(square.x, El(page, "grdEchelleY")->GetWidth() + area.x);
  EXPECT_EQ(El(page, "grdReticule")->GetMargin().left, El(page, "grdVoieXY")->GetMargin().left);

  // Shown again: the square beside the scale's column.
  ::Setup.ParameterTablesShown = 1;
  page = ShowXy();
  EXPECT_EQ(El(page, "grdVoieXY")->GetMargin().left,
            El(page, "grdEchelleY")->GetMargin().left + El(page, "grdEchelleY")->GetWidth() + 2);
  EXPECT_EQ(XyPlotSide, El(page, "grdXY")->GetActualHeight() - El(page, "grdEchelleX")->GetActualHeight());
  // The scale's column and the square stand in the middle of the plot area:
  // as much room on the left as on the right, the bands and the graticule
  // with the square.
  VisualHost->UpdateLayoutNow();
  const plat::xaml::Rect plot = El(page, "grdXY")->BoundsInRoot();
  const plat::xaml::Rect scale = El(page, "grdEchelleY")->BoundsInRoot();
  const plat::xaml::Rect placed = El(page, "grdVoieXY")->BoundsInRoot();
  EXPECT_NEAR(scale.x - plot.x, plot.x + plot.width - (placed.x + placed.width), 1.0f);
  EXPECT_EQ(El(page, "grdReticule")->BoundsInRoot().x, placed.x);
  const plat::xaml::Rect band = El(page, "grdEchelleX")->BoundsInRoot();
  EXPECT_NEAR(band.x + band.width / 2, placed.x + placed.width / 2, 1.0f);
  EXPECT_EQ(El(page, "grdMaxY")->GetMargin().left, El(page, "grdEchelleY")->GetMargin().left);
}

TEST_F(XyScales, TheXScaleOfA0To10VoltChannel) {
  StartShell();
  ValidAndShown({0, 1});
  Page_XY* page = ShowXy();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Shown(El(page, "grdEchelleX")));
  EXPECT_EQ(XMarks(page), Strings({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(ChildText(page, "grdEchelleX", 11), "Tension entree [V]");
  EXPECT_EQ(KeyCaption(Child(page, "grdBoutonsXY", 3)), "Voie X\nA1");
  // Short graduations take the larger font; everything is in the channel's colour.
  EXPECT_FLOAT_EQ(FontOf(Child(page, "grdEchelleX", 10)), 10.0f);
  EXPECT_EQ(dynamic_cast<TextBlock*>(Child(page, "grdEchelleX", 4))->GetForeground(),
            TextBrushFor(ChannelBrushes[0].get(), ChartBackgroundArgb()));
  EXPECT_EQ(El<TextBlock>(page, "txtEchelleX")->GetForeground(),
            TextBrushFor(ChannelBrushes[0].get(), ChartBackgroundArgb()));

  SetCurrentLanguage(kLangEnglish);
  page->ShowXScale();
  EXPECT_EQ(KeyCaption(Child(page, "grdBoutonsXY", 3)), "X channel\nA1");
}

TEST_F(XyScales, GraduationsFollowTheEngineeringExponentUnlessTheFormatIsFixed) {
  StartShell();
  ValidAndShown({0, 1});
  Channel(0, 1000.0f, 2000.0f, 0, "HT");  // 0 .. 2000 V, "ISO"
  Page_XY* page = ShowXy();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(XMarks(page), Strings({"0", "0.2", "0.4", "0.6", "0.8", "1", "1.2", "1.4", "1.6", "1.8", "2"}));
  EXPECT_EQ(ChildText(page, "grdEchelleX", 11), "HT [kV]");
  EXPECT_FLOAT_EQ(FontOf(Child(page, "grdEchelleX", 1)), 10.0f);  // "0.2": three characters
  // The same channel on the Y scale: divided by 10^3 as well, prefix "k".
  page->ShowYScale(0);
  EXPECT_EQ(YMarks(page), Strings({"2", "1.8", "1.6", "1.4", "1.2", "1", "0.8", "0.6", "0.4", "0.2", "0"}));
  EXPECT_EQ(YCaption(page), "HT [kV]");
  EXPECT_FLOAT_EQ(dynamic_cast<TextBlock*>(Child(page, "grdEchelleY", 2))->GetFontSize(), 11.0f);  // "0": short

  // "Fixe": the values as they are and no prefix, on both scales.
  Channel(0, 1000.0f, 2000.0f, 0, "HT", kInputVoltage, 2);
  page->ShowXScale();
  page->ShowYScale(0);
  EXPECT_EQ(XMarks(page), Strings({"0", "200", "400", "600", "800", "1000", "1200", "1400", "1600", "1800", "2000"}));
  EXPECT_EQ(ChildText(page, "grdEchelleX", 11), "HT [V]");
  EXPECT_EQ(YMarks(page)[0], "2000");
  EXPECT_EQ(YCaption(page), "HT [V]");
  EXPECT_FLOAT_EQ(FontOf(Child(page, "grdEchelleX", 10)), 8.0f);
}

TEST_F(XyScales, AThermocoupleIsInDegreesOnTheXScaleOnly) {
  StartShell();
  ValidAndShown({0, 1});
  Channel(0, 750.0f, 1500.0f, 0, "Four", kInputThermocouple);  // 0 .. 1500
  Page_XY* page = ShowXy();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(XMarks(page).front(), "0");
  EXPECT_EQ(XMarks(page)[1], "150");
  EXPECT_EQ(XMarks(page).back(), "1500");
  page->ShowYScale(0);
  EXPECT_EQ(YMarks(page).front(), "1.5");
  EXPECT_EQ(YMarks(page)[9], "0.15");
  EXPECT_EQ(YMarks(page).back(), "0");
}

TEST_F(XyScales, ThePositionPlacesTheZeroOnTheScale) {
  StartShell();
  ValidAndShown({0, 1});
  Page_XY* page = ShowXy();
  ASSERT_NE(page, nullptr);
  struct Row {
    int8_t position;
    int mark;  // the graduation that shows the zero 3
  } rows[] = {{100, 0}, {-100, 10}, {0, 5}};
  for (const Row& r : rows) {
    Channel(1, 3.0f, 10.0f, r.position, "Courant");
    page->ShowYScale(1);
    EXPECT_EQ(YMarks(page)[size_t(r.mark)], "3") << int(r.position);
  }
}

TEST_F(XyScales, TheYScaleTakesTheFirstValidChannelThatIsNotX) {
  StartShell();
  ValidAndShown({0, 1});
  Page_XY* page = ShowXy();  // the group A1..A20, X = A1
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Shown(El(page, "grdEchelleY")));
  EXPECT_FALSE(Shown(El(page, "grdMaxY")));
  EXPECT_EQ(YMarks(page), Strings({"1.25", "1", "0.75", "0.5", "0.25", "0", "-0.25", "-0.5", "-0.75", "-1", "-1.25"}));
  EXPECT_FLOAT_EQ(FontOf(YMarksGrid(page)->Children().At(5)), 10.0f);
  EXPECT_FLOAT_EQ(FontOf(YMarksGrid(page)->Children().At(0)), 8.0f);
  EXPECT_EQ(YCaption(page), "Courant [V]");
  // The lowest graduation "-1.25" has five characters: the small caption font.
  EXPECT_FLOAT_EQ(dynamic_cast<TextBlock*>(Child(page, "grdEchelleY", 2))->GetFontSize(), 8.0f);
  auto* line = dynamic_cast<plat::xaml::Shape*>(Child(page, "grdEchelleY", 0));
  EXPECT_TRUE(line->IsVisible());
  EXPECT_EQ(line->GetStroke(), ChannelBrushes[1].get());
  for (int block = 1; block < 10; block++)
    for (int i = 0; i < 3; i++) EXPECT_FALSE(Child(page, "grdEchelleY", 3 * block + i)->IsVisible()) << block;

  // Only the X channel valid: the scale stays hidden.
  ValidAndShown({0});
  page->ShowYScale(-1);
  EXPECT_TRUE(YScaleHidden(page));
}

// Channel numbers past the 244-entry tables, from a damaged setup or a
// caller: no channel, nothing looked up.
TEST_F(XyScales, AnXOrYChannelPastTheTablesShowsNoScale) {
  StartShell();
  ValidAndShown({0, 1});
  ::Setup.XyChannelX = 250;
  Page_XY* page = ShowXy();
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(KeyCaption(Child(page, "grdBoutonsXY", 3)), "Voie X");
  EXPECT_EQ(XMarks(page), std::vector<std::string>(11, ""));
  EXPECT_EQ(ChildText(page, "grdEchelleX", 11), "");
  EXPECT_EQ(YCaption(page), "Tension entree [V]");  // A1: the first valid channel, X being none
  page->ShowYScale(244);
  EXPECT_TRUE(YScaleHidden(page));
}

TEST_F(XyScales, BoundLabelsForTheValidChannelsOfTheTenSlots) {
  StartShell();
  ::Setup.ScaleLabelsShown = 0;
  Channel(2, 0.0f, 20.0f, 100, "A3");   // top 0, bottom -20
  Channel(6, 5.0f, 10.0f, 0, "A7");     // never a slot
  Channel(204, 5.0f, 10.0f, 0, "FA1");  // slot 6
  Channel(208, 5.0f, 10.0f, 0, "FA5");  // never a slot
  ValidAndShown({0, 2, 6, 204, 208});
  ::Setup.ValidChannels.FunctionChannelsOn = 1;
  Page_XY* page = ShowXy();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(Shown(El(page, "grdMaxY")));
  EXPECT_TRUE(Shown(El(page, "grdMinY")));
  EXPECT_FALSE(Shown(El(page, "grdEchelleY")));
  std::vector<int> shown;
  for (int k = 0; k < 10; k++)
    if (Child(page, "grdMaxY", k)->IsVisible()) shown.push_back(k);
  EXPECT_EQ(shown, (std::vector<int>{0, 2, 6}));
  for (int k = 0; k < 10; k++)
    EXPECT_EQ(Child(page, "grdMinY", k)->IsVisible(), Child(page, "grdMaxY", k)->IsVisible());
  EXPECT_EQ(ChildText(page, "grdMaxY", 0), "10 V");
  EXPECT_EQ(ChildText(page, "grdMinY", 0), "0 V");
  EXPECT_EQ(ChildText(page, "grdMaxY", 2), "0 V");
  EXPECT_EQ(ChildText(page, "grdMinY", 2), "-20 V");
  EXPECT_EQ(dynamic_cast<TextBlock*>(Child(page, "grdMinY", 2))->GetForeground(),
            TextBrushFor(ChannelBrushes[2].get(), ChartBackgroundArgb()));

  // A1 leaves the valid channels: its labels go.
  ChannelSetRemove(::Setup.ValidChannels.Set, 0);
  page->FillBoundLabels();
  EXPECT_FALSE(Child(page, "grdMaxY", 0)->IsVisible());
  EXPECT_FALSE(Child(page, "grdMinY", 0)->IsVisible());
}

// ---- the page as it looks ----

// Text is smoothed: a pixel counts when each component is near the brush's.
bool Near(uint32_t pixel, uint32_t want) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((pixel >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > 24) return false;
  return true;
}

// The frame's pixels of a channel's brush inside an element's bounds.
int PixelsOfColour(const plat::xaml::FrameworkElement* e, uint8_t channel) {
  const plat::xaml::Rect b = e->BoundsInRoot();
  const uint32_t* f = VisualHost->Frame();
  const uint32_t want = ChannelBrushes[channel]->GetColor().argb & 0xFFFFFF;
  int n = 0;
  for (int y = std::max(0, int(b.y)); y < std::min(plat::screen::kHeight, int(b.y + b.height)); y++)
    for (int x = std::max(0, int(b.x)); x < std::min(plat::screen::kWidth, int(b.x + b.width)); x++)
      n += Near(f[size_t(y) * plat::screen::kWidth + x], want);
  return n;
}

// The frame's coloured pixels (not the greys of the background, the
// graticule and the layout's texts) inside an element's bounds.
int InkPixels(const plat::xaml::FrameworkElement* e) {
  const plat::xaml::Rect b = e->BoundsInRoot();
  const uint32_t* f = VisualHost->Frame();
  int n = 0;
  for (int y = std::max(0, int(b.y)); y < std::min(plat::screen::kHeight, int(b.y + b.height)); y++)
    for (int x = std::max(0, int(b.x)); x < std::min(plat::screen::kWidth, int(b.x + b.width)); x++) {
      const uint32_t p = f[size_t(y) * plat::screen::kWidth + x];
      const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, bl = p & 0xFF;
      n += std::max({r, g, bl}) - std::min({r, g, bl}) > 60;
    }
  return n;
}

TEST_F(XyScales, ThePageWithTheSidePanelAndEachYForm) {
  constexpr uint32_t kXColour = 0xF0A030, kYColour = 0x40C0F0, kFunctionColour = 0x80F080;
  StartShell();
  ::Setup.ChannelColour[0] = kXColour;
  ::Setup.ChannelColour[1] = kYColour;
  ::Setup.ChannelColour[204] = kFunctionColour;
  Channel(204, 0.0f, 200.0f, 0, "Puissance");
  ApplyPaletteBrushes();
  ValidAndShown({0, 1, 204});
  ::Setup.ValidChannels.FunctionChannelsOn = 1;
  ChannelDisplayWords[0] = 40000;
  ChannelDisplayWords[1] = 20000;
  ChannelDisplayWords[204] = 50000;
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SetCurrentLanguage(language);
    ::Setup.ScaleLabelsShown = 1;
    Page_XY* page = ShowXy();
    ASSERT_NE(page, nullptr);
    Pump();
    const std::string suffix = language == kLangEnglish ? "en" : "fr";
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_xy_page_scales_" + suffix + ".png"));
    EXPECT_EQ(Cell(page, "grdA1_0"), "A1 |=  6.104| V");
    EXPECT_GT(PixelsOfColour(El(page, "grdA1_0"), 0), 20);
    EXPECT_GT(PixelsOfColour(El(page, "grdFA1_0"), 204), 20);
    EXPECT_GT(PixelsOfColour(El(page, "grdEchelleX"), 0), 100);
    EXPECT_GT(PixelsOfColour(El(page, "grdEchelleY"), 1), 100);
    EXPECT_EQ(PixelsOfColour(El(page, "grdEchelleY"), 0), 0);

    ::Setup.ScaleLabelsShown = 0;
    page = ShowXy();
    ASSERT_NE(page, nullptr);
    Pump();
    EXPECT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_xy_page_bounds_" + suffix + ".png"));
    for (const char* bounds : {"grdMaxY", "grdMinY"}) EXPECT_GT(InkPixels(El(page, bounds)), 40) << bounds;
    EXPECT_EQ(ChildText(page, "grdMaxY", 1), "1.25 V");
    EXPECT_EQ(ChildText(page, "grdMinY", 6), "-100 ");  // FA1 has no unit
    EXPECT_EQ(PixelsOfColour(El(page, "grdEchelleY"), 1), 0);
  }
  ReleasePages();
}

}  // namespace
