/*
 * Holds one paper start-wait flag, which a remote trigger clears.
 */
#include "chart/paper_path.h"
#include "core/call_trace.h"
#include "core/setup_block.h"
#include "remote/plot_services.h"

uint8_t PaperWaitsForStart = 0;

void TriggerFromRemote() { PaperWaitsForStart = 0; }
