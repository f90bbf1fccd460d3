// The application messages posted to the main window, kept for tests: a test
// window stands in for MainWindow while the log lives.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/main_window.h"
#include "platform/os/window.h"
#include "ui/shell/app_shell.h"

namespace qar_test {

// The messages posted to the main window: code and text.
class MessageLog {
 public:
  struct Message {
    uint32_t code;
    std::string text;
  };
  MessageLog() {
    window_ = plat::Window::Create(
        "recording test window", [this](plat::WindowHandle, uint32_t msg, uintptr_t wp, intptr_t lp) {
          if (msg == plat::WM_USER)
            messages_.push_back({static_cast<uint32_t>(wp), lp ? std::string(reinterpret_cast<const char*>(lp)) : ""});
          return intptr_t{0};
        });
    saved_ = MainWindow;
    MainWindow = window_.get();
  }
  ~MessageLog() {
    plat::PumpMessages();
    MainWindow = saved_;
  }
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;

  const std::vector<Message>& All() {
    plat::PumpMessages();
    return messages_;
  }
  const std::vector<Message>& Pump() { return All(); }
  std::vector<uint32_t> Codes() {
    std::vector<uint32_t> codes;
    for (const Message& m : All()) codes.push_back(m.code);
    return codes;
  }
  // The texts of the error windows posted (code 16).
  std::vector<std::string> Errors() {
    std::vector<std::string> texts;
    for (const Message& m : All())
      if (m.code == kMsgErrorText) texts.push_back(m.text);
    return texts;
  }
  void Clear() {
    All();
    messages_.clear();
  }

 private:
  std::unique_ptr<plat::Window> window_;
  plat::WindowHandle saved_ = nullptr;
  std::vector<Message> messages_;
};

}  // namespace qar_test
