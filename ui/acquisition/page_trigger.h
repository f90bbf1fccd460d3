// Page_Trigger: the acquisition page (page kPageTrigger). It shows the groups
// of the recording mode (chart recording: paper; memory acquisition: blocks,
// real-time save, template; acquisition into a file: the file group), the
// start and stop condition summaries and the acquisition summary. Everything
// it shows is read again from the setup by its Show... routines.
//
// Children by index (resources/layouts/118_Page_Trigger.xaml):
//   grdBlocs 0 block count, 1 and 2 fewer / more blocks, 3 erase, 4 period, 5 and 6 period steps;
//   grdPapier 0 and 1 plot type, 2 speed, 3 and 4 speed steps, 5 plot setup;
//   grdFichierSuppl 0 real-time save, 1 maximum size, 2 folder and name, 3 samples per channel,
//     4 file size, 5 period;
//   grdFichier 0 folder and name, 1 folder, 2 name, 3 maximum size, 4 samples per channel,
//     5 file size, 6 period, 7 and 8 period steps (element names keep their own suffixes);
//   grdStart, grdArret 0 title, 1 second line, 2..14 cells (3, 4, 7, 8, 11, 12 the direction
//     images), 15 the condition key, 16 the zone warning;
//   grdGabarit 0 template channels, 1 choose, 2 edit, 3 warning image, 4 warning text;
//   grdSuiteAcq 0 and 1 stop / re-arm, 2 save to file, 3 file, 4 caption panel (its child 1);
//   grdAcquisition 0 channels, 1 samples and durations, 2 and 3 arrows, 4 and 5 rectangles,
//     6 border, 7 inhibit text, 8 and 10 warning images, 9 and 11 warning texts.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/setup_records.h"
#include "platform/xaml/button.h"
#include "platform/xaml/check_box.h"
#include "platform/xaml/events.h"
#include "platform/xaml/grid.h"
#include "platform/xaml/radio_button.h"
#include "platform/xaml/repeat_button.h"
#include "platform/xaml/user_control.h"
#include "ui/shell/custom_user_control.h"
#include "ui/shell/popup_result.h"

// The smallest sampling index that the acquired inputs allow, taken at every
// load of the page (FindSamplingPeriodIndex); the period popups use it too.
// Not the engine's MinSamplingIndex (acquisition/fpga_port.h).
extern int32_t MinimumSamplingIndex;

class Page_Trigger final : public CustomUserControl {
 public:
  Page_Trigger() = default;

  // ---- mode groups ----
  void TakeMinimumSamplingIndex();
  void ShowModeLayout();
  void ShowBlockCount();
  void ShowChartGroup();
  void ShowSamplingLabels();
  void ShowFileSamplingLabels();
  void ShowFileGroups();
  void ShowRecordFileName();
  void ShowAfterAcquisition();
  // ---- summaries (acquisition_summary.cpp) ----
  void ShowAcquisitionSummary();
  // list (optional): a wide copy of the channel list, cut to list_size units.
  void ShowChannelSummary(char16_t* list = nullptr, size_t list_size = 0);
  void ShowRateWarnings();
  bool StartUsesUnacquiredChannel() const;
  void ShowTemplateSummary();
  void ShowTemplateWarning();
  // ---- condition summaries (condition_summaries.cpp) ----
  void ShowStartSummary();
  void ShowStopSummary();

 protected:
  std::span<const ElementBinding> Bindings() const override;
  void AttachHandlers() override;
  HRESULT SetUp(HRESULT bound) override;

 private:
  using ClosedHandler = HRESULT (Page_Trigger::*)(Object*, BoolChangedEventArgs*);

