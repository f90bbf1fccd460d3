// Texts of setting handlers and menu item tables (settings/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

#define QAR_TEXTS_SETTINGS(X)                                                                                       \
  X(TxtStopTraceFirst, "Arrêter le tracé ou l'acquisition", "Stop trace or recording",                              \
    "Darstellung oder Speicherung anhalten", "Parar impresión o registro", "Ferma stampa e registrazione",          \
    "Stoppa inspelning")                                                                                            \
  X(TxtImpossibleMode, "Mode Impossible", "Impossible mode", "Mode nicht möglich", "Modo imposible",                \
    "Modo impossibile", "Omöjligt läge")                                                                            \
  X(TxtSampleUnits, " k échant.", " k samples", "?", "?", "?", "?", " M échant.", " M samples", "?", "?", "?", "?") \
  X(TxtPrintingConfiguration, "Impression configuration", "Printing configuration", "?", "?", "?", "?")

QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_SETTINGS)
