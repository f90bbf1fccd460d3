// Drives a user interface headless on the virtual clock: find elements by
// name in a control's scope, tap them through hit testing (the test fails
// when another element covers the target), press, drag and release, advance
// time, run until idle, read texts, visibility through the ancestors,
// enabled state, opacity and brush colours, probe pixels and save a PNG.
#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "platform/os/clock.h"
#include "platform/os/codepage.h"
#include "platform/os/window.h"
#include "platform/xaml/application.h"
#include "platform/xaml/brush.h"
#include "platform/xaml/button_base.h"
#include "platform/xaml/content_control.h"
#include "platform/xaml/layout_manager.h"
#include "platform/xaml/range_base.h"
#include "platform/xaml/text_block.h"
#include "platform/xaml/text_box.h"
#include "platform/xaml/visual_host.h"

namespace qar_test {

class UiDriver {
 public:
  // Puts the program clock in virtual time (from start_ms) for the driver's life.
  explicit UiDriver(uint64_t start_ms = 1000) { plat::UseVirtualClock(start_ms); }
  ~UiDriver() {
    host_.reset();
    plat::UseRealClock();
  }
  UiDriver(const UiDriver&) = delete;
  UiDriver& operator=(const UiDriver&) = delete;

  // Shows a root element on a headless host. The hook sees the host
  // window's messages first (null: none).
  bool Boot(plat::xaml::UIElement* root, plat::xaml::HookProc hook = nullptr) {
    plat::xaml::HostParams p;
    p.mode = plat::screen::Mode::Headless;
    p.hook = std::move(hook);
    if (plat::xaml::Failed(plat::xaml::VisualHost::Create(root, p, &host_))) return false;
    host_->Show();
    RunUntilIdle();
    return true;
  }
  // Creates an object of a registered class and shows it.
  plat::xaml::Ref<plat::xaml::UserControl> Boot(const std::string& class_name) {
    plat::xaml::Ref<plat::xaml::UserControl> uc;
    const plat::xaml::HRESULT hr = plat::xaml::Application::Instance().CreateObject(class_name, &uc);
    EXPECT_EQ(hr, plat::xaml::kOk) << plat::xaml::Application::Instance().LastError();
    if (uc) Boot(uc.get());
    return uc;
  }

  plat::xaml::VisualHost* Host() const { return host_.get(); }
  plat::WindowHandle Window() const { return host_->Window(); }

  // The element of that name and kind in the scope; the test fails without it.
  template <class T>
  plat::xaml::Ref<T> Find(const plat::xaml::FrameworkElement* scope, const std::string& name) {
    plat::xaml::Ref<T> e = scope ? scope->FindName<T>(name) : nullptr;
    if (!e) ADD_FAILURE() << "no element \"" << name << "\" of the expected kind";
    return e;
  }

  // The centre of an element in root coordinates.
  plat::xaml::Point Centre(const plat::xaml::UIElement* e) {
    host_->UpdateLayoutNow();
    const plat::xaml::Rect b = e->BoundsInRoot();
    return plat::xaml::Point{b.x + b.width / 2, b.y + b.height / 2};
  }

  // Taps the element at its centre through hit testing: false (and a
  // failure) when it is not the top-most there.
  bool Tap(const plat::xaml::UIElement* e) {
    if (!e) return false;
    const plat::xaml::Point p = Centre(e);
    if (!CheckTop(e, p)) return false;
    Press(p);
    Release(p);
    return true;
  }
  // Presses an element (checked like Tap) and keeps it pressed.
  bool PressOn(const plat::xaml::UIElement* e) {
    if (!e) return false;
    const plat::xaml::Point p = Centre(e);
    if (!CheckTop(e, p)) return false;
    Press(p);
    return true;
  }

