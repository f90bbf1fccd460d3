/*
 * Defines the live-instance globals and the one routine that empties them. The counted references
 * sit in a table walked by address, so the clearing order is the table's order; the plain pointers
 * are only set to null, which releases nothing.
 */
#include "ui/shell/live_instances.h"

#include <iterator>
#include <type_traits>

#include "ui/trace/trace_page.h"

UserControlRef DmmPage;
UserControlRef PageDmmInstance;
UserControlRef StatusControl;
UserControlRef BargraphInstance;
UserControlRef BargraphDmm10Instance;
UserControlRef BargraphDmmInstance;
UserControlRef ConfigPageInstance;
UserControlRef CoverPage;
UserControlRef ChannelPageInstance;
UserControlRef BargraphEpaInstance;
UserControlRef CalibrationWindowInstance;
UserControlRef AdjustWindowInstance;
UserControlRef TimeWindowInstance;
UserControlRef ActivePowerView;
plat::xaml::UserControl* DamierPage = nullptr;

namespace {

// The counted references, in the order the page change clears them (the XY
// page's comes between the configuration page's and the cover page's).
UserControlRef* const kCounted[] = {
    &DmmPage,
    &PageDmmInstance,
    &StatusControl,
    &BargraphInstance,
    &BargraphDmm10Instance,
    &BargraphDmmInstance,
    &ConfigPageInstance,
    &CoverPage,
    &ChannelPageInstance,
    &BargraphEpaInstance,
    &CalibrationWindowInstance,
    &AdjustWindowInstance,
    &TimeWindowInstance,
    &ActivePowerView,
};

}  // namespace

void ClearLiveInstances() {
  for (size_t i = 0; i < std::size(kCounted); i++) {
    kCounted[i]->reset();
    // Matched by address, not by index, so entries added to the table do not move the XY page's
    // place right after the configuration page.
    if (kCounted[i] == &ConfigPageInstance) ShownXyPage = nullptr;
  }
  DamierPage = nullptr;
  ShownTracePage = nullptr;
}
