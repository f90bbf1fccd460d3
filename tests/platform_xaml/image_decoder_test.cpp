// The picture decoders against damaged files: BMP and PNG headers whose sizes
// and offsets point outside the file (or wrap a 32-bit sum) are refused
// without a read outside the buffer, and a seeded mutation loop over sound
// pictures of every kind the decoders take finds no read outside the file,
// no overflow and no accepted picture of impossible sizes. Under the
// sanitizers any such read ends the test.
//
// The loop is bounded (a fixed number of mutations per seed picture), so it
// runs in every test pass.
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <vector>

#include "platform/xaml/image_source.h"
#include "support/read_meter.h"

namespace {

using plat::xaml::BitmapImage;
using plat::xaml::DecodeBmp;
using plat::xaml::DecodePng;
using Bytes = std::vector<uint8_t>;

void PutLe(Bytes& b, size_t at, uint32_t v, int bytes = 4) {
  for (int i = 0; i < bytes; i++) b[at + i] = uint8_t(v >> (8 * i));
}
void AppendBe(Bytes& b, uint32_t v) {
  for (int i = 3; i >= 0; i--) b.push_back(uint8_t(v >> (8 * i)));
}

// A bottom-up BMP of w x h pixels at bpp bits (a grey palette below 24 bits),
// with a pattern in its pixels.
Bytes MakeBmp(int w, int h, int bpp) {
  const uint32_t colours = bpp <= 8 ? 1u << bpp : 0;
  const uint32_t stride = (uint32_t(w) * bpp + 31) / 32 * 4;
  const uint32_t off = 54 + colours * 4;
  Bytes b(off + stride * uint32_t(h), 0);
  b[0] = 'B';
  b[1] = 'M';
  PutLe(b, 2, uint32_t(b.size()));
  PutLe(b, 10, off);
  PutLe(b, 14, 40);
  PutLe(b, 18, uint32_t(w));
  PutLe(b, 22, uint32_t(h));
  PutLe(b, 26, 1, 2);
  PutLe(b, 28, uint32_t(bpp), 2);
  PutLe(b, 46, colours);
  for (uint32_t i = 0; i < colours; i++) {
    const uint8_t g = uint8_t(i * 255 / (colours - 1));
    b[54 + i * 4] = b[55 + i * 4] = b[56 + i * 4] = g;
  }
  for (size_t i = off; i < b.size(); i++) b[i] = uint8_t(i * 37 + i / 7);
  return b;
}

uint32_t Crc32(const uint8_t* p, size_t n) {
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; i++) {
    c ^= p[i];
    for (int k = 0; k < 8; k++) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
  }
  return ~c;
}

void Chunk(Bytes& png, const char* type, const Bytes& body) {
  AppendBe(png, uint32_t(body.size()));
  const size_t at = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), body.begin(), body.end());
  AppendBe(png, Crc32(png.data() + at, png.size() - at));
}

// A PNG of w x h pixels of a colour type and bit depth, its rows in stored
// (uncompressed) deflate blocks.
Bytes MakePng(uint32_t w, uint32_t h, uint8_t colour_type, uint8_t depth) {
  static const uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes png(kSignature, kSignature + 8);
  Bytes ihdr;
  AppendBe(ihdr, w);
  AppendBe(ihdr, h);
  ihdr.insert(ihdr.end(), {depth, colour_type, 0, 0, 0});
  Chunk(png, "IHDR", ihdr);
  if (colour_type == 3) {
    Bytes plte;
    for (int i = 0; i < (1 << depth); i++) plte.insert(plte.end(), {uint8_t(i * 40), uint8_t(255 - i), uint8_t(i * 3)});
    Chunk(png, "PLTE", plte);
  }
  const int samples = colour_type == 2 ? 3 : colour_type == 4 ? 2 : colour_type == 6 ? 4 : 1;
  const size_t row = (size_t(w) * samples * depth + 7) / 8;
  Bytes raw;
  for (uint32_t y = 0; y < h; y++) {
    raw.push_back(0);  // no filter
    for (size_t x = 0; x < row; x++)
      raw.push_back(colour_type == 3 ? uint8_t((x + y) & ((1 << depth) - 1) & 0xFF) : uint8_t(x * 13 + y * 7));
  }
  Bytes z = {0x78, 0x01};
  for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    const size_t n = std::min<size_t>(65535, raw.size() - at);
    z.push_back(at + n >= raw.size() ? 1 : 0);
    z.insert(z.end(), {uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)});
    z.insert(z.end(), raw.begin() + long(at), raw.begin() + long(at + n));
    if (raw.empty()) break;
  }
  uint32_t a = 1, b = 0;
  for (uint8_t c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  AppendBe(z, (b << 16) | a);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  return png;
}

