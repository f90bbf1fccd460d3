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
    "déc.", "Dec.", "Dez.", "dic.", "dic.", "dec.")

QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_ACQUISITION)
