// Page_XY: the plot's colours from the trace screens' set-up, the user's
// picture under the graticule, and the measurement panel with one text per
// label slot in its channel's colour.
#include <algorithm>
#include <cstring>
#include <string>

#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/main_window.h"
#include "core/prefs_block.h"
#include "core/setup_block.h"
#include "core/texts/shell_texts.h"
#include "platform/os/codepage.h"
#include "platform/os/files.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image.h"
#include "recording/recording_services.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_colours.h"
#include "ui/shell/ui_utilities.h"
#include "ui/system/wnd_fichier.h"
#include "ui/trace/page_xy.h"

namespace {

using plat::xaml::Grid;

constexpr uint16_t kGrdXY = XyIndex("grdXY");
constexpr uint16_t kGrdReticule = XyIndex("grdReticule");
constexpr uint16_t kImgXYBMP = XyIndex("imgXYBMP");
constexpr uint16_t kGrdMesureXY = XyIndex("grdMesureXY");
constexpr uint16_t kGrdPlay = XyIndex("grdPlay");

constexpr int kPlotBackground = 0;  // recgrdXY_0, child 0 of grdXY
// grdReticule: the two images, then the eleven vertical and eleven
// horizontal graticule lines.
constexpr int kFirstGraticuleLine = 2;
constexpr int kGraticuleLineCount = 22;
constexpr size_t kPicturePathMax = 499;  // characters of the picture's path

// A narrow text of a fixed-size field, up to its terminator or its end.
std::string_view FieldText(const char* field, size_t size) { return {field, strnlen(field, size)}; }

// The picture's path: the browsed volume's root, the picture folder and the
// file name, cut to its greatest length.
std::u16string CustomGraticulePath() {
  const uint8_t volume = FileBrowseVolume < kFileVolumeCount ? FileBrowseVolume : 0;
  std::string path = VolumeNames[volume];
  path += FieldText(Prefs.ChartImageFolder, sizeof Prefs.ChartImageFolder);
  path += FieldText(Prefs.ChartImageFile, sizeof Prefs.ChartImageFile);
  std::u16string wide = plat::Cp1252ToUtf16(path);
  if (wide.size() > kPicturePathMax) wide.resize(kPicturePathMax);
  return wide;
}

// A file, not a folder, is there.
bool FileThere(const std::u16string& path) {
  const uint32_t attributes = plat::GetFileAttributes(path);
  return attributes != plat::kAttrInvalid && (attributes & plat::kAttrDirectory) == 0;
}

}  // namespace

void Page_XY::ApplyPlotColours() {
  SetChildFill(Get<Grid>(kGrdXY), kPlotBackground, BackgroundBrush.get(), 0);
  SetPanelBackground(Get<Grid>(kGrdMesureXY), BackgroundBrush.get(), 0);
  auto* const play = Get<Grid>(kGrdPlay);
  SetPanelBackground(play, BackgroundBrush.get(), 0);
  for (int i : {0, 1}) SetChildColor(play, i, GridBrush.get(), 0);
  auto* const graticule = Get<Grid>(kGrdReticule);
  for (int i = kFirstGraticuleLine; i < kFirstGraticuleLine + kGraticuleLineCount; i++)
    SetChildStroke(graticule, i, GridBrush.get(), 0);

  auto* const picture = Get<plat::xaml::Image>(kImgXYBMP);
  if (Prefs.ChartImageOn != 1) {
    ShowImage(picture, 0);
    return;
  }
  // A file that is not there and a file that is no picture the platform
  // reads (damaged, cut, or of sizes the file cannot hold) are told alike:
  // a chosen picture that fails to load would otherwise vanish from the plot
  // without a word.
  const std::u16string path = CustomGraticulePath();
  if (!FileThere(path) || SetImageFromFile(picture, path.c_str()) != kHrOk) {
    ShowImage(picture, 0);
    // Posted: the page being built is not on the screen yet, and a window
    // opened now would go with the page it replaces.
    PostAppTextMessage(kMsgErrorText, GetLangText(TxtCoverMissingFile));
    return;
  }
  ShowImage(picture, 1);
}

void Page_XY::ApplyMeasurePanel() {
  auto* const panel = Get<Grid>(kGrdMesureXY);
  if (Shared(Setup.RunDisplayMode) != 1 || MemoryOutputActive != 0) {
    ShowElement(panel, 0);
    return;
  }
  ShowElement(panel, 1);
  if (panel)
    panel->SetMargin(plat::xaml::Thickness(XyMeasurePanelMargin[0], XyMeasurePanelMargin[1], XyMeasurePanelMargin[2],
                                           XyMeasurePanelMargin[3]));
  for (int slot = 0; slot < kXyLabelSlotCount; slot++) {
    const uint8_t channel = XyLabelSlotChannel(slot);
    const bool valid = ChannelSetHas(Setup.ValidChannels, channel) != 0;
    if (valid) SetChildColor(panel, slot, FloatingTextBrushFor(ChannelBrushes[channel].get(), panel), 0);
    ShowChild(panel, slot, valid ? 1 : 0);
  }
}
