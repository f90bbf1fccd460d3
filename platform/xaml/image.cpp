#include "platform/xaml/image.h"

#include <algorithm>
#include <cmath>

#include "platform/xaml/render_context.h"

namespace plat::xaml {

void Image::SetSource(ImageSource* s) {
  source_ = s;
  InvalidateMeasure();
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
  if (!fw) sx = sy;
  if (!fh) sy = sx;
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
    paint(px, wb->PixelWidth(), wb->PixelHeight());
    wb->Unlock();
  } else if (auto* bi = dynamic_cast<BitmapImage*>(source_.get())) {
    paint(bi->Pixels().data(), bi->PixelWidth(), bi->PixelHeight());
  }
}

bool Image::HitTestSelf(Point p) const {
  return source_ && InBounds(p);
}

}  // namespace plat::xaml
