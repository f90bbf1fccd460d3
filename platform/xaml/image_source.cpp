#include "platform/xaml/image_source.h"

#include <cairo.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/xaml/layout_manager.h"

namespace plat::xaml {

namespace {

struct PngReader {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

cairo_status_t ReadPng(void* closure, unsigned char* out, unsigned int len) {
  auto* r = static_cast<PngReader*>(closure);
  if (r->size - r->pos < len) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, r->data + r->pos, len);
  r->pos += len;
  return CAIRO_STATUS_SUCCESS;
}

uint32_t Rd16(const uint8_t* p) { return p[0] | (p[1] << 8); }
uint32_t Rd32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

uint32_t Premultiply(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  if (a == 255) return 0xFF000000u | (uint32_t(r) << 16) | (uint32_t(g) << 8) | b;
  auto m = [a](uint8_t c) { return uint32_t((c * a + 127) / 255); };
  return (uint32_t(a) << 24) | (m(r) << 16) | (m(g) << 8) | m(b);
}

}  // namespace

bool DecodePng(const void* data, size_t size, std::vector<uint32_t>* out, int* w, int* h) {
  PngReader r{static_cast<const uint8_t*>(data), size, 0};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadPng, &r);
  bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  if (ok) {
    cairo_surface_flush(s);
    const int iw = cairo_image_surface_get_width(s), ih = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const cairo_format_t fmt = cairo_image_surface_get_format(s);
    const uint8_t* px = cairo_image_surface_get_data(s);
    ok = px && (fmt == CAIRO_FORMAT_ARGB32 || fmt == CAIRO_FORMAT_RGB24);
    if (ok) {
      out->assign(size_t(iw) * ih, 0);
      for (int y = 0; y < ih; y++) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(px + size_t(y) * stride);
        for (int x = 0; x < iw; x++) (*out)[size_t(y) * iw + x] = fmt == CAIRO_FORMAT_RGB24 ? (row[x] | 0xFF000000u) : row[x];
      }
      *w = iw;
      *h = ih;
    }
  }
  cairo_surface_destroy(s);
  return ok;
}