Bytes ReadFileBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(f)), {});
}

struct Decoded {
  bool ok = false;
  int w = 0, h = 0;
  std::vector<uint32_t> px;
};
Decoded Decode(const Bytes& b) {
  Decoded d;
  d.ok = b.size() >= 2 && b[0] == 'B' ? DecodeBmp(b.data(), b.size(), &d.px, &d.w, &d.h)
                                      : DecodePng(b.data(), b.size(), &d.px, &d.w, &d.h);
  return d;
}

TEST(ImageDecoders, SoundPicturesOfEveryKindDecode) {
  for (int bpp : {1, 4, 8, 24, 32}) {
    const Decoded d = Decode(MakeBmp(13, 7, bpp));
    EXPECT_TRUE(d.ok) << bpp;
    EXPECT_EQ(d.w, 13);
    EXPECT_EQ(d.h, 7);
    EXPECT_EQ(d.px.size(), 13u * 7u);
  }
  struct Kind {
    uint8_t colour_type, depth;
  };
  for (Kind k : {Kind{0, 1}, Kind{0, 8}, Kind{0, 16}, Kind{2, 8}, Kind{2, 16}, Kind{3, 2}, Kind{3, 8}, Kind{4, 8},
                 Kind{6, 8}, Kind{6, 16}}) {
    const Decoded d = Decode(MakePng(9, 5, k.colour_type, k.depth));
    EXPECT_TRUE(d.ok) << int(k.colour_type) << "/" << int(k.depth);
    EXPECT_EQ(d.w, 9);
    EXPECT_EQ(d.h, 5);
  }
  // The program's own pictures, compressed as the library writes them.
  for (const char* name : {"/images/195.png", "/images/200.png"}) {
    const Bytes b = ReadFileBytes(std::string(QAR_RESOURCE_DIR) + name);
    ASSERT_FALSE(b.empty()) << name;
    EXPECT_TRUE(Decode(b).ok) << name;
  }
}

