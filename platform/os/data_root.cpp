#include "platform/os/data_root.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>

#include "platform/os/files.h"
#include "platform/os/registry.h"

namespace plat {

namespace {
std::string& Root() {
  static auto* s = new std::string(".");
  return *s;
}
}  // namespace

bool InitDataRoot(const std::string& dir, bool with_usb) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) return false;
  char buf[PATH_MAX];
  if (!::realpath(dir.c_str(), buf)) return false;
  Root() = buf;
  if (!SetVolumePresent(Volume::FlashDisk, true) || !SetVolumePresent(Volume::SdCard, true)) return false;
  // A USB disk that cannot be made stays absent, as one never plugged in.
  if (with_usb) static_cast<void>(SetVolumePresent(Volume::UsbHd, true));
  // An unreadable registry is set aside and told; the program starts with an
  // empty one.
  static_cast<void>(registry::Load(DataRootFile("registry.json")));
  return true;
}

const std::string& DataRoot() { return Root(); }

std::string DataRootFile(std::string_view name) { return Root() + "/" + std::string(name); }

}  // namespace plat
