// BargraphEPA: the power-analysis column (layout 105) beside the network
// pages: a phasor diagram turned to the measured phase angles (window timer
// 13, 50 ms), the readings of U, I and the frequency and of channels A3..A6,
// and the sixteen logic inputs as digits (window timer 14, 300 ms). Only one
// page exists at a time; the control loaded last is the one the timers
// refresh (BargraphEpaInstance). The timers work only in network-analysis
// mode and on the pages that host the control; a tick anywhere else stops
// its timer.
#pragma once
#include <cstdint>

#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/grid.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/window_timers.h"

class BargraphEPA final : public CustomUserControl {
 public:
  BargraphEPA() = default;

  // Colours and visibilities from the setup (at load, and by a host after it
  // changed the network settings).
  void ApplyDisplaySettings();
  void UpdateAuxRows();
  void UpdateLogicPanel();
  // The window-timer procedures.
  static void OnWaveTimer();
  static void OnValuesTimer();

 protected:
  std::span<const ElementBinding> Bindings() const override { return kElements; }
  void AttachHandlers() override;

 private:
  using GridRef = plat::xaml::Ref<plat::xaml::Grid>;
  using ButtonRef = plat::xaml::Ref<plat::xaml::Button>;
  using CheckRef = plat::xaml::Ref<plat::xaml::CheckBox>;

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnPanelButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnLogicButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnLogicCheckClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnAuxCheckClick(Object* sender, RoutedEventArgs* args);
  void TurnArrows();
  void WriteReadings();

  GridRef grdBargraphEPA_, grdFresnel_, grdValeursEPA_, grdLogiqueEPA_, grdValeurLogiqueEPA_;
  ButtonRef btngrdFresnel_14_, btngrdValeursFresnel_[5], btngrdLogiqueEPA_3_;
  CheckRef chkgrdValeursFresnel_[4], chkgrdLogiqueEPA_4_;
  static const ElementBinding kElements[17];
};

// Module state: what the last window-timer calls that set timers 13 and 14
// returned (non-zero once set; never reset, it only decides whether a load
// stops them before setting them again).
struct BargraphEpaState {
  uint32_t BargraphEpaWaveTimer;
  uint32_t BargraphEpaValuesTimer;
};
const BargraphEpaState& EpaControlState();
void ResetBargraphEpaState();

// The transform angle of a phase angle in radians: -(180 x phi) / pi, the
// product in single precision and the quotient in double.
float PhasorAngle(float phi);

// The power-analysis window timers of a host (the control or the power
// view): 13 every 50 ms (waveforms and phasors) and 14 every 300 ms (the
// value panel). A stop stops the timers whose ids say they were set; a start
// sets each id that started.
void StopEpaTimers(uint32_t wave_id, uint32_t values_id);
void StartEpaTimers(uint32_t* wave_id, uint32_t* values_id, WindowTimerCallback wave, WindowTimerCallback values);

// A power view's value panel (grdValeursEPA's layout, and the network page's
// panels): U and I (U1..I3 in three phase) at children 0..5, "Fr = ..." at
// 6, and channel ch of A3..A6 (A5, A6 in three phase) at ch + 5. The colours
// of a phasor diagram's arrows and of the panel's texts:
void ColourPhasorPanel(plat::xaml::Grid* diagram, plat::xaml::Grid* values);
// The panel's readings: rms(n) the rms value of analysis input n, hz the
// fundamental frequency.
void WriteNetworkReadings(plat::xaml::Grid* values, float (*rms)(int n), double hz);

// Turns the U and I arrows (children 9..13) of a phasor diagram grid to the
// measured phase angles: one arrow in single phase, five in three phase.
void TurnPhasorArrows(plat::xaml::Grid* diagram);