// Header fields that point outside the file, or whose sum with another wraps
// 32 bits: each refused, nothing read outside the buffer.
TEST(ImageDecoders, HeadersThatPointOutsideTheFileAreRefused) {
  struct Case {
    const char* what;
    int bpp;
    size_t field;
    uint32_t value;
  };
  const Case bmp_cases[] = {
      {"header size that wraps the sum, 8 bits", 8, 14, 0xFFFFFFF2u},
      {"header size all ones, 8 bits", 8, 14, 0xFFFFFFFFu},
      {"header size all ones, 1 bit", 1, 14, 0xFFFFFFFFu},
      {"header size that wraps the sum, 1 bit", 1, 14, 0xFFFFFFF2u},
      {"header size past the file", 24, 14, 100000},
      {"height INT_MIN", 24, 22, 0x80000000u},
      {"width INT_MIN", 24, 18, 0x80000000u},
      {"top-down height past the largest side", 24, 22, 0xFFFF0000u},
      {"width past the largest side", 8, 18, 16385},
      {"data offset past the file", 8, 10, 0xFFFFFFF0u},
      {"data offset at the file's end", 24, 10, 0},  // set to the size below
      {"palette of 2^32 - 1 colours", 8, 46, 0xFFFFFFFFu},
      {"palette of 2^30 colours (x 4 wraps)", 8, 46, 0x40000000u},
      {"palette past the file", 8, 46, 256},  // with a 40-byte header and a cut palette below
      {"16 bits per pixel", 24, 28, 16},
      {"compression of 8-bit runs", 8, 30, 1},
  };
  for (const Case& c : bmp_cases) {
    Bytes b = MakeBmp(40, 27, c.bpp);
    if (c.value == 0 && c.field == 10)
      PutLe(b, 10, uint32_t(b.size()));
    else if (c.field == 28)
      PutLe(b, 28, c.value, 2);
    else
      PutLe(b, c.field, c.value);
    if (c.value == 256 && c.field == 46) b.resize(54 + 600);
    const Decoded d = Decode(b);
    EXPECT_FALSE(d.ok) << c.what;
    EXPECT_TRUE(d.px.empty()) << c.what;
    auto image = BitmapImage::Create();
    EXPECT_EQ(image->LoadMemory(b.data(), b.size()), plat::xaml::kFail) << c.what;
    EXPECT_EQ(image->PixelWidth(), 0) << c.what;
  }

  // PNG: a chunk past the file, no IEND, sizes past the largest side, and a
  // header that declares more rows than its compressed data can hold.
  const Bytes good = MakePng(20, 10, 2, 8);
  const size_t ihdr_body = 8 + 8;
  auto with_be = [&](size_t at, uint32_t v) {
    Bytes b = good;
    for (int i = 0; i < 4; i++) b[at + i] = uint8_t(v >> (8 * (3 - i)));
    return b;
  };
  const size_t idat_length = 8 + 25;  // after the signature and the 25-byte IHDR chunk
  struct PngCase {
    const char* what;
    Bytes file;
  };
  Bytes no_end = good;
  no_end.resize(good.size() - 12);
  const PngCase png_cases[] = {
      {"IDAT length past the file", with_be(idat_length, 0x7FFFFFF0u)},
      {"IDAT length all ones", with_be(idat_length, 0xFFFFFFFFu)},
      {"IHDR length all ones", with_be(8, 0xFFFFFFFFu)},
      {"width 0", with_be(ihdr_body, 0)},
      {"width 2^31", with_be(ihdr_body, 0x80000000u)},
      {"height all ones", with_be(ihdr_body + 4, 0xFFFFFFFFu)},
      {"height past the largest side", with_be(ihdr_body + 4, 16385)},
      {"height far beyond the compressed rows", with_be(ihdr_body + 4, 16384)},
      {"no IEND", no_end},
      {"cut inside the IDAT", Bytes(good.begin(), good.begin() + 60)},
      {"signature only", Bytes(good.begin(), good.begin() + 8)},
  };
  ASSERT_TRUE(Decode(good).ok);
  for (const PngCase& c : png_cases) {
    const Decoded d = Decode(c.file);
    EXPECT_FALSE(d.ok) << c.what;
    auto image = BitmapImage::Create();
    EXPECT_EQ(image->LoadMemory(c.file.data(), c.file.size()), plat::xaml::kFail) << c.what;
  }
}

// A picture file that is no regular file is refused at once: a pipe would
// hold the caller until a writer came.
TEST(ImageDecoders, OnlyRegularFilesAreRead) {
  const std::string dir = "/tmp/qar-image-test-" + std::to_string(::getpid());
  ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
  const std::string fifo = dir + "/pipe.bmp";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  auto image = BitmapImage::Create();
  EXPECT_EQ(image->LoadFile(fifo), plat::xaml::kFail);
  EXPECT_EQ(image->LoadFile(dir), plat::xaml::kFail);
  const Bytes bmp = MakeBmp(3, 2, 24);
  const std::string file = dir + "/good.bmp";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bmp.data()), long(bmp.size()));
  EXPECT_EQ(image->LoadFile(file), plat::xaml::kOk);
  EXPECT_EQ(image->PixelWidth(), 3);
  ::unlink(file.c_str());
  ::unlink(fifo.c_str());
  ::rmdir(dir.c_str());
}

// A picture file read from disk: a sound picture followed by gigabytes it does
// not need (a hole), one larger than the screen in either side, one whose
// rows or chunks would lie past what any screen picture needs. Each is read
// no further than its header names (the process's read count), and nothing
// is allocated beyond what that is (the allocator's hooks in the sanitizer
// builds; elsewhere a child process under a 2 GiB address-space limit, where
// a picture taken whole would end it).
class PictureFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = "/tmp/qar-picture-files-" + std::to_string(::getpid());
    ASSERT_EQ(::mkdir(dir_.c_str(), 0700), 0);
  }
  void TearDown() override {
    for (const std::string& f : files_) ::unlink(f.c_str());
    ::rmdir(dir_.c_str());
  }
  // The picture written to a file, then the file made `length` bytes long
  // (a hole after the picture: no disk space, no bytes written).
  std::string Write(const std::string& name, const Bytes& picture, uint64_t length = 0) {
    const std::string path = dir_ + "/" + name;
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(picture.data()), long(picture.size()));
    if (length > picture.size()) {
      EXPECT_EQ(::truncate(path.c_str(), off_t(length)), 0);
    }
    files_.push_back(path);
    return path;
  }
  std::string dir_;
  std::vector<std::string> files_;
};

