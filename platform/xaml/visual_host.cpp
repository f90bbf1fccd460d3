#include "platform/xaml/visual_host.h"

#include <cairo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/hw/instrument.h"
#include "platform/hw/touch_input.h"
#include "platform/os/clock.h"
#include "platform/xaml/control.h"
#include "platform/xaml/frame_damage.h"
#include "platform/xaml/layout_manager.h"
#include "platform/xaml/render_context.h"
#include "platform/xaml/text_box.h"

namespace plat::xaml {

namespace {

// The windowed loop's wait when nothing wakes it: short when the window's
// input has to be polled, else long (a fallback for events the display
// library took in at some other time).
constexpr uint32_t kPolledInputWaitMs = 10;
constexpr uint32_t kWatchedInputWaitMs = 100;

constexpr uintptr_t kRuntimeTimerFirst = 0x7F00;
constexpr uintptr_t kRuntimeTimerLast = 0x7FFF;

VisualHost*& CurrentHost() {
  thread_local VisualHost* h = nullptr;
  return h;
}

// The runtime's one-shot timers on the host window.
class HostTimers final : public TimerService {
 public:
  explicit HostTimers(plat::Window* w) : w_(w) {}
  int Start(uint32_t ms, std::function<void()> fn) override {
    uintptr_t id = next_;
    next_ = next_ >= kRuntimeTimerLast ? kRuntimeTimerFirst : next_ + 1;
    fns_[id] = std::move(fn);
    static_cast<void>(w_->SetTimer(id, ms == 0 ? 1 : ms));  // a live window always takes a timer
    return static_cast<int>(id);
  }
  void Stop(int id) override {
    w_->KillTimer(static_cast<uintptr_t>(id));
    fns_.erase(static_cast<uintptr_t>(id));
  }
  bool Fire(uintptr_t id) {
    auto it = fns_.find(id);
    w_->KillTimer(id);
    if (it == fns_.end()) return false;
    std::function<void()> fn = std::move(it->second);
    fns_.erase(it);
    fn();
    return true;
  }

 private:
  plat::Window* w_;
  uintptr_t next_ = kRuntimeTimerFirst;
  std::map<uintptr_t, std::function<void()>> fns_;
};

}  // namespace

struct VisualHost::Impl {
  Ref<UIElement> root;
  std::unique_ptr<plat::Window> window;
  std::unique_ptr<plat::screen::Screen> screen;
  std::unique_ptr<HostTimers> timers;
  HookProc hook;
  std::vector<uint32_t> frame;
  cairo_surface_t* surface = nullptr;
  uint64_t drawn_generation = 0;
  uint64_t frames = 0;
  bool shown = false;
  plat::screen::PointerSink pointer_sink;
  plat::screen::PowerKeySink power_sink = [](bool pressed) { plat::hw::SetPowerButtonHeld(pressed); };
  PointerRoute route = PointerRoute::TouchController;
  bool pointer_down = false;

  void Layout() { UpdateLayout(root.get(), Size{float(plat::screen::kWidth), float(plat::screen::kHeight)}); }

  // Draws the frame: whole, or only the areas that changed since the last
  // one (the rest of the frame stays as it is). The areas drawn are kept for
  // the presentation. False when nothing changed.
  bool Draw(bool force) {
    const uint64_t sources = detail::SourceChanges();
    if (sources != sources_seen) {
      sources_seen = sources;
      const std::vector<UIElement*> watchers(detail::Damage().watchers.begin(), detail::Damage().watchers.end());
      for (UIElement* w : watchers) w->CheckBeforeFrame();
    }
    Layout();
    const uint64_t gen = RenderGeneration();
    if (!force && gen == drawn_generation) return false;
    drawn_generation = gen;
    const uint64_t whole = detail::WholeFrameRequests();
    const bool tracked = detail::DamageTracked();
    const bool full = force || !tracked || whole != whole_seen;
    whole_seen = whole;
    std::vector<Rect> areas;
    if (!full) {
      areas = detail::AreaKeeper::Collect(root.get());
      if (areas.empty()) return false;
    }
    if (full)
      Paint(surface, nullptr);
    else
      PaintAreas(areas);
    drawn_areas.clear();
    if (full) {
      detail::AreaKeeper::ForgetChanges();
      if (tracked) detail::AreaKeeper::RefreshAll(root.get());
      drawn_areas.push_back(plat::screen::Area{0, 0, plat::screen::kWidth, plat::screen::kHeight});
    } else {
      for (const Rect& r : areas)
        drawn_areas.push_back(plat::screen::Area{int(r.x), int(r.y), int(r.width), int(r.height)});
      if (check_areas) CheckAreas(areas);
    }
    frames++;
    return true;
  }

