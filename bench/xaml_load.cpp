// Instantiation of a 500-element layout (the size of the time-domain page).
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/xaml/application.h"
#include "platform/xaml/layout_manager.h"

namespace {

using namespace plat::xaml;

// Writes a page of about 500 elements as XAML text into a temporary folder, registers it with the
// application and times its creation, alone and followed by a layout pass. MakeResources generates
// the file, LoadBenchApp resets the shared Application and points it at the folder, and both
// benchmarks then create the page by name in their loops. The folder stays until the loop is over,
// when the benchmark removes it.
std::string MakeResources() {
  char tmpl[] = "/tmp/qar-bench-XXXXXX";
  std::string dir = ::mkdtemp(tmpl);
  std::filesystem::create_directories(dir + "/layouts");
  std::ostringstream x;
  x << "<UserControl xmlns=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\"\n"
       "  xmlns:x=\"http://schemas.microsoft.com/winfx/2006/xaml\" Width=\"1024\" Height=\"600\">\n"
       "<Grid x:Name=\"grdRoot\" Background=\"#FF202020\">\n"
       "<Grid.ColumnDefinitions><ColumnDefinition Width=\"263\"/><ColumnDefinition Width=\"*\"/>"
       "<ColumnDefinition Width=\"185\"/></Grid.ColumnDefinitions>\n";
  // Running count of elements, starting with the UserControl and the root grid. The legend adds 12
  // * (3 + 2 * 6) = 180, the next two panels 2, the zones 10 * 15 = 150 and the toolbar's panel 1,
  // which makes 335; the last loop adds 165 buttons to reach 500. Text added here needs its share
  // in n.
  int n = 2;
  // A legend of 12 rows of two cells, each a grid with a rectangle, three
  // texts and a button; a toolbar of buttons; a chart of zone grids with
  // captions.
  x << "<StackPanel Grid.Column=\"0\">\n";
  for (int r = 0; r < 12; r++) {
    x << "<Grid x:Name=\"grdRow_" << r
      << "\" Height=\"40\"><Grid.ColumnDefinitions><ColumnDefinition/>"
         "<ColumnDefinition/></Grid.ColumnDefinitions>\n";
    n += 3;
    for (int c = 0; c < 2; c++) {
      x << "<Grid x:Name=\"grdCell_" << r << "_" << c << "\" Grid.Column=\"" << c << "\">"
        << "<Rectangle Fill=\"#FF3C9FFF\" Width=\"6\" HorizontalAlignment=\"Left\"/>"
        << "<TextBlock Text=\"A" << r * 2 + c + 1 << "\" FontSize=\"14\" Margin=\"8,0,0,0\"/>"
        << "<TextBlock Text=\"12.345 V\" FontSize=\"16\" HorizontalAlignment=\"Right\"/>"
        << "<TextBlock Text=\"name\" FontSize=\"10\" VerticalAlignment=\"Bottom\" Margin=\"8,0,0,0\"/>"
        << "<Button x:Name=\"btnCell_" << r << "_" << c << "\" Background=\"Transparent\"/></Grid>\n";
      n += 6;
    }
    x << "</Grid>\n";
  }
  x << "</StackPanel>\n<Grid Grid.Column=\"1\">\n";
  n += 2;
  for (int z = 0; z < 10; z++) {
    // A collapsed zone and its texts are still created, but take no room in the layout.
    x << "<Grid x:Name=\"grdZone_" << z << "\" Visibility=\"Collapsed\">";
    n++;
    for (int k = 0; k < 14; k++) {
      x << "<TextBlock x:Name=\"txtZone_" << z << "_" << k << "\" Text=\"" << k << "0.0\" FontSize=\"11\"/>";
      n++;
    }
    x << "</Grid>\n";
  }
  x << "</Grid>\n<StackPanel Grid.Column=\"2\">\n";
  n++;
  while (n < 500) {
    x << "<Button x:Name=\"btnTool_" << n << "\" Content=\"Tool\" Height=\"20\" FontSize=\"12\"/>\n";
    n++;
  }
  x << "</StackPanel>\n</Grid>\n</UserControl>\n";
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // folder is returned.
  std::ofstream(dir + "/layouts/116_BenchPage.xaml") << x.str();
  return dir;
}

// A fresh application with the page's resources; their folder is returned.
std::string LoadBenchApp() {
  const std::string dir = MakeResources();
  auto& app = Application::Instance();
  app.Reset();
  app.AddResourceModule(dir);
  // The name and the number match the file name 116_BenchPage.xaml written by MakeResources;
  // change them together.
  app.RegisterUserControl("BenchPage", 116, [] { return UserControl::Create(); });
  return dir;
}

void BM_InstantiatePage(benchmark::State& state) {
  const std::string dir = LoadBenchApp();
  auto& app = Application::Instance();
  Ref<UserControl> warm;
  // One creation outside the timed loop shows that the page loads at all and keeps the cost of the
  // first load out of the figure.
  if (Failed(app.CreateObject("BenchPage", &warm))) {
    state.SkipWithError(app.LastError().c_str());
    return;
  }
  for (auto _ : state) {
    Ref<UserControl> page;
    app.CreateObject("BenchPage", &page);
    benchmark::DoNotOptimize(page.get());
  }
  // A fixed figure, not a measured one: it repeats the limit of n in MakeResources.
  state.counters["elements"] = 500;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_InstantiatePage)->Unit(benchmark::kMillisecond);

void BM_InstantiateAndLayOutPage(benchmark::State& state) {
  const std::string dir = LoadBenchApp();
  auto& app = Application::Instance();
  // Creation is timed here too, so the layout's share is roughly the difference from
  // BM_InstantiatePage.
  for (auto _ : state) {
    Ref<UserControl> page;
    app.CreateObject("BenchPage", &page);
    UpdateLayout(page.get(), Size{1024, 600});
    page->SetLiveRoot(false);
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_InstantiateAndLayOutPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
