// The host's own command-line options. They describe the machine the
// program runs on (data root, display, network, the simulated instrument),
// never the instrument's settings.
#pragma once
#include <string>

#include "platform/hw/instrument.h"

struct HostOptions {
  std::string root = "./qar-data";
  bool headless = false;
  bool windowed = false;  // --windowed: insist on a window
  std::string listen = "127.0.0.1";
  int port_offset = 0;
  int ntp_port = 123;  // the time server's UDP port
  // The simulated instrument.
  int model = 810;               // 810 or 710
  int modules = 3;               // 0..10
  std::string fpga = "present";  // present | blank | bad | absent
  int battery_mv = 12600;
  bool usb_disk = false;  // --usb: the USB disk is plugged in
  // Which of the simulated instrument's options were given (they win over
  // the data root's hardware file).
  bool model_given = false, modules_given = false, fpga_given = false, battery_given = false;
};

// Parses argv. On a bad option writes a message to err and returns false.
bool ParseHostOptions(int argc, char** argv, HostOptions* out, std::string* err);
const char* HostOptionsUsage();

// The simulated instrument's options that were given, for plat::hw::Configure.
plat::hw::InstrumentOptions InstrumentOptionsOf(const HostOptions& o);
