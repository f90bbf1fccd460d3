// Texts of the popups of the trace screens (ui/trace/ and ui/channels/): the
// block and file window, the automatic measurements and the range window.
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

#define QAR_TEXTS_TRACE_POPUPS(X)                                                                                    \
  X(TxtReadBlock, "Lire bloc", "Read block", "Block lesen", "Leer bloque", "Leggi blocco", "Läs block")              \
  X(TxtBlockNumber, "Numéro de bloc", "Block number", "Blocknummer", "Número de bloque", "Numero blocco",            \
    "Blocknummer")                                                                                                   \
  X(TxtWriteDataToFile, "Ecrire données\ndans fichier", "Write data\nto file", "Daten in\nDatei schreiben",          \
    "Escribir datos\nen archivo", "Scrivi dati\nsu file", "Skriv data\ntill fil")                                    \
  X(TxtReplaceQuestion, "Remplacer ?", "Replace ?", "Ersetzen ?", "¿Reemplazar?", "Sostituire ?", "Ersätta ?")       \
  X(TxtMathCalculationOne, "calcul mathématique", "math function", "mathematische Berechnung", "cálculo matemático", \
    "calcolo matematico", "matematisk beräkning")                                                                    \
  X(TxtMathCalculationMany, "calculs mathématiques", "math functions", "mathematische Berechnungen",                 \
    "cálculos matemáticos", "calcoli matematici", "matematiska beräkningar")                                         \
  X(TxtRangeWord, "Calibre", "Range", "Bereich", "Rango", "Portata", "Område")                                       \
  X(TxtZeroWord, "Zéro", "Zero", "Null", "Cero", "Zero", "Noll")

QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_TRACE_POPUPS)
