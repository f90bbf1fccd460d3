// Page navigation: one full-screen page at a time in the cover page's grid
// "grdPgGarde". ShowPage (app_shell.h) is the only way to change the page.
#pragma once
#include <cstdint>

#include "platform/xaml/panel.h"
#include "ui/shell/hresult.h"

// 1 while the time-domain page runs as kPageFtSecondMode.
extern uint8_t TracePageSecondMode;

// The class of a page id of the catalogue, or null.
const char* PageClassOf(uint32_t page_id);

// The release of the previous page: stops the page timers,
// clears the live-instance references and detaches the trace surface's
// pixels. The status bar's Stop key runs it too.
void ReleasePages();
// Adds the page to the page grid's children; E_FAIL for a null page.
HRESULT AddPageToGrid(plat::xaml::UIElement* page, plat::xaml::UIElementCollection& children);

// Forgets the page state (tests).
void ResetPageNavigation();
