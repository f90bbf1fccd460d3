// The display: a 1024 x 600 window (SDL2) showing the frame, or nothing at
// all (headless). The window's pointer (mouse or touch) goes to a pointer
// sink: the simulated touch controller, so the system's touch thread turns
// it into mouse messages as on the instrument (or, without one, straight
// mouse messages to the host window). Closing the window and the power key
// (F12) have sinks of their own.
//
// The screen belongs to the UI thread: open, present and poll there.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat::screen {

constexpr int kWidth = 1024;
constexpr int kHeight = 600;

enum class Mode { Auto, Headless, Windowed };

// A part of the screen in pixels.
struct Area {
  int x = 0, y = 0, width = 0, height = 0;
};

// The mode the host opens its screen in (set from the host options). Auto:
// a window when a display is there (DISPLAY or WAYLAND_DISPLAY), else none.
void SetDefaultMode(Mode m);
Mode DefaultMode();
bool DisplayAvailable();
Mode Resolve(Mode m);

// Pointer state in screen pixels: pressed while the button or finger is down.
using PointerSink = std::function<void(int x, int y, bool pressed)>;
using CloseSink = std::function<void()>;
using PowerKeySink = std::function<void(bool pressed)>;
// Characters typed on the host keyboard (u"\b" for backspace).
using TextSink = std::function<void(const std::u16string&)>;

class Screen {
 public:
  // Opens the screen; a window that cannot be opened gives a headless
  // screen (and a message on stderr).
  static std::unique_ptr<Screen> Open(Mode mode, const std::string& title);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  bool Windowed() const;
  // Shows a frame of kWidth x kHeight pixels (0xAARRGGBB words, stride
  // kWidth); headless it does nothing. With areas, only those parts of the
  // window take the frame's pixels (the rest is as last shown).
  void Present(const uint32_t* pixels, const std::vector<Area>& areas = {});
  // Takes the window's events (pointer, close, keys) and hands them to the
  // sinks. Returns how many there were.
  int PollEvents();
  // While the UI thread waits, wake is called (on another thread) when the
  // window has input, once until the next PollEvents. False when the screen
  // cannot watch its input (headless, or a display other than X11): then it
  // has to be polled. Events the display library took in during another
  // call (a Present) are not seen: poll after presenting.
  bool WakeOnInput(std::function<void()> wake);
  // What the window shows, read back from it (windowed only).
  [[nodiscard]] bool CaptureWindow(std::vector<uint32_t>* out);

  void SetPointerSink(PointerSink s);
  void SetCloseSink(CloseSink s);
  void SetPowerKeySink(PowerKeySink s);
  void SetTextSink(TextSink s);

  struct Impl;

 private:
  Screen();
  std::unique_ptr<Impl> impl_;
};

// Writes pixels (0xAARRGGBB words) as a PNG file; false when it cannot.
[[nodiscard]] bool SavePng(const std::string& path, const uint32_t* pixels, int width, int height, int stride_words);

}  // namespace plat::screen
