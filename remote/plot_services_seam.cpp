#include "chart/paper_path.h"
#include "core/call_trace.h"
#include "core/setup_block.h"
#include "remote/plot_services.h"

uint8_t PaperWaitsForStart = 0;

int32_t ResetXyFormat() {
  constexpr int32_t kFormats[] = {100, 200, 250};
  return kFormats[Setup.XyFormat < 3 ? Setup.XyFormat : 0];
}

void TriggerFromRemote() { PaperWaitsForStart = 0; }
