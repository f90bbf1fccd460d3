// Page_Ft's measurement panel: up to five automatic measurements over the
// chart, one line each ("A1 Valeur mini 1.25 V"), recomputed on every tick of
// the page's refresh timer, and the toolbar button that opens their window.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "acquisition/run_display.h"
#include "analysis/measurement_readout.h"
#include "core/channel_set.h"
#include "core/lang_text.h"
#include "core/setup_block.h"
#include "core/texts/trace_texts.h"
#include "platform/xaml/grid.h"
#include "recording/replay_cursors.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/shared_xaml_objects.h"
#include "ui/shell/text_colours.h"
#include "ui/trace/page_ft.h"
#include "ui/trace/trace_page.h"

namespace {

using plat::xaml::Grid;
using plat::xaml::SolidColorBrush;

constexpr uint16_t kGrdCalculFt = FtIndex("grdCalculFt");
constexpr uint16_t kGrdBoutonsFt = FtIndex("grdBoutonsFt");
constexpr int kMeasurementsButton = 7;
constexpr int kPanelLines = 5;
constexpr size_t kLineSize = 100;

}  // namespace

// Left, top, right and bottom, in the order Thickness takes them. The array is read each time
// ShowMeasurementPanel shows the panel, so a changed value moves the panel only at the next such
// call.
float CalcPanelMargin[4] = {kCalcPanelLeft, kCalcPanelTop, 0.0f, 0.0f};

// Writes text only: which lines are visible and in which colour is left to ShowMeasurementPanel,
// so a changed count or channel needs that call too.
void UpdateMeasurementPanel() {
  Page_Ft* const page = ShownTracePage;
  if (!page) return;
  auto* const panel = page->Get<Grid>(kGrdCalculFt);
  // The cap keeps a stored count larger than the slot table from indexing past its end.
  const uint8_t count = std::min<uint8_t>(Shared(Setup.MeasurementCount), std::size(Setup.MeasurementSlots));
  for (uint8_t i = 0; i < count; i++) {
    const uint8_t ch = Setup.MeasurementSlots[i][0], kind = Setup.MeasurementSlots[i][1];
    // Under the measurement lock: the service tick measures into the same results.
    char label[kMeasureLabelSize] = {}, value[kMeasureValueSize] = {}, line[kLineSize] = {};
    MeasureAndFormatSlot(i, CursorsShown, label, value);
    // A channel index past the label table gives an empty label, so the line then starts with a
    // space. Text beyond 99 characters is cut.
    std::snprintf(line, sizeof line, "%s %s %s", ch < kLabelledChannelCount ? ChannelLabels[ch] : "",
                  GetLangTextItem(MeasurementKindNames, kind), value);
    SetChildText(panel, i, line);
  }
}

void Page_Ft::ShowMeasurementPanel() {
  LoadRunOptionFlag();
  auto* const toolbar = Get<Grid>(kGrdBoutonsFt);
  auto* const panel = Get<Grid>(kGrdCalculFt);
  // Hiding the grid hides its lines with it, so their own state can stay as it is until the next
  // show.
  if (RunMeasurementFlag == 0) {
    ShowChild(toolbar, kMeasurementsButton, 0);
    ShowElement(panel, 0);
    return;
  }
  ShowChild(toolbar, kMeasurementsButton, 1);
  ShowElement(panel, 1);
  if (panel)
    panel->SetMargin(
        plat::xaml::Thickness(CalcPanelMargin[0], CalcPanelMargin[1], CalcPanelMargin[2], CalcPanelMargin[3]));
  for (int i = 0; i < kPanelLines; i++) {
    if (i < Shared(Setup.MeasurementCount)) {
      const uint8_t ch = Setup.MeasurementSlots[i][0];
      SolidColorBrush* const colour = ch < kChannelBrushCount ? ChannelBrushes[ch].get() : nullptr;
      SetChildColor(panel, i, FloatingTextBrushFor(colour, panel), 0);
      ShowChild(panel, i, 1);
    } else {
      ShowChild(panel, i, 0);
    }
  }
}
