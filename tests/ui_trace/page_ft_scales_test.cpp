// The Y scales and range bounds of the time-domain page: which of the three
// elements shows by the two screen options, the distribution of the group's
// channels over the zones, the graduation labels and captions of a channel's
// scale, the range bounds of every recorded channel, and the shared scales of
// the power-network analysis entries.
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "analysis/network_quantities.h"
#include "core/channel_groups.h"
#include "core/setup_block.h"
#include "platform/xaml/layout_manager.h"
#include "platform/xaml/shape.h"
#include "platform/xaml/text_block.h"
#include "support/text_contrast.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_colours.h"
#include "ui/trace/trace_page.h"
#include "ui_trace/trace_page_fixture.h"

namespace {

using plat::xaml::Panel;
using plat::xaml::TextBlock;
using qar_test::UiDriver;

class TraceScales : public qar_test::TracePageTest {
 protected:
  void SetUp() override {
    TracePageTest::SetUp();
    // Every channel -10 .. 10 V unless a case says otherwise.
    for (int ch = 0; ch < kLabelledChannelCount; ch++) Window(ch, 0.0f, 20.0f, 0);
  }
  static void Window(int ch, float centre, float span, int8_t offset) {
    ::Setup.ChannelDisplayLevel[ch] = centre;
    ::Setup.ChannelDisplaySpan[ch] = span;
    ::Setup.ChannelScreenPosition[ch] = offset;
  }
  static void Name(int ch, const char* name) {
    EXPECT_LT(std::snprintf(::Setup.ChannelNames[ch], 27, "%s", name), 27) << name;
  }
  // A1..A4 shown, A1 "Pression" and A3 `third` in their colours (0xBBGGRR)
  // on a black chart, the page on two zones.
  Page_Ft* TwoZonesShown(const char* third, uint32_t first_colour, uint32_t third_colour) {
    ValidAndShown({0, 1, 2, 3});
    Name(0, "Pression");
    Name(2, third);
    ::Setup.ChannelColour[0] = first_colour;
    ::Setup.ChannelColour[2] = third_colour;
    ::Setup.BackgroundColour = 0;
    ApplyPaletteBrushes();
    return ScalesPage(2);
  }
  // The page with the Y scales on over `zones` zones.
  Page_Ft* ScalesPage(uint32_t zones, uint8_t multiple = 1) {
    ::Setup.ParameterTablesShown = 1;
    ::Setup.ScaleLabelsShown = multiple;
    ::Setup.GridLayout.GridCount = static_cast<uint8_t>(zones);
    Page_Ft* page = Show();
    EXPECT_NE(page, nullptr);
    EXPECT_EQ(page->ZoneCount(), zones);
    return page;
  }
  static Panel* PanelAt(Panel* p, int i) {
    return p && i < static_cast<int>(p->Children().Count()) ? dynamic_cast<Panel*>(p->Children().At(i)) : nullptr;
  }
  // Zone grid z of the shown Y-scale layout.
  static Panel* Zone(Page_Ft* page, int z) {
    return PanelAt(PanelAt(El<Panel>(page, "grdEchelleYFt"), static_cast<int>(page->ZoneCount()) - 1), z);
  }
  static plat::xaml::UIElement* At(Panel* p, int i) { return p ? p->Children().At(i) : nullptr; }
  static bool Shown(plat::xaml::UIElement* e) { return e && e->IsVisible(); }
  static std::string Text(plat::xaml::UIElement* e) { return plat::Utf16ToCp1252(UiDriver::Text(e)); }
  static float Font(plat::xaml::UIElement* e) {
    auto* t = dynamic_cast<TextBlock*>(e);
    return t ? t->GetFontSize() : 0.0f;
  }
  // The texts of the shown labels of slot s, top down.
  static std::vector<std::string> Labels(Panel* zone, int s = 0) {
    std::vector<std::string> out;
    Panel* labels = PanelAt(zone, 3 * s + 1);
    for (size_t j = 0; labels && j < labels->Children().Count(); j++)
      if (Shown(labels->Children().At(j))) out.push_back(Text(labels->Children().At(j)));
    return out;
  }
  static plat::xaml::Brush* Stroke(plat::xaml::UIElement* e) {
    auto* s = dynamic_cast<plat::xaml::Shape*>(e);
    return s ? s->GetStroke() : nullptr;
  }
  // The caption of zone z's scale, or "" when collapsed.
  // A pixel of the colour's hue where anti-aliasing leaves half of it.
  static bool Near(uint32_t pixel, uint32_t colour) {
    for (int shift : {0, 8, 16}) {
      const int p = (pixel >> shift) & 0xFF, c = (colour >> shift) & 0xFF;
      if (c == 0xFF ? p < 0x80 : p > 0x50) return false;
    }
    return true;
  }
  static std::string Caption(Page_Ft* page, int z, int s = 0) {
    plat::xaml::UIElement* c = At(Zone(page, z), 3 * s + 2);
    return Shown(c) ? Text(c) : "";
  }
};

TEST_F(TraceScales, TheOptionsChooseTheElementShown) {
  StartShell();
  ValidAndShown({0, 1});
  Page_Ft* page = ScalesPage(1);
  auto* x = El(page, "grdEchelleXFt");
  auto* y = El(page, "grdEchelleYFt");
  auto* bounds = El(page, "grdMinMaxFt");
  struct Row {
    uint8_t bounds_on, multiple;
    bool x, y, bounds;
  } rows[] = {
      {0, 1, false, false, false},  // off: all three collapsed
      {1, 2, true, false, false},   // an unknown multiple value: only the time row
      {1, 0, true, false, true},   {1, 1, true, true, false},
      {2, 0, true, true, false},  // an unknown option value changes nothing
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << int(r.bounds_on) << "/" << int(r.multiple));
    ::Setup.ParameterTablesShown = r.bounds_on;
    ::Setup.ScaleLabelsShown = r.multiple;
    page->ShowScaleBounds();
    EXPECT_EQ(x->IsVisible(), r.x);
    EXPECT_EQ(y->IsVisible(), r.y);
    EXPECT_EQ(bounds->IsVisible(), r.bounds);
  }
  // Only layout n - 1 of either element shows.
  auto* layouts = El<Panel>(page, "grdEchelleYFt");
  for (int i = 0; i < 10; i++) EXPECT_EQ(layouts->Children().At(i)->IsVisible(), i == 0) << i;
}

