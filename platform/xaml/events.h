// Events and delegates. A delegate is a counted object that binds a handler;
// an event keeps the delegates added to it and calls them in order. A
// handler may remove itself (or any other delegate), add new ones, or drop
// the last reference to the element that raised the event while it runs:
// the raise keeps its sender and the delegates it calls alive.
#pragma once
#include <functional>
#include <vector>

#include "platform/xaml/object.h"
#include "platform/xaml/types.h"

namespace plat::xaml {

class UIElement;

struct EventArgs {
  virtual ~EventArgs() = default;
};

struct RoutedEventArgs : EventArgs {
  Object* source = nullptr;  // the element the event started at
  bool handled = false;
};

// Press, release and move of the (single) pointer.
struct MouseEventArgs : RoutedEventArgs {
  Point root_point;  // in the coordinates of the host's root element
  // The point relative to an element (null: the root element).
  Point GetPosition(const UIElement* relative_to) const;
};
using MouseButtonEventArgs = MouseEventArgs;

struct SizeChangedEventArgs : RoutedEventArgs {
  Size previous_size;
  Size new_size;
};

struct ValueChangedEventArgs : RoutedEventArgs {
  double old_value = 0;
  double new_value = 0;
};

// A property change of a boolean (IsEnabledChanged).
struct BoolChangedEventArgs : EventArgs {
  bool old_value = false;
  bool new_value = false;
};

template <class A>
class Delegate : public Object {
 public:
  virtual HRESULT Invoke(Object* sender, A* args) = 0;
};

template <class A>
class FunctionDelegate final : public Delegate<A> {
 public:
  explicit FunctionDelegate(std::function<HRESULT(Object*, A*)> fn) : fn_(std::move(fn)) {}
  HRESULT Invoke(Object* sender, A* args) override { return fn_ ? fn_(sender, args) : kOk; }

 private:
  std::function<HRESULT(Object*, A*)> fn_;
};

// Binds an object and one of its member operations. The object is not
// counted (a page owns its elements, whose events hold the delegates).
template <class T, class A>
class MemberDelegate final : public Delegate<A> {
 public:
  using Fn = HRESULT (T::*)(Object*, A*);
  MemberDelegate(T* obj, Fn fn) : obj_(obj), fn_(fn) {}
  HRESULT Invoke(Object* sender, A* args) override { return obj_ ? (obj_->*fn_)(sender, args) : kPointer; }

 private:
  T* obj_;
  Fn fn_;
};

template <class A>
Ref<Delegate<A>> MakeDelegate(std::function<HRESULT(Object*, A*)> fn) {
  return Ref<Delegate<A>>(new FunctionDelegate<A>(std::move(fn)));
}
template <class T, class A>
Ref<Delegate<A>> MakeDelegate(T* obj, HRESULT (T::*fn)(Object*, A*)) {
  return Ref<Delegate<A>>(new MemberDelegate<T, A>(obj, fn));
}

template <class A>
class Event {
 public:
  HRESULT Add(Delegate<A>* d) {
    if (!d) return kInvalidArg;
    list_.push_back(Ref<Delegate<A>>(d));
    return kOk;
  }
  // Removes the first entry of that delegate; kFail when it is not attached.
  HRESULT Remove(Delegate<A>* d) {
    for (auto it = list_.begin(); it != list_.end(); ++it) {
      if (it->get() == d) {
        list_.erase(it);
        return kOk;
      }
    }
    return kFail;
  }
  void Clear() { list_.clear(); }
  size_t Count() const { return list_.size(); }
  bool Empty() const { return list_.empty(); }

  // Calls every delegate attached when the raise starts and still attached
  // when its turn comes. The caller keeps the sender alive.
  void Raise(Object* sender, A* args) {
    if (list_.empty()) return;
    std::vector<Ref<Delegate<A>>> snapshot = list_;
    for (auto& d : snapshot) {
      if (!Contains(d.get())) continue;
      d->Invoke(sender, args);
    }
  }

 private:
  bool Contains(const Delegate<A>* d) const {
    for (auto& x : list_)
      if (x.get() == d) return true;
    return false;
  }
  std::vector<Ref<Delegate<A>>> list_;
};

}  // namespace plat::xaml
