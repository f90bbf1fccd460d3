// Texts of acquisition engine and hardware control (acquisition/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

// TxtMonthNames: the month abbreviations of the date texts, January first.
#define QAR_TEXTS_ACQUISITION(X)                                                                                       \
  X(TxtMonthNames, "janv", "Jan.", "Jan.", "ene.", "gen.", "jan.", "fév.", "Feb.", "Feb.", "feb.", "feb.", "feb.",     \
    "mars", "Mar.", "März", "mar.", "mar.", "mars", "avr.", "Apr.", "Apr.", "abr.", "apr.", "apr.", "mai ", "May ",    \
    "Mai ", "may.", "mag.", "maj ", "juin", "June", "Juni", "jun.", "giu.", "juni", "juil", "July", "Juli", "jul.",    \
    "lug.", "juli", "août", "Aug.", "Aug.", "ago.", "ago.", "aug.", "sept", "Sep.", "Sep.", "sep.", "set.", "sep.",    \
    "oct.", "Oct.", "Okt.", "oct.", "ott.", "okt.", "nov.", "Nov.", "Nov.", "nov.", "nov.", "nov.", "déc.", "Dec.",    \
    "Dez.", "dic.", "dic.", "dec.")                                                                                    \
  X(TxtSamplingTooFast, "La fréquence d'échantillonage d'enregistrement est trop élevée",                              \
    "The recording sampling frequency is too high", "Die Abtastfrequenz der Aufzeichnung ist zu hoch",                 \
    "La frecuencia de muestreo de registro es demasiado alta",                                                         \
    "La frequenza di campionamento della registrazione è troppo alta", "Inspelningens samplingsfrekvens är för hög")   \
  X(TxtConfigurationDiffers, "La configuration actuelle\nest différente\nVoulez vous la changer?",                     \
    "The current configuration\nis different\nDo you want to change it?",                                              \
    "Die aktuelle Konfiguration\nist anders\nMöchten Sie sie ändern?",                                                 \
    "La configuración actual\nes diferente\n¿Desea cambiarla?",                                                        \
    "La configurazione attuale\nè diversa\nVuole cambiarla?",                                                          \
    "Den aktuella konfigurationen\när annorlunda\nVill du ändra den?")                                                 \
  X(TxtTraceLabel, "Tracé", "Plot", "Schreiber", "Trazado", "Traccia", "Plott")                                        \
  X(TxtTraceStates, "arrêt", "stopped", "gestoppt", "parado", "fermo", "stoppad", "en cours", "running", "läuft",      \
    "en curso", "in corso", "pågår", "attente déclenchement", "waiting for trigger", "wartet auf Trigger",             \
    "espera disparo", "attesa trigger", "väntar på trigger")                                                           \
  X(TxtTraceBoundary, "Borne", "Boundary", "Grenze", "Límite", "Limite", "Gräns")                                      \
  X(TxtSpeedLabel, "Vitesse ", "Speed ", "Geschw. ", "Velocidad ", "Velocità ", "Hastighet ")                          \
  X(TxtAcquisitionLabel, "Acquisition", "Acquisition", "Erfassung", "Adquisición", "Acquisizione", "Insamling")        \
  X(TxtRecorderStates, "Arrêt", "Stopped", "Gestoppt", "Parado", "Fermo", "Stoppad", "Remplissage", "Filling",         \
    "Füllen", "Llenado", "Riempimento", "Fyllning", "Attente déclenchement", "Waiting for trigger",                    \
    "Wartet auf Trigger", "Espera disparo", "Attesa trigger", "Väntar på trigger", "Après déclenchement",              \
    "After trigger", "Nach Trigger", "Tras disparo", "Dopo trigger", "Efter trigger")                                  \
  X(TxtNoAcquisition, "Pas d'acquisition", "No acquisition", "Keine Erfassung", "Sin adquisición",                     \
    "Nessuna acquisizione", "Ingen insamling")                                                                         \
  X(TxtTriggerShort, "Décl.", "Trig.", "Trig.", "Disp.", "Trig.", "Trig.")                                             \
  X(TxtPointsPerChannel, "points/voie", "points/channel", "Punkte/Kanal", "puntos/canal", "punti/canale",              \
    "punkter/kanal")                                                                                                   \
  X(TxtClockSources, "Interne", "Internal", "Intern", "Interno", "Interno", "Intern", "Externe", "External", "Extern", \
    "Externo", "Esterno", "Extern")

// The list goes in by its bare name. Without parentheses after it, the preprocessor does not
// expand it here, so the receiving macro can choose what X does with the entries. The #define
// therefore has to come first, and each X line but the last needs its closing backslash. An entry
// added after TxtClockSources needs a backslash on the line that is last now, or it falls outside
// the list.
QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_ACQUISITION)
