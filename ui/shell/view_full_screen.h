// The full-screen state of the view pages.
#pragma once
#include <atomic>
#include <cstdint>

// 1 while the view pages (the trace pages, the power view) hide their status
// bar and show a transparent exit key over the page; not saved. Written by
// their full-screen keys and exit keys, the power view's screen popup and the
// remote screen command; read by the pages at load (page_navigation.cpp).
extern std::atomic<uint8_t> ViewFullScreen;
