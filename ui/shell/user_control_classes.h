// The 94 user-control classes of the user interface, in registration order:
// X(ClassName, kind, layout id). Kind: Page (shown by ShowPage), Window (a
// popup of OpenWindow or OpenMessageWindow) or Control (embedded in other
// layouts). Each class's file defines its factory New<ClassName>().
#pragma once

namespace plat::xaml {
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

#define QAR_DECLARE_USER_CONTROL_FACTORY(name, kind, layout) plat::xaml::UserControl* New##name();
QAR_USER_CONTROL_CLASSES(QAR_DECLARE_USER_CONTROL_FACTORY)
#undef QAR_DECLARE_USER_CONTROL_FACTORY

// Defines the factory of a class (in the class's own file).
#define QAR_USER_CONTROL_FACTORY(name) \
  plat::xaml::UserControl* New##name() { return new name; }
