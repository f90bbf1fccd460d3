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
#include "shell_fixture.h"
#include "support/lock_holder.h"
#include "ui/shell/deferred_calls.h"
#include "ui/shell/element_helpers.h"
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
