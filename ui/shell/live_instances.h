// The live-instance references: one global reference per class whose live
// object window timers, main-window messages or other pages must reach,
// assigned by the class's own set-up and cleared by every page change
// (ReleasePages, in this order). The trace pages keep theirs in
// ui/trace/trace_page.h (ShownTracePage, ShownXyPage).
#pragma once
#include "platform/xaml/user_control.h"

using UserControlRef = plat::xaml::Ref<plat::xaml::UserControl>;

extern UserControlRef DmmPage;                    // Page_DMM810
extern UserControlRef PageDmmInstance;            // Page_DMM
extern UserControlRef StatusControl;              // Status: the status bar that loaded last
extern UserControlRef BargraphInstance;           // Bargraph
extern UserControlRef BargraphDmm10Instance;      // BargraphDMM10Channels
extern UserControlRef BargraphDmmInstance;        // BargraphDMM
extern UserControlRef ConfigPageInstance;         // Page_Config
extern UserControlRef CoverPage;                  // Page_Garde
extern UserControlRef ChannelPageInstance;        // Page_VoieAnalogique
extern UserControlRef BargraphEpaInstance;        // BargraphEPA
extern UserControlRef CalibrationWindowInstance;  // Wnd_Etalonnage
extern UserControlRef AdjustWindowInstance;       // Wnd_Reglage
extern UserControlRef TimeWindowInstance;         // Wnd_Time
extern UserControlRef ActivePowerView;            // Page_VisualisationEPA
extern plat::xaml::UserControl* DamierPage;       // Page_Damier (a plain pointer)

class Page_Ft;
class Page_XY;

// Clears them all in the order of the page change (the trace page's last).
void ClearLiveInstances();
