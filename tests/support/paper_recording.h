// The engine with a printer, and the direct recordings on paper the printer
// tests start: the options, the setup, and the dots read back from a strip.
#pragma once
#include <algorithm>
#include <initializer_list>
#include <string>

#include "acquisition/scan_plan.h"
#include "core/channel_set.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "platform/hw/printer.h"
#include "support/engine_harness.h"

namespace qar_test {

// The frames on, a printer fitted (unless printer is false) and the inputs
// given in the hardware file's words.
inline EngineOptions WithPrinter(const std::string& inputs = "", bool printer = true) {
  EngineOptions o;
  o.frames = true;
  o.hardware_file = std::string(printer ? "printer = present\n" : "") + inputs;
  return o;
}

// A direct recording past the setup check (memory mode 0), started at once,
// the channels `measured` measured every millisecond (the shortest
// conversion), A1 alone valid, in the first of two paper bands, 25 mm/s.
inline void PrepareDirectRecording(std::initializer_list<uint8_t> measured = {0}) {
  ::Setup.ValidChannels = {};
  ChannelSetAdd(::Setup.ValidChannels.Set, 0);
  for (uint8_t ch : measured) ::Setup.ChannelSamplePeriod[ch] = 7;
  ComputeModuleScanPlan();
  ::Setup.MemoryMode = 0;
  ::Setup.SaveToFileOn = 0;
  ::Setup.DirectPlotOn = 0;
  ::Setup.ChartBoundaryOn = 0;
  ::Setup.StartCondition.Mode = 3;
  ::Setup.StopCondition.Mode = 0;
  ::Setup.PaperSpeedIndex = 15;
  Prefs.PrintCursors = 0;
  ::Setup.GridLayout.GridCount = 2;
  for (int ch = 0; ch < 244; ++ch) ::Setup.GridLayout.ChannelGrid[ch] = ch == 0 ? 1 : 2;
}

// The black dots of a strip in rows [y0, y1) and dots [x0, x1).
inline int DotsIn(const plat::hw::PrinterStripImage& p, int y0, int y1, int x0, int x1) {
  int n = 0;
  for (int y = std::max(y0, 0); y < y1 && y < p.height; ++y)
    for (int x = x0; x < x1; ++x) n += p.Black(x, y);
  return n;
}

}  // namespace qar_test
