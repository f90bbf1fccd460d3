// The peripherals' tests: a fresh data root, virtual time and a simulated
// instrument powered on with a hardware file text; the drivers' state back
// to its start values.
#pragma once
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "acquisition/fpga.h"
#include "acquisition/module_bus.h"
#include "core/service_files.h"
#include "core/startup.h"
#include "platform/hw/instrument.h"
#include "platform/hw/registers.h"
#include "platform/os/clock.h"
#include "platform/os/window.h"
#include "support/temp_root.h"
#include "ui/shell/app_shell.h"

namespace periph_test {

// The first six words of a module's EEPROM chip (high byte first).
inline std::vector<uint16_t> ChipWords(int module) {
  const std::vector<uint8_t> mem = plat::hw::ModuleEeprom(module);
  std::vector<uint16_t> w;
  for (int i = 0; i < 6; ++i) w.push_back(static_cast<uint16_t>(mem[2 * i] << 8 | mem[2 * i + 1]));
  return w;
}

inline void ResetModuleState() {
  ModuleCount = 0;
  FittedChannelCount = 0;
  ShownChannelCount = 0;
  ModelFlag = 0;
  WeldNumber = 0;
  CalibrationStatus = 0;
  std::memset(ModuleEepromImage, 0, sizeof ModuleEepromImage);
  std::strcpy(BasePath, "\\FlashDisk\\");
}

class Peripherals : public ::testing::Test {
 protected:
  Peripherals() { ResetModuleState(); }
  ~Peripherals() override {
    plat::hw::SetPowerOffHandler(nullptr);
    EXPECT_TRUE(plat::hw::ConfigureFromText("", {}));  // the next test gets a default instrument
  }
  // Powers the instrument on with the hardware file text.
  void PowerOn(const std::string& hardware = "") {
    std::string err;
    ASSERT_TRUE(plat::hw::ConfigureFromText(hardware, {}, &err)) << err;
    plat::hw::SetPowerOffHandler([] {});
    FpgaWindow = plat::hw::MapRegisterPage(kFpgaWindowAddress);
  }

  qar_test::TempRoot root_;
  qar_test::VirtualClock clock_;
};

// A window on the test thread standing in for MainWindow: it keeps what is
// posted to it.
class TestMainWindow {
 public:
  struct Message {
    uint32_t msg;
    uintptr_t wparam;
    int x, y;
    bool operator==(const Message&) const = default;
    friend void PrintTo(const Message& m, std::ostream* os) {
      *os << "{0x" << std::hex << m.msg << std::dec << ", " << m.wparam << ", " << m.x << ", " << m.y << "}";
    }
  };
  TestMainWindow() {
    window_ =
        plat::Window::Create("test main window", [this](plat::WindowHandle, uint32_t msg, uintptr_t wp, intptr_t lp) {
          got_.push_back(Message{msg, wp, plat::MouseX(lp), plat::MouseY(lp)});
          return intptr_t{0};
        });
    MainWindow = window_.get();
  }
  ~TestMainWindow() { MainWindow = nullptr; }
  TestMainWindow(const TestMainWindow&) = delete;
  TestMainWindow& operator=(const TestMainWindow&) = delete;

  // What was posted so far (dispatched on the test thread).
  const std::vector<Message>& Messages() {
    plat::PumpMessages();
    return got_;
  }
  void Clear() {
    plat::PumpMessages();
    got_.clear();
  }

 private:
  std::unique_ptr<plat::Window> window_;
  std::vector<Message> got_;
};

// Lets the platform threads run through ms of program time.
// A thread still busy after a wait makes its step late, which the tests'
// own checks see.
inline void Advance(uint64_t ms) {
  static_cast<void>(plat::WaitUntilQuiet());
  plat::AdvanceClock(ms);
  static_cast<void>(plat::WaitUntilQuiet());
}

}  // namespace periph_test
