// Texts of chart rendering, screenshots, printer path (chart/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

#define QAR_TEXTS_CHART(X)                                                                                        \
  /* the chart annotation list, looked up by entry (ChartAnnotation...) */                                        \
  X(TxtChartAnnotations, "Aucune annotation", "No annotation", "Keine Anmerkung", "Sin anotación",                 \
    "Nessuna annotazione", "Ingen anteckning", "Valeur", "Value", "Wert", "Valor", "Valore", "Värde", "Calibre",    \
    "Range", "Bereich", "Calibre", "Portata", "Område", "Echelle\n(/cm) ", "Scale\n(/cm) ", "Skala\n(/cm) ",        \
    "Escala\n(/cm) ", "Scala\n(/cm) ", "Skala\n(/cm) ", "Min/Max ", "^", "^", "^", "^", "^")

// Entries of TxtChartAnnotations.
enum : uint8_t {
  kChartAnnotationNone = 0,
  kChartAnnotationValue = 1,
  kChartAnnotationRange = 2,
  kChartAnnotationScale = 3,
  kChartAnnotationMinMax = 4,
};

QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_CHART)
