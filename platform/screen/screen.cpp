#include "platform/screen/screen.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <cairo.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <sys/eventfd.h>
#include <thread>

#include "platform/os/codepage.h"

namespace plat::screen {

namespace {
std::atomic<Mode> g_mode{Mode::Auto};
}

void SetDefaultMode(Mode m) { g_mode = m; }
Mode DefaultMode() { return g_mode; }

bool DisplayAvailable() {
  const char* x = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  return (x && *x) || (w && *w);
}

Mode Resolve(Mode m) {
  if (m == Mode::Auto) m = g_mode;
  if (m == Mode::Auto) m = DisplayAvailable() ? Mode::Windowed : Mode::Headless;
  return m;
}

namespace {

// Watches the display connection for input while the UI thread waits: when
// the connection has something to read it wakes the UI thread, then waits
// until that thread has taken the window's events before it looks again
// (what is there stays readable until it is taken).
class InputWatch {
 public:
  InputWatch(int connection, std::function<void()> wake)
      : connection_(connection), stop_fd_(::eventfd(0, EFD_CLOEXEC)), wake_(std::move(wake)) {
    if (stop_fd_ >= 0) thread_ = std::thread([this] { Run(); });
  }
  ~InputWatch() {
    {
      std::lock_guard<std::mutex> lk(mu_);
      stop_ = true;
    }
    cv_.notify_all();
    if (stop_fd_ >= 0) {
      const uint64_t one = 1;
      [[maybe_unused]] const ssize_t n = ::write(stop_fd_, &one, sizeof one);
    }
    if (thread_.joinable()) thread_.join();
    if (stop_fd_ >= 0) ::close(stop_fd_);
  }
  InputWatch(const InputWatch&) = delete;
  InputWatch& operator=(const InputWatch&) = delete;

  bool Running() const { return thread_.joinable(); }
  // The UI thread has taken the window's events.
  void Pumped() {
    {
      std::lock_guard<std::mutex> lk(mu_);
      pumps_++;
    }
    cv_.notify_one();
  }

 private:
  void Run() {
    pollfd fds[2] = {{connection_, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
    std::unique_lock<std::mutex> lk(mu_);
    while (!stop_) {
      const uint64_t seen = pumps_;
      lk.unlock();
      const int r = ::poll(fds, 2, -1);
      lk.lock();
      if (stop_ || r <= 0 || (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
      lk.unlock();
      wake_();
      lk.lock();
      cv_.wait(lk, [&] { return stop_ || pumps_ != seen; });
    }
  }

  const int connection_;
  const int stop_fd_;
  const std::function<void()> wake_;
  std::mutex mu_;
  std::condition_variable cv_;
  uint64_t pumps_ = 0;
  bool stop_ = false;
  std::thread thread_;
};

// The descriptor of the window's display connection, or -1 (not X11).
int DisplayConnection(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info)) return -1;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11 && info.info.x11.display) return ConnectionNumber(info.info.x11.display);
#endif
  return -1;
}

}  // namespace

struct Screen::Impl {
  std::unique_ptr<InputWatch> watch;  // ended before the window goes
  SDL_Window* window = nullptr;
  SDL_Surface* frame = nullptr;  // the frame's pixels as SDL sees them (no copy)
  const uint32_t* frame_pixels = nullptr;
  bool pressed = false;
  PointerSink pointer;
  CloseSink close;
  PowerKeySink power;
  TextSink text;
};

Screen::Screen() : impl_(new Impl) {}

Screen::~Screen() {
  impl_->watch.reset();
  if (impl_->frame) SDL_FreeSurface(impl_->frame);
  // The video subsystem stays up for the process's life: quitting it unloads
  // the X libraries SDL opened, and what they had allocated would be lost.
  if (impl_->window) SDL_DestroyWindow(impl_->window);
}

std::unique_ptr<Screen> Screen::Open(Mode mode, const std::string& title) {
  std::unique_ptr<Screen> s(new Screen);
  if (Resolve(mode) != Mode::Windowed) return s;
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // The frame is drawn in memory: its changed parts are copied into the
  // window's own surface. Without this hint SDL would put an OpenGL
  // framebuffer (a software one on most hosts, some 90 MB resident) between
  // the window and its surface.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Only a display the user sees: when the X server (or the Wayland
  // compositor) cannot be reached SDL would otherwise fall back to its
  // offscreen driver, a "window" nobody sees, and the program would believe
  // it had one.
  if (!SDL_GetHint(SDL_HINT_VIDEODRIVER)) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
  // With no session bus named, the bus library SDL opens would start one
  // itself, forking the program while its threads run; a child forked so
  // can wait forever on a lock another thread held, and the window's
  // opening with it. The window needs no session bus.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "screen: no window (%s), running headless\n", SDL_GetError());
    return s;
  }
  Impl& d = *s->impl_;
  d.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight, 0);
  if (!d.window || !SDL_GetWindowSurface(d.window)) {
    std::fprintf(stderr, "screen: no window (%s), running headless\n", SDL_GetError());
    if (d.window) SDL_DestroyWindow(d.window);
    d.window = nullptr;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return s;
  }
  SDL_StartTextInput();
  return s;
}

