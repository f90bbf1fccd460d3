// The software update package reader against damaged packages: a seeded
// mutation loop flips bytes, rewrites the lengths and names of the entries
// with edge values, moves NUL bytes, cuts and extends the package, and signs
// half of the results again so they pass the sum test. Every package the
// reader takes has its entries inside the data with plain names; a share of
// the packages is installed from the USB disk, and each install either puts
// every file of the package in place or leaves the application folder as it
// was, with no staging folder, no kept old files and no copy of the package
// left on the flash. Under the sanitizers any read outside the package ends
// the test.
//
// The loop is bounded (a fixed number of mutations), so it runs in every
// test pass.
#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/os/files.h"
#include "recording/update_package.h"
#include "support/temp_root.h"
#include "support/update_package_builder.h"

namespace {

using qar_test::BuildPackage;
using qar_test::kToolSumOffset;

constexpr const char* kPackageName = "VersionQAR810_710_9.99.bin";
constexpr int kMutations = 20000;
constexpr int kInstallEvery = 200;  // one mutated package in so many is installed

// The package signed again: what follows its last "CHK=" replaced by the sum
// of the bytes before it.
std::string Resign(std::string p) {
  const size_t at = p.rfind("CHK=");
  if (at == std::string::npos) return p;
  uint32_t sum = 0;
  for (size_t i = 0; i < at; ++i) sum += static_cast<unsigned char>(p[i]);
  p.resize(at + 4);
  return p + std::to_string(sum + kToolSumOffset);
}

void Mutate(std::string& p, std::mt19937_64& rng) {
  static const char* const kLengths[] = {"0", "1", "4294967295", "4294967296", "99999999999", "2147483647", "-1", ""};
  static const char* const kNames[] = {"police.bin", "POLICE.BIN", "UpdateStaging", "UpdateBackup", "Fonts", "..",
                                       "a\\b",       "",           kPackageName,    "new.txt"};
  if (p.empty()) return;
  switch (rng() % 6) {
    case 0:  // a few random bytes
      for (int i = 0, n = 1 + static_cast<int>(rng() % 3); i < n; ++i) p[rng() % p.size()] = static_cast<char>(rng());
      break;
    case 1: {  // a length text (the text after a NUL) takes an edge value
      const size_t nul = p.find('\0', rng() % p.size());
      if (nul == std::string::npos) break;
      const size_t end = p.find('\0', nul + 1);
      if (end == std::string::npos) break;
      p.replace(nul + 1, end - nul - 1, kLengths[rng() % std::size(kLengths)]);
      break;
    }
    case 2: {  // a name (the text before a NUL) takes another
      const size_t nul = p.find('\0', rng() % p.size());
      if (nul == std::string::npos) break;
      const size_t begin = p.rfind('\0', nul == 0 ? 0 : nul - 1);
      const size_t from = begin == std::string::npos || begin >= nul ? 0 : begin + 1;
      p.replace(from, nul - from, kNames[rng() % std::size(kNames)]);
      break;
    }
    case 3:  // a NUL taken out or put in
      if (rng() % 2) {
        const size_t nul = p.find('\0', rng() % p.size());
        if (nul != std::string::npos) p.erase(nul, 1);
      } else {
        p.insert(rng() % p.size(), 1, '\0');
      }
      break;
    case 4:  // cut
      p.resize(rng() % p.size());
      break;
    default:  // extend
      p.append(rng() % 40, static_cast<char>(rng()));
      break;
  }
}

class UpdatePackageFuzz : public ::testing::Test {
 protected:
  void SetUp() override {
    root_.Write("flashdisk/police.bin", "old font");
    root_.Write("flashdisk/Fonts/readme.txt", "a folder");
    UpdateFailed = 0;
  }
  // Every file of the flash with its content, by host name.
  std::vector<std::pair<std::string, std::string>> FlashFiles() const {
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(root_.Host("flashdisk")))
      if (e.is_regular_file()) {
        const std::string rel = std::filesystem::relative(e.path(), root_.Host("flashdisk")).string();
        files.emplace_back(rel, root_.Read("flashdisk/" + rel));
      }
    std::sort(files.begin(), files.end());
    return files;
  }
  // The content of an application file found as the program finds it
  // (without regard to case), or nothing.
  static std::optional<std::string> AppFile(const std::string& name) {
    const plat::FileHandle h = plat::OpenFile(std::string_view("\\FlashDisk\\" + name), plat::OpenMode::ReadShared);
    if (h == plat::kInvalidFile) return std::nullopt;
    std::string data(static_cast<size_t>(std::max<int64_t>(plat::FileSize(h), 0)), '\0');
    uint32_t read = 0;
    EXPECT_TRUE(plat::ReadFile(h, data.data(), static_cast<uint32_t>(data.size()), &read));
    EXPECT_TRUE(plat::CloseFile(h));
    data.resize(read);
    return data;
  }

