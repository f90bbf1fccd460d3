// Rendering a full page of about 500 elements, and a frame where only one
// text changed.
#include <benchmark/benchmark.h>
#include <memory>
#include <string>

#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/rectangle.h"
#include "platform/xaml/stack_panel.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/visual_host.h"

namespace {

using namespace plat::xaml;

// Builds a page of about 500 elements in code, shows it on a headless host and times Frame in two
// cases: the whole page invalidated, or one text replaced. BenchPage keeps the root and the text
// that changes, ShowHeadless puts the root on a host, and each benchmark alters the page before
// every frame so that there is something to draw. U widens the labels character by character,
// which suits the ASCII texts used here.
std::u16string U(const std::string& s) { return std::u16string(s.begin(), s.end()); }

// The constructor counts in n, from 2: the legend adds 12 * (1 + 2 * 6) = 156 and the zones 10 *
// 15 = 150, which makes 308, and 192 tool buttons fill up to 500. The chart grid and the tool
// panel are not counted, so the tree holds 502 elements, column and row definitions aside.
struct BenchPage {
  Ref<Grid> root = Grid::Create();
  Ref<TextBlock> changing;
  BenchPage() {
    root->SetBackground(SolidColorBrush::Create(Color(0xFF202020)).get());
    // A width of 0 stands for the star column, which takes what the two fixed ones leave.
    for (float w : {263.0f, 0.0f, 185.0f})
      root->ColumnDefinitions().Add(ColumnDefinition::Create(w > 0 ? GridLength::Pixels(w) : GridLength::Star()).get());
    Ref<StackPanel> legend = StackPanel::Create();
    Ref<Brush> cell_bg = SolidColorBrush::Create(Color(0xFF303840));
    Ref<Brush> white = SolidColorBrush::Create(Color(0xFFFFFFFF));
    int n = 2;
    for (int r = 0; r < 12; r++) {
      Ref<Grid> row = Grid::Create();
      row->SetHeight(44);
      row->ColumnDefinitions().Add(ColumnDefinition::Create().get());
      row->ColumnDefinitions().Add(ColumnDefinition::Create().get());
      for (int c = 0; c < 2; c++) {
        Ref<Grid> cell = Grid::Create();
        cell->SetGridColumn(c);
        cell->SetBackground(cell_bg.get());
        cell->SetMargin(Thickness(1));
        Ref<Rectangle> mark = Rectangle::Create();
        mark->SetWidth(6);
        mark->SetHorizontalAlignment(HorizontalAlignment::Left);
        mark->SetFill(SolidColorBrush::Create(Color(0xFF3C9FFF)).get());
        cell->Children().Add(mark.get());
        // Three texts 13 units apart: the value in the middle at size 16, the channel label above
        // and below it at size 11.
        for (int t = 0; t < 3; t++) {
          Ref<TextBlock> tb = TextBlock::Create();
          tb->SetText(t == 1 ? U("12.345 V") : U("A" + std::to_string(r * 2 + c + 1)));
          tb->SetFontSize(t == 1 ? 16 : 11);
          tb->SetForeground(white.get());
          tb->SetMargin(Thickness(10, float(t * 13), 0, 0));
          cell->Children().Add(tb.get());
          // Keeps the first text created, the upper label "A1" of the first cell. The reference
          // shares the element in the tree, so setting its text later alters the shown page.
          if (!changing) changing = tb;
        }
        Ref<Button> b = Button::Create();
        // Added last, the button lies over the mark and the texts of its cell; with an alpha of 0
        // its background lets them show through.
        b->SetBackground(SolidColorBrush::Create(Color(0x00000000)).get());
        cell->Children().Add(b.get());
        row->Children().Add(cell.get());
        n += 6;
      }
      legend->Children().Add(row.get());
      n++;
    }
    root->Children().Add(legend.get());
    Ref<Grid> chart = Grid::Create();
    chart->SetGridColumn(1);
    for (int z = 0; z < 10; z++) {
      chart->RowDefinitions().Add(RowDefinition::Create().get());
      Ref<Grid> zone = Grid::Create();
      zone->SetGridRow(z);
      for (int k = 0; k < 14; k++) {
        Ref<TextBlock> tb = TextBlock::Create();
        tb->SetText(U(std::to_string(k * 10) + ".0"));
        tb->SetFontSize(10);
        tb->SetForeground(white.get());
        tb->SetMargin(Thickness(float(k * 40), 0, 0, 0));
        zone->Children().Add(tb.get());
        n++;
      }
      chart->Children().Add(zone.get());
      n++;
    }
    root->Children().Add(chart.get());
    Ref<StackPanel> tools = StackPanel::Create();
    tools->SetGridColumn(2);
    while (n < 500) {
      Ref<Button> b = Button::Create();
      b->SetContentText(u"Tool");
      b->SetHeight(18);
      b->SetFontSize(12);
      b->SetBackground(cell_bg.get());
      b->SetForeground(white.get());
      tools->Children().Add(b.get());
      n++;
    }
    root->Children().Add(tools.get());
  }
};

// A headless host showing the page.
std::unique_ptr<VisualHost> ShowHeadless(const BenchPage& page) {
  HostParams p;
  p.mode = plat::screen::Mode::Headless;
  std::unique_ptr<VisualHost> host;
  VisualHost::Create(page.root.get(), p, &host);
  host->Show();
  return host;
}

void BM_RenderFullPage(benchmark::State& state) {
  BenchPage page;
  // Declared after the page, the host is destroyed before it, while the root still exists.
  std::unique_ptr<VisualHost> host = ShowHeadless(page);
  for (auto _ : state) {
    // Without this the page would be unchanged since the last frame, and the loop would not time a
    // full drawing.
    page.root->InvalidateVisual();
    benchmark::DoNotOptimize(host->Frame());
  }
}
BENCHMARK(BM_RenderFullPage)->Unit(benchmark::kMillisecond);

void BM_RenderOneTextChanged(benchmark::State& state) {
  BenchPage page;
  std::unique_ptr<VisualHost> host = ShowHeadless(page);
  int i = 0;
  for (auto _ : state) {
    // The two texts alternate, starting with "12.346 V", so every pass sets a text that differs
    // from the one shown.
    page.changing->SetText(i++ % 2 ? u"12.345 V" : u"12.346 V");
    benchmark::DoNotOptimize(host->Frame());
  }
}
BENCHMARK(BM_RenderOneTextChanged)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
