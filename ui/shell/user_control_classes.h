// The catalogue of the user interface: its 94 user-control classes, the page
// ids of ShowPage, the window ids of OpenWindow and OpenMessageWindow, and the
// window timers of MainWindow. Code names a page, a window or a timer by its
// constant here, never by its number; scripts/generate_layouts.py reads the
// class list below.
//
// The classes, in registration order: X(ClassName, kind, layout id). Kind:
// Page (shown by ShowPage), Window (a popup of OpenWindow or
// OpenMessageWindow) or Control (embedded in other layouts). Each class's
// file defines its factory New<ClassName>().
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plat::xaml {
// The factories declared below only return a pointer to it, so a forward declaration is enough
// here. A file that expands QAR_USER_CONTROL_FACTORY needs the full type, because its new object
// is converted to this base.
class UserControl;
}

// clang-format off
#define QAR_USER_CONTROL_CLASSES(X) \
  X(Wnd_ValidationVoieSingleAndFunction10Channels, Window, 187) \
  X(Wnd_ValidationVoieSingle10Channels, Window, 185) \
  X(Wnd_ValidationVoieMultiple10Channels, Window, 183) \
  X(Wnd_ValidationVoieCustom10Channels, Window, 181) \
  X(Wnd_AcquisitionVoie10Channelsxaml, Window, 127) \
  X(BargraphDMM10Channels, Control, 103) \
  X(Wnd_SamplingPeriod, Window, 165) \
  X(Wnd_Modbus, Window, 151) \
  X(Wnd_VNC, Window, 193) \
  X(Wnd_VoiesSpeciales, Window, 194) \
  X(Wnd_ValidationVoieSingleAndFunction, Window, 186) \
  X(Wnd_SelectPositionVoie, Window, 166) \
  X(Wnd_ValidationVoieCustom, Window, 180) \
  X(BargraphDMM_FT, Control, 104) \
  X(Page_DMM810_6channels, Page, 111) \
  X(Page_DMM810, Page, 110) \
  X(BargraphDMM, Control, 102) \
  X(Wnd_ValidationVoieSingle, Window, 184) \
  X(Wnd_ValidationVoieMultiple, Window, 182) \
  X(Wnd_AcquisitionVoie, Window, 126) \
  X(Wnd_Lumin, Window, 150) \
  X(Wnd_SSID, Window, 169) \
  X(Page_Damier, Page, 109) \
  X(Wnd_VitesseTexte, Window, 192) \
  X(Wnd_VitesseReticule, Window, 191) \
  X(Wnd_VitessePapier, Window, 190) \
  X(Wnd_Version, Window, 189) \
  X(Wnd_Verrouillage, Window, 188) \
  X(Wnd_ValidationVoie, Window, 179) \
  X(Wnd_TypeEntree, Window, 178) \
  X(Wnd_Transfo, Window, 177) \
  X(Wnd_TraceMemoire, Window, 176) \
  X(Wnd_Time, Window, 175) \
  X(Wnd_Couleur, Window, 174) \
  X(Wnd_Texte, Window, 173) \
  X(Wnd_Suppl, Window, 172) \
  X(Wnd_Stop, Window, 171) \
  X(Wnd_Start, Window, 170) \
  X(Wnd_SeuilAlarme, Window, 168) \
  X(Wnd_Seuil, Window, 167) \
  X(Wnd_Reglage, Window, 164) \
  X(Wnd_PT100, Window, 163) \
  X(Wnd_Fichier, Window, 162) \
  X(Wnd_Attention, Window, 161) \
  X(Wnd_PositionVoie, Window, 160) \
  X(Wnd_Play, Window, 159) \
  X(Wnd_Periode, Window, 158) \
  X(Wnd_Pente, Window, 157) \
  X(Wnd_ParamEPA, Window, 156) \
  X(Wnd_Papier, Window, 155) \
  X(Wnd_Option, Window, 154) \
  X(Wnd_Num, Window, 153) \
  X(Wnd_Network, Window, 152) \
  X(Wnd_Langue, Window, 149) \
  X(Wnd_Info, Window, 148) \
  X(Wnd_FormatNombre, Window, 147) \
  X(Wnd_FonctionVoies, Window, 146) \
  X(Wnd_Fonction, Window, 145) \
  X(Wnd_Filtre, Window, 144) \
  X(Wnd_FctMath, Window, 143) \
  X(Wnd_Etalonnage, Window, 142) \
  X(Wnd_Erreur, Window, 141) \
  X(Wnd_Diagramme, Window, 140) \
  X(Wnd_CouleurEPA, Window, 139) \
  X(Wnd_CopieVoie, Window, 138) \
  X(Wnd_ConfEcranEPA, Window, 137) \
  X(Wnd_ConfEcran, Window, 136) \
  X(Wnd_ChoixVoie, Window, 135) \
  X(Wnd_ChoixParam, Window, 134) \
  X(Wnd_Capteur, Window, 133) \
  X(Wnd_Calibre, Window, 132) \
  X(Wnd_Calcul, Window, 131) \
  X(Wnd_BlocFichier, Window, 130) \
  X(Wnd_Alarme, Window, 129) \
  X(Wnd_Ajustage, Window, 128) \
  X(Wnd_Abort, Window, 125) \
  X(Page_XY, Page, 124) \
  X(Page_VoieLogique, Page, 123) \
  X(Page_VoieAnalogique, Page, 122) \
  X(Page_Voie, Page, 121) \
  X(Page_VisualisationEPA, Page, 120) \
  X(Page_TriggerEPA, Page, 119) \
  X(Page_Trigger, Page, 118) \
  X(Page_Home, Page, 117) \
  X(Page_Ft, Page, 116) \
  X(Page_DMM, Page, 115) \
  X(Page_Config, Page, 114) \
  X(Page_Garde, Page, 113) \
  X(Page_Fonction, Page, 112) \
  X(Page_AnalyseReseau, Page, 108) \
  X(Page_Ajustage, Page, 107) \
  X(Status, Control, 106) \
  X(BargraphEPA, Control, 105) \
  X(Bargraph, Control, 101)

