/*
 * Shows a bitmap scaled by its stretch mode and follows changes to its pixels. While live, an
 * image sits in a shared watcher set; CheckBeforeFrame compares the source's version and size with
 * those last seen, then invalidates layout, part of the image or all of it. Fit serves both layout
 * passes, and Render scales the pixels to the resulting size.
 */
#include "platform/xaml/image.h"

#include <algorithm>
#include <cmath>

#include "platform/xaml/layout_manager.h"
#include "platform/xaml/render_context.h"

namespace plat::xaml {

void Image::SetSource(ImageSource* s) {
  if (s == source_.get()) return;
  source_ = s;
  shown_version_ = s ? s->ContentVersion() : 0;
  shown_width_ = s ? s->PixelWidth() : 0;
  shown_height_ = s ? s->PixelHeight() : 0;
  InvalidateMeasure();
  InvalidateVisual();
}

Image::~Image() {
  // The set was given this, so an entry left behind would outlive the image.
  if (watched_) detail::Damage().watchers.erase(this);
}

// A live image is looked at before each frame that follows a change of
// some source.
void Image::OnLiveChanged(bool live) {
  FrameworkElement::OnLiveChanged(live);
  auto& watchers = detail::Damage().watchers;
  if (live && !watched_) watchers.insert(this);
  if (!live && watched_) watchers.erase(this);
  watched_ = live;
}

void Image::CheckBeforeFrame() {
  const uint64_t v = source_ ? source_->ContentVersion() : 0;
  if (v == shown_version_) return;
  const uint64_t before = shown_version_;
  shown_version_ = v;
  // A new size of the pixels can change the image's own.
  const int w = source_ ? source_->PixelWidth() : 0, h = source_ ? source_->PixelHeight() : 0;
  if (w != shown_width_ || h != shown_height_) {
    shown_width_ = w;
    shown_height_ = h;
    InvalidateMeasure();
    return;
  }
  // The changed part of the pixels, where the image shows it.
  Rect changed;
  const Size s = RenderSize();
  // Positive sizes imply a source, so no null check is needed. False means the changed area is not
  // known, and the whole image is redrawn below.
  if (w > 0 && h > 0 && source_->ChangedArea(before, v, &changed)) {
    if (changed.Empty()) return;
    // A 200 by 100 bitmap shown at 100 by 50 scales by 0.5, so a 60 by 20 change at 40, 20
    // invalidates 30 by 10 at 20, 10.
    const float sx = s.width / float(w), sy = s.height / float(h);
    InvalidateVisualArea(Rect{changed.x * sx, changed.y * sy, changed.width * sx, changed.height * sy});
    return;
  }
  InvalidateVisual();
}

void Image::SetStretch(Stretch s) {
  stretch_ = s;
  InvalidateMeasure();
  InvalidateVisual();
}

Size Image::Fit(Size avail) const {
  if (!source_) return Size{};
  const float w = static_cast<float>(source_->PixelWidth()), h = static_cast<float>(source_->PixelHeight());
  if (w <= 0 || h <= 0) return Size{};
  const bool fw = std::isfinite(avail.width), fh = std::isfinite(avail.height);
  if (stretch_ == Stretch::None || (!fw && !fh)) return Size{w, h};
  float sx = fw ? avail.width / w : 0, sy = fh ? avail.height / h : 0;
  // An unbounded side borrows the other's scale: 200 by 100 pixels with width 100 and no height
  // limit give 100 by 50.
  if (!fw) sx = sy;
  if (!fh) sy = sx;
  // Offered 100 by 100, a 200 by 100 picture has scales 0.5 and 1: Uniform gives 100 by 50,
  // UniformToFill 200 by 100, the default case 100 by 100.
  switch (stretch_) {
    case Stretch::Uniform: sx = sy = std::min(sx, sy); break;
    case Stretch::UniformToFill: sx = sy = std::max(sx, sy); break;
    default: break;
  }
  return Size{w * sx, h * sy};
}

Size Image::MeasureOverride(Size c) { return Fit(c); }

Size Image::ArrangeOverride(Size f) { return Fit(f); }

void Image::Render(RenderContext& rc) const {
  if (!source_) return;
  const Size s = RenderSize();
  if (s.width <= 0 || s.height <= 0) return;
  cairo_t* cr = rc.cr();
  auto paint = [&](const uint32_t* px, int w, int h) {
    if (!px || w <= 0 || h <= 0) return;
    // The surface borrows the pixels without copying them, so they must stay in place until paint
    // has destroyed it.
    cairo_surface_t* surf = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(px)), CAIRO_FORMAT_ARGB32, w, h, w * 4);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, s.width, s.height);
    cairo_clip(cr);
    cairo_scale(cr, s.width / w, s.height / h);
    cairo_set_source_surface(cr, surf, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr),
                             (s.width == w && s.height == h) ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, rc.Opacity());
    cairo_restore(cr);
    cairo_surface_destroy(surf);
  };
  if (auto* wb = dynamic_cast<WriteableBitmap*>(source_.get())) {
    // Copied under the bitmap's lock.
    uint32_t* px = wb->Lock();
    // The bitmap's mutex is recursive, so the size getters can take it again here, and size and
    // pixels belong together.
    paint(px, wb->PixelWidth(), wb->PixelHeight());
    wb->Unlock();
  } else if (auto* bi = dynamic_cast<BitmapImage*>(source_.get())) {
    paint(bi->Pixels().data(), bi->PixelWidth(), bi->PixelHeight());
  }
}

bool Image::HitTestSelf(Point p) const { return source_ && InBounds(p); }

}  // namespace plat::xaml
