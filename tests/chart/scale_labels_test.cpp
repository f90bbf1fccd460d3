// The label column's width and the channel label texts: channels of one band
// sharing a scale share one value column, an XY graph counts one band without
// its X channel, the logic lane labels, the simulation bench mode, and the
// label texts.
#include "chart/scale_labels.h"

#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>

#include "acquisition/channel_scales.h"
#include "chart/chart_columns.h"
#include "chart/chart_render.h"
#include "core/channel_set.h"
#include "core/legacy_draw.h"
#include "core/setup_block.h"
#include "core/startup.h"
#include "core/value_format.h"

namespace {

constexpr int kCharWidth = 7;
constexpr int kFontHeight = 16;

class ScaleLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::make_unique<SetupBlock>(::Setup);
    std::memset(&::Setup, 0, sizeof ::Setup);
    CurrentGridLayout = &::Setup.GridLayout;
    previous_dc_ = LegacyDrawingDc();
    SetLegacyDrawingDc(&metrics_);
    ::Setup.ScaleLabelsShown = 1;
    ::Setup.GridLayout.GridCount = 2;
    for (uint8_t c = 0; c < 8; ++c) {
      std::snprintf(::Setup.ChannelNames[c], 27, "Voie %-21d", c);
      ChannelMinTable[c] = -10.0f;
      ChannelMaxTable[c] = 10.0f;
    }
    LogicBandShown = 0;
    LogicLaneCount = 0;
  }
  void TearDown() override {
    SetLegacyDrawingDc(previous_dc_);
    ::Setup = *saved_;
    LogicBandShown = 0;
    LogicLaneCount = 0;
  }
  void Valid(std::initializer_list<uint8_t> channels, uint8_t band) {
    for (uint8_t c : channels) {
      ChannelSetAdd(::Setup.ValidChannels.Set, c);
      ::Setup.GridLayout.ChannelGrid[c] = band;
    }
  }
  // The widest graduation text of a channel's column (raw 0 and 65,536).
  int Column(uint8_t c) {
    char a[kValueTextSize], b[kValueTextSize];
    FormatRawValueCompact(a, c, 0, {.unit_text_off = true});
    FormatRawValueCompact(b, c, 65536, {.unit_text_off = true});
    return kCharWidth * static_cast<int>(std::max(std::strlen(a), std::strlen(b)));
  }

  FixedWidthTextMetrics metrics_{kCharWidth};
  const TextMeasureSurface* previous_dc_ = nullptr;
  std::unique_ptr<SetupBlock> saved_;
};

TEST_F(ScaleLabels, ChannelsSharingAScaleShareOneColumn) {
  Valid({0, 1}, 1);  // same range
  EXPECT_EQ(MeasureBandScaleColumns(0, 0), Column(0) + 2 * kFontHeight);
  ChannelMaxTable[1] = 20.0f;  // now two scales
  EXPECT_EQ(MeasureBandScaleColumns(0, 0), Column(0) + Column(1) + 2 * kFontHeight);
  // Another band's channel is not in this band; the widest band wins.
  Valid({2}, 2);
  EXPECT_EQ(MeasureBandScaleColumns(1, 0), Column(2) + kFontHeight);
  EXPECT_EQ(MeasureScaleLabelWidth(0, 0), Column(0) + Column(1) + 2 * kFontHeight);
}

TEST_F(ScaleLabels, AnXyGraphCountsOneBandWithoutItsXChannel) {
  Valid({0}, 1);
  Valid({3}, 2);
  ChannelMaxTable[3] = 50.0f;
  ::Setup.GraphType = 1;
  ::Setup.XyChannelX = 0;
  EXPECT_EQ(MeasureScaleLabelWidth(0, 0), Column(3) + kFontHeight);
}

TEST_F(ScaleLabels, LogicLaneLabels) {
  LogicBandShown = 1;
  LogicLaneCount = 3;
  EXPECT_EQ(MeasureLogicLaneLabels(0), 2 * kCharWidth);  // " 1" .. " 3"
  // Names when both the scale column and the parameter tables are shown; a
  // width past 255 pixels is reported modulo 256.
  ::Setup.ParameterTablesShown = 1;
  std::memset(::Setup.LogicChannelNames[1], 'W', 20);
  SetLegacyDrawingDc(nullptr);
  FixedWidthTextMetrics wide(15);
  SetLegacyDrawingDc(&wide);
  EXPECT_EQ(MeasureLogicLaneLabels(0), (20 * 15) % 256);
  SetLegacyDrawingDc(&metrics_);
  // Without the scale column the legacy measure gives the logic lanes only.
  ::Setup.ScaleLabelsShown = 0;
  ::Setup.ParameterTablesShown = 0;
  EXPECT_EQ(MeasureScaleLabelWidth(0, 0), 2 * kCharWidth);
  LogicBandShown = 0;
  EXPECT_EQ(MeasureScaleLabelWidth(0, 0), 0);
}

TEST_F(ScaleLabels, LabelTexts) {
  char text[64];
  EXPECT_EQ(DrawChannelLabelText(text, 3, 0), 2 * kCharWidth);
  EXPECT_STREQ(text, "A4");
  ::Setup.ParameterTablesShown = 1;  // with the scale column: the user name
  DrawChannelLabelText(text, 3, 0);
  EXPECT_STREQ(text, "Voie 3");
  ::Setup.BenchMode = 2;
  EXPECT_EQ(DrawChannelLabelText(text, 3, 0), 0);
  EXPECT_STREQ(text, "");

  FormatChannelTagAndName(text, 3);
  EXPECT_STREQ(text, "A4:Voie 3");
  GetChannelLabelForRecord(text, 203);
  EXPECT_STREQ(text, "K4");
  FormatChannelNameWithUnit(text, 3);
  EXPECT_EQ(std::string(text).substr(0, 8), "Voie 3 [");
  EXPECT_EQ(std::string(text).back(), ']');
}

}  // namespace
