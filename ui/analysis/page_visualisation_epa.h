// Page_VisualisationEPA: the power view (page 13). Four blocks, each shown by
// a display flag of the setup: the Fresnel diagram with its value panel, the
// table of the power-analysis parameters, the oscilloscope of the analysed
// inputs and the harmonics graph. The arrangement is chosen once, at load,
// from the four flags; window timers 13 (50 ms, the arrows and the scope) and
// 14 (300 ms, the values) refresh the blocks while network-analysis mode is
// on, and stop themselves at their first call in any other state.
#pragma once
#include <cstdint>

#include "platform/xaml/button.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/image.h"
#include "platform/xaml/polyline.h"
#include "platform/xaml/rectangle.h"
#include "ui/shell/custom_user_control.h"

class Page_VisualisationEPA final : public CustomUserControl {
 public:
  Page_VisualisationEPA() = default;

  // The arrangement code of the four display flags (0..15): 8 harmonics,
  // 4 parameters, 2 scope, 1 Fresnel.
  static uint8_t DisplayLayoutCode();
  void ApplyDisplayLayout();
  void LayoutParameterTable();
  void FillParameterTable();
  void ColourParameterCell(int i);
  void FillParameterCell(int i);
  void DimUnselectedValueTexts();
  void ApplyViewColours();
  void AttachTraceSurface();
  void MeasureScopeArea();
  void RefreshScopeScreens();
  void RefreshScopeLegend();
  // The harmonics graph: the shown series and their caption (load time), the
  // cursor and its caption, the rank under a touch at x (screen pixels), and
  // the 300 ms step (scale, labels, bar heights, single-series caption).
  void SelectHarmonicViewSeries();
  void RefreshHarmonicCursor();
  void SelectHarmonicAt(float x);
  void RefreshHarmonicBars();
  // The window-timer procedures.
  static void OnWaveTimer();
  static void OnValuesTimer();

  // The grids the arrangement uses (set by ApplyDisplayLayout).
  plat::xaml::Grid* ActiveFresnel() const { return active_fresnel_.get(); }
  plat::xaml::Grid* ActiveValues() const { return active_values_.get(); }
  plat::xaml::Grid* ActiveParameters() const { return active_parameters_.get(); }
  plat::xaml::Grid* ActiveLogic() const { return active_logic_.get(); }

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  using ButtonRef = plat::xaml::Ref<plat::xaml::Button>;

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnFresnelClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnParameterClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnExitFullScreen(Object* sender, RoutedEventArgs* args);
  HRESULT OnScopeSizeChanged(Object* sender, SizeChangedEventArgs* args);
  HRESULT OnHarmonicsPress(Object* sender, MouseEventArgs* args);
  HRESULT OnHarmonicsRelease(Object* sender, MouseEventArgs* args);
  HRESULT OnHarmonicsDrag(Object* sender, MouseEventArgs* args);
  void ApplyFresnelColours();
  void ApplyParameterColours();
  void ApplyScopeColours();
  void ApplyHarmonicColours();
  void WriteHarmonicCaption();
  void TurnArrows();
  void WriteValuePanel();
  void ShowFullScreen(bool full);
  void EndFullScreen();

  plat::xaml::Ref<plat::xaml::UserControl> usrStatusVisuEPA_;
  GridRef grdVisuEPA_, grdVisuGauche_, grdFresnelEPA_, grdGdFresnelEPA_, grdFresnelBottom_, grdFresnelRight_,
      grdParametresLeft_, grdValeurLogiqueEPALeft_, grdVisuDroite_, grdParametresTop_, grdValeurLogiqueEPATop_,
      grdScope_, grdReticuleScope_, grdReticule_[6], grdVoieScope_, grdLegendeScope_, grdHarmonique_,
      grdLegendeHarmonique_, grdReticuleHarmonique_, grdHistogramme_, grdEchelleXHarmonique_;
  ButtonRef btngrdFresnel_14_, btngrdGrdFresnel_14_, btngrdFresnelBottom_7_, btngrdFresnelRight_7_,
      btngrdParametreLeft_30_, btngrdParametreTop_30_, btnPleinEcranVisuEPA_;
  plat::xaml::Ref<plat::xaml::Rectangle> recgrdScope_, recgrdHarmonique_;
  plat::xaml::Ref<plat::xaml::Image> imgScope_;
  plat::xaml::Ref<plat::xaml::Polyline> plnCurseurHarmonique_;
  GridRef active_fresnel_, active_values_, active_parameters_, active_logic_;
  static const ElementBinding kElements[38];
};

// Module state: the ids the last load got for timers 13 and 14 (0 before
// the first load; a load stops the running ones before it sets them again),
// the series of the harmonics graph and the drag of its cursor.
struct PowerViewState {
  uint32_t WaveTimerId;
  uint32_t ValuesTimerId;
  uint8_t HarmonicViewSeries[4];  // 1 = the bars of analysed channel s are shown
  uint8_t HarmonicDragActive;     // 1 while a finger drags the cursor
};
const PowerViewState& PowerViewNow();
void ResetPowerViewState();

// The name of analysed channel s (0..3) on a network type: "U", "I", "A3",
// "A4" single-phase, else "U1", "I1", "U2", "I2".
const char* AnalysedChannelName(uint8_t network_type, uint32_t s);
// The analysed channel of the single-channel harmonics source: the setup's
// channel, kept within the four analysed channels.
uint8_t HarmonicChannelShown();
// HarmonicViewSeries of a harmonics source (0 voltages, 1 currents, 2 both,
// 3 the one channel HarmonicChannelShown) on the current network type.
void SetHarmonicViewSeries(uint8_t source);
// The scale step of the harmonics graph whose largest level is m whole
// percent (m at least 5): the five graticule rows read 0, step .. 5 x step.
int HarmonicScaleStep(int m);
// The number of inputs the scope shows, made the engine's words per scan
// (at least 1).
uint32_t ScopeInputCount();

// The chart renderer's curve hook while the power view shows: nothing to do.
void EmptyCurveHook(uint8_t channel, float* height, float* centre);
