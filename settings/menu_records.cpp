// The legacy menu records that the page builders and the question protocol
// place, in the order of MenuRecordId.
#include <cstddef>

#include "acquisition/auto_adjust.h"
#include "acquisition/background_services.h"
#include "acquisition/run_display.h"
#include "core/prefs_block.h"
#include "core/service_files.h"
#include "core/setup_block.h"
#include "core/texts/all_texts.h"
#include "recording/legacy_file_manager.h"
#include "recording/record_view_menu.h"
#include "recording/replay_zoom.h"
#include "remote/network_config.h"
#include "remote/remote_status.h"
#include "settings/adjustment_handlers.h"
#include "settings/channel_handlers.h"
#include "settings/channel_page.h"
#include "settings/condition_pages.h"
#include "settings/config_handlers.h"
#include "settings/display_handlers.h"
#include "settings/display_texts.h"
#include "settings/legacy_input.h"
#include "settings/legacy_menu.h"
#include "settings/legacy_page_values.h"
#include "settings/logic_handlers.h"
#include "settings/math_file.h"
#include "settings/menu_items.h"
#include "settings/mode_page.h"
#include "settings/numeric_entry.h"
#include "settings/paper_page.h"
#include "settings/recording_capacity.h"
#include "settings/run_menu_pages.h"
#include "settings/system_menus.h"
#include "settings/text_entry.h"
#include "ui/shell/app_shell.h"  // CurrentChannel

