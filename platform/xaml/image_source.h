// Image sources: bitmap images decoded from PNG or BMP files, and writeable
// bitmaps with a lockable 32-bit pixel buffer.
//
// Pixels are 32-bit 0xAARRGGBB words, premultiplied by alpha (an opaque
// colour word with 0xFF on top is the same either way), rows top to bottom,
// stride = width x 4 bytes.
#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "platform/xaml/object.h"
#include "platform/xaml/types.h"

namespace plat::xaml {

class ImageSource : public Object {
 public:
  virtual int PixelWidth() const = 0;
  virtual int PixelHeight() const = 0;
  // Moves on whenever the pixels change (any thread).
  uint64_t ContentVersion() const { return content_version_.load(std::memory_order_acquire); }
  // The part of the pixels (x, y, width, height in pixels) that changed after
  // a version, up to another; false when the source cannot tell (all of it).
  virtual bool ChangedArea(uint64_t after, uint64_t upto, Rect* area) const {
    (void)after, (void)upto, (void)area;
    return false;
  }

 protected:
  ImageSource() = default;
  // The pixels changed: the images showing them are drawn again. Returns
  // the new version.
  uint64_t ContentChanged();
  // The new version, not yet told to the images (NoteChange tells them).
  uint64_t NextVersion() { return content_version_.fetch_add(1, std::memory_order_acq_rel) + 1; }
  static void NoteChange();

 private:
  std::atomic<uint64_t> content_version_{0};
};

class BitmapImage final : public ImageSource {
 public:
  static Ref<BitmapImage> Create() { return Ref<BitmapImage>(new BitmapImage); }
  // Decodes a PNG or BMP file (host path). kFail when it cannot be read.
  HRESULT LoadFile(const std::string& host_path);
  HRESULT LoadMemory(const void* data, size_t size);
  // The file is read when it is first needed (the layout's images).
  void SetPendingFile(const std::string& host_path) { pending_ = host_path; }
  int PixelWidth() const override;
  int PixelHeight() const override;
  // The decoded pixels (empty when nothing could be decoded).
  const std::vector<uint32_t>& Pixels() const;

 private:
  BitmapImage() = default;
  void EnsureLoaded() const;
  mutable std::string pending_;
  mutable std::vector<uint32_t> pixels_;
  mutable int w_ = 0, h_ = 0;
  mutable bool loaded_ = false;
};

// Decoders (exposed for tests): true and the premultiplied pixels.
bool DecodePng(const void* data, size_t size, std::vector<uint32_t>* out, int* w, int* h);
bool DecodeBmp(const void* data, size_t size, std::vector<uint32_t>* out, int* w, int* h);

class WriteableBitmap final : public ImageSource {
 public:
  static Ref<WriteableBitmap> Create(int width = 0, int height = 0);
  // Gives the bitmap a new size (the buffer is cleared to transparent).
  HRESULT SetSize(int width, int height);
  int PixelWidth() const override;
  int PixelHeight() const override;
  // Locks the buffer and returns it; the renderer copies it under the same
  // lock. Unlock releases it. Any thread may lock.
  uint32_t* Lock();
  void Unlock();
  // The buffer changed: the screen shows it at the next frame. With an
  // area, only that part of the pixels changed.
  void Invalidate();
  void Invalidate(const Rect& area);
  uint64_t Version() const;
  bool ChangedArea(uint64_t after, uint64_t upto, Rect* area) const override;

 private:
  WriteableBitmap() = default;
  void Changed(const Rect& area);
  mutable std::recursive_mutex mu_;
  std::vector<uint32_t> pixels_;
  int w_ = 0, h_ = 0;
  uint64_t version_ = 0;
  // The last changes, by content version.
  struct Change {
    uint64_t version = 0;
    Rect area;
  };
  static constexpr size_t kChangesKept = 16;
  Change changes_[kChangesKept];
};

}  // namespace plat::xaml
