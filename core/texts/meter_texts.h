// Texts of multimeter and bargraph displays (ui/meter/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

#define QAR_TEXTS_METER(X)                                                     \
  /* the multimeter page: the reset key's first word and the column headers */ \
  X(TxtMeterReset, "RAZ", "Reset", "Reset", "Reset", "Reset", "Nollställ")     \
  X(TxtMeterMin, "Min", "^", "^", "^", "^", "^")                               \
  X(TxtMeterMax, "Max", "^", "^", "^", "^", "^")

QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_METER)