  void Press(plat::xaml::Point p) { Post(plat::WM_LBUTTONDOWN, 0, p); }
  void Move(plat::xaml::Point p) { Post(plat::WM_MOUSEMOVE, plat::MK_LBUTTON, p); }
  void Release(plat::xaml::Point p) { Post(plat::WM_LBUTTONUP, 0, p); }
  void Drag(plat::xaml::Point from, plat::xaml::Point to, int steps = 8) {
    Press(from);
    for (int i = 1; i <= steps; i++)
      Move(plat::xaml::Point{from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
    Release(to);
  }

  // Advances the virtual clock, running timers and messages on the way.
  void Advance(uint32_t ms) {
    plat::RunLoopFor(ms);
    host_->UpdateLayoutNow();
  }
  // Handles what is queued now, and the layout it causes.
  void RunUntilIdle() {
    for (int i = 0; i < 100; i++) {
      host_->UpdateLayoutNow();
      if (plat::PumpMessages() == 0) break;
    }
    host_->UpdateLayoutNow();
  }

  // ---- reading ----
  static std::u16string Text(const plat::xaml::UIElement* e) {
    using namespace plat::xaml;
    if (auto* t = dynamic_cast<const TextBlock*>(e)) return t->GetText();
    if (auto* t = dynamic_cast<const TextBox*>(e)) return t->GetText();
    if (auto* c = dynamic_cast<const ContentControl*>(e)) {
      if (c->HasTextContent()) return c->GetContentText();
      return Text(c->GetContentElement());
    }
    return u"";
  }
  static std::string TextUtf8(const plat::xaml::UIElement* e) { return plat::Utf16ToUtf8(Text(e)); }
  static bool Visible(const plat::xaml::UIElement* e) { return e && e->IsVisibleInTree(); }
  static bool Enabled(const plat::xaml::UIElement* e) { return e && e->IsEnabledInTree(); }
  static float Opacity(const plat::xaml::UIElement* e) { return e ? e->EffectiveOpacity() : 0; }
  // The colour of a solid brush (0 for none or another brush).
  static uint32_t BrushColor(const plat::xaml::Brush* b) {
    auto* s = dynamic_cast<const plat::xaml::SolidColorBrush*>(b);
    return s ? s->GetColor().argb : 0;
  }
  // A pixel of the frame (drawn first when something changed): 0xAARRGGBB.
  uint32_t Pixel(int x, int y) { return host_->Frame()[size_t(y) * plat::screen::kWidth + x]; }
  bool SavePng(const std::string& path) { return host_->SavePng(path); }

  // Handlers attached to one element, over every event kind the pages use.
  static size_t HandlerCount(const plat::xaml::FrameworkElement* e) {
    size_t n = e->MouseLeftButtonDown.Count() + e->MouseLeftButtonUp.Count() + e->MouseMove.Count() +
               e->Loaded.Count() + e->SizeChanged.Count();
    if (auto* b = dynamic_cast<const plat::xaml::ButtonBase*>(e)) n += b->Click.Count();
    if (auto* r = dynamic_cast<const plat::xaml::RangeBase*>(e)) n += r->ValueChanged.Count();
    return n;
  }
  // The element's name, or "" for an element without one.
  static std::string NameOf(const plat::xaml::UIElement* e) {
    auto* fe = dynamic_cast<const plat::xaml::FrameworkElement*>(e);
    return fe ? fe->GetName() : "";
  }

 private:
  bool CheckTop(const plat::xaml::UIElement* e, plat::xaml::Point p) {
    plat::xaml::UIElement* top = host_->HitTest(p);
    for (const plat::xaml::UIElement* t = top; t; t = t->Parent())
      if (t == e) return true;
    auto* fe = dynamic_cast<plat::xaml::FrameworkElement*>(top);
    ADD_FAILURE() << "the target at (" << p.x << "," << p.y << ") is covered by "
                  << (top ? (fe && !fe->GetName().empty() ? fe->GetName() : std::string("an unnamed element"))
                          : std::string("nothing hit-testable"));
    return false;
  }
  void Post(uint32_t msg, uintptr_t wp, plat::xaml::Point p) {
    EXPECT_TRUE(plat::PostMessage(host_->Window(), msg, wp, plat::MakeMouseLParam(int(p.x), int(p.y))));
    RunUntilIdle();
  }

  std::unique_ptr<plat::xaml::VisualHost> host_;
};

}  // namespace qar_test