namespace {

// The key texts: 6 x n letters "A" (lines of the key).
constexpr const char16_t* kKey1 = u"AAAAAA";
// Two key lines of six letters. Button picks this text when it is given a second label. Item stays
// with kKey1 even when it has a second text, because there that text may be a unit
// (TxtMenuPercent) or a list of choices (TxtMenuNoYes) and not a second line of a key.
constexpr const char16_t* kKey2 = u"AAAAAAAAAAAA";

// Turns a resource id into the address of its entry in the shared MenuBitmaps array, so the caller
// gets a borrowed pointer and frees nothing. The id must not be below kFirstBitmapResource: the
// subtraction is unsigned and would wrap to a huge index. There is no range check, so a new id has
// to exist in the array first.
MenuBitmap* Icon(uint32_t id) { return &MenuBitmaps[id - kFirstBitmapResource]; }

// The position in this array is the choice, not the resource number: position 0 is bitmap 177,
// position 1 is 175. Three kIconChoice records share it. Two of them give 4 as their parameter,
// and the one on ConditionPage.AboveChoice gives 2. Reordering the entries would therefore change
// the picture shown for values that are already stored, on the condition pages as well as in the
// trigger menus. The records keep the array's address, so it must live as long as the table.
MenuBitmap* const kEdgeIcons[] = {Icon(177), Icon(175), Icon(178), Icon(176)};

// These are resource ids, to be passed through Icon, and not indices into MenuBitmaps. They are
// held in bytes, so an id above 255 would need a wider type. Some pictures serve more than one
// meaning: the up and down bitmaps also mark cursor left and right in the text and coefficient
// editors, and the reset bitmap also stands on the delete keys.
constexpr uint8_t kBitmapUp = 166, kBitmapDown = 168, kBitmapValidate = 236, kBitmapBack = 165, kBitmapCancel = 231,
                  kBitmapTextEdit = 149, kBitmapTrigger = 214, kBitmapPlot = 218, kBitmapColour = 206,
                  kBitmapFile = 182, kBitmapReset = 197, kBitmapStorage = 156;

// Builds a push key, a record without a variable. The second label decides two things at once: the
// parameter becomes 2 and the key text kKey2, otherwise 1 and kKey1. For example the "back, local"
// record gets 2 and twelve letters, while the plain cancel record gets 1 and six. A null handler
// is accepted here, and many records of the table have one, so code that runs a record's handler
// must allow for null.
MenuItem Button(MenuHandler handler, const LangText* label, const LangText* second = nullptr,
                MenuBitmap* icon = nullptr) {
  // The values are positional, so their order must follow the member order of MenuItem. The cast
  // is needed because the conditional gives an int, and brace initialisation refuses to narrow a
  // non-constant int to a byte.
  return MenuItem{handler,          nullptr, kButtonItem,           static_cast<uint8_t>(second ? 2 : 1), 0, label,
                  {.text = second}, icon,    second ? kKey2 : kKey1};
}
// Builds a record that may show or edit a value. The variable is passed as void*, so the compiler
// cannot check it against the type code: kUInt8Value needs a byte and kInt16Value a 16-bit number,
// or neighbouring data is touched. Two records point a byte item at a 32-bit field of Setup
// through offsetof. The field's first byte is its low byte on a little-endian machine, which those
// records rely on.
MenuItem Item(uint8_t type, void* variable, uint8_t parameter, const LangText* label, const LangText* second,
              MenuHandler handler = nullptr, MenuBitmap* icon = nullptr) {
  // What the parameter means depends on the type code. A radio carries the value it stands for
  // (the language radios run from 0 to 5), a choice record the number of choices, and a text field
  // a length such as 12 or 124. The second text goes into the text member. Records that need the
  // icons member instead cannot use this helper and are written out as MenuItem in the table.
  return MenuItem{handler, variable, type, parameter, 0, label, {.text = second}, icon, kKey1};
}

// Handlers of the records that live routines stand behind.
void OnConfirm(uintptr_t a, uint32_t b, uint32_t c) { ConfirmMenuQuestion(static_cast<uint32_t>(a), b, c); }
// The records hold MenuHandler pointers, so a routine without arguments needs a wrapper with this
// three-argument signature. Apart from OnConfirm, OnReturn and OnBench, the wrappers here drop
// what they are given and the routine behind them works from shared state. Handlers that already
// have the signature, such as OnMainModeItem, stand in the table directly.
void OnCancel(uintptr_t, uint32_t, uint32_t) { CancelMenuQuestion(); }
void OnBackLocal(uintptr_t, uint32_t, uint32_t) { GoToLocal(); }
// Passes all three arguments on, as OnConfirm does. The cast keeps the low 32 bits of the first
// one, so on a 64-bit build the receiver must treat it as a number and not turn it back into a
// pointer.
void OnReturn(uintptr_t a, uint32_t b, uint32_t c) { MenuReturnItem(static_cast<uint32_t>(a), b, c); }
// One key serves both directions. Its record has no variable, so the current state is not visible
// from the table and is left to the routine.
void OnFullScreen(uintptr_t, uint32_t, uint32_t) { ToggleFullScreen(); }
void OnTimeCursors(uintptr_t, uint32_t, uint32_t) { SelectTimeCursors(); }
void OnValueCursors(uintptr_t, uint32_t, uint32_t) { SelectValueCursors(); }
void OnTraceConfig(uintptr_t, uint32_t, uint32_t) { OpenTraceConfigMenu(); }
// The record is a radio with value 1 on Prefs.PrintCursors, with no partner radio for value 0.
// Switching off therefore has to come from this handler and not from choosing another item of a
// group.
void OnPlotCursor(uintptr_t, uint32_t, uint32_t) { TogglePlotCursorItem(); }
// This is again a single radio with value 1, here on Setup.ChartBoundaryOn. The chart annotation
// items offer the same byte as a no/yes column of two choices, so "on" has to stay 1 for both
// records to agree.
void OnPlotBound(uintptr_t, uint32_t, uint32_t) { TogglePlotBoundItem(); }
void OnPlotGrid(uintptr_t, uint32_t, uint32_t) { OpenPlotGridItem(); }
// The record announces 13 choices but has neither a variable nor a choice text, so nothing in the
// table ties it to a stored value. The work rests on the routine called here.
void OnDotsPerMm(uintptr_t, uint32_t, uint32_t) { OnDotsPerMmItem(); }
void OnTextSpace(uintptr_t, uint32_t, uint32_t) { TextEntrySpace(); }
// The key for cursor left shows the up bitmap and the one for cursor right the down bitmap. The
// same pairing is used for the coefficient editor and the logic pattern keys, so the direction has
// to be read from the handler and not from the icon's name.
void OnTextLeft(uintptr_t, uint32_t, uint32_t) { TextEntryCursorLeft(); }
void OnTextRight(uintptr_t, uint32_t, uint32_t) { TextEntryCursorRight(); }
// The record load question uses this key for stop but the general OnConfirm for validate. Its
// validate key therefore goes through ConfirmMenuQuestion like the keys of the confirmation sets,
// while stop has a routine of its own.
void OnLoadStop(uintptr_t, uint32_t, uint32_t) { OnRecordLoadStopItem(); }
// Like the plot items, this is a lone radio with value 1, here on Prefs.LoadRecordSetup, so the
// handler has to handle both turning it on and turning it off.
void OnLoadConfiguration(uintptr_t, uint32_t, uint32_t) { ToggleLoadConfigurationItem(); }
// The record looks the same as the general validate key, with the same label and icon, but it goes
// straight to ConfirmRecordCopy and does not pass through ConfirmMenuQuestion. Swapping the two
// records would look right on the screen and confirm something else.
void OnCopyConfirm(uintptr_t, uint32_t, uint32_t) { ConfirmRecordCopy(); }
void OnMathReset(uintptr_t, uint32_t, uint32_t) { ResetMathFileItem(); }
void OnMathShow(uintptr_t, uint32_t, uint32_t) { ShowMathFileItem(); }
// The numbers passed by OnAny, OnAll and OnSlope (0, 1 and 2) repeat the parameters of the three
// radios on ConditionPage.Combination. They must be changed together: if the handler for "all
// thresholds" passed something other than 1, the radio marked afterwards would not be the one that
// was pressed.
void OnAny(uintptr_t, uint32_t, uint32_t) { SetConditionCombination(0); }
void OnAll(uintptr_t, uint32_t, uint32_t) { SetConditionCombination(1); }
void OnSlope(uintptr_t, uint32_t, uint32_t) { SetConditionCombination(2); }
// The threshold and the channel are added by two separate keys. Neither wrapper passes a slot,
// unlike OnRemove and OnAbove, which act on an existing line of the page.
void OnAddThreshold(uintptr_t, uint32_t, uint32_t) { BeginAddThreshold(); }
void OnAddChannel(uintptr_t, uint32_t, uint32_t) { AddConditionChannel(); }
// The slot is asked for when the key is pressed, so one record can serve whichever line is
// selected. The selection must still be the user's at that moment: code that moves it before the
// handler runs would remove a different channel.
void OnRemove(uintptr_t, uint32_t, uint32_t) { RemoveConditionChannel(SelectedMenuSlot()); }
// Two records share this handler and the same byte: the edge icons and the above/below choice. The
// handler reads the choice from ConditionPage.AboveChoice and not from its arguments, so the byte
// must already hold the new value when it runs. The byte is a working value of the page, and this
// call is what hands it to the selected slot.
void OnAbove(uintptr_t, uint32_t, uint32_t) { SetConditionAbove(SelectedMenuSlot(), ConditionPage.AboveChoice); }
// There is one key for paging and no counterpart for going back, and no direction is passed, so
// the routine has to decide by itself which page comes next.
void OnNextPage(uintptr_t, uint32_t, uint32_t) { FlipConditionListPage(); }
void OnCall(uintptr_t, uint32_t, uint32_t) { ReopenConditionPage(); }
// This handler is shared by text fields of quite different kinds, among them the marker text, the
// record file stem, a logic channel name and the picture folder. It passes nothing on, so
// OpenTextEntryForItem must find the field from the menu's own state. Calling it with no text item
// selected gives it nothing to work from.
void OnTextEntry(uintptr_t, uint32_t, uint32_t) { OpenTextEntryForItem(); }
// Five records use this handler, on AdjustMode, AdjustScope and AdjustPoint. AdjustPoint is the
// position in two different lists: position 3 is "5mV" in kAdjustRanges but " 2000" in
// kAdjustOhms. The ranges have 19 entries and the resistances 4, so a point such as 10 ("1 V") has
// no meaning in the second list. Whoever switches between them must bring the point back to 0 to
// 3.
void OnAdjustChoice(uintptr_t, uint32_t, uint32_t) { OnAdjustmentChoiceChanged(); }
void OnAdjustChannel(uintptr_t, uint32_t, uint32_t) { OnAdjustChannelChanged(); }
// The choice behind this is a position in kAdjustProbes, so 0 reads "PT1" and 1 reads "PT2". The
// digit in the text is one more than the stored value.
void OnAdjustProbe(uintptr_t, uint32_t, uint32_t) { OnAdjustProbeChanged(); }
void OnReadCounters(uintptr_t, uint32_t, uint32_t) { ShowUsageCounters(); }
void OnAdjustSave(uintptr_t, uint32_t, uint32_t) { AskAdjustmentSave(); }
// This value and the minimum backlight are edited directly in AppConfig through signed byte items,
// without a working copy. The handler therefore meets a setting that has already been changed and
// cannot get the previous value from the record.
void OnBatteryCoefficient(uintptr_t, uint32_t, uint32_t) { OnBatteryCoefficientChanged(); }
void OnMinimumBacklight(uintptr_t, uint32_t, uint32_t) { OnMinimumBacklightChanged(); }
void OnJtagLoad(uintptr_t, uint32_t, uint32_t) { LoadHeadConfigurationItem(); }
void OnLogicNumber(uintptr_t, uint32_t, uint32_t) { OnLogicChannelNumberItem(); }
// For a kCustomDraw record the handler slot holds a painting routine instead of a reaction to a
// key. Such a wrapper can run whenever the line is painted, so it should stay free of effects
// other than drawing.
void OnLogicChannelLine(uintptr_t, uint32_t, uint32_t) { DrawLogicChannelLine(); }
// The three colour percentages share this handler, and it does not say which one was changed. The
// routine has to take all of LogicPage.ColourPercent. The order there is blue, green, red, so
// element 0 is blue. Code that assumes red first would swap two colours.
void OnLogicColour(uintptr_t, uint32_t, uint32_t) { OnLogicColourItem(); }
// The on/off item and the channel count both edit bytes inside Setup.ValidChannels directly. A
// change therefore reaches the setup without passing through a page copy, and this handler deals
// with what follows from it.
void OnLogicOnOff(uintptr_t, uint32_t, uint32_t) { OnLogicOnOffItem(); }
void OnLogicCount(uintptr_t, uint32_t, uint32_t) { OnLogicCountItem(); }
// The trace height and the top/bottom position both come here. One is a 16-bit number and the
// other a two-way choice, and the wrapper does not tell them apart, so the layout has to be worked
// out from both settings whichever was changed.
void OnLogicLayout(uintptr_t, uint32_t, uint32_t) { OnLogicLayoutItem(); }
void OnLogicSettingsLine(uintptr_t, uint32_t, uint32_t) { DrawLogicSettingsLine(); }
// The low, high and any keys change the pattern at a position that is not passed in. That position
// is moved by OnLogicPrevious and OnLogicNext, so these five keys depend on the same editing
// state.
void OnLogicLow(uintptr_t, uint32_t, uint32_t) { LogicPatternKeyLow(); }
void OnLogicHigh(uintptr_t, uint32_t, uint32_t) { LogicPatternKeyHigh(); }
void OnLogicAny(uintptr_t, uint32_t, uint32_t) { LogicPatternKeyAny(); }
void OnLogicPrevious(uintptr_t, uint32_t, uint32_t) { LogicPatternPrevious(); }
void OnLogicNext(uintptr_t, uint32_t, uint32_t) { LogicPatternNext(); }
void OnLogicPatternLine(uintptr_t, uint32_t, uint32_t) { DrawLogicPatternLine(); }
// The cursor moves by a signed step: -1 here and +1 in OnCoefficientRight. The logic pattern and
// text editors have separate routines for the two directions instead, so the three editors cannot
// share these wrappers.
void OnCoefficientLeft(uintptr_t, uint32_t, uint32_t) { MoveNumberEditorCursor(-1); }
void OnCoefficientRight(uintptr_t, uint32_t, uint32_t) { MoveNumberEditorCursor(+1); }
// This is the one wrapper that treats its first argument as the address of the pressed record.
// Three radios share it and differ in their parameter (0, 1 or 2), so pressing the third calls
// SetBenchMode(2). The caller must pass a real MenuItem address in the full uintptr_t: a zero
// would be dereferenced, and a value cut to 32 bits would point elsewhere on a 64-bit build. A
// copy of the record works as well as the original, since only the parameter is read.
void OnBench(uintptr_t item, uint32_t, uint32_t) { SetBenchMode(reinterpret_cast<const MenuItem*>(item)->Parameter); }
// The DHCP choice and the twelve address byte records have no handler, so editing them changes
// DhcpEnabled and NetworkAddressBytes and starts nothing from the table. This key is the one
// record of that group with a routine behind it.
void OnNetworkLoad(uintptr_t, uint32_t, uint32_t) { LoadNetworkSettings(); }
// The clock choice appears twice in the table on the same byte, Setup.TimeAxisMode. In the run
// menu's graphic options the record has no handler. Here, in the record view, it has one, so the
// change can take effect on the page that is open.
void OnViewClock(uintptr_t, uint32_t, uint32_t) { OnClockItem(); }
void OnViewOtherChannels(uintptr_t, uint32_t, uint32_t) { OnOtherChannelsItem(); }
// The routine needs to know which key was pressed, not just that the choice was used. The code is
// taken from MenuState.LastKeyCode, which must therefore be stored before the handler is called.
// The cast keeps the low 16 bits.
void OnViewCursorMode(uintptr_t, uint32_t, uint32_t) { OnCursorModeItem(static_cast<uint16_t>(MenuState.LastKeyCode)); }
void OnViewCursorChoice(uintptr_t, uint32_t, uint32_t) { OnCursorChoiceItem(); }
// The key's second label is ScrollStepCaption, so its text is not fixed like that of the other
// keys around it. The step itself is the position held in ScrollStep, which a separate record
// offers through kScrollSteps.
void OnViewScroll(uintptr_t, uint32_t, uint32_t) { OnScrollItem(); }
void OnViewChannel(uintptr_t, uint32_t, uint32_t) { OnCursorChannelItem(); }
// Zooming in, zooming out, zooming between the cursors and showing the full page have separate
// keys without a variable. The visible section of the record is thus state of the zoom routines,
// and no menu record holds or edits it.
void OnViewZoomIn(uintptr_t, uint32_t, uint32_t) { ZoomInStep(); }
void OnViewZoomOut(uintptr_t, uint32_t, uint32_t) { ZoomOutStep(); }
void OnViewZoomCursors(uintptr_t, uint32_t, uint32_t) { ZoomToTimeCursors(); }
void OnViewFullPage(uintptr_t, uint32_t, uint32_t) { ShowWholeRecord(); }
void OnMainPaper(uintptr_t, uint32_t, uint32_t) { OpenLegacyPaperPage(); }
void OnMainRecordingItem(uintptr_t, uint32_t, uint32_t) { OpenRecordingPage(); }
// The handler passes back the very variable that its record edits, so it counts on
// SelectedMeasurement already holding the new number. The setter then gets a value equal to the
// one in that variable. Leaving early in it because "nothing changed" would skip the work this
// call is made for.
void OnMeasureNumber(uintptr_t, uint32_t, uint32_t) { SelectMeasurementNumber(SelectedMeasurement); }
// This works in the same way as OnMeasureNumber: the record edits MeasurementChannel in place and
// the setter receives the edited value. The selected measurement is not passed, so the number has
// to be chosen before the channel.
void OnMeasureChannel(uintptr_t, uint32_t, uint32_t) { SetMeasurementChannel(MeasurementChannel); }
// The function and the function type have separate records but share this handler, which hands
// over both values together. The function choice runs over kMeasureFunctionsPerType entries, so
// its number has a meaning only along with the type. Passing one without the other would leave the
// pair half updated.
void OnMeasureKind(uintptr_t, uint32_t, uint32_t) { SetMeasurementKind(MeasurementFunction, MeasurementFunctionType); }
void OnMeasureAdd(uintptr_t, uint32_t, uint32_t) { AddMeasurement(); }
void OnMeasureRemove(uintptr_t, uint32_t, uint32_t) { RemoveMeasurement(); }
// The diagram records that no page places are still part of the table because a record's position
// is its id. Their handlers must stay valid for code that reaches a record by its id and not
// through a page.
void OnDiagramChannelPosition(uintptr_t, uint32_t, uint32_t) { OpenChannelPositionMenu(); }
void OnDiagramsTwin(uintptr_t, uint32_t, uint32_t) { ModifyDiagramsAndLeaveRecordView(); }
void OnOffsetCalibration(uintptr_t, uint32_t, uint32_t) { AskOffsetCalibration(); }
void OnFactoryRecovery(uintptr_t, uint32_t, uint32_t) { AskFactoryRecovery(); }
void OnPrintCaption(uintptr_t, uint32_t, uint32_t) { PrintCaption(); }
void OnSetupName(uintptr_t, uint32_t, uint32_t) { OpenSetupNameEntry(); }
void OnRecordCopy(uintptr_t, uint32_t, uint32_t) { StartRecordCopy(); }
void OnMenuMain(uintptr_t, uint32_t, uint32_t) { OpenMainMenu(); }
void OnMenuModePage(uintptr_t, uint32_t, uint32_t) { OpenModePage(); }
// CurrentChannel is read when the key is pressed. Storing the channel when the table is built
// would tie the key to whatever was current at start-up.
void OnMenuChannels(uintptr_t, uint32_t, uint32_t) { OpenChannelMenu(CurrentChannel); }
void OnMenuLogicChannels(uintptr_t, uint32_t, uint32_t) { OpenLogicChannelMenu(); }
void OnMenuAdjustment(uintptr_t, uint32_t, uint32_t) { OpenAdjustmentPage(); }
void OnMenuAdjustmentMode(uintptr_t, uint32_t, uint32_t) { EnterAdjustmentMode(); }
void OnMenuElectricalAdjustment(uintptr_t, uint32_t, uint32_t) { AnnounceElectricalAdjustment(); }
void OnMenuOptions(uintptr_t, uint32_t, uint32_t) { OpenOptionMenu(); }
void OnMenuPrintPage(uintptr_t, uint32_t, uint32_t) { EnterPrintPageMode(); }
void OnMenuPowerOff(uintptr_t, uint32_t, uint32_t) { AskLegacyPowerOff(); }
void OnRunLeave(uintptr_t, uint32_t, uint32_t) { LeaveRunMenu(); }
// This key and the kViewSelectorChoices column are two ways to change the same selector. The
// column writes a chosen position, while this one has no variable and asks the routine to step on.
void OnChannelViewNext(uintptr_t, uint32_t, uint32_t) { CycleChannelViewSelector(); }
// This is the partner of the numeric display radio: both point at Setup.RunDisplayMode, this one
// with value 0 and the other with value 1. The other radio toggles its byte, so the display can be
// cleared from either, and 0 must keep meaning "none" for both.
void OnNoNumericDisplay(uintptr_t, uint32_t, uint32_t) { ClearNumericDisplay(); }
// The record is of type kCustomKey, and what runs behind it is a drawing routine. Its label does
// not mean that this wrapper changes the lock itself; it passes no state.
void OnKeyboardLockKey(uintptr_t, uint32_t, uint32_t) { DrawKeyboardLockBanner(); }
// The record edits Prefs.Brightness directly, and storing the byte does not reach the hardware by
// itself. This call applies the settings and takes no argument, so the new level must be in Prefs
// before it runs.
void OnBacklightLevel(uintptr_t, uint32_t, uint32_t) { ApplyBacklightSettings(); }
// The choice is a position in kGraphTypes: 0 is "F(t)", 1 is "XY" and 2 is "DMM". It is kept in
// GraphTypeChoice and not in Setup, so the routine must carry the choice over to whatever settings
// decide the display.
void OnGraphType(uintptr_t, uint32_t, uint32_t) { SelectGraphTypeItem(); }
// The legacy screens' drawings, painted as panel lines.
void OnDrawChannelValues(uintptr_t, uint32_t, uint32_t) { DrawChannelLiveValues(); }
// The twelve drawing wrappers of this group fill kCustomDraw records that have no variable, no
// label and parameter 0. A painter gets no position or record from its wrapper and must take both
// from shared drawing state.
void OnDrawAcquisitionInfo(uintptr_t, uint32_t, uint32_t) { DrawAcquisitionInfo(); }
void OnDrawRecordInfo(uintptr_t, uint32_t, uint32_t) { DrawRecordInfoArea(); }
void OnDrawModeClock(uintptr_t, uint32_t, uint32_t) { DrawModeClockText(); }
void OnDrawAdjustmentStatus(uintptr_t, uint32_t, uint32_t) { DrawAdjustmentStatus(); }
// The adjustment page and its status are separate painters with separate records, so a panel can
// place the status line without the whole page. Neither may rely on the other having been drawn
// before it.
void OnDrawAdjustmentPage(uintptr_t, uint32_t, uint32_t) { DrawAdjustmentPage(); }
void OnDrawLogicLanes(uintptr_t, uint32_t, uint32_t) { DrawLogicPageLanes(); }
void OnDrawTextEntry(uintptr_t, uint32_t, uint32_t) { DrawTextEntryPage(); }
void OnDrawTimeBase(uintptr_t, uint32_t, uint32_t) { DrawTimeBaseLabel(); }
void OnDrawXyScale(uintptr_t, uint32_t, uint32_t) { DrawXyXAxisScale(); }
void OnDrawXyValues(uintptr_t, uint32_t, uint32_t) { DrawXyValueList(); }
// Painters that already take the three arguments, such as DrawStartLine, need no wrapper and are
// named in the table directly. This one and its neighbours take none, and putting them into a
// record without the wrapper would not compile.
void OnDrawModeBanner(uintptr_t, uint32_t, uint32_t) { DrawModeBanner(); }

// The adjustment page's plain lists: the ranges (index 0 is the zero) and
// the resistance points.
constexpr LangText kAdjustRanges =
    MultiFieldText<"0mV", "1mV", "2mV", "5mV", "10mV", "20mV", "50mV", "100mV", "200mV", "500mV", "1 V", "2 V", "5 V",
                   "10 V", "20 V", "50 V", "100 V", "200 V", "500 V">();
// The spaces in front of three of the entries are part of the text and reach the screen with it.
// There are four entries, which is the parameter of the record that uses the list. Adding a
// resistance means changing both places.
constexpr LangText kAdjustOhms = MultiFieldText<"100", " 200", " 1000", " 2000">();
// In these lists the order is the meaning of the stored value. A new entry belongs at the end,
// because one put in front would change what existing values stand for, and the parameter of the
// record has to grow with the list.
constexpr LangText kAdjustProbes = MultiFieldText<"PT1", "PT2">();
// The plain lists of the channel page, the paper page and the network pages
// (the shunt values end in the ohm byte).
constexpr LangText kThermocoupleLetters = MultiFieldText<"J", "K", "T", "S", "B", "E", "N", "C", "L", "R">();
// The position is what LegacyChannelPage.TemperatureUnit holds: 0 Celsius, 1 Fahrenheit, 2 Kelvin.
// The texts are the same in all languages, unlike the translated lists that come from the shared
// texts.
constexpr LangText kTemperatureUnits = MultiFieldText<"Celsius", "Fahrenheit", "Kelvin">();
// The list goes through the milliohm values first, so position 2 is 100 milliohms and position 3
// is 1 ohm. A hexadecimal escape takes in all hexadecimal digits that follow it, so text placed
// after \x92 in the same literal must not begin with 0 to 9 or a to f.
constexpr LangText kShuntValues = MultiFieldText<"1 m\x92", "10 m\x92", "100 m\x92", "1\x92", "10\x92", "50\x92">();
// The texts count from 1 but the positions from 0, so the first view is position 0 and is shown as
// "1". Code that prints or compares the selector has to keep this difference of one in mind.
constexpr LangText kViewSelectorChoices = MultiFieldText<"1", "2">();
// These five speeds are also the first five of kFastSpeedValues, and both lists are used on the
// same PaperPage.SpeedValue. Positions 0 to 4 therefore mean the same speed in either list:
// position 4 is "20" in both. Changing one list without the other would break this.
constexpr LangText kSlowSpeedValues = MultiFieldText<"1", "2", "5", "10", "20">();
// Positions 5 to 8 ("25" to "200") have no counterpart in the slow list. If SpeedValue holds 7,
// which is "100" here, and the page changes to the slow list, the position lies past its end and
// has to be brought down to 4 or less first.
constexpr LangText kFastSpeedValues = MultiFieldText<"1", "2", "5", "10", "20", "25", "50", "100", "200">();
// A paper speed is the pair of a value position and a unit position. Value 2 with unit 1 reads "5
// mm/min", for example. The units run from the slowest to the fastest, so a larger position always
// means faster paper for the same value.
constexpr LangText kSpeedUnits = MultiFieldText<"mm/h", "mm/min", "mm/s">();
// The sides are written into the text and the setup stores just the position, so Setup.XyFormat 1
// stands for "200x200". Code that needs the size must have its own numbers in the same order.
constexpr LangText kXyFormats = MultiFieldText<"100x100", "200x200", "250x250">();
// The record view's clock (relative, absolute) and its two time cursors.
constexpr LangText kClockChoices = MultiFieldText<"Rel", "Abs">();
// As with the view selector, the text is one more than the position: SavedTimeCursor 0 is the
// cursor shown as "1".
constexpr LangText kCursorChoices = MultiFieldText<"1", "2">();
// Multiplication is shown with the letter x, so the text is for display and should not be compared
// with an operator sign. Code that calculates must go by the position: 0 adds, 1 subtracts, 2
// multiplies and 3 divides.
constexpr LangText kOperators = MultiFieldText<"+", "-", "x", "/">();
// The steps grow from one pixel to a whole page and are mixed units, so the position in ScrollStep
// is not a factor. Code that scrolls has to turn it into a distance: position 2, for instance, is
// five divisions.
constexpr LangText kScrollSteps = MultiFieldText<"1 pixel", "1 division", "5 divisions", "1 page">();
// The stored value is the position and not the number of wires: 0 means two wires and 1 means
// three. Using Setup.ChannelRtdWiring as a wire count would be off by two.
constexpr LangText kRtdWirings = MultiFieldText<"2", "3">();
// The last entry is the text "1" at position 3, so here too the text and the position differ. The
// four entries match the parameter of the record on HarmonicSource.
constexpr LangText kHarmonicSources = MultiFieldText<"U", "I", "U+I", "1">();
// The order fits the flag it is used with: DeltaFlag 0 shows "Y" and 1 shows "D". Turning the two
// round would show the opposite coupling without changing any calculation.
constexpr LangText kNetworkCouplings = MultiFieldText<"Y", "D">();
// The three texts go with NetworkType 0 to 2. The last two both start with "3~" and differ in the
// neutral, so code that tests for three phases has to accept positions 1 and 2.
constexpr LangText kNetworkTypes = MultiFieldText<"1~", "3~", "3~N">();
constexpr LangText kGraphTypes = MultiFieldText<"F(t)", "XY", "DMM">();
// The field behind this is Setup.Clock12Hour, so the 24-hour text must come first: 0 shows "24h"
// and 1 shows "12h".
constexpr LangText kHourFormats = MultiFieldText<"24h", "12h">();

// Working values of pages that edit copies: the colour editor's three
// percentages and its colour choice, the template page's block and offsets,
// (the folder name being created is the file manager's).
uint8_t ColourEditorValues[4] = {};
// The go/no-go template records edit these bytes in the order block number, channel, the two
// offsets, start and end. They have no handlers, so an edit stays here until other code reads it.
// The bytes are unsigned, so an offset cannot be stored as a negative number. Both arrays have to
// be writable and live as long as the table, since its records keep pointers into them.
uint8_t TemplatePageValues[6] = {};

}  // namespace

