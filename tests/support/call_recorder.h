// Records what the program's sequences run and what the stand-ins of
// unbuilt subsystems receive (core/call_trace.h), for one test.
#pragma once
#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <string>
#include <vector>

#include "core/call_trace.h"

namespace qar_test {

class CallRecorder {
 public:
  struct Entry {
    std::string scope;
    std::string name;
    intptr_t arg;
  };

  CallRecorder() {
    std::lock_guard<std::mutex> lk(Mu());
    Current() = this;
    SetCallObserver(&Observe);
  }
  ~CallRecorder() {
    SetCallObserver(nullptr);
    std::lock_guard<std::mutex> lk(Mu());
    Current() = nullptr;
  }
  CallRecorder(const CallRecorder&) = delete;
  CallRecorder& operator=(const CallRecorder&) = delete;

  std::vector<Entry> Entries() const {
    std::lock_guard<std::mutex> lk(Mu());
    return entries_;
  }
  // Names of the steps of the given sequences, in the order they ran.
  std::vector<std::string> Steps(std::initializer_list<const char*> scopes) const {
    std::vector<std::string> out;
    for (const Entry& e : Entries())
      for (const char* s : scopes)
        if (e.scope == s) out.push_back(e.name);
    return out;
  }
  // Calls received by stand-ins, as "Name" or "Name(arg)" when with_args.
  std::vector<std::string> Calls(bool with_args = true) const {
    std::vector<std::string> out;
    for (const Entry& e : Entries())
      if (e.scope == "call") out.push_back(with_args && e.arg ? e.name + "(" + std::to_string(e.arg) + ")" : e.name);
    return out;
  }
  int Count(const std::string& name) const {
    int n = 0;
    for (const Entry& e : Entries()) n += e.name == name;
    return n;
  }
  void Clear() {
    std::lock_guard<std::mutex> lk(Mu());
    entries_.clear();
  }

 private:
  static std::mutex& Mu() {
    static std::mutex m;
    return m;
  }
  static CallRecorder*& Current() {
    static CallRecorder* c = nullptr;
    return c;
  }
  static void Observe(const char* scope, const char* name, intptr_t arg) {
    std::lock_guard<std::mutex> lk(Mu());
    if (CallRecorder* r = Current()) r->entries_.push_back(Entry{scope, name, arg});
  }

  std::vector<Entry> entries_;
};

}  // namespace qar_test
