/*
 * Turns the command line into a HostOptions record, and that record into the options of the
 * simulated instrument. Parsing runs left to right and stops at the first option it refuses;
 * number options share one range-checked conversion. Options that describe the simulated
 * instrument also raise a "given" flag, which the final conversion reads to tell a typed value
 * from a default.
 */
#include "app/host_options.h"

#include <cstdlib>
#include <cstring>

#include "platform/os/socket.h"
#include "remote/modbus_server.h"
#include "remote/remote_link.h"
#include "remote/rest_server.h"
#include "remote/snapshot_server.h"

namespace {
// The fixed server ports the offset is added to (the Modbus port is the
// setup's; its server checks it with the offset when it starts).
constexpr uint16_t kOffsetPorts[] = {kRemotePort, kModbusDefaultPort, kRestPort, kLiveValuesPort};
constexpr int kHighestPort = 65535;

// Computed from the table, so a port added there tightens the --port-offset limit by itself.
int HighestOffsetPort() {
  int highest = 0;
  for (uint16_t p : kOffsetPorts) highest = p > highest ? p : highest;
  return highest;
}

// Succeeds only when the whole text is one decimal number within lo..hi; on failure *out keeps its
// earlier value. Text such as "12x" fails because strtol stops at the x, leaving *end non-zero. A
// number too long for a long comes back as the largest or smallest long, which the range test then
// refuses.
bool ToInt(const char* s, int lo, int hi, int* out) {
  if (!s || !*s) return false;
  char* end = nullptr;
  const long v = std::strtol(s, &end, 10);
  if (*end || v < lo || v > hi) return false;
  *out = static_cast<int>(v);
  return true;
}
}  // namespace

const char* HostOptionsUsage() {
  return "usage: qar810 [options]\n"
         "  --root DIR          data root (default ./qar-data)\n"
         "  --headless          no window\n"
         "  --windowed          a window even when no display is detected\n"
         "  --listen ADDR       IPv4 address the servers bind (default 127.0.0.1)\n"
         "  --port-offset N     added to every server port (23, 502, 8080, 8181)\n"
         "  --ntp-port N        UDP port of the time server (default 123)\n"
         "  --model 810|710     simulated model (20 or 10 inputs per module)\n"
         "  --modules N         acquisition modules fitted, 0..10 (default 3)\n"
         "  --fpga present|blank|bad|absent\n"
         "  --battery-mv N      simulated battery voltage\n"
         "  --usb               the USB disk is plugged in\n"
         "  --help\n";
}

// Options read before a refused one stay written in *o, so the record is complete only after a
// true result. When an option is repeated, the later value replaces the earlier.
bool ParseHostOptions(int argc, char** argv, HostOptions* o, std::string* err) {
  for (int i = 1; i < argc; i++) {
    const std::string a = argv[i];
    auto value = [&](const char** v) {
      // Taking the value advances i of the enclosing loop, so the next pass does not read that
      // value as an option.
      if (i + 1 >= argc) {
        *err = "option " + a + " needs a value";
        return false;
      }
      *v = argv[++i];
      return true;
    };
    const char* v = nullptr;
    if (a == "--root") {
      if (!value(&v)) return false;
      o->root = v;
    } else if (a == "--headless") {
      o->headless = true;
    } else if (a == "--windowed") {
      // Both display flags may be set together; main tests headless first, so it wins.
      o->windowed = true;
    } else if (a == "--listen") {
      if (!value(&v)) return false;
      // A malformed address is refused here: the servers would each fail to
      // bind it (after a name lookup), and the program run without any.
      if (!plat::net::IsIpv4Address(v)) {
        *err = std::string("--listen takes an IPv4 address of this host (such as 127.0.0.1, or 0.0.0.0 for all): ") +
               v + " is none";
        return false;
      }
      o->listen = v;
    } else if (a == "--port-offset") {
      if (!value(&v)) return false;
      // Every server port plus the offset must stay a TCP port.
      const int highest = HighestOffsetPort();
      // With the ports listed in the usage text the highest is 8181, so the largest offset
      // accepted is 65535 - 8181 = 57354.
      if (!ToInt(v, 0, kHighestPort - highest, &o->port_offset)) {
        *err = "--port-offset takes a number 0.." + std::to_string(kHighestPort - highest) + ": port " +
               std::to_string(highest) + " plus the offset must stay at most " + std::to_string(kHighestPort);
        return false;
      }
    } else if (a == "--ntp-port") {
      if (!value(&v)) return false;
      // The upper bound lets main narrow the number to uint16_t without loss.
      if (!ToInt(v, 1, 65535, &o->ntp_port)) {
        *err = "--ntp-port takes a number 1..65535";
        return false;
      }
    } else if (a == "--model") {
      if (!value(&v)) return false;
      // strcmp gives 0 on a match, so this holds only when the text equals neither model.
      if (std::strcmp(v, "810") && std::strcmp(v, "710")) {
        *err = "--model takes 810 or 710";
        return false;
      }
      o->model = std::atoi(v);
      o->model_given = true;
    } else if (a == "--modules") {
      if (!value(&v)) return false;
      if (!ToInt(v, 0, 10, &o->modules)) {
        *err = "--modules takes a number 0..10";
        return false;
      }
      o->modules_given = true;
    } else if (a == "--fpga") {
      if (!value(&v)) return false;
      const std::string f = v;
      if (f != "present" && f != "blank" && f != "bad" && f != "absent") {
        *err = "--fpga takes present, blank, bad or absent";
        return false;
      }
      o->fpga = f;
      o->fpga_given = true;
    } else if (a == "--battery-mv") {
      if (!value(&v)) return false;
      if (!ToInt(v, 0, 30000, &o->battery_mv)) {
        *err = "--battery-mv takes a number 0..30000";
        return false;
      }
      o->battery_given = true;
    } else if (a == "--usb") {
      o->usb_disk = true;
    } else if (a == "--help" || a == "-h") {
      *err = "";
      // The empty message marks a request for help: main then prints the usage to stdout and exits
      // with 0 instead of 2.
      return false;
    } else {
      *err = "unknown option " + a;
      return false;
    }
  }
  return true;
}

plat::hw::InstrumentOptions InstrumentOptionsOf(const HostOptions& o) {
  plat::hw::InstrumentOptions i;
  // Copied only when typed: o.modules is 3 even if --modules was absent, and passing that on would
  // look like a request for three modules.
  if (o.model_given) i.model = o.model;
  if (o.modules_given) i.modules = o.modules;
  if (o.fpga_given) i.fpga = o.fpga;
  if (o.battery_given) i.battery_mv = o.battery_mv;
  return i;
}
