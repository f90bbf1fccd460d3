// The trace display pages: what the main-window messages call.
#pragma once
#include <atomic>
#include <cstdint>

// The time-domain trace page (pages 10 and 17).
#include "ui/shell/app_shell.h"  // TraceDisplayMode
#include "ui/trace/page_ft.h"
// The XY page (page 9).
class Page_XY;

// The trace page and the XY page while they are shown, else null (the
// pages' object pointers; qualified names, as the classes take the plain ones).
extern std::atomic<Page_Ft*> ShownTracePage;
extern std::atomic<Page_XY*> ShownXyPage;

// "Calcul en cours" in the trace page's measurement panel and on the XY page.
void ShowComputingMessage();
void ShowXyComputingMessage();
void UpdateMeasurementPanel();