TEST_F(TraceScales, AChannelScaleHasItsAxisLabelsAndCaption) {
  StartShell();
  ValidAndShown({0, 1, 2, 3});
  Name(0, "Pression");
  Name(2, "Débit  ");
  Window(2, 0.0f, 20000.0f, 0);  // -10 .. 10 kV
  Window(3, 4.0f, 8.0f, 0);      // 0 .. 8 V: short labels only
  Page_Ft* page = ScalesPage(2);
  // Two zones of two channels: A1 and A3 give the scales.
  Panel* top = Zone(page, 0);
  EXPECT_TRUE(Shown(At(top, 0)));
  EXPECT_EQ(Stroke(At(top, 0)), ChannelBrushes[0].get());
  EXPECT_EQ(Labels(top), (std::vector<std::string>{"10", "7.5", "5", "2.5", "0", "-2.5", "-5", "-7.5", "-10"}));
  EXPECT_EQ(Caption(page, 0), "Pression [V]");
  Panel* labels = PanelAt(top, 1);
  EXPECT_EQ(Font(At(labels, 1)), 10.0f);  // "7.5"
  EXPECT_EQ(Font(At(labels, 5)), 8.0f);   // "-2.5"
  EXPECT_EQ(Font(At(top, 2)), 8.0f);      // a zone with a long label: caption small too
  EXPECT_EQ(dynamic_cast<TextBlock*>(At(top, 2))->GetForeground(),
            TextBrushFor(ChannelBrushes[0].get(), ChartBackgroundArgb()));
  // The kilovolt channel: labels in kV, the prefix in the bracket, the name trimmed.
  EXPECT_EQ(Labels(Zone(page, 1))[0], "10");
  EXPECT_EQ(Caption(page, 1), "Débit [kV]");
  // The other slots stay collapsed.
  for (int s = 1; s < 7; s++) {
    EXPECT_FALSE(Shown(At(top, 3 * s))) << s;
    EXPECT_EQ(Caption(page, 0, s), "") << s;
  }

  // Short labels only: large fonts; the caption at 11.
  page->FillChannelScales(3);
  EXPECT_EQ(Labels(Zone(page, 1)), (std::vector<std::string>{"8", "7", "6", "5", "4", "3", "2", "1", "0"}));
  EXPECT_EQ(Font(At(PanelAt(Zone(page, 1), 1), 0)), 10.0f);
  EXPECT_EQ(Font(At(Zone(page, 1), 2)), 11.0f);
}

