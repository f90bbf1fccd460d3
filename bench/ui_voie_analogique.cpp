// The single-channel page: one tick of its 330 ms refresh (the live value of
// an acquired channel; aim under 0.2 ms).
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "acquisition/value_arrays.h"
#include "bench/bench_setup.h"
#include "core/channel_set.h"
#include "core/setup_block.h"
#include "core/setup_rules.h"
#include "platform/hw/instrument.h"
#include "platform/os/clock.h"
#include "platform/os/data_root.h"
#include "platform/os/window.h"
#include "ui/channels/current_channel.h"
#include "ui/channels/page_voie_analogique.h"
#include "ui/shell/app.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/live_instances.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/user_control_classes.h"

namespace {

// The user interface on a headless host, in virtual time, on a fresh data
// root, showing the page of A1 (acquired); made once, since the library runs
// the benchmark several times.
bool ShowChannelPage() {
  static const bool shown = [] {
    char tmpl[] = "/tmp/qar-bench-XXXXXX";
    static const std::string dir = ::mkdtemp(tmpl);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(dir, ec);
    });
    RequireSetUp(plat::InitDataRoot(dir, false), "the data root");
    plat::UseVirtualClock(1000);
    std::string error;
    RequireSetUp(plat::hw::ConfigureFromText("", {}, &error), "the instrument");
    plat::hw::SetPowerOffHandler([] {});
    InitSetupDefaults();
    ChannelSetAdd(Setup.ValidChannels.Set, 0);
    ChannelDisplayWords[0] = 40000;
    if (CreateApp(nullptr) != kHrOk || StartAppHost() != kHrOk) return false;
    CreateSharedXamlObjects();
    ApplyPaletteBrushes();
    CurrentChannel = 0;
    if (ShowPage(kPageVoieAnalogique) != kHrOk) return false;
    for (int i = 0; i < 50 && plat::PumpMessages() > 0; i++) {}
    return bool(ChannelPageInstance);
  }();
  return shown;
}

void BM_ChannelPageRefreshTick(benchmark::State& state) {
  if (!ShowChannelPage()) {
    state.SkipWithError("the single-channel page did not show");
    return;
  }
  for (auto _ : state) VoieAnalogiqueRefreshTick();
  if (!ChannelPageInstance) state.SkipWithError("the tick released the page: it did not refresh it");
}
BENCHMARK(BM_ChannelPageRefreshTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
