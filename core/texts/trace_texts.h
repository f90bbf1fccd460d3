// Texts of trace display pages (ui/trace/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

#define QAR_TEXTS_TRACE(X)                                                                                           \
  X(TxtAttentionClosingIn, "Fermeture de cette fenêtre dans", "This window closes in", "Dieses Fenster schließt in", \
    "Esta ventana se cierra en", "Questa finestra si chiude tra", "Fönstret stängs om")                              \
  X(TxtAttentionSeconds, "secondes", "seconds", "Sekunden", "segundos", "secondi", "sekunder")

QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_TRACE)
