#include "platform/xaml/image_source.h"

#include <cairo.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

#include "platform/screen/screen.h"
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

// A picture is no larger than the screen shows: wider or taller ones are
// refused as damaged ones are, before anything is read or allocated for their
// pixels. The file bytes a picture may need: the largest screen picture, the
// rows of a 16-bit RGBA PNG stored without compression, and room for its
// header, palette and ancillary chunks.
constexpr uint64_t kMaxWidth = plat::screen::kWidth;
constexpr uint64_t kMaxHeight = plat::screen::kHeight;
constexpr uint64_t kMaxPictureBytes = kMaxHeight * (kMaxWidth * 8 + 1) * 2 + (1u << 20);

uint32_t Be32(const uint8_t* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

// The chunks of a PNG file, checked against the file before the library
// reads it: every chunk inside the file up to IEND, IHDR first with a size
// inside kMaxSide, and enough compressed data for the rows it declares
// (deflate gives at most 1,032 bytes per byte, so fewer compressed bytes can
// only be a damaged file).
bool PngChunksSound(const uint8_t* p, size_t size) {
  constexpr uint64_t kSignature = 8, kChunkFrame = 12, kHeaderLength = 13, kDeflateRatio = 1032;
  if (size < kSignature + kChunkFrame + kHeaderLength) return false;
  uint64_t pos = kSignature;
  uint64_t raw_bytes = 0, compressed = 0;
  bool first = true;
  while (true) {
    if (size - pos < kChunkFrame) return false;
    const uint64_t length = Be32(p + pos);
    if (length > 0x7FFFFFFFu || length > size - pos - kChunkFrame) return false;
    const uint8_t* type = p + pos + 4;
    const uint8_t* body = p + pos + 8;
    if (first) {
      if (std::memcmp(type, "IHDR", 4) != 0 || length != kHeaderLength) return false;
      const uint64_t width = Be32(body), height = Be32(body + 4);
      if (width == 0 || height == 0 || width > kMaxWidth || height > kMaxHeight) return false;
      const uint64_t depth = body[8];
      uint64_t samples = 0;
      switch (body[9]) {
        case 0:
        case 3: samples = 1; break;
        case 4: samples = 2; break;
        case 2: samples = 3; break;
        case 6: samples = 4; break;
        default: return false;
      }
      if (depth == 0 || depth > 16) return false;
      raw_bytes = height * ((width * samples * depth + 7) / 8 + 1);
      first = false;
    } else if (std::memcmp(type, "IDAT", 4) == 0) {
      compressed += length;
    } else if (std::memcmp(type, "IEND", 4) == 0) {
      return compressed > 0 && compressed * kDeflateRatio >= raw_bytes;
    }
    pos += kChunkFrame + length;
  }
}

// Reads exactly len bytes at position; false at the end of the file first.
bool ReadAt(int fd, uint64_t position, void* out, size_t len) {
  size_t got = 0;
  while (got < len) {
    const ssize_t n = ::pread(fd, static_cast<char*>(out) + got, len - got, off_t(position + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += size_t(n);
  }
  return true;
}

// The bytes of a BMP that its header says it needs (the end of its palette
// or of its rows, whichever comes last), from the 54 bytes of its file and
// info headers; 0 when the header is no picture the decoder takes.
uint64_t BmpBytesNeeded(const uint8_t* p) {
  const uint64_t off = Rd32(p + 10), hdr = Rd32(p + 14);
  const int64_t iw = static_cast<int32_t>(Rd32(p + 18));
  int64_t ih = static_cast<int32_t>(Rd32(p + 22));
  const uint32_t bpp = Rd16(p + 28);
  uint64_t colours = Rd32(p + 46);
  if (ih < 0) ih = -ih;
  if (hdr < 40 || iw <= 0 || ih <= 0 || uint64_t(iw) > kMaxWidth || uint64_t(ih) > kMaxHeight) return 0;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return 0;
  if (bpp <= 8 && colours == 0) colours = uint64_t{1} << bpp;
  if (bpp <= 8 && colours > 256) return 0;
  const uint64_t palette_end = 14 + hdr + (bpp <= 8 ? colours * 4 : 0);
  const uint64_t rows_end = off + ((uint64_t(iw) * bpp + 31) / 32) * 4 * uint64_t(ih);
  return std::max(palette_end, rows_end);
}

// The picture file at host_path read no further than it needs: a BMP up to
// what its header names, a PNG chunk by chunk up to its IEND chunk. False for
// anything but a regular file (a folder, a pipe or a device would block or
// never end), for a file that ends before what it needs, and for a picture
// that would need more than kMaxPictureBytes. Bytes after what the picture
// needs (a hole, another file appended) are never read.
bool ReadPictureFile(const std::string& host_path, std::vector<char>* bytes) {
  bytes->clear();
  const int fd = ::open(host_path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st;
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  const uint64_t file = ok ? uint64_t(st.st_size) : 0;
  uint8_t head[54] = {};
  const size_t head_len = size_t(std::min<uint64_t>(file, sizeof head));
  ok = ok && ReadAt(fd, 0, head, head_len);
  if (ok && head_len == sizeof head && head[0] == 'B' && head[1] == 'M') {
    const uint64_t need = BmpBytesNeeded(head);
    ok = need != 0 && need <= kMaxPictureBytes && need <= file;
    if (ok) {
      bytes->resize(size_t(need));
      ok = ReadAt(fd, 0, bytes->data(), bytes->size());
    }
  } else if (ok && head_len >= 8 && head[0] == 0x89 && head[1] == 'P' && head[2] == 'N' && head[3] == 'G') {
    constexpr uint64_t kSignature = 8, kChunkFrame = 12;
    bytes->resize(kSignature);
    ok = ReadAt(fd, 0, bytes->data(), kSignature);
    bool end = false;
    while (ok && !end) {
      const uint64_t pos = bytes->size();
      uint8_t frame[8];
      ok = pos + kChunkFrame <= file && ReadAt(fd, pos, frame, sizeof frame);
      if (!ok) break;
      const uint64_t length = Be32(frame);
      ok = length <= 0x7FFFFFFFu && pos + kChunkFrame + length <= std::min(file, kMaxPictureBytes);
      if (!ok) break;
      end = std::memcmp(frame + 4, "IEND", 4) == 0;
      bytes->resize(size_t(pos + kChunkFrame + length));
      ok = ReadAt(fd, pos, bytes->data() + pos, size_t(kChunkFrame + length));
      // The header chunk comes first: a picture larger than the screen goes
      // before its rows are read.
      if (ok && pos == kSignature) {
        const uint8_t* ihdr = reinterpret_cast<const uint8_t*>(bytes->data()) + pos + 8;
        ok = std::memcmp(frame + 4, "IHDR", 4) == 0 && length == 13 && Be32(ihdr) <= kMaxWidth &&
             Be32(ihdr + 4) <= kMaxHeight;
      }
    }
  } else {
    ok = false;  // no picture the decoders take
  }
  ::close(fd);
  if (!ok) {
    bytes->clear();
    bytes->shrink_to_fit();
  }
  return ok;
}

}  // namespace

bool DecodePng(const void* data, size_t size, std::vector<uint32_t>* out, int* w, int* h) {
  if (!PngChunksSound(static_cast<const uint8_t*>(data), size)) return false;
  PngReader r{static_cast<const uint8_t*>(data), size, 0};
  cairo_surface_t* s = cairo_image_surface_create_from_png_stream(ReadPng, &r);
  bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  if (ok) {
    cairo_surface_flush(s);
    const int iw = cairo_image_surface_get_width(s), ih = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const cairo_format_t fmt = cairo_image_surface_get_format(s);
    const uint8_t* px = cairo_image_surface_get_data(s);
    ok = px && iw > 0 && ih > 0 && (fmt == CAIRO_FORMAT_ARGB32 || fmt == CAIRO_FORMAT_RGB24);
    if (ok) {
      out->assign(size_t(iw) * ih, 0);
      for (int y = 0; y < ih; y++) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(px + size_t(y) * stride);
        for (int x = 0; x < iw; x++)
          (*out)[size_t(y) * iw + x] = fmt == CAIRO_FORMAT_RGB24 ? (row[x] | 0xFF000000u) : row[x];
      }
      *w = iw;
      *h = ih;
    }
  }
  cairo_surface_destroy(s);
  return ok;
}

// Uncompressed BMP: 24 and 32 bits, and 8, 4 and 1 bits with a palette;
// bottom-up or top-down rows. Every size and offset of the header is checked
// against the file in 64-bit arithmetic before a byte is read through it.
bool DecodeBmp(const void* data, size_t size, std::vector<uint32_t>* out, int* w, int* h) {
  constexpr uint64_t kFileHeader = 14, kInfoHeader = 40;
  const uint8_t* p = static_cast<const uint8_t*>(data);
  const uint64_t file = size;
  if (file < kFileHeader + kInfoHeader || p[0] != 'B' || p[1] != 'M') return false;
  const uint64_t off = Rd32(p + 10);
  const uint64_t hdr = Rd32(p + 14);
  if (hdr < kInfoHeader || kFileHeader + hdr > file) return false;
  const int64_t iw = static_cast<int32_t>(Rd32(p + 18));
  int64_t ih = static_cast<int32_t>(Rd32(p + 22));
  const uint32_t bpp = Rd16(p + 28);
  const uint32_t comp = Rd32(p + 30);
  uint64_t colours = Rd32(p + 46);
  const bool top_down = ih < 0;
  if (top_down) ih = -ih;
  if (iw <= 0 || ih <= 0 || uint64_t(iw) > kMaxWidth || uint64_t(ih) > kMaxHeight) return false;
  if (!(comp == 0 || (comp == 3 && bpp == 32))) return false;
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32) return false;
  if (bpp <= 8 && colours == 0) colours = uint64_t{1} << bpp;
  const uint64_t palette = kFileHeader + hdr;
  if (bpp <= 8 && (colours > 256 || palette + colours * 4 > file)) return false;
  const uint8_t* pal = p + palette;
  const uint64_t stride = ((uint64_t(iw) * bpp + 31) / 32) * 4;
  if (off > file || file - off < stride * uint64_t(ih)) return false;
  std::vector<uint32_t> px(size_t(iw) * size_t(ih), 0);
  for (int64_t y = 0; y < ih; y++) {
    const uint8_t* row = p + off + stride * uint64_t(top_down ? y : ih - 1 - y);
    for (int64_t x = 0; x < iw; x++) {
      uint32_t v = 0;
      switch (bpp) {
        case 32:
          v = Premultiply(comp == 3 || row[x * 4 + 3] != 0 ? row[x * 4 + 3] : 255, row[x * 4 + 2], row[x * 4 + 1],
                          row[x * 4]);
          if (comp == 3) v |= 0xFF000000u;
          break;
        case 24: v = Premultiply(255, row[x * 3 + 2], row[x * 3 + 1], row[x * 3]); break;
        default: {
          const uint64_t bit = uint64_t(x) * bpp;
          const uint32_t idx = (row[bit / 8] >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
          if (idx >= colours) return false;
          v = Premultiply(255, pal[idx * 4 + 2], pal[idx * 4 + 1], pal[idx * 4]);
        }
      }
      px[size_t(y) * size_t(iw) + size_t(x)] = v;
    }
  }
  *out = std::move(px);
  *w = int(iw);
  *h = int(ih);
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
  ContentChanged();
  return ok ? kOk : kFail;
}

HRESULT BitmapImage::LoadFile(const std::string& host_path) {
  // The file is read no further than the picture needs: a small picture
  // followed by gigabytes (a hole, appended data) took them all into memory.
  std::vector<char> bytes;
  const bool read = ReadPictureFile(host_path, &bytes);
  pending_.clear();  // host_path may be this very text
  if (!read) {
    loaded_ = true;
    pixels_.clear();
    w_ = h_ = 0;
    return kFail;
  }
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

uint64_t ImageSource::ContentChanged() {
  const uint64_t v = NextVersion();
  NoteChange();
  return v;
}

void ImageSource::NoteChange() { NoteSourceChange(); }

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
  }
  Changed(Rect{0, 0, float(width), float(height)});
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
  int w, h;
  {
    std::lock_guard<std::recursive_mutex> lk(mu_);
    w = w_, h = h_;
  }
  Changed(Rect{0, 0, float(w), float(h)});
}

void WriteableBitmap::Invalidate(const Rect& area) { Changed(area); }

// The version moves on and the change is kept under the lock, so an image
// that sees the version finds its area.
void WriteableBitmap::Changed(const Rect& area) {
  {
    std::lock_guard<std::recursive_mutex> lk(mu_);
    version_++;
    const uint64_t v = NextVersion();
    changes_[v % kChangesKept] = Change{v, area};
  }
  NoteChange();
}

bool WriteableBitmap::ChangedArea(uint64_t after, uint64_t upto, Rect* area) const {
  if (upto <= after) {
    *area = Rect{};
    return true;
  }
  if (upto - after > kChangesKept) return false;
  std::lock_guard<std::recursive_mutex> lk(mu_);
  Rect box;
  bool any = false;
  for (uint64_t v = after + 1; v <= upto; v++) {
    const Change& c = changes_[v % kChangesKept];
    if (c.version != v) return false;
    if (c.area.Empty()) continue;
    if (!any) {
      box = c.area;
      any = true;
      continue;
    }
    const float x0 = std::min(box.x, c.area.x), y0 = std::min(box.y, c.area.y);
    const float x1 = std::max(box.Right(), c.area.Right()), y1 = std::max(box.Bottom(), c.area.Bottom());
    box = Rect{x0, y0, x1 - x0, y1 - y0};
  }
  *area = box;
  return true;
}

uint64_t WriteableBitmap::Version() const {
  std::lock_guard<std::recursive_mutex> lk(mu_);
  return version_;
}

}  // namespace plat::xaml
