// The print head and paper drive (see printer.h): runs of the drive become
// PNG strips in the data root.
#include "platform/hw/printer.h"

#include <cairo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>

#include "platform/hw/detail/model.h"
#include "platform/os/data_root.h"

namespace plat::hw {
namespace detail {
namespace {

// Turns the words stored for the print head and paper motor into dot lines, and the lines of a run
// into PNG files. PrinterStore is the way in: under the lock it keeps the word, starts or ends a
// run, or passes head data to TakeData. Finished strips wait in the pending list of the shared
// Printer state. SavePendingStrips writes them after that lock is released and takes it again only
// to remove a strip or record a path. The helpers up to StopRun and TakeData take no lock
// themselves, so their callers must hold it.
constexpr uint16_t kHeadEnable = 0x0001;

Printer& P() { return M().printer; }
bool Fitted() { return M().cfg.printer && M().fpga.configured; }

// An empty strip queues nothing, so a run without one full line leaves no file. The clear is
// needed because a moved-from vector has no guaranteed content.
void EndStrip(Printer& p) {
  if (!p.strip.empty()) p.pending.push_back(std::move(p.strip));
  p.strip.clear();
}

// Does nothing outside a run, so a motor stop followed by a head disable ends the run just once.
// Words of an unfinished line are lost: 130 data words give two lines, and the last 26 are
// dropped.
void StopRun(Printer& p) {
  if (!p.running) return;
  p.running = false;
  p.line_fill = 0;
  EndStrip(p);
}

void TakeData(Printer& p, uint16_t value) {
  if (!p.running) {
    ++p.dropped;
    return;
  }
  p.line[p.line_fill++] = value;
  if (p.line_fill < kPrintLineWords) return;
  p.line_fill = 0;
  p.strip.insert(p.strip.end(), p.line, p.line + kPrintLineWords);
  ++p.lines;
  ++p.position;
  // A full strip is queued while the run goes on, so 20000 lines in one run become strips of 8000,
  // 8000 and 4000.
  if (p.strip.size() >= static_cast<size_t>(kStripMaxRows) * kPrintLineWords) EndStrip(p);
}

// One strip as a PNG, written beside its final name and then linked to the
// first free number, so that no file is ever replaced.
bool WriteStrip(const std::vector<uint16_t>& words, std::string* saved) {
  const int rows = static_cast<int>(words.size() / kPrintLineWords);
  // Guards the row pointer and the image size below, which need at least one line.
  if (rows == 0) return false;
  namespace fs = std::filesystem;
  const fs::path folder = plat::DataRootFile(kPrinterFolder);
  std::error_code ec;
  // With an error code this does not throw; a folder that could not be made shows up as a failed
  // PNG write.
  fs::create_directories(folder, ec);
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPrintHeadDots, rows);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return false;
  }
  // Cairo wants a flush before its pixels are touched directly and a mark_dirty afterwards. Rows
  // lie stride bytes apart, which need not equal the width in bytes.
  cairo_surface_flush(s);
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < rows; ++y) {
    auto* px = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
    const uint16_t* line = &words[static_cast<size_t>(y) * kPrintLineWords];
    // Dot 20 is word 20 / 16 = 1, bit 20 % 16 = 4.
    for (int dot = 0; dot < kPrintHeadDots; ++dot)
      px[dot] = (line[dot / 16] >> (dot % 16)) & 1u ? 0x000000u : 0xFFFFFFu;
  }
  cairo_surface_mark_dirty(s);
  static std::atomic<uint64_t> sequence{0};
  // Strips are written without the lock, so process id and counter keep the names of parallel
  // writers apart. The temporary file shares the folder because a hard link cannot cross file
  // systems.
  const fs::path tmp = folder / (".strip-" + std::to_string(::getpid()) + "-" + std::to_string(++sequence) + ".png");
  const bool written = cairo_surface_write_to_png(s, tmp.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  if (!written) {
    fs::remove(tmp, ec);
    return false;
  }
  bool ok = false;
  for (int n = 1; n < 1000000 && !ok; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "paper_%04d.png", n);
    const fs::path dst = folder / name;
    if (fs::exists(dst, ec)) continue;
    // link() fails when the name was taken meanwhile: the next number then.
    if (::link(tmp.c_str(), dst.c_str()) == 0) {
      ok = true;
      *saved = dst.string();
    }
  }
  // After a successful link the file has two names, so removing this one leaves the strip in
  // place.
  fs::remove(tmp, ec);
  if (!ok) std::fprintf(stderr, "qar810: the printer strip could not be saved in %s\n", folder.c_str());
  return ok;
}

}  // namespace