// clang-format on

// The page ids of ShowPage: X(constant, id, class). Page 8 is a popup; 17 is
// the time-domain page in its second mode.
// clang-format off
#define QAR_PAGE_IDS(X) \
  X(kPageGarde, 1, Page_Garde) \
  X(kPageHome, 2, Page_Home) \
  X(kPageConfig, 3, Page_Config) \
  X(kPageTrigger, 4, Page_Trigger) \
  X(kPageVoieLogique, 5, Page_VoieLogique) \
  X(kPageVoie, 6, Page_Voie) \
  X(kPageFonction, 7, Page_Fonction) \
  X(kPageValidationVoie, 8, Wnd_ValidationVoie) \
  X(kPageXY, 9, Page_XY) \
  X(kPageFt, 10, Page_Ft) \
  X(kPageDMM810, 11, Page_DMM810) \
  X(kPageAjustage, 12, Page_Ajustage) \
  X(kPageVisualisationEPA, 13, Page_VisualisationEPA) \
  X(kPageVoieAnalogique, 14, Page_VoieAnalogique) \
  X(kPageTriggerEPA, 15, Page_TriggerEPA) \
  X(kPageAnalyseReseau, 16, Page_AnalyseReseau) \
  X(kPageFtSecondMode, 17, Page_Ft) \
  X(kPageDamier, 18, Page_Damier)
// clang-format on

