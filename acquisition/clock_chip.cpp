// The clock chip driver: a bit-banged two-wire master on two GPIO pins.
#include "acquisition/clock_chip.h"

#include <cstring>

#include "platform/hw/gpio.h"
#include "platform/hw/registers.h"
#include "platform/os/clock.h"
#include "remote/ntp_client.h"

namespace hw = plat::hw;

namespace {

// Keeps the program's time, the battery clock and the system time in step over a serial bus
// clocked by hand. InitRtcBus has to run first, since it configures the pins and maps the timer
// that paces each transfer. RtcWrite and RtcRead build whole transactions from the start, byte,
// acknowledge and stop helpers, which leave the clock line low between bytes. Above them,
// ReadRtcToClock fills CurrentClockTime from the chip and WriteRtcFromClock sends it there; a
// valid reading and a write both end in SetClockAndZone.
constexpr uint32_t kMicrosecondTimer = 0x60005050u;      // +0 control and count, +4 counter
constexpr uint32_t kMicrosecondPrescaler = 0x60005010u;  // +4 configuration
constexpr uint32_t kTimerStart = 0x80000003u;            // enabled, count 3
constexpr int kTimerPolls = 100000;
constexpr int kAckPolls = 10000;

hw::RegisterPage g_timer;
hw::RegisterPage g_prescaler;
int g_scl = hw::kPinRtcScl;
int g_sda = hw::kPinRtcSda;

// The two lines are pins of the board itself: driving them cannot fail, so
// their calls' results are not looked at.
void Scl(int level) { static_cast<void>(hw::SetGpioLevel(g_scl, level)); }
void Sda(int level) { static_cast<void>(hw::SetGpioLevel(g_sda, level)); }
// The data line released to the slave (input), or driven again (output).
void SdaInput() { static_cast<void>(hw::SetGpioDirection(g_sda, hw::kDirInput)); }
void SdaOutput() { static_cast<void>(hw::SetGpioDirection(g_sda, hw::kDirOutput)); }
int ReadSda() { return hw::GetGpioLevel(g_sda); }

// A start is the data line falling while the clock is high. Both lines are raised first, so this
// also makes a repeated start after a transfer left open by keep_open.
void BusStart() {
  Sda(1);
  Scl(1);
  WaitMicrosecondTimer();
  Sda(0);
  WaitMicrosecondTimer();
  Scl(0);
}

// A stop is the data line rising while the clock is high, so the data line must be driven low
// before the clock goes up.
void BusStop() {
  Sda(0);
  SdaOutput();
  Scl(1);
  WaitMicrosecondTimer();
  Sda(1);
}

// Bits go out highest first, and the data line changes only while the clock is low; a change in
// the high phase would read as a start or stop.
void SendByte(uint8_t v) {
  for (int bit = 7; bit >= 0; --bit) {
    Sda((v >> bit) & 1);
    WaitMicrosecondTimer();
    Scl(1);
    WaitMicrosecondTimer();
    Scl(0);
  }
}

bool AckReceived() {
  Sda(0);
  SdaInput();
  WaitMicrosecondTimer();
  Scl(1);
  WaitMicrosecondTimer();
  bool ack = false;
  // The slave acknowledges by pulling the line low; the poll limit keeps an absent chip from
  // blocking the caller forever.
  for (int i = 0; i < kAckPolls && !ack; ++i) ack = ReadSda() == 0;
  SdaOutput();
  Scl(0);
  return ack;
}

uint8_t ReceiveByte() {
  SdaInput();
  uint8_t v = 0;
  for (int i = 0; i < 8; ++i) {
    WaitMicrosecondTimer();
    Scl(1);
    // The highest bit arrives first: reads of 0, 1, 0, 1, 1, 0, 0, 1 build 0x59.
    v = static_cast<uint8_t>((v << 1) | (ReadSda() & 1));
    WaitMicrosecondTimer();
    Scl(0);
  }
  return v;
}

void SendAck() {
  Sda(0);
  SdaOutput();
  WaitMicrosecondTimer();
  Scl(1);
  WaitMicrosecondTimer();
  Scl(0);
  SdaInput();
}

// The system time of a clock reading (milliseconds 0).
plat::SystemTime SystemTimeOf(const ClockTime& c) {
  plat::SystemTime s;
  s.year = static_cast<uint16_t>(c.ClockYear + 1900);
  s.month = static_cast<uint16_t>(c.ClockMonth + 1);
  s.day = static_cast<uint16_t>(c.ClockDay);
  s.hour = static_cast<uint16_t>(c.ClockHour);
  s.minute = static_cast<uint16_t>(c.ClockMinute);
  s.second = static_cast<uint16_t>(c.ClockSecond);
  s.milliseconds = 0;
  return s;
}

// The chip's registers 0..6 as a time; false when they hold no valid date.
bool TimeFromRegisters(const uint8_t* r, ClockTime* t) {
  ClockTime c;
  c.ClockSecond = BcdToBinary(r[0] & 0x7F);
  c.ClockMinute = BcdToBinary(r[1] & 0x7F);
  c.ClockHour = BcdToBinary(r[2] & 0x3F);
  c.ClockDay = BcdToBinary(r[4] & 0x3F);
  // Register value 0x12 becomes month 11, and a year register of 0x24 becomes 124, which is 2024.
  // A month register of 0 gives -1 and is rejected below.
  c.ClockMonth = BcdToBinary(r[5] & 0x1F) - 1;
  c.ClockYear = BcdToBinary(r[6]) + 100;
  if (c.ClockMonth < 0 || !plat::IsValidDate(SystemTimeOf(c))) return false;
  *t = c;
  return true;
}

}  // namespace

