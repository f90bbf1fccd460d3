// The host entry: host options, the platform (data root, network, the
// simulated instrument), then the instrument's own start-up, which runs the
// user interface until the process ends. SIGINT and SIGTERM close the main
// window, so the program shuts down by the instrument's own path (setup and
// preferences saved, power latch released) and exits with code 0.
#include <cstdio>
#include <string>

#include "app/host_options.h"
#include "core/startup.h"
#include "platform/hw/instrument.h"
#include "platform/os/clock.h"
#include "platform/os/data_root.h"
#include "platform/os/process.h"
#include "platform/os/socket.h"
#include "platform/os/window.h"
#include "platform/screen/screen.h"
#include "remote/ntp_client.h"
#include "ui/shell/app_shell.h"

namespace {

// Runs on a platform-owned thread: waits for the main window, then asks it
// to close.
void CloseMainWindow() {
  while (!MainWindow) plat::Sleep(10);
  static_cast<void>(plat::PostMessage(MainWindow, plat::WM_CLOSE, 0, 0));  // a window gone is closed already
}

}  // namespace

int main(int argc, char** argv) {
  HostOptions opts;
  std::string err;
  if (!ParseHostOptions(argc, argv, &opts, &err)) {
    if (!err.empty()) std::fprintf(stderr, "qar810: %s\n", err.c_str());
    std::fputs(HostOptionsUsage(), err.empty() ? stdout : stderr);
    return err.empty() ? 0 : 2;
  }
  plat::InstallTerminationHandler(CloseMainWindow);  // before any other thread starts
  if (!plat::InitDataRoot(opts.root, opts.usb_disk)) {
    std::fprintf(stderr, "qar810: cannot create the data root %s\n", opts.root.c_str());
    return 1;
  }
  plat::net::Configure(opts.listen, opts.port_offset);
  NtpClient.server_port = static_cast<uint16_t>(opts.ntp_port);
  plat::screen::SetDefaultMode(opts.headless   ? plat::screen::Mode::Headless
                               : opts.windowed ? plat::screen::Mode::Windowed
                                               : plat::screen::Mode::Auto);
  std::string hw_err;
  if (!plat::hw::Configure(InstrumentOptionsOf(opts), &hw_err)) {
    std::fprintf(stderr, "qar810: %s\n", hw_err.c_str());
    return 2;
  }
  std::fprintf(stderr, "qar810: data root %s\n", plat::DataRoot().c_str());
  return WinMain(nullptr, nullptr, u"", 5);
}