  // With areas, only the elements that cross them are drawn, and each one
  // whole: a clip through an antialiased outline (an icon's path, a rounded
  // frame) changes the coverage of the pixels after it on its rows, so the
  // part would not be the frame drawn whole.
  void Paint(cairo_surface_t* target, const std::vector<Rect>* areas) {
    cairo_t* cr = cairo_create(target);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    RenderContext rc(cr);
    RenderElement(rc, root.get(), areas);
    cairo_destroy(cr);
    cairo_surface_flush(target);
  }

  // Each area is drawn, with a margin around it, on a second frame-sized
  // surface, and only the area itself is copied into the frame: the
  // antialiased edges, and the scaled images (whose sampling follows the
  // position on the surface), come out as the whole frame draws them.
  void PaintAreas(const std::vector<Rect>& areas) {
    constexpr int kMargin = 4;
    if (!scratch) {
      scratch_pixels.assign(frame.size(), 0);
      scratch = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(scratch_pixels.data()),
                                                    CAIRO_FORMAT_ARGB32, plat::screen::kWidth, plat::screen::kHeight,
                                                    plat::screen::kWidth * 4);
    }
    for (const Rect& r : areas) {
      const int ax = int(r.x), ay = int(r.y), aw = int(r.width), ah = int(r.height);
      const int x0 = std::max(0, ax - kMargin), y0 = std::max(0, ay - kMargin);
      const int x1 = std::min(plat::screen::kWidth, ax + aw + kMargin);
      const int y1 = std::min(plat::screen::kHeight, ay + ah + kMargin);
      const std::vector<Rect> drawn{Rect{float(x0), float(y0), float(x1 - x0), float(y1 - y0)}};
      Paint(scratch, &drawn);
      for (int y = ay; y < ay + ah; y++) {
        const size_t at = size_t(y) * plat::screen::kWidth + size_t(ax);
        std::memcpy(&frame[at], &scratch_pixels[at], size_t(aw) * 4);
      }
    }
    cairo_surface_mark_dirty(surface);
  }

  // The renderer's self-check: the frame drawn in parts must be the frame
  // drawn whole. A difference is a fault of the runtime: it stops the program.
  void CheckAreas(const std::vector<Rect>& areas) {
    std::vector<uint32_t> whole(frame.size(), 0xFF000000u);
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(whole.data()), CAIRO_FORMAT_ARGB32,
                                            plat::screen::kWidth, plat::screen::kHeight, plat::screen::kWidth * 4);
    Paint(s, nullptr);
    cairo_surface_destroy(s);
    for (size_t i = 0; i < whole.size(); i++) {
      if (whole[i] == frame[i]) continue;
      std::fprintf(stderr, "xaml: the frame drawn in %zu part(s) differs at (%zu, %zu): %08x, whole %08x\n",
                   areas.size(), i % plat::screen::kWidth, i / plat::screen::kWidth, frame[i], whole[i]);
      for (const Rect& r : areas) std::fprintf(stderr, "  part %g,%g %gx%g\n", r.x, r.y, r.width, r.height);
      detail::AreaKeeper::DebugExplain(root.get(), float(i % plat::screen::kWidth), float(i / plat::screen::kWidth), 0);
      std::abort();
    }
  }

  cairo_surface_t* scratch = nullptr;
  std::vector<uint32_t> scratch_pixels;
  uint64_t whole_seen = 0, sources_seen = 0;
  std::vector<plat::screen::Area> drawn_areas;
  const bool check_areas = [] {
    const char* v = std::getenv("QAR_CHECK_FRAME_AREAS");
    return v && *v && *v != '0';
  }();
};

VisualHost::VisualHost() : impl_(new Impl) {}

VisualHost::~VisualHost() {
  detail::AreaKeeper::ForgetChanges();
  detail::Damage().hosts--;
  if (CurrentHost() == this) CurrentHost() = nullptr;
  if (GetTimerService() == impl_->timers.get()) SetTimerService(nullptr);
  SetRenderChangeListener(nullptr);
  if (impl_->root) impl_->root->SetLiveRoot(false);
  if (impl_->surface) cairo_surface_destroy(impl_->surface);
  if (impl_->scratch) cairo_surface_destroy(impl_->scratch);
}

VisualHost* VisualHost::Current() { return CurrentHost(); }

