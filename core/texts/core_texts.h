// Texts of start-up, shutdown, main window and messages, background cycle, battery (core/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

// The captions of TxtSaveProgressTitle and TxtWritingInProgress are padded with spaces to 23
// characters in each language: "Saving" has 9 spaces before and 8 after, 9 + 6 + 8 = 23, and
// "Writing in progress" has 2 on each side, 2 + 19 + 2 = 23. A reworded caption needs its spaces
// counted again to keep that width. TxtCopyInProgress and TxtPlotInProgress carry no padding.
// TxtLowBattery breaks after its first sentence in all six languages, so it takes two lines
// wherever "\n" is honoured. TxtUnknownError ends in a space, which stays in front of anything
// joined to it.
#define QAR_TEXTS_CORE(X)                                                                                            \
  X(TxtPowerOffQuestion, "Voulez vous arrêter l'enregistreur ?", "Do you want to switch the recorder off ?",         \
    "Möchten Sie den Schreiber ausschalten ?", "¿Desea apagar el registrador ?", "Vuole spegnere il registratore ?", \
    "Vill du stänga av skrivaren ?")                                                                                 \
  X(TxtLowBattery, "Batterie faible.\nVotre enregistreur peut s'arrêter à tout moment",                              \
    "Low battery.\nYour recorder may stop at any moment",                                                            \
    "Batterie schwach.\nIhr Schreiber kann sich jederzeit abschalten",                                               \
    "Batería baja.\nSu registrador puede apagarse en cualquier momento",                                             \
    "Batteria scarica.\nIl registratore può spegnersi in qualsiasi momento",                                         \
    "Låg batterinivå.\nSkrivaren kan stängas av när som helst")                                                      \
  X(TxtSaveProgressTitle, "       Sauvegarde      ", "         Saving        ", "       Speichern       ",           \
    "       Guardando       ", "      Salvataggio      ", "         Sparar        ")                                 \
  X(TxtWritingInProgress, "   Ecriture En cours   ", "  Writing in progress  ", "    Schreiben läuft    ",           \
    "  Escritura en curso   ", "  Scrittura in corso   ", "    Skrivning pågår    ")                                 \
  X(TxtCopyInProgress, "Copie en cours", "Copy in progress", "Kopieren läuft", "Copia en curso", "Copia in corso",   \
    "Kopiering pågår")                                                                                               \
  X(TxtPlotInProgress, "Tracé en cours", "Plotting in progress", "Zeichnen läuft", "Trazado en curso",               \
    "Tracciatura in corso", "Ritning pågår")                                                                         \
  X(TxtUnknownError, "Erreur Inconnu ", "^", "^", "^", "^", "^")                                                     \
  X(TxtStatusSinglePhase, "Monophasé", "Single-phase", "Einphasig", "Monofásico", "Monofase", "Enfas")               \
  X(TxtStatusThreePhaseAron, "Triphasé (Aaron)", "Three-phase (Aron)", "Dreiphasig (Aron)", "Trifásico (Aron)",      \
    "Trifase (Aron)", "Trefas (Aron)")                                                                               \
  X(TxtStatusAcquisition, "Acquisition", "Acquisition", "Erfassung", "Adquisición", "Acquisizione", "Insamling")     \
  X(TxtStatusStopped, "arrêt", "stopped", "gestoppt", "parada", "arresto", "stoppad")

// This line turns the rows into definitions, so it has to follow both the include that brings
// QAR_DEFINE_LANG_TEXTS and the list itself. Each row must keep its strings in the column order
// French, English, German, Spanish, Italian, Swedish: the compiler sees plain string literals and
// cannot notice two swapped languages. Neighbouring literals without a comma between them are
// joined into one, so a comma lost at a line end shortens the row by one string and moves the
// later languages one column forward.
QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_CORE)