  qar_test::TempRoot root_{true};
};

TEST_F(UpdatePackageFuzz, MutatedPackagesAreReadInsideTheirDataAndInstallWholeOrNotAtAll) {
  const std::vector<std::string> seeds = {
      BuildPackage({{"police.bin", "new font, a little longer"},
                    {"qar810.dat", std::string(300, 'q')},
                    {"new.txt", "a new file of the release"}}),
      BuildPackage({{"a.bin", std::string(64, 'a')}, {"b.bin", ""}, {"c.bin", std::string(25, 'c')}}, "\r\n\r\n"),
  };
  int installs = 0, installed = 0;
  for (size_t s = 0; s < seeds.size(); ++s) {
    std::mt19937_64 rng(0xB0071 + s);
    for (int i = 0; i < kMutations; ++i) {
      std::string p = seeds[s];
      for (int k = 0, n = 1 + static_cast<int>(rng() % 3); k < n; ++k) Mutate(p, rng);
      if (rng() % 2) p = Resign(p);
      const auto* data = reinterpret_cast<const uint8_t*>(p.data());
      std::vector<UpdateEntry> entries;
      const bool taken = ReadUpdatePackage(data, static_cast<uint32_t>(p.size()), &entries);
      ASSERT_EQ(taken, !entries.empty()) << "seed " << s << " mutation " << i;
      for (const UpdateEntry& e : entries) {
        ASSERT_LE(uint64_t{e.offset} + e.length, p.size()) << "seed " << s << " mutation " << i;
        ASSERT_FALSE(e.name.empty());
        ASSERT_EQ(e.name.find_first_of(std::string("\\/:\0", 4)), std::string::npos) << e.name;
      }
      if (i % kInstallEvery != 0) continue;
      // Installed from the USB disk.
      root_.Write(std::string("usbhd/") + kPackageName, p);
      const auto before = FlashFiles();
      UpdateFailed = 0;
      RunUpdateInstall();
      ++installs;
      ASSERT_FALSE(root_.Exists("flashdisk/UpdateStaging")) << "seed " << s << " mutation " << i;
      ASSERT_FALSE(root_.Exists("flashdisk/UpdateBackup")) << "seed " << s << " mutation " << i;
      ASSERT_FALSE(root_.Exists(std::string("flashdisk/") + kPackageName)) << "seed " << s << " mutation " << i;
      ASSERT_EQ(root_.Read("flashdisk/Fonts/readme.txt"), "a folder");
      if (UpdateFailed != 0) {
        ASSERT_EQ(FlashFiles(), before) << "seed " << s << " mutation " << i;
      } else {
        ASSERT_TRUE(taken) << "seed " << s << " mutation " << i;
        ++installed;
        for (const UpdateEntry& e : entries)
          ASSERT_EQ(AppFile(e.name), p.substr(e.offset, e.length)) << e.name << " seed " << s << " mutation " << i;
      }
      ASSERT_EQ(plat::OpenFileCount(), 0);
    }
  }
  // The loop reached both ends: packages refused and packages installed.
  EXPECT_GT(installed, 0);
  EXPECT_LT(installed, installs);
}

}  // namespace