bool Screen::Windowed() const { return impl_->window != nullptr; }

void Screen::Present(const uint32_t* pixels, const std::vector<Area>& areas) {
  Impl& d = *impl_;
  if (!d.window || !pixels) return;
  SDL_Surface* target = SDL_GetWindowSurface(d.window);
  if (!target) return;
  if (d.frame_pixels != pixels) {
    if (d.frame) SDL_FreeSurface(d.frame);
    d.frame = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(pixels), kWidth, kHeight, 32, kWidth * 4,
                                                 SDL_PIXELFORMAT_ARGB8888);
    if (!d.frame) return;
    // The frame's pixels are copied as they are, alpha included.
    SDL_SetSurfaceBlendMode(d.frame, SDL_BLENDMODE_NONE);
    d.frame_pixels = pixels;
  }
  std::vector<SDL_Rect> rects;
  for (const Area& a : areas) rects.push_back(SDL_Rect{a.x, a.y, a.width, a.height});
  if (rects.empty()) rects.push_back(SDL_Rect{0, 0, kWidth, kHeight});
  for (SDL_Rect& r : rects) {
    SDL_Rect to = r;
    SDL_BlitSurface(d.frame, &r, target, &to);
  }
  SDL_UpdateWindowSurfaceRects(d.window, rects.data(), int(rects.size()));
}

int Screen::PollEvents() {
  Impl& d = *impl_;
  if (!d.window) return 0;
  int n = 0;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    n++;
    switch (e.type) {
      case SDL_QUIT:
        if (d.close) d.close();
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE && d.close) d.close();
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          d.pressed = true;
          if (d.pointer) d.pointer(e.button.x, e.button.y, true);
        }
        break;
      case SDL_MOUSEMOTION:
        if (d.pressed && d.pointer) d.pointer(e.motion.x, e.motion.y, true);
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && d.pressed) {
          d.pressed = false;
          if (d.pointer) d.pointer(e.button.x, e.button.y, false);
        }
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.keysym.sym == SDLK_F12 && !e.key.repeat && d.power) d.power(e.type == SDL_KEYDOWN);
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_BACKSPACE && d.text) d.text(u"\b");
        break;
      case SDL_TEXTINPUT:
        if (d.text) {
          // Characters beyond the 16-bit range are not typed.
          std::u16string t = plat::Utf8ToUtf16(e.text.text);
          std::erase_if(t, [](char16_t c) { return c >= 0xD800 && c <= 0xDFFF; });
          d.text(t);
        }
        break;
      default: break;
    }
  }
  if (d.watch) d.watch->Pumped();
  return n;
}

bool Screen::WakeOnInput(std::function<void()> wake) {
  Impl& d = *impl_;
  d.watch.reset();
  if (!d.window || !wake) return false;
  const int connection = DisplayConnection(d.window);
  if (connection < 0) return false;
  d.watch = std::make_unique<InputWatch>(connection, std::move(wake));
  if (!d.watch->Running()) d.watch.reset();
  return d.watch != nullptr;
}

bool Screen::CaptureWindow(std::vector<uint32_t>* out) {
  Impl& d = *impl_;
  SDL_Surface* shown = d.window ? SDL_GetWindowSurface(d.window) : nullptr;
  if (!shown) return false;
  out->assign(size_t(kWidth) * kHeight, 0);
  return SDL_ConvertPixels(kWidth, kHeight, shown->format->format, shown->pixels, shown->pitch,
                           SDL_PIXELFORMAT_ARGB8888, out->data(), kWidth * 4) == 0;
}

void Screen::SetPointerSink(PointerSink s) { impl_->pointer = std::move(s); }
void Screen::SetCloseSink(CloseSink s) { impl_->close = std::move(s); }
void Screen::SetPowerKeySink(PowerKeySink s) { impl_->power = std::move(s); }
void Screen::SetTextSink(TextSink s) { impl_->text = std::move(s); }

bool SavePng(const std::string& path, const uint32_t* pixels, int width, int height, int stride_words) {
  if (!pixels || width <= 0 || height <= 0) return false;
  cairo_surface_t* s =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(pixels)),
                                          CAIRO_FORMAT_ARGB32, width, height, stride_words * 4);
  const bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace plat::screen
