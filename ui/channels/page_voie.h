// The analog channel table (page kPageVoie): ten channels a page, with the
// page shown kept between visits.
#pragma once
#include <cstdint>

#include "ui/channels/current_channel.h"

// The page of the table: rows show channels 10 x ChannelTablePage + 0..9.
// 0..19 the inputs (two pages per module of 20), 20 the special inputs
// K1..K4. Recomputed from CurrentChannel at every load; paging changes it.
extern uint32_t ChannelTablePage;
// Back to the first channel and the table's first page, as at power-on.
void ResetChannelTableState();
constexpr uint32_t kSpecialInputTablePage = 20;
constexpr int kChannelTableRows = 10;