constexpr uint64_t kGiB = uint64_t{1} << 30;

TEST_F(PictureFiles, APictureIsReadNoFurtherThanItsHeaderNames) {
  struct Case {
    const char* what;
    Bytes picture;
    uint64_t file_length;  // 0: the picture alone
    int width;             // 0: refused
  };
  Bytes bmp_far_rows = MakeBmp(64, 32, 24);
  PutLe(bmp_far_rows, 10, 0xF0000000u);  // the rows 3.75 GiB into the file
  Bytes bmp_far_palette = MakeBmp(64, 32, 8);
  PutLe(bmp_far_palette, 14, 0x7FFFFF00u);  // the palette 2 GiB into the file
  Bytes bmp_top_down = MakeBmp(16, 1, 24);
  PutLe(bmp_top_down, 22, uint32_t(-601));
  // A text chunk of 2 GiB after the header chunk.
  Bytes png_huge_chunk = MakePng(64, 32, 2, 8);
  const Bytes text_chunk = {0x7F, 0xFF, 0xFF, 0xF0, 't', 'E', 'X', 't'};
  png_huge_chunk.insert(png_huge_chunk.begin() + 8 + 25, text_chunk.begin(), text_chunk.end());
  const Case cases[] = {
      {"a 64 x 32 BMP followed by a 3 GiB hole", MakeBmp(64, 32, 24), 3 * kGiB, 64},
      {"a 64 x 32 1-bit BMP followed by a 3 GiB hole", MakeBmp(64, 32, 1), 3 * kGiB, 64},
      {"a 64 x 32 PNG followed by a 3 GiB hole", MakePng(64, 32, 6, 8), 3 * kGiB, 64},
      {"a BMP of the screen's size", MakeBmp(1024, 600, 32), 0, 1024},
      {"a PNG of the screen's size", MakePng(1024, 600, 6, 16), 0, 1024},
      {"a 1-bit BMP of 16384 x 16384 (32 MiB)", MakeBmp(16384, 16384, 1), 0, 0},
      {"a BMP one pixel wider than the screen", MakeBmp(1025, 600, 24), 0, 0},
      {"a BMP one pixel taller than the screen", MakeBmp(1024, 601, 24), 3 * kGiB, 0},
      {"a top-down BMP one pixel taller than the screen", bmp_top_down, 0, 0},
      {"a PNG one pixel taller than the screen", MakePng(8, 601, 0, 8), 3 * kGiB, 0},
      {"a PNG 16384 wide in a 3 GiB file", MakePng(16384, 2, 0, 1), 3 * kGiB, 0},
      {"a BMP whose rows lie 3.75 GiB into a 4 GiB file", bmp_far_rows, 4 * kGiB, 0},
      {"a BMP whose palette lies 2 GiB into a 3 GiB file", bmp_far_palette, 3 * kGiB, 0},
      {"a PNG chunk of 2 GiB in a 3 GiB file", png_huge_chunk, 3 * kGiB, 0},
  };
  qar_test::ReadMeter meter;
  for (size_t i = 0; i < std::size(cases); i++) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.what);
    const std::string path = Write("picture" + std::to_string(i), c.picture, c.file_length);
    auto image = BitmapImage::Create();
    meter.Start();
    const auto result = image->LoadFile(path);
    const uint64_t read = meter.BytesRead();
    // What a picture needs: its own bytes at most (the screen's largest
    // picture is some megabytes; a refused one reads its header).
    EXPECT_LE(read, c.picture.size() + 4096);
    if (c.width == 0) {
      EXPECT_LE(read, uint64_t{65536});
    }
    if (meter.AllocationMeasured()) {
      EXPECT_LE(meter.LargestAllocation(), size_t{16} << 20);
    }
    EXPECT_EQ(result, c.width != 0 ? plat::xaml::kOk : plat::xaml::kFail);
    EXPECT_EQ(image->PixelWidth(), c.width);
    if (c.width == 64) {
      EXPECT_EQ(image->PixelHeight(), 32);
    }
  }
}

// The address space a process holds now, in bytes (the size of all its
// mappings, what an address-space limit counts).
uint64_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  uint64_t pages = 0;
  statm >> pages;
  return pages * uint64_t(::sysconf(_SC_PAGESIZE));
}

