// A fresh data root in a temporary folder for one test, removed afterwards.
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

#include "platform/os/data_root.h"
#include "platform/os/files.h"
#include "platform/os/registry.h"

namespace qar_test {

class TempRoot {
 public:
  explicit TempRoot(bool with_usb = false) {
    char tmpl[] = "/tmp/qar-test-XXXXXX";
    const char* d = ::mkdtemp(tmpl);
    EXPECT_NE(d, nullptr);
    dir_ = d ? d : "/tmp";
    plat::ClearVolumeFaults();
    EXPECT_TRUE(plat::InitDataRoot(dir_, with_usb));
  }
  ~TempRoot() {
    plat::ClearVolumeFaults();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    // Its registry file is gone with it: the next test's registry is the
    // system image's keys, held in memory.
    EXPECT_TRUE(plat::registry::Load(""));
  }
  const std::string& dir() const { return dir_; }
  std::string Host(const std::string& rel) const { return dir_ + "/" + rel; }
  void Write(const std::string& rel, const std::string& content) const {
    std::filesystem::create_directories(std::filesystem::path(Host(rel)).parent_path());
    std::ofstream(Host(rel), std::ios::binary) << content;
  }
  std::string Read(const std::string& rel) const {
    std::ifstream f(Host(rel), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  bool Exists(const std::string& rel) const { return std::filesystem::exists(Host(rel)); }

 private:
  std::string dir_;
};

// Puts the program clock in virtual time for one test.
class VirtualClock {
 public:
  explicit VirtualClock(uint64_t start_ms = 1000) { plat::UseVirtualClock(start_ms); }
  ~VirtualClock() { plat::UseRealClock(); }
};

}  // namespace qar_test
