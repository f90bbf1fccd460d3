// What the status bar and the home page use of their neighbours: the trace
// page's template editor flag and channel zoom marks, the chart's graduated
// time axis (FrameDrawMode), the replay's redraw hold (ReplayViewComplete:
// while it is 1 the replay is not redrawn) and the view window the range mark
// shows (Prefs.ZoomStart, Prefs.ZoomLength in RecordLength units), and the
// power-analysis recording page's energy flag.
#pragma once
#include "acquisition/recorder_state.h"    // FrameDrawMode, RecordLoaded
#include "acquisition/replay_window.h"     // ReplayViewComplete
#include "core/prefs_block.h"              // ZoomStart, ZoomLength
#include "core/startup.h"                  // RecordLength
#include "ui/analysis/page_trigger_epa.h"  // EnergyParamShown
#include "ui/trace/channel_zoom.h"         // ChannelZoomSaved
#include "ui/trace/trace_page.h"           // TemplateEditMode
