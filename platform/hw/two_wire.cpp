// Two-wire (I2C-style) slaves driven by the line levels alone: the module
// EEPROMs and the clock chip. Each sees start and stop conditions, samples
// data on the rising clock edge and changes its data line only while the
// clock is low, as the protocol has it.
#include <cstring>

#include "platform/hw/detail/model.h"
#include "platform/os/clock.h"

namespace plat::hw::detail {

void TwoWireSlave::OnLines(int scl0, int sda0, int scl1, int sda1) {
  if (scl0 == scl1) {
    if (scl1 == 0 || sda0 == sda1) return;
    if (sda1 == 0) {  // start (or repeated start)
      OnStart();
      st_ = kRecvAddr;
      bits_ = 0;
      shift_ = 0;
      drive_ = 1;
    } else {  // stop
      OnStop();
      st_ = kIdle;
      drive_ = 1;
    }
    return;
  }
  if (scl1 == 1) {  // rising: the master samples, or we sample the master
    switch (st_) {
      case kRecvAddr:
      case kRecvData:
        if (bits_ < 8) {
          shift_ = static_cast<uint8_t>((shift_ << 1) | (sda1 & 1));
          bits_++;
        }
        break;
      case kAckIn: master_ack_ = sda1 == 0; break;
      default: break;
    }
    return;
  }
  // falling
  switch (st_) {
    case kRecvAddr:
      if (bits_ < 8) break;
      if (OnAddress(shift_)) {
        reading_ = (shift_ & 1) != 0;
        drive_ = 0;
        st_ = kAckOut;
      } else {
        st_ = kIgnore;
        drive_ = 1;
      }
      break;
    case kRecvData:
      if (bits_ < 8) break;
      if (OnWrite(shift_)) {
        drive_ = 0;
        st_ = kAckOut;
      } else {
        drive_ = 1;
        st_ = kIgnore;
      }
      break;
    case kAckOut:
      if (reading_) {
        SendNext();
      } else {
        drive_ = 1;
        bits_ = 0;
        shift_ = 0;
        st_ = kRecvData;
      }
      break;
    case kSend:
      bits_++;
      if (bits_ >= 8) {
        drive_ = 1;
        master_ack_ = false;
        st_ = kAckIn;
      } else {
        drive_ = (cur_ >> (7 - bits_)) & 1;
      }
      break;
    case kAckIn:
      if (master_ack_) {
        SendNext();
      } else {
        drive_ = 1;
        st_ = kIgnore;
      }
      break;
    default: break;
  }
}

void TwoWireSlave::SendNext() {
  cur_ = OnRead();
  bits_ = 0;
  drive_ = (cur_ >> 7) & 1;
  st_ = kSend;
}

int TwoWireBus::Sda() const {
  int v = master_sda_;
  for (const TwoWireSlave* s : slaves_) v &= s->SdaDrive();
  return v;
}

void TwoWireBus::Settle(int scl0, int sda0) {
  // Tell every slave about the change; a slave that changes its data line
  // (only while the clock is low) is a further change the others see.
  for (int round = 0; round < 4; round++) {
    const int scl1 = master_scl_, sda1 = Sda();
    if (scl0 == scl1 && sda0 == sda1) return;
    for (TwoWireSlave* s : slaves_) s->OnLines(scl0, sda0, scl1, sda1);
    scl0 = scl1;
    sda0 = sda1;
  }
}

void TwoWireBus::SetMaster(int scl, int sda) {
  scl = scl ? 1 : 0;
  sda = sda ? 1 : 0;
  // Two lines changed by one store: a falling clock goes first, a rising one
  // last, so that no start or stop appears that the master did not make.
  auto drive = [this](int& line, int level) {
    if (line == level) return;
    const int scl0 = master_scl_, sda0 = Sda();
    line = level;
    Settle(scl0, sda0);
  };
  if (scl == 0) drive(master_scl_, scl);
  drive(master_sda_, sda);
  drive(master_scl_, scl);
}

// ---- EEPROM ----
bool Eeprom::OnAddress(uint8_t byte) {
  if ((byte & 0xFE) != 0xA0) return false;
  if (busy_left_ > 0) {  // write cycle still running
    busy_left_--;
    return false;
  }
  if (!(byte & 1)) {
    phase_ = 0;
    page_.clear();
  }
  return true;
}

bool Eeprom::OnWrite(uint8_t byte) {
  if (phase_ == 0) {
    ptr_ = static_cast<uint16_t>(byte << 8);
    phase_ = 1;
  } else if (phase_ == 1) {
    ptr_ = static_cast<uint16_t>((ptr_ | byte) % kEepromBytes);
    phase_ = 2;
  } else {
    page_.emplace_back(ptr_, byte);
    // The address wraps inside its 32-byte page.
    ptr_ = static_cast<uint16_t>((ptr_ & ~31u) | ((ptr_ + 1) & 31u));
  }
  return true;
}

uint8_t Eeprom::OnRead() {
  const uint8_t v = mem[ptr_];
  ptr_ = static_cast<uint16_t>((ptr_ + 1) % kEepromBytes);
  return v;
}

void Eeprom::OnStop() {
  if (page_.empty()) return;
  for (const auto& [a, v] : page_) mem[a] = v;
  page_.clear();
  busy_left_ = busy_polls;
  if (on_commit) on_commit();
}

// ---- clock chip ----
namespace {
uint8_t ToBcd(int v) { return static_cast<uint8_t>(((v / 10) << 4) | (v % 10)); }
int FromBcd(uint8_t v, bool* ok) {
  if ((v & 0x0F) > 9 || (v >> 4) > 9) *ok = false;
  return (v >> 4) * 10 + (v & 0x0F);
}
}  // namespace

void ClockChip::LatchTime() {
  const plat::SystemTime t = plat::GetLocalTime();
  time_[0] = ToBcd(t.second);
  time_[1] = ToBcd(t.minute);
  time_[2] = ToBcd(t.hour);
  time_[3] = static_cast<uint8_t>(t.day_of_week + 1);
  time_[4] = ToBcd(t.day);
  time_[5] = ToBcd(t.month);
  time_[6] = ToBcd(t.year % 100);
}

bool ClockChip::OnAddress(uint8_t byte) {
  if ((byte & 0xFE) != 0xD0) return false;
  if (byte & 1) {
    LatchTime();
  } else {
    pointer_next_ = true;
  }
  return true;
}

bool ClockChip::OnWrite(uint8_t byte) {
  if (pointer_next_) {
    ptr_ = static_cast<uint8_t>(byte % sizeof(regs));
    pointer_next_ = false;
    return true;
  }
  if (ptr_ <= 6) {
    if (!written_) LatchTime();  // the fields not written keep the running time
    time_[ptr_] = byte;
    written_ = static_cast<uint8_t>(written_ | (1u << ptr_));
  } else {
    regs[ptr_] = byte;
  }
  ptr_ = static_cast<uint8_t>((ptr_ + 1) % sizeof(regs));
  return true;
}

uint8_t ClockChip::OnRead() {
  const uint8_t v = ptr_ <= 6 ? time_[ptr_] : regs[ptr_];
  ptr_ = static_cast<uint8_t>((ptr_ + 1) % sizeof(regs));
  return v;
}

void ClockChip::ApplyTime() {
  if (!written_) return;
  written_ = 0;
  bool ok = true;
  plat::SystemTime t = plat::GetLocalTime();
  t.second = static_cast<uint16_t>(FromBcd(time_[0] & 0x7F, &ok));
  t.minute = static_cast<uint16_t>(FromBcd(time_[1] & 0x7F, &ok));
  if (time_[2] & 0x40) {  // 12-hour mode: bit 5 = PM
    const int h = FromBcd(time_[2] & 0x1F, &ok) % 12;
    t.hour = static_cast<uint16_t>(h + ((time_[2] & 0x20) ? 12 : 0));
  } else {
    t.hour = static_cast<uint16_t>(FromBcd(time_[2] & 0x3F, &ok));
  }
  t.day = static_cast<uint16_t>(FromBcd(time_[4] & 0x3F, &ok));
  t.month = static_cast<uint16_t>(FromBcd(time_[5] & 0x1F, &ok));
  t.year = static_cast<uint16_t>(2000 + FromBcd(time_[6], &ok));
  t.milliseconds = 0;
  // A time that does not exist leaves the clock as it was (so does one the
  // clock refuses: the chip's time is only a start value).
  if (ok && t.second < 60 && t.minute < 60 && t.hour < 24) static_cast<void>(plat::SetLocalTime(t));
}

}  // namespace plat::hw::detail