// Uncompressed BMP: 24 and 32 bits, and 8, 4 and 1 bits with a palette;
// bottom-up or top-down rows.
bool DecodeBmp(const void* data, size_t size, std::vector<uint32_t>* out, int* w, int* h) {
  const uint8_t* p = static_cast<const uint8_t*>(data);
  if (size < 54 || p[0] != 'B' || p[1] != 'M') return false;
  const uint32_t off = Rd32(p + 10);
  const uint32_t hdr = Rd32(p + 14);
  if (hdr < 40 || 14 + hdr > size) return false;
  const int32_t iw = static_cast<int32_t>(Rd32(p + 18));
  int32_t ih = static_cast<int32_t>(Rd32(p + 22));
  const uint32_t bpp = Rd16(p + 28);
  const uint32_t comp = Rd32(p + 30);
  uint32_t colours = Rd32(p + 46);
  const bool top_down = ih < 0;
  if (top_down) ih = -ih;
  if (iw <= 0 || ih <= 0 || iw > 16384 || ih > 16384) return false;
  if (!(comp == 0 || (comp == 3 && bpp == 32))) return false;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
  if (bpp <= 8 && colours == 0) colours = 1u << bpp;
  const uint8_t* pal = p + 14 + hdr;
  if (bpp <= 8 && (colours > 256 || 14 + hdr + colours * 4 > size)) return false;
  const size_t stride = ((size_t(iw) * bpp + 31) / 32) * 4;
  if (off > size || size - off < stride * size_t(ih)) return false;
  out->assign(size_t(iw) * ih, 0);
  for (int y = 0; y < ih; y++) {
    const uint8_t* row = p + off + stride * size_t(top_down ? y : ih - 1 - y);
    for (int x = 0; x < iw; x++) {
      uint32_t v = 0;
      switch (bpp) {
        case 32: v = Premultiply(comp == 3 || row[x * 4 + 3] != 0 ? row[x * 4 + 3] : 255, row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
          if (comp == 3) v |= 0xFF000000u;
          break;
        case 24: v = Premultiply(255, row[x * 3 + 2], row[x * 3 + 1], row[x * 3]); break;
        default: {
          const uint32_t bit = uint32_t(x) * bpp;
          const uint32_t idx = (row[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
          if (idx >= colours) return false;
          v = Premultiply(255, pal[idx * 4 + 2], pal[idx * 4 + 1], pal[idx * 4]);
        }
      }
      (*out)[size_t(y) * iw + x] = v;
    }
  }
  *w = iw;
  *h = ih;
  return true;
}

HRESULT BitmapImage::LoadMemory(const void* data, size_t size) {
  std::vector<uint32_t> px;
  int w = 0, h = 0;
  const uint8_t* b = static_cast<const uint8_t*>(data);
  bool ok = false;
  if (size >= 8 && b[0] == 0x89 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G')
    ok = DecodePng(data, size, &px, &w, &h);
  else if (size >= 2 && b[0] == 'B' && b[1] == 'M')
    ok = DecodeBmp(data, size, &px, &w, &h);
  if (!ok) {
    px.clear();
    w = h = 0;
  }
  loaded_ = true;
  pixels_ = std::move(px);
  w_ = w;
  h_ = h;
  NoteRenderChange();
  return ok ? kOk : kFail;
}

HRESULT BitmapImage::LoadFile(const std::string& host_path) {
  std::ifstream f(host_path, std::ios::binary);
  pending_.clear();
  if (!f) {
    loaded_ = true;
    pixels_.clear();
    w_ = h_ = 0;
    return kFail;
  }
  std::vector<char> bytes((std::istreambuf_iterator<char>(f)), {});
  return LoadMemory(bytes.data(), bytes.size());
}

void BitmapImage::EnsureLoaded() const {
  if (loaded_ || pending_.empty()) return;
  const_cast<BitmapImage*>(this)->LoadFile(pending_);
}

int BitmapImage::PixelWidth() const {
  EnsureLoaded();
  return w_;
}
int BitmapImage::PixelHeight() const {
  EnsureLoaded();
  return h_;
}
const std::vector<uint32_t>& BitmapImage::Pixels() const {
  EnsureLoaded();
  return pixels_;
}

Ref<WriteableBitmap> WriteableBitmap::Create(int width, int height) {
  Ref<WriteableBitmap> b(new WriteableBitmap);
  if (width > 0 && height > 0) b->SetSize(width, height);
  return b;
}

HRESULT WriteableBitmap::SetSize(int width, int height) {
  if (width < 0 || height < 0 || width > 16384 || height > 16384) return kInvalidArg;
  {
    std::lock_guard<std::recursive_mutex> lk(mu_);
    pixels_.assign(size_t(width) * height, 0);
    w_ = width;
    h_ = height;
    version_++;
  }
  NoteRenderChange();
  return kOk;
}

int WriteableBitmap::PixelWidth() const {
  std::lock_guard<std::recursive_mutex> lk(mu_);
  return w_;
}
int WriteableBitmap::PixelHeight() const {
  std::lock_guard<std::recursive_mutex> lk(mu_);
  return h_;
}

uint32_t* WriteableBitmap::Lock() {
  mu_.lock();
  return pixels_.empty() ? nullptr : pixels_.data();
}

void WriteableBitmap::Unlock() { mu_.unlock(); }

void WriteableBitmap::Invalidate() {
  {
    std::lock_guard<std::recursive_mutex> lk(mu_);
    version_++;
  }
  NoteRenderChange();
}

uint64_t WriteableBitmap::Version() const {
  std::lock_guard<std::recursive_mutex> lk(mu_);
  return version_;
}

}  // namespace plat::xaml
