// The common base of the 94 user-control classes of the user interface.
//
// Each class names the elements of its layout that its code touches in one
// declarative table of bindings (element name -> typed member), looked up
// by BindElements when the object is loaded: every lookup runs, and the
// load fails (E_FAIL) when any name is missing or is not of the member's
// kind. Handlers are member operations attached through XamlDelegate
// objects; the attach helpers skip elements that were not found.
//
// The load operation (OnLoaded, run once by the class registry right after
// the layout is loaded) is, unless a class overrides it:
//   BindElements, AttachHandlers, SetUp; the result is SetUp's, which is the
//   result of BindElements unless the class says otherwise.
#pragma once
#include <span>

#include "platform/xaml/button_base.h"
#include "platform/xaml/control.h"
#include "platform/xaml/events.h"
#include "platform/xaml/range_base.h"
#include "platform/xaml/user_control.h"
#include "ui/shell/hresult.h"
#include "ui/shell/ui_dispatch.h"

class CustomUserControl;

// One named element of a layout and the member that keeps it.
struct ElementBinding {
  const char* name;
  // Stores the found element (or null) in the member; false when it is
  // missing or not of the member's kind.
  bool (*store)(CustomUserControl* self, plat::xaml::FrameworkElement* found);
};

namespace element_binding_detail {
template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<plat::xaml::Ref<T> C::*> {
  using Class = C;
  using Element = T;
};
template <class C, class T, size_t N>
struct MemberOf<plat::xaml::Ref<T> (C::*)[N]> {
  using Class = C;
  using Element = T;
  static constexpr size_t kCount = N;
};
template <auto M>
bool Store(CustomUserControl* self, plat::xaml::FrameworkElement* found) {
  using Info = MemberOf<decltype(M)>;
  auto* object = static_cast<typename Info::Class*>(self);
  object->*M = plat::xaml::Ref<typename Info::Element>(dynamic_cast<typename Info::Element*>(found));
  return (object->*M).get() != nullptr;
}
template <auto M, size_t I>
bool StoreAt(CustomUserControl* self, plat::xaml::FrameworkElement* found) {
  using Info = MemberOf<decltype(M)>;
  static_assert(I < Info::kCount, "index beyond the member array");
  auto* object = static_cast<typename Info::Class*>(self);
  (object->*M)[I] = plat::xaml::Ref<typename Info::Element>(dynamic_cast<typename Info::Element*>(found));
  return (object->*M)[I].get() != nullptr;
}
}  // namespace element_binding_detail

// A table entry: Bind<&Page_Garde::grdPgGarde_>("grdPgGarde").
template <auto Member>
constexpr ElementBinding Bind(const char* name) {
  return ElementBinding{name, &element_binding_detail::Store<Member>};
}
// An entry of a numbered group kept in a member array:
// BindAt<&Page_Home::btngrdPage_, 3>("btngrdPage_3").
template <auto Member, size_t Index>
constexpr ElementBinding BindAt(const char* name) {
  return ElementBinding{name, &element_binding_detail::StoreAt<Member, Index>};
}

// The delegate of a member handler. The object is kept alive while its
// handler runs, and the call is a user-interface dispatch (ui_dispatch.h).
template <class C, class A>
class XamlDelegate final : public plat::xaml::Delegate<A> {
 public:
  using Handler = HRESULT (C::*)(plat::xaml::Object* sender, A* args);
  XamlDelegate(C* object, Handler handler) : object_(object), handler_(handler) {}
  HRESULT Invoke(plat::xaml::Object* sender, A* args) override {
    if (!object_) return kHrPointer;
    UiDispatchScope scope;
    plat::xaml::Ref<C> keep(object_);
    return (object_->*handler_)(sender, args);
  }

 private:
  C* object_;  // not counted: the object owns the elements that hold this
  Handler handler_;
};

template <class C, class A>
plat::xaml::Ref<plat::xaml::Delegate<A>> MakeXamlDelegate(C* object, HRESULT (C::*handler)(plat::xaml::Object*, A*)) {
  return plat::xaml::Ref<plat::xaml::Delegate<A>>(new XamlDelegate<C, A>(object, handler));
}

