// The I2C controller and the three touch controllers that can sit on it, fed
// by the pointer input of the screen or a test.
#include <algorithm>
#include <cstring>
#include <deque>
#include <utility>

#include "platform/hw/detail/model.h"
#include "platform/hw/i2c.h"
#include "platform/hw/touch_input.h"
#include "platform/os/clock.h"

namespace plat::hw {
namespace detail {
namespace {

constexpr int kScreenW = 1023, kScreenH = 599;

// The raw value that the controller's scaling (raw x screen / range,
// truncated) maps back to the pixel.
int RawOf(int pixel, int screen_max, int range) {
  return static_cast<int>((static_cast<int64_t>(pixel) * range + screen_max - 1) / screen_max);
}

void Fill(uint8_t* out, uint32_t n, const uint8_t* src, uint32_t len) {
  std::memset(out, 0, n);
  if (src && len) std::memcpy(out, src, std::min(n, len));
}

struct Report {
  bool touched;
  bool move;
  int x, y;  // pixels
};

// Controllers that queue one report per change of the finger, so that a tap
// however short is read as a press and then a lift, and hold the pen line low
// while touched or while a report waits.
class QueuedTouch : public TouchController {
 public:
  void OnTouch(Event e, int x, int y) override {
    finger_ = Report{e != kRelease, e == kMove, x, y};
    if (e == kMove && !queue_.empty() && queue_.back().move) {
      queue_.back() = finger_;  // moves not yet read are merged
      return;
    }
    if (queue_.size() >= 64) queue_.pop_front();
    queue_.push_back(finger_);
  }
  int PenLevel(bool pressed) const override { return pressed || !queue_.empty() ? 0 : 1; }

 protected:
  bool Pop(Report* r) {
    if (queue_.empty()) return false;
    *r = queue_.front();
    queue_.pop_front();
    return true;
  }
  // The finger as it is now (not touched before the first press).
  const Report& Finger() const { return finger_; }

 private:
  std::deque<Report> queue_;
  Report finger_{false, false, 0, 0};
};

// Variant 0 (0x41): ranges at register 0x20, position at 0x10: the oldest
// report not read yet, else the finger as it is. Its reader polls the
// position until the pen line rises, so once a lift has been read the line
// shows it (high) until the processor has sampled it, even when a later
// press waits; the line then falls again for that press.
class Touch0 : public QueuedTouch {
 public:
  Touch0(int xr, int yr) : xr_(xr), yr_(yr) {}
  bool Write(int, const uint8_t*, uint32_t) override { return true; }
  bool Read(int reg, uint8_t* d, uint32_t n) override {
    if (reg == 0x20) {
      const uint8_t b[6] = {static_cast<uint8_t>(xr_),
                            static_cast<uint8_t>(xr_ >> 8),
                            static_cast<uint8_t>(yr_),
                            static_cast<uint8_t>(yr_ >> 8),
                            0x01,
                            0x00};
      Fill(d, n, b, 6);
    } else if (reg == 0x10) {
      Report r = Finger();
      if (Pop(&r) && !r.touched) lift_shown_ = true;
      const int rx = RawOf(r.x, kScreenW, xr_), ry = RawOf(r.y, kScreenH, yr_);
      const uint8_t b[5] = {static_cast<uint8_t>(r.touched ? 0x01 : 0x00), static_cast<uint8_t>(rx),
                            static_cast<uint8_t>(rx >> 8), static_cast<uint8_t>(ry), static_cast<uint8_t>(ry >> 8)};
      Fill(d, n, b, 5);
    } else {
      Fill(d, n, nullptr, 0);
    }
    return true;
  }
  int PenLevel(bool pressed) const override { return lift_shown_ ? 1 : QueuedTouch::PenLevel(pressed); }
  bool PenSampled() override { return std::exchange(lift_shown_, false); }

 private:
  int xr_, yr_;
  bool lift_shown_ = false;
};

// Variant 1 (0x04): set up at register 3, 10-byte reports at register 0 with
// 12-bit coordinates over 0..2047.
class Touch1 : public QueuedTouch {
 public:
  bool Write(int reg, const uint8_t* d, uint32_t n) override {
    if (reg == 3) std::memcpy(setup_, d, std::min<uint32_t>(n, sizeof(setup_)));
    return true;
  }
  bool Read(int reg, uint8_t* d, uint32_t n) override {
    if (reg == 3) {
      Fill(d, n, setup_, sizeof(setup_));
      return true;
    }
    uint8_t b[10] = {};
    Report r;
    if (reg == 0 && Pop(&r)) {
      const int rx = RawOf(r.x, kScreenW, 2047), ry = RawOf(r.y, kScreenH, 2047);
      b[1] = r.touched ? 0x83 : 0x82;
      b[2] = static_cast<uint8_t>((rx & 0x0F) << 4);
      b[3] = static_cast<uint8_t>(rx >> 4);
      b[4] = static_cast<uint8_t>((ry & 0x0F) << 4);
      b[5] = static_cast<uint8_t>(ry >> 4);
    }
    Fill(d, n, b, sizeof(b));
    return true;
  }