// The 3 GiB file's picture loads, and the 1-bit picture of 16384 x 16384 is
// refused, in a child process allowed 2 GiB of address space more than it
// holds (a sanitizer build holds terabytes of reserved shadow, a plain one
// some megabytes): a picture taken whole, or its pixels made, would end it.
TEST_F(PictureFiles, PicturesLoadOrAreRefusedUnderAnAddressSpaceLimit) {
  const std::string hole = Write("hole.bmp", MakeBmp(64, 32, 24), 3 * kGiB);
  const std::string huge = Write("huge.bmp", MakeBmp(16384, 16384, 1));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const rlim_t cap = AddressSpaceInUse() + 2 * kGiB;
    const rlimit limit{cap, cap};
    if (::setrlimit(RLIMIT_AS, &limit) != 0) ::_exit(3);
    auto image = BitmapImage::Create();
    if (image->LoadFile(hole) != plat::xaml::kOk || image->PixelWidth() != 64) ::_exit(1);
    auto refused = BitmapImage::Create();
    if (refused->LoadFile(huge) != plat::xaml::kFail || refused->PixelWidth() != 0) ::_exit(4);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

// The seeded mutation loop: bytes flipped, header fields set to edge values,
// files cut and extended. An accepted picture has sizes inside the file's
// bounds and a pixel for every place.
TEST(ImageDecoders, MutatedPicturesDecodeOrAreRefusedSafely) {
  std::vector<Bytes> seeds;
  for (int bpp : {1, 4, 8, 24, 32}) seeds.push_back(MakeBmp(17, 9, bpp));
  seeds.push_back(MakePng(12, 6, 3, 4));
  seeds.push_back(MakePng(12, 6, 0, 16));
  seeds.push_back(MakePng(12, 6, 6, 8));
  seeds.push_back(ReadFileBytes(std::string(QAR_RESOURCE_DIR) + "/images/201.png"));
  constexpr uint32_t kEdge[] = {0,          1,           2,           40,          16384,       16385,
                                0x7FFFFFFF, 0x80000000u, 0xFFFFFFF2u, 0xFFFFFFFFu, 0xFFFF0000u, 0x10000};
  constexpr size_t kBmpFields[] = {2, 10, 14, 18, 22, 26, 28, 30, 34, 46};
  constexpr int kMutationsPerSeed = 20000;
  for (size_t s = 0; s < seeds.size(); s++) {
    std::mt19937_64 rng(0x1D3C0DEu + s);
    const bool bmp = seeds[s][0] == 'B';
    for (int i = 0; i < kMutationsPerSeed; i++) {
      Bytes b = seeds[s];
      for (int k = 0, n = 1 + int(rng() % 3); k < n; k++) {
        switch (rng() % 5) {
          case 0:  // a few random bytes
            for (int j = 0, m = 1 + int(rng() % 4); j < m; j++) b[rng() % b.size()] = uint8_t(rng());
            break;
          case 1:
          case 2: {  // a size or offset of the header takes an edge value
            const uint32_t v = kEdge[rng() % std::size(kEdge)] + uint32_t(rng() % 3) - 1;
            if (bmp) {
              const size_t at = kBmpFields[rng() % std::size(kBmpFields)];
              if (at + 4 <= b.size()) PutLe(b, at, v);
            } else {
              // A chunk length, or the width or height of IHDR.
              const size_t at = rng() % 2 ? 8 + 4 * (rng() % 4) : 8 + 12 * (rng() % 4) + 13 * (rng() % 2);
              if (at + 4 <= b.size())
                for (int j = 0; j < 4; j++) b[at + j] = uint8_t(v >> (8 * (3 - j)));
            }
            break;
          }
          case 3:  // cut
            b.resize(rng() % b.size() + 1);
            break;
          default:  // extend
            b.insert(b.end(), rng() % 300, uint8_t(rng()));
            break;
        }
      }
      const Decoded d = Decode(b);
      if (d.ok) {
        ASSERT_TRUE(d.w >= 1 && d.w <= 16384 && d.h >= 1 && d.h <= 16384) << "seed " << s << " mutation " << i;
        ASSERT_EQ(d.px.size(), size_t(d.w) * size_t(d.h)) << "seed " << s << " mutation " << i;
      }
    }
  }
}

}  // namespace