// Takes one strip per round and writes it with the lock free, so slow file work does not hold up
// other users of the model. A strip that cannot be written adds no path.
void SavePendingStrips() {
  for (;;) {
    std::vector<uint16_t> strip;
    {
      Lock lk(Mu());
      Printer& p = P();
      if (p.pending.empty()) return;
      strip = std::move(p.pending.front());
      p.pending.erase(p.pending.begin());
    }
    std::string path;
    if (WriteStrip(strip, &path)) {
      Lock lk(Mu());
      P().saved.push_back(path);
    }
  }
}

}  // namespace detail

using detail::Lock;
using detail::M;
using detail::Mu;

bool PrinterFitted() {
  Lock lk(Mu());
  return detail::Fitted();
}

void PrinterStore(int n, uint16_t value) {
  if (n < kPrinterFirstWord || n > kPrinterLastWord) return;
  bool saving = false;
  {
    Lock lk(Mu());
    if (!detail::Fitted()) return;
    detail::Printer& p = detail::P();
    p.words[n - kPrinterFirstWord] = value;
    // Head data stays out of the log, where 52 stores a line would crowd out the control words.
    if (n != kStatusPrintHeadData) p.control_log.Push({n, value});
    switch (n) {
      case kStatusPaperMotorControl:
        if (value == 0) detail::StopRun(p);
        break;
      case kStatusPrintHeadControl:
        if (!(value & detail::kHeadEnable)) {
          detail::StopRun(p);
        } else if (!p.running) {
          // Only the change from stopped to running clears the buffers; storing the enable bit
          // again during a run keeps the lines gathered so far.
          p.running = true;
          p.line_fill = 0;
          p.strip.clear();
        }
        break;
      case kStatusPrintHeadData: detail::TakeData(p, value); break;
      default: break;
    }
    // Noted under the lock but acted on after it, since saving takes the lock itself. It also
    // catches a strip split off in mid-run.
    saving = !p.pending.empty();
  }
  if (saving) detail::SavePendingStrips();
}

bool PrinterLoad(int n, uint16_t* value) {
  if (n != kPrinterPositionWord && n != kPrinterStatusWord) return false;
  Lock lk(Mu());
  if (!detail::Fitted()) return false;
  *value = n == kPrinterPositionWord ? detail::P().position : 0;
  return true;
}

PrinterStats PrinterState() {
  Lock lk(Mu());
  const detail::Printer& p = detail::P();
  PrinterStats s;
  s.running = p.running;
  s.lines = p.lines;
  s.run_lines = static_cast<uint32_t>(p.strip.size() / kPrintLineWords);
  s.dropped_words = p.dropped;
  for (int i = 0; i < 6; ++i) s.words[i] = p.words[i];
  s.position = p.position;
  return s;
}

std::vector<std::pair<int, uint16_t>> PrinterControlLog() {
  Lock lk(Mu());
  return detail::P().control_log.Items();
}

std::vector<std::string> PrinterStrips() {
  Lock lk(Mu());
  return detail::P().saved;
}

}  // namespace plat::hw

namespace plat::hw {

// Dots are compared without the top byte of each pixel, which carries no colour. If the file
// cannot be read, *out stays untouched.
bool ReadPrinterStrip(const std::string& path, PrinterStripImage* out) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  const bool ok = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
  if (ok) {
    cairo_surface_flush(s);
    out->width = cairo_image_surface_get_width(s);
    out->height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    out->dots.assign(static_cast<size_t>(out->width) * out->height, 0);
    for (int y = 0; y < out->height; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
      for (int x = 0; x < out->width; ++x)
        out->dots[static_cast<size_t>(y) * out->width + x] = (row[x] & 0xFFFFFFu) == 0;
    }
  }
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace plat::hw
