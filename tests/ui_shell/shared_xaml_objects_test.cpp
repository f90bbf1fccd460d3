// The shared trace objects and palette brushes: made by the processing
// loop's start, coloured from the setup, and recoloured on every element that
// uses them when another setup is loaded, without a page change.
#include "ui/shell/shared_xaml_objects.h"

#include <cstring>
#include <gtest/gtest.h>

#include "core/file_access.h"
#include "core/legacy_draw.h"
#include "core/setup_block.h"
#include "core/setup_files.h"
#include "core/setup_rules.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/text_block.h"
#include "support/lock_holder.h"
#include "support/shell_fixture.h"
#include "support/text_contrast.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/text_colours.h"
#include "ui/shell/ui_utilities.h"

namespace {

using plat::xaml::Rectangle;
using plat::xaml::SolidColorBrush;

class SharedObjects : public qar_test::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    InitSetupDefaults();
    StartShell();
    plat::PostQuitMessage(0);
    ASSERT_EQ(RunApp(), kHrOk);  // makes and colours the shared objects, as at start
  }
  static uint32_t Argb(const SolidColorBrush* b) { return b->GetColor().argb; }
};

TEST_F(SharedObjects, TheBrushesTakeTheSetupColours) {
  for (int ch : {0, 5, 243}) EXPECT_EQ(Argb(ChannelBrushes[ch].get()), ColorToArgb(::Setup.ChannelColour[ch])) << ch;
  ASSERT_TRUE(ChannelBrushes[255]);
  EXPECT_EQ(Argb(LogicBrushes[15].get()), ColorToArgb(::Setup.LogicColours[15]));
  EXPECT_EQ(Argb(BackgroundBrush.get()), ColorToArgb(::Setup.BackgroundColour));
  EXPECT_EQ(Argb(CursorBrush.get()), ColorToArgb(::Setup.CursorColour));
  EXPECT_EQ(Argb(TemplateBrush.get()), ColorToArgb(::Setup.ChartColour4E7C));
  // The fixed colours.
  EXPECT_EQ(Argb(DimBrush.get()), 0xFF000000u);
  EXPECT_EQ(Argb(RedBrush.get()), 0xFFFF0000u);
  EXPECT_EQ(Argb(BlueBrush.get()), 0xFF0000FFu);
  EXPECT_EQ(Argb(GreyBrush.get()), 0xFF7F7F7Fu);
  EXPECT_EQ(Argb(CyanBrush.get()), 0xFF00FFFFu);
  EXPECT_EQ(Argb(StatusLightBlueBrush.get()), 0xFF3C9FFFu);
  ASSERT_TRUE(DialRotateTransforms[4]);
}

// A text in a channel's colour reads on its ground whatever the colour: a
// colour that reads is kept as it is; a dark one on black is lightened and a
// light one on white darkened, its hue kept, no further than needed.
TEST_F(SharedObjects, TextsInAChannelColourReadOnTheirGround) {
  struct Case {
    uint32_t colour, ground;
    bool kept;
  };
  const Case cases[] = {
      {0xFFFFFFFF, 0xFF000000, true},   // A1 white
      {0xFF00FFFF, 0xFF000000, true},   // A2 cyan
      {0xFF7F7F7F, 0xFF000000, true},   // A8 half grey: 5.3:1
      {0xFF0000FF, 0xFF000000, false},  // A5 blue: 2.4:1
      {0xFF800080, 0xFF000000, false},  // a purple
      {0xFF000000, 0xFF000000, false},  // black on black
      {0xFFFFFF00, 0xFFFFFFFF, false},  // yellow on a white chart
      {0xFF0000FF, 0xFFFFFFFF, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.colour << " on " << c.ground);
    const uint32_t r = ReadableTextColour(c.colour, c.ground);
    EXPECT_GE(qar_test::Contrast(r, c.ground), 4.5);
    if (c.kept) {
      EXPECT_EQ(r, c.colour);
      continue;
    }
    EXPECT_LT(qar_test::Contrast(r, c.ground), 5.5) << "moved no further than needed";
    // The strongest component of the colour stays the strongest.
    const int rc = (r >> 16) & 0xFF, gc = (r >> 8) & 0xFF, bc = r & 0xFF;
    if ((c.colour & 0xFF) > ((c.colour >> 8) & 0xFF)) {
      EXPECT_GT(bc, gc);
    }
    if (((c.colour >> 16) & 0xFF) > ((c.colour >> 8) & 0xFF) && c.ground == 0xFF000000) {
      EXPECT_GT(rc, gc);
    }
  }
  // The brush itself when it reads; one shared brush per readable colour.
  SetBrushColor(0xFFFFFF, ChannelBrushes[0].get());  // white
  SetBrushColor(0xFF0000, ChannelBrushes[4].get());  // blue (red in the low byte)
  EXPECT_EQ(TextBrushFor(ChannelBrushes[0].get()), ChannelBrushes[0].get());
  SolidColorBrush* blue_text = TextBrushFor(ChannelBrushes[4].get());
  ASSERT_NE(blue_text, ChannelBrushes[4].get());
  EXPECT_EQ(TextBrushFor(ChannelBrushes[4].get()), blue_text);
  EXPECT_GE(qar_test::Contrast(Argb(blue_text), 0xFF000000), 4.5);
  EXPECT_EQ(TextBrushFor(nullptr), nullptr);
}

