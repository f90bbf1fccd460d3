// The colour picker as its openers use it: ColourExchange preset, window
// kWndCouleur opened with a result delegate, sliders moved and swatches
// tapped through the host, the colour read back from the exchange.
#include <gtest/gtest.h>

#include "core/lang_text.h"
#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/slider.h"
#include "support/window_opener.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/trace/colour_exchange.h"

namespace {

using plat::xaml::Slider;

// Each test opens the window through OpenWith and compares three views of one colour: the
// exchange, the sliders and the fill of the preview. They must agree after each way of choosing a
// colour.
class ColourPicker : public qar_test::WindowTest {
 protected:
  // The shared brushes, as the processing loop makes them.
  void SetUp() override {
    WindowTest::SetUp();
    // The brushes have to exist before the palette can colour them, and both steps come before a
    // window that draws with them is opened.
    CreateSharedXamlObjects();
    ApplyPaletteBrushes();
  }
  // The exchange is filled before the opening because the sliders take their positions from it. A
  // failed ASSERT leaves only this helper, not the test that called it.
  void OpenWith(uint32_t colour) {
    ColourExchange = colour;
    ASSERT_NE(Open(kWndCouleur), nullptr);
  }
  double SliderValue(const char* name) { return Element<Slider>(name)->GetValue(); }
  uint32_t PreviewColour() {
    // The preview is found by its position, child 30 of the grid. The 0 for a missing rectangle
    // cannot pass for a result, as the colours expected in these tests are opaque.
    auto* preview = dynamic_cast<plat::xaml::Rectangle*>(Element<plat::xaml::Grid>("grdCouleur")->Children().At(30));
    return preview ? qar_test::UiDriver::BrushColor(preview->GetFill()) : 0;
  }
  uint32_t SwatchColour(const char* name) {
    auto* chip = dynamic_cast<plat::xaml::Rectangle*>(Element<plat::xaml::Button>(name)->GetContentElement());
    return chip ? qar_test::UiDriver::BrushColor(chip->GetFill()) : 0;
  }
  void DragToEnd(const char* name, bool right) { DragSliderToEnd(Element<Slider>(name).get(), right); }
};

TEST_F(ColourPicker, TheLayoutHoldsItsControlsWhereTheCodeFindsThem) {
  OpenWith(0);
  ExpectChild<Slider>("grdCouleur", 2, "sldgrdCouleur_2");
  ExpectChild<Slider>("grdCouleur", 5, "sldgrdCouleur_5");
  ExpectChild<Slider>("grdCouleur", 8, "sldgrdCouleur_8");
  ExpectChild<plat::xaml::Rectangle>("grdCouleur", 30);
  // Children 31 to 50 are the preset swatches; 51 is the key that accepts the colour.
  for (int i = 31; i <= 51; i++)
    ExpectChild<plat::xaml::Button>("grdCouleur", i, ("btngrdCouleur_" + std::to_string(i)).c_str());
  for (const char* s : {"sldgrdCouleur_2", "sldgrdCouleur_5", "sldgrdCouleur_8"}) {
    EXPECT_EQ(Element<Slider>(s)->GetMinimum(), 0.0);
    EXPECT_EQ(Element<Slider>(s)->GetMaximum(), 255.0);
  }
}

TEST_F(ColourPicker, OpensOnTheGivenColourAndHandsItBackOpaque) {
  // The value is split by bytes into red 0x12, green 0x34 and blue 0x56. The top byte goes in as 0
  // and comes back as FF.
  OpenWith(0x00123456);
  EXPECT_EQ(SliderValue("sldgrdCouleur_2"), 0x12);
  EXPECT_EQ(SliderValue("sldgrdCouleur_5"), 0x34);
  EXPECT_EQ(SliderValue("sldgrdCouleur_8"), 0x56);
  EXPECT_EQ(PreviewColour(), 0xFF123456u);
  ASSERT_TRUE(TapName("btngrdCouleur_51"));
  // The result has already been delivered when the tap returns; the window is checked for closing
  // only after time has run.
  EXPECT_EQ(results_, 1);
  EXPECT_EQ(ColourExchange, 0xFF123456u);
  Advance(5);
  EXPECT_FALSE(StillOpen());

  // Black moves no slider: it comes back opaque all the same.
  OpenWith(0x00000000);
  ASSERT_TRUE(TapName("btngrdCouleur_51"));
  EXPECT_EQ(ColourExchange, 0xFF000000u);
}

TEST_F(ColourPicker, TheSlidersMakeTheColour) {
  OpenWith(0x00404040);
  // Red at its end gives FF, green at the other end 00, and 128.7 is cut to 128, or 80 in
  // hexadecimal. The exchange follows the sliders without the accept key being tapped.
  DragToEnd("sldgrdCouleur_2", true);
  DragToEnd("sldgrdCouleur_5", false);
  Element<Slider>("sldgrdCouleur_8")->SetValue(128.7);  // truncated
  EXPECT_EQ(ColourExchange, 0xFFFF0080u);
  EXPECT_EQ(PreviewColour(), 0xFFFF0080u);
  EXPECT_EQ(ColourPreviewBrush->GetColor().argb, 0xFFFF0080u);
}

TEST_F(ColourPicker, ASwatchIsCopiedAndKeepsItsOwnColour) {
  OpenWith(0x00FFFFFF);
  ASSERT_TRUE(TapName("btngrdCouleur_42"));  // grey
  EXPECT_EQ(ColourExchange, 0xFF808080u);
  EXPECT_EQ(SliderValue("sldgrdCouleur_5"), 128);
  // Taking green out of the grey must change the preview alone. If the preview shared the swatch's
  // brush instead of copying its colour, the swatch would turn purple as well.
  DragToEnd("sldgrdCouleur_5", false);
  EXPECT_EQ(PreviewColour(), 0xFF800080u);  // purple
  EXPECT_EQ(SwatchColour("btngrdCouleur_42"), 0xFF808080u);
  // The twenty presets of the table.
  const struct {
    int key;
    uint32_t argb;
  } presets[] = {{31, 0xFFFFFFFF}, {32, 0xFFA9A9A9}, {33, 0xFF00FFFF}, {34, 0xFF4682B4}, {35, 0xFF0000FF},
                 {36, 0xFF000080}, {37, 0xFF4B0082}, {38, 0xFF7FFF00}, {39, 0xFF00FF00}, {40, 0xFF008000},
                 {41, 0xFF000000}, {42, 0xFF808080}, {43, 0xFFFFFF00}, {44, 0xFFFFD700}, {45, 0xFFFFA500},
                 {46, 0xFFFFC0CB}, {47, 0xFFFF00FF}, {48, 0xFF9400D3}, {49, 0xFFA52A2A}, {50, 0xFFFF0000}};
  for (const auto& p : presets) {
    const std::string name = "btngrdCouleur_" + std::to_string(p.key);
    ASSERT_TRUE(TapName(name.c_str())) << name;
    EXPECT_EQ(ColourExchange, p.argb) << name;
    EXPECT_EQ(PreviewColour(), p.argb) << name;
  }
}

TEST_F(ColourPicker, IsDrawnWithItsSlidersAndSwatches) {
  OpenWith(0x002F8FE0);
  SavePicture("ui_wnd_couleur");
  // The bounds and the frame are read directly below, so the layout must be up to date first.
  VisualHost->UpdateLayoutNow();
  const plat::xaml::Rect b = Element<plat::xaml::Button>("btngrdCouleur_50")->BoundsInRoot();
  EXPECT_EQ(
      VisualHost->Frame()[size_t(b.y + b.height / 2) * plat::screen::kWidth + size_t(b.x + b.width / 2)] & 0xFFFFFF,
      0xFF0000u);  // the red swatch is red
}

}  // namespace
