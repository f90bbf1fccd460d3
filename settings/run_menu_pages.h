// The legacy run-menu pages of the live trace (the display menu, the screen
// menu, the display trigger submenu, the graphic options, the colour and grid
// pages), their item handlers, the numeric display items, and the chart
// annotation and diagram items that no page places. Their records are
// MenuRecords' kMiRun*, kMiTrigger*, kMiOption*, kMiColour*, kMiAnnot* and
// kMiDiagram* entries (settings/menu_items.h).
#pragma once
#include <cstdint>

// The pending run action of the legacy run menus: 5 the display menu, 8 the
// display trigger submenu (0 none).
extern uint8_t PendingRunAction;
constexpr uint8_t kRunActionDisplay = 5;
constexpr uint8_t kRunActionTrigger = 8;
// The numeric display: 0 none, 1 numeric values in the chart window, 2 in
// their own window.
extern uint8_t NumericDisplayMode;

// The run-menu callbacks: the menu values and the trace refreshed; the time
// base and the trigger settings applied.
void RefreshAfterMenuChange();
void SetTimeBaseFromMenu();

struct RunMenuPageValues {
  uint8_t XChannel, YChannel;  // "VoieX", "VoieY"
  uint8_t TraceOn;             // "Tracé" "Oui"
  // The diagrams: the count (1.. fitted inputs + 40 with the function
  // channels on), the height and the start in millimetres.
  uint8_t DiagramCount;
  int16_t DiagramHeight;
  int16_t DiagramStart;
  uint8_t FormerGraphType;  // the graph type + 1 the diagrams' twin item kept
  uint16_t StatusPositionWord;
  // The function channel items: sources, operator, kind, calculation.
  uint8_t SourceA, SourceB, Operator, Kind, Calculation;
  // The two lines of the picture file (the CustomDraw items).
  char PictureLine[2][64];
  uint32_t ChartRedraws;  // the chart drawn again by an item
};
extern RunMenuPageValues RunMenuPage;
// The diagram height limit of the chart, millimetres.
constexpr int16_t kDiagramChartHeightMm = 200;
constexpr int16_t kDiagramHeightMin = 5;

// The run menu of the pending action: the display menu (5), the display
// trigger submenu (8), else the screen menu.
void SelectRunMenu();
// "Option" "graphique": "Retour", "Borne", the numeric display radios (not
// in a stopped record view; "fenêtre" only with the numeric display on),
// "Horloge" in the record view, "Calcul math." outside network analysis.
void OpenGraphicOptionsPage();
// "Couleur": "Retour", "Fond", "Réticule", "Curseur".
void OpenColourPage();
// "Réticule perso": "Retour", "Fond", "Réticule", the point style.
void OpenCustomGridPage();
// The numeric display items: the byte toggled, the mode derived, the page
// and the chart drawn again.
void ToggleNumericDisplay(uint8_t new_window);
// "Sans": no numeric display, the page and the chart drawn again likewise.
void ClearNumericDisplay();
// "Calcul math.": the measurement list page: "Retour", "N° param", "Voie"
// (its choice text from the selected entry), "Fonction", "Type de fonction",
// "Ajouter", "Enlever".
void OpenMeasurementListPage();
// The twin of "Modification" "Diagrammes" that no builder names.
void ModifyDiagramsAndLeaveRecordView();
// The converter test loop that nothing calls: rounds of 1.0 and 2.0 on the
// display range of channel 0, counting the readings out of their window
// (rounds 0: for ever). Its texts end in Texts.
struct ConverterTestState {
  uint32_t Conversions;
  uint32_t Errors;
  char Texts[3][24];
};
extern ConverterTestState ConverterTest;
void RunConverterTest(uint32_t rounds);

// The items' handlers (records in MenuRecords).
void OnRunXyItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunFtItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunNumericItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunResetItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunTriggerItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunAutoSetItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunDiagramsItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunChannelXyItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunPointStyleItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunTraceOnItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunCustomGridItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunColourItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunBoundItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunGraphOptionsItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunLoadFileItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunBlockItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunScreenItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunScreenCopyItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnRunBackItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnMeasurementListItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnTriggerInputItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnTriggerLevelItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnTriggerEdgeItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnNumericDisplayItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnNewWindowItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnFunctionSourceItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnFunctionOperatorItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnFunctionKindItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnAnnotationTextItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnAnnotationWriteItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnPicturePlotItem(uintptr_t item, uint32_t index, uint32_t index4);
void DrawPictureFileLine(uintptr_t item, uint32_t index, uint32_t index4);
void OnDiagramCountItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnDiagramHeightItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnDiagramEmptyItem(uintptr_t item, uint32_t index, uint32_t index4);

void ResetRunMenuPagesState();
