// Texts of the legacy menu records and their message records (settings/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

// Many rows have wording in French and English only and hold "?" in the other four columns; a
// translation replaces the "?" in its own column. Section notes inside the list must be block
// comments: the backslashes join the whole macro into one line, so a "//" would swallow the rows
// after it. Commas inside quotes, as in "Ground : 5,17,4,3", do not split an argument. In
// TxtMenuOhmUnit the \x escape takes in all hex digits that follow, so a digit or a letter from a
// to f typed straight after it would change the character.
#define QAR_TEXTS_MENU(X)                                                                                              \
  X(TxtMenuEmpty, "", "", "", "", "", "")                                                                              \
  X(TxtMenuBlank, " ", "^", "^", "^", "^", "^")                                                                        \
  X(TxtMenuValidate, "Valider", "Validate", "Bestätigen", "Validar", "Convalida", "Bekräfta")                          \
  X(TxtMenuCancel, "Annuler", "Cancel", "Abbrechen", "Cancelar", "Annulla", "Avbryt")                                  \
  X(TxtMenuBack, "Retour", "Back", "Zurück", "Volver", "Indietro", "Tillbaka")                                         \
  X(TxtMenuLocal, "Local", "Local", "Lokal", "Local", "Locale", "Lokal")                                               \
  X(TxtMenuMode, "Mode", "Mode", "Modus", "Modo", "Modo", "Läge")                                                      \
  X(TxtMenuConfiguration, "Configuration", "Setup", "Konfiguration", "Configuración", "Configurazione",                \
    "Konfiguration")                                                                                                   \
  X(TxtMenuChannel, "Voie", "Channel", "Kanal", "Canal", "Canale", "Kanal")                                            \
  X(TxtMenuValidChannels, "Validation voies\net fonctions", "Channels and\nfunctions", "?", "?", "?", "?")             \
  X(TxtMenuLiveView, "Visu direct", "Live view", "?", "?", "?", "?")                                                   \
  X(TxtMenuTrigger, "Déclenchement", "Trigger", "Trigger", "Disparo", "Trigger", "Trigg")                              \
  X(TxtMenuOutput, "Sortie ", "Output ", "?", "?", "?", "?")                                                           \
  X(TxtMenuMemory, "mémoire", "memory", "?", "?", "?", "?")                                                            \
  X(TxtMenuPaper, "Papier", "Paper", "Papier", "Papel", "Carta", "Papper")                                             \
  X(TxtMenuRecording, "Enregistrement", "Recording", "?", "?", "?", "?")                                               \
  X(TxtMenuFeed, "Avance", "Feed", "?", "?", "?", "?")                                                                 \
  X(TxtMenuModeDirect, "DIRECT", "DIRECT", "?", "?", "?", "?")                                                         \
  X(TxtMenuModeMemory, " MEMOIRE", " MEMORY", "?", "?", "?", "?")                                                      \
  X(TxtMenuModeTemplate, "GABARIT", "TEMPLATE", "?", "?", "?", "?")                                                    \
  X(TxtMenuModeFile, "FICHIER", "FILE", "?", "?", "?", "?")                                                            \
  X(TxtMenuAnalysisCaps, "ANALYSE", "ANALYSIS", "?", "?", "?", "?")                                                    \
  X(TxtMenuNetworksCaps, "RESEAUX", "NETWORKS", "?", "?", "?", "?")                                                    \
  X(TxtMenuAnalysis, "Analyse", "Analysis", "?", "?", "?", "?")                                                        \
  X(TxtMenuFft, "FFT", "FFT", "^", "^", "^", "^")                                                                      \
  X(TxtMenuStop, "Arrêt", "Stop", "Stopp", "Parada", "Arresto", "Stopp")                                               \
  X(TxtMenuPlot, "Tracé", "Plot", "?", "?", "?", "?")                                                                  \
  X(TxtMenuMemoryItem, "Mémoire ", "Memory ", "?", "?", "?", "?")                                                      \
  X(TxtMenuForce, "Forçage", "Force", "?", "?", "?", "?")                                                              \
  X(TxtMenuXy, "XY", "XY", "^", "^", "^", "^")                                                                         \
  X(TxtMenuNumeric, "Numérique", "Numeric", "?", "?", "?", "?")                                                        \
  X(TxtMenuFullScreen, "Plein écran", "Full screen", "?", "?", "?", "?")                                               \
  X(TxtMenuModification, "Modification", "Change", "?", "?", "?", "?")                                                 \
  X(TxtMenuDiagrams, "Diagrammes", "Diagrams", "?", "?", "?", "?")                                                     \
  X(TxtMenuColour, "Couleur", "Colour", "Farbe", "Color", "Colore", "Färg")                                            \
  X(TxtMenuOption, "Option", "Option", "?", "?", "?", "?")                                                             \
  X(TxtMenuGraphic, "graphique", "graphic", "?", "?", "?", "?")                                                        \
  X(TxtMenuScreen, "Ecran", "Screen", "?", "?", "?", "?")                                                              \
  X(TxtMenuRestart, "Relancer", "Restart", "?", "?", "?", "?")                                                         \
  X(TxtMenuStopStop, "Stop", "Stop", "^", "^", "^", "^")                                                               \
  X(TxtMenuCursor, "Curseur", "Cursor", "Cursor", "Cursor", "Cursore", "Markör")                                       \
  X(TxtMenuTime, "Temps", "Time", "Zeit", "Tiempo", "Tempo", "Tid")                                                    \
  X(TxtMenuVoltage, "Tension", "Voltage", "Spannung", "Tensión", "Tensione", "Spänning")                               \
  X(TxtMenuScreenCopy, "Copie écran", "Screen copy", "?", "?", "?", "?")                                               \
  X(TxtMenuBmpFile, "dans fichier bmp", "to bmp file", "?", "?", "?", "?")                                             \
  X(TxtMenuSaveData, "Sauve données", "Save data", "?", "?", "?", "?")                                                 \
  X(TxtMenuOnDisk, "sur disque", "on disk", "?", "?", "?", "?")                                                        \
  X(TxtMenuTraceLower, "tracé", "plot", "?", "?", "?", "?")                                                            \
  X(TxtMenuSpeed, "Vitesse ", "Speed ", "?", "?", "?", "?")                                                            \
  X(TxtMenuAuto, "Auto", "Auto", "^", "^", "^", "^")                                                                   \
  X(TxtMenuSet, "Set", "Set", "^", "^", "^", "^")                                                                      \
  X(TxtMenuTriggerInput, "Entrée décl.", "Trigger input", "?", "?", "?", "?")                                          \
  X(TxtMenuEdge, "Front", "Edge", "?", "?", "?", "?")                                                                  \
  X(TxtMenuLevel, "Niveau", "Level", "?", "?", "?", "?")                                                               \
  X(TxtMenuTriggerPosition, "Position décl.", "Trigger position", "?", "?", "?", "?")                                  \
  X(TxtMenuDivUnit, " div", " div", "^", "^", "^", "^")                                                                \
  X(TxtMenuBound, "Borne", "Bound", "?", "?", "?", "?")                                                                \
  X(TxtMenuSimple, "Simple", "Single", "?", "?", "?", "?", "Double", "Double", "?", "?", "?", "?")                     \
  X(TxtMenuNumericLower, "numérique", "numeric", "?", "?", "?", "?")                                                   \
  X(TxtMenuDisplay, "Affichage", "Display", "?", "?", "?", "?")                                                        \
  X(TxtMenuWindow, "fenêtre", "window", "?", "?", "?", "?")                                                            \
  X(TxtMenuNew, "Nouvelle", "New", "?", "?", "?", "?")                                                                 \
  X(TxtMenuClock, "Horloge", "Clock", "?", "?", "?", "?")                                                              \
  X(TxtMenuMathCalc, "Calcul math.", "Math calc.", "?", "?", "?", "?")                                                 \
  X(TxtMenuTrace, "Trace", "Trace", "^", "^", "^", "^")                                                                \
  X(TxtMenuPrinter, "imprimante", "printer", "?", "?", "?", "?")                                                       \
  X(TxtMenuGrid, "Réticule", "Grid", "?", "?", "?", "?")                                                               \
  X(TxtMenuStartPlot, "Lancer\nle tracé", "Start\nthe plot", "?", "?", "?", "?")                                       \
  X(TxtMenuDotsPerMm, "Nbre Points/mm", "Dots/mm", "?", "?", "?", "?")                                                 \
  X(TxtMenuDirectory, "Répertoire", "Folder", "?", "?", "?", "?")                                                      \
  X(TxtMenuSpace, "Espace", "Space", "?", "?", "?", "?")                                                               \
  X(TxtMenuConfigurationLower, "configuration", "setup", "?", "?", "?", "?")                                           \
  X(TxtMenuLoad, "Charger", "Load", "?", "?", "?", "?")                                                                \
  X(TxtMenuAnyThreshold, "Un des seuils\n(ou)", "One threshold\n(or)", "?", "?", "?", "?")                             \
  X(TxtMenuAllThresholds, "Tous les seuils\n(et)", "All thresholds\n(and)", "?", "?", "?", "?")                        \
  X(TxtMenuSlopeOr, "Pente (ou)", "Slope (or)", "?", "?", "?", "?")                                                    \
  X(TxtMenuOrShort, " (ou)", " (or)", "?", "?", "?", "?")                                                              \
  X(TxtMenuAndShort, " (et ... )", " (and ... )", "?", "?", "?", "?")                                                  \
  X(TxtMenuAdd, "Ajouter", "Add", "?", "?", "?", "?")                                                                  \
  X(TxtMenuAThreshold, "un seuil", "a threshold", "?", "?", "?", "?")                                                  \
  X(TxtMenuRemove, "Enlever", "Remove", "?", "?", "?", "?")                                                            \
  X(TxtMenuThresholdS1, "Seuil S1", "Threshold S1", "?", "?", "?", "?")                                                \
  X(TxtMenuAboveBelow, "superieur", "above", "?", "?", "?", "?", "inferieur", "below", "?", "?", "?", "?")             \
  X(TxtMenuNext, "Suite...", "Next...", "?", "?", "?", "?")                                                            \
  X(TxtMenuCall, "Appel", "Call", "?", "?", "?", "?")                                                                  \
  X(TxtMenuReset, "Reset", "Reset", "^", "^", "^", "^")                                                                \
  X(TxtMenuMathFile, "Fichier math", "Math file", "?", "?", "?", "?")                                                  \
  X(TxtMenuShowFile, "Voir fichier", "Show file", "?", "?", "?", "?")                                                  \
  X(TxtSummarySlope, "Pente", "Slope", "Steigung", "Pendiente", "Pendenza", "Lutning")                                 \
  X(TxtSummaryOr, " ou ", " or ", " oder ", " o ", " o ", " eller ")                                                   \
  X(TxtSummaryAnd, " et", " and", " und", " y", " e", " och")                                                          \
  X(TxtMenuBackground, "Fond", "Background", "?", "?", "?", "?")                                                       \
  X(TxtMenuAnnotation, "Annotation", "Annotation", "?", "?", "?", "?")                                                 \
  X(TxtMenuPoint, "Point", "Point", "?", "?", "?", "?")                                                                \
  X(TxtMenuBlue, "Bleu", "Blue", "Blau", "Azul", "Blu", "Blå")                                                         \
  X(TxtMenuGreen, "Vert", "Green", "Grün", "Verde", "Verde", "Grön")                                                   \
  X(TxtMenuRed, "Rouge", "Red", "Rot", "Rojo", "Rosso", "Röd")                                                         \
  X(TxtMenuPercent, " %", "^", "^", "^", "^", "^")                                                                     \
  X(TxtMenuAlarmNone, "Sans ", "None ", "?", "?", "?", "?")                                                            \
  X(TxtMenuAlarmTrigger, "Déclencheur ", "Trigger ", "?", "?", "?", "?")                                               \
  X(TxtMenuAlarmAcquisitionStart, "Déclenchement acquisition", "Recording trigger", "?", "?", "?", "?")                \
  X(TxtMenuAcquisition, "Acquisition", "Recording", "?", "?", "?", "?")                                                \
  X(TxtMenuPaperError, "Erreur papier", "Paper error", "?", "?", "?", "?")                                             \
  X(TxtMenuLaunch, "Lance", "Start", "?", "?", "?", "?")                                                               \
  X(TxtMenuX1, "X1=", "^", "^", "^", "^", "^")                                                                         \
  X(TxtMenuX2, "X2=", "^", "^", "^", "^", "^")                                                                         \
  X(TxtMenuY1, "Y1=", "^", "^", "^", "^", "^")                                                                         \
  X(TxtMenuY2, "Y2=", "^", "^", "^", "^", "^")                                                                         \
  X(TxtMenuCoefficientA, "Coefficient a", "^", "^", "^", "^", "^")                                                     \
  X(TxtMenuCoefficientB, "Coefficient b", "^", "^", "^", "^", "^")                                                     \
  X(TxtMenuCoefficientC, "Coefficient c", "^", "^", "^", "^", "^")                                                     \
  X(TxtMenuShow, "Visualiser", "Show", "?", "?", "?", "?")                                                             \
  X(TxtMenuTheTemplate, "le gabarit", "the template", "?", "?", "?", "?")                                              \
  X(TxtMenuBlockNumber, "Numéro bloc", "Block number", "?", "?", "?", "?")                                             \
  X(TxtMenuDx, "DX", "^", "^", "^", "^", "^")                                                                          \
  X(TxtMenuDy, "DY", "^", "^", "^", "^", "^")                                                                          \
  X(TxtMenuStart, "Début", "Start", "?", "?", "?", "?")                                                                \
  X(TxtMenuEnd, "Fin", "End", "?", "?", "?", "?")                                                                      \
  X(TxtMenuSave, "Sauve", "Save", "?", "?", "?", "?")                                                                  \
  X(TxtMenuOffOn, "Off", "^", "^", "^", "^", "^", "On", "^", "^", "^", "^", "^")                                       \
  X(TxtMenuOff, "Off", "^", "^", "^", "^", "^")                                                                        \
  X(TxtMenuModify, "modif", "change", "?", "?", "?", "?")                                                              \
  X(TxtMenuMedium, "Carte SD", "SD card", "?", "?", "?", "?", "Clé USB", "USB key", "?", "?", "?", "?")                \
  X(TxtMenuCreate, "Création", "Create", "?", "?", "?", "?")                                                           \
  X(TxtMenuGoTo, "Aller vers", "Go to", "?", "?", "?", "?")                                                            \
  X(TxtMenuCopy, "Copier", "Copy", "?", "?", "?", "?")                                                                 \
  X(TxtMenuPaste, "Coller", "Paste", "?", "?", "?", "?")                                                               \
  X(TxtMenuTheFile, "le fichier", "the file", "?", "?", "?", "?")                                                      \
  X(TxtMenuDelete, "Effacer", "Delete", "?", "?", "?", "?")                                                            \
  X(TxtMenuEmptyFolder, "Vider", "Empty", "?", "?", "?", "?")                                                          \
  X(TxtMsgDiskErrorSpaced, "Erreur disque ", "Disk error ", "Plattenfehler ", "Error de disco ", "Errore disco ",      \
    "Diskfel ")                                                                                                        \
  X(TxtMsgTextFile, "Attention : Fichier Texte:", "Warning: text file:", "?", "?", "?", "?")                           \
  X(TxtMsgBadFileName, "Nom de fichier trop long ou faux", "File name too long or wrong", "?", "?", "?", "?")          \
  X(TxtMsgImpossible, "Impossible", "Impossible", "Unmöglich", "Imposible", "Impossibile", "Omöjligt")                 \
  X(TxtMsgAttention, "Attention", "Warning", "Achtung", "Atención", "Attenzione", "Varning")                           \
  X(TxtMsgStartCalibration, "Lancer l'etalonnage", "Start the calibration", "?", "?", "?", "?")                        \
  X(TxtMsgApplySignal, "Appliquer le signal", "Apply the signal", "?", "?", "?", "?")                                  \
  X(TxtMsgElectricalAdjustment, "Ajustage électrique", "Electronic calibration", "?", "?", "?", "?")                   \
  X(TxtMsgSaveError, "Erreur de sauvegarde", "Save error", "?", "?", "?", "?")                                         \
  X(TxtMsgWriteOk, "Ecriture OK ", "Write OK ", "?", "?", "?", "?")                                                    \
  X(TxtMsgFftAnalysis, "ANALYSE FFT", "FFT ANALYSIS", "?", "?", "?", "?")                                              \
  X(TxtMsgModeMemory, "Mode\nmémoire", "Memory\nmode", "?", "?", "?", "?")                                             \
  X(TxtMsgModeTemplate, "Mode\ngabarit", "Template\nmode", "?", "?", "?", "?")                                         \
  X(TxtMsgModeFile, "Mode\nfichier", "File\nmode", "?", "?", "?", "?")                                                 \
  X(TxtMsgModeDirect, "Mode\ndirect ", "Direct\nmode ", "?", "?", "?", "?")                                            \
  X(TxtMsgWantToChange, "Voulez vous changer ", "Do you want to change ", "?", "?", "?", "?")                          \
  X(TxtMsgCannotOpen, "Impossible d'ouvrir", "Cannot open", "?", "?", "?", "?")                                        \
  X(TxtMsgAttentionThe, "Attention : la", "Warning: the", "?", "?", "?", "?")                                          \
  X(TxtMenuAdjustType, "Type :", "Type:", "?", "?", "?", "?")                                                          \
  X(TxtMenuAdjustSaving, "Sauvegarde :", "Saving:", "?", "?", "?", "?")                                                \
  X(TxtMenuAdjustKinds, "Gain", "Gain", "?", "?", "?", "?", "PWM", "^", "^", "^", "^", "^", "Capteur", "Sensor", "?",  \
    "?", "?", "?", "Pt100", "^", "^", "^", "^", "^")                                                                   \
  X(TxtMenuAdjustScopes, "Voies Valides", "Valid channels", "?", "?", "?", "?", "Voie Unique", "One channel", "?",     \
    "?", "?", "?")                                                                                                     \
  X(TxtMenuAdjustResistance, "R:", "^", "^", "^", "^", "^")                                                            \
  X(TxtMenuReadCounters, "Lire compteur", "Read counters", "?", "?", "?", "?")                                         \
  X(TxtMenuOptionBattery, "Batterie", "Battery", "?", "?", "?", "?")                                                   \
  X(TxtMenuOptionMinimumLcd, "Min reglage LCD ", "Min LCD setting ", "?", "?", "?", "?")                               \
  X(TxtMenuOptionResistance, "R(10Mohm) :", "^", "^", "^", "^", "^")                                                   \
  X(TxtMenuOptionMotor, "Réglage moteur", "Motor setting", "?", "?", "?", "?")                                         \
  X(TxtMenuOptionJtag, "Modif Xilimp par JTAG", "Xilimp change by JTAG", "?", "?", "?", "?")                           \
  /* the legacy system items */                                                                                        \
  X(TxtMenuFrench, "Français", "^", "^", "^", "^", "^")                                                                \
  X(TxtMenuEnglish, "English", "^", "^", "^", "^", "^")                                                                \
  X(TxtMenuGerman, "Deutsch", "^", "^", "^", "^", "^")                                                                 \
  X(TxtMenuSpanish, "Español", "^", "^", "^", "^", "^")                                                                \
  X(TxtMenuItalian, "Italiano", "^", "^", "^", "^", "^")                                                               \
  X(TxtMenuSwedish, "Svenska", "^", "^", "^", "^", "^")                                                                \
  X(TxtMenuNoYesCaps, "Non", "No", "?", "?", "?", "?", "Oui", "Yes", "?", "?", "?", "?")                               \
  X(TxtMenuMinutesUnit, " min", "^", "^", "^", "^", "^")                                                               \
  X(TxtMenuVersion, "Version", "Version", "?", "?", "?", "?")                                                          \
  X(TxtMenuDay, "Jour", "Day", "?", "?", "?", "?")                                                                     \
  X(TxtMenuMonth, "Mois", "Month", "?", "?", "?", "?")                                                                 \
  X(TxtMenuYear, "Année", "Year", "?", "?", "?", "?")                                                                  \
  X(TxtMenuHour, "Heure ", "Hour ", "?", "?", "?", "?")                                                                \
  X(TxtMenuMinutes, "Minutes", "Minutes", "?", "?", "?", "?")                                                          \
  X(TxtMenuFormat, "Format", "Format", "?", "?", "?", "?")                                                             \
  X(TxtMenuDateFormats, "jj mm aaaa", "dd mm yyyy", "?", "?", "?", "?", "mm jj aaaa", "mm dd yyyy", "?", "?", "?",     \
    "?", "aaaa mm jj", "yyyy mm dd", "?", "?", "?", "?")                                                               \
  X(TxtMenuWithoutWith, "Sans", "Without", "?", "?", "?", "?", "Avec", "With", "?", "?", "?", "?")                     \
  X(TxtMenuPageHint, "Appuyer sur <CONFIG> pour Changement de page", "Press <CONFIG> to change page", "?", "?", "?",   \
    "?")                                                                                                               \
  /* the legacy recording page */                                                                                      \
  X(TxtMenuStartLabel, "Départ ", "Start ", "?", "?", "?", "?")                                                        \
  X(TxtMenuStartChoices, "Manuel", "Manual", "?", "?", "?", "?", "Déclencheur", "Trigger", "?", "?", "?", "?",         \
    "Attente", "Wait", "?", "?", "?", "?", "Automatique", "Automatic", "?", "?", "?", "?")                             \
  X(TxtMenuPreTriggerLong, "Pré-déclenchement", "Pre-trigger", "?", "?", "?", "?")                                     \
  X(TxtMenuAfterPlotEnd, "Après fin tracé", "After the plot", "?", "?", "?", "?")                                      \
  X(TxtMenuAfterEndChoices, "Arrêt", "Stop", "?", "?", "?", "?", "Réarmement", "Re-arm", "?", "?", "?", "?",           \
    "Change configuration", "Change setup", "?", "?", "?", "?")                                                        \
  X(TxtMenuNoSaving, "Sans sauvegarde", "No saving", "?", "?", "?", "?")                                               \
  X(TxtMenuClockSources, "Interne", "Internal", "?", "?", "?", "?", "Externe", "External", "?", "?", "?", "?")         \
  X(TxtMenuPeriodValues, "1", "2", "5", "10", "20", "50", "100", "200", "500", "1000", "2000", "5000", "10000", "^",   \
    "^", "^", "^", "^")                                                                                                \
  X(TxtMenuPeriodUnits, "µs", "ms", " s", " min", " h", " d")                                                          \
  X(TxtMenuExternalClock, " externe (VL16)", " external (VL16)", "?", "?", "?", "?")                                   \
  X(TxtMenuBlocks, "Bloc(s)", "Block(s)", "?", "?", "?", "?")                                                          \
  X(TxtMenuBlockCounts, "1", "2", "4", "8", "16", "32", "64", "128", "256", "^", "^", "^")                             \
  X(TxtMenuResetShort, "RAZ", "Reset", "?", "?", "?", "?")                                                             \
  X(TxtMenuBlocksLower, "blocs", "blocks", "?", "?", "?", "?")                                                         \
  X(TxtMenuTriggerSource, "Déclencheur", "Trigger", "?", "?", "?", "?")                                                \
  X(TxtMenuDirect, "Direct", "Direct", "?", "?", "?", "?")                                                             \
  X(TxtMenuManual, "Manuel", "Manual", "?", "?", "?", "?")                                                             \
  X(TxtMenuPreTriggerShort, "Pré-décl.", "Pre-trig.", "?", "?", "?", "?")                                              \
  X(TxtMenuTriggerInhibit, "Inhib.décl", "Trig.inhib", "?", "?", "?", "?")                                             \
  X(TxtMenuNoYes, "non", "no", "?", "?", "?", "?", "oui", "yes", "?", "?", "?", "?")                                   \
  X(TxtMenuSaveFile, "Sauver fichier ", "Save file ", "?", "?", "?", "?")                                              \
  X(TxtMenuPlotAfter, "Tracer", "Plot", "?", "?", "?", "?")                                                            \
  X(TxtMenuMaximum, "Maximum", "Maximum", "?", "?", "?", "?")                                                          \
  X(TxtMenuSampleLimit, "limite échantillons", "sample limit", "?", "?", "?", "?")                                     \
  X(TxtMenuKiloSamples, " k échant.", " k samples", "?", "?", "?", "?")                                                \
  X(TxtMenuSampleUnits, " k échant.", " k samples", "?", "?", "?", "?", " M échant.", " M samples", "?", "?", "?",     \
    "?")                                                                                                               \
  X(TxtMenuExtraChannels, "Voies supplémentaire", "Extra channels", "?", "?", "?", "?")                                \
  X(TxtMenuSaveMathFile, "Sauve fichier math", "Save math file", "?", "?", "?", "?")                                   \
  X(TxtMenuTypeLabel, "Type", "Type", "?", "?", "?", "?")                                                              \
  X(TxtMenuStorage, "Sauvegarde", "Saving", "?", "?", "?", "?")                                                        \
  X(TxtMenuImpossibleSpaced, "Impossible ", "Impossible ", "?", "?", "?", "?")                                         \
  X(TxtMenuSamplePeriod, "Période acquisition", "Sampling period", "?", "?", "?", "?")                                 \
  X(TxtMenuRealTimeSaving, "Sauvegarde\ntemps réel", "Real-time\nsaving", "?", "?", "?", "?")                          \
  /* the logic channel page and the logic pattern keys of a condition */                                               \
  X(TxtMenuLogicPageTitle, "Voies logiques ", "Logic channels ", "?", "?", "?", "?")                                   \
  X(TxtMenuLogicChange, "Changer voies logiques", "Change logic channels", "?", "?", "?", "?")                         \
  X(TxtMenuLogicValidity, "Validité logique", "Logic channels on", "?", "?", "?", "?")                                 \
  X(TxtMenuLogicChannel, "Voie logique", "Logic channel", "?", "?", "?", "?")                                          \
  X(TxtMenuName, "Nom", "Name", "?", "?", "?", "?")                                                                    \
  X(TxtMenuLogicCount, "Nb de voies", "Nb of channels", "?", "?", "?", "?")                                            \
  X(TxtMenuLogicHeight, "Hauteur voies logiques", "Logic channels height", "?", "?", "?", "?")                         \
  X(TxtMenuMm, " mm", "^", "^", "^", "^", "^")                                                                         \
  X(TxtMenuLogicPosition, "Position voies logiques", "Logic channels position", "?", "?", "?", "?")                    \
  X(TxtMenuTopBottom, "haut", "top", "?", "?", "?", "?", "bas", "bottom", "?", "?", "?", "?")                          \
  X(TxtMenuLogicNoticeHead, "ATTENTION uniquement", "WARNING only", "?", "?", "?", "?")                                \
  X(TxtMenuLogicNoticeTail, "sont visualisées", "are shown", "?", "?", "?", "?")                                       \
  X(TxtMenuLogicGround, "Ground : 5,17,4,3", "^", "^", "^", "^", "^")                                                  \
  X(TxtMenuLogicSupply, "12 V : 16", "^", "^", "^", "^", "^")                                                          \
  X(TxtMenuLogicAlarmA, "Alarm A : 14", "^", "^", "^", "^", "^")                                                       \
  X(TxtMenuLogicAlarmB, "Alarm B : 1", "^", "^", "^", "^", "^")                                                        \
  X(TxtMenuLogicLow, "0", "^", "^", "^", "^", "^")                                                                     \
  X(TxtMenuLogicHigh, "1", "^", "^", "^", "^", "^")                                                                    \
  X(TxtMenuLogicAny, "X", "^", "^", "^", "^", "^")                                                                     \
  X(TxtMenuAndOr, "AND", "^", "^", "^", "^", "^", "OR", "^", "^", "^", "^", "^")                                       \
  /* the setup files and the configuration level */                                                                    \
  X(TxtMenuSaveVerb, "Sauver", "Save", "Speichern", "Guardar", "Salvare", "Spara")                                     \
  X(TxtMenuRecover, "Récupérer", "Recover", "Laden", "Recuperar", "Recuperare", "Hämta")                               \
  X(TxtMenuFileWord, "Fichier", "File", "Datei", "Fichero", "File", "Fil")                                             \
  X(TxtMenuFileKinds, "binaire", "binary", "binär", "binario", "binario", "binär", "texte", "text", "Text", "texto",   \
    "testo", "text")                                                                                                   \
  X(TxtMenuFileNumber, "Numéro fichier", "File number", "Dateinummer", "Número fichero", "Numero file", "Filnummer")   \
  /* the network settings */                                                                                           \
  X(TxtMenuMask, "Masque", "Mask", "Maske", "Máscara", "Maschera", "Mask")                                             \
  X(TxtMenuGateway, "Passerelle", "Gateway", "Gateway", "Pasarela", "Gateway", "Gateway")                              \
  /* the network analysis pages */                                                                                     \
  X(TxtMenuNetworkChannels, "VOIES RESEAU", "NETWORK CHANNELS", "?", "?", "?", "?")                                    \
  X(TxtMenuOscilloscope, "Oscilloscope", "Oscilloscope", "Oszilloskop", "Osciloscopio", "Oscilloscopio",               \
    "Oscilloskop")                                                                                                     \
  X(TxtMenuHarmonic, "Harmonique", "Harmonic", "Oberwelle", "Armónico", "Armonica", "Överton")                         \
  X(TxtMenuParameters, "paramètres", "parameters", "?", "?", "?", "?")                                                 \
  X(TxtMenuDiagram, "Diagramme", "Diagram", "Diagramm", "Diagrama", "Diagramma", "Diagram")                            \
  X(TxtMenuOfFresnel, "de Fresnel", "Fresnel", "Fresnel", "de Fresnel", "di Fresnel", "Fresnel")                       \
  X(TxtMenuEnergyReset, "Initialisation\nmesure énergie", "Reset\nenergy", "?", "?", "?", "?")                         \
  X(TxtMenuNetworkDisplays, "Oscilloscope", "Oscilloscope", "?", "?", "?", "?", "Harmonique", "Harmonic", "?", "?",    \
    "?", "?", "Paramètres", "Parameters", "?", "?", "?", "?", "Fresnel", "Fresnel", "?", "?", "?", "?")                \
  X(TxtMenuParameterCount, "Nombre paramètres", "Parameter count", "?", "?", "?", "?")                                 \
  X(TxtMenuQuantities, "Tension", "Voltage", "?", "?", "?", "?", "Courant", "Current", "?", "?", "?", "?",             \
    "Puissance", "Power", "?", "?", "?", "?", "Energie", "Energy", "?", "?", "?", "?", "Cos phi", "Cos phi", "?", "?", \
    "?", "?", "Fréquence", "Frequency", "?", "?", "?", "?", "Harmonique", "Harmonic", "?", "?", "?", "?", "Voie",      \
    "Channel", "?", "?", "?", "?", "V.Log", "Logic", "?", "?", "?", "?")                                               \
  X(TxtMenuQuantityForms, "rms", "rms", "?", "?", "?", "?", "dc", "dc", "?", "?", "?", "?", "crête", "peak", "?", "?", \
    "?", "?", "facteur crête", "crest factor", "?", "?", "?", "?", "THD", "THD", "?", "?", "?", "?", "distorsion",     \
    "distortion", "?", "?", "?", "?", "fondamental", "fundamental", "?", "?", "?", "?")                                \
  X(TxtMenuPowerKinds, "P", "^", "^", "^", "^", "^", "Q", "^", "^", "^", "^", "^", "S", "^", "^", "^", "^", "^")       \
  X(TxtMenuPhases, "U1", "^", "^", "^", "^", "^", "U2", "^", "^", "^", "^", "^", "U3", "^", "^", "^", "^", "^", "U12", \
    "^", "^", "^", "^", "^", "U23", "^", "^", "^", "^", "^", "U31", "^", "^", "^", "^", "^")                           \
  X(TxtMenuChannelSpaced, "Voie ", "Channel ", "Kanal ", "Canal ", "Canale ", "Kanal ")                                \
  X(TxtMenuDisplaySpaced, "Affichage ", "Display ", "?", "?", "?", "?")                                                \
  X(TxtMenuRange, "Calibre", "Range", "Bereich", "Rango", "Portata", "Område")                                         \
  X(TxtMenuMinimum, "Minimum", "Minimum", "Minimum", "Mínimo", "Minimo", "Minimum")                                    \
  X(TxtMenuInit, "Init.", "Init.", "?", "?", "?", "?")                                                                 \
  X(TxtMenuRatio, "Rapport", "Ratio", "Verhältnis", "Relación", "Rapporto", "Omsättning")                              \
  X(TxtMenuPrimary, "Primaire", "Primary", "Primär", "Primario", "Primario", "Primär")                                 \
  X(TxtMenuSecondary, "Secondaire", "Secondary", "Sekundär", "Secundario", "Secondario", "Sekundär")                   \
  X(TxtMenuPerThousand, "/1000", "^", "^", "^", "^", "^")                                                              \
  X(TxtMenuSensorOutputs, " mV", "^", "^", "^", "^", "^", " mA", "^", "^", "^", "^", "^")                              \
  X(TxtMenuClamp, "Pince", "Clamp", "Zange", "Pinza", "Pinza", "Tång")                                                 \
  /* the legacy channel page */                                                                                        \
  X(TxtMenuChannels, "Voies", "Channels", "Kanäle", "Canales", "Canali", "Kanaler")                                    \
  X(TxtMenuFunctionValid, "Fonc valid", "Func. on", "?", "?", "?", "?")                                                \
  X(TxtMenuCalibration, "Calibration", "Calibration", "?", "?", "?", "?")                                              \
  X(TxtMenuSensorLower, "capteur", "sensor", "?", "?", "?", "?")                                                       \
  X(TxtMenuUnit, "Unité", "Unit", "Einheit", "Unidad", "Unità", "Enhet")                                               \
  X(TxtMenuThreshold, "Seuil", "Threshold", "Schwelle", "Umbral", "Soglia", "Tröskel")                                 \
  X(TxtMenuVoltUnit, " V", "^", "^", "^", "^", "^")                                                                    \
  X(TxtMenuShunt, "shunt", "shunt", "Shunt", "shunt", "shunt", "shunt")                                                \
  X(TxtMenuNoShunt, "Sans", "Disabled", "?", "?", "?", "?")                                                            \
  X(TxtMenuResistance, "R", "^", "^", "^", "^", "^")                                                                   \
  X(TxtMenuOhmUnit, " \x92", "^", "^", "^", "^", "^")                                                                  \
  X(TxtMenuCalculation, "Calcul", "Calculation", "?", "?", "?", "?")                                                   \
  X(TxtMenuUnitChange, "Changement ", "Change ", "?", "?", "?", "?")                                                   \
  X(TxtMenuSensorPreset, "Capteur", "Sensor", "Sensor", "Sensor", "Sensore", "Givare")                                 \
  X(TxtMenu420mA, "4-20mA", "^", "^", "^", "^", "^")                                                                   \
  X(TxtMenu010V, "0-10V", "^", "^", "^", "^", "^")                                                                     \
  X(TxtMenuRpm, "tr/min", "rpm", "U/min", "rpm", "g/min", "v/min")                                                     \
  X(TxtMenuCopyToChannel, "Copier \nvers voie", "Copy \nto channel", "?", "?", "?", "?")                               \
  X(TxtMenuZeroReset, "Raz zéro", "Zero reset", "?", "?", "?", "?")                                                    \
  X(TxtMenuPosition, "Position", "Position", "Position", "Posición", "Posizione", "Position")                          \
  X(TxtMenuPositionMax, "Max", "^", "^", "^", "^", "^")                                                                \
  X(TxtMenuPositionCentre, "Centre", "Centre", "Mitte", "Centro", "Centro", "Mitten")                                  \
  X(TxtMenuPositionMin, "Min", "^", "^", "^", "^", "^")                                                                \
  X(TxtMenuZero, "Zéro", "Zero", "Null", "Cero", "Zero", "Noll")                                                       \
  X(TxtMenuThresholdS2, "Seuil S2 ", "Threshold S2 ", "?", "?", "?", "?")                                              \
  X(TxtMenuDrawS1, "Tracé seuil S1 ", "Draw threshold S1 ", "?", "?", "?", "?")                                        \
  X(TxtMenuDrawS2, "Tracé seuil S2", "Draw threshold S2", "?", "?", "?", "?")                                          \
  X(TxtMenuPixel, "Pixel", "Pixel", "Pixel", "Píxel", "Pixel", "Pixel")                                                \
  X(TxtMenuInputTypes, "Tension", "Voltage", "?", "?", "?", "?", "Courant", "Current", "?", "?", "?", "?",             \
    "Thermocouple", "Thermocouple", "?", "?", "?", "?", "PT100", "^", "^", "^", "^", "^", "Résistance", "Resistance",  \
    "?", "?", "?", "?")                                                                                                \
  /* the legacy record view */                                                                                         \
  X(TxtMenuOthers, "Autres", "Others", "?", "?", "?", "?")                                                             \
  X(TxtMenuScrolling, "Défilement", "Scrolling", "?", "?", "?", "?")                                                   \
  X(TxtMenuZoomIn, "Zoom +", "^", "^", "^", "^", "^")                                                                  \
  X(TxtMenuZoomOut, "Zoom -", "^", "^", "^", "^", "^")                                                                 \
  X(TxtMenuZoomBetween, "Zoom entre", "Zoom between", "?", "?", "?", "?")                                              \
  X(TxtMenuCursorLower, "curseur", "cursors", "?", "?", "?", "?")                                                      \
  X(TxtMenuFullPage, "Pleine page", "Full page", "?", "?", "?", "?")                                                   \
  X(TxtMenuScrollSteps, "1 pixel", "^", "^", "^", "^", "^", "1 division", "^", "^", "^", "^", "^", "5 divisions", "^", \
    "^", "^", "^", "^", "1 page", "^", "^", "^", "^", "^")                                                             \
  X(TxtMenuCursorModes, "Temps", "Time", "Zeit", "Tiempo", "Tempo", "Tid", "Tension", "Voltage", "Spannung",           \
    "Tensión", "Tensione", "Spänning", "Défilement", "Scrolling", "?", "?", "?", "?")                                  \
  /* the legacy paper page */                                                                                          \
  X(TxtMenuChartModes, "F(t)", "^", "^", "^", "^", "^", "Numérique", "Numeric", "?", "?", "?", "?")                    \
  X(TxtMenuPaperSpeed, "Vitesse papier", "Paper speed", "?", "?", "?", "?")                                            \
  X(TxtMenuExternalPaper, " externe (VL16)", " external (VL16)", "?", "?", "?", "?")                                   \
  X(TxtMenuPerMm, "/mm", "^", "^", "^", "^", "^")                                                                      \
  X(TxtMenuPulses, "Impulsion", "Pulses", "?", "?", "?", "?")                                                          \
  X(TxtMenuSpeedUnits, "mm/min", "^", "^", "^", "^", "^", "mm/s", "^", "^", "^", "^", "^")                             \
  X(TxtMenuFt, "F(t)", "^", "^", "^", "^", "^")                                                                        \
  X(TxtMenuGridNone, "Sans", "None", "?", "?", "?", "?")                                                               \
  X(TxtMenuGrid5, "5 mm", "^", "^", "^", "^", "^")                                                                     \
  X(TxtMenuGrid10, "10 mm", "^", "^", "^", "^", "^")                                                                   \
  X(TxtMenuGridDiv, "DIV", "^", "^", "^", "^", "^")                                                                    \
  X(TxtMenuLineWidths, "Fin", "Fine", "?", "?", "?", "?", "Large", "Wide", "?", "?", "?", "?")                         \
  X(TxtMenuTimeBase, "Base de temps", "Time base", "Zeitbasis", "Base de tiempo", "Base dei tempi", "Tidbas")          \
  X(TxtMenuTimeBaseChoices, "Manuel", "Manual", "?", "?", "?", "?", "Papier", "Paper", "?", "?", "?", "?")             \
  /* the record-page information */                                                                                    \
  X(TxtInfoPointsPerChannel, "points/voie", "points/channel", "?", "?", "?", "?")                                      \
  X(TxtInfoAcquisitionTime, "Temps acquisition", "Recording time", "?", "?", "?", "?")                                 \
  X(TxtInfoTrigger, "Déclencheur", "Trigger", "?", "?", "?", "?")                                                      \
  X(TxtInfoInhibit, "Inhibition des déclencheurs en pré-déclenchement", "Triggers inhibited during pre-trigger", "?",  \
    "?", "?", "?")                                                                                                     \
  X(TxtInfoTemplateChannels, "voie gabarit", "template channel", "?", "?", "?", "?")                                   \
  X(TxtInfoExtraChannels, "Voies suppl", "Extra channels", "?", "?", "?", "?")                                         \
  X(TxtInfoRecordedChannels, "Voies acquis", "Recorded channels", "?", "?", "?", "?")                                  \
  X(TxtInfoLogicShort, "VL", "ChL", "?", "?", "?", "?")                                                                \
  X(TxtInfoHarmonicFile, "Fichier harmonique", "Harmonics file", "?", "?", "?", "?")                                   \
  X(TxtInfoSaveFile, "Sauver fichier ", "Save file ", "?", "?", "?", "?")                                              \
  X(TxtInfoThen, " puis ", " then ", "?", "?", "?", "?")                                                               \
  X(TxtInfoPlot, "Tracer", "Plot", "?", "?", "?", "?")                                                                 \
  X(TxtInfoRestart, "Relancer", "Restart", "?", "?", "?", "?")                                                         \
  /* the run-menu pages, the function, annotation and diagram items */                                                 \
  X(TxtMenuChannelX, "VoieX", "ChannelX", "KanalX", "CanalX", "CanaleX", "KanalX")                                     \
  X(TxtMenuChannelY, "VoieY", "ChannelY", "KanalY", "CanalY", "CanaleY", "KanalY")                                     \
  X(TxtMenuTraceWord, "Tracé", "Plot", "?", "?", "?", "?")                                                             \
  X(TxtMenuCustomGrid, "Réticule perso", "Own grid", "?", "?", "?", "?")                                               \
  X(TxtMenuFileLower, "fichier", "file", "?", "?", "?", "?")                                                           \
  X(TxtMenuBlock, "Bloc", "Block", "?", "?", "?", "?")                                                                 \
  X(TxtMenuPointStyles, "Point", "Dot", "?", "?", "?", "?", "Ligne", "Line", "?", "?", "?", "?")                       \
  X(TxtMenuFunctionKinds, "Entre voies", "Between channels", "?", "?", "?", "?", "Calcul", "Calculation", "?", "?",    \
    "?", "?")                                                                                                          \
  X(TxtMenuFunctionCalculations, "RMS", "^", "^", "^", "^", "^", "Fréq", "Freq", "?", "?", "?", "?", "Filtre",         \
    "Filter", "?", "?", "?", "?", "Phase1/2", "^", "^", "^", "^", "^")                                                 \
  X(TxtMenuChannelNumbers, "Numéro voies", "Channel numbers", "?", "?", "?", "?")                                      \
  X(TxtMenuChannelNames, "Nom des voies", "Channel names", "?", "?", "?", "?")                                         \
  X(TxtMenuClockKinds, "Absolue", "Absolute", "?", "?", "?", "?", "Relative", "Relative", "?", "?", "?", "?")          \
  X(TxtMenuAnnotationType, "Type d'annotation", "Annotation type", "?", "?", "?", "?")                                 \
  X(TxtMenuAnnotationTypes, "Aucune annotation", "No annotation", "?", "?", "?", "?", "Valeur", "Value", "?", "?",     \
    "?", "?", "Calibre", "Range", "?", "?", "?", "?", "Echelle\n(/cm)", "Scale\n(/cm)", "?", "?", "?", "?", "Min/Max", \
    "^", "^", "^", "^", "^")                                                                                           \
  X(TxtMenuWrite, "Ecrire", "Write", "?", "?", "?", "?")                                                               \
  X(TxtMenuPlotBmp, "Tracer un fichier bmp", "Plot a bmp file", "?", "?", "?", "?")                                    \
  X(TxtMenuDiagramCount, "Nb diagramme", "Diagrams", "?", "?", "?", "?")                                               \
  X(TxtMenuHeight, "Hauteur", "Height", "Höhe", "Altura", "Altezza", "Höjd")                                           \
  X(TxtMenuChange, "Change", "Change", "?", "?", "?", "?")                                                             \
  X(TxtMenuDiagramsLower, "diagrammes", "diagrams", "?", "?", "?", "?")                                                \
  /* the measurement list, the system menu and the records no page places */                                           \
  X(TxtMenuParamNumber, "N° param", "Param no.", "?", "?", "?", "?")                                                   \
  X(TxtMenuFunctionType, "Type de fonction", "Function type", "?", "?", "?", "?")                                      \
  X(TxtMenuMeasureTypes, "Amplitude", "Amplitude", "?", "?", "?", "?", "Temps", "Time", "?", "?", "?", "?",            \
    "Statistique", "Statistics", "?", "?", "?", "?")                                                                   \
  X(TxtMenuPositionOf, "Position des", "Position of", "?", "?", "?", "?")                                              \
  X(TxtMenuChannelsLower, "voies", "channels", "?", "?", "?", "?")                                                     \
  X(TxtMenuOffsetLower, "décalage", "offset", "?", "?", "?", "?")                                                      \
  X(TxtMenuOptions, "Options", "Options", "?", "?", "?", "?")                                                          \
  X(TxtMenuPrinting, "Impression", "Printing", "?", "?", "?", "?")                                                     \
  X(TxtMenuRecorderLower, "enregistreur", "recorder", "?", "?", "?", "?")                                              \
  X(TxtMenuMainMenu, "Menu", "Menu", "?", "?", "?", "?")                                                               \
  X(TxtMenuNextLower, "suivantes", "next", "?", "?", "?", "?")                                                         \
  X(TxtMenuAdjustLower, "ajustage", "adjustment", "?", "?", "?", "?")                                                  \
  X(TxtMenuBrightness, "Luminosité", "Brightness", "?", "?", "?", "?")                                                 \
  X(TxtMenuRank, "Rang", "Rank", "?", "?", "?", "?")                                                                   \
  X(TxtMenuFrequency, "Fréquence", "Frequency", "?", "?", "?", "?")                                                    \
  X(TxtMenuHzUnit, " Hz", "^", "^", "^", "^", "^")                                                                     \
  X(TxtMenuBargraph, "Bargraphe", "Bargraph", "?", "?", "?", "?")                                                      \
  X(TxtMenuLeftRight, "Gauche", "Left", "?", "?", "?", "?", "Droite", "Right", "?", "?", "?", "?")                     \
  X(TxtMenuHarmonicsFile, "Fichier harmoniques", "Harmonics file", "?", "?", "?", "?")                                 \
  X(TxtMenuMediumWord, "Support", "Medium", "?", "?", "?", "?")                                                        \
  X(TxtMenuFtXy, "F(t)", "^", "^", "^", "^", "^", "XY", "^", "^", "^", "^", "^")                                       \
  X(TxtMenuOnRunKey, "sur touche", "on run key", "?", "?", "?", "?")                                                   \
  X(TxtMenuWires, "Fils", "Wires", "?", "?", "?", "?")                                                                 \
  X(TxtMenuNetwork, "Réseau", "Network", "?", "?", "?", "?")                                                           \
  X(TxtMenuCoupling, "Couplage", "Coupling", "?", "?", "?", "?")                                                       \
  X(TxtMenuGraph, "Graphe", "Graph", "?", "?", "?", "?")                                                               \
  X(TxtMenuPictureLower, "image", "picture", "?", "?", "?", "?")                                                       \
  X(TxtMenuRingFile, "Fichier anneau", "Ring file", "?", "?", "?", "?")                                                \
  X(TxtMenuSpan, "Echelle", "Span", "?", "?", "?", "?")                                                                \
  X(TxtMenuKeyboardLock, "Blocage clavier", "Keyboard locked", "?", "?", "?", "?")                                     \
  X(TxtMenuSeparateLogic, "Voies logiques séparées", "Separate logic channels", "?", "?", "?", "?")

// Some choice lists repeat an order found elsewhere. TxtMenuAnnotationTypes runs none, value,
// range, scale, min/max, the order of kChartAnnotationNone = 0 to kChartAnnotationMinMax = 4, and
// TxtMenuStartChoices follows TxtStartModeNames. TxtMenuAfterEndChoices begins like
// TxtAfterAcquisitionNames but has a third entry, "Change setup". Where one number selects from
// both lists of a pair, an entry moved in one must move in the other. Rows that look alike differ
// in case or spaces: "memory", "Memory " and " MEMORY" are three texts, and merging them would
// alter captions joined from parts, such as " or " between two words.
QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_MENU)
