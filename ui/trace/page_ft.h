// Page_Ft: the time-domain trace page (page 10, and page 17 in its second
// mode), over layout 116. It binds the 540 named elements of its layout
// (ui/trace/page_ft_elements.h, written with the layout by
// scripts/generate_trace_page.py), attaches its 291 handlers, brings the page
// into its starting state, shows the chart in ImageVoies through the shared
// trace surface and refreshes itself on window timer 10.
#pragma once
#include <cstdint>

#include "platform/xaml/framework_element.h"
#include "platform/xaml/panel.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/popup_result.h"
#include "ui/trace/page_ft_elements.h"

// The children of the toolbar grdBoutonsFt by index.
namespace ft_toolbar {
enum ToolbarChild : int {
  kScreenSetup = 0,
  kDisplayMode = 1,
  kChannelValidation = 2,
  kFreeze = 3,
  kRestart = 4,
  kTimeBase = 5,
  kFullScreen = 6,
  kMeasurements = 7,
  kTimeCursors = 8,
  kValueCursors = 9,
  kCursorChannel = 10,
  kZoomCursors = 11,
  kRangePosition = 12,
  kZoomOut = 13,
  kZoomIn = 14,
  kReadFile = 15,
  kPlotSetup = 16,
  kFirstTriggerControl = 17,  // the display-trigger controls, up to the slope icons
  kLastTriggerControl = 25,
  kParamMax = 26,
  kParamMin = 27,
  kReturn = 28,  // undoes the channel zoom
};
// The display-trigger arrows (repeat buttons) and slope (radio buttons).
enum TriggerChild : int {
  kTriggerChannel = 17,
  kLevelDown = 18,
  kLevelUp = 19,
  kPositionLeft = 20,
  kPositionRight = 21,
  kRising = 22,
  kFalling = 23,
};
}  // namespace ft_toolbar

// Power-network analysis: a logic trace among the shown quantities.
bool NetworkShowsLogic();

class Page_Ft final : public CustomUserControl {
 public:
  Page_Ft() = default;

  HRESULT OnLoaded() override;

  // Looks up the 540 elements by name and kind; E_FAIL when any is missing.
  HRESULT BindElements();
  // Elements found by the last BindElements (540 for the complete layout).
  int BoundElementCount() const;
  plat::xaml::FrameworkElement* Element(uint16_t index) const { return elements_[index].get(); }
  template <class T>
  T* Get(uint16_t index) const {
    return dynamic_cast<T*>(elements_[index].get());
  }

  // Makes a new TraceSurface the source of ImageVoies.
  void AttachTraceSurface();

  // ---- the refresh cycle ----
  static void OnRefreshTimer();
  void RunChartStep();
  void UpdateComputingProgress();

  // ---- chart geometry ----
  // Publishes the measured curve panel; 0 when it has no size yet.
  int MeasureChartArea();

  // ---- curves, zones and logic band ----
  void RebuildCurves();
  void PlaceThresholdLines();
  void LayoutLogicBand();
  void BuildLogicRows();
  void PlaceLogicNames();

  // ---- display modes and toolbar ----
  void ApplyDisplayMode();
  void ShowToolbarButtons();
  void SetFullScreen(uint8_t on);
  void ApplyZoneCount();
  void ApplyChartColours();
  void PruneReplayDisplaySet();
  uint32_t ZoneCount() const { return zone_count_; }

  // ---- channel legend and group switching ----
  void UpdateChannelLegend();
  void UpdateMemoryLegend();
  void UpdateCursorLegend();
  void UpdateNetworkCursorTable();
  // The cursor readings as the refresh timer writes them: the analysis
  // table in power-network analysis, else the legend and the cursor table.
  void RefreshCursorReadouts();
  // The legend cells still hold the time-cursor readings while the time
  // cursors are no longer shown (a run started, the cursors put away): the
  // cursor table follows the cursors and the live values take the cells.
  void HandLegendBackIfCursorsGone();
  void CountShownChannels();
  void ColourLegendCells();
  // Steps to the next (or previous) channel group and rebuilds the page for it.
  HRESULT SwitchChannelGroup(bool next);

