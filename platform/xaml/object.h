// The base of every runtime object: an intrusive reference count, so a
// counted reference can be taken from a plain pointer (an event's sender,
// an element's parent) at any time.
#pragma once
#include <atomic>
#include <cstddef>
#include <utility>

namespace plat::xaml {

class Object {
 public:
  void AddRef() const { refs_.fetch_add(1, std::memory_order_relaxed); }
  void Release() const {
    if (refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
  }
  int RefCount() const { return refs_.load(std::memory_order_relaxed); }

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

 protected:
  Object() = default;
  virtual ~Object() = default;

 private:
  mutable std::atomic<int> refs_{0};
};

// A counted reference (the smart pointer the pages hold their elements in).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) : p_(p) {
    if (p_) p_->AddRef();
  }
  Ref(const Ref& o) : Ref(o.p_) {}
  Ref(Ref&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}
  ~Ref() {
    if (p_) p_->Release();
  }
  Ref& operator=(Ref o) noexcept {
    std::swap(p_, o.p_);
    return *this;
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  void reset() { Ref().swap(*this); }
  void swap(Ref& o) noexcept { std::swap(p_, o.p_); }
  // Hands the pointer over without releasing it (the caller owns one count).
  T* Detach() { return std::exchange(p_, nullptr); }

 private:
  T* p_ = nullptr;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) {
  return a.get() == b.get();
}
template <class T>
bool operator==(const Ref<T>& a, std::nullptr_t) {
  return a.get() == nullptr;
}

template <class T, class... A>
Ref<T> New(A&&... args) {
  return Ref<T>(new T(std::forward<A>(args)...));
}

// The element as kind T, or null when it is not one.
template <class T, class U>
Ref<T> As(U* p) {
  return Ref<T>(dynamic_cast<T*>(p));
}
template <class T, class U>
Ref<T> As(const Ref<U>& p) {
  return Ref<T>(dynamic_cast<T*>(p.get()));
}

}  // namespace plat::xaml
