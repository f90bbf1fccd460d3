// The data root: one host folder that holds the instrument's volumes
// (flashdisk/, sdcard/, usbhd/), the registry file and the simulated
// hardware's files.
#pragma once
#include <string>
#include <string_view>

namespace plat {

// Creates the root and the flashdisk/ and sdcard/ volume folders (and usbhd/
// when with_usb is set), then loads the registry. False when the root cannot
// be made.
[[nodiscard]] bool InitDataRoot(const std::string& dir, bool with_usb = false);
const std::string& DataRoot();
// Host path of a file directly in the data root.
std::string DataRootFile(std::string_view name);

}  // namespace plat
