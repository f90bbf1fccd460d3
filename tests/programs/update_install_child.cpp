// A program the update tests start as a child process: it installs the
// update package of a data root as the version window's update step does,
// the internal flash set to kill the process (SIGKILL) in place of one of
// its changes, so the install is cut at a point the test chooses.
//
//   update_install_child DATA_ROOT CHANGES
//
// CHANGES: the changes of the flash made before the kill. The exit code is
// the install's result (0 installed, 1 refused) when no kill came.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/os/data_root.h"
#include "platform/os/files.h"
#include "recording/update_package.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DATA_ROOT CHANGES\n", argv[0]);
    return 2;
  }
  if (!plat::InitDataRoot(argv[1], true)) return 2;
  plat::VolumeFault fault;
  fault.killed_after_changes = std::strtoull(argv[2], nullptr, 10);
  plat::SetVolumeFault(plat::Volume::FlashDisk, fault);
  return static_cast<int>(InstallUpdatePackage());
}