// The delegate of a plain function (result delegates of callers that are
// no user control, such as the main-window dispatcher).
template <class A>
class XamlFunctionDelegate final : public plat::xaml::Delegate<A> {
 public:
  using Handler = HRESULT (*)(plat::xaml::Object* sender, A* args);
  explicit XamlFunctionDelegate(Handler handler) : handler_(handler) {}
  HRESULT Invoke(plat::xaml::Object* sender, A* args) override {
    UiDispatchScope scope;
    return handler_ ? handler_(sender, args) : kHrPointer;
  }

 private:
  Handler handler_;
};

class CustomUserControl : public plat::xaml::UserControl {
 public:
  using Object = plat::xaml::Object;
  using RoutedEventArgs = plat::xaml::RoutedEventArgs;
  using MouseEventArgs = plat::xaml::MouseEventArgs;
  using SizeChangedEventArgs = plat::xaml::SizeChangedEventArgs;
  using ValueChangedEventArgs = plat::xaml::ValueChangedEventArgs;
  using BoolChangedEventArgs = plat::xaml::BoolChangedEventArgs;

  HRESULT OnLoaded() override;

  // Looks up every binding of the table by name in this control's layout;
  // E_FAIL when any element is missing or of another kind, else 0.
  HRESULT BindElements(std::span<const ElementBinding> table);

 protected:
  CustomUserControl() = default;

  // The class's bindings, in layout order.
  virtual std::span<const ElementBinding> Bindings() const { return {}; }
  virtual void AttachHandlers() {}
  // The class's own set-up (content, timers, its live-instance reference);
  // bound is the result of BindElements, and the result is the load's.
  virtual HRESULT SetUp(HRESULT bound) { return bound; }

  // ---- handler attachment (an element that was not found is skipped) ----
  template <class C>
  void AttachClick(plat::xaml::ButtonBase* button, HRESULT (C::*handler)(Object*, RoutedEventArgs*)) {
    if (button) button->Click.Add(MakeXamlDelegate(Self<C>(), handler).get());
  }
  template <class C>
  void AttachLoaded(plat::xaml::FrameworkElement* element, HRESULT (C::*handler)(Object*, RoutedEventArgs*)) {
    if (element) element->Loaded.Add(MakeXamlDelegate(Self<C>(), handler).get());
  }
  template <class C>
  void AttachSizeChanged(plat::xaml::FrameworkElement* element, HRESULT (C::*handler)(Object*, SizeChangedEventArgs*)) {
    if (element) element->SizeChanged.Add(MakeXamlDelegate(Self<C>(), handler).get());
  }
  template <class C>
  void AttachMouseDown(plat::xaml::UIElement* element, HRESULT (C::*handler)(Object*, MouseEventArgs*)) {
    if (element) element->MouseLeftButtonDown.Add(MakeXamlDelegate(Self<C>(), handler).get());
  }
  template <class C>
  void AttachMouseUp(plat::xaml::UIElement* element, HRESULT (C::*handler)(Object*, MouseEventArgs*)) {
    if (element) element->MouseLeftButtonUp.Add(MakeXamlDelegate(Self<C>(), handler).get());
  }
  template <class C>
  void AttachMouseMove(plat::xaml::UIElement* element, HRESULT (C::*handler)(Object*, MouseEventArgs*)) {
    if (element) element->MouseMove.Add(MakeXamlDelegate(Self<C>(), handler).get());
  }
  template <class C>
  void AttachValueChanged(plat::xaml::RangeBase* range, HRESULT (C::*handler)(Object*, ValueChangedEventArgs*)) {
    if (range) range->ValueChanged.Add(MakeXamlDelegate(Self<C>(), handler).get());
  }

  // A handler that does nothing (the Loaded events that only need one).
  HRESULT OnNothing(Object* sender, RoutedEventArgs* args);

 private:
  template <class C>
  C* Self() {
    return static_cast<C*>(this);
  }
};
