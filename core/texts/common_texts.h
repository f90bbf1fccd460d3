// Texts of the channel vocabulary, display groups, value and measurement
// texts (core/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

// List rows put their entries one after another, six strings each, with the languages in the same
// order inside each entry. TxtStartModeNames has 4 entries, so 24 strings: counting from 0,
// English "Waiting " is entry 2, at 2 * 6 + 1 = 13. No enum here names the entries, so their order
// is the only link to a number that selects one. In TxtNoYes "no" is entry 0 and "yes" entry 1,
// which fits a false/true index. The trailing space in "Trigger " and "Waiting " is part of the
// text; "Manual" and "Automatic" have none.
#define QAR_TEXTS_COMMON(X)                                                                                       \
  X(TxtGroupCustom1, "Perso. 1", "Custom 1", "Benutzer 1", "Custom 1", "Personale 1", "Custom 1")                 \
  X(TxtGroupCustom2, "Perso. 2", "Custom 2", "Benutzer 2", "Custom 2", "Personale 2", "Custom 2")                 \
  X(TxtGroupLogicalFunctions, "Fonctions Logiques", "Logicals functions", "Logik funktion", "Logicals functions", \
    "Funz. Logica", "Logicals functions")                                                                         \
  X(TxtMeasureChannel, "Voie", "Channel", "Kanal", "Canal", "Canale", "Kanal")                                    \
  X(TxtMeasureLogic, "V.Log", "Log.Chan", "Log.-Kanä", "Can. Lóg", "Can.Dig.", "Log.-Kanä")                       \
  X(TxtStartModeNames, "Manuel", "Manual", "Manuell", "Manual", "Manuale", "Manuell", "Déclencheur ", "Trigger ", \
    "Trigger ", "Disparo ", "Trigger ", "Trigger ", "Attente ", "Waiting ", "Warten ", "Espera ", "Attesa ",      \
    "Väntar ", "Automatique", "Automatic", "Automatisch", "Automático", "Automatico", "Automatisk")               \
  X(TxtStopWaitNames, "Non", "No", "Nein", "No", "No", "Nej", "Attente", "Waiting", "Warten", "Espera", "Attesa", \
    "Väntar")                                                                                                     \
  X(TxtAfterAcquisitionNames, "Arrêt", "Stop", "Stopp", "Parada", "Arresto", "Stopp", "Réarmement", "Re-arm",     \
    "Neustart", "Rearme", "Riarmo", "Återstart")                                                                  \
  X(TxtNoYes, "non", "no", "nein", "no", "no", "nej", "oui", "yes", "ja", "sí", "sì", "ja")

// The list macro is passed by its bare name. With no parenthesis after it, the preprocessor leaves
// it unexpanded here, and QAR_DEFINE_LANG_TEXTS can supply its own X for the rows. A new text
// therefore needs just a row in the list above, not a second declaration down here. The last row
// of the list ends without a backslash; a row added after it needs one on the line before, or the
// new row falls outside the macro.
QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_COMMON)
