// The chart zones of the time-domain page, its curve panel with the
// threshold lines, and the logic band beside or over the zones.
#include <cstdio>
#include <gtest/gtest.h>

#include "platform/xaml/layout_manager.h"
#include "platform/xaml/polyline.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_layout.h"
#include "platform/xaml/visual_host.h"
#include "support/frame_reading.h"
#include "support/text_contrast.h"
#include "ui/shell/app.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_colours.h"
#include "ui_trace/trace_page_fixture.h"

namespace {

using plat::xaml::Grid;
using qar_test::UiDriver;

class TraceCurves : public qar_test::TracePageTest {
 protected:
  // The zone PrepareCurvePoints gives the channel, from its centre.
  static int ZoneOf(uint8_t channel, float* height = nullptr) {
    float h = 0, c = 0;
    PrepareCurvePoints(channel, &h, &c);
    if (height) *height = h;
    const float zone_height = TraceArea.FtHeight / float(SetupZoneCount());
    return int((c - zone_height / 2.0f - (LogicOutsideZones ? LogicAreaHeight + 2.0f : 0.0f)) / zone_height + 0.5f);
  }
  static bool Overlap(const plat::xaml::Rect& a, const plat::xaml::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }
};

// One table of the zone rule: module groups evenly, custom groups by their
// chosen zone or the emptiest one, and the bounds of the zone count.
TEST_F(TraceCurves, EachChannelGoesToItsZone) {
  TraceArea.FtHeight = 400.0f;
  struct Row {
    const char* name;
    std::function<void()> prepare;
    std::vector<std::pair<uint8_t, int>> zones;  // channel, expected zone
  };
  const std::vector<Row> rows = {
      {"two zones, five channels of a module group",
       [] {
         ValidAndShown({0, 1, 2, 3, 4});
         ::Setup.GridLayout.GridCount = 2;
         ShownCurveCount = 5;
       },
       {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}}},
      {"fewer channels than zones: one zone each",
       [] {
         ValidAndShown({0, 5, 9});
         ::Setup.GridLayout.GridCount = 4;
         ShownCurveCount = 3;
       },
       {{0, 0}, {5, 1}, {9, 2}}},
      {"a custom group's zone 7 of three: the emptiest",
       [] {
         ValidAndShown({0, 1, 2, 3});
         CustomGroup({{0, 0}, {1, 0}, {2, 1}, {3, 7}});
         ::Setup.GridLayout.GridCount = 3;
         ShownCurveCount = 4;
       },
       {{0, 0}, {1, 0}, {2, 1}, {3, 2}}},
      {"no shown curve, one zone: zone 1 clamped to 0",
       [] {
         ValidAndShown({0, 1});
         ::Setup.GridLayout.GridCount = 1;
         ShownCurveCount = 0;
       },
       {{0, 0}, {1, 0}}},
      {"no shown curve, three zones: zone 1",
       [] {
         ValidAndShown({0, 1});
         ::Setup.GridLayout.GridCount = 3;
         ShownCurveCount = 0;
       },
       {{0, 1}, {1, 1}}},
      {"a zone count of 0 from a setup image reads as 1",
       [] {
         ValidAndShown({0, 1});
         ::Setup.GridLayout.GridCount = 0;
         ShownCurveCount = 2;
       },
       {{0, 0}, {1, 0}}},
      {"a zone count of 12 reads as 10",
       [] {
         ValidAndShown({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
         ::Setup.GridLayout.GridCount = 12;
         ShownCurveCount = 12;
       },
       {{0, 0}, {9, 7}, {11, 9}}},
      {"a channel no zone holds: the zone of the last channel placed",
       [] {
         ValidAndShown({0, 1, 2});
         ::Setup.GridLayout.GridCount = 3;
         ShownCurveCount = 3;
       },
       {{2, 2}, {30, 2}, {150, 2}}},
      {"no channel placed at all: zone 0",
       [] {
         ValidAndShown({});
         ::Setup.GridLayout.GridCount = 3;
         ShownCurveCount = 3;
       },
       {{0, 0}, {30, 0}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    GoToGroup(3);
    r.prepare();
    for (auto [channel, zone] : r.zones) {
      float h = 0;
      EXPECT_EQ(ZoneOf(channel, &h), zone) << int(channel);
      EXPECT_FLOAT_EQ(h, 400.0f / float(SetupZoneCount()) - 2.0f);
    }
  }
}

TEST_F(TraceCurves, ATopLogicBandOutsideTheZonesMovesThemDown) {
  TraceArea.FtHeight = 400.0f;
  ValidAndShown({0, 1});
  ::Setup.GridLayout.GridCount = 2;
  ShownCurveCount = 2;
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  LogicAreaHeight = 40.0f;
  float h = 0, centre = 0;
  struct Row {
    uint8_t outside, position;
    float centre;
  } rows[] = {{1, 0, 300.0f + 42.0f}, {1, 1, 300.0f}, {0, 0, 300.0f}};
  for (const Row& r : rows) {
    LogicOutsideZones = r.outside;
    ::Setup.LogicGridOn = r.position;
    PrepareCurvePoints(1, &h, &centre);
    EXPECT_FLOAT_EQ(centre, r.centre) << int(r.outside) << int(r.position);
  }
}

// The curve panel holds each shown slot's curve in its channel's colour and
// thickness, and the enabled thresholds inside the display window.
TEST_F(TraceCurves, TheCurvePanelHoldsTheShownCurvesAndThresholds) {
  StartShell();
  ValidAndShown({0, 2});
  for (uint8_t c : {0, 2}) {
    ::Setup.ChannelDisplaySpan[c] = 10.0f;  // -5 .. 5
    ::Setup.ChannelDisplayLevel[c] = 0.0f;
    ::Setup.ChannelScreenPosition[c] = 0;
    ::Setup.ChannelGridIndex[c] = 3;
  }
  ::Setup.ChannelThresholds[0][0] = 2.5f;  // inside
  ::Setup.ChannelThresholds[0][1] = 7.0f;  // outside: no line
  ::Setup.ChannelThresholdFlags[0][0] = ::Setup.ChannelThresholdFlags[0][1] = 1;
  ::Setup.ChannelThresholdFlags[2][0] = ::Setup.ChannelThresholdFlags[2][1] = 0;
  ::Setup.GridLayout.GridCount = 2;
  Page_Ft* page = Show();
  ASSERT_NE(page, nullptr);
  Grid* panel = El<Grid>(page, "grdVoieFt");
  EXPECT_EQ(ShownCurveCount, 2);
  std::vector<const plat::xaml::UIElement*> held;
  for (size_t i = 0; i < panel->Children().Count(); i++) held.push_back(panel->Children().At(i));
  const std::vector<const plat::xaml::UIElement*> expected = {CurvePolylines[0].get(), ThresholdPolylines[0].get(),
                                                              CurvePolylines[2].get()};
  EXPECT_EQ(held, expected);
  EXPECT_EQ(CurvePolylines[2]->GetStroke(), ChannelBrushes[2].get());
  EXPECT_EQ(CurvePolylines[2]->GetStrokeThickness(), 3.0f);
  // The line of threshold 2.5 at a quarter of zone 0 (the window's top at 5).
  float h = 0, c = 0;
  PrepareCurvePoints(0, &h, &c);
  const plat::xaml::PointCollection* points = ThresholdPolylines[0]->GetPoints();
  ASSERT_NE(points, nullptr);
  ASSERT_EQ(points->Count(), 2u);
  EXPECT_FLOAT_EQ(points->At(0).y, c - h / 2 + h * 0.25f);
  EXPECT_FLOAT_EQ(points->At(1).x, TraceArea.FtWidth);
  // A rebuild never duplicates the shared objects, and one that finds the
  // same curves (as after each chart pass) leaves the page with nothing to
  // lay out or draw again.
  ::VisualHost->UpdateNow();
  page->RebuildCurves();
  EXPECT_EQ(panel->Children().Count(), 3u);
  EXPECT_FALSE(plat::xaml::LayoutPending(::VisualHost->Root()));
  EXPECT_FALSE(::VisualHost->UpdateNow());
  // A change of what is shown still reaches the panel: the threshold line
  // leaves it, then comes back in its place.
  ::Setup.ChannelThresholdFlags[0][0] = 0;
  page->RebuildCurves();
  held.clear();
  for (size_t i = 0; i < panel->Children().Count(); i++) held.push_back(panel->Children().At(i));
  EXPECT_EQ(held, (std::vector<const plat::xaml::UIElement*>{CurvePolylines[0].get(), CurvePolylines[2].get()}));
  EXPECT_TRUE(::VisualHost->UpdateNow());
  ::Setup.ChannelThresholdFlags[0][0] = 1;
  page->RebuildCurves();
  held.clear();
  for (size_t i = 0; i < panel->Children().Count(); i++) held.push_back(panel->Children().At(i));
  EXPECT_EQ(held, expected);
}

// The logic band: beside the zones (top or bottom) or laid over the chart,
// one row per logic channel, names shown with the bounds.
TEST_F(TraceCurves, TheLogicBandFollowsItsPositionAndTheBoundsOption) {
  StartShell();
  ValidAndShown({0});
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ::Setup.ValidChannels.LogicChannelCount = 4;
  ::Setup.LogicTraceHeight = 20;
  std::strcpy(::Setup.LogicChannelNames[0], "Porte   ");
  struct Row {
    uint8_t outside, position, bounds, multiple;
    const char *traces, *names;
    const char* first_name;  // "" collapsed
  } rows[] = {
      {1, 0, 1, 1, "grdVoieLogiqueH", "grdNomLogiqueH", "Porte"},
      {1, 1, 1, 0, "grdVoieLogiqueL", "grdNomLogiqueL", "1"},
      {0, 1, 0, 1, "grdVoieLogiqueM", "grdNomLogiqueM", ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.traces);
    LogicOutsideZones = r.outside;
    ::Setup.LogicGridOn = r.position;
    ::Setup.ParameterTablesShown = r.bounds;
    ::Setup.ScaleLabelsShown = r.multiple;
    Page_Ft* page = Show();
    ASSERT_NE(page, nullptr);
    page->MeasureChartArea();
    page->LayoutLogicBand();
    ComputeLogicBandTop();
    for (const char* g : {"grdVoieLogiqueH", "grdVoieLogiqueM", "grdVoieLogiqueL"})
      EXPECT_EQ(El(page, g)->IsVisible(), std::strcmp(g, r.traces) == 0) << g;
    auto* traces = El<Grid>(page, r.traces);
    EXPECT_FLOAT_EQ(traces->GetHeight(), TraceArea.LogicBandHeight);
    EXPECT_GT(TraceArea.LogicBandHeight, 0.0f);
    EXPECT_EQ(traces->RowDefinitions().Count(), 4u);
    EXPECT_EQ(traces->Children().Count(), 4u);
    EXPECT_EQ(traces->Children().At(3), LegendPolylines[3].get());
    EXPECT_EQ(LegendPolylines[3]->GetGridRow(), 3);
    auto* name = dynamic_cast<plat::xaml::TextBlock*>(Child(page, r.names, 0));
    EXPECT_EQ(name->IsVisible(), r.first_name[0] != '\0');
    if (name->IsVisible()) {
      EXPECT_EQ(UiDriver::TextUtf8(name), r.first_name);
    }
    EXPECT_FALSE(Child(page, r.names, 4)->IsVisible());  // no fifth logic channel
    if (r.outside == 0) {
      // Over the chart at the bottom: aligned there, the renderer's band at its top.
      EXPECT_EQ(traces->GetVerticalAlignment(), plat::xaml::VerticalAlignment::Bottom);
      EXPECT_FLOAT_EQ(TraceArea.LogicBandTop, TraceArea.FtHeight - TraceArea.LogicBandHeight);
    }
  }
  // No logic channels: all six grids collapsed.
  ::Setup.ValidChannels.LogicChannelsOn = 0;
  Page_Ft* page = Show();
  page->LayoutLogicBand();
  for (const char* g :
       {"grdVoieLogiqueH", "grdNomLogiqueH", "grdVoieLogiqueM", "grdNomLogiqueM", "grdVoieLogiqueL", "grdNomLogiqueL"})
    EXPECT_FALSE(El(page, g)->IsVisible()) << g;
}

// The logic channels' names with the Y scales on, in each place of the band,
// drawn on a chart that traces cover: each name whole, clear of every
// number and caption of the scales, and readable, in both languages.
TEST_F(TraceCurves, TheLogicNamesStandClearOfTheScalesAndReadOverTheTraces) {
  StartShell();
  ValidAndShown({0, 1, 2, 3});
  for (uint8_t ch = 0; ch < 4; ch++) {
    ::Setup.ChannelDisplayLevel[ch] = 0.0f;
    ::Setup.ChannelDisplaySpan[ch] = 20.0f;
    ::Setup.ChannelScreenPosition[ch] = 0;
  }
  ::Setup.ValidChannels.LogicChannelsOn = 1;
  ::Setup.ValidChannels.LogicChannelCount = 4;
  ::Setup.LogicTraceHeight = 20;
  for (int i = 0; i < 4; i++) std::snprintf(::Setup.LogicChannelNames[i], 20, "Vlog %2d", i + 1);
  std::snprintf(::Setup.LogicChannelNames[3], 20, "Pompe principale");
  ::Setup.ParameterTablesShown = 1;
  ::Setup.ScaleLabelsShown = 1;
  ::Setup.GridLayout.GridCount = 2;
  struct Row {
    uint8_t outside, position;
    const char* names;
  } rows[] = {{1, 0, "grdNomLogiqueH"}, {1, 1, "grdNomLogiqueL"}, {0, 0, "grdNomLogiqueM"}, {0, 1, "grdNomLogiqueM"}};
  for (uint8_t language : {kLangFrench, kLangEnglish})
    for (const Row& r : rows) {
      SCOPED_TRACE(std::string(r.names) + (r.position ? " bottom" : " top") +
                   (language == kLangEnglish ? " en" : " fr"));
      SetCurrentLanguage(language);
      LogicOutsideZones = r.outside;
      ::Setup.LogicGridOn = r.position;
      Page_Ft* page = Show();
      ASSERT_NE(page, nullptr);
      CoverChart(0xFFFFFFFF);
      Advance(100);
      char png[96];
      std::snprintf(png, sizeof png, "/ui_trace_logic_names_%s_%d%d.png", language == kLangEnglish ? "en" : "fr",
                    r.outside, r.position);
      ASSERT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR + std::string(png)));
      const uint32_t* frame = VisualHost->Frame();
      const std::vector<plat::xaml::TextBlock*> scale_texts = ShownTexts(El(page, "grdEchelleYFt"));
      ASSERT_GT(scale_texts.size(), 10u);
      const std::vector<plat::xaml::TextBlock*> names = ShownTexts(El(page, r.names));
      ASSERT_EQ(names.size(), 4u);
      EXPECT_EQ(UiDriver::TextUtf8(names[3]), "Pompe principale");
      for (plat::xaml::TextBlock* name : names) {
        SCOPED_TRACE(UiDriver::TextUtf8(name));
        const plat::xaml::Rect at = name->BoundsInRoot();
        const plat::xaml::Size text = plat::xaml::MeasureText(name->GetText(), plat::xaml::ResolveFont(name));
        EXPECT_GE(at.width + 0.5f, text.width);  // not cut
        for (plat::xaml::TextBlock* label : scale_texts)
          EXPECT_FALSE(Overlap(at, label->BoundsInRoot())) << UiDriver::TextUtf8(label);
        const qar_test::TextReading read = qar_test::ReadText(frame, at);
        EXPECT_GE(read.contrast, kLeastTextContrast) << std::hex << read.text << " on " << read.ground;
        qar_test::ExpectReadable(frame, name, "logic name");
      }
      // The names' ground covers the names alone: beside and between them
      // the band shows what the chart holds.
      const plat::xaml::Rect band = El(page, r.names)->BoundsInRoot();
      const uint32_t ground = ChartBackgroundArgb() & 0xFFFFFF;
      int hidden = 0;
      for (int y = int(band.y); y < int(band.Bottom()); y++)
        for (int x = int(band.x); x < int(band.Right()); x++) {
          bool on_a_name = false;
          for (plat::xaml::TextBlock* name : names) on_a_name |= name->BoundsInRoot().Contains({x + 0.5f, y + 0.5f});
          if (!on_a_name && (frame[size_t(y) * plat::screen::kWidth + x] & 0xFFFFFF) == ground) hidden++;
        }
      EXPECT_EQ(hidden, 0) << "pixels of the band hidden beside the names";
      // Every number and caption of the scales reads over the covered chart.
      for (plat::xaml::TextBlock* label : scale_texts) {
        qar_test::ExpectReadable(frame, label, "scale");
        // A caption names its channel before the unit, named or not.
        const std::string text = UiDriver::TextUtf8(label);
        if (text.find('[') != std::string::npos) {
          EXPECT_NE(text.find_first_not_of(" \n"), text.find('[')) << text;
        }
      }
    }
}

TEST_F(TraceCurves, ShownChannelIndexCountsTheValidSlotsUpToIt) {
  ChannelGroup g{};
  GetCurrentGroup(&g);
  ::Setup.ValidChannels.Set = {};
  for (int s : {1, 3, 4}) ChannelSetAdd(::Setup.ValidChannels.Set, uint8_t(g.Slots[s]));
  EXPECT_EQ(ShownChannelIndexOfSlot(0), -1);
  EXPECT_EQ(ShownChannelIndexOfSlot(1), 0);
  EXPECT_EQ(ShownChannelIndexOfSlot(3), 1);
  EXPECT_EQ(ShownChannelIndexOfSlot(23), 2);
}

}  // namespace
