// The cursor lines of the trace pages (the time-domain page's and the XY
// page's): the line a touch moves is drawn solid, the other dashed.
#pragma once

namespace plat::xaml {
class Polyline;
}  // namespace plat::xaml

// The dash pattern of a cursor line: solid for the cursor a touch moves.
void SetCursorDashes(plat::xaml::Polyline* line, bool solid);
