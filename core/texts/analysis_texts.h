// Texts of power-network analysis and measurements (analysis/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

#define QAR_TEXTS_ANALYSIS(X)                                                                                          \
  /* the measurement kinds of the readout labels (a list of twenty, by kind) */                                        \
  X(TxtMeasurementNames, "Min", "Min", "Min", "Mín", "Min", "Min", "Max", "Max", "Max", "Máx", "Max", "Max",           \
    "Pic_Pic", "Pk_Pk", "Spitze_Spitze", "Pico_Pico", "Picco_Picco", "Topp_Topp", "Bas", "Low", "Tief", "Bajo",        \
    "Basso", "Låg", "Haut", "High", "Hoch", "Alto", "Alto", "Hög", "Amplitude", "Amplitude", "Amplitude", "Amplitud",  \
    "Ampiezza", "Amplitud", "Suroscill+", "Oversh+", "Übersch+", "Sobreosc+", "Sovraelong+", "Översväng+",             \
    "Suroscill-", "Oversh-", "Übersch-", "Sobreosc-", "Sovraelong-", "Översväng-", "Fréq", "Freq", "Freq", "Frec",     \
    "Freq", "Frekv", "Période", "Period", "Periode", "Período", "Periodo", "Period", "Temps de montée", "Rise time",   \
    "Anstiegszeit", "Tiempo de subida", "Tempo di salita", "Stigtid", "Temps de descente", "Fall time", "Abfallzeit",  \
    "Tiempo de bajada", "Tempo di discesa", "Falltid", "Largeur+", "Width+", "Breite+", "Anchura+", "Larghezza+",      \
    "Bredd+", "Largeur-", "Width-", "Breite-", "Anchura-", "Larghezza-", "Bredd-", "Rapport cyclique+", "Duty+",       \
    "Tastgrad+", "Ciclo útil+", "Duty cycle+", "Pulskvot+", "Rapport cyclique-", "Duty-", "Tastgrad-", "Ciclo útil-",  \
    "Duty cycle-", "Pulskvot-", "Moyenne", "Mean", "Mittelwert", "Media", "Media", "Medel", "RMS", "RMS", "RMS",       \
    "RMS", "RMS", "RMS", "RMS", "RMS", "RMS", "RMS", "RMS", "RMS", "RMS", "RMS", "RMS", "RMS", "RMS", "RMS")           \
  /* a measured channel that the shown record does not hold */                                                         \
  X(TxtMeasureNotSaved, "Non sauvée", "Not saved", "Nicht gespeichert", "No guardado", "Non salvato", "Ej sparad")     \
  /* the forms of a voltage or current parameter (a list of seven, by form) */                                         \
  X(TxtEpaForms, "Efficace (RMS)", "RMS", "Effektiv (RMS)", "Eficaz (RMS)", "Efficace (RMS)", "Effektiv (RMS)",        \
    "Continu (DC)", "DC", "Gleich (DC)", "Continua (DC)", "Continua (DC)", "Likspänning (DC)", "Crête", "Crest",       \
    "Spitze", "Cresta", "Cresta", "Topp", "Facteur crête", "Crest factor", "Scheitelfaktor", "Factor de cresta",       \
    "Fattore di cresta", "Toppfaktor", "Distortion (THD)", "Distortion (THD)", "Verzerrung (THD)", "Distorsión (THD)", \
    "Distorsione (THD)", "Distorsion (THD)", "Distortion fondamental (DF)", "Distortion fundamental (DF)",             \
    "Verzerrung Grundwelle (DF)", "Distorsión fundamental (DF)", "Distorsione fondamentale (DF)",                      \
    "Distorsion grundton (DF)", "Fondamental", "Fundamental", "Grundwelle", "Fundamental", "Fondamentale", "Grundton") \
  /* the forms of a power parameter (a list of three) */                                                               \
  X(TxtEpaPowers, "Active (P)", "Active (P)", "Wirk (P)", "Activa (P)", "Attiva (P)", "Aktiv (P)", "Réactive (Q)",     \
    "Reactive (Q)", "Blind (Q)", "Reactiva (Q)", "Reattiva (Q)", "Reaktiv (Q)", "Apparente (S)", "Apparent (S)",       \
    "Schein (S)", "Aparente (S)", "Apparente (S)", "Skenbar (S)")                                                      \
  /* the power-analysis quantities (a list of nine) */                                                                 \
  X(TxtEpaQuantities, "Tension", "Voltage", "Spannung", "Tensión", "Tensione", "Spänning", "Courant", "Current",       \
    "Strom", "Corriente", "Corrente", "Ström", "Puissance", "Power", "Leistung", "Potencia", "Potenza", "Effekt",      \
    "Facteur de puissance", "Power factor", "Leistungsfaktor", "Factor de potencia", "Fattore di potenza",             \
    "Effektfaktor", "Fréquence ", "Frequency ", "Frequenz ", "Frecuencia ", "Frequenza ", "Frekvens ", "Harmoniques",  \
    "Harmonics", "Oberwellen", "Armónicos", "Armoniche", "Övertoner", "Autres voies", "Other channels",                \
    "Andere Kanäle", "Otros canales", "Altri canali", "Andra kanaler", "Voies logiques", "Logic channels",             \
    "Logikkanäle", "Canales lógicos", "Canali logici", "Logikkanaler", "Energie", "Energy", "Energie", "Energía",      \
    "Energia", "Energi")                                                                                               \
  /* the word of a harmonic parameter's caption */                                                                     \
  X(TxtEpaHarmonic, "harmonique", "harmonic", "Oberwelle", "armónico", "armonica", "överton")                          \
  /* the screen settings of the power view: full screen, the four blocks, the three harmonics */                       \
  /* sources, the three colours (a list of eleven) */                                                                  \
  X(TxtEpaScreenCaptions, "Plein écran", "Full screen", "Vollbild", "Pantalla completa", "Schermo intero", "Helskärm", \
    "Affichage paramètre(s)", "Display parameter(s)", "Parameter anzeigen", "Mostrar parámetro(s)",                    \
    "Mostra parametro(i)", "Visa parameter", "Affichage fresnel", "Display fresnel", "Fresnel anzeigen",               \
    "Mostrar Fresnel", "Mostra Fresnel", "Visa Fresnel", "Affichage oscilloscope", "Display oscilloscope",             \
    "Oszilloskop anzeigen", "Mostrar osciloscopio", "Mostra oscilloscopio", "Visa oscilloskop",                        \
    "Affichage harmoniques", "Display harmonics", "Oberwellen anzeigen", "Mostrar armónicos", "Mostra armoniche",      \
    "Visa övertoner", "Tension", "Voltage", "Spannung", "Tensión", "Tensione", "Spänning", "Courant", "Current",       \
    "Strom", "Corriente", "Corrente", "Ström", "Tension et courant", "Voltage and current", "Spannung und Strom",      \
    "Tensión y corriente", "Tensione e corrente", "Spänning och ström", "Fond", "Background", "Hintergrund", "Fondo",  \
    "Sfondo", "Bakgrund", "Réticule", "Grid", "Raster", "Retícula", "Reticolo", "Rutnät", "Curseur", "Cursor",         \
    "Cursor", "Cursor", "Cursore", "Markör")                                                                           \
  /* the number of scope screens: one, and more */                                                                     \
  X(TxtEpaScreen, "écran", "screen", "Bildschirm", "pantalla", "schermo", "skärm")                                     \
  X(TxtEpaScreens, "écrans", "screens", "Bildschirme", "pantallas", "schermi", "skärmar")                              \
  /* the caption column of the recording page's parameter table */                                                     \
  X(TxtEpaMeasureHeader, "Mesure", "Measure", "Messung", "Medida", "Misura", "Mätning")                                \
  /* the group captions of the power-analysis parameter popup */                                                       \
  X(TxtEpaTypeCaption, "Type", "Type", "Typ", "Tipo", "Tipo", "Typ")                                                   \
  X(TxtEpaHarmonicCaption, "Harmonique", "Harmonic", "Oberwelle", "Armónico", "Armonica", "Överton")                   \
  /* the legends and the range line of the parameter popup's limit keypads */                                          \
  X(TxtEpaMinimumLegend, "Minimum paramètre n°", "Minimum of parameter no.", "Minimum Parameter Nr.",                  \
    "Mínimo parámetro n.º", "Minimo parametro n.", "Minimum parameter nr")                                             \
  X(TxtEpaMaximumLegend, "Maximum paramètre n°", "Maximum of parameter no.", "Maximum Parameter Nr.",                  \
    "Máximo parámetro n.º", "Massimo parametro n.", "Maximum parameter nr")                                            \
  X(TxtEpaRangeHint, "Min = %s, Max = %s", "Min = %s, Max = %s", "Min = %s, Max = %s", "Mín = %s, Máx = %s",           \
    "Min = %s, Max = %s", "Min = %s, Max = %s")

// Handing over the list here declares the analysis texts wherever this header is included. Since
// core/texts/all_texts.h brings the areas together, a Txt name used here must not be used again by
// another area's list. Equal words may still stand under separate names: TxtEpaHarmonic and
// TxtEpaHarmonicCaption differ in capitals in five languages, while German writes "Oberwelle" in
// both, so they cannot be merged without changing what the others show.
QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_ANALYSIS)