// The window ids of OpenWindow and OpenMessageWindow: X(constant, id, class).
// 31 and 57 open nothing; 25 is the channel-choice window as the XY page
// opens it.
// clang-format off
#define QAR_WINDOW_IDS(X) \
  X(kWndValidationVoie, 1, Wnd_ValidationVoie) \
  X(kWndLangue, 2, Wnd_Langue) \
  X(kWndTime, 3, Wnd_Time) \
  X(kWndOption, 4, Wnd_Option) \
  X(kWndSuppl, 5, Wnd_Suppl) \
  X(kWndAjustage, 6, Wnd_Ajustage) \
  X(kWndAttention, 7, Wnd_Attention) \
  X(kWndVersion, 8, Wnd_Version) \
  X(kWndNetwork, 9, Wnd_Network) \
  X(kWndNum, 10, Wnd_Num) \
  X(kWndFichier, 11, Wnd_Fichier) \
  X(kWndAlarme, 12, Wnd_Alarme) \
  X(kWndChoixVoie, 13, Wnd_ChoixVoie) \
  X(kWndChoixParam, 14, Wnd_ChoixParam) \
  X(kWndCouleur, 15, Wnd_Couleur) \
  X(kWndErreur, 16, Wnd_Erreur) \
  X(kWndInfo, 17, Wnd_Info) \
  X(kWndTexte, 18, Wnd_Texte) \
  X(kWndSeuilAlarme, 19, Wnd_SeuilAlarme) \
  X(kWndPT100, 20, Wnd_PT100) \
  X(kWndTypeEntree, 21, Wnd_TypeEntree) \
  X(kWndFiltre, 22, Wnd_Filtre) \
  X(kWndFonction, 23, Wnd_Fonction) \
  X(kWndFormatNombre, 24, Wnd_FormatNombre) \
  X(kWndValidationVoieXY, 25, Wnd_ValidationVoie) \
  X(kWndReglage, 26, Wnd_Reglage) \
  X(kWndCapteur, 27, Wnd_Capteur) \
  X(kWndPositionVoie, 28, Wnd_PositionVoie) \
  X(kWndCopieVoie, 29, Wnd_CopieVoie) \
  X(kWndFonctionVoies, 30, Wnd_FonctionVoies) \
  X(kWndEtalonnage, 32, Wnd_Etalonnage) \
  X(kWndConfEcran, 33, Wnd_ConfEcran) \
  X(kWndTraceMemoire, 34, Wnd_TraceMemoire) \
  X(kWndDiagramme, 35, Wnd_Diagramme) \
  X(kWndVitesseReticule, 36, Wnd_VitesseReticule) \
  X(kWndCalcul, 37, Wnd_Calcul) \
  X(kWndCalibre, 38, Wnd_Calibre) \
  X(kWndBlocFichier, 39, Wnd_BlocFichier) \
  X(kWndFctMath, 40, Wnd_FctMath) \
  X(kWndConfEcranEPA, 41, Wnd_ConfEcranEPA) \
  X(kWndPeriode, 42, Wnd_Periode) \
  X(kWndStart, 43, Wnd_Start) \
  X(kWndPente, 44, Wnd_Pente) \
  X(kWndSeuil, 45, Wnd_Seuil) \
  X(kWndVitessePapier, 46, Wnd_VitessePapier) \
  X(kWndVitesseTexte, 47, Wnd_VitesseTexte) \
  X(kWndPapier, 48, Wnd_Papier) \
  X(kWndStop, 49, Wnd_Stop) \
  X(kWndAbort, 50, Wnd_Abort) \
  X(kWndCouleurEPA, 51, Wnd_CouleurEPA) \
  X(kWndTransfo, 52, Wnd_Transfo) \
  X(kWndParamEPA, 53, Wnd_ParamEPA) \
  X(kWndVerrouillage, 54, Wnd_Verrouillage) \
  X(kWndPlay, 55, Wnd_Play) \
  X(kWndSSID, 56, Wnd_SSID) \
  X(kWndLumin, 58, Wnd_Lumin) \
  X(kWndAcquisitionVoie, 59, Wnd_AcquisitionVoie) \
  X(kWndValidationVoieMultiple, 60, Wnd_ValidationVoieMultiple) \
  X(kWndValidationVoieSingle, 61, Wnd_ValidationVoieSingle) \
  X(kWndValidationVoieCustom, 62, Wnd_ValidationVoieCustom) \
  X(kWndSelectPositionVoie, 63, Wnd_SelectPositionVoie) \
  X(kWndValidationVoieSingleAndFunction, 64, Wnd_ValidationVoieSingleAndFunction) \
  X(kWndVoiesSpeciales, 65, Wnd_VoiesSpeciales) \
  X(kWndVNC, 66, Wnd_VNC) \
  X(kWndModbus, 67, Wnd_Modbus) \
  X(kWndSamplingPeriod, 68, Wnd_SamplingPeriod) \
  X(kWndAcquisitionVoie10Channels, 69, Wnd_AcquisitionVoie10Channelsxaml) \
  X(kWndValidationVoieMultiple10Channels, 70, Wnd_ValidationVoieMultiple10Channels) \
  X(kWndValidationVoieSingleAndFunction10Channels, 71, Wnd_ValidationVoieSingleAndFunction10Channels) \
  X(kWndValidationVoieCustom10Channels, 72, Wnd_ValidationVoieCustom10Channels)
// clang-format on

