// Stand-in for what the XY page offers the main-window messages until it is
// built (the page class itself is minimal: page_xy.cpp).
#include <atomic>

#include "core/call_trace.h"
#include "ui/trace/trace_page.h"

std::atomic<Page_XY*> ShownXyPage = nullptr;

void ShowXyComputingMessage() { NoteSeamCall("ShowXyComputingMessage"); }