  HRESULT OnGridLoaded(Object* sender, RoutedEventArgs* args);
  // ---- keys ----
  HRESULT OnBlockCountClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnBlocksClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnPlotTypeClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnChartClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnChartStepClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnFileOptionClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnFileSupplClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnFileClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnFileMaximumClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnStartClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnStopClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnTemplateClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnAfterAcquisitionClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnSaveToFileClick(Object* sender, RoutedEventArgs* args);
  HRESULT OnSaveFileClick(Object* sender, RoutedEventArgs* args);
  // ---- what the popups hand back ----
  HRESULT OnEraseAnswer(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnPeriodClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnPaperSpeedClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnTextSpeedClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnPaperSetupClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnFileSizeEntered(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnFileChosen(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnSaveFileChosen(Object* sender, BoolChangedEventArgs* args);
  // The start or the stop condition popup closed.
  HRESULT OnConditionClosed(Object* sender, BoolChangedEventArgs* args);
  HRESULT OnTemplateChannelsClosed(Object* sender, BoolChangedEventArgs* args);
  // The window opened with the closed-handler attached; false when none opened.
  bool OpenWithResult(uint32_t window_id, ClosedHandler handler);
  // The first step of a closed-handler: detaches it on the result signal
  // (S_OK); E_FAIL before the signal, E_INVALIDARG for null arguments.
  HRESULT TakeResult(Object* sender, BoolChangedEventArgs* args);
  // The steps shared by the keys.
  void StepSamplingIndex(int step);
  bool StepFileSamplingIndex(int step);
  void OpenFileSizeKeypad(bool decimal_key);
  void OpenRecordFolderWindow(bool file_list, ClosedHandler handler);
  void RefreshAfterConditions();
  void SetCaptions();
  void ShowConditionSummary(bool stop);
  // The load's steps after the bindings.
  void ShowAll();
  // Shows the page again. During its own load a new page would be replaced
  // by the one still loading, so the load then runs its steps once more in
  // place instead.
  void RequestReload();

  bool loading_ = false;
  bool reload_pending_ = false;
  PopupResult result_;

  static const std::array<ElementBinding, 46> kBindings;

 public:
  plat::xaml::Ref<plat::xaml::Grid> grdPgTrigger_;
  plat::xaml::Ref<plat::xaml::Grid> grdBlocs_;
  plat::xaml::Ref<plat::xaml::RepeatButton> rbtngrdBlocs_1_, rbtngrdBlocs_2_, rbtngrdBlocs_5_, rbtngrdBlocs_6_;
  plat::xaml::Ref<plat::xaml::Button> btngrdBlocs_3_, btngrdBlocs_4_;
  plat::xaml::Ref<plat::xaml::Grid> grdPapier_;
  plat::xaml::Ref<plat::xaml::RadioButton> rbtgrdPapier_0_, rbtgrdPapier_1_;
  plat::xaml::Ref<plat::xaml::Button> btngrdPapier_2_, btngrdPapier_5_;
  plat::xaml::Ref<plat::xaml::RepeatButton> rbtngrdPapier_3_, rbtngrdPapier_4_;
  plat::xaml::Ref<plat::xaml::Grid> grdFichierSuppl_;
  plat::xaml::Ref<plat::xaml::CheckBox> chkgrdFichierSuppl_0_, chkgrdFichierSuppl_1_;
  plat::xaml::Ref<plat::xaml::Button> btngrdFichierSuppl_2_, btngrdFichierSuppl_4_, btngrdFichierSuppl_5_;
  plat::xaml::Ref<plat::xaml::Grid> grdFichier_;
  plat::xaml::Ref<plat::xaml::Button> btngrdFichier_1_, btngrdFichier_2_, btngrdFichier_4_, btngrdFichier_5_;
  plat::xaml::Ref<plat::xaml::CheckBox> chkgrdFichier_2_;
  plat::xaml::Ref<plat::xaml::RepeatButton> rbtngrdFichier_6_, rbtngrdFichier_7_;
  plat::xaml::Ref<plat::xaml::Grid> grdStart_, grdArret_;
  plat::xaml::Ref<plat::xaml::Button> btngrdStart_15_, btngrdArret_15_;
  plat::xaml::Ref<plat::xaml::Grid> grdGabarit_;
  plat::xaml::Ref<plat::xaml::Button> btngrdGabarit_1_, btngrdGabarit_2_;
  plat::xaml::Ref<plat::xaml::Grid> grdSuiteAcq_;
  plat::xaml::Ref<plat::xaml::RadioButton> rbtgrdSuiteAcq_0_, rbtgrdSuiteAcq_1_;
  plat::xaml::Ref<plat::xaml::CheckBox> chkgrdSuiteAcq_2_;
  plat::xaml::Ref<plat::xaml::Button> btngrdSuiteAcq_3_;
  plat::xaml::Ref<plat::xaml::Grid> grdEtiquetteSuiteAcq_, grdAcquisition_;
  plat::xaml::Ref<plat::xaml::UserControl> usrBargraphTrigger_, usrBargraph10ChannelsConfig_, usrStatusTrigger_;
};
