// The host entry: host options, the platform, then the instrument's own
// start-up.
#include <cstdio>
#include <string>

#include "app/host_options.h"
#include "platform/os/codepage.h"
#include "platform/os/data_root.h"
#include "platform/os/files.h"
#include "platform/os/process.h"
#include "platform/os/socket.h"
#include "platform/os/window.h"

int main(int argc, char** argv) {
  HostOptions opts;
  std::string err;
  if (!ParseHostOptions(argc, argv, &opts, &err)) {
    if (!err.empty()) std::fprintf(stderr, "qar810: %s\n", err.c_str());
    std::fputs(HostOptionsUsage(), err.empty() ? stdout : stderr);
    return err.empty() ? 0 : 2;
  }
  plat::InstallTerminationHandler(nullptr);  // block the signals before any thread starts
  if (!plat::InitDataRoot(opts.root, opts.usb_disk)) {
    std::fprintf(stderr, "qar810: cannot create the data root %s\n", opts.root.c_str());
    return 1;
  }
  plat::net::Configure(opts.listen, opts.port_offset);

  auto window = plat::Window::Create("QAR810", [](plat::WindowHandle, uint32_t msg, uintptr_t, intptr_t) -> intptr_t {
    if (msg == plat::WM_CLOSE) plat::PostQuitMessage(0);
    return 0;
  });
  plat::WindowHandle main_window = window.get();
  plat::InstallTerminationHandler([main_window] { plat::PostMessage(main_window, plat::WM_CLOSE, 0, 0); });
  std::fprintf(stderr, "qar810: data root %s\n", plat::DataRoot().c_str());
  const int code = plat::RunMessageLoop();
  return code;
}
