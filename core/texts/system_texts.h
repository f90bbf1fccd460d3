// Texts of settings, files and system pages (ui/system/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

#define QAR_TEXTS_SYSTEM(X) \
  X(TxtEnterPasswordOf, "Veuillez saisir le mot de passe de ", "Please enter the password of ", \
    "Bitte geben Sie das Passwort ein von ", "Introduzca la contraseña de ", "Inserire la password di ", \
    "Ange lösenordet för ")

QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_SYSTEM)