// The window timers of MainWindow: X(constant, id, what it drives).
// clang-format off
#define QAR_WINDOW_TIMER_IDS(X) \
  X(kTimerStatus, 2, "the status bar's refresh") \
  X(kTimerBargraph, 3, "the bargraph's bars and values") \
  X(kTimerConfigClock, 4, "the configuration page's clock") \
  X(kTimerReglageBattery, 5, "the battery text of the settings window") \
  X(kTimerEtalonnage, 6, "the calibration window") \
  X(kTimerDmmRefresh, 7, "the multimeter page's refresh") \
  X(kTimerXyRefresh, 8, "the XY page's traces") \
  X(kTimerCover, 9, "the end of the cover page") \
  X(kTimerTraceRefresh, 10, "the time-domain page's chart") \
  X(kTimerVoieAnalogiqueRefresh, 11, "the single-channel page's value caption") \
  X(kTimerProgress, 12, "the progress window's bar") \
  X(kTimerEpaWaveform, 13, "the power-analysis waveforms and phasors") \
  X(kTimerEpaValues, 14, "the power-analysis value panel") \
  X(kTimerLockCountdown, 16, "the lock screen's countdown") \
  X(kTimerPopupFadeOut, 17, "the popup stack's closing fade") \
  X(kTimerPopupFadeIn, 18, "the popup stack's opening fade") \
  X(kTimerDamier, 19, "the checkerboard page's count") \
  X(kTimerWifiList, 21, "the wifi list of the network-name window") \
  X(kTimerAttentionCountdown, 23, "the attention question's countdown") \
  X(kTimerBargraph10Channels, 25, "the 10-input bargraph's bars and values") \
  X(kTimerTimeWindow, 26, "the clock copy of the date-and-time window")
// clang-format on

#define QAR_DECLARE_ID(name, id, what) inline constexpr uint32_t name = id;
// With this macro X(kPageXY, 9, Page_XY) becomes a uint32_t constant kPageXY equal to 9, and the
// third argument is dropped. A constant name used twice across the three lists fails to compile,
// but a number used twice does not, which is why the assertions further down exist. The three
// families share one plain integer type: kPageXY, kWndNetwork and kTimerCover are all 9, so the
// compiler accepts a page id where a window id is wanted.
QAR_PAGE_IDS(QAR_DECLARE_ID)
QAR_WINDOW_IDS(QAR_DECLARE_ID)
QAR_WINDOW_TIMER_IDS(QAR_DECLARE_ID)
#undef QAR_DECLARE_ID

// An id and the class it shows.
struct CatalogueId {
  // Unique only within its own table: 1 gives Page_Garde in kPageIds and Wnd_ValidationVoie in
  // kWindowIds, so an id must be looked up in the table it belongs to.
  uint32_t id;
  // In the two tables below this is a string literal made from the list, so it lives as long as
  // the program and must not be freed.
  const char* class_name;
};
// X(kWndNum, 10, Wnd_Num) yields {10, "Wnd_Num"}. Since the class becomes mere text, a misspelt
// one still compiles at this point; IdsShowKind rejects it later, when the text matches no entry
// of the class list.
#define QAR_CATALOGUE_ID(name, id, cls) {id, #cls},
// The array takes its length and order from the list, so a new page id needs one new line in
// QAR_PAGE_IDS and nothing here.
inline constexpr CatalogueId kPageIds[] = {QAR_PAGE_IDS(QAR_CATALOGUE_ID)};
// Ids that open nothing have no entry, so the table holds 70 entries although its ids run up to
// 72. A class may appear under two ids, as Wnd_ValidationVoie does under 1 and 25.
inline constexpr CatalogueId kWindowIds[] = {QAR_WINDOW_IDS(QAR_CATALOGUE_ID)};
#undef QAR_CATALOGUE_ID

// The class an id of the table shows, or null.
template <size_t N>
constexpr const char* CatalogueClassOf(const CatalogueId (&table)[N], uint32_t id) {
  // The table is searched by id and never indexed with it, because ids start at 1 and have gaps:
  // window id 32 sits at index 30.
  for (const CatalogueId& e : table)
    if (e.id == id) return e.class_name;
  // Reached for 0, for a gap such as window 31 and for ids past the last one, so a caller has to
  // test the result before using it as text.
  return nullptr;
}

