// The threshold zone test on the setup's channel zones, and the checked
// state of a toggle child by position.
#include "ui/acquisition/threshold_tests.h"

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

#include "core/setup_block.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/text_block.h"

namespace {

// Each row fits a band of centre - offset * span / 200, plus or minus span / 2. With centre 2,
// span 4 and offset 100 the middle is 2 - 2 = 0, so the band runs from -2 to 2; offset -100 moves
// it to 2..6. Both bounds belong to the band, while a negative span or a NaN in any of the three
// floats gives false.
TEST(ThresholdZone, AThresholdIsInsideTheBandItsChartShows) {
  const float nan = std::nanf("");
  const struct {
    const char* what;
    float centre, span;
    int8_t offset;
    float threshold;
    bool inside;
  } cases[] = {
      {"factory S1", 0, 10, 0, 0.5f, true},          {"factory S2", 0, 10, 0, -0.5f, true},
      {"upper bound", 0, 10, 0, 5.0f, true},         {"lower bound", 0, 10, 0, -5.0f, true},
      {"just above", 0, 10, 0, 5.01f, false},        {"just below", 0, 10, 0, -5.01f, false},
      {"offset 100: -2..2", 2, 4, 100, -2.0f, true}, {"offset 100, above", 2, 4, 100, 2.01f, false},
      {"offset -100: 2..6", 2, 4, -100, 6.0f, true}, {"offset -100, below", 2, 4, -100, 1.99f, false},
      {"negative span", 0, -10, 0, 0.0f, false},     {"NaN threshold", 0, 10, 0, nan, false},
      {"NaN centre", nan, 10, 0, 0.0f, false},       {"NaN span", 0, nan, 0, 0.0f, false},
  };
  // Starting from zeroes means a row depends on nothing but the five fields the loop writes.
  std::memset(&::Setup, 0, sizeof ::Setup);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ::Setup.ChannelDisplayLevel[243] = c.centre;
    ::Setup.ChannelDisplaySpan[243] = c.span;
    ::Setup.ChannelScreenPosition[243] = c.offset;
    ::Setup.ChannelThresholds[243][1] = c.threshold;
    ::Setup.ChannelThresholds[243][0] = 1e9f;
    EXPECT_EQ(IsThresholdInZone(243, 1), c.inside);
    // Threshold 0 sits at 1e9, outside every band of the table, so a function that read the wrong
    // threshold index would fail on the rows expected inside.
    EXPECT_FALSE(IsThresholdInZone(243, 0));
  }
  // No channel or threshold past the tables.
  ::Setup.ChannelThresholds[243][1] = 0.0f;
  // Channel 243 is the last one the function accepts, and each channel has thresholds 0 and 1;
  // anything past either range must answer false.
  EXPECT_FALSE(IsThresholdInZone(244, 0));
  EXPECT_FALSE(IsThresholdInZone(255, 1));
  EXPECT_FALSE(IsThresholdInZone(243, 2));
  std::memset(&::Setup, 0, sizeof ::Setup);
}

// The six children mix toggles with elements that have no checked state, so the function has to
// test the child's kind before asking for its state.
TEST(ChildChecked, OnlyACheckedToggleChildCounts) {
  using namespace plat::xaml;
  Ref<Grid> grid = Grid::Create();
  Ref<CheckBox> ticked = CheckBox::Create(), unticked = CheckBox::Create();
  Ref<RadioButton> radio = RadioButton::Create();
  ticked->SetIsChecked(true);
  radio->SetIsChecked(true);
  grid->Children().Add(ticked.get());
  grid->Children().Add(unticked.get());
  // The temporary reference ends with this statement, so from here on the text block lives through
  // the collection alone.
  grid->Children().Add(TextBlock::Create().get());
  grid->Children().Add(Image::Create().get());
  grid->Children().Add(radio.get());
  grid->Children().Add(Grid::Create().get());
  EXPECT_TRUE(IsChildChecked(grid, 0));
  EXPECT_FALSE(IsChildChecked(grid, 1));
  EXPECT_FALSE(IsChildChecked(grid, 2));
  EXPECT_FALSE(IsChildChecked(grid, 3));
  EXPECT_TRUE(IsChildChecked(grid, 4));
  EXPECT_FALSE(IsChildChecked(grid, 5));
  EXPECT_FALSE(IsChildChecked(grid, 6));  // one past the last
  EXPECT_FALSE(IsChildChecked(grid, 0xFFFFFFFFu));
  EXPECT_FALSE(IsChildChecked(nullptr, 0));
  // A count above 1 would mean that one of the calls above took a reference to the grid and did
  // not give it back.
  EXPECT_EQ(grid->RefCount(), 1);  // the test's own reference only

  // A box in the third state counts as not checked, whatever it held before;
  // a click on it checks it.
  ticked->SetIndeterminate();
  // One box was checked before and the other never was, so the two checks cover both histories.
  // SetIsChecked then takes the first box out of the third state.
  EXPECT_EQ(ticked->GetCheckState(), CheckState::Indeterminate);
  EXPECT_FALSE(IsChildChecked(grid, 0));
  unticked->SetIndeterminate();
  EXPECT_FALSE(IsChildChecked(grid, 1));
  ticked->SetIsChecked(true);
  EXPECT_TRUE(IsChildChecked(grid, 0));
}

}  // namespace
