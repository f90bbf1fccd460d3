// Texts of chart rendering, screenshots, printer path (chart/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

#define QAR_TEXTS_CHART(X)                                                                                            \
  /* the chart annotation list, looked up by entry (ChartAnnotation...) */                                            \
  X(TxtChartAnnotations, "Aucune annotation", "No annotation", "Keine Anmerkung", "Sin anotación",                    \
    "Nessuna annotazione", "Ingen anteckning", "Valeur", "Value", "Wert", "Valor", "Valore", "Värde", "Calibre",      \
    "Range", "Bereich", "Calibre", "Portata", "Område", "Echelle\n(/cm) ", "Scale\n(/cm) ", "Skala\n(/cm) ",          \
    "Escala\n(/cm) ", "Scala\n(/cm) ", "Skala\n(/cm) ", "Min/Max ", "^", "^", "^", "^", "^")                          \
  /* the chart speed caption of a second speed that is not used */                                                    \
  X(TxtChartSpeedNone, "Sans", "None", "Ohne", "Sin", "Nessuna", "Ingen")                                             \
  /* the trigger mark of a memory plot on paper */                                                                    \
  X(TxtPlotTriggerMark, "DECL.", "^", "^", "^", "^", "^")                                                             \
  /* the setup summary: the mode row, its names (network analysis, memory, template, file, direct) */                 \
  X(TxtSummaryMode, "Mode", "Mode", "Modus", "Modo", "Modo", "Läge")                                                  \
  X(TxtSummaryModeNames, "Analyse\nréseau", "Network\nanalysis", "Netzanalyse", "Análisis\nde red", "Analisi\nrete",  \
    "Nätanalys", " MEMOIRE", " MEMORY", " SPEICHER", " MEMORIA", " MEMORIA", " MINNE", "GABARIT", "TEMPLATE",         \
    "SCHABLONE", "PLANTILLA", "MASCHERA", "MALL", "FICHIER", "FILE", "DATEI", "ARCHIVO", "FILE", "FIL", "DIRECT",     \
    "DIRECT", "DIREKT", "DIRECTO", "DIRETTO", "DIREKT")                                                               \
  X(TxtSummaryRange, "Calibre", "Range", "Bereich", "Rango", "Portata", "Område")                                     \
  /* cold junction: compensated, not compensated (a list of two) */                                                   \
  X(TxtSummaryColdJunction, "C", "C", "K", "C", "C", "K", "NC", "NC", "NK", "NC", "NC", "NK")                         \
  /* the transfer functions of a channel (a list of seven) */                                                         \
  X(TxtSummaryScalings, "aX + b", "^", "^", "^", "^", "^", "a|X| + b", "^", "^", "^", "^", "^", "aX² + b X + c", "^", \
    "^", "^", "^", "^", "a ln(|X|) + b", "^", "^", "^", "^", "^", "a Sqr(d|X| + c) + b", "^", "^", "^", "^", "^",     \
    "a Exp(cX) + b", "^", "^", "^", "^", "^", "a(1/X) + b", "^", "^", "^", "^", "^")

// Entries of TxtSummaryModeNames.
enum : uint8_t {
  kSummaryModeNetwork = 0,
  kSummaryModeMemory = 1,
  kSummaryModeTemplate = 2,
  kSummaryModeFile = 3,
  kSummaryModeDirect = 4,
};

// Entries of TxtChartAnnotations.
enum : uint8_t {
  kChartAnnotationNone = 0,
  kChartAnnotationValue = 1,
  kChartAnnotationRange = 2,
  kChartAnnotationScale = 3,
  kChartAnnotationMinMax = 4,
};

QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_CHART)