TEST_F(TraceScales, NumberFormatAndTemperatureInputs) {
  StartShell();
  ValidAndShown({0, 1});
  Name(0, "U");
  Name(1, "T");
  ::Setup.ChannelScaleMode[0] = 2;  // fixed: labels in tens, the bare unit
  Window(0, 0.0f, 2000.0f, 0);      // -1000 .. 1000 V
  ::Setup.ChannelType[1] = 3;       // a thermocouple
  Window(1, 500.0f, 1000.0f, 0);    // 0 .. 1000 degrees
  Page_Ft* page = ScalesPage(2);
  EXPECT_EQ(Labels(Zone(page, 0)).front(), "100");
  EXPECT_EQ(Labels(Zone(page, 0)).back(), "-100");
  EXPECT_EQ(Caption(page, 0), "U [V]");
  EXPECT_EQ(Labels(Zone(page, 1)).front(), "1000");  // undivided, whatever its magnitude
  EXPECT_EQ(Labels(Zone(page, 1)).back(), "0");
}

TEST_F(TraceScales, FiveZonesPutTheBracketOnASecondLine) {
  StartShell();
  ValidAndShown({0, 1, 2, 3, 4});
  Name(0, "A");
  Page_Ft* page = ScalesPage(5);
  EXPECT_EQ(Caption(page, 0), "A\n[V]");
  EXPECT_EQ(Labels(Zone(page, 0)), (std::vector<std::string>{"10", "0", "-10"}));
  ::Setup.GridLayout.GridCount = 4;
  page->ApplyZoneCount();
  page->ShowScaleBounds();
  EXPECT_EQ(Caption(page, 0), "A [V]");
}

TEST_F(TraceScales, TheRequestedChannelBecomesItsZonesScaleAndStays) {
  StartShell();
  ValidAndShown({0, 1, 2, 3, 4, 5});
  for (int ch = 0; ch < 6; ch++) Name(ch, ChannelLabels[ch]);
  Page_Ft* page = ScalesPage(3);
  EXPECT_EQ(Caption(page, 2), "A5 [V]");
  page->FillChannelScales(40);  // held by no zone: nothing changes
  EXPECT_EQ(Caption(page, 2), "A5 [V]");
  ChannelGroup g{};
  GetCurrentGroup(&g);
  for (int32_t row : g.TableRows) EXPECT_EQ(row, -1);

  page->FillChannelScales(5);  // A6, in zone 2
  EXPECT_EQ(Caption(page, 2), "A6 [V]");
  EXPECT_EQ(Caption(page, 0), "A1 [V]");
  GetCurrentGroup(&g);
  EXPECT_EQ(g.TableRows[2], 5);
  page->FillChannelScales(-1);
  EXPECT_EQ(Caption(page, 2), "A6 [V]");
  // Once A6 no longer shows, its zone falls back to its first channel.
  ValidAndShown({0, 1, 2, 3, 4});
  page->ApplyZoneCount();
  page->FillChannelScales(-1);
  EXPECT_NE(Caption(page, 2), "A6 [V]");
}

