// The redraw request of the trace pages' surface, for the chart's
// presentation (called under TraceSurfaceLock).
#include "ui/shell/app_shell.h"
#include "ui/shell/shared_xaml_objects.h"

void InvalidateTraceSurface() {
  if (TraceSurface) TraceSurface->Invalidate();
}
