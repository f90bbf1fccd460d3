// The legacy menu records: one static MenuItem per adjustable setting or menu
// action, naming the routine that applies it, the variable it edits, how the
// value is shown and stepped, and its texts. A page is built by putting
// records into the slots of MenuSlotTable (settings/legacy_menu.h); the
// engine paints, steps and dispatches from there.
#pragma once
#include <cstdint>

#include "acquisition/bitmap_sizes.h"  // MenuBitmap
#include "core/lang_text.h"

// Type codes: bits 0-5 of the type byte.
enum MenuItemType : uint8_t {
  kChoiceColumn = 0,         // u8 choice; parameter: choices; second: six-language list
  kChoiceColumnKeyOnly = 1,  // as 0, nothing in the panel
  kChoiceColumnPlain = 2,    // u8 choice; second: single-language list
  kChoiceValue = 3,          // as 0, the key shows the label over the current choice
  kChoiceValuePlain = 4,     // as 2, the key shows the label over the current entry
  kTwoStateSwitch = 5,       // u8 0/1, two states side by side
  kCustomKey = 6,            // a key drawn by its own routine
  kInt16Value = 7,           // i16; parameter: field width (low 4 bits)
  kUInt8Value = 9,           // u8; parameter: field width, 128 = no number shown
  kInt8Value = 10,           // i8, wrapping
  kButtonItem = 11,          // parameter: 1 or 2 text lines
  kChannelSwitch = 12,       // ChannelSelection; channel = parameter + slot - 2
  kChannelLabelKey = 13,     // as 12
  kTextField = 14,           // char buffer; parameter: maximum length (bit 7: file mode)
  kRangeField = 15,          // number of its own screen
  kLimitField = 16,          // number of its own screen; parameter 0, 1 or 2
  kCoefficientField = 17,    // the coefficient editor
  kFixedPoint16 = 18,        // u16 (i16 with bit 6); bits 0-1: decimals
  kFixedPointValue = 19,     // i16; bit 3: three decimals, else one
  kIconButton = 20,          // the icon
  kRadioItem = 21,           // u8 shared by the group; parameter: the value stored
  kActionButton = 22,        // a filled box with the second text
  kIconChoice = 23,          // u8 choice; second: MenuBitmap pointers
  kCustomDraw = 24,          // the handler draws while the panel is painted
};
constexpr uint8_t kMenuTypeCount = 25;
constexpr uint8_t kMenuTypeMask = 0x3F;
constexpr uint8_t kMenuInert = 0x40;    // no soft key; a key press does nothing
constexpr uint8_t kMenuNoPanel = 0x80;  // not written in the menu panel
// The longest text a TextField edits (the parameter's bit 7 is the file mode).
constexpr uint8_t kMenuTextFieldMax = 127;

// MenuItem::Parameter, by type.
constexpr uint8_t kParamWidthMask = 0x0F;      // Int16Value, UInt8Value, Int8Value: the field width
constexpr uint8_t kParamNoNumber = 0x80;       // UInt8Value: no number shown
constexpr uint8_t kParamLengthMask = 0x7F;     // TextField: the longest text (0: up to its end)
constexpr uint8_t kParamFileName = 0x80;       // TextField: a file name
constexpr uint8_t kParamDecimalsMask = 0x03;   // FixedPoint16: the decimals
constexpr uint8_t kParamSigned = 0x40;         // FixedPoint16: an i16 variable, else u16
constexpr uint8_t kParamThreeDecimals = 0x08;  // FixedPointValue: three decimals, else one
constexpr uint8_t kParamTwoChoices = 2;        // a choice of two that a press toggles

// An item's routine: the engine passes the item (or, for the main-screen
// buttons, the touch's y), the slot's table index and four times it.
using MenuHandler = void (*)(uintptr_t item, uint32_t index, uint32_t index4);