 private:
  uint8_t setup_[10] = {};
};

// Variant 2 (0x2A): answers its identify command with its name, 30-byte
// reports at register 0 with coordinates over 0..16384.
class Touch2 : public QueuedTouch {
 public:
  bool Write(int reg, const uint8_t* d, uint32_t n) override {
    static const uint8_t kIdentify[7] = {0x67, 0x00, 0x42, 0x00, 0x03, 0x01, 0x45};
    if (reg == kI2cNoRegister && n >= 7 && std::memcmp(d, kIdentify, 7) == 0) identify_ = true;
    return true;
  }
  bool Read(int reg, uint8_t* d, uint32_t n) override {
    uint8_t b[30] = {};
    if (reg == kI2cNoRegister && identify_) {
      identify_ = false;
      static const uint8_t kName[] = {0x67, 0x00, 0x42, 0x00, 'E', 'O', 'r', 'i', 'o', 'n', 0x01, 0x00};
      std::memcpy(b, kName, sizeof(kName));
    } else if (Report r; (reg == 0 || reg == kI2cNoRegister) && Pop(&r)) {
      const int rx = RawOf(r.x, kScreenW, 16384), ry = RawOf(r.y, kScreenH, 16384);
      b[0] = 0x42;
      b[1] = 0x00;
      b[2] = 0x18;
      b[4] = r.touched ? 0x01 : 0x00;
      b[6] = static_cast<uint8_t>(rx);
      b[7] = static_cast<uint8_t>(rx >> 8);
      b[8] = static_cast<uint8_t>(ry);
      b[9] = static_cast<uint8_t>(ry >> 8);
    }
    Fill(d, n, b, sizeof(b));
    return true;
  }

 private:
  bool identify_ = false;
};

// Bus time owed by the calling thread's transfers; paid without the lock.
void PayBusTime(uint32_t bytes) {
  Model& m = M();
  const uint32_t hz = m.i2c_speed == static_cast<int>(I2cSpeed::Fast) ? 400000 : 100000;
  m.i2c_owed_us += static_cast<uint32_t>(static_cast<uint64_t>(bytes) * 9 * 1000000 / hz);
}

uint32_t TakeSleep() {
  Model& m = M();
  const uint32_t ms = m.i2c_owed_us / 1000;
  m.i2c_owed_us %= 1000;
  return ms;
}

void Touched(TouchController::Event e) {
  Model& m = M();
  if (m.touch) m.touch->OnTouch(e, m.touch_x, m.touch_y);
  RefreshPin(kPinPenIrq);
}

}  // namespace

uint8_t TouchAddress(int variant) {
  switch (variant) {
    case 0: return 0x41;
    case 1: return 0x04;
    case 2: return 0x2A;
    default: return 0xFF;
  }
}

std::unique_ptr<TouchController> MakeTouchController(int variant, int x_range, int y_range) {
  switch (variant) {
    case 0: return std::make_unique<Touch0>(x_range, y_range);
    case 1: return std::make_unique<Touch1>();
    case 2: return std::make_unique<Touch2>();
    default: return nullptr;
  }
}

}  // namespace detail

using detail::Lock;
using detail::M;
using detail::Mu;

bool I2CInit(I2cSpeed speed, uint32_t) {
  Lock lk(Mu());
  M().i2c_open = true;
  M().i2c_speed = static_cast<int>(speed);
  return true;
}

bool I2CSetSpeed(I2cSpeed speed) {
  Lock lk(Mu());
  M().i2c_speed = static_cast<int>(speed);
  return M().i2c_open;
}

bool I2CSelectBus(int bus) {
  if (bus < 0 || bus > 3) return false;
  Lock lk(Mu());
  M().i2c_bus = bus;
  return M().i2c_open;
}

namespace {
template <typename Fn>
bool Transfer(uint8_t address, int reg, uint32_t count, Fn fn) {
  bool ok = false;
  uint32_t sleep_ms = 0;
  {
    Lock lk(Mu());
    detail::Model& m = M();
    if (!m.i2c_open) return false;
    detail::TouchController* dev =
        m.touch && m.i2c_bus == kI2cTouchBus && address == detail::TouchAddress(m.cfg.touch) ? m.touch.get() : nullptr;
    detail::PayBusTime(1 + (reg == kI2cNoRegister ? 0 : 1) + (dev ? count : 0));
    if (dev) {
      ok = fn(dev);
      detail::RefreshPin(kPinPenIrq);
    }
    sleep_ms = detail::TakeSleep();
  }
  if (sleep_ms) plat::Sleep(sleep_ms);
  return ok;
}
}  // namespace

bool I2CRead(uint8_t address, int reg, uint8_t* data, uint32_t count) {
  if (!data && count) return false;
  return Transfer(address, reg, count, [&](detail::TouchController* d) { return d->Read(reg, data, count); });
}

bool I2CWrite(uint8_t address, int reg, const uint8_t* data, uint32_t count) {
  if (!data && count) return false;
  return Transfer(address, reg, count, [&](detail::TouchController* d) { return d->Write(reg, data, count); });
}

void TouchPress(int x, int y) {
  Lock lk(Mu());
  detail::Model& m = M();
  m.touch_pressed = true;
  m.touch_x = std::clamp(x, 0, 1023);
  m.touch_y = std::clamp(y, 0, 599);
  detail::Touched(detail::TouchController::kPress);
}

void TouchMove(int x, int y) {
  Lock lk(Mu());
  detail::Model& m = M();
  if (!m.touch_pressed) return;
  m.touch_x = std::clamp(x, 0, 1023);
  m.touch_y = std::clamp(y, 0, 599);
  detail::Touched(detail::TouchController::kMove);
}

void TouchRelease() {
  Lock lk(Mu());
  detail::Model& m = M();
  if (!m.touch_pressed) return;
  m.touch_pressed = false;
  detail::Touched(detail::TouchController::kRelease);
}

bool TouchPressed() {
  Lock lk(Mu());
  return M().touch_pressed;
}

int TouchVariant() {
  Lock lk(Mu());
  return M().touch ? M().cfg.touch : -1;
}

}  // namespace plat::hw