uint8_t BcdToBinary(uint8_t v) { return static_cast<uint8_t>((v >> 4) * 10 + (v & 15)); }
// Adds 6 for each full ten: 59 + 6 * 5 = 89 = 0x59.
uint8_t BinaryToBcd(uint8_t v) { return static_cast<uint8_t>(v + 6 * (v / 10)); }

void StartMicrosecondTimer() {
  if (!g_prescaler.valid()) {
    g_prescaler = hw::MapRegisterPage(kMicrosecondPrescaler);
    g_prescaler.Write32(4, 0x0C);
  }
  if (!g_timer.valid()) g_timer = hw::MapRegisterPage(kMicrosecondTimer);
}

void WaitMicrosecondTimer() {
  g_timer.Write32(0, kTimerStart);
  // The wait ends when the low 12 bits of the counter read zero, or after kTimerPolls reads, so a
  // stopped timer cannot hang the bus.
  for (int i = 0; i < kTimerPolls; ++i)
    if ((g_timer.Read32(4) & 0xFFF) == 0) return;
}

void InitRtcBus() {
  int gpio = 0;
  // If the lookup fails, the pin number itself stays in use as the GPIO number.
  if (hw::GetGPIOFromPin(hw::kPinRtcScl, 0, &gpio)) g_scl = gpio;
  if (hw::GetGPIOFromPin(hw::kPinRtcSda, 0, &gpio)) g_sda = gpio;
  static_cast<void>(hw::SetPinAltFn(hw::kPinRtcScl, hw::kPlainGpio, hw::kDirOutput));
  static_cast<void>(hw::SetPinAltFn(hw::kPinRtcSda, hw::kPlainGpio, hw::kDirOutput));
  Scl(1);
  Sda(1);
  StartMicrosecondTimer();
}

int RtcWrite(const uint8_t* data, int count, bool keep_open) {
  SdaOutput();
  BusStart();
  SendByte(kRtcWriteAddress);
  if (!AckReceived()) return 0;
  for (int i = 0; i < count; ++i) {
    SendByte(data[i]);
    if (!AckReceived()) return 0;
  }
  if (!keep_open) BusStop();
  return 1;
}

int RtcRead(uint8_t* data, int count) {
  SdaOutput();
  BusStart();
  SendByte(kRtcReadAddress);
  if (!AckReceived()) return 0;
  std::memset(data, 0, static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    data[i] = ReceiveByte();
    if (i + 1 < count) SendAck();
  }
  // No acknowledge after the last byte: one more clock with the line released.
  SdaInput();
  WaitMicrosecondTimer();
  Scl(1);
  WaitMicrosecondTimer();
  Scl(0);
  BusStop();
  return 1;
}

void ReadRtcToClock() {
  const uint8_t pointer = 0x00;
  uint8_t regs[7] = {};
  ClockTime t;
  // Sets the chip's register pointer to 0 with the bus left open, then reads seven registers after
  // a repeated start. The chain stops at the first failure, so a chip reading reaches
  // CurrentClockTime only when it is complete and valid.
  if (RtcWrite(&pointer, 1, true) && RtcRead(regs, 7) && TimeFromRegisters(regs, &t)) {
    CurrentClockTime = t;
    SetClockAndZone();
    return;
  }
  // No answer, or no date: the system time stays and is the program's time.
  BusStop();
  GetSystemClockTime(&CurrentClockTime);
}

void WriteRtcFromClock() {
  const ClockTime& c = CurrentClockTime;
  // The first byte is the register pointer; the other seven fill registers 0 to 6 in order. The
  // weekday goes out as 0, and TimeFromRegisters does not read it back. ClockYear must be 100 to
  // 199: 124 is sent as 0x24.
  const uint8_t time[8] = {0x00,
                           BinaryToBcd(static_cast<uint8_t>(c.ClockSecond)),
                           BinaryToBcd(static_cast<uint8_t>(c.ClockMinute)),
                           BinaryToBcd(static_cast<uint8_t>(c.ClockHour)),
                           0x00,
                           BinaryToBcd(static_cast<uint8_t>(c.ClockDay)),
                           BinaryToBcd(static_cast<uint8_t>(c.ClockMonth + 1)),
                           BinaryToBcd(static_cast<uint8_t>(c.ClockYear - 100))};
  RtcWrite(time, 8, false);
  plat::Sleep(1000);
  uint8_t check[8];
  RtcRead(check, 8);
  const uint8_t control[3] = {0x0E, 0x00, 0x00};
  RtcWrite(control, 3, false);
  SetClockAndZone();
}

void SetClockAndZone() {
  plat::TimeZoneInfo tz{};
  static const char kStandard[] = "W. Europe Standard Time";
  static const char kDaylight[] = "W. Europe Daylight Time";
  for (size_t i = 0; i < sizeof kStandard && i < 31; ++i) tz.standard_name[i] = static_cast<char16_t>(kStandard[i]);
  for (size_t i = 0; i < sizeof kDaylight && i < 31; ++i) tz.daylight_name[i] = static_cast<char16_t>(kDaylight[i]);
  plat::SetTimeZone(tz);

  plat::SystemTime s = SystemTimeOf(CurrentClockTime);
  // ClockTime holds no weekday, so it is derived by converting the date to milliseconds and back.
  s.day_of_week = plat::MsToSystemTime(plat::SystemTimeToMs(s)).day_of_week;
  // A time the clock refuses (the chip held none valid) leaves the clock as
  // it was.
  static_cast<void>(plat::SetUtcTime(s));
  ClearAppNotifications("repllog.exe");
}