// The second text, by type: a LangText (second line, unit, list) or, for
// IconChoice, the array of its pictures.
union MenuSecondText {
  const LangText* text;
  MenuBitmap* const* icons;
};

struct MenuItem {
  MenuHandler Handler;  // null: none
  void* Variable;       // the edited variable (width by type); null for most buttons
  uint8_t TypeByte;     // type code and the two flag bits
  uint8_t Parameter;
  uint16_t Reserved;
  const LangText* Label;  // first line; null: none
  MenuSecondText Second;
  MenuBitmap* Icon;         // null: none
  const char16_t* KeyText;  // 6 x n letters "A", handed to the help entry only
};

constexpr uint8_t MenuItemTypeOf(const MenuItem& item) { return item.TypeByte & kMenuTypeMask; }

// ---- the records the page builders place ----
enum MenuRecordId : uint16_t {
  // the confirmation sets of the question protocol
  kMiConfirm,    // "Valider"
  kMiCancel,     // "Annuler"
  kMiBackLocal,  // "Retour" / "Local"
  kMiReturn,     // "Retour" (the return item)
  // the main menu and the main-screen buttons
  kMiMainMode,
  kMiMainConfiguration,
  kMiMainPaper,
  kMiMainChannel,
  kMiMainValidChannels,
  kMiMainLiveView,
  kMiMainTrigger,
  kMiMainMemoryOutput,
  kMiMainRecording,
  kMiMainFeed,
  // the mode page
  kMiModeDirect,
  kMiModeMemory,
  kMiModeTemplate,
  kMiModeFile,
  kMiModeNetwork,
  kMiModeFft,
  // the run menus
  kMiRunStop,
  kMiRunPlotTrigger,
  kMiRunMemoryTrigger,
  kMiRunForceTrigger,
  kMiRunXy,
  kMiRunNumeric,
  kMiRunFullScreen,
  kMiRunDiagrams,
  kMiRunColour,
  kMiRunGraphOptions,
  kMiRunScreen,
  kMiRunRestart,
  kMiRunStopRun,
  kMiRunTimeCursor,
  kMiRunValueCursor,
  kMiRunScreenCopy,
  kMiRunSaveData,
  kMiRunTraceConfig,
  kMiRunSpeed,
  kMiRunTrigger,
  kMiRunAutoSet,
  // the display trigger submenu
  kMiTriggerInput,
  kMiTriggerEdge,
  kMiTriggerLevel,
  kMiTriggerPosition,
  // the graphic options
  kMiOptionBound,
  kMiOptionNumeric,
  kMiOptionNewWindow,
  kMiOptionClock,
  kMiOptionMath,
  // the plot configuration page
  kMiPlotPaper,
  kMiPlotCursor,
  kMiPlotBound,
  kMiPlotPrinter,
  kMiPlotGrid,
  kMiPlotStart,
  kMiPlotDotsPerMm,
  // the text entry page
  kMiTextDirectory,
  kMiTextSpace,
  kMiTextCursorLeft,
  kMiTextCursorRight,
  // the record load question and the record copy
  kMiLoadStop,
  kMiLoadConfirm,
  kMiLoadConfiguration,
  kMiCopyConfirm,
  // the math file items
  kMiMathFileReset,
  kMiMathFileShow,
  // the trigger-condition pages
  kMiConditionAny,
  kMiConditionAll,
  kMiConditionSlope,
  kMiConditionAddThreshold,
  kMiConditionAddChannel,
  kMiConditionRemove,
  kMiConditionEdge,
  kMiConditionLevel,
  kMiConditionNextPage,
  kMiConditionCall,
  kMiConditionSummary,
  // the colour menus and the colour editor
  kMiColourBackground,
  kMiColourGrid,
  kMiColourCursor,
  kMiColourAnnotation,
  kMiColourPointStyle,
  kMiColourBlue,
  kMiColourGreen,
  kMiColourRed,
  kMiColourChoice,
  kMiColourCancel,
  kMiColourValidate,
  // the alarm level and the marker text
  kMiAlarmNone,
  kMiAlarmTrigger,
  kMiAlarmAcquisition,
  kMiAlarmPaperError,
  kMiAlarmBanner,
  kMiMarkerText,
  kMiMarkerLaunch,
  // the coefficient editor
  kMiCoefficientX1,
  kMiCoefficientX2,
  kMiCoefficientY1,
  kMiCoefficientY2,
  kMiCoefficientA,
  kMiCoefficientB,
  kMiCoefficientC,
  kMiCoefficientDraw,
  kMiCoefficientUp,
  kMiCoefficientDown,
  // the go/no-go template
  kMiTemplateColour,
  kMiTemplateShow,
  kMiTemplateBlock,
  kMiTemplateChannel,
  kMiTemplateDx,
  kMiTemplateDy,
  kMiTemplateStart,
  kMiTemplateEnd,
  kMiTemplateSave,
  kMiTemplateChannelSwitch,
  kMiTemplateModify,
  // the legacy file manager
  kMiFilesMedium,
  kMiFilesCreateFolder,
  kMiFilesFolder,
  kMiFilesGoTo,
  kMiFilesLoad,
  kMiFilesCopy,
  kMiFilesPaste,
  kMiFilesDelete,
  kMiFilesUp,
  kMiFilesDown,
  kMiFilesConfirmDelete,
  kMiFilesEmptyFolder,
  // the legacy adjustment page and the service options menu
  kMiAdjustKind,           // "Gain" "PWM" "Capteur" "Pt100"
  kMiAdjustKindNoOptions,  // the same without "Pt100" (no optional inputs)
  kMiAdjustScope,          // "Voies Valides" / "Voie Unique"
  kMiAdjustChannel,
  kMiAdjustProbe,         // "PT1"
  kMiAdjustRange,         // "0mV" .. "500 V"
  kMiAdjustResistance,    // "R:" 100 .. 2000 ohms
  kMiAdjustLoad,          // "Charger"
  kMiAdjustReadCounters,  // "Lire compteur"
  kMiAdjustSave,          // "Sauve"
  kMiOptionBattery,
  kMiOptionMinimumBacklight,
  kMiOptionResistance,
  kMiOptionMotor,
  kMiOptionJtagLoad,  // "Charger"
  // the legacy system items
  kMiLanguageFrench,
  kMiLanguageEnglish,
  kMiLanguageGerman,
  kMiLanguageSpanish,
  kMiLanguageItalian,
  kMiLanguageSwedish,
  kMiScreenOffSwitch,
  kMiScreenOffMinutes,
  kMiVersion,
  kMiClockDay,
  kMiClockMonth,
  kMiClockYear,
  kMiClockHour,
  kMiClockMinute,
  kMiClockValidate,
  kMiDateFormat,
  kMiNetworkAddressLine,
  kMiKeyClick,
  kMiPageChangeHint,
  // the legacy recording page
  kMiRecordStart,
  kMiRecordAfterEnd,
  kMiRecordAfterEndSetup,
  kMiRecordNoSaving,
  kMiRecordMemory,
  kMiRecordFile,
  kMiRecordClockSource,
  kMiRecordPeriodValue,
  kMiRecordPeriodUnit,
  kMiRecordBlocks,
  kMiRecordResetBlocks,
  kMiRecordTriggerDirect,
  kMiRecordTriggerSource,
  kMiRecordTriggerManual,
  kMiRecordPreTrigger,
  kMiRecordTriggerInhibit,
  kMiRecordRestart,
  kMiRecordSampleUnit,
  kMiRecordSaveFile,
  kMiRecordPlotAfter,
  kMiRecordMaximum,
  kMiRecordSampleLimit,
  kMiRecordPreTriggerCount,
  kMiRecordExtraChannelsOn,
  kMiRecordExtraChannel,
  kMiRecordFileName,
  kMiRecordFolder,
  kMiRecordSaveMathFile,
  kMiRecordMathFileName,
  kMiRecordCopyMathFile,
  kMiRecordTriggerInput,
  kMiRecordTriggerThreshold,
  kMiRecordTriggerEdge,
  kMiRecordTriggerLevel,
  kMiRecordTriggerType,
  kMiRecordStorageLine,
  kMiRecordPeriodLine,
  kMiRecordBlocksLine,
  kMiRecordRealTimeLine,
  // the logic channel page and the logic pattern keys of a condition
  kMiLogicChannelNumber,
  kMiLogicName,  // the page places a copy aimed at the shown channel's name
  kMiLogicChannelLine,
  kMiLogicColourBlue,
  kMiLogicColourGreen,
  kMiLogicColourRed,
  kMiLogicOnOff,
  kMiLogicCount,
  kMiLogicHeight,
  kMiLogicPosition,
  kMiLogicSettingsLine,
  kMiLogicPatternLow,
  kMiLogicPatternHigh,
  kMiLogicPatternAny,
  kMiLogicCombination,  // the keys place a copy aimed at the condition's combination byte
  kMiLogicTypeEdge,
  kMiLogicPatternUp,
  kMiLogicPatternDown,
  kMiLogicPatternLine,
  // the setup files and the configuration level
  kMiSetupReset,     // "Reset" "Configuration"
  kMiSetupSave,      // "Sauver" "sur disque"
  kMiSetupFileKind,  // "Fichier" "binaire" / "texte"
  kMiSetupRecover,   // "Récupérer" "sur disque"
  kMiBenchNormal,    // the three bench radios (labels " ")
  kMiBenchMode1,
  kMiBenchMode2,
  kMiSetupFileNumber,  // "Numéro fichier"
  kMiSetupLoad,        // "Charger"
  kMiSetupFileName,    // "Sauve", the 144-character name
  kMiSetupDelete,      // "Effacer"
  kMiPrintStop,        // "Arrêt" of the configuration print-out
  // the network settings: DHCP, the address, mask and gateway bytes
  kMiNetDhcp,
  kMiNetAddressFirst,
  kMiNetAddressLast = kMiNetAddressFirst + 11,
  kMiNetLoad,
  // the network analysis pages
  kMiNetOscilloscope,
  kMiNetHarmonic,
  kMiNetParameters,  // "Affichage" "paramètres"
  kMiNetFresnel,     // "Diagramme" "de Fresnel"
  kMiNetEnergyReset,
  kMiNetColour,
  kMiNetScreenCopy,
  kMiNetDisplayFirst,  // the four display-mode radios
  kMiNetDisplayLast = kMiNetDisplayFirst + 3,
  kMiNetParameterCount,
  kMiNetReset,
  kMiNetQuantity,  // "Tension" ..
  kMiNetForm,      // "rms" ..
  kMiNetPower,     // "P" ..
  kMiNetPhase,     // "U1" ..
  kMiNetChannel,   // "Voie "
  kMiNetShown,     // "Affichage " "Off"
  kMiNetParameterColour,
  kMiNetRange,
  kMiNetMinimum,
  kMiNetMaximum,
  kMiNetInit,
  kMiNetRatio,         // "Rapport"
  kMiNetPrimary,       // "Primaire"
  kMiNetSecondary,     // "Secondaire"
  kMiNetPerThousand,   // "/1000"
  kMiNetSensorOutput,  // " mV" / " mA"
  kMiNetClamp,         // "Pince"
  // the legacy channel page
  kMiChanViewSelector,  // "Voies"
  kMiChanKey,           // the channel keys
  kMiChanFunctionValid,
  kMiChanChoice,  // the 30-channel choice
  kMiChanCalibration,
  kMiChanInputType,
  kMiChanThermocouple,
  kMiChanCompensated,
  kMiChanTemperatureUnit,
  kMiChanDirect,
  kMiChanRms,
  kMiChanThreshold,
  kMiChanShunt,
  kMiChanShuntOff,
  kMiChanResistance,
  kMiChanScaleNone,
  kMiChanScaleUnit,
  kMiChanScaleCalculation,
  kMiChanCalculationType,
  kMiChanNumberFormat,
  kMiChanUnitText,  // the page places a copy aimed at the channel's unit
  kMiChanNameText,  // the page places a copy aimed at the channel's name
  kMiChanSensor010,
  kMiChanSensor420,
  kMiChanRpm,
  kMiChanCopyTarget,
  kMiChanCopy,
  kMiChanUp,
  kMiChanDown,
  kMiChanZeroReset,
  kMiChanRange,
  kMiChanPosition,
  kMiChanPositionMax,
  kMiChanPositionCentre,
  kMiChanPositionMin,
  kMiChanZeroLimit,
  kMiChanThresholdS1,
  kMiChanThresholdS2,
  kMiChanDrawS1,
  kMiChanDrawS2,
  kMiChanZero,
  kMiChanPixel,
  kMiChanHeight,
  // the record view
  kMiViewClock,
  kMiViewOtherChannels,
  kMiViewCursorMode,
  kMiViewCursorChoice,  // "Curseur" "1"
  kMiViewScroll,
  kMiViewChannel,
  kMiViewZoomIn,
  kMiViewZoomOut,
  kMiViewZoomCursors,
  kMiViewFullPage,
  // the legacy paper page, its grid page and the time-base item
  kMiPaperMode,
  kMiPaperSpeedLine,
  kMiPaperSpeedValueSlow,  // the speeds of one unit below index 10
  kMiPaperSpeedValueFast,  // the mm/s speeds
  kMiPaperSpeedUnit,
  kMiPaperPrintPeriod,  // "Vitesse " of the numeric chart
  kMiPaperClock,        // "Interne" / "Externe"
  kMiPaperPulses,       // "Impulsion" "/mm"
  kMiPaperXy,
  kMiPaperFt,
  kMiPaperXyFormat,
  kMiPaperButton,  // "Papier"
  kMiPaperGridNone,
  kMiPaperGrid5,
  kMiPaperGrid10,
  kMiPaperGridDiv,
  kMiPaperLineWidth,  // "Fin" / "Large"
  kMiTimeBase,        // "Base de temps"
  // the acquisition page's information lines
  kMiInfoSaveLine,
  kMiInfoPlotEndLine,
  kMiInfoAfterEndLine,
  // the run-menu pages' further items
  kMiRunFt,
  kMiRunReset,
  kMiRunXChannel,  // "VoieX"
  kMiRunYChannel,  // "VoieY"
  kMiRunTraceOn,   // "Tracé" "Oui"
  kMiRunCustomGrid,
  kMiRunLoadFile,  // "Charger" "fichier"
  kMiRunBlock,
  kMiOptionBoundKind,  // "Borne" "Simple" / "Double"
  // the function channel items
  kMiFuncSourceA,
  kMiFuncSourceB,
  kMiFuncOperator,
  kMiFuncKind,
  kMiFuncCalculation,
  // the chart annotation and diagram items (no page places them)
  kMiAnnotNumbers,
  kMiAnnotNames,
  kMiAnnotBound,
  kMiAnnotClock,
  kMiAnnotType,
  kMiAnnotTitleText,
  kMiAnnotMarkerText,
  kMiAnnotWrite,
  kMiAnnotPicturePlot,
  kMiAnnotPictureLine,
  kMiAnnotPictureName,
  kMiDiagramCount,
  kMiDiagramHeight,
  kMiDiagramStart,
  kMiDiagramChange,
  kMiDiagramSeparateLogic,
  // the legacy recording page's lines and the supplementary channels' page
  kMiRecordStartLine,
  kMiRecordStopLine,
  kMiRecordTriggerLine,
  kMiRecordExtraChannelsPage,
  // the measurement list ("Calcul math.")
  kMiMeasureNumber,        // "N° param"
  kMiMeasureChannel,       // "Voie", its choice text rewritten
  kMiMeasureFunction,      // "Fonction"
  kMiMeasureFunctionType,  // "Type de fonction"
  kMiMeasureAdd,           // "Ajouter"
  kMiMeasureRemove,        // "Enlever"
  // the diagram items no page places
  kMiDiagramValidate,
  kMiDiagram,
  kMiDiagramChannel,
  kMiDiagramChannelPosition,  // "Position des" "voies"
  kMiDiagramUp,
  kMiDiagramDown,
  kMiRunDiagramsTwin,  // "Modification" "Diagrammes", leaving the record view
  // the configuration menu's service items
  kMiConfigOffsetCalibration,  // "Etalonnage" "décalage"
  kMiConfigFactoryRecovery,    // "Récupération" "coefficients usine"
  kMiConfigSummary,            // "Configuration"
  kMiConfigSummaryValidate,    // "Valider"
  kMiConfigPrintCaption,       // "Impression" "configuration"
  kMiConfigSetupName,          // "Nom" "configuration"
  // the record copy, the system menu keys and the run pages' returns
  kMiRecordCopy,  // "Copier"
  kMiMenuMain,
  kMiMenuModePage,
  kMiMenuChannels,
  kMiMenuLogicChannels,
  kMiMenuAdjustment,
  kMiMenuAdjustmentMode,
  kMiMenuElectricalAdjustment,
  kMiMenuOptions,
  kMiMenuPrintPage,
  kMiMenuPowerOff,  // "Arrêt" "enregistreur"
  kMiRunLeave,      // "Retour" "Trace": back to the trace screen
  kMiRunBack,       // "Retour": back to the run menu
  kMiChanViewNext,  // "Voies" "suivantes"
  kMiRunScreenCopyIcon,
  kMiOptionNoNumeric,  // "Sans" "Affichage"
  kMiKeyboardLockKey,
  // values no page places: the backlight, the network analysis, the channels
  kMiBacklightLevel,
  kMiNetHarmonicRank,
  kMiNetFrequency,
  kMiBargraphInverted,
  kMiChanFilter,
  kMiNetHarmonicsShown,
  kMiNetScopeShown,
  kMiNetFresnelShown,
  kMiNetParametersShown,
  kMiNetHarmonicsFile,
  kMiRecordTextFiles,
  kMiRecordVolume,
  kMiXyTrace,
  kMiPaperXyOutput,
  kMiSaveOnRunKey,
  kMiViewScrollStep,
  kMiChanRtdWiring,
  kMiNetHarmonicSource,
  kMiNetDelta,
  kMiNetType,
  kMiGraphType,
  kMiPictureFileName,
  kMiPictureFolder,
  kMiRingFileStem,
  kMiChanFilterCutoff,
  kMiChanSpan,
  kMiChanRangeChoice,
  kMiClockHourFormat,
  kMiValidChannelKey,
  kMiXyChannelKey,
  kMiNetShownKey,
  kMiNetChannelKey,
  kMiChanDisplayMin,
  kMiChanDisplayMax,
  // the legacy screens' drawings as panel lines
  kMiDrawChannelValues,
  kMiDrawAcquisitionInfo,
  kMiDrawRecordInfo,
  kMiDrawModeClock,
  kMiDrawAdjustmentStatus,
  kMiDrawAdjustmentPage,
  kMiDrawLogicLanes,
  kMiDrawTextEntry,
  kMiDrawTimeBase,
  kMiDrawXyScale,
  kMiDrawXyValues,
  kMiDrawModeBanner,
  kMenuRecordCount
};

// The records, one table; builders compare slot contents with a record's
// address.
extern const MenuItem MenuRecords[kMenuRecordCount];
inline const MenuItem* MenuRecord(MenuRecordId id) { return &MenuRecords[id]; }