TEST_F(TraceScales, CustomGroupZonesAndEmptyZones) {
  StartShell();
  ValidAndShown({0, 1, 2, 3});
  for (int ch = 0; ch < 4; ch++) Name(ch, ChannelLabels[ch]);
  // Zone 12 of three: A4 joins the shortest zone, the lowest on a tie.
  CustomGroup({{0, 0}, {1, 1}, {2, 2}, {3, 12}});
  Page_Ft* page = ScalesPage(3);
  page->FillChannelScales(3);
  EXPECT_EQ(Caption(page, 0), "A4 [V]");
  EXPECT_EQ(Caption(page, 1), "A2 [V]");
  CustomGroup({{0, 0}, {1, 0}, {2, 1}, {3, 12}});
  page->FillChannelScales(3);
  EXPECT_EQ(Caption(page, 2), "A4 [V]");

  // Everything in zone 0: the other zones show nothing at all.
  CustomGroup({{0, 0}, {1, 0}});
  page->FillChannelScales(-1);
  for (int z : {1, 2}) {
    SCOPED_TRACE(z);
    EXPECT_FALSE(Shown(At(Zone(page, z), 0)));
    EXPECT_TRUE(Labels(Zone(page, z)).empty());
    EXPECT_EQ(Caption(page, z), "");
  }
  EXPECT_EQ(Caption(page, 0), "A1 [V]");
}

// The range bounds name the recorded channels of 0..5 and the function
// channels (with their flag); inputs 6..203 get no bound label.
TEST_F(TraceScales, RangeBoundsListTheFirstSixInputsAndTheFunctionChannels) {
  StartShell();
  ValidAndShown({0, 5, 6, 19, 204});  // A1, A6, A7, A20 and FA1
  ::Setup.ValidChannels.FunctionChannelsOn = 1;
  Window(5, 5.0f, 10.0f, 0);  // 0 .. 10 V
  Page_Ft* page = ScalesPage(1, 0);
  Panel* layout = PanelAt(El<Panel>(page, "grdMinMaxFt"), 0);
  Panel* max = PanelAt(layout, 0);
  Panel* min = PanelAt(layout, 1);
  ASSERT_TRUE(max && min);
  for (int i = 0; i < 3; i++) {
    EXPECT_TRUE(Shown(At(max, i))) << i;
    EXPECT_TRUE(Shown(At(min, i))) << i;
  }
  EXPECT_FALSE(Shown(At(max, 3)));
  EXPECT_EQ(Text(At(max, 1)).rfind("10", 0), 0u) << Text(At(max, 1));
  EXPECT_EQ(Text(At(min, 1)).rfind("0", 0), 0u) << Text(At(min, 1));
  EXPECT_NE(Text(At(max, 1)).find('V'), std::string::npos);
  EXPECT_EQ(dynamic_cast<TextBlock*>(At(max, 1))->GetForeground(),
            TextBrushFor(ChannelBrushes[5].get(), ChartBackgroundArgb()));
  EXPECT_EQ(dynamic_cast<TextBlock*>(At(min, 2))->GetForeground(),
            TextBrushFor(ChannelBrushes[204].get(), ChartBackgroundArgb()));
}

class TraceNetworkScales : public TraceScales {
 protected:
  // Three entries in use, all shown: 0 and 1 with the same bounds, 2 empty.
  void Entries() {
    ::Setup.NetworkAnalysisMode = 1;
    ::Setup.NetworkSettings.NetworkChannelCount = 3;
    ::Setup.NetworkShownSet = {};
    for (int q = 0; q < 3; q++) {
      ::Setup.EpaParamWords[q] = LiveEpaParamWords[q] = q == 2 ? 8 : 0;
      ChannelSetAdd(::Setup.NetworkShownSet.Set, static_cast<uint8_t>(q));
      QuantityRangeLow[q] = 0.0f;
      QuantityRangeHigh[q] = 100.0f;
      ::Setup.EpaParamMin[q] = 0.0f;
      ::Setup.EpaParamMax[q] = 5000.0f;  // 0 .. 50
    }
    std::memcpy(QuantityUnitTexts[0], "%%", 3);
  }
};

