// The trace pages' surface: its redraw request, for the chart's presentation
// (called under TraceSurfaceLock), and its attachment to a page's image.
#include <algorithm>

#include "chart/chart_buffers.h"
#include "core/engine_locks.h"
#include "platform/xaml/image.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/shared_xaml_objects.h"

void InvalidateTraceSurface() {
  if (TraceSurface) TraceSurface->Invalidate();
}

void InvalidateTraceSurfaceRows(uint32_t first, uint32_t count, uint32_t columns) {
  if (!TraceSurface) return;
  const float width = std::min(float(columns), float(TraceSurface->PixelWidth()));
  TraceSurface->Invalidate(plat::xaml::Rect{0, float(first), width, float(count)});
}

void BeginTraceSurfaceWrite() {
  if (TraceSurface) TraceSurface->Lock();
}

void EndTraceSurfaceWrite() {
  if (TraceSurface) TraceSurface->Unlock();
}

TraceSurfaceState CurrentTraceSurfaceState() {
  if (!TraceSurface) return TraceSurfaceState{};
  return TraceSurfaceState{TraceSurface.get(), TraceSurfacePixels, TraceSurface->ContentVersion()};
}

void AttachTraceSurfaceTo(plat::xaml::Image* image) {
  TraceSurfaceLock.Enter();
  // A new bitmap may take the address of the one it replaces.
  ForgetChartStrip();
  TraceSurface = nullptr;
  TraceSurface = plat::xaml::WriteableBitmap::Create();
  if (image) {
    image->SetWidth(static_cast<float>(FrameWidth));
    image->SetHeight(static_cast<float>(FrameHeight));
    image->SetSource(TraceSurface.get());
  }
  if (TraceSurface) {
    TraceSurface->SetSize(FrameWidth, FrameHeight);
    TraceSurfacePixels = TraceSurface->Lock();
    TraceSurface->Invalidate();
    TraceSurface->Unlock();
  }
  TraceSurfaceLock.Leave();
}