// A record's position is its id, so a new record and its MenuRecordId must go in at the same
// place; otherwise the later ids all name the wrong record. The compiler rejects too many entries
// for the array, but with too few it fills the end with zeroed records and says nothing. The
// records are const while the variables they point to are not. The helpers are not constexpr, so
// start-up code of other source files should not rely on the table being filled yet.
const MenuItem MenuRecords[kMenuRecordCount] = {
    // the confirmation sets
    Button(OnConfirm, &TxtMenuValidate, nullptr, Icon(kBitmapValidate)),
    Button(OnCancel, &TxtMenuCancel, nullptr, Icon(kBitmapCancel)),
    Button(OnBackLocal, &TxtMenuBack, &TxtMenuLocal, Icon(kBitmapBack)),
    Button(OnReturn, &TxtMenuBack, nullptr, Icon(kBitmapBack)),
    // the main menu and the main-screen buttons
    Button(OnMainModeItem, &TxtMenuMode),
    Button(nullptr, &TxtMenuConfiguration),
    Button(OnMainPaper, &TxtMenuPaper),
    Button(OnMainChannelItem, &TxtMenuChannel),
    Button(nullptr, &TxtMenuValidChannels),
    Button(OnLiveViewItem, &TxtMenuLiveView),
    Button(nullptr, &TxtMenuTrigger, nullptr, Icon(kBitmapTrigger)),
    Button(nullptr, &TxtMenuOutput, &TxtMenuMemory),
    Button(OnMainRecordingItem, &TxtMenuRecording),
    Button(nullptr, &TxtMenuFeed),
    // the mode page
    Button(OnModeDirectItem, &TxtMenuMode, &TxtMenuModeDirect, Icon(kBitmapPlot)),
    Button(OnModeMemoryItem, &TxtMenuMode, &TxtMenuModeMemory),
    Button(OnModeTemplateItem, &TxtMenuMode, &TxtMenuModeTemplate),
    Button(OnModeFileItem, &TxtMenuMode, &TxtMenuModeFile),
    Button(OnModeNetworkItem, &TxtMenuAnalysisCaps, &TxtMenuNetworksCaps),
    Button(nullptr, &TxtMenuAnalysis, &TxtMenuFft),
    // the run menus
    Button(nullptr, &TxtMenuStop, nullptr, Icon(kBitmapCancel)),
    Button(nullptr, &TxtMenuPlot, &TxtMenuTrigger),
    Button(nullptr, &TxtMenuMemoryItem, &TxtMenuTrigger),
    Button(nullptr, &TxtMenuForce, &TxtMenuTrigger),
    Button(OnRunXyItem, &TxtMenuXy),
    Button(OnRunNumericItem, &TxtMenuNumeric),
    Button(OnFullScreen, &TxtMenuFullScreen),
    Button(OnRunDiagramsItem, &TxtMenuModification, &TxtMenuDiagrams),
    Button(OnRunColourItem, &TxtMenuColour, nullptr, Icon(kBitmapColour)),
    Button(OnRunGraphOptionsItem, &TxtMenuOption, &TxtMenuGraphic),
    Button(OnRunScreenItem, &TxtMenuScreen),
    Button(nullptr, &TxtMenuRestart, &TxtMenuRestart),
    Button(nullptr, &TxtMenuStopStop, &TxtMenuStopStop),
    Button(OnTimeCursors, &TxtMenuCursor, &TxtMenuTime),
    Button(OnValueCursors, &TxtMenuCursor, &TxtMenuVoltage),
    Button(OnRunScreenCopyItem, &TxtMenuScreenCopy, &TxtMenuBmpFile, Icon(kBitmapFile)),
    Button(nullptr, &TxtMenuSaveData, &TxtMenuOnDisk, Icon(kBitmapStorage)),
    Button(OnTraceConfig, &TxtMenuConfiguration, &TxtMenuTraceLower),
    Item(kUInt8Value, &PaperPage.RunSpeed, 128, &TxtMenuSpeed, &RunSpeedCaptionText, OnRunSpeedItem),
    Button(OnRunTriggerItem, &TxtMenuTrigger, nullptr, Icon(kBitmapTrigger)),
    Button(OnRunAutoSetItem, &TxtMenuAuto, &TxtMenuSet),
    // the display trigger submenu
    Item(kChoiceValue, &Setup.DisplayTriggerChannel, kChannelChoiceEntries, &TxtMenuTriggerInput, &ChannelChoiceList,
         OnTriggerInputItem),
    MenuItem{OnTriggerEdgeItem,
             &Setup.DisplayTriggerEdge,
             kIconChoice,
             4,
             0,
             &TxtMenuEdge,
             {.icons = kEdgeIcons},
             nullptr,
             kKey1},
    Item(kInt8Value, &Setup.DisplayTriggerLevel, 3, &TxtMenuLevel, nullptr, OnTriggerLevelItem),
    Item(kInt8Value, &Setup.DisplayTriggerPosition, 2, &TxtMenuTriggerPosition, &TxtMenuDivUnit, OnTriggerLevelItem),
    // the graphic options (the radios toggle their own byte)
    Item(kChoiceValue, &Setup.ParameterTablesShown, 2, &TxtMenuBound, &TxtMenuWithoutWith, OnRunBoundItem),
    Item(kRadioItem, &Setup.RunDisplayMode, 1, &TxtMenuNumericLower, &TxtMenuDisplay, OnNumericDisplayItem),
    Item(kRadioItem, &Setup.RunDisplayModeB, 1, &TxtMenuWindow, &TxtMenuNew, OnNewWindowItem),
    Item(kChoiceColumnPlain, &Setup.TimeAxisMode, 2, &TxtMenuClock, &kClockChoices),
    Button(OnMeasurementListItem, &TxtMenuMathCalc),
    // the plot configuration page
    Button(nullptr, &TxtMenuPaper),
    Item(kRadioItem, &Prefs.PrintCursors, 1, &TxtMenuCursor, &TxtMenuTrace, OnPlotCursor),
    Item(kRadioItem, &Setup.ChartBoundaryOn, 1, &TxtMenuBound, &TxtMenuTrace, OnPlotBound),
    Button(nullptr, &TxtMenuConfiguration, &TxtMenuPrinter),
    Button(OnPlotGrid, &TxtMenuGrid),
    Button(nullptr, &TxtMenuStartPlot, nullptr, Icon(kBitmapPlot)),
    Item(kChoiceColumnPlain, nullptr, 13, &TxtMenuDotsPerMm, nullptr, OnDotsPerMm),
    // the text entry page
    Button(nullptr, &TxtMenuDirectory, nullptr, Icon(kBitmapTextEdit)),
    Button(OnTextSpace, &TxtMenuSpace),
    Item(kIconButton, nullptr, 0, nullptr, nullptr, OnTextLeft, Icon(kBitmapUp)),
    Item(kIconButton, nullptr, 0, nullptr, nullptr, OnTextRight, Icon(kBitmapDown)),
    // the record load question and the record copy
    Button(OnLoadStop, &TxtMenuStop),
    Button(OnConfirm, &TxtMenuValidate, nullptr, Icon(kBitmapValidate)),
    Item(kRadioItem, &Prefs.LoadRecordSetup, 1, &TxtMenuConfigurationLower, &TxtMenuLoad, OnLoadConfiguration),
    Button(OnCopyConfirm, &TxtMenuValidate, nullptr, Icon(kBitmapValidate)),
    // the math file items
    Button(OnMathReset, &TxtMenuReset, &TxtMenuMathFile, Icon(kBitmapReset)),
    Button(OnMathShow, &TxtMenuShowFile, &TxtMenuMathFile),
    // the trigger-condition pages
    Item(kRadioItem, &ConditionPage.Combination, 0, &TxtMenuOrShort, &TxtMenuAnyThreshold, OnAny),
    Item(kRadioItem, &ConditionPage.Combination, 1, &TxtMenuAndShort, &TxtMenuAllThresholds, OnAll),
    Item(kRadioItem, &ConditionPage.Combination, 2, &TxtMenuOrShort, &TxtMenuSlopeOr, OnSlope),
    Button(OnAddThreshold, &TxtMenuAdd, &TxtMenuAThreshold),
    Button(OnAddChannel, &TxtMenuAdd, &TxtMenuTriggerInput),
    Button(OnRemove, &TxtMenuRemove, &TxtMenuThresholdS1),
    MenuItem{
        OnAbove, &ConditionPage.AboveChoice, kIconChoice, 2, 0, &TxtMenuEdge, {.icons = kEdgeIcons}, nullptr, kKey1},
    Item(kChoiceValue, &ConditionPage.AboveChoice, 2, &TxtMenuLevel, &TxtMenuAboveBelow, OnAbove),
    Button(OnNextPage, &TxtMenuNext),
    Button(OnCall, &TxtMenuCall, &TxtMenuModification),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, DrawConditionSummary),
    // the colour menus and the colour editor
    Button(nullptr, &TxtMenuBackground, nullptr, Icon(kBitmapColour)),
    Button(nullptr, &TxtMenuGrid, nullptr, Icon(kBitmapColour)),
    Button(nullptr, &TxtMenuCursor, nullptr, Icon(kBitmapColour)),
    Button(nullptr, &TxtMenuAnnotation, nullptr, Icon(kBitmapColour)),
    Item(kChoiceColumn, &Setup.SetupByte4E87, 2, &TxtMenuPoint, &TxtMenuPointStyles, OnRunPointStyleItem),
    Item(kUInt8Value, &ColourEditorValues[0], 3, &TxtMenuBlue, &TxtMenuPercent),
    Item(kUInt8Value, &ColourEditorValues[1], 3, &TxtMenuGreen, &TxtMenuPercent),
    Item(kUInt8Value, &ColourEditorValues[2], 3, &TxtMenuRed, &TxtMenuPercent),
    Item(kChoiceColumn, &ColourEditorValues[3], 8, nullptr, nullptr),
    Button(nullptr, &TxtMenuCancel, nullptr, Icon(kBitmapCancel)),
    Item(kActionButton, nullptr, 1, nullptr, &TxtMenuValidate),
    // the alarm level and the marker text
    Item(kRadioItem, &Setup.AlarmMode[0], 0, &TxtMenuAlarmNone, nullptr),
    Item(kRadioItem, &Setup.AlarmMode[0], 1, &TxtMenuAlarmTrigger, nullptr),
    Item(kRadioItem, &Setup.AlarmMode[0], 2, &TxtMenuAlarmAcquisitionStart, &TxtMenuAcquisition),
    Item(kRadioItem, &Setup.AlarmMode[0], 3, &TxtMenuPaperError, nullptr),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr),
    Item(kTextField, Prefs.NextMarkerText, 124, &TxtMenuAnnotation, nullptr, OnTextEntry, Icon(kBitmapTextEdit)),
    Button(nullptr, &TxtMenuLaunch, &TxtMenuAnnotation),
    // the coefficient editor
    Item(kCoefficientField, nullptr, 0, &TxtMenuX1, nullptr),
    Item(kCoefficientField, nullptr, 0, &TxtMenuX2, nullptr),
    Item(kCoefficientField, nullptr, 0, &TxtMenuY1, nullptr),
    Item(kCoefficientField, nullptr, 0, &TxtMenuY2, nullptr),
    Item(kCoefficientField, nullptr, 0, &TxtMenuCoefficientA, nullptr),
    Item(kCoefficientField, nullptr, 0, &TxtMenuCoefficientB, nullptr),
    Item(kCoefficientField, nullptr, 0, &TxtMenuCoefficientC, nullptr),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, DrawNumberEditorLine),
    Item(kIconButton, nullptr, 0, nullptr, nullptr, OnCoefficientLeft, Icon(kBitmapUp)),
    Item(kIconButton, nullptr, 0, nullptr, nullptr, OnCoefficientRight, Icon(kBitmapDown)),
    // the go/no-go template
    Button(nullptr, &TxtMenuColour, nullptr, Icon(kBitmapColour)),
    Button(nullptr, &TxtMenuShow, &TxtMenuTheTemplate),
    Item(kUInt8Value, &TemplatePageValues[0], 3, &TxtMenuBlockNumber, nullptr),
    Item(kChoiceValue, &TemplatePageValues[1], 30, &TxtMenuChannel, nullptr),
    Item(kUInt8Value, &TemplatePageValues[2], 3, &TxtMenuDx, nullptr),
    Item(kUInt8Value, &TemplatePageValues[3], 3, &TxtMenuDy, nullptr),
    Item(kUInt8Value, &TemplatePageValues[4], 3, &TxtMenuStart, nullptr),
    Item(kUInt8Value, &TemplatePageValues[5], 3, &TxtMenuEnd, nullptr),
    Button(nullptr, &TxtMenuSave, nullptr, Icon(kBitmapStorage)),
    Item(kChannelSwitch, &Setup.ChannelSelection4E9C, 0, &TxtMenuChannel, &TxtMenuOffOn),
    Button(nullptr, &TxtMenuModify),
    // the legacy file manager
    Item(kChoiceColumn, &FileManager.VolumeChoice, 2, nullptr, &TxtMenuMedium, OnFilesMediumItem),
    Item(kTextField, NewFolderName, 16, &TxtMenuCreate, &TxtMenuDirectory, OnFilesCreateFolderItem,
         Icon(kBitmapTextEdit)),
    Button(OnFilesFolderItem, &TxtMenuDirectory, nullptr, Icon(kBitmapFile)),
    Button(OnFilesGoToItem, &TxtMenuGoTo),
    Button(OnFilesLoadItem, &TxtMenuLoad, nullptr, Icon(kBitmapStorage)),
    Button(OnFilesCopyItem, &TxtMenuCopy),
    Button(OnFilesPasteItem, &TxtMenuPaste, &TxtMenuTheFile),
    Button(OnFilesDeleteItem, &TxtMenuDelete, nullptr, Icon(kBitmapReset)),
    Item(kIconButton, nullptr, 0, nullptr, nullptr, OnFilesUpItem, Icon(kBitmapUp)),
    Item(kIconButton, nullptr, 0, nullptr, nullptr, OnFilesDownItem, Icon(kBitmapDown)),
    Button(OnFilesConfirmDeleteItem, &TxtMenuDelete, nullptr, Icon(kBitmapReset)),
    Button(OnFilesEmptyFolderItem, &TxtMenuEmptyFolder),
    // the legacy adjustment page and the service options menu
    Item(kChoiceColumn, &AdjustMode, 4, nullptr, &TxtMenuAdjustKinds, OnAdjustChoice),
    Item(kChoiceColumn, &AdjustMode, 3, nullptr, &TxtMenuAdjustKinds, OnAdjustChoice),
    Item(kChoiceColumn, &AdjustScope, 2, nullptr, &TxtMenuAdjustScopes, OnAdjustChoice),
    Item(kUInt8Value, &AdjustChannel, 3, &TxtMenuChannel, nullptr, OnAdjustChannel),
    Item(kChoiceColumnPlain, &AdjustProbeChoice, 2, nullptr, &kAdjustProbes, OnAdjustProbe),
    Item(kChoiceValuePlain, &AdjustPoint, 19, nullptr, &kAdjustRanges, OnAdjustChoice),
    Item(kChoiceValuePlain, &AdjustPoint, 4, &TxtMenuAdjustResistance, &kAdjustOhms, OnAdjustChoice),
    Button(nullptr, &TxtMenuLoad),
    Button(OnReadCounters, &TxtMenuReadCounters),
    Button(OnAdjustSave, &TxtMenuSave, nullptr, Icon(kBitmapStorage)),
    Item(kInt8Value, &AppConfig.BatteryOffset, 3, nullptr, nullptr, OnBatteryCoefficient),
    Item(kInt8Value, &AppConfig.MinimumBacklight, 3, nullptr, nullptr, OnMinimumBacklight),
    Item(kInt8Value, nullptr, 3, nullptr, nullptr),
    Item(kInt8Value, nullptr, 3, nullptr, nullptr),
    Button(OnJtagLoad, &TxtMenuLoad),
    // the legacy system items (the engine does not store the language radios'
    // values: their handler is empty)
    Item(kRadioItem, &Prefs.Language, 0, &TxtMenuFrench, nullptr),
    Item(kRadioItem, &Prefs.Language, 1, &TxtMenuEnglish, nullptr),
    Item(kRadioItem, &Prefs.Language, 2, &TxtMenuGerman, nullptr),
    Item(kRadioItem, &Prefs.Language, 3, &TxtMenuSpanish, nullptr),
    Item(kRadioItem, &Prefs.Language, 4, &TxtMenuItalian, nullptr),
    Item(kRadioItem, &Prefs.Language, 5, &TxtMenuSwedish, nullptr),
    Item(kChoiceColumn, &Prefs.BacklightAutoOff, 2, nullptr, &TxtMenuNoYesCaps, OnScreenOffItem),
    Item(kUInt8Value, &Prefs.BacklightOffMinutes, 2, nullptr, &TxtMenuMinutesUnit, OnScreenOffItem),
    Button(OnVersionItem, &TxtMenuVersion),
    Item(kUInt8Value, &SystemMenus.Clock.Day, 2, &TxtMenuDay, nullptr, OnClockDateItem),
    Item(kUInt8Value, &SystemMenus.Clock.Month, 2, &TxtMenuMonth, nullptr, OnClockDateItem),
    Item(kInt16Value, &SystemMenus.Clock.Year, 4, &TxtMenuYear, nullptr, OnClockDateItem),
    Item(kInt8Value, &SystemMenus.Clock.Hour, 2, &TxtMenuHour, nullptr, OnClockTimeItem),
    Item(kInt8Value, &SystemMenus.Clock.Minute, 2, &TxtMenuMinutes, nullptr, OnClockTimeItem),
    Button(OnClockValidateItem, &TxtMenuValidate, nullptr, Icon(kBitmapValidate)),
    Item(kChoiceColumn, &Setup.DateFormat, 3, &TxtMenuFormat, &TxtMenuDateFormats),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, DrawNetworkAddressLine),
    Item(kChoiceColumn, &Prefs.KeyClickOn, 2, nullptr, &TxtMenuWithoutWith, OnKeyClickItem),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, DrawPageChangeHint),
    // the legacy recording page
    Item(kChoiceColumn, &Setup.StartCondition.Mode, 4, &TxtMenuStartLabel, &TxtMenuStartChoices, OnStartChoiceItem),
    Item(kChoiceColumn, &Setup.RearmMode, 3, nullptr, &TxtMenuAfterEndChoices),
    Item(kUInt8Value, &Setup.RearmSetupCount, 2, &TxtMenuConfiguration, nullptr, OnStartChoiceItem),
    Item(kRadioItem, &SystemMenus.StorageChoice, kStorageNone, &TxtMenuNoSaving, nullptr, OnStorageItem),
    Item(kRadioItem, &SystemMenus.StorageChoice, kStorageMemory, &TxtMenuMemoryItem, nullptr, OnStorageItem),
    Item(kRadioItem, &SystemMenus.StorageChoice, kStorageFile, &TxtMenuModeFile, nullptr, OnStorageFileItem),
    Item(kChoiceColumn, &Setup.MemorySpeedExt, 2, nullptr, &TxtMenuClockSources),
    Item(kChoiceColumnPlain, &SystemMenus.PeriodValueChoice, kPeriodValueChoices, nullptr, &TxtMenuPeriodValues),
    Item(kChoiceColumnPlain, &SystemMenus.PeriodUnitChoice, kPeriodUnitChoices, nullptr, &TxtMenuPeriodUnits),
    Item(kChoiceValuePlain, &Setup.MemoryBlockMode, 9, &TxtMenuBlocks, &TxtMenuBlockCounts),
    Button(OnResetBlocksItem, &TxtMenuResetShort, &TxtMenuBlocksLower, Icon(kBitmapReset)),
    Item(kRadioItem, &Setup.MemoryTriggerMode, 0, &TxtMenuDirect, nullptr, StoreRadioValue),
    Item(kRadioItem, &Setup.MemoryTriggerMode, 1, &TxtMenuTriggerSource, nullptr, StoreRadioValue),
    Item(kRadioItem, &Setup.MemoryTriggerMode, 2, &TxtMenuManual, nullptr, StoreRadioValue),
    Item(kInt8Value, &Setup.PreTriggerSetting, 2, &TxtMenuPreTriggerShort, &TxtMenuPercent),
    Item(kChoiceColumn, &Setup.FillPreTriggerFirst, 2, &TxtMenuTriggerInhibit, &TxtMenuNoYes),
    Item(kChoiceColumn, &Setup.SaveMemoryOn, 2, &TxtMenuRestart, &TxtMenuNoYes),
    Item(kChoiceColumn, &Setup.FileLengthMode, 2, nullptr, &TxtMenuSampleUnits),
    Item(kChoiceColumn, &Setup.SaveAfterAcquisition, 2, &TxtMenuSaveFile, &TxtMenuNoYes),
    Item(kChoiceColumn, &Setup.ShowRecordAfterEndOn, 2, &TxtMenuPlotAfter, &TxtMenuNoYes),
    Item(kRadioItem, &Setup.FileLengthUnit, 1, &TxtMenuMaximum, nullptr, OnMaximumDepthItem),
    Item(kFixedPoint16, &SystemMenus.SampleLimitValue, 0, &TxtMenuSampleLimit, &TxtMenuKiloSamples, OnSampleLimitItem),
    // the item steps the low byte of the 32-bit count; its handler bounds the count
    Item(kUInt8Value, reinterpret_cast<uint8_t*>(&Setup) + offsetof(SetupBlock, FilePreTrigger), 3, nullptr,
         &TxtMenuKiloSamples, OnPreTriggerCountItem),
    Item(kChoiceColumn, &Setup.RingSaveOn, 2, nullptr, &TxtMenuWithoutWith),
    Item(kChannelSwitch, &Setup.RingChannels, 0, &TxtMenuChannel, &TxtMenuOffOn, OnExtraChannelKeyItem),
    Item(kTextField, Setup.RecordFileStem, 12, &TxtMenuModeFile, nullptr, OnTextEntry, Icon(kBitmapTextEdit)),
    Button(nullptr, &TxtMenuDirectory, nullptr, Icon(kBitmapFile)),
    Item(kChoiceColumn, &Prefs.SaveMeasurementFile, 2, &TxtMenuSaveMathFile, &TxtMenuNoYes),
    Item(kTextField, MeasurementFileName, kMeasurementFileNameLength, &TxtMenuMathFile, nullptr, OnMathFileNameItem,
         Icon(kBitmapTextEdit)),
    Button(nullptr, &TxtMenuCopy, &TxtMenuMathFile),
    Item(kChoiceValue, &SystemMenus.TriggerLineChoices[0], 30, &TxtMenuTriggerInput, nullptr),
    Item(kChoiceValue, &SystemMenus.TriggerLineChoices[1], 2, &TxtMenuThresholdS1, nullptr),
    MenuItem{nullptr,
             &SystemMenus.TriggerLineChoices[2],
             kIconChoice,
             4,
             0,
             &TxtMenuEdge,
             {.icons = kEdgeIcons},
             nullptr,
             kKey1},
    Item(kChoiceValue, &SystemMenus.TriggerLineChoices[3], 2, &TxtMenuLevel, &TxtMenuAboveBelow),
    Button(nullptr, &TxtMenuTypeLabel, &TxtMenuEdge),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, DrawStorageLine),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, DrawPeriodLine),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, DrawBlocksLine),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, DrawRealTimeLine),
    // the logic channel page and the logic pattern keys of a condition
    Item(kUInt8Value, &LogicPage.ChannelNumber, 2, &TxtMenuLogicChannel, nullptr, OnLogicNumber),
    Item(kTextField, Setup.LogicChannelNames[0], kLogicNameLength, &TxtMenuName, nullptr, OnTextEntry,
         Icon(kBitmapTextEdit)),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, OnLogicChannelLine),
    Item(kUInt8Value, &LogicPage.ColourPercent[0], 3, &TxtMenuBlue, &TxtMenuPercent, OnLogicColour),
    Item(kUInt8Value, &LogicPage.ColourPercent[1], 3, &TxtMenuGreen, &TxtMenuPercent, OnLogicColour),
    Item(kUInt8Value, &LogicPage.ColourPercent[2], 3, &TxtMenuRed, &TxtMenuPercent, OnLogicColour),
    Item(kChoiceColumn, &Setup.ValidChannels.LogicChannelsOn, 2, nullptr, &TxtMenuOffOn, OnLogicOnOff),
    Item(kUInt8Value, &Setup.ValidChannels.LogicChannelCount, 2, &TxtMenuLogicCount, nullptr, OnLogicCount),
    Item(kInt16Value, &Setup.LogicTraceHeight, 3, &TxtMenuLogicHeight, &TxtMenuMm, OnLogicLayout),
    Item(kChoiceColumn, &Setup.LogicGridOn, 2, &TxtMenuLogicPosition, &TxtMenuTopBottom, OnLogicLayout),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, OnLogicSettingsLine),
    Button(OnLogicLow, &TxtMenuLogicLow),
    Button(OnLogicHigh, &TxtMenuLogicHigh),
    Button(OnLogicAny, &TxtMenuLogicAny),
    Item(kChoiceColumn, nullptr, 2, nullptr, &TxtMenuAndOr),
    Button(nullptr, &TxtMenuTypeLabel, &TxtMenuEdge),
    Item(kIconButton, nullptr, 0, nullptr, nullptr, OnLogicPrevious, Icon(kBitmapUp)),
    Item(kIconButton, nullptr, 0, nullptr, nullptr, OnLogicNext, Icon(kBitmapDown)),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, OnLogicPatternLine),
    // the setup files and the configuration level
    Button(OnSetupResetItem, &TxtMenuReset, &TxtMenuConfiguration, Icon(kBitmapReset)),
    Button(OnSetupSaveItem, &TxtMenuSaveVerb, &TxtMenuOnDisk, Icon(kBitmapStorage)),
    Item(kChoiceColumn, &SetupFilesPage.FileKind, 2, &TxtMenuFileWord, &TxtMenuFileKinds),
    Button(OnSetupRecoverItem, &TxtMenuRecover, &TxtMenuOnDisk, Icon(kBitmapFile)),
    Item(kRadioItem, &Setup.BenchMode, 0, &TxtMenuBlank, nullptr, OnBench),
    Item(kRadioItem, &Setup.BenchMode, 1, &TxtMenuBlank, nullptr, OnBench),
    Item(kRadioItem, &Setup.BenchMode, 2, &TxtMenuBlank, nullptr, OnBench),
    Item(kUInt8Value, &SetupFilesPage.FileNumber, 2, &TxtMenuFileNumber, nullptr, OnSetupFileNumberItem),
    Button(nullptr, &TxtMenuLoad, nullptr, Icon(kBitmapStorage)),
    Item(kTextField, SetupFilesPage.FileName, kSetupFileNameLength, &TxtMenuSave, nullptr, OnSetupFileNameItem,
         Icon(kBitmapTextEdit)),
    Button(OnSetupDeleteItem, &TxtMenuDelete, nullptr, Icon(kBitmapReset)),
    Button(OnPrintStopItem, &TxtMenuStop, nullptr, Icon(kBitmapCancel)),
    // the network settings
    Item(kChoiceColumn, &DhcpEnabled, 2, &TxtDhcp, &TxtMenuWithoutWith),
    Item(kUInt8Value, &NetworkAddressBytes[0], 3, nullptr, nullptr),
    Item(kUInt8Value, &NetworkAddressBytes[1], 3, nullptr, nullptr),
    Item(kUInt8Value, &NetworkAddressBytes[2], 3, nullptr, nullptr),
    Item(kUInt8Value, &NetworkAddressBytes[3], 3, nullptr, nullptr),
    Item(kUInt8Value, &NetworkAddressBytes[4], 3, nullptr, nullptr),
    Item(kUInt8Value, &NetworkAddressBytes[5], 3, nullptr, nullptr),
    Item(kUInt8Value, &NetworkAddressBytes[6], 3, nullptr, nullptr),
    Item(kUInt8Value, &NetworkAddressBytes[7], 3, nullptr, nullptr),
    Item(kUInt8Value, &NetworkAddressBytes[8], 3, nullptr, nullptr),
    Item(kUInt8Value, &NetworkAddressBytes[9], 3, nullptr, nullptr),
    Item(kUInt8Value, &NetworkAddressBytes[10], 3, nullptr, nullptr),
    Item(kUInt8Value, &NetworkAddressBytes[11], 3, nullptr, nullptr),
    Button(OnNetworkLoad, &TxtMenuLoad, nullptr, Icon(kBitmapStorage)),
    // the network analysis pages
    Button(nullptr, &TxtMenuOscilloscope),
    Button(nullptr, &TxtMenuHarmonic),
    Button(nullptr, &TxtMenuDisplay, &TxtMenuParameters),
    Button(nullptr, &TxtMenuDiagram, &TxtMenuOfFresnel),
    Button(nullptr, &TxtMenuEnergyReset, nullptr, Icon(kBitmapReset)),
    Button(nullptr, &TxtMenuColour, nullptr, Icon(kBitmapColour)),
    Button(nullptr, &TxtMenuScreenCopy, &TxtMenuBmpFile, Icon(kBitmapFile)),
    Item(kRadioItem, &NetworkPage.DisplayMode, 0, &TxtMenuOscilloscope, nullptr),
    Item(kRadioItem, &NetworkPage.DisplayMode, 1, &TxtMenuHarmonic, nullptr),
    Item(kRadioItem, &NetworkPage.DisplayMode, 2, &TxtMenuParameters, &TxtMenuDisplay),
    Item(kRadioItem, &NetworkPage.DisplayMode, 3, &TxtMenuOfFresnel, &TxtMenuDiagram),
    Item(kUInt8Value, &NetworkPage.ParameterCount, 2, &TxtMenuParameterCount, nullptr),
    Button(nullptr, &TxtMenuReset, nullptr, Icon(kBitmapReset)),
    Item(kChoiceValue, &NetworkPage.Quantity, 9, nullptr, &TxtMenuQuantities),
    Item(kChoiceValue, &NetworkPage.Form, 7, nullptr, &TxtMenuQuantityForms),
    Item(kChoiceValue, &NetworkPage.Power, 3, nullptr, &TxtMenuPowerKinds),
    Item(kChoiceValue, &NetworkPage.Phase, 6, nullptr, &TxtMenuPhases),
    Item(kChoiceValue, &NetworkPage.Channel, kChannelChoiceEntries, &TxtMenuChannelSpaced, &ChannelChoiceList),
    Item(kChoiceColumn, &NetworkPage.Shown, 2, &TxtMenuDisplaySpaced, &TxtMenuOffOn),
    Button(nullptr, &TxtMenuColour, nullptr, Icon(kBitmapColour)),
    Button(nullptr, &TxtMenuRange),
    Button(nullptr, &TxtMenuMinimum),
    Button(nullptr, &TxtMenuMaximum),
    Button(nullptr, &TxtMenuInit, nullptr, Icon(kBitmapReset)),
    Item(kFixedPoint16, &NetworkPage.Ratio, 0x15, &TxtMenuRatio, nullptr),
    Item(kFixedPoint16, &NetworkPage.Primary, 0x15, &TxtMenuPrimary, nullptr),
    Item(kFixedPoint16, &NetworkPage.Secondary, 0x15, &TxtMenuSecondary, nullptr),
    Item(kChoiceColumn, &NetworkPage.PerThousand, 2, &TxtMenuPerThousand, &TxtMenuOffOn),
    Item(kChoiceColumn, &NetworkPage.SensorOutput, 2, nullptr, &TxtMenuSensorOutputs),
    Item(kChoiceColumn, &NetworkPage.Clamp, 2, &TxtMenuClamp, &TxtMenuOffOn),
    // the legacy channel page
    Item(kChoiceColumnPlain, &ChannelViewSelector, 2, &TxtMenuChannels, &kViewSelectorChoices,
         OnChannelViewSelectorItem),
    Item(kChannelLabelKey, &Setup.ValidChannels, 1, nullptr, nullptr, OnChannelKeyItem),
    Item(kChoiceColumn, &LegacyChannelPage.FunctionValid, 2, &TxtMenuFunctionValid, &TxtMenuNoYes,
         OnChannelFunctionValidItem),
    Item(kChoiceValue, &LegacyChannelPage.ChannelChoice, kChannelChoiceEntries, &TxtMenuChannel, &ChannelChoiceList,
         OnChannelChoiceItem),
    Button(OnChannelCalibrationItem, &TxtMenuCalibration, &TxtMenuSensorLower),
    Item(kChoiceValue, &LegacyChannelPage.InputType, 5, nullptr, &TxtMenuInputTypes, OnChannelInputTypeItem),
    Item(kChoiceColumnPlain, &LegacyChannelPage.Thermocouple, 9, nullptr, &kThermocoupleLetters,
         OnChannelThermocoupleItem),
    Item(kChoiceColumn, &LegacyChannelPage.Compensated, 2, nullptr, &TxtColdJunctionChoices, OnChannelThermocoupleItem),
    Item(kChoiceValuePlain, &LegacyChannelPage.TemperatureUnit, 3, &TxtMenuUnit, &kTemperatureUnits,
         OnChannelThermocoupleItem),
    Item(kRadioItem, &LegacyChannelPage.Coupling, 0, &TxtMenuDirect, nullptr, OnChannelCouplingItem),
    Item(kRadioItem, &LegacyChannelPage.Coupling, 1, &TxtRms, nullptr, OnChannelCouplingItem),
    Item(kFixedPoint16, &LegacyChannelPage.Threshold, 0x4D, &TxtMenuThreshold, &TxtMenuVoltUnit,
         OnChannelThresholdItem),
    Item(kChoiceColumnPlain, &LegacyChannelPage.Shunt, 6, &TxtMenuShunt, &kShuntValues),
    Item(kChoiceColumn, &LegacyChannelPage.ShuntOff, 2, nullptr, &TxtMenuNoShunt),
    Item(kFixedPoint16, &LegacyChannelPage.Resistance, 0x16, &TxtMenuResistance, &TxtMenuOhmUnit,
         OnChannelResistanceItem),
    Item(kRadioItem, &LegacyChannelPage.ScalingMode, 0, &TxtMenuWithoutWith, nullptr, OnChannelScalingItem),
    Item(kRadioItem, &LegacyChannelPage.ScalingMode, 1, &TxtMenuUnitChange, &TxtMenuUnit, OnChannelScalingItem),
    Item(kRadioItem, &LegacyChannelPage.ScalingMode, 2, &TxtMenuCalculation, nullptr, OnChannelScalingItem),
    Item(kChoiceValue, &LegacyChannelPage.CalculationType, 7, nullptr, &TxtSummaryScalings, OnChannelScalingItem),
    Item(kChoiceValue, &LegacyChannelPage.NumberFormat, 3, &TxtMenuFormat, &TxtNumberFormatList, OnChannelScalingItem),
    Item(kTextField, Setup.ChannelUserUnits[0], 6, &TxtMenuUnit, &TxtMenuModify, OnChannelUnitItem,
         Icon(kBitmapTextEdit)),
    Item(kTextField, Setup.ChannelNames[0], 26, &TxtMenuName, &TxtMenuModify, OnChannelNameItem, Icon(kBitmapTextEdit)),
    Button(OnChannelPreset010Item, &TxtMenuSensorPreset, &TxtMenu010V),
    Button(OnChannelPreset420Item, &TxtMenuSensorPreset, &TxtMenu420mA),
    Button(OnChannelRpmItem, &TxtMenuRpm),
    Item(kChoiceValue, &CopyTargetChannel, kChannelChoiceEntries, &TxtMenuCopyToChannel, &ChannelChoiceList,
         OnChannelCopyTargetItem),
    Button(OnChannelCopyItem, &TxtMenuCopy, &TxtMenuChannelSpaced),
    Item(kIconButton, nullptr, 0, nullptr, nullptr, OnChannelUpItem, Icon(kBitmapUp)),
    Item(kIconButton, nullptr, 0, nullptr, nullptr, OnChannelDownItem, Icon(kBitmapDown)),
    Button(OnChannelZeroResetItem, &TxtMenuZeroReset, nullptr, Icon(kBitmapReset)),
    Item(kRangeField, nullptr, 0, &TxtMenuRange, nullptr, OnChannelRangeItem),
    Item(kInt8Value, &LegacyChannelPage.Position, 4, &TxtMenuPosition, nullptr, OnChannelPositionItem),
    Button(OnChannelPositionItem, &TxtMenuPosition, &TxtMenuPositionMax),
    Button(OnChannelPositionItem, &TxtMenuPosition, &TxtMenuPositionCentre),
    Button(OnChannelPositionItem, &TxtMenuPosition, &TxtMenuPositionMin),
    Item(kLimitField, nullptr, 0, &TxtMenuZero, nullptr),
    Item(kLimitField, nullptr, 1, &TxtMenuThresholdS1, nullptr),
    Item(kLimitField, nullptr, 2, &TxtMenuThresholdS2, nullptr),
    // the page places copies aimed at the shown channel's entries
    Item(kTwoStateSwitch, &Setup.ChannelThresholdFlags[0][0], 2, &TxtMenuDrawS1, &TxtMenuNoYes,
         OnChannelDrawThresholdItem),
    Item(kTwoStateSwitch, &Setup.ChannelThresholdFlags[0][1], 2, &TxtMenuDrawS2, &TxtMenuNoYes,
         OnChannelDrawThresholdItem),
    Item(kChoiceColumnKeyOnly, &LegacyChannelPage.ZeroFlag, 2, &TxtMenuZero, &TxtMenuNoYes, OnChannelZeroItem),
    Item(kUInt8Value, &LegacyChannelPage.Thickness, 1, &TxtMenuPixel, nullptr, OnChannelPixelItem),
    Item(kUInt8Value, &LegacyChannelPage.HeightMm, 3, &TxtMenuBlank, &TxtMenuMm, OnChannelHeightItem),
    // the record view
    Item(kChoiceColumnPlain, &Setup.TimeAxisMode, 2, &TxtMenuClock, &kClockChoices, OnViewClock),
    Button(OnViewOtherChannels, &TxtMenuOthers, &TxtMenuChannel),
    Item(kChoiceColumn, &CursorModeChoice, 3, nullptr, &TxtMenuCursorModes, OnViewCursorMode),
    Item(kChoiceColumnPlain, &SavedTimeCursor, 2, &TxtMenuCursor, &kCursorChoices, OnViewCursorChoice),
    Button(OnViewScroll, &TxtMenuScrolling, &ScrollStepCaption),
    Item(kChoiceValue, &CursorChannelChoice, kChannelChoiceEntries, &TxtMenuChannel, &ChannelChoiceList, OnViewChannel),
    Button(OnViewZoomIn, &TxtMenuZoomIn),
    Button(OnViewZoomOut, &TxtMenuZoomOut),
    Button(OnViewZoomCursors, &TxtMenuZoomBetween, &TxtMenuCursorLower),
    Button(OnViewFullPage, &TxtMenuFullPage),
    // the legacy paper page, its grid page and the time-base item
    Item(kChoiceColumn, &Setup.DirectPlotOn, 2, &TxtMenuMode, &TxtMenuChartModes, OnPaperModeItem),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, DrawPaperSpeedLine),
    Item(kChoiceColumnPlain, &PaperPage.SpeedValue, 5, nullptr, &kSlowSpeedValues),
    Item(kChoiceColumnPlain, &PaperPage.SpeedValue, 9, nullptr, &kFastSpeedValues),
    Item(kChoiceColumnPlain, &PaperPage.SpeedUnit, 3, nullptr, &kSpeedUnits),
    // the item steps the low byte of the 32-bit index
    Item(kUInt8Value, reinterpret_cast<uint8_t*>(&Setup) + offsetof(SetupBlock, TextSpeedIndex), 128, &TxtMenuSpeed,
         &PrintPeriodCaptionText, OnPrintPeriodItem),
    Item(kChoiceColumn, &Setup.ExternalSpeedOn, 2, nullptr, &TxtMenuClockSources, OnPaperClockItem),
    Item(kFixedPoint16, &Setup.PulsesPerMmTenths, 0x15, &TxtMenuPulses, &TxtMenuPerMm, OnPulsesPerMmItem),
    Button(OnPaperXyItem, &TxtMenuXy),
    Button(OnPaperFtItem, &TxtMenuFt),
    Item(kChoiceColumnPlain, &Setup.XyFormat, 3, nullptr, &kXyFormats),
    Button(OnPaperButtonItem, &TxtMenuPaper),
    Item(kRadioItem, &Setup.GraticuleMode, 0, &TxtMenuGridNone, &TxtMenuGrid, OnPaperGridItem),
    Item(kRadioItem, &Setup.GraticuleMode, 1, &TxtMenuGrid5, &TxtMenuGrid, OnPaperGridItem),
    Item(kRadioItem, &Setup.GraticuleMode, 2, &TxtMenuGrid10, &TxtMenuGrid, OnPaperGridItem),
    Item(kRadioItem, &Setup.GraticuleMode, 3, &TxtMenuGridDiv, &TxtMenuGrid, OnPaperGridItem),
    Item(kChoiceColumn, &Setup.GraticuleOn, 2, nullptr, &TxtMenuLineWidths, OnPaperGridItem),
    Item(kChoiceColumn, &Setup.SetupByte4E8F, 2, &TxtMenuTimeBase, &TxtMenuTimeBaseChoices, OnTimeBaseItem),
    // the acquisition page's information lines
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, DrawRecordSaveLine),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, DrawRecordPlotEndLine),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, DrawRecordAfterEndLine),
    // the run-menu pages' further items
    Button(OnRunFtItem, &TxtMenuFt),
    Button(OnRunResetItem, &TxtMenuReset, nullptr, Icon(kBitmapReset)),
    Item(kChoiceValue, &RunMenuPage.XChannel, kChannelChoiceEntries, &TxtMenuChannelX, &ChannelChoiceList,
         OnRunChannelXyItem),
    Item(kChoiceValue, &RunMenuPage.YChannel, kChannelChoiceEntries, &TxtMenuChannelY, &ChannelChoiceList,
         OnRunChannelXyItem),
    Item(kChoiceColumn, &RunMenuPage.TraceOn, 2, &TxtMenuTraceWord, &TxtMenuNoYes, OnRunTraceOnItem),
    Item(kChoiceColumn, &Prefs.ChartImageOn, 2, &TxtMenuCustomGrid, &TxtMenuWithoutWith, OnRunCustomGridItem),
    Button(OnRunLoadFileItem, &TxtMenuLoad, &TxtMenuFileLower, Icon(kBitmapStorage)),
    Button(OnRunBlockItem, &TxtMenuBlock),
    Item(kChoiceValue, &Setup.ScaleLabelsShown, 2, &TxtMenuBound, &TxtMenuSimple, OnRunBoundItem),
    // the function channel items
    Item(kChoiceValue, &RunMenuPage.SourceA, kChannelChoiceEntries, &TxtMenuChannelSpaced, &ChannelChoiceList,
         OnFunctionSourceItem),
    Item(kChoiceValue, &RunMenuPage.SourceB, kChannelChoiceEntries, &TxtMenuChannelSpaced, &ChannelChoiceList,
         OnFunctionSourceItem),
    Item(kChoiceColumnPlain, &RunMenuPage.Operator, 4, nullptr, &kOperators, OnFunctionOperatorItem),
    Item(kChoiceColumn, &RunMenuPage.Kind, 2, nullptr, &TxtMenuFunctionKinds, OnFunctionKindItem),
    Item(kChoiceColumn, &RunMenuPage.Calculation, 4, nullptr, &TxtMenuFunctionCalculations, OnFunctionKindItem),
    // the chart annotation and diagram items
    Item(kChoiceColumn, &Setup.BinaryReadOption, 2, &TxtMenuChannelNumbers, &TxtMenuNoYes),
    Item(kChoiceColumn, &Setup.BinaryReadOption2, 2, &TxtMenuChannelNames, &TxtMenuNoYes),
    Item(kChoiceColumn, &Setup.ChartBoundaryOn, 2, &TxtMenuBound, &TxtMenuNoYes),
    Item(kChoiceColumn, &Setup.ChartDateOn, 2, &TxtMenuClock, &TxtMenuClockKinds),
    Item(kChoiceValue, &Setup.BinaryReadType, 5, &TxtMenuAnnotationType, &TxtMenuAnnotationTypes),
    Item(kTextField, Setup.ChartTitle, 124, &TxtMenuModify, nullptr, OnAnnotationTextItem, Icon(kBitmapTextEdit)),
    Item(kTextField, Prefs.NextMarkerText, 124, &TxtMenuModify, nullptr, OnAnnotationTextItem, Icon(kBitmapTextEdit)),
    Button(OnAnnotationWriteItem, &TxtMenuWrite),
    Item(kChoiceColumn, &Setup.ScreenshotFormat, 2, &TxtMenuPlotBmp, &TxtMenuWithoutWith, OnPicturePlotItem),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, DrawPictureFileLine),
    Item(kCustomDraw, nullptr, 1, nullptr, nullptr, DrawPictureFileLine),
    Item(kUInt8Value, &RunMenuPage.DiagramCount, 3, &TxtMenuDiagramCount, nullptr, OnDiagramCountItem),
    Item(kInt16Value, &RunMenuPage.DiagramHeight, 3, &TxtMenuHeight, &TxtMenuMm, OnDiagramHeightItem),
    Button(OnDiagramEmptyItem, &TxtMenuStart, &TxtMenuMm),
    Button(OnDiagramEmptyItem, &TxtMenuChange, &TxtMenuDiagramsLower),
    Button([](uintptr_t, uint32_t, uint32_t) { ToggleSeparateLogicTraces(); }, &TxtMenuSeparateLogic),
    // the legacy recording page's lines and the supplementary channels' page
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, DrawStartLine),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, DrawStopLine),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, DrawTriggerLine),
    Button(OnExtraChannelsPageItem, &TxtMenuExtraChannels),
    // the measurement list
    Item(kUInt8Value, &SelectedMeasurement, 1, &TxtMenuParamNumber, nullptr, OnMeasureNumber),
    Item(kUInt8Value, &MeasurementChannel, 128, &TxtMenuChannel, &MeasurementChannelChoiceText, OnMeasureChannel),
    Item(kChoiceColumn, &MeasurementFunction, kMeasureFunctionsPerType, &TxtFunctionWord, &TxtMeasurementNames,
         OnMeasureKind),
    Item(kChoiceColumn, &MeasurementFunctionType, kMeasureFunctionTypes, &TxtMenuFunctionType, &TxtMenuMeasureTypes,
         OnMeasureKind),
    Button(OnMeasureAdd, &TxtMenuAdd),
    Button(OnMeasureRemove, &TxtMenuRemove),
    // the diagram items no page places
    Button(OnDiagramEmptyItem, &TxtMenuValidate, nullptr, Icon(kBitmapValidate)),
    Button(OnDiagramEmptyItem, &TxtMenuDiagram),
    Button(OnDiagramEmptyItem, &TxtMenuChannel),
    Button(OnDiagramChannelPosition, &TxtMenuPositionOf, &TxtMenuChannelsLower),
    Item(kIconButton, nullptr, 0, nullptr, nullptr, OnDiagramEmptyItem, Icon(kBitmapUp)),
    Item(kIconButton, nullptr, 0, nullptr, nullptr, OnDiagramEmptyItem, Icon(kBitmapDown)),
    Button(OnDiagramsTwin, &TxtMenuModification, &TxtMenuDiagrams),
    // the configuration menu's service items
    Button(OnOffsetCalibration, &TxtCalibrationWord, &TxtMenuOffsetLower),
    Button(OnFactoryRecovery, &TxtRecoveryWord, &TxtFactoryCoefficientsWord, Icon(kBitmapReset)),
    Button(nullptr, &TxtMenuConfiguration),
    Button(nullptr, &TxtMenuValidate, nullptr, Icon(kBitmapValidate)),
    Button(OnPrintCaption, &TxtMenuPrinting, &TxtMenuConfigurationLower),
    Button(OnSetupName, &TxtMenuName, &TxtMenuConfigurationLower, Icon(kBitmapTextEdit)),
    // the record copy, the system menu keys and the run pages' returns
    Button(OnRecordCopy, &TxtMenuCopy, nullptr, Icon(kBitmapFile)),
    Button(OnMenuMain, &TxtMenuMainMenu),
    Button(OnMenuModePage, &TxtMenuMode),
    Button(OnMenuChannels, &TxtMenuChannels),
    Button(OnMenuLogicChannels, &TxtMenuLogicPageTitle),
    Button(OnMenuAdjustment, &TxtAdjustRun),
    Button(OnMenuAdjustmentMode, &TxtMenuMode, &TxtMenuAdjustLower),
    Button(OnMenuElectricalAdjustment, &TxtMsgElectricalAdjustment),
    Button(OnMenuOptions, &TxtMenuOptions),
    Button(OnMenuPrintPage, &TxtMenuPrinting),
    Button(OnMenuPowerOff, &TxtMenuStop, &TxtMenuRecorderLower, Icon(kBitmapCancel)),
    Button(OnRunLeave, &TxtMenuBack, &TxtMenuTrace, Icon(kBitmapBack)),
    Button(OnRunBackItem, &TxtMenuBack, nullptr, Icon(kBitmapBack)),
    Button(OnChannelViewNext, &TxtMenuChannels, &TxtMenuNextLower),
    Item(kIconButton, nullptr, 0, nullptr, nullptr, OnRunScreenCopyItem, Icon(kBitmapFile)),
    Item(kRadioItem, &Setup.RunDisplayMode, 0, &TxtMenuGridNone, &TxtMenuDisplay, OnNoNumericDisplay),
    Item(kCustomKey, nullptr, 0, &TxtMenuKeyboardLock, nullptr, OnKeyboardLockKey),
    // values no page places: the backlight, the network analysis, the channels
    Item(kUInt8Value, &Prefs.Brightness, 2, &TxtMenuBrightness, nullptr, OnBacklightLevel),
    Item(kUInt8Value, &Setup.NetworkSettings.HarmonicsRank, 2, &TxtMenuRank, nullptr),
    Item(kUInt8Value, &Setup.NetworkSettings.NetworkFrequency, 2, &TxtMenuFrequency, &TxtMenuHzUnit),
    Item(kChoiceColumn, &Prefs.InvertedBargraph, 2, &TxtMenuBargraph, &TxtMenuLeftRight),
    Item(kChoiceColumn, &Setup.ChannelFilterOn[0], 2, &TxtFilter, &TxtMenuWithoutWith),
    Item(kChoiceColumn, &Setup.NetworkSettings.HarmonicsDisplayOn, 2, &TxtMenuHarmonic, &TxtMenuOffOn),
    Item(kChoiceColumn, &Setup.NetworkSettings.NetworkByte528B, 2, &TxtMenuOscilloscope, &TxtMenuOffOn),
    Item(kChoiceColumn, &Setup.NetworkSettings.NetworkByte528C, 2, &TxtMenuOfFresnel, &TxtMenuOffOn),
    Item(kChoiceColumn, &Setup.NetworkSettings.NetworkByte528D, 2, &TxtMenuParameters, &TxtMenuOffOn),
    Item(kChoiceColumn, &Setup.HarmonicsExportOn, 2, &TxtMenuHarmonicsFile, &TxtMenuNoYes),
    Item(kChoiceColumn, &Setup.FileNameMode, 2, &TxtMenuRecording, &TxtMenuFileKinds),
    Item(kChoiceColumn, &Setup.RecordingVolume, 2, &TxtMenuMediumWord, &TxtMenuMedium),
    Item(kChoiceColumn, &Setup.XyFlag, 2, &TxtMenuTraceWord, &TxtMenuNoYes),
    Item(kChoiceColumn, &Setup.XyOutput, 2, &TxtMenuPaper, &TxtMenuFtXy),
    Item(kChoiceColumn, &Setup.SaveOnRunKey, 2, &TxtMenuSaveVerb, &TxtMenuOnRunKey),
    Item(kChoiceColumnPlain, &ScrollStep, 4, &TxtMenuScrolling, &kScrollSteps),
    Item(kChoiceColumnPlain, &Setup.ChannelRtdWiring[0], 2, &TxtMenuWires, &kRtdWirings),
    Item(kChoiceColumnPlain, &Setup.NetworkSettings.HarmonicSource, 4, &TxtMenuHarmonic, &kHarmonicSources),
    Item(kChoiceColumnPlain, &Setup.NetworkSettings.DeltaFlag, 2, &TxtMenuCoupling, &kNetworkCouplings),
    Item(kChoiceColumnPlain, &Setup.NetworkSettings.NetworkType, 3, &TxtMenuNetwork, &kNetworkTypes),
    Item(kChoiceColumnPlain, &GraphTypeChoice, 3, &TxtMenuGraph, &kGraphTypes, OnGraphType),
    Item(kTextField, Setup.PictureFileName, sizeof Setup.PictureFileName - 1, &TxtMenuName, &TxtMenuPictureLower,
         OnTextEntry, Icon(kBitmapTextEdit)),
    Item(kTextField, Setup.PictureFolder, kMenuTextFieldMax, &TxtMenuDirectory, &TxtMenuPictureLower, OnTextEntry,
         Icon(kBitmapTextEdit)),
    Item(kTextField, Setup.RingFileStem, 12, &TxtMenuRingFile, nullptr, OnTextEntry, Icon(kBitmapTextEdit)),
    Item(kFixedPoint16, &LegacyChannelPage.FilterCutoff, 0x15, &TxtFilter, &TxtMenuHzUnit, OnChannelFilterCutoffItem),
    Item(kFixedPoint16, &LegacyChannelPage.Span, 0x15, &TxtMenuSpan, nullptr, OnChannelSpanItem),
    Item(kChoiceValuePlain, &Setup.ChannelRange[0], 19, &TxtMenuRange, &kAdjustRanges, OnChannelRangeChoiceItem),
    Item(kChoiceValuePlain, &Setup.Clock12Hour, 2, &TxtMenuHour, &kHourFormats),
    Item(kChannelSwitch, &Setup.ValidChannels, 2, &TxtMenuChannel, &TxtMenuOffOn),
    Item(kChannelSwitch, &Setup.XyChannels, 2, &TxtMenuChannel, &TxtMenuOffOn),
    Item(kChannelSwitch, &Setup.NetworkShownSet, 2, &TxtMenuChannel, &TxtMenuOffOn),
    Item(kChannelSwitch, &Setup.NetworkChannelSet, 2, &TxtMenuChannel, &TxtMenuOffOn),
    Item(kLimitField, nullptr, 1, &TxtMenuMinimum, nullptr),
    Item(kLimitField, nullptr, 2, &TxtMenuMaximum, nullptr),
    // the legacy screens' drawings as panel lines
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, OnDrawChannelValues),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, OnDrawAcquisitionInfo),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, OnDrawRecordInfo),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, OnDrawModeClock),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, OnDrawAdjustmentStatus),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, OnDrawAdjustmentPage),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, OnDrawLogicLanes),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, OnDrawTextEntry),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, OnDrawTimeBase),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, OnDrawXyScale),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, OnDrawXyValues),
    Item(kCustomDraw, nullptr, 0, nullptr, nullptr, OnDrawModeBanner),
};