TEST_F(TraceNetworkScales, EntriesOfEqualBoundsShareOneScale) {
  StartShell();
  Page_Ft* page = ScalesPage(1);
  Entries();
  page->ApplyZoneCount();
  page->ShowScaleBounds();
  Panel* zone = Zone(page, 0);
  EXPECT_TRUE(Shown(At(zone, 0)));
  EXPECT_EQ(Stroke(At(zone, 0)), QuantityBrushes[0].get());
  EXPECT_EQ(Labels(zone).front(), "50");
  EXPECT_EQ(Labels(zone).back(), "0");
  // Entry 1's caption beside entry 0's, its own axis and labels collapsed.
  const std::string first = Caption(page, 0, 0), second = Caption(page, 0, 1);
  EXPECT_NE(first, "");
  EXPECT_NE(second, "");
  EXPECT_EQ(first.substr(first.size() - 4), " [%]") << first;
  EXPECT_EQ(dynamic_cast<TextBlock*>(At(zone, 5))->GetForeground(),
            TextBrushFor(QuantityBrushes[1].get(), ChartBackgroundArgb()));
  EXPECT_FALSE(Shown(At(zone, 3)));
  EXPECT_TRUE(Labels(zone, 1).empty());
  // The empty entry is neither placed nor counted.
  EXPECT_EQ(Caption(page, 0, 2), "");

  // Different bounds: two scales, one per zone over two zones.
  ::Setup.EpaParamMax[1] = 10000.0f;
  ::Setup.GridLayout.GridCount = 2;
  page->ApplyZoneCount();
  page->ShowScaleBounds();
  ASSERT_EQ(page->ZoneCount(), 2u);
  EXPECT_EQ(Labels(Zone(page, 0)).front(), "50");
  EXPECT_EQ(Labels(Zone(page, 1)).front(), "100");
  EXPECT_EQ(Caption(page, 0, 1), "");
}

TEST_F(TraceNetworkScales, RangeBoundsOfTheShownEntries) {
  StartShell();
  Page_Ft* page = ScalesPage(1, 0);
  Entries();
  page->ApplyZoneCount();
  page->ShowScaleBounds();
  Panel* layout = PanelAt(El<Panel>(page, "grdMinMaxFt"), 0);
  Panel* max = PanelAt(layout, 0);
  EXPECT_TRUE(Shown(At(max, 0)));
  EXPECT_TRUE(Shown(At(max, 1)));
  EXPECT_FALSE(Shown(At(max, 2)));  // the empty entry
  EXPECT_EQ(dynamic_cast<TextBlock*>(At(max, 1))->GetForeground(),
            TextBrushFor(QuantityBrushes[1].get(), ChartBackgroundArgb()));
}

