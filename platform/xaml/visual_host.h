// The visual host: the container window (the program's MainWindow) with
// its root element, the screen it shows on, and the processing loop.
//
// The host window's procedure runs, for every message: first the hook
// window procedure (it sees WM_CLOSE, the mouse messages, WM_TIMER of the
// program's timers and WM_USER, as on the instrument; returning true means
// handled), then the host's own handling: the mouse messages are the
// pointer input of the element tree (hit testing, capture, routed press,
// move and release), WM_CLOSE without a hook ends the loop. After every
// message the layout pass runs when something changed; in a window the
// frame is drawn and shown when something changed.
//
// Headless, the frame is drawn on demand (Frame, CaptureFrame, SavePng).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/window.h"
#include "platform/screen/screen.h"
#include "platform/xaml/ui_element.h"

namespace plat::xaml {

// The hook: true when it handled the message (result in *result).
using HookProc =
    std::function<bool(plat::WindowHandle, uint32_t msg, uintptr_t wparam, intptr_t lparam, intptr_t* result)>;

// Where the screen's pointer goes by default.
enum class PointerRoute {
  TouchController,  // the simulated touch controller when one is fitted, else Direct
  Direct,           // the touch thread's mouse messages, posted to the host window
};

struct HostParams {
  std::string title = "QAR810";
  HookProc hook;
  plat::screen::Mode mode = plat::screen::Mode::Auto;
  PointerRoute pointer = PointerRoute::TouchController;
};

class VisualHost {
 public:
  // The root becomes the live tree of the host, sized 1024 x 600.
  static HRESULT Create(UIElement* root, const HostParams& params, std::unique_ptr<VisualHost>* out);
  ~VisualHost();
  VisualHost(const VisualHost&) = delete;
  VisualHost& operator=(const VisualHost&) = delete;

  // The host of the calling thread (the last one created), or null.
  static VisualHost* Current();

  UIElement* Root() const;
  plat::WindowHandle Window() const;
  plat::screen::Screen* Screen() const;
  // Shows the window (the first frame is drawn at once).
  HRESULT Show();
  // The processing loop: runs until WM_QUIT and returns its exit code.
  int Run();
  // The layout pass, if anything needs one.
  void UpdateLayoutNow();
  // Layout, and drawing and presenting when something changed ("update the
  // window"). Returns true when a frame was drawn.
  bool UpdateNow();

  // The frame as shown now (drawn first when something changed):
  // 1024 x 600 words 0xAARRGGBB, stride 1024.
  const uint32_t* Frame();
  bool CaptureFrame(std::vector<uint32_t>* out);
  bool SavePng(const std::string& path);
  uint64_t FramesDrawn() const;
  // The parts of the screen the last frame drew (all of it for a frame
  // drawn whole); nothing else of the frame changed.
  const std::vector<plat::screen::Area>& LastFrameAreas() const;

  // The top-most element at a point of the root (hit testing).
  UIElement* HitTest(Point root_point) const;

  // Where the screen's pointer goes. The default gives it to the simulated
  // touch controller when one is fitted (plat::hw::TouchPress/Move/Release),
  // else posts the touch thread's mouse messages to the host window itself.
  void SetPointerSink(plat::screen::PointerSink sink);
  void SetPointerRoute(PointerRoute r);
  // The power key (F12): by default the simulated power button.
  void SetPowerKeySink(plat::screen::PowerKeySink sink);
  void FeedPowerKey(bool pressed);
  // What the screen does with a pointer event: hands it to the sink.
  void FeedPointer(int x, int y, bool pressed);

  // Pointer input (the host window's mouse messages come here).
  void PointerDown(Point p);
  void PointerMove(Point p);
  void PointerUp(Point p);

  struct Impl;

 private:
  VisualHost();
  std::unique_ptr<Impl> impl_;
};

}  // namespace plat::xaml
