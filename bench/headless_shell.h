// The user interface of the benchmarks of pages: a headless host in virtual
// time on a fresh data root and, for most of them, every channel of the first
// module group acquired with names, scales and words.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "acquisition/channel_scales.h"
#include "acquisition/frame_input.h"
#include "acquisition/value_arrays.h"
#include "bench/bench_setup.h"
#include "core/channel_groups.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "platform/hw/instrument.h"
#include "platform/os/clock.h"
#include "platform/os/data_root.h"
#include "platform/os/window.h"
#include "ui/shell/app.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/shared_xaml_objects.h"

namespace bench_support {

// A headless host in virtual time on a fresh data root (removed at the end),
// the simulated instrument configured with its defaults.
class HeadlessHost {
 public:
  HeadlessHost() {
    char tmpl[] = "/tmp/qar-bench-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
    RequireSetUp(plat::InitDataRoot(dir_, false), "the data root");
    plat::UseVirtualClock(1000);
    std::string error;
    RequireSetUp(plat::hw::ConfigureFromText("", {}, &error), "the instrument");
    plat::hw::SetPowerOffHandler([] {});
  }
  ~HeadlessHost() {
    plat::UseRealClock();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  HeadlessHost(const HeadlessHost&) = delete;
  HeadlessHost& operator=(const HeadlessHost&) = delete;
  bool ok() const { return ok_; }
  const std::string& dir() const { return dir_; }
  static void Pump() {
    for (int i = 0; i < 50 && plat::PumpMessages() > 0; i++) {}
  }

 protected:
  bool ok_ = false;

 private:
  std::string dir_;
};

// The user interface on a headless host; every channel of the first module
// group acquired.
class Shell : public HeadlessHost {
 public:
  Shell() {
    std::memset(&Setup, 0, sizeof Setup);
    ChannelSelection& s = Setup.ValidChannels;
    s.FunctionChannelsOn = 1;
    for (int c = 0; c < 20; c++) ChannelSetAdd(s.Set, uint8_t(c));
    for (int c = 204; c < 208; c++) ChannelSetAdd(s.Set, uint8_t(c));
    for (int c = 0; c < kInputChannelCount; c++) {
      FormatBoundedText(Setup.ChannelNames[c], sizeof Setup.ChannelNames[c], "Channel %s", ChannelLabels[c]);
      ChannelMinTable[c] = 0.0f;
      ChannelMaxTable[c] = 10.0f;
      ChannelWordGain[c] = 10.0f / 65536.0f;
      RawChannelWords[c] = uint16_t(1000 * (c + 1));
      ChannelDisplayWords[c] = RawChannelWords[c];
    }
    BuildDefaultGroups(false, 2);
    ok_ = CreateApp(nullptr) == kHrOk && StartAppHost() == kHrOk;
    CreateSharedXamlObjects();
    ApplyPaletteBrushes();
    Pump();
  }
};

inline Shell& TheShell() {
  static Shell shell;
  return shell;
}

}  // namespace bench_support