HRESULT VisualHost::Create(UIElement* root, const HostParams& params, std::unique_ptr<VisualHost>* out) {
  if (!out) return kPointer;
  if (!root) return kInvalidArg;
  std::unique_ptr<VisualHost> h(new VisualHost);
  Impl& d = *h->impl_;
  d.root = root;
  d.hook = params.hook;
  d.route = params.pointer;
  d.frame.assign(size_t(plat::screen::kWidth) * plat::screen::kHeight, 0xFF000000u);
  d.surface =
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(d.frame.data()), CAIRO_FORMAT_ARGB32,
                                          plat::screen::kWidth, plat::screen::kHeight, plat::screen::kWidth * 4);
  VisualHost* self = h.get();
  d.window = plat::Window::Create(params.title, [self](plat::WindowHandle w, uint32_t msg, uintptr_t wp, intptr_t lp) {
    Impl& i = *self->impl_;
    if (msg == plat::WM_TIMER && wp >= kRuntimeTimerFirst && wp <= kRuntimeTimerLast) {
      i.timers->Fire(wp);
      i.Layout();
      return intptr_t(0);
    }
    intptr_t result = 0;
    const bool handled = i.hook && i.hook(w, msg, wp, lp, &result);
    if (!handled) {
      switch (msg) {
        case plat::WM_LBUTTONDOWN: self->PointerDown(Point{float(plat::MouseX(lp)), float(plat::MouseY(lp))}); break;
        case plat::WM_MOUSEMOVE: self->PointerMove(Point{float(plat::MouseX(lp)), float(plat::MouseY(lp))}); break;
        case plat::WM_LBUTTONUP: self->PointerUp(Point{float(plat::MouseX(lp)), float(plat::MouseY(lp))}); break;
        case plat::WM_PAINT: self->UpdateNow(); break;
        case plat::WM_CLOSE: plat::PostQuitMessage(0); break;
        default: break;
      }
    }
    i.Layout();
    return result;
  });
  d.timers = std::make_unique<HostTimers>(d.window.get());
  SetTimerService(d.timers.get());
  d.screen = plat::screen::Screen::Open(params.mode, params.title);
  plat::WindowHandle win = d.window.get();
  d.pointer_sink = [win, self](int x, int y, bool pressed) {
    Impl& i = *self->impl_;
    // A fitted touch controller takes the pointer; the system's touch
    // thread then posts the mouse messages, as on the instrument.
    if (i.route == PointerRoute::TouchController && plat::hw::TouchVariant() >= 0) {
      if (pressed && !i.pointer_down)
        plat::hw::TouchPress(x, y);
      else if (pressed)
        plat::hw::TouchMove(x, y);
      else
        plat::hw::TouchRelease();
      i.pointer_down = pressed;
      return;
    }
    const intptr_t lp = plat::MakeMouseLParam(x, y);
    // A window already gone has no use for the pointer.
    const uint32_t msg = pressed && !i.pointer_down ? plat::WM_LBUTTONDOWN
                         : pressed                  ? plat::WM_MOUSEMOVE
                                                    : plat::WM_LBUTTONUP;
    static_cast<void>(plat::PostMessage(win, msg, msg == plat::WM_MOUSEMOVE ? plat::MK_LBUTTON : 0, lp));
    i.pointer_down = pressed;
  };
  d.screen->SetPointerSink([self](int x, int y, bool p) { self->FeedPointer(x, y, p); });
  d.screen->SetPowerKeySink([self](bool p) { self->FeedPowerKey(p); });
  // Closing a window that is gone already leaves nothing to do.
  d.screen->SetCloseSink([win] { static_cast<void>(plat::PostMessage(win, plat::WM_CLOSE, 0, 0)); });
  d.screen->SetTextSink([](const std::u16string& t) {
    auto* tb = dynamic_cast<TextBox*>(FocusedControl());
    if (!tb) return;
    if (t == u"\b")
      tb->Backspace();
    else
      tb->TypeText(t);
  });
  if (d.screen->Windowed()) SetRenderChangeListener([win] { plat::WakeLoop(win); });
  // Changes made before the host existed are in its first frame, drawn whole.
  detail::AreaKeeper::ForgetChanges();
  detail::Damage().hosts++;
  root->SetLiveRoot(true);
  CurrentHost() = self;
  *out = std::move(h);
  return kOk;
}

UIElement* VisualHost::Root() const { return impl_->root.get(); }
plat::WindowHandle VisualHost::Window() const { return impl_->window.get(); }
plat::screen::Screen* VisualHost::Screen() const { return impl_->screen.get(); }
uint64_t VisualHost::FramesDrawn() const { return impl_->frames; }
const std::vector<plat::screen::Area>& VisualHost::LastFrameAreas() const { return impl_->drawn_areas; }

HRESULT VisualHost::Show() {
  impl_->shown = true;
  UpdateNow();
  return kOk;
}

void VisualHost::UpdateLayoutNow() { impl_->Layout(); }

bool VisualHost::UpdateNow() {
  const bool drew = impl_->Draw(impl_->frames == 0);
  if (drew && impl_->screen->Windowed()) impl_->screen->Present(impl_->frame.data(), impl_->drawn_areas);
  return drew;
}

