/*
 * Exercises the instrument's file layer against real files in a temporary host folder, one
 * subfolder for each volume. The tests prepare files through TempRoot, act through plat calls with
 * instrument paths, then look at the host side again to see what really happened. Failures are
 * checked in two parts, the return value and then GetLastError, which has to be read before
 * another call can replace it. Volume faults, the instrument clock and the progress list outlive a
 * single call, so tests set or clear them around the steps that depend on them.
 */
#include "platform/os/files.h"

#include <unistd.h>

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <utility>
#include <vector>

#include "platform/os/codepage.h"
#include "support/temp_root.h"

namespace {

using qar_test::TempRoot;

struct PathCase {
  const char* path;
  const char* host;  // relative to the data root; nullptr = refused
};

// Parts that exist take the spelling found on the disk, so \flashdisk\X gives flashdisk/x. A path
// need not exist to be mapped: prodqar810 is never written and still gets its host name.
TEST(Paths, InstrumentPathsMapToVolumeFoldersWithoutRegardToCase) {
  TempRoot root(true);
  root.Write("flashdisk/x", "1");
  root.Write("sdcard/FolderREC/y", "2");
  root.Write("flashdisk/System/Setup.CNF", "3");
  // A ".." that climbs out of its volume is refused even when it would land in another valid one,
  // as in \SD Card\..\flashdisk\a. A "." part is simply dropped, and both kinds of slash separate
  // parts.
  const PathCase cases[] = {
      {"\\FlashDisk\\x", "flashdisk/x"},
      {"\\flashdisk\\X", "flashdisk/x"},
      {"\\SD card\\FolderREC\\y", "sdcard/FolderREC/y"},
      {"\\sd CARD\\folderrec\\Y", "sdcard/FolderREC/y"},
      {"/usb hd/prodqar810", "usbhd/prodqar810"},
      {"\\FLASHDISK\\system\\setup.cnf", "flashdisk/System/Setup.CNF"},
      {"\\flashdisk\\new\\File.txt", "flashdisk/new/File.txt"},  // missing parts keep their case
      {"\\flashdisk\\.\\x", "flashdisk/x"},
      {"\\SD Card\\..\\flashdisk\\a", nullptr},
      {"\\SD card\\FolderREC\\..\\..\\etc", nullptr},
      {"\\Windows\\explorer.exe", nullptr},
      {"relative.txt", nullptr},
      {"\\SD card\\bad:name", nullptr},
  };
  for (const auto& c : cases) {
    auto host = plat::HostPath(std::string_view(c.path));
    if (!c.host) {
      EXPECT_FALSE(host.has_value()) << c.path;
    } else {
      ASSERT_TRUE(host.has_value()) << c.path;
      EXPECT_EQ(*host, root.Host(c.host)) << c.path;
    }
  }
}

TEST(Paths, LinksLeavingTheVolumeAreRefused) {
  TempRoot root;
  root.Write("outside.txt", "secret");
  // The target lies in the data root, one level above the volume folders, so it is outside the
  // card though still inside the test's own folder.
  ASSERT_EQ(::symlink((root.dir() + "/outside.txt").c_str(), root.Host("sdcard/link.txt").c_str()), 0);
  ASSERT_EQ(::symlink(root.dir().c_str(), root.Host("sdcard/up").c_str()), 0);
  EXPECT_FALSE(plat::HostPath(std::string_view("\\SD card\\link.txt")));
  // Here the link is a folder in the middle of the path, so checking the last part alone would let
  // this one through.
  EXPECT_FALSE(plat::HostPath(std::string_view("\\SD card\\up\\outside.txt")));
  EXPECT_EQ(plat::OpenFile(std::string_view("\\SD card\\link.txt"), plat::OpenMode::ReadShared), plat::kInvalidFile);
  EXPECT_EQ(plat::GetLastError(), plat::kErrAccessDenied);
  // The listing does not show what lies outside either.
  plat::FindData fd;
  // The two links are all the card holds. With both hidden the pattern matches nothing, and the
  // search gives no handle at all.
  const auto h = plat::FindFirstFile(std::string_view("\\SD card\\*"), &fd);
  EXPECT_EQ(h, plat::kInvalidFind);
}

TEST(Paths, VolumePresenceFollowsItsFolder) {
  TempRoot root;
  EXPECT_TRUE(plat::VolumePresent(plat::Volume::SdCard));
  EXPECT_FALSE(plat::VolumePresent(plat::Volume::UsbHd));
  // UINT64_MAX stands for "no such volume". A caller that compares free space with a needed size
  // has to test for it first, or an absent volume looks boundless.
  EXPECT_EQ(plat::VolumeFreeBytes("\\USB HD"), UINT64_MAX);
  EXPECT_EQ(plat::OpenFile(std::string_view("/usb hd/prodqar810"), plat::OpenMode::ReadShared), plat::kInvalidFile);
  // The same calls are repeated after the volume appears, to show that presence is looked up anew
  // and not remembered from the first answer.
  EXPECT_TRUE(plat::SetVolumePresent(plat::Volume::UsbHd, true));
  EXPECT_TRUE(plat::VolumePresent(plat::Volume::UsbHd));
  EXPECT_LT(plat::VolumeFreeBytes("\\USB HD"), UINT64_MAX);
}

struct WildCase {
  const char* pattern;
  const char* name;
  bool match;
};

// The whole name has to match, so BMP*.bmp refuses XBMP0001.bmp. A "?" takes exactly one
// character: four of them fit 0042 but not 042, and one does not fit the empty name. "*.*" also
// accepts a name without a dot, as Windows does.
TEST(Wildcards, StarAndQuestionMarkWithoutRegardToCase) {
  const WildCase cases[] = {
      {"*", "anything.rec", true},
      {"*.*", "noextension", true},
      {"*.rec", "File_Record_0001.REC", true},
      {"*.rec", "File_Record_0001.rec.txt", false},
      {"File_Record_????.rec", "file_record_0042.rec", true},
      {"File_Record_????.rec", "File_Record_042.rec", false},
      {"BMP*.bmp", "BMP0001.bmp", true},
      {"BMP*.bmp", "XBMP0001.bmp", false},
      {"VersionQAR810_710*", "versionqar810_710_2.10.txt", true},
      {"a*b*c", "aXXbYYc", true},
      {"a*b*c", "aXXbYY", false},
      {"?", "", false},
      {"*", "", true},
      {"É*", "école", true},
  };
  // Patterns and names are code page bytes; widening them first makes É and é single characters
  // whose case can be folded.
  for (const auto& c : cases)
    EXPECT_EQ(plat::WildcardMatch(plat::Cp1252ToUtf16(c.pattern), plat::Cp1252ToUtf16(c.name)), c.match)
        << c.pattern << " / " << c.name;
}

TEST(Listing, FindFirstNextSortedWithoutRegardToCase) {
  TempRoot root;
  // Written out of order and in mixed case, so that neither the order of creation nor a plain byte
  // order gives the expected list.
  for (const char* n : {"b.rec", "A.rec", "c.txt", "C.rec"}) root.Write(std::string("sdcard/FolderREC/") + n, "x");
  // A folder whose name fits the pattern is listed like a file; the loop marks it with a trailing
  // slash to tell the two apart.
  std::filesystem::create_directories(root.Host("sdcard/FolderREC/sub.rec"));
  std::vector<std::string> names;
  plat::FindData fd;
  const auto h = plat::FindFirstFile(std::string_view("\\SD card\\folderrec\\*.REC"), &fd);
  ASSERT_NE(h, plat::kInvalidFind);
  // FindFirstFile has already filled in the first entry, so the body runs before FindNextFile is
  // asked for another.
  do {
    names.push_back(plat::Utf16ToUtf8(fd.name) + ((fd.attributes & plat::kAttrDirectory) ? "/" : ""));
  } while (plat::FindNextFile(h, &fd));
  // FindNextFile returns false both at the end and on a failure; only the last error tells them
  // apart, so it is read before FindClose.
  EXPECT_EQ(plat::GetLastError(), plat::kErrNoMoreFiles);
  plat::FindClose(h);
  // A byte order would put C.rec before b.rec, since capitals come first in ASCII.
  EXPECT_EQ(names, (std::vector<std::string>{"A.rec", "b.rec", "C.rec", "sub.rec/"}));
  // A search without a single match reports a missing file, not the end-of-list error that closes
  // a successful listing.
  EXPECT_EQ(plat::FindFirstFile(std::string_view("\\SD card\\FolderREC\\*.bmp"), &fd), plat::kInvalidFind);
  EXPECT_EQ(plat::GetLastError(), plat::kErrFileNotFound);
}

TEST(Listing, LinksInsideTheVolumeCarryTheLinkBit) {
  TempRoot root;
  root.Write("sdcard/Data/a.rec", "x");
  // This link points to the folder that contains it. Code that walks down a tree has to look at
  // the link bit, or it would enter loop within loop.
  ASSERT_EQ(::symlink(root.Host("sdcard/Data").c_str(), root.Host("sdcard/Data/loop").c_str()), 0);
  ASSERT_EQ(::symlink(root.Host("sdcard/Data/a.rec").c_str(), root.Host("sdcard/Data/b.rec").c_str()), 0);
  std::vector<std::pair<std::string, uint32_t>> entries;
  plat::FindData fd;
  const auto h = plat::FindFirstFile(std::string_view("\\SD card\\Data\\*"), &fd);
  ASSERT_NE(h, plat::kInvalidFind);
  do entries.emplace_back(plat::Utf16ToUtf8(fd.name), fd.attributes);
  while (plat::FindNextFile(h, &fd));
  plat::FindClose(h);
  // The attributes are compared whole: kAttrNormal appears only on the plain file, and a link to a
  // file carries the link bit alone.
  EXPECT_EQ(entries,
            (std::vector<std::pair<std::string, uint32_t>>{{"a.rec", plat::kAttrNormal},
                                                           {"b.rec", plat::kAttrReparsePoint},
                                                           {"loop", plat::kAttrDirectory | plat::kAttrReparsePoint}}));
}

TEST(Files, OpenModesAndSharing) {
  TempRoot root;
  using plat::OpenMode;
  const std::string_view p = "\\flashdisk\\data.bin";
  EXPECT_EQ(plat::OpenFile(p, OpenMode::ReadShared), plat::kInvalidFile);
  EXPECT_EQ(plat::GetLastError(), plat::kErrFileNotFound);
  // This handle stays open through the next checks; it is the holder that the exclusive open
  // collides with.
  auto h = plat::OpenFile(p, OpenMode::ReadWriteOpenAlways);  // created when missing
  ASSERT_NE(h, plat::kInvalidFile);
  uint32_t n = 0;
  ASSERT_TRUE(plat::WriteFile(h, "hello", 5, &n));
  EXPECT_EQ(n, 5u);
  // Another handle holds it: an exclusive open is refused, a shared one is not.
  EXPECT_EQ(plat::OpenFile(p, OpenMode::ReadExclusive), plat::kInvalidFile);
  EXPECT_EQ(plat::GetLastError(), plat::kErrSharingViolation);
  auto r = plat::OpenFile(p, OpenMode::ReadShared);
  ASSERT_NE(r, plat::kInvalidFile);
  char buf[16] = {};
  // The new handle has its own position and reads from the start, although the writer stands at 5.
  // Asking for 16 bytes of a 5-byte file succeeds, and only the count shows how much of the buffer
  // is valid.
  ASSERT_TRUE(plat::ReadFile(r, buf, sizeof buf, &n));
  EXPECT_EQ(std::string(buf, n), "hello");
  EXPECT_TRUE(plat::CloseFile(r));
  EXPECT_TRUE(plat::CloseFile(h));
  // Works only now that both earlier handles are closed; the check after it shows that the refusal
  // holds the other way round too.
  auto x = plat::OpenFile(p, OpenMode::ReadExclusive);
  ASSERT_NE(x, plat::kInvalidFile);
  EXPECT_EQ(plat::OpenFile(p, OpenMode::ReadShared), plat::kInvalidFile);  // exclusive holder
  EXPECT_TRUE(plat::CloseFile(x));
  // Create-always truncates; seek before the start fails; size and cut.
  h = plat::OpenFile(p, OpenMode::CreateAlways);
  EXPECT_EQ(plat::FileSize(h), 0);
  ASSERT_TRUE(plat::WriteFile(h, "0123456789", 10, &n));
  // After ten bytes the position is 10, so moving by -11 would give -1. The result -1 is therefore
  // free to mean failure.
  EXPECT_EQ(plat::SeekFile(h, -11, 1), -1);
  EXPECT_EQ(plat::GetLastError(), plat::kErrNegativeSeek);
  EXPECT_EQ(plat::SeekFile(h, 4, 0), 4);
  // The file is cut at the current position, here 4, so the seek before it decides what is kept.
  EXPECT_TRUE(plat::SetEndOfFile(h));
  EXPECT_EQ(plat::FileSize(h), 4);
  EXPECT_TRUE(plat::CloseFile(h));
  // A create in a folder that does not exist fails.
  EXPECT_EQ(plat::OpenFile(std::string_view("\\flashdisk\\nofolder\\a.bin"), OpenMode::CreateAlways),
            plat::kInvalidFile);
  // The refused opens above must not leave an entry behind either, or this count would be above
  // zero.
  EXPECT_EQ(plat::OpenFileCount(), 0);
}

// A pipe or a device in a volume's place of a file opens in no mode: a read
// or a write on it would wait for a peer that never comes.
TEST(Files, OnlyRegularFilesOpen) {
  TempRoot root;
  using plat::OpenMode;
  ASSERT_EQ(::mkfifo(root.Host("flashdisk/pipe.cnf").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("/dev/zero", root.Host("flashdisk/zero.bin").c_str()), 0);  // outside: refused anyway
  for (OpenMode mode : {OpenMode::ReadShared, OpenMode::ReadExclusive, OpenMode::ReadWriteExisting,
                        OpenMode::ReadWriteOpenAlways, OpenMode::CreateAlways}) {
    // On POSIX a blocking open of a pipe for reading waits until a writer comes, so a layer that
    // opened first and checked the type later could hang this test.
    EXPECT_EQ(plat::OpenFile(std::string_view("\\flashdisk\\pipe.cnf"), mode), plat::kInvalidFile);
    EXPECT_EQ(plat::GetLastError(), plat::kErrAccessDenied);
    EXPECT_EQ(plat::OpenFile(std::string_view("\\flashdisk\\zero.bin"), mode), plat::kInvalidFile);
  }
  // Nor does a copy from it start.
  EXPECT_FALSE(
      plat::CopyFile(std::string_view("\\flashdisk\\pipe.cnf"), std::string_view("\\flashdisk\\copy.cnf"), false));
  // The source is refused before the destination is made, so no empty file stays behind.
  EXPECT_FALSE(root.Exists("flashdisk/copy.cnf"));
  EXPECT_EQ(plat::OpenFileCount(), 0);
}

TEST(Files, AVolumeMadeFullGivesAShortWrite) {
  TempRoot root;
  // Opened before the fault is set, so the creation itself is not affected and the limit is met by
  // the writes alone.
  auto h = plat::OpenFile(std::string_view("\\SD card\\rec.bin"), plat::OpenMode::CreateAlways);
  ASSERT_NE(h, plat::kInvalidFile);
  plat::VolumeFault f;
  f.full_after_bytes = 1000;
  plat::SetVolumeFault(plat::Volume::SdCard, f);
  EXPECT_EQ(plat::VolumeFreeBytes("\\SD card"), 1000u);
  std::vector<char> block(600, 'a');
  uint32_t n = 0;
  // Of the 1000 bytes allowed, the first write takes 600 and leaves 400. The second stores those
  // 400 and fails with n = 400, and the third finds no room and stores nothing.
  EXPECT_TRUE(plat::WriteFile(h, block.data(), 600, &n));
  EXPECT_FALSE(plat::WriteFile(h, block.data(), 600, &n));
  EXPECT_EQ(n, 400u);
  EXPECT_EQ(plat::GetLastError(), plat::kErrDiskFull);
  EXPECT_FALSE(plat::WriteFile(h, block.data(), 1, &n));
  EXPECT_EQ(n, 0u);
  // The part that did fit stays in the file, so after a failed write the caller has to go by the
  // count to know where its data ends.
  EXPECT_EQ(plat::FileSize(h), 1000);
  // The limit is cleared first; otherwise the full volume could be the reason for the next failure
  // and hide the write fault.
  f = {};
  f.fail_writes = true;
  plat::SetVolumeFault(plat::Volume::SdCard, f);
  EXPECT_FALSE(plat::WriteFile(h, block.data(), 1, &n));
  EXPECT_EQ(plat::GetLastError(), plat::kErrWriteFault);
  EXPECT_TRUE(plat::CloseFile(h));
}

TEST(Files, NamesCopyMoveDeleteDirectoriesAttributes) {
  TempRoot root;
  root.Write("flashdisk/a.txt", "abc");
  // With true as the last argument the copy refuses an existing destination, which the repeated
  // call below runs into.
  EXPECT_TRUE(plat::CopyFile("\\flashdisk\\A.TXT", "\\SD card\\b.txt", true));
  EXPECT_EQ(root.Read("sdcard/b.txt"), "abc");
  EXPECT_FALSE(plat::CopyFile("\\flashdisk\\a.txt", "\\SD card\\b.txt", true));
  EXPECT_TRUE(plat::CreateDirectory("\\SD card\\FolderREC"));
  // The name differs only in case, so it counts as the same folder, although a case-sensitive host
  // would gladly make a second one.
  EXPECT_FALSE(plat::CreateDirectory("\\SD card\\folderrec"));
  EXPECT_TRUE(plat::MoveFile("\\SD card\\b.txt", "\\SD card\\FolderREC\\c.txt"));
  EXPECT_TRUE(root.Exists("sdcard/FolderREC/c.txt"));
  EXPECT_FALSE(plat::RemoveDirectory("\\SD card\\FolderREC"));  // not empty
  EXPECT_TRUE(plat::DeleteFile("\\SD card\\folderrec\\C.TXT"));
  EXPECT_TRUE(plat::RemoveDirectory("\\SD card\\FolderREC"));
  EXPECT_FALSE(plat::DeleteFile("\\SD card\\missing"));
  // The bit is tested by mask, but kAttrInvalid is a whole value of its own: compare with it
  // before testing bits of a result.
  EXPECT_EQ(plat::GetFileAttributes("\\flashdisk\\a.txt") & plat::kAttrDirectory, 0u);
  EXPECT_TRUE(plat::SetFileAttributes("\\flashdisk\\a.txt", plat::kAttrHidden));
  EXPECT_NE(plat::GetFileAttributes("\\flashdisk\\a.txt") & plat::kAttrHidden, 0u);
  EXPECT_EQ(plat::GetFileAttributes("\\flashdisk\\nothing"), plat::kAttrInvalid);
  EXPECT_FALSE(plat::RemoveDirectory("\\SD card"));  // never the volume itself
}

namespace {
// What the progress routine saw of the last copy.
std::vector<std::pair<uint64_t, uint64_t>> g_progress;
bool NoteProgress(uint64_t total, uint64_t done) {
  g_progress.emplace_back(total, done);
  return true;
}
// The return value steers the copy: true carries on, false cancels it.
bool StopCopy(uint64_t, uint64_t) { return false; }
}  // namespace

TEST(Files, TheProgressCopyReportsEachBlockAndNeverOverwrites) {
  TempRoot root;
  root.Write("sdcard/big.bin", std::string(150000, 'b'));
  root.Write("sdcard/empty.bin", "");
  // This also makes the usbhd folder, which a default TempRoot does not have and the copies below
  // need as their destination.
  root.Write("usbhd/kept.bin", "kept");
  root.Write("sdcard/kept.bin", "new");
  g_progress.clear();
  ASSERT_TRUE(plat::CopyFileWithProgress(u"\\SD card\\big.bin", u"\\USB HD\\big.bin", &NoteProgress));
  EXPECT_EQ(root.Read("usbhd/big.bin"), std::string(150000, 'b'));
  ASSERT_FALSE(g_progress.empty());
  // The size of a block is left open: the checks fix only the last report, with done equal to
  // total, and the same total in each one.
  EXPECT_EQ(g_progress.back(), std::make_pair(uint64_t{150000}, uint64_t{150000}));
  for (const auto& p : g_progress) EXPECT_EQ(p.first, 150000u);
  g_progress.clear();
  EXPECT_TRUE(plat::CopyFileWithProgress(u"\\SD card\\empty.bin", u"\\USB HD\\empty.bin", &NoteProgress));
  // An empty file still gives one report, with a total of 0, so a progress routine that works out
  // a percentage has to guard its division.
  EXPECT_EQ(g_progress, (std::vector<std::pair<uint64_t, uint64_t>>{{0, 0}}));
  // An existing destination stays as it was.
  EXPECT_FALSE(plat::CopyFileWithProgress(u"\\SD card\\kept.bin", u"\\USB HD\\kept.bin", &NoteProgress));
  EXPECT_EQ(plat::GetLastError(), plat::kErrFileExists);
  EXPECT_EQ(root.Read("usbhd/kept.bin"), "kept");
  // A cancel leaves nothing.
  EXPECT_FALSE(plat::CopyFileWithProgress(u"\\SD card\\big.bin", u"\\USB HD\\stopped.bin", &StopCopy));
  EXPECT_EQ(plat::GetLastError(), plat::kErrRequestAborted);
  EXPECT_FALSE(root.Exists("usbhd/stopped.bin"));
}

TEST(Files, TheTreeDeleteStaysBelowTheVolumeRoot) {
  TempRoot root;
  root.Write("sdcard/A/B/c.txt", "c");
  root.Write("sdcard/A/d.txt", "d");
  root.Write("sdcard/outside.txt", "o");
  root.Write("flashdisk/app.bin", "a");
  // Every spelling of a volume root: "." parts, doubled and mixed separators,
  // another case, ".." that climbs to it.
  for (const char16_t* p : {u"\\SD card", u"\\SD card\\", u"\\SD card\\.", u"\\SD card\\.\\", u"\\sd card\\\\.",
                            u"\\SD card/.", u"/sd CARD/././/", u"\\SD card\\A\\..", u"\\SD card\\A\\.\\..\\",
                            u"\\SD card\\..\\usbhd", u"\\flashdisk\\.", u"\\FLASHDISK\\", u"\\SD card\\*"}) {
    // The test goes on after a refusal, so the files on both volumes are looked at after each
    // spelling, and a failure names the path that caused it.
    EXPECT_FALSE(plat::DeleteTree(p)) << plat::Utf16ToCp1252(p);
    EXPECT_TRUE(root.Exists("sdcard/A/d.txt")) << plat::Utf16ToCp1252(p);
    EXPECT_TRUE(root.Exists("flashdisk/app.bin")) << plat::Utf16ToCp1252(p);
  }
  // A link to the card or to its own folder, named in any spelling, goes
  // alone.
  for (const char16_t* p : {u"\\SD card\\A\\B\\up", u"\\sd card\\a\\b\\UP\\.", u"/SD card//A/./B/up/"}) {
    // Seen from sdcard/A/B, "../.." is the card itself. Each round removes the link, so it is made
    // again for the next spelling.
    ASSERT_EQ(::symlink("../..", root.Host("sdcard/A/B/up").c_str()), 0);
    EXPECT_TRUE(plat::DeleteTree(p)) << plat::Utf16ToCp1252(p);
    // is_symlink looks at the link itself; an ordinary existence test would follow it to its
    // target.
    EXPECT_FALSE(std::filesystem::is_symlink(root.Host("sdcard/A/B/up")));
    EXPECT_EQ(root.Read("sdcard/A/B/c.txt"), "c");
    // This link leads to A, the folder it lies in. The trailing "\." in the call must not turn the
    // link into that folder, or d.txt would go as well.
    ASSERT_EQ(::symlink(".", root.Host("sdcard/A/here").c_str()), 0);
    EXPECT_TRUE(plat::DeleteTree(u"\\SD card\\A\\here\\."));
    EXPECT_EQ(root.Read("sdcard/A/d.txt"), "d");
  }
  // Now the link to the card lies deep inside the tree to be deleted. Following it would reach
  // outside.txt, which is checked afterwards.
  ASSERT_EQ(::symlink(root.Host("sdcard").c_str(), root.Host("sdcard/A/B/up").c_str()), 0);
  // A link inside goes, what it points to stays.
  EXPECT_TRUE(plat::DeleteTree(u"\\SD card\\a"));
  EXPECT_FALSE(root.Exists("sdcard/A"));
  EXPECT_EQ(root.Read("sdcard/outside.txt"), "o");
  // A file alone, a held file refused, a missing one.
  root.Write("sdcard/held.txt", "h");
  const plat::FileHandle h = plat::OpenFile("\\SD card\\held.txt", plat::OpenMode::ReadShared);
  EXPECT_FALSE(plat::DeleteTree(u"\\SD card\\held.txt"));
  EXPECT_EQ(plat::GetLastError(), plat::kErrSharingViolation);
  EXPECT_TRUE(plat::CloseFile(h));
  EXPECT_TRUE(plat::DeleteTree(u"\\SD card\\held.txt"));
  // The second delete of the same name fails with a missing file, so a caller can tell "already
  // gone" from "in use".
  EXPECT_FALSE(plat::DeleteTree(u"\\SD card\\held.txt"));
  EXPECT_EQ(plat::GetLastError(), plat::kErrFileNotFound);
}

TEST(Files, FileTimesFollowTheInstrumentClock) {
  TempRoot root;
  // The clock is shared by the whole process, so it is reset both before the test and after it,
  // and the year 2031 does not leak into other tests.
  plat::ResetInstrumentClock();
  plat::SystemTime t;
  t.year = 2031;
  t.month = 7;
  t.day = 14;
  t.hour = 9;
  ASSERT_TRUE(plat::SetLocalTime(t));
  // Created after the clock was set, so its time has to come from the instrument's clock and not
  // from the host's.
  auto h = plat::OpenFile(std::string_view("\\SD card\\t.bin"), plat::OpenMode::CreateAlways);
  plat::FileTimes ft;
  ASSERT_TRUE(plat::GetFileTimes(h, &ft));
  EXPECT_EQ(ft.modified.year, 2031);
  EXPECT_EQ(ft.modified.month, 7);
  EXPECT_EQ(ft.modified.day, 14);
  EXPECT_TRUE(plat::CloseFile(h));
  plat::ResetInstrumentClock();
}

// The three times a file is given read back as they were set, the creation
// time even when it is later than the write time; it goes with the file when
// it is renamed and a file made afresh under the name has its own.
TEST(Files, SetFileTimesKeepsCreationAccessAndWriteTimes) {
  TempRoot root;
  auto at = [](uint16_t year, uint16_t month, uint16_t day, uint16_t hour) {
    plat::SystemTime t;
    t.year = year, t.month = month, t.day = day, t.hour = hour;
    return t;
  };
  // Compares down to the second and leaves out the other fields, which at() does not set either.
  auto same = [](const plat::SystemTime& a, const plat::SystemTime& b) {
    return a.year == b.year && a.month == b.month && a.day == b.day && a.hour == b.hour && a.minute == b.minute &&
           a.second == b.second;
  };
  root.Write("sdcard/etal.bin", "words");
  // The three times differ in every field compared by date, and creation is the latest, so a
  // mix-up of two of them or a creation time limited to the write time would show.
  const plat::SystemTime created = at(2024, 3, 9, 10), accessed = at(2022, 1, 2, 3), written = at(2021, 5, 6, 7);
  ASSERT_TRUE(plat::SetFileTimes("\\SD card\\etal.bin", created, accessed, written));

  // A host volume without extended attributes keeps the write time only,
  // which then stands for the creation time.
  const bool kept = ::getxattr(root.Host("sdcard/etal.bin").c_str(), "user.qar.created", nullptr, 0) > 0;
  if (!kept) {
    plat::FileTimes t;
    ASSERT_TRUE(plat::GetFileTimes("\\SD card\\etal.bin", &t));
    EXPECT_TRUE(same(t.created, written));
    // GTEST_SKIP leaves the test at once: on such a host the checks of renaming and refusals
    // further down do not run.
    GTEST_SKIP() << "the host volume keeps no extended attributes";
  }
  plat::FileTimes t;
  ASSERT_TRUE(plat::GetFileTimes("\\SD card\\etal.bin", &t));
  EXPECT_TRUE(same(t.created, created));
  EXPECT_TRUE(same(t.accessed, accessed));
  EXPECT_TRUE(same(t.modified, written));
  // The creation time has to be the same by path, by open handle and in a listing, so each of the
  // three ways is asked.
  auto h = plat::OpenFile(std::string_view("\\SD card\\etal.bin"), plat::OpenMode::ReadShared);
  ASSERT_NE(h, plat::kInvalidFile);
  ASSERT_TRUE(plat::GetFileTimes(h, &t));
  EXPECT_TRUE(same(t.created, created));
  EXPECT_TRUE(plat::CloseFile(h));
  plat::FindData fd;
  const auto find = plat::FindFirstFile(std::string_view("\\SD card\\*.bin"), &fd);
  ASSERT_NE(find, plat::kInvalidFind);
  EXPECT_TRUE(same(fd.times.created, created));
  plat::FindClose(find);

  // An extended attribute belongs to the file and not to its name: it moves along with a rename
  // and is gone once the file is deleted, so the new moved.bin starts without it.
  ASSERT_TRUE(plat::MoveFile("\\SD card\\etal.bin", "\\SD card\\moved.bin"));
  ASSERT_TRUE(plat::GetFileTimes("\\SD card\\moved.bin", &t));
  EXPECT_TRUE(same(t.created, created));
  ASSERT_TRUE(plat::DeleteFile("\\SD card\\moved.bin"));
  root.Write("sdcard/moved.bin", "new");
  ASSERT_TRUE(plat::GetFileTimes("\\SD card\\moved.bin", &t));
  EXPECT_FALSE(same(t.created, created));

  EXPECT_FALSE(plat::SetFileTimes("\\SD card\\none.bin", created, accessed, written));
  EXPECT_EQ(plat::GetLastError(), plat::kErrFileNotFound);
  plat::VolumeFault f;
  f.write_protected = true;
  plat::SetVolumeFault(plat::Volume::SdCard, f);
  EXPECT_FALSE(plat::SetFileTimes("\\SD card\\moved.bin", created, accessed, written));
  // An empty fault lifts the write protection, so it does not stay on the card after the test.
  plat::SetVolumeFault(plat::Volume::SdCard, {});
}

}  // namespace

namespace {

// Whether the flush after `change` had anything to write.
template <typename Change>
bool FlushWrites(Change change) {
  // Writes out whatever earlier steps left pending, so that a change in the sync count can come
  // only from the call under test.
  plat::FlushDiskCache();
  const uint64_t before = plat::DiskSyncCount();
  change();
  plat::FlushDiskCache();
  return plat::DiskSyncCount() != before;
}

}  // namespace

// A flush after reads alone has nothing to write; after any call that can
// change what the medium holds it writes, so nothing written is left behind.
TEST(Files, TheDiskFlushWritesAfterEveryChangeAndOnlyThen) {
  TempRoot root;
  root.Write("sdcard/a.txt", "abc");
  root.Write("sdcard/tree/x.txt", "x");
  const plat::SystemTime t{2026, 3, 0, 1, 8, 5, 9, 0};
  struct Case {
    const char* what;
    bool writes;
    std::function<void()> call;
  };
  // The order matters, as later cases use files made by earlier ones: copy makes b.txt, move turns
  // it into c.txt, replace puts that over new.txt, and the delete case removes new.txt.
  // FlushWrites flushes after each, so each case starts with nothing pending.
  const std::vector<Case> cases = {
      {"read", false,
       [] {
         const plat::FileHandle h = plat::OpenFile(u"\\SD card\\a.txt", plat::OpenMode::ReadShared);
         char b[4];
         uint32_t n = 0;
         EXPECT_TRUE(plat::ReadFile(h, b, sizeof b, &n));
         plat::FileSize(h);
         EXPECT_TRUE(plat::CloseFile(h));
         plat::FileExists("\\SD card\\a.txt");
         plat::GetFileAttributes("\\SD card\\a.txt");
       }},
      {"flush twice", false, [] { plat::FlushDiskCache(); }},
      {"open to write", true,
       [] { EXPECT_TRUE(plat::CloseFile(plat::OpenFile(u"\\SD card\\new.txt", plat::OpenMode::CreateAlways))); }},
      {"write", true,
       [] {
         // Opening an existing file keeps its contents and starts at position 0, so writing "z"
         // turns "abc" into "zbc", the text checked at the end.
         const plat::FileHandle h = plat::OpenFile(u"\\SD card\\a.txt", plat::OpenMode::ReadWriteExisting);
         plat::FlushDiskCache();  // the open alone was flushed: the write must flag again
         uint32_t n = 0;
         EXPECT_TRUE(plat::WriteFile(h, "z", 1, &n));
         EXPECT_TRUE(plat::CloseFile(h));
       }},
      {"copy", true, [] { EXPECT_TRUE(plat::CopyFile("\\SD card\\a.txt", "\\SD card\\b.txt", false)); }},
      {"move", true, [] { EXPECT_TRUE(plat::MoveFile("\\SD card\\b.txt", "\\SD card\\c.txt")); }},
      {"replace", true, [] { EXPECT_TRUE(plat::ReplaceFile("\\SD card\\c.txt", "\\SD card\\new.txt")); }},
      {"times", true, [&] { EXPECT_TRUE(plat::SetFileTimes("\\SD card\\a.txt", t, t, t)); }},
      {"attributes", true, [] { EXPECT_TRUE(plat::SetFileAttributes("\\SD card\\a.txt", plat::kAttrArchive)); }},
      {"new folder", true, [] { EXPECT_TRUE(plat::CreateDirectory("\\SD card\\d")); }},
      {"folder removed", true, [] { EXPECT_TRUE(plat::RemoveDirectory("\\SD card\\d")); }},
      {"file deleted", true, [] { EXPECT_TRUE(plat::DeleteFile("\\SD card\\new.txt")); }},
      {"tree deleted", true, [] { EXPECT_TRUE(plat::DeleteTree(u"\\SD card\\tree")); }},
  };
  for (const Case& c : cases) EXPECT_EQ(FlushWrites(c.call), c.writes) << c.what;
  // What the changes made is on the medium as they left it.
  EXPECT_EQ(root.Read("sdcard/a.txt"), "zbc");
  EXPECT_FALSE(plat::FileExists("\\SD card\\new.txt"));
  EXPECT_FALSE(plat::DirectoryExists("\\SD card\\tree"));
}
