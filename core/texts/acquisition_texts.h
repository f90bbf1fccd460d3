// Texts of acquisition engine and hardware control (acquisition/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

// TxtMonthNames: the month abbreviations of the date texts, January first.
#define QAR_TEXTS_ACQUISITION(X)                                                                    \
  X(TxtMonthNames,                                                                                 \
    "janv", "Jan.", "Jan.", "ene.", "gen.", "jan.",                                                \
    "fév.", "Feb.", "Feb.", "feb.", "feb.", "feb.",                                                \
    "mars", "Mar.", "März", "mar.", "mar.", "mars",                                                \
    "avr.", "Apr.", "Apr.", "abr.", "apr.", "apr.",                                                \
    "mai ", "May ", "Mai ", "may.", "mag.", "maj ",                                                \
    "juin", "June", "Juni", "jun.", "giu.", "juni",                                                \
    "juil", "July", "Juli", "jul.", "lug.", "juli",                                                \
    "août", "Aug.", "Aug.", "ago.", "ago.", "aug.",                                                \
    "sept", "Sep.", "Sep.", "sep.", "set.", "sep.",                                                \
    "oct.", "Oct.", "Okt.", "oct.", "ott.", "okt.",                                                \
    "nov.", "Nov.", "Nov.", "nov.", "nov.", "nov.",                                                \
    "déc.", "Dec.", "Dez.", "dic.", "dic.", "dec.")                                                \
  X(TxtSamplingTooFast, "La fréquence d'échantillonage d'enregistrement est trop élevée",           \
    "The recording sampling frequency is too high",                                                \
    "Die Abtastfrequenz der Aufzeichnung ist zu hoch",                                             \
    "La frecuencia de muestreo de registro es demasiado alta",                                     \
    "La frequenza di campionamento della registrazione è troppo alta",                             \
    "Inspelningens samplingsfrekvens är för hög")                                                  \
  X(TxtConfigurationDiffers, "La configuration actuelle\nest différente\nVoulez vous la changer?", \
    "The current configuration\nis different\nDo you want to change it?",                          \
    "Die aktuelle Konfiguration\nist anders\nMöchten Sie sie ändern?",                             \
    "La configuración actual\nes diferente\n¿Desea cambiarla?",                                    \
    "La configurazione attuale\nè diversa\nVuole cambiarla?",                                      \
    "Den aktuella konfigurationen\när annorlunda\nVill du ändra den?")

QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_ACQUISITION)
