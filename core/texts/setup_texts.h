// Texts of setup and preferences blocks and files, rules and checks, file access (core/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

// Supplies the wording for the states a file or disk can be in. TxtFileStateBlank is one space in
// all six languages, not an empty string, so a test for zero length does not match it.
// TxtFileStateFileFull breaks over two lines in every language, while TxtFileStateDiskFull stays
// on one.
#define QAR_TEXTS_SETUP(X)                                                                                       \
  X(TxtFileStateBlank, " ", " ", " ", " ", " ", " ")                                                             \
  X(TxtFileStateWriteProtected, "Protection écriture", "Write protect", "Schreibschutz", "Protección escritura", \
    "Protezione scrittura", "Skrivskydd")                                                                        \
  X(TxtFileStateDiskError, "Erreur disque", "Disk error", "Plattenfehler", "Error de disco", "Errore disco",     \
    "Diskfel")                                                                                                   \
  X(TxtFileStateExists, "Le fichier existe déjà", "File already exist", "Datei existiert bereits",               \
    "El fichero ya existe", "Il file esiste già", "Filen finns redan")                                           \
  X(TxtFileStateNameError, "Erreur nom de fichier", "Name error", "Dateinamenfehler", "Error de nombre",         \
    "Errore nome file", "Fel filnamn")                                                                           \
  X(TxtFileStateFileFull, "Le fichier\nest plein !", "The file\nis full", "Die Datei\nist voll !",               \
    "El fichero\nestá lleno !", "Il file\nè pieno !", "Filen\när full !")                                        \
  X(TxtFileStateDiskFull, "Disque plein", "Disk full", "Datenträger voll", "Disco lleno", "Disco pieno",         \
    "Disken är full")

// Applies the list once, in row order: seven entries of six literals pass 42 strings to the
// helper. A new state needs only its own row above, with all six languages in order and a
// backslash on the row before it; this line then picks it up unchanged.
QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_SETUP)
