// The display page the memory is shown on, in each network mode and graph
// type: the XY page for graph 1 outside the network analysis, else the
// time-domain page.
#pragma once
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>

#include "core/setup_block.h"
#include "recording/recording_services.h"
#include "ui/shell/user_control_classes.h"

namespace qar_test {

// For each case, with the memory output view off: `show` shows the memory
// from the key under test and checks it reached `page`. A fatal failure
// ends the cases.
inline void ForEachMemoryDisplayPage(const std::function<void(uint32_t page)>& show) {
  struct Case {
    uint8_t network, graph;
    uint32_t page;
  };
  const Case cases[] = {{0, 0, kPageFt}, {0, 1, kPageXY}, {0, 2, kPageFt}, {1, 1, kPageFt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.graph));
    ::Setup.NetworkAnalysisMode = c.network;
    ::Setup.GraphType = c.graph;
    MemoryOutputActive = 0;
    show(c.page);
    if (::testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace qar_test