  // ---- cursors and the measure arrow ----
  void ShowCursors();
  // Places cursor line n (0 or 1) and sets the dash patterns of both lines.
  void PlaceCursorLine(int n);
  void DrawMeasureArrow();
  void UpdateCursorLabels();
  void ShowCursorButtons();
  void UpdateCursorChannelCaption();
  void UpdateParamRangeButtons();
  // The cursor readout panel kept, placed and refreshed, or collapsed.
  void RefreshCursorTable();
  // The header cells of the cursor table in the grid's colour, readable on
  // the panel as it is seen.
  void ColourCursorTableHeader();
  // A touch point in the coordinates of the chart grid.
  plat::xaml::Point PointToChart(const MouseEventArgs& args) const;

  // ---- time base, time axis and display trigger ----
  void UpdateTimeBaseCaption();
  void ShowAllTimeAxisLabels();
  void UpdateTriggerCaption();
  void UpdateTriggerMark();

  // ---- position slider and view range ----
  void UpdatePositionSlider();
  void SetViewFromSlider();
  // The chart image filled with the background colour.
  static void ClearTraceSurface();

  // ---- Y scales and range bounds ----
  // Shows the time-scale row with the range bounds or the Y scales, by the
  // two screen options, and fills the one shown.
  void ShowScaleBounds();
  void FillBoundLabels();
  void FillQuantityBoundLabels();
  // The Y scales of the current group; a requested channel (-1 none) first
  // becomes the scale channel of the zone that holds it.
  void FillChannelScales(int32_t requested);
  void FillQuantityScales();
  // One caption cell (child `cell` of a zone grid) of a channel's scale /
  // of an analysis entry's scale.
  void SetChannelScaleCaption(int32_t channel, plat::xaml::Panel* zone, int cell, int longest);
  void SetQuantityScaleCaption(int entry, plat::xaml::Panel* zone, int cell);

  // ---- measurement panel ----
  // Shows or collapses the panel and its toolbar button, and colours its cells.
  void ShowMeasurementPanel();

  // ---- touch and layout ----
  // The logic grid's height outside the zones, by the screen options.
  void UpdateLogicAreaHeight();
  // The height of grdFt without its time scale.
  float UsableChartHeight() const;
  // The zone the display-trigger mark is drawn in (height and centre).
  void TriggerMarkZone(float* height, float* centre) const;

  // ---- the go/no-go template editor (page 17) ----
  // The four margins on the template bar.
  void ShowTemplateMargins();
  // TemplateViewChannel kept on one of A1..A4 that the memory block holds.
  void SelectTemplateViewChannel();
  // The synthetic test curve in the curve of TemplateViewChannel.
  void DrawTemplateTestCurve();

 private:
  void AttachHandlers() override;
  HRESULT SetUp(HRESULT bound) override;
  // The phases of SetUp, in their order.
  void SetUpCaptions();
  void SetUpScreenParts();
  void SetUpCursorLines();
  void TakeCurrentGroup();
  void SetUpChart(bool memory_template, bool template_on);
  void SetUpLegend();
  void TakeValidCursorChannel();

  // ---- handlers (the attachment table) ----
  HRESULT OnPleinEcranClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnVoieGridSizeChanged(Object* sender, SizeChangedEventArgs* args);
  HRESULT OnMeasureGridMouseDown(Object* sender, MouseEventArgs* args);
  HRESULT OnMeasureGridMouseUp(Object* sender, MouseEventArgs* args);
  HRESULT OnMeasureGridMouseMove(Object* sender, MouseEventArgs* args);
  HRESULT OnToolbarButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnToolbarRepeatButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnToolbarRadioButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnTemplateButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnChartMouseMove(Object* sender, MouseEventArgs* args);
  HRESULT OnChartMouseUp(Object* sender, MouseEventArgs* args);
  HRESULT OnChartMouseDown(Object* sender, MouseEventArgs* args);
  HRESULT OnTableCellSizeChanged(Object* sender, SizeChangedEventArgs* args);
  HRESULT OnMeasureLineMouseMove(Object* sender, MouseEventArgs* args);
  HRESULT OnMeasureLineMouseUp(Object* sender, MouseEventArgs* args);
  HRESULT OnMeasureLineMouseDown(Object* sender, MouseEventArgs* args);
  HRESULT OnCursorLabelMouseUp(Object* sender, MouseEventArgs* args);
  HRESULT OnCursorLabelMouseDown(Object* sender, MouseEventArgs* args);
  HRESULT OnMeasureLineSizeChanged(Object* sender, SizeChangedEventArgs* args);
  HRESULT OnCursorLabelSizeChanged(Object* sender, SizeChangedEventArgs* args);
  HRESULT OnRootGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnSliderArrowClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPositionSliderValueChanged(Object* sender, ValueChangedEventArgs* args);
  HRESULT OnSliderButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnLogicGridHSizeChanged(Object* sender, SizeChangedEventArgs* args);
  HRESULT OnLogicGridLSizeChanged(Object* sender, SizeChangedEventArgs* args);
  HRESULT OnScaleGridSizeChanged(Object* sender, SizeChangedEventArgs* args);
  HRESULT OnBargraphGridLoaded(Object* sender, RoutedEventArgs* args);
  HRESULT OnGroupLeftClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnGroupRightClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnLogiqueButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnChannelButtonClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnDmmPanelButtonClick(Object* sender, RoutedEventArgs* args);

