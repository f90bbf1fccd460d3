// What the other pages use of the main menu (Page_Home, ui/shell/page_home.cpp).
#pragma once
#include <cstdint>

// The display page of the record view: in the memory output view the record
// view is on and the template editor off; the XY page for the XY display
// mode, else the time-domain page. The result of the page change.
int32_t ShowDisplayPage();
