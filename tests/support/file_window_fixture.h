// The file window as the pages open it (window 11, the file context set
// first) on temporary SD card and USB disk volumes with file times set by the
// test: an SD card of two folders, one with a sub-folder, and files at set
// times; the lists, items and keys of the window as the driver reaches them.
#pragma once
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <sys/time.h>
#include <vector>

#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "platform/os/codepage.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/list_box.h"
#include "platform/xaml/progress_bar.h"
#include "support/system_window_fixture.h"
#include "ui/system/file_actions.h"
#include "ui/system/wnd_fichier.h"

namespace qar_test {

constexpr time_t kBase = 1767225600;  // 2026-01-01 00:00 UTC

class FileWindow : public SystemWindowTest {
 protected:
  void SetUp() override {
    SystemWindowTest::SetUp();
    ResetFileWindowState();
    ResetFileActionsState();
    std::strcpy(::Setup.RecordFolder, "\\FolderREC\\");
    std::strcpy(Prefs.BrowseFolder, "\\");
    std::strcpy(Prefs.FolderText57B, "\\FolderREC\\");
    std::strcpy(Prefs.ChartImageFolder, "\\");
    // The SD card: two folders, one with a sub-folder, and files at set times.
    File("sdcard/setup.cnf", 100, kBase);
    File("sdcard/FolderREC/File_Record_0001.rec", 1023, kBase + 60);
    File("sdcard/FolderREC/File_Record_0002.rec", 1536, kBase + 120);
    File("sdcard/FolderREC/a.cnf", 1024, kBase + 120);  // as new as 0002, first by name
    File("sdcard/FolderREC/Sub/deep.rec", 5, kBase);
    File("sdcard/Pictures/photo.JPEG", 2048, kBase);
  }
  void TearDown() override {
    if (auto worker = LastFileWorker()) {
      EXPECT_TRUE(worker->Join(10000));
    }
    ResetFileActionsState();
    ResetFileWindowState();
    Prefs.FileContext = 0;
    SystemWindowTest::TearDown();
  }
  void File(const std::string& rel, size_t size, time_t when) {
    root_.Write(rel, std::string(size, 'x'));
    SetTime(rel, when);
  }
  void SetTime(const std::string& rel, time_t when) {
    const timeval tv[2] = {{when, 0}, {when, 0}};
    ASSERT_EQ(::utimes(root_.Host(rel).c_str(), tv), 0) << rel;
  }
  // The window opened as a page opens it.
  void OpenIn(uint8_t context, uint8_t open_mode = 0, uint8_t folders = 1, uint8_t files = 1) {
    Prefs.FileContext = context;
    FileOpenMode = open_mode;
    FolderListEnabled = folders;
    FileListEnabled = files;
    ASSERT_NE(Open(kWndFichier, 0), nullptr);
  }
  plat::xaml::ListBox* Folders() { return In<plat::xaml::ListBox>("lstDossier").get(); }
  plat::xaml::ListBox* Files() { return In<plat::xaml::ListBox>("lstFichier").get(); }
  std::vector<std::u16string> FolderTexts() {
    std::vector<std::u16string> out;
    for (size_t i = 0; i < Folders()->ItemCount(); i++) out.push_back(Folders()->ItemAt(i)->GetContentText());
    return out;
  }
  std::vector<std::string> FolderNames() {
    std::vector<std::string> out;
    for (size_t i = 0; i < Folders()->ItemCount(); i++) out.push_back(Folders()->ItemAt(i)->GetName());
    return out;
  }
  plat::xaml::Grid* FileItem(size_t i) {
    return dynamic_cast<plat::xaml::Grid*>(Files()->ItemAt(i)->GetContentElement());
  }
  std::vector<std::string> FileNames() {
    std::vector<std::string> out;
    for (size_t i = 0; i < Files()->ItemCount(); i++) out.push_back(FileItem(i)->GetName());
    return out;
  }
  // The texts of a file item: its name and its detail line.
  std::string FileText(size_t i, size_t line) {
    plat::xaml::Grid* item = FileItem(i);
    const size_t first = item->Children().Count() - 2;
    return plat::Utf16ToCp1252(UiDriver::Text(item->Children().At(first + line)));
  }
  void TapFolder(size_t i) {
    ASSERT_TRUE(Tap(Folders()->ItemAt(i)));
    Advance(5);
  }
  void TapFile(size_t i) {
    ASSERT_TRUE(Tap(Files()->ItemAt(i)));
    Advance(5);
  }
  void Key(int child) {
    ASSERT_TRUE(Tap(In<plat::xaml::Grid>("grdFichier")->Children().At(size_t(child))));
    Advance(5);
  }
  // The keys 2..15 shown, as their child indexes.
  std::vector<int> KeysShown(int from = 2, int to = 15) {
    std::vector<int> out;
    for (int k = from; k <= to; k++)
      if (k != 12 && k != 13 && UiDriver::Visible(In<plat::xaml::Grid>("grdFichier")->Children().At(size_t(k))))
        out.push_back(k);
    return out;
  }
  std::string FreeSpaceText() {
    return plat::Utf16ToCp1252(UiDriver::Text(In<plat::xaml::Grid>("grdFichier")->Children().At(12)));
  }
  double UsedBar() {
    return dynamic_cast<plat::xaml::ProgressBar*>(In<plat::xaml::Grid>("grdFichier")->Children().At(13))->GetValue();
  }
};

}  // namespace qar_test