TEST_F(TraceScales, TwoZonesOfScalesOnTheScreen) {
  StartShell();
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SCOPED_TRACE(int(language));
    SetCurrentLanguage(language);
    ::Setup.ChannelType[2] = 3;
    Window(2, 50.0f, 100.0f, 0);
    Page_Ft* page = TwoZonesShown("Température", 0x0000FF, 0x00FF00);  // red and green
    ASSERT_NE(page, nullptr);
    Advance(100);
    const std::string png =
        QAR_BINARY_DIR "/ui_trace_scales_" + std::string(language == kLangEnglish ? "en" : "fr") + ".png";
    ASSERT_TRUE(VisualHost->SavePng(png));
    const uint32_t* frame = VisualHost->Frame();
    const auto pixel = [&](float x, float y) { return frame[size_t(y) * plat::screen::kWidth + size_t(x)] & 0xFFFFFF; };
    for (auto [z, colour] : {std::pair{0, 0xFF0000u}, std::pair{1, 0x00FF00u}}) {
      SCOPED_TRACE(z);
      const plat::xaml::Rect axis = At(Zone(page, z), 0)->BoundsInRoot();
      ASSERT_GT(axis.height, 50.0f);
      int coloured = 0;
      for (float y = axis.y + 5; y < axis.y + axis.height - 5; y++)
        coloured += pixel(axis.x + axis.width / 2, y) == colour;
      EXPECT_GT(coloured, int(axis.height) - 20);
      const std::string caption = Caption(page, z);
      EXPECT_FALSE(caption.empty());
      EXPECT_NE(caption[0], '?');
      // The caption stands rotated beside the labels, within the zone.
      const plat::xaml::Rect cell = At(Zone(page, z), 2)->BoundsInRoot();
      const float cx = cell.x + cell.width / 2, cy = cell.y + cell.height / 2;
      EXPECT_LT(cx, axis.x);
      EXPECT_GT(cy, axis.y);
      EXPECT_LT(cy, axis.y + axis.height);
      // Drawn in the channel's colour: some pixels of it in the caption's column.
      int lit = 0;
      for (float y = axis.y; y < axis.y + axis.height; y++)
        for (float x = cell.x; x < cell.x + cell.width; x++) lit += Near(pixel(x, y), colour);
      EXPECT_GT(lit, 20);
    }
    EXPECT_EQ(Caption(page, 1), "Température [°C]");
    ShowPage(kPageHome);
    Advance(50);
  }
}

// Channels in dark colours (A1 navy, A3 purple): the axis lines keep the
// colour, the graduations, captions and range bounds read on the chart,
// measured on the drawn frame, in both languages.
TEST_F(TraceScales, ScaleTextsInDarkChannelColoursReadOnTheChart) {
  StartShell();
  for (uint8_t language : {kLangFrench, kLangEnglish}) {
    SCOPED_TRACE(int(language));
    SetCurrentLanguage(language);
    Page_Ft* page = TwoZonesShown("Débit", 0x800000, 0x800080);  // navy and purple, as 0xBBGGRR
    ASSERT_NE(page, nullptr);
    Advance(100);
    const std::string suffix = language == kLangEnglish ? "en" : "fr";
    ASSERT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_trace_scales_dark_" + suffix + ".png"));
    const uint32_t* frame = VisualHost->Frame();
    for (auto [z, colour] : {std::pair{0, 0x000080u}, std::pair{1, 0x800080u}}) {
      SCOPED_TRACE(z);
      const plat::xaml::Rect axis = At(Zone(page, z), 0)->BoundsInRoot();
      EXPECT_EQ(
          frame[size_t(axis.y + axis.height / 2) * plat::screen::kWidth + size_t(axis.x + axis.width / 2)] & 0xFFFFFF,
          colour);
      Panel* labels = PanelAt(Zone(page, z), 1);
      ASSERT_NE(labels, nullptr);
      for (size_t j = 0; j < labels->Children().Count(); j++) {
        if (!Shown(At(labels, int(j)))) continue;
        const qar_test::TextReading r = qar_test::ReadText(frame, At(labels, int(j))->BoundsInRoot());
        EXPECT_GE(r.contrast, kLeastTextContrast) << Text(At(labels, int(j))) << " in " << std::hex << r.text;
      }
    }
    // The range bounds instead of the scales, the page shown again with them.
    page = ScalesPage(2, 0);
    ASSERT_NE(page, nullptr);
    Advance(100);
    ASSERT_TRUE(VisualHost->SavePng(QAR_BINARY_DIR "/ui_trace_bounds_dark_" + suffix + ".png"));
    frame = VisualHost->Frame();
    Panel* layout = PanelAt(El<Panel>(page, "grdMinMaxFt"), int(page->ZoneCount()) - 1);
    int read = 0;
    for (int g : {0, 1, 2, 3}) {
      Panel* bounds = PanelAt(layout, g);
      for (size_t k = 0; bounds && k < bounds->Children().Count(); k++) {
        if (!Shown(At(bounds, int(k))) || Text(At(bounds, int(k))).empty()) continue;
        const qar_test::TextReading r = qar_test::ReadText(frame, At(bounds, int(k))->BoundsInRoot());
        EXPECT_GE(r.contrast, kLeastTextContrast) << Text(At(bounds, int(k)));
        read++;
      }
    }
    EXPECT_EQ(read, 8);  // the upper and lower bound of each of the four channels
    ShowPage(kPageHome);
    Advance(50);
  }
}