namespace user_control_catalogue {

// One class as the compile-time checks see it. The fields are string_view because == then compares
// characters, also in a constant expression, while == on two const char* would compare addresses.
struct ClassKind {
  std::string_view name;
  // The text "Page", "Window" or "Control", exactly as the class list spells it; the comparison is
  // case-sensitive.
  std::string_view kind;
};
// X(Status, Control, 106) gives {"Status", "Control"}. The kind is kept as text because this
// header does not include the one that declares the enum UserControlKind.
#define QAR_CLASS_KIND(name, kind, layout) {#name, #kind},
// Holds classes without an id too: Page_DMM is listed here, yet no page id shows it. The
// assertions check that ids lead to classes, not that each class has an id.
inline constexpr ClassKind kClassKinds[] = {QAR_USER_CONTROL_CLASSES(QAR_CLASS_KIND)};
#undef QAR_CLASS_KIND

// Tells whether the class list has this name with this kind. An unknown name and a known name of
// another kind both give false, so a failed assertion can mean either.
constexpr bool IsClassOfKind(std::string_view name, std::string_view kind) {
  // The first entry with the name settles the answer, and the search does not go on to a later
  // one.
  for (const ClassKind& c : kClassKinds)
    if (c.name == name) return c.kind == kind;
  return false;
}

// Every page id shows a page class (kPageValidationVoie: a window), every window id a
// window class, and no id is listed twice.
template <size_t N>
constexpr bool IdsShowKind(const CatalogueId (&table)[N], std::string_view kind, uint32_t popup_page) {
  // One pass does both checks: the class of entry i must have the right kind, and its id must
  // differ from those of the entries before it.
  for (size_t i = 0; i < N; i++) {
    // The entry whose id equals popup_page must be a window, not merely may be one. With
    // popup_page 8, Wnd_ValidationVoie passes, and a Page class under id 8 would fail. A class of
    // kind Control fails in either table.
    if (!IsClassOfKind(table[i].class_name, table[i].id == popup_page ? "Window" : kind)) return false;
    // Comparing with earlier entries alone is enough, since each pair is met once, when the later
    // of the two is entry i.
    for (size_t j = 0; j < i; j++)
      if (table[j].id == table[i].id) return false;
  }
  // Only ids have to be unique; Page_Ft under both 10 and 17 passes.
  return true;
}
// A wrong entry in QAR_PAGE_IDS stops the build of every file that includes this header, rather
// than showing up when the page is opened.
static_assert(IdsShowKind(kPageIds, "Page", kPageValidationVoie));
// With kind "Window" both outcomes of the choice in IdsShowKind ask for a window, so the last
// argument has no effect here; 0 is not a window id in any case.
static_assert(IdsShowKind(kWindowIds, "Window", 0));

// Timers have no class, so their ids go into a bare array and are checked for repeats alone.
constexpr uint32_t kTimerIds[] = {
#define QAR_TIMER_ID(name, id, what) id,
    QAR_WINDOW_TIMER_IDS(QAR_TIMER_ID)
#undef QAR_TIMER_ID
};
// True when no two of the first n ids are equal; with n of 0 or 1 there is no pair to compare and
// the result is true.
constexpr bool Distinct(const uint32_t* ids, size_t n) {
  for (size_t i = 0; i < n; i++)
    for (size_t j = 0; j < i; j++)
      if (ids[i] == ids[j]) return false;
  return true;
}
// Two owners with one id would share one slot in window_timers.cpp: the second start would replace
// the callback of the first, and a stop by either would end the timer for both. A new id must also
// stay below the 64 slots there, which this assertion does not test.
static_assert(Distinct(kTimerIds, std::size(kTimerIds)));

}  // namespace user_control_catalogue

// For Wnd_Num this declares NewWnd_Num() in the global namespace, so the matching
// QAR_USER_CONTROL_FACTORY must also be used outside any namespace.
#define QAR_DECLARE_USER_CONTROL_FACTORY(name, kind, layout) plat::xaml::UserControl* New##name();
// The registry takes the address of each of these functions, so a class added to the list without
// its factory compiles but fails to link.
QAR_USER_CONTROL_CLASSES(QAR_DECLARE_USER_CONTROL_FACTORY)
#undef QAR_DECLARE_USER_CONTROL_FACTORY

// Defines the factory of a class (in the class's own file).
#define QAR_USER_CONTROL_FACTORY(name) \
  plat::xaml::UserControl* New##name() { return new name; }
