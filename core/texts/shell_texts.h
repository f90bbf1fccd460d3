// Texts of application shell, popups, keypad, keyboard, status bar (ui/shell/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

#define QAR_TEXTS_SHELL(X)                                                                                           \
  X(TxtCoverChannelCount, "Nombre de Voies :", "Number of channels:", "Anzahl der Kanäle:", "Número de canales:",    \
    "Numero di canali:", "Antal kanaler:")                                                                           \
  X(TxtCoverVersion, "Version", "Version", "Version", "Versión", "Versione", "Version")                              \
  X(TxtCoverSerialNumber, "Numéro de série", "Serial number", "Seriennummer", "Número de serie", "Numero di serie",  \
    "Serienummer")                                                                                                   \
  X(TxtCoverErrors, "Erreurs", "Errors", "Fehler", "Errores", "Errori", "Fel")                                       \
  X(TxtCoverMissingFile, "Fichier manquant", "Missing file", "Fehlende Datei", "Archivo ausente", "File mancante",   \
    "Fil saknas")                                                                                                    \
  X(TxtCoverLowBatteryStop, "Arret batterie faible", "Stopped on low battery", "Abschaltung bei schwacher Batterie", \
    "Parada por batería baja", "Arresto per batteria scarica", "Avstängd vid låg batterinivå")                       \
  X(TxtCoverDemoMode, "Mode démo", "Demo mode", "Demomodus", "Modo demo", "Modalità demo", "Demoläge")               \
  X(TxtCoverSetupRefused, "Config. refusée, copie :", "Setup refused, kept as:", "Konfig. abgelehnt, Kopie:",        \
    "Config. rechazada, copia:", "Config. rifiutata, copia:", "Inställning avvisad, kopia:")                         \
  X(TxtCoverSetupNotAFile, "qar810.cnf n'est pas un fichier", "qar810.cnf is not a file",                            \
    "qar810.cnf ist keine Datei", "qar810.cnf no es un fichero", "qar810.cnf non è un file",                         \
    "qar810.cnf är ingen fil")                                                                                       \
  X(TxtDurationDays, "j", "d", "T", "d", "g", "d")                                                                   \
  X(TxtDurationHours, "h", "h", "h", "h", "h", "h")                                                                  \
  X(TxtDurationMinutes, "mn", "mn", "Min", "mn", "mn", "mn")                                                         \
  X(TxtDurationSeconds, "s", "s", "s", "s", "s", "s")

QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_SHELL)