// The bounds switched on while the page is shown, with the Y scales or the
// range bounds over one to ten zones: the frame drawn in parts then is the
// frame drawn whole (the scale captions cover no more than their zones).
TEST_F(TraceScales, SwitchingTheBoundsOnRedrawsTheFrameAsItIsDrawnWhole) {
  StartShell();
  ValidAndShown({0, 1, 2, 3, 4, 5, 6, 7});
  struct Row {
    uint32_t zones;
    uint8_t multiple;
  } rows[] = {{1, 1}, {2, 1}, {5, 1}, {10, 1}, {2, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.zones) + (r.multiple ? " zones of scales" : " zones of bounds"));
    ::Setup.ParameterTablesShown = 0;
    ::Setup.ScaleLabelsShown = r.multiple;
    ::Setup.GridLayout.GridCount = static_cast<uint8_t>(r.zones);
    Page_Ft* page = Show();
    ASSERT_NE(page, nullptr);
    Advance(100);
    VisualHost->Frame();
    ::Setup.ParameterTablesShown = 1;  // what the screen options do on the page
    page->ShowScaleBounds();
    std::vector<uint32_t> parts, whole;
    ASSERT_TRUE(VisualHost->CaptureFrame(&parts));
    ASSERT_NE(VisualHost->LastFrameAreas().size(), 0u);
    plat::xaml::NoteRenderChange();  // the next frame drawn whole
    ASSERT_TRUE(VisualHost->CaptureFrame(&whole));
    size_t differ = 0, first = 0;
    for (size_t i = 0; i < whole.size(); i++)
      if (whole[i] != parts[i] && differ++ == 0) first = i;
    EXPECT_EQ(differ, 0u) << "first at (" << first % plat::screen::kWidth << ", " << first / plat::screen::kWidth
                          << ")";
  }
}

TEST_F(TraceNetworkScales, AnEntryCountAboveFourteenIsReadAsFourteen) {
  StartShell();
  Page_Ft* page = ScalesPage(1);
  Entries();
  // An image with all 61 entries in use and shown: fourteen scales at most,
  // one colour and one done flag each.
  ::Setup.NetworkSettings.NetworkChannelCount = 61;
  for (int q = 0; q < 61; q++) {
    ::Setup.EpaParamWords[q] = LiveEpaParamWords[q] = 0;
    ChannelSetAdd(::Setup.NetworkShownSet.Set, static_cast<uint8_t>(q));
    QuantityRangeLow[q] = 0.0f;
    QuantityRangeHigh[q] = 100.0f;
    ::Setup.EpaParamMin[q] = 0.0f;
    ::Setup.EpaParamMax[q] = static_cast<float>(100 * (q + 1));  // no two alike
  }
  page->ApplyZoneCount();
  for (uint8_t multiple : {0, 1}) {
    ::Setup.ScaleLabelsShown = multiple;
    page->ShowScaleBounds();
  }
  // One zone of 61 shown entries: the first slot holds entry 0's scale only.
  EXPECT_NE(Caption(page, 0, 0), "");
  EXPECT_EQ(Labels(Zone(page, 0)).front(), "1");
}

TEST(ZoneList, ComparesAsSixteenBitValues) {
  int16_t list[kZoneListSize];
  for (int16_t& e : list) e = -1;
  list[0] = 7;
  list[1] = 200;
  EXPECT_EQ(ZoneListHasChannel(list, 200, 0), 1);
  EXPECT_EQ(ZoneListHasChannel(list, 7 + 65536, 0), 1);
  EXPECT_EQ(ZoneListHasChannel(list, 8, 0), 0);
}

}  // namespace
