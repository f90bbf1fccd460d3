// Texts of acquisition engine and hardware control (acquisition/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

#define QAR_TEXTS_ACQUISITION(X)

QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_ACQUISITION)
