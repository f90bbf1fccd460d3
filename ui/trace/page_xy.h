// Page_XY: the XY graph (page 9), over layout 124. The Y channels of the shown
// display group plotted against the X channel in a square plot: the chart
// renderer draws the curves into the chart frame buffer, the page presents
// them through the shared trace surface that imgXY shows, every tick of
// window timer 8, and keeps the command bar, the side panel and the plot
// square around them up to date. It binds the 176 named elements of its
// layout (ui/trace/page_xy_elements.h, written with the layout by
// scripts/generate_xy_page.py).
#pragma once
#include <atomic>
#include <cstdint>

#include "core/channel_groups.h"
#include "platform/os/sync.h"
#include "platform/xaml/framework_element.h"
#include "platform/xaml/text_block.h"
#include "ui/shell/custom_user_control.h"
#include "ui/trace/page_xy_elements.h"

class Page_XY;

// ---- the page's state: it outlives the page object, so a new load finds the
// values of the previous visit ----
// (The loaded page itself is ShownXyPage, ui/trace/trace_page.h.)
// Guards XyGroupChannels and XyGroupId against the group paging; made by the
// first load and kept.
plat::Mutex* XyPageMutex();
extern int32_t XyGroupChannels[24];  // the shown display group's channels, -1 for an empty slot
extern uint32_t XyGroupId;           // that group's identifier
extern uint32_t XyPanelRowCount;     // channel cells of the side panel: 24, or 14 on the 10-input model
extern int32_t XyPanelRefreshTicks;  // paces the side-panel refresh; 10 at start
// Side of the square plot in pixels; 0 until the plot area is laid out.
extern float XyPlotSide;
extern uint8_t XyTraceEnabled;  // XY plotting on (1) or off (0); 1 at start
// A move of the replay position waits for the full redraw of the recorded
// data, and the ticks counted since.
extern uint8_t XySliderRedrawPending;
extern uint32_t XySliderRedrawTicks;
extern uint8_t XyCursorsShown;    // the cursors and their commands are shown
extern uint32_t XyCursorChannel;  // the channel whose values the cursors read
// The measurement panel's margin inside grdXY as the last drag left it
// (left, top, right, bottom).
extern float XyMeasurePanelMargin[4];
// The measure arrow between the cursor lines: its height over the square
// with vertical cursor lines, its distance from the square's left edge with
// horizontal ones. 300 and 500 at start.
extern float XyMeasureLineY;
extern float XyMeasureLineX;

constexpr uint32_t kXyRefreshMs = 56;          // period of window timer 8
constexpr uint32_t kXySliderRedrawDelay = 10;  // the full redraw on the eleventh tick
constexpr int32_t kXyPanelRefreshPeriod = 5;   // the side panel on every sixth tick
constexpr int kXyCommandCount = 13;
constexpr int kXyCommandXChannel = 3;  // the X-channel command of the command bar
// The plot's label slots (bound labels, measurement panel): slots 0..5 are
// inputs A1..A6, slots 6..9 function channels FA1..FA4.
constexpr int kXyLabelSlotCount = 10;
constexpr uint8_t XyLabelSlotChannel(int slot) { return static_cast<uint8_t>(slot < 6 ? slot : 204 + slot - 6); }

// Tests: the page state back to its start (the mutex kept: it is made once).
void ResetXyPageState();

class Page_XY final : public CustomUserControl {
 public:
  Page_XY() = default;

  HRESULT OnLoaded() override;

  // Looks up the 176 elements by name and kind; E_FAIL when any is missing.
  HRESULT BindElements();
  int BoundElementCount() const;
  plat::xaml::FrameworkElement* Element(uint16_t index) const { return elements_[index].get(); }
  template <class T>
  T* Get(uint16_t index) const {
    return dynamic_cast<T*>(elements_[index].get());
  }

  // ---- state, refresh and command bar ----
  static void OnRefreshTimer();
  void ApplyCommandBarMode();
  void ShowCursorCommands();
  void UpdateCursorCommand();
  void UpdateTraceCommandCaption();
  void ClearChart();

  // ---- plot area ----
  void LayoutPlotArea();
  void ToPlotCoordinates(float* x, float* y) const;
  void AttachTraceSurface();

  // ---- side panel (ui/trace/page_xy_panel.cpp) ----
  // The label, live value and unit of every cell and the logic lamps; skipped
  // when the group copy cannot be had within 10 ms, and in network analysis.
  void RefreshSidePanelValues();
  // The cells' channel colours and dimming, from the current display group.
  void ColourSidePanel();

