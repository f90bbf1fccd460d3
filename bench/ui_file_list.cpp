// The file window's list of a recording folder of 9,999 record files: the
// folder enumerated, the files put newest first and the first frame that
// shows the list drawn (aim under 100 ms).
#include <unistd.h>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/time.h>

#include "headless_shell.h"
#include "platform/os/window.h"
#include "platform/xaml/visual_host.h"
#include "ui/shell/app.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/user_control_classes.h"
#include "ui/system/wnd_fichier.h"

namespace {

constexpr int kRecordFiles = 9999;

// The user interface on a headless host whose SD card holds the recording
// folder; the file window open on it.
class Shell : public bench_support::HeadlessHost {
 public:
  Shell() {
    const std::string folder = dir() + "/sdcard/FolderREC";
    std::filesystem::create_directories(folder);
    for (int i = 1; i <= kRecordFiles; i++) {
      char name[64];
      std::snprintf(name, sizeof name, "%s/File_Record_%04d.rec", folder.c_str(), i);
      std::ofstream(name) << "record";
      // A few files share a time, the others are a minute apart, not in name order.
      const time_t when = 1767225600 + (i * 7919 % kRecordFiles) / 3 * 60;
      const timeval tv[2] = {{when, 0}, {when, 0}};
      ::utimes(name, tv);
    }
    ok_ = CreateApp(nullptr) == kHrOk && StartAppHost() == kHrOk && ShowPage(kPageHome) == kHrOk &&
          OpenWindow(kWndFichier) == kHrOk;
    plat::RunLoopFor(20);  // the opening fade; the window loads its lists
    Pump();
  }
};

void BM_ListRecordFolder(benchmark::State& state) {
  static Shell shell;
  if (!shell.ok()) {
    state.SkipWithError("the file window did not open");
    return;
  }
  const std::u16string pattern = u"\\SD card\\FolderREC\\*";
  for (auto _ : state) {
    FillFileList(pattern.c_str(), uint32_t(pattern.size()));
    benchmark::DoNotOptimize(VisualHost->Frame());
  }
  state.counters["files"] = double(CountFiles(pattern.c_str()));
}
BENCHMARK(BM_ListRecordFolder)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