int VisualHost::Run() {
  Impl& d = *impl_;
  const bool windowed = d.screen->Windowed();
  // Windowed, the loop waits for a message, a timer, a change to draw (the
  // render change listener wakes it) or the window's input.
  plat::WindowHandle win = d.window.get();
  const bool watched = windowed && d.screen->WakeOnInput([win] { plat::WakeLoop(win); });
  const int code = plat::RunMessageLoop(
      [this, windowed] {
        // Headless, the frame is drawn only when someone asks for it.
        if (!windowed) return UpdateLayoutNow();
        impl_->screen->PollEvents();
        // Presenting talks to the display, which may take in input meanwhile.
        if (UpdateNow()) impl_->screen->PollEvents();
      },
      !windowed ? plat::kInfinite
      : watched ? kWatchedInputWaitMs
                : kPolledInputWaitMs);
  if (watched) d.screen->WakeOnInput(nullptr);
  return code;
}

const uint32_t* VisualHost::Frame() {
  impl_->Draw(impl_->frames == 0);
  return impl_->frame.data();
}

bool VisualHost::CaptureFrame(std::vector<uint32_t>* out) {
  if (!out) return false;
  const uint32_t* f = Frame();
  out->assign(f, f + impl_->frame.size());
  return true;
}

bool VisualHost::SavePng(const std::string& path) {
  return plat::screen::SavePng(path, Frame(), plat::screen::kWidth, plat::screen::kHeight, plat::screen::kWidth);
}

UIElement* VisualHost::HitTest(Point p) const {
  impl_->Layout();
  return impl_->root->HitTest(p);
}

void VisualHost::SetPointerSink(plat::screen::PointerSink sink) { impl_->pointer_sink = std::move(sink); }
void VisualHost::SetPointerRoute(PointerRoute r) { impl_->route = r; }

void VisualHost::FeedPointer(int x, int y, bool pressed) {
  if (impl_->pointer_sink) impl_->pointer_sink(x, y, pressed);
}

void VisualHost::SetPowerKeySink(plat::screen::PowerKeySink sink) { impl_->power_sink = std::move(sink); }

void VisualHost::FeedPowerKey(bool pressed) {
  if (impl_->power_sink) impl_->power_sink(pressed);
}

// ---- input routing ----

namespace {

enum class Kind { Down, Move, Up };

void Route(UIElement* target, Kind kind, Point p) {
  MouseEventArgs args;
  args.source = target;
  args.root_point = p;
  std::vector<Ref<UIElement>> chain;
  for (UIElement* e = target; e; e = e->Parent()) chain.push_back(Ref<UIElement>(e));
  for (auto& e : chain) {
    switch (kind) {
      case Kind::Down:
        e->MouseLeftButtonDown.Raise(e.get(), &args);
        if (!args.handled) e->OnMouseLeftButtonDown(args);
        break;
      case Kind::Move:
        e->MouseMove.Raise(e.get(), &args);
        if (!args.handled) e->OnMouseMove(args);
        break;
      case Kind::Up:
        e->MouseLeftButtonUp.Raise(e.get(), &args);
        if (!args.handled) e->OnMouseLeftButtonUp(args);
        break;
    }
    if (args.handled) break;
  }
}

}  // namespace

void VisualHost::PointerDown(Point p) {
  impl_->Layout();
  auto& ptr = detail::Pointer();
  ptr.pressed = true;
  UIElement* target = ptr.captured ? ptr.captured : impl_->root->HitTest(p);
  if (!target) return;
  // Disabled controls swallow the input.
  if (!target->IsEnabledInTree()) return;
  // A press outside the focused text box takes the focus away.
  if (Control* f = FocusedControl()) {
    bool inside = false;
    for (UIElement* e = target; e; e = e->Parent()) inside = inside || e == f;
    if (!inside) SetFocusedControl(nullptr);
  }
  Route(target, Kind::Down, p);
}

void VisualHost::PointerMove(Point p) {
  impl_->Layout();
  auto& ptr = detail::Pointer();
  UIElement* target = ptr.captured ? ptr.captured : impl_->root->HitTest(p);
  if (!target || !target->IsEnabledInTree()) return;
  Route(target, Kind::Move, p);
}

void VisualHost::PointerUp(Point p) {
  impl_->Layout();
  auto& ptr = detail::Pointer();
  UIElement* target = ptr.captured ? ptr.captured : impl_->root->HitTest(p);
  if (target && target->IsEnabledInTree()) Route(target, Kind::Up, p);
  ptr.pressed = false;
  // The release ends any capture.
  if (UIElement* c = ptr.captured) c->ReleaseMouseCapture();
}

}  // namespace plat::xaml
