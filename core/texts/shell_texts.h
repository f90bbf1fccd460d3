// Texts of application shell, popups, keypad, keyboard, status bar (ui/shell/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

// The four duration units change with the language and in length, from one to three characters.
// Five minutes is "5mn" in French but "5min" in English and "5Min" in German, and hours are "h",
// "St", "o" or "t"; a column sized for French is too narrow for the others. The units carry no
// leading space, so joined directly they touch the number. TxtHomeLogicChannels and
// TxtHomeChannels do the reverse: they end in a space in every language, so what is joined after
// them needs no separator, and trimming them would run the two together.
#define QAR_TEXTS_SHELL(X)                                                                                            \
  X(TxtCoverChannelCount, "Nombre de Voies :", "Number of channels:", "Anzahl der Kanäle:", "Número de canales:",     \
    "Numero di canali:", "Antal kanaler:")                                                                            \
  X(TxtCoverVersion, "Version", "Version", "Version", "Versión", "Versione", "Version")                               \
  X(TxtCoverSerialNumber, "Numéro de série", "Serial number", "Seriennummer", "Número de serie", "Numero di serie",   \
    "Serienummer")                                                                                                    \
  X(TxtCoverErrors, "Erreurs", "Errors", "Fehler", "Errores", "Errori", "Fel")                                        \
  X(TxtCoverMissingFile, "Fichier manquant", "Missing file", "Fehlende Datei", "Archivo ausente", "File mancante",    \
    "Fil saknas")                                                                                                     \
  X(TxtCoverLowBatteryStop, "Arret batterie faible", "Stopped on low battery", "Abschaltung bei schwacher Batterie",  \
    "Parada por batería baja", "Arresto per batteria scarica", "Avstängd vid låg batterinivå")                        \
  X(TxtCoverDemoMode, "Mode démo", "Demo mode", "Demomodus", "Modo demo", "Modalità demo", "Demoläge")                \
  X(TxtCoverSetupRefused, "Config. refusée, copie :", "Setup refused, kept as:", "Konfig. abgelehnt, Kopie:",         \
    "Config. rechazada, copia:", "Config. rifiutata, copia:", "Inställning avvisad, kopia:")                          \
  X(TxtCoverSetupNotAFile, "qar810.cnf n'est pas un fichier", "qar810.cnf is not a file",                             \
    "qar810.cnf ist keine Datei", "qar810.cnf no es un fichero", "qar810.cnf non è un file",                          \
    "qar810.cnf är ingen fil")                                                                                        \
  X(TxtCoverPrefsRefused, "Préf. refusées, copie :", "Preferences refused, kept as:", "Einst. abgelehnt, Kopie:",     \
    "Prefer. rechazadas, copia:", "Prefer. rifiutate, copia:", "Inställn. avvisade, kopia:")                          \
  X(TxtCoverPrefsNotAFile, "qar810.bbb n'est pas un fichier", "qar810.bbb is not a file",                             \
    "qar810.bbb ist keine Datei", "qar810.bbb no es un fichero", "qar810.bbb non è un file",                          \
    "qar810.bbb är ingen fil")                                                                                        \
  X(TxtStatusMainMenu, "Menu\nprincipal", "Main\nmenu", "Haupt-\nmenü", "Menú\nprincipal", "Menu\nprincipale",        \
    "Huvud-\nmeny")                                                                                                   \
  X(TxtStatusScreenshotSaved, "La copie d'écran se trouve dans le fichier", "The screenshot is in the file",          \
    "Der Bildschirmabzug ist in der Datei", "La captura de pantalla está en el archivo",                              \
    "La schermata si trova nel file", "Skärmbilden finns i filen")                                                    \
  X(TxtStatusEnergyReset, "Initialisation\nmesure énergie", "Energy measurement\nreset",                              \
    "Energiemessung\nzurückgesetzt", "Medida de energía\ninicializada", "Misura energia\nazzerata",                   \
    "Energimätning\nnollställd")                                                                                      \
  X(TxtHomeConfiguration, "Configuration", "Setup", "Konfiguration", "Configuración", "Configurazione",               \
    "Inställningar")                                                                                                  \
  X(TxtHomeTrigger, "Déclenchement", "Trigger", "Trigger", "Disparo", "Trigger", "Trigger")                           \
  X(TxtHomeLogicChannels, "Voies logiques ", "Logic channels ", "Logikkanäle ", "Canales lógicos ", "Canali logici ", \
    "Logiska kanaler ")                                                                                               \
  X(TxtHomeChannels, "Voies ", "Channels ", "Kanäle ", "Canales ", "Canali ", "Kanaler ")                             \
  X(TxtHomeFunctions, "Fonctions", "Functions", "Funktionen", "Funciones", "Funzioni", "Funktioner")                  \
  X(TxtHomeChannelSelection, "Validation voies", "Channel selection", "Kanalauswahl", "Selección de canales",         \
    "Selezione canali", "Kanalval")                                                                                   \
  X(TxtHomeChannelFunctionSelection, "Validation voies\net fonctions", "Channel and\nfunction selection",             \
    "Kanal- und\nFunktionsauswahl", "Selección de canales\ny funciones", "Selezione canali\ne funzioni",              \
    "Kanal- och\nfunktionsval")                                                                                       \
  X(TxtHomeNetworkSetup, "Configuration\nanalyse réseau", "Power analysis\nsetup", "Netzanalyse-\nKonfiguration",     \
    "Configuración\nanálisis de red", "Configurazione\nanalisi rete", "Inställning\nnätanalys")                       \
  X(TxtHomeDigital, "Numérique", "Digital", "Digital", "Digital", "Digitale", "Digital")                              \
  X(TxtHomeRealTimeView, "Visualisation\ntemps réel", "Real-time\nview", "Echtzeit-\nanzeige",                        \
    "Visualización\nen tiempo real", "Visualizzazione\nin tempo reale", "Realtids-\nvisning")                         \
  X(TxtHomeBackToRecording, "Retour enregistrement", "Back to recording", "Zurück zur Aufzeichnung",                  \
    "Volver al registro", "Torna alla registrazione", "Tillbaka till registrering")                                   \
  X(TxtHomeRecording, "Enregistrement", "Recording", "Aufzeichnung", "Registro", "Registrazione", "Registrering")     \
  X(TxtHomeMemoryView, "Visualisation", "Display", "Anzeige", "Visualización", "Visualizzazione", "Visning")          \
  X(TxtDurationDays, "j", "d", "T", "d", "g", "d")                                                                    \
  X(TxtDurationHours, "h", "h", "St", "h", "o", "t")                                                                  \
  X(TxtDurationMinutes, "mn", "min", "Min", "min", "min", "min")                                                      \
  X(TxtDurationSeconds, "s", "s", "S", "s", "s", "s")

// Turns the rows above into definitions; as the whole expansion belongs to this one line, a
// mistake in any row may be reported here. TxtCoverSetupNotAFile and TxtCoverPrefsNotAFile spell
// the file name inside each literal, so renaming either file means editing six strings.
// TxtCoverSetupRefused and TxtCoverPrefsRefused end in a colon with no space after it, so a name
// put on the same line needs its own gap. In "Haupt-\nmenü", "Huvud-\nmeny" and
// "Echtzeit-\nanzeige" the hyphen exists only for the line break; showing such a text on one line
// means removing both.
QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_SHELL)
