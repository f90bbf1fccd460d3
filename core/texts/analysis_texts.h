// Texts of power-network analysis and measurements (analysis/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

#define QAR_TEXTS_ANALYSIS(X) \
  /* the measurement kinds of the readout labels (a list of twenty, by kind) */ \
  X(TxtMeasurementNames, \
    "Min", "Min", "Min", "Mín", "Min", "Min", \
    "Max", "Max", "Max", "Máx", "Max", "Max", \
    "Pic_Pic", "Pk_Pk", "Spitze_Spitze", "Pico_Pico", "Picco_Picco", "Topp_Topp", \
    "Bas", "Low", "Tief", "Bajo", "Basso", "Låg", \
    "Haut", "High", "Hoch", "Alto", "Alto", "Hög", \
    "Amplitude", "Amplitude", "Amplitude", "Amplitud", "Ampiezza", "Amplitud", \
    "Suroscill+", "Oversh+", "Übersch+", "Sobreosc+", "Sovraelong+", "Översväng+", \
    "Suroscill-", "Oversh-", "Übersch-", "Sobreosc-", "Sovraelong-", "Översväng-", \
    "Fréq", "Freq", "Freq", "Frec", "Freq", "Frekv", \
    "Période", "Period", "Periode", "Período", "Periodo", "Period", \
    "Temps de montée", "Rise time", "Anstiegszeit", "Tiempo de subida", "Tempo di salita", "Stigtid", \
    "Temps de descente", "Fall time", "Abfallzeit", "Tiempo de bajada", "Tempo di discesa", "Falltid", \
    "Largeur+", "Width+", "Breite+", "Anchura+", "Larghezza+", "Bredd+", \
    "Largeur-", "Width-", "Breite-", "Anchura-", "Larghezza-", "Bredd-", \
    "Rapport cyclique+", "Duty+", "Tastgrad+", "Ciclo útil+", "Duty cycle+", "Pulskvot+", \
    "Rapport cyclique-", "Duty-", "Tastgrad-", "Ciclo útil-", "Duty cycle-", "Pulskvot-", \
    "Moyenne", "Mean", "Mittelwert", "Media", "Media", "Medel", \
    "RMS", "RMS", "RMS", "RMS", "RMS", "RMS", \
    "RMS", "RMS", "RMS", "RMS", "RMS", "RMS", \
    "RMS", "RMS", "RMS", "RMS", "RMS", "RMS") \
  /* a measured channel that the shown record does not hold */ \
  X(TxtMeasureNotSaved, "Non sauvée", "Not saved", "Nicht gespeichert", "No guardado", "Non salvato", "Ej sparad")

QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_ANALYSIS)