  // ---- plot scales (ui/trace/page_xy_scales.cpp) ----
  // Shows and fills the scales the screen set-up's two options choose.
  void ApplyScaleVisibility();
  // The X scale, its caption and the caption of the X-channel command.
  void ShowXScale();
  // The graduated Y scale of the channel, or for a negative channel of the
  // first valid channel of the current group that is not the X channel.
  void ShowYScale(int32_t channel);
  // The Y scale's caption: name, prefix and unit of the channel; the font by
  // length, the number of characters of the lowest graduation.
  void SetYScaleCaption(uint8_t channel, plat::xaml::TextBlock* caption, size_t length);
  // The top and bottom values of the ten label slots' valid channels.
  void FillBoundLabels();
  // ---- colours and measurement panel (ui/trace/page_xy_colours.cpp) ----
  // The plot's background, graticule and computing-message colours, and the
  // user's picture under the graticule when the screen set-up asks for it
  // ("Fichier manquant" when no such file is on the browsed volume, or the
  // file is no picture that can be read).
  void ApplyPlotColours();
  // With the numeric values on, outside the memory output: the panel at its
  // dragged place, a text per valid channel of the label slots.
  void ApplyMeasurePanel();
  // ---- replay position (ui/trace/page_xy_slider.cpp) ----
  // The slider at the window's start, or disabled at 0 when the whole
  // record is shown, the record is not longer than the window, or a run's
  // end shows its record.
  void UpdatePositionSlider();
  // The window's start from the slider; the full redraw asked for.
  void ApplySliderPosition();
  // ---- cursors (ui/trace/page_xy_cursors.cpp) ----
  // The cursor positions are per mille of the square: TimeCursor[n] the x of
  // vertical lines (the cursor channel is the X channel, CursorMode 0),
  // ValueCursor[n] the y of horizontal ones (CursorMode 1), from the square's
  // top-left corner; a touch moves cursor ActiveCursor (0 or 1).
  void ShowCursors();
  void DrawCursorLine(int cursor);
  void DrawMeasureArrow();
  // "Δ" and the difference of the cursor channel's values at the two
  // cursors, placed beside the arrow.
  void UpdateCursorReadout();

  // ---- handlers ----
  HRESULT OnPlotSizeChanged(Object* sender, SizeChangedEventArgs* args);
  HRESULT OnMeasurePanelDown(Object* sender, MouseEventArgs* args);
  HRESULT OnMeasurePanelUp(Object* sender, MouseEventArgs* args);
  HRESULT OnMeasurePanelMove(Object* sender, MouseEventArgs* args);
  HRESULT OnYScaleCaptionSizeChanged(Object* sender, SizeChangedEventArgs* args);
  HRESULT OnRootLoaded(Object* sender, RoutedEventArgs* args);
  // The cursors and the measure arrow (ui/trace/page_xy_cursors.cpp); the
  // commands and the side panel (ui/trace/page_xy_commands.cpp).
  HRESULT OnPlotPointerDown(Object* sender, MouseEventArgs* args);
  HRESULT OnPlotPointerUp(Object* sender, MouseEventArgs* args);
  HRESULT OnPlotPointerMove(Object* sender, MouseEventArgs* args);
  HRESULT OnMeasureLineDown(Object* sender, MouseEventArgs* args);
  HRESULT OnMeasureLineUp(Object* sender, MouseEventArgs* args);
  HRESULT OnMeasureLineMove(Object* sender, MouseEventArgs* args);
  HRESULT OnMeasureLineSizeChanged(Object* sender, SizeChangedEventArgs* args);
  HRESULT OnReadoutDown(Object* sender, MouseEventArgs* args);
  HRESULT OnReadoutUp(Object* sender, MouseEventArgs* args);
  HRESULT OnCommandButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnExitFullScreenClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnChannelButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnToggleSidePanelClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPreviousGroupClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnNextGroupClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnSliderValueChanged(Object* sender, ValueChangedEventArgs* args);
  // ---- results of the popups the commands open (ui/trace/page_xy_commands.cpp) ----
  HRESULT OnScreenSetupWindowClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnXChannelChosen(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnBlockFileWindowClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnPlotSetupWindowClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnCursorChannelChosen(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnRangeWindowClosed(Object* sender, BoolChangedEventArgs* args);
  // Full screen on: only the leave key over the plot.
  void EnterFullScreen();
  void LeaveFullScreen();

 private:
  void AttachHandlers() override;
  void ShowCommand(int command, bool shown);
  void ShowFullScreenForm();
  void ShowSidePanelForm();
  // Sizes the two scales to the square: their graduations on its grid lines.
  void FitScalesToPlot(float side);
  // The square right of the Y scale's column (or at the left edge without
  // it), the two centred together in the plot area.
  void PlaceSquare(bool beside_scale);
  // The cursor position a pointer at p (square coordinates) gives.
  static uint16_t PerMilleOf(float p, float side);
  void MoveActiveCursorTo(float x, float y);
  // Opens the window with the handler as its one-shot result delegate.
  void OpenForResult(uint32_t window_id, HRESULT (Page_XY::*handler)(Object*, BoolChangedEventArgs*));
  // False for a refused popup; otherwise detaches the result delegate.
  bool TakeResult(Object* sender, BoolChangedEventArgs* args);
  // Steps the display group (next or previous) under the page mutex.
  HRESULT StepGroup(int (*step)(ChannelGroup*));
  void ZoomCursorChannel();
  void UndoCursorChannelZoom();

  plat::xaml::Ref<plat::xaml::FrameworkElement> elements_[kXyElementCount];
  // The measurement panel's drag.
  bool panelDragActive = false;
  float lastPointerX = 0.0f, lastPointerY = 0.0f;
  // A cursor or the measure arrow is dragged.
  bool pointerDragActive = false;
  // The square stands beside the Y scale's column (PlaceSquare).
  bool squareBesideScale = true;
  plat::xaml::Ref<plat::xaml::Delegate<BoolChangedEventArgs>> result_;
};

// Fills the trace surface with the trace background colour.
void ClearTraceSurface();