  // ---- result handlers of the popups the buttons open ----
  HRESULT OnScreenConfigClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnChannelValidationClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnTimeBaseClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnCalculationClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnRangeClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnBlockFileClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnTraceConfigClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnTriggerChannelClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnCursorChannelClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnCursorParameterClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnParamMaxEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnParamMinEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnTemplateChannelClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnTemplateColourClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnTemplateDeltaXEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnTemplateDeltaYEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnTemplateStartEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnTemplateEndEntered(Object* sender, BoolChangedEventArgs* args);
  using ResultHandler = HRESULT (Page_Ft::*)(Object*, BoolChangedEventArgs*);
  // Opens the window and attaches the handler as its result delegate, only
  // when a window opened.
  void OpenForResult(uint32_t window_id, ResultHandler handler);
  // The first step of a result handler: false without the popup or for the
  // change to disabled; else the delegate leaves the popup and the result is true.
  bool TakeResult(Object* sender, BoolChangedEventArgs* args);
  // After the zones or the group changed: the curve points, cursor table,
  // measurement panel, scales, time-base caption, chart area and logic band.
  void RefreshTraceArea();
  // Time cursors (mode 0) or value cursors (mode 1) on, switched, or off.
  void ToggleCursors(uint8_t mode);
  // The display-trigger settings applied after a change, and their caption.
  static void PostDisplayTriggerChange();

  // ---- the cursor channel, the channel zoom and an analysis entry's range ----
  void ChooseCursorChannel();
  void ZoomBetweenCursors();
  // The undo key: the channel zoom of the value cursors.
  void UndoChannelZoom();
  // The slider bar's key: the whole record again.
  void ShowWholeRecordView();
  void OpenParamRangeKeypad(bool maximum);
  // The keypad's value as a fraction of the entry's range, stored within the
  // other bound.
  HRESULT TakeParamRange(Object* sender, BoolChangedEventArgs* args, bool maximum);

  // ---- the template bar ----
  // The keypad's value stored into margin m (0 delta X .. 3 end).
  HRESULT TakeTemplateMargin(Object* sender, BoolChangedEventArgs* args, int m);

  // ---- touch ----
  void LeaveFullScreenByTouch();
  // The active cursor (or, on a press, the one near the point) to the point.
  void MoveCursorByTouch(plat::xaml::Point p, bool take_nearer);
  void MoveDisplayTriggerByTouch(plat::xaml::Point p);

  // Shows or collapses child i of the toolbar.
  void ShowToolbarChild(int i, bool shown);
  void ShowTriggerControls(bool shown);
  void FillLogicLamps(const char* states);

  // The window start after a slider or arrow move, then the axis and status bar.
  void FollowViewWindow();

  // The layout of the zone count shown among the ten of grdEchelleYFt or
  // grdMinMaxFt, the others collapsed; then its cells collapsed.
  plat::xaml::Panel* ShownScaleLayout(uint16_t element);
  plat::xaml::Panel* PrepareBoundLayout();
  plat::xaml::Panel* PrepareScaleLayout();

  plat::xaml::Ref<plat::xaml::FrameworkElement> elements_[kFtElementCount];
  // The result delegate of the popup a button opened last.
  PopupResult result_;
  uint32_t zone_count_ = 1;  // chart zones in use, 1..10
  // The page set the slider's value itself: the value-changed event it
  // raises only clears this.
  uint8_t slider_set_by_page_ = 0;
  // A finger holds a floating panel / the chart, the measure line or its
  // label; and where it was last, in chart coordinates.
  uint8_t panel_drag_ = 0;
  uint8_t line_drag_ = 0;
  plat::xaml::Point last_point_{};
  // 1 while the legend cells hold the time-cursor readings (UI thread only).
  uint8_t cursor_readings_in_cells_ = 0;
};