TEST_F(SharedObjects, TheTraceObjects) {
  for (int n : {0, 255}) {
    ASSERT_TRUE(CurvePolylines[n]);
    EXPECT_EQ(CurvePolylines[n]->GetPoints(), CurvePoints[n].get());
  }
  // Dashed 5 on, 5 off from their creation.
  for (int k : {0, 511}) {
    plat::xaml::DoubleCollection* dashes = ThresholdPolylines[k]->GetStrokeDashArray();
    ASSERT_NE(dashes, nullptr);
    EXPECT_EQ(dashes->Values(), (std::vector<double>{5.0, 5.0}));
  }
  ASSERT_TRUE(LegendRowDefinitions[31]);
  for (int n : {0, 9, 10, 255}) CurvePoints[n]->Add({1, 2});
  LegendPoints[15]->Add({1, 2});
  ClearCurvePoints();
  EXPECT_EQ(CurvePoints[0]->Count(), 0u);
  EXPECT_EQ(CurvePoints[9]->Count(), 0u);
  EXPECT_EQ(CurvePoints[10]->Count(), 1u);
  EXPECT_EQ(CurvePoints[255]->Count(), 1u);
  EXPECT_EQ(LegendPoints[15]->Count(), 0u);
}

TEST_F(SharedObjects, AnotherSetupRecoloursThePaintedElementsInPlace) {
  ASSERT_EQ(ShowPage(kPageHome), kHrOk);
  // Elements of the page painted with shared brushes, as pages paint them.
  plat::xaml::Ref<Rectangle> swatch = Rectangle::Create();
  swatch->SetWidth(60);
  swatch->SetHeight(60);
  swatch->SetHorizontalAlignment(plat::xaml::HorizontalAlignment::Left);
  swatch->SetVerticalAlignment(plat::xaml::VerticalAlignment::Top);
  PageGrid()->Children().Add(swatch.get());
  const int i = PageGrid()->Children().IndexOf(swatch.get());
  ASSERT_EQ(SetChildFill(PageGrid(), i, ChannelBrushes[3].get(), 0), kHrOk);
  Pump();
  // The other setup gives channel 3 pure green and the background red.
  ::Setup.ChannelColour[3] = MakeColour(0, 255, 0);
  ::Setup.BackgroundColour = MakeColour(255, 0, 0);
  ASSERT_EQ(SaveSetupAs("\\SD card\\colours"), 0u);
  InitSetupDefaults();
  std::strcpy(PathBuffer, "\\SD card\\colours.cnf");
  qar_test::LockHolder::RunWhileHeld("background", [] { DeferredLoadSetupFile(); });
  // Before the UI thread has run anything: the page still shows, repainted.
  EXPECT_EQ(CurrentPageId, kPageHome);
  EXPECT_EQ(swatch->GetFill(), ChannelBrushes[3].get());
  EXPECT_EQ(Argb(ChannelBrushes[3].get()), 0xFF00FF00u);
  EXPECT_EQ(Argb(BackgroundBrush.get()), 0xFFFF0000u);
  VisualHost->UpdateLayoutNow();
  const plat::xaml::Rect b = swatch->BoundsInRoot();
  const uint32_t pixel = VisualHost->Frame()[size_t(b.y + 30) * plat::screen::kWidth + size_t(b.x + 30)];
  EXPECT_EQ(pixel & 0xFFFFFF, 0x00FF00u);
}

}  // namespace
