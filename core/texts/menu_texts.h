// Texts of the legacy menu records and their message records (settings/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

#define QAR_TEXTS_MENU(X)                                                                                         \
  X(TxtMenuEmpty, "", "", "", "", "", "")                                                                         \
  X(TxtMenuBlank, " ", "^", "^", "^", "^", "^")                                                                   \
  X(TxtMenuValidate, "Valider", "Validate", "Bestätigen", "Validar", "Convalida", "Bekräfta")                     \
  X(TxtMenuCancel, "Annuler", "Cancel", "Abbrechen", "Cancelar", "Annulla", "Avbryt")                             \
  X(TxtMenuBack, "Retour", "Back", "Zurück", "Volver", "Indietro", "Tillbaka")                                    \
  X(TxtMenuLocal, "Local", "Local", "Lokal", "Local", "Locale", "Lokal")                                          \
  X(TxtMenuMode, "Mode", "Mode", "Modus", "Modo", "Modo", "Läge")                                                 \
  X(TxtMenuConfiguration, "Configuration", "Setup", "Konfiguration", "Configuración", "Configurazione",           \
    "Konfiguration")                                                                                              \
  X(TxtMenuChannel, "Voie", "Channel", "Kanal", "Canal", "Canale", "Kanal")                                       \
  X(TxtMenuValidChannels, "Validation voies\net fonctions", "Channels and\nfunctions", "?", "?", "?", "?")        \
  X(TxtMenuLiveView, "Visu direct", "Live view", "?", "?", "?", "?")                                              \
  X(TxtMenuTrigger, "Déclenchement", "Trigger", "Trigger", "Disparo", "Trigger", "Trigg")                         \
  X(TxtMenuOutput, "Sortie ", "Output ", "?", "?", "?", "?")                                                      \
  X(TxtMenuMemory, "mémoire", "memory", "?", "?", "?", "?")                                                       \
  X(TxtMenuPaper, "Papier", "Paper", "Papier", "Papel", "Carta", "Papper")                                        \
  X(TxtMenuRecording, "Enregistrement", "Recording", "?", "?", "?", "?")                                          \
  X(TxtMenuFeed, "Avance", "Feed", "?", "?", "?", "?")                                                            \
  X(TxtMenuModeDirect, "DIRECT", "DIRECT", "?", "?", "?", "?")                                                    \
  X(TxtMenuModeMemory, " MEMOIRE", " MEMORY", "?", "?", "?", "?")                                                 \
  X(TxtMenuModeTemplate, "GABARIT", "TEMPLATE", "?", "?", "?", "?")                                               \
  X(TxtMenuModeFile, "FICHIER", "FILE", "?", "?", "?", "?")                                                       \
  X(TxtMenuAnalysisCaps, "ANALYSE", "ANALYSIS", "?", "?", "?", "?")                                               \
  X(TxtMenuNetworksCaps, "RESEAUX", "NETWORKS", "?", "?", "?", "?")                                               \
  X(TxtMenuAnalysis, "Analyse", "Analysis", "?", "?", "?", "?")                                                   \
  X(TxtMenuFft, "FFT", "FFT", "^", "^", "^", "^")                                                                 \
  X(TxtMenuStop, "Arrêt", "Stop", "Stopp", "Parada", "Arresto", "Stopp")                                          \
  X(TxtMenuPlot, "Tracé", "Plot", "?", "?", "?", "?")                                                             \
  X(TxtMenuMemoryItem, "Mémoire ", "Memory ", "?", "?", "?", "?")                                                 \
  X(TxtMenuForce, "Forçage", "Force", "?", "?", "?", "?")                                                         \
  X(TxtMenuXy, "XY", "XY", "^", "^", "^", "^")                                                                    \
  X(TxtMenuNumeric, "Numérique", "Numeric", "?", "?", "?", "?")                                                   \
  X(TxtMenuFullScreen, "Plein écran", "Full screen", "?", "?", "?", "?")                                          \
  X(TxtMenuModification, "Modification", "Change", "?", "?", "?", "?")                                            \
  X(TxtMenuDiagrams, "Diagrammes", "Diagrams", "?", "?", "?", "?")                                                \
  X(TxtMenuColour, "Couleur", "Colour", "Farbe", "Color", "Colore", "Färg")                                       \
  X(TxtMenuOption, "Option", "Option", "?", "?", "?", "?")                                                        \
  X(TxtMenuGraphic, "graphique", "graphic", "?", "?", "?", "?")                                                   \
  X(TxtMenuScreen, "Ecran", "Screen", "?", "?", "?", "?")                                                         \
  X(TxtMenuRestart, "Relancer", "Restart", "?", "?", "?", "?")                                                    \
  X(TxtMenuStopStop, "Stop", "Stop", "^", "^", "^", "^")                                                          \
  X(TxtMenuCursor, "Curseur", "Cursor", "Cursor", "Cursor", "Cursore", "Markör")                                  \
  X(TxtMenuTime, "Temps", "Time", "Zeit", "Tiempo", "Tempo", "Tid")                                               \
  X(TxtMenuVoltage, "Tension", "Voltage", "Spannung", "Tensión", "Tensione", "Spänning")                          \
  X(TxtMenuScreenCopy, "Copie écran", "Screen copy", "?", "?", "?", "?")                                          \
  X(TxtMenuBmpFile, "dans fichier bmp", "to bmp file", "?", "?", "?", "?")                                        \
  X(TxtMenuSaveData, "Sauve données", "Save data", "?", "?", "?", "?")                                            \
  X(TxtMenuOnDisk, "sur disque", "on disk", "?", "?", "?", "?")                                                   \
  X(TxtMenuTraceLower, "tracé", "plot", "?", "?", "?", "?")                                                       \
  X(TxtMenuSpeed, "Vitesse ", "Speed ", "?", "?", "?", "?")                                                       \
  X(TxtMenuAuto, "Auto", "Auto", "^", "^", "^", "^")                                                              \
  X(TxtMenuSet, "Set", "Set", "^", "^", "^", "^")                                                                 \
  X(TxtMenuTriggerInput, "Entrée décl.", "Trigger input", "?", "?", "?", "?")                                     \
  X(TxtMenuEdge, "Front", "Edge", "?", "?", "?", "?")                                                             \
  X(TxtMenuLevel, "Niveau", "Level", "?", "?", "?", "?")                                                          \
  X(TxtMenuTriggerPosition, "Position décl.", "Trigger position", "?", "?", "?", "?")                             \
  X(TxtMenuDivUnit, " div", " div", "^", "^", "^", "^")                                                           \
  X(TxtMenuBound, "Borne", "Bound", "?", "?", "?", "?")                                                           \
  X(TxtMenuSimple, "Simple", "Single", "?", "?", "?", "?", "Double", "Double", "?", "?", "?", "?")                \
  X(TxtMenuNumericLower, "numérique", "numeric", "?", "?", "?", "?")                                              \
  X(TxtMenuDisplay, "Affichage", "Display", "?", "?", "?", "?")                                                   \
  X(TxtMenuWindow, "fenêtre", "window", "?", "?", "?", "?")                                                       \
  X(TxtMenuNew, "Nouvelle", "New", "?", "?", "?", "?")                                                            \
  X(TxtMenuClock, "Horloge", "Clock", "?", "?", "?", "?")                                                         \
  X(TxtMenuMathCalc, "Calcul math.", "Math calc.", "?", "?", "?", "?")                                            \
  X(TxtMenuTrace, "Trace", "Trace", "^", "^", "^", "^")                                                           \
  X(TxtMenuPrinter, "imprimante", "printer", "?", "?", "?", "?")                                                  \
  X(TxtMenuGrid, "Réticule", "Grid", "?", "?", "?", "?")                                                          \
  X(TxtMenuStartPlot, "Lancer\nle tracé", "Start\nthe plot", "?", "?", "?", "?")                                  \
  X(TxtMenuDotsPerMm, "Nbre Points/mm", "Dots/mm", "?", "?", "?", "?")                                            \
  X(TxtMenuDirectory, "Répertoire", "Folder", "?", "?", "?", "?")                                                 \
  X(TxtMenuSpace, "Espace", "Space", "?", "?", "?", "?")                                                          \
  X(TxtMenuConfigurationLower, "configuration", "setup", "?", "?", "?", "?")                                      \
  X(TxtMenuLoad, "Charger", "Load", "?", "?", "?", "?")                                                           \
  X(TxtMenuAnyThreshold, "Un des seuils\n(ou)", "One threshold\n(or)", "?", "?", "?", "?")                        \
  X(TxtMenuAllThresholds, "Tous les seuils\n(et)", "All thresholds\n(and)", "?", "?", "?", "?")                   \
  X(TxtMenuSlopeOr, "Pente (ou)", "Slope (or)", "?", "?", "?", "?")                                               \
  X(TxtMenuOrShort, " (ou)", " (or)", "?", "?", "?", "?")                                                         \
  X(TxtMenuAndShort, " (et ... )", " (and ... )", "?", "?", "?", "?")                                             \
  X(TxtMenuAdd, "Ajouter", "Add", "?", "?", "?", "?")                                                             \
  X(TxtMenuAThreshold, "un seuil", "a threshold", "?", "?", "?", "?")                                             \
  X(TxtMenuRemove, "Enlever", "Remove", "?", "?", "?", "?")                                                       \
  X(TxtMenuThresholdS1, "Seuil S1", "Threshold S1", "?", "?", "?", "?")                                           \
  X(TxtMenuAboveBelow, "superieur", "above", "?", "?", "?", "?", "inferieur", "below", "?", "?", "?", "?")        \
  X(TxtMenuNext, "Suite...", "Next...", "?", "?", "?", "?")                                                       \
  X(TxtMenuCall, "Appel", "Call", "?", "?", "?", "?")                                                             \
  X(TxtMenuReset, "Reset", "Reset", "^", "^", "^", "^")                                                           \
  X(TxtMenuMathFile, "Fichier math", "Math file", "?", "?", "?", "?")                                             \
  X(TxtMenuShowFile, "Voir fichier", "Show file", "?", "?", "?", "?")                                             \
  X(TxtSummarySlope, "Pente", "Slope", "Steigung", "Pendiente", "Pendenza", "Lutning")                            \
  X(TxtSummaryOr, " ou ", " or ", " oder ", " o ", " o ", " eller ")                                              \
  X(TxtSummaryAnd, " et", " and", " und", " y", " e", " och")                                                     \
  X(TxtMenuBackground, "Fond", "Background", "?", "?", "?", "?")                                                  \
  X(TxtMenuAnnotation, "Annotation", "Annotation", "?", "?", "?", "?")                                            \
  X(TxtMenuPoint, "Point", "Point", "?", "?", "?", "?")                                                           \
  X(TxtMenuBlue, "Bleu", "Blue", "Blau", "Azul", "Blu", "Blå")                                                    \
  X(TxtMenuGreen, "Vert", "Green", "Grün", "Verde", "Verde", "Grön")                                              \
  X(TxtMenuRed, "Rouge", "Red", "Rot", "Rojo", "Rosso", "Röd")                                                    \
  X(TxtMenuPercent, " %", "^", "^", "^", "^", "^")                                                                \
  X(TxtMenuAlarmNone, "Sans ", "None ", "?", "?", "?", "?")                                                       \
  X(TxtMenuAlarmTrigger, "Déclencheur ", "Trigger ", "?", "?", "?", "?")                                          \
  X(TxtMenuAlarmAcquisitionStart, "Déclenchement acquisition", "Recording trigger", "?", "?", "?", "?")           \
  X(TxtMenuAcquisition, "Acquisition", "Recording", "?", "?", "?", "?")                                           \
  X(TxtMenuPaperError, "Erreur papier", "Paper error", "?", "?", "?", "?")                                        \
  X(TxtMenuLaunch, "Lance", "Start", "?", "?", "?", "?")                                                          \
  X(TxtMenuX1, "X1=", "^", "^", "^", "^", "^")                                                                    \
  X(TxtMenuX2, "X2=", "^", "^", "^", "^", "^")                                                                    \
  X(TxtMenuY1, "Y1=", "^", "^", "^", "^", "^")                                                                    \
  X(TxtMenuY2, "Y2=", "^", "^", "^", "^", "^")                                                                    \
  X(TxtMenuCoefficientA, "Coefficient a", "^", "^", "^", "^", "^")                                                \
  X(TxtMenuCoefficientB, "Coefficient b", "^", "^", "^", "^", "^")                                                \
  X(TxtMenuCoefficientC, "Coefficient c", "^", "^", "^", "^", "^")                                                \
  X(TxtMenuShow, "Visualiser", "Show", "?", "?", "?", "?")                                                        \
  X(TxtMenuTheTemplate, "le gabarit", "the template", "?", "?", "?", "?")                                         \
  X(TxtMenuBlockNumber, "Numéro bloc", "Block number", "?", "?", "?", "?")                                        \
  X(TxtMenuDx, "DX", "^", "^", "^", "^", "^")                                                                     \
  X(TxtMenuDy, "DY", "^", "^", "^", "^", "^")                                                                     \
  X(TxtMenuStart, "Début", "Start", "?", "?", "?", "?")                                                           \
  X(TxtMenuEnd, "Fin", "End", "?", "?", "?", "?")                                                                 \
  X(TxtMenuSave, "Sauve", "Save", "?", "?", "?", "?")                                                             \
  X(TxtMenuOffOn, "Off", "^", "^", "^", "^", "^", "On", "^", "^", "^", "^", "^")                                  \
  X(TxtMenuOff, "Off", "^", "^", "^", "^", "^")                                                                   \
  X(TxtMenuModify, "modif", "change", "?", "?", "?", "?")                                                         \
  X(TxtMenuMedium, "Carte SD", "SD card", "?", "?", "?", "?", "Clé USB", "USB key", "?", "?", "?", "?")           \
  X(TxtMenuCreate, "Création", "Create", "?", "?", "?", "?")                                                      \
  X(TxtMenuGoTo, "Aller vers", "Go to", "?", "?", "?", "?")                                                       \
  X(TxtMenuCopy, "Copier", "Copy", "?", "?", "?", "?")                                                            \
  X(TxtMenuPaste, "Coller", "Paste", "?", "?", "?", "?")                                                          \
  X(TxtMenuTheFile, "le fichier", "the file", "?", "?", "?", "?")                                                 \
  X(TxtMenuDelete, "Effacer", "Delete", "?", "?", "?", "?")                                                       \
  X(TxtMenuEmptyFolder, "Vider", "Empty", "?", "?", "?", "?")                                                     \
  X(TxtMsgDiskErrorSpaced, "Erreur disque ", "Disk error ", "Plattenfehler ", "Error de disco ", "Errore disco ", \
    "Diskfel ")                                                                                                   \
  X(TxtMsgTextFile, "Attention : Fichier Texte:", "Warning: text file:", "?", "?", "?", "?")                      \
  X(TxtMsgBadFileName, "Nom de fichier trop long ou faux", "File name too long or wrong", "?", "?", "?", "?")     \
  X(TxtMsgImpossible, "Impossible", "Impossible", "Unmöglich", "Imposible", "Impossibile", "Omöjligt")            \
  X(TxtMsgAttention, "Attention", "Warning", "Achtung", "Atención", "Attenzione", "Varning")                      \
  X(TxtMsgStartCalibration, "Lancer l'etalonnage", "Start the calibration", "?", "?", "?", "?")                   \
  X(TxtMsgApplySignal, "Appliquer le signal", "Apply the signal", "?", "?", "?", "?")                             \
  X(TxtMsgElectricalAdjustment, "Ajustage électrique", "Electronic calibration", "?", "?", "?", "?")              \
  X(TxtMsgSaveError, "Erreur de sauvegarde", "Save error", "?", "?", "?", "?")                                    \
  X(TxtMsgWriteOk, "Ecriture OK ", "Write OK ", "?", "?", "?", "?")                                               \
  X(TxtMsgFftAnalysis, "ANALYSE FFT", "FFT ANALYSIS", "?", "?", "?", "?")                                         \
  X(TxtMsgModeMemory, "Mode\nmémoire", "Memory\nmode", "?", "?", "?", "?")                                        \
  X(TxtMsgModeTemplate, "Mode\ngabarit", "Template\nmode", "?", "?", "?", "?")                                    \
  X(TxtMsgModeFile, "Mode\nfichier", "File\nmode", "?", "?", "?", "?")                                            \
  X(TxtMsgModeDirect, "Mode\ndirect ", "Direct\nmode ", "?", "?", "?", "?")                                       \
  X(TxtMsgWantToChange, "Voulez vous changer ", "Do you want to change ", "?", "?", "?", "?")                     \
  X(TxtMsgCannotOpen, "Impossible d'ouvrir", "Cannot open", "?", "?", "?", "?")                                   \
  X(TxtMsgAttentionThe, "Attention : la", "Warning: the", "?", "?", "?", "?")                                    \
  X(TxtMenuAdjustType, "Type :", "Type:", "?", "?", "?", "?")                                                     \
  X(TxtMenuNetworkChannels, "VOIES RESEAU", "NETWORK CHANNELS", "?", "?", "?", "?")                                \
  X(TxtMenuAdjustSaving, "Sauvegarde :", "Saving:", "?", "?", "?", "?")                                           \
  X(TxtMenuAdjustKinds, "Gain", "Gain", "?", "?", "?", "?", "PWM", "^", "^", "^", "^", "^", "Capteur", "Sensor",    \
    "?", "?", "?", "?", "Pt100", "^", "^", "^", "^", "^")                                                         \
  X(TxtMenuAdjustScopes, "Voies Valides", "Valid channels", "?", "?", "?", "?", "Voie Unique", "One channel",     \
    "?", "?", "?", "?")                                                                                           \
  X(TxtMenuAdjustResistance, "R:", "^", "^", "^", "^", "^")                                                       \
  X(TxtMenuReadCounters, "Lire compteur", "Read counters", "?", "?", "?", "?")                                    \
  X(TxtMenuOptionBattery, "Batterie", "Battery", "?", "?", "?", "?")                                              \
  X(TxtMenuOptionMinimumLcd, "Min reglage LCD ", "Min LCD setting ", "?", "?", "?", "?")                          \
  X(TxtMenuOptionResistance, "R(10Mohm) :", "^", "^", "^", "^", "^")                                              \
  X(TxtMenuOptionMotor, "Réglage moteur", "Motor setting", "?", "?", "?", "?")                                    \
  X(TxtMenuOptionJtag, "Modif Xilimp par JTAG", "Xilimp change by JTAG", "?", "?", "?", "?")                      \
  /* the legacy system items */                                                                                   \
  X(TxtMenuFrench, "Français", "^", "^", "^", "^", "^")                                                           \
  X(TxtMenuEnglish, "English", "^", "^", "^", "^", "^")                                                           \
  X(TxtMenuGerman, "Deutsch", "^", "^", "^", "^", "^")                                                            \
  X(TxtMenuSpanish, "Español", "^", "^", "^", "^", "^")                                                           \
  X(TxtMenuItalian, "Italiano", "^", "^", "^", "^", "^")                                                          \
  X(TxtMenuSwedish, "Svenska", "^", "^", "^", "^", "^")                                                           \
  X(TxtMenuNoYesCaps, "Non", "No", "?", "?", "?", "?", "Oui", "Yes", "?", "?", "?", "?")                          \
  X(TxtMenuMinutesUnit, " min", "^", "^", "^", "^", "^")                                                          \
  X(TxtMenuVersion, "Version", "Version", "?", "?", "?", "?")                                                     \
  X(TxtMenuDay, "Jour", "Day", "?", "?", "?", "?")                                                                \
  X(TxtMenuMonth, "Mois", "Month", "?", "?", "?", "?")                                                            \
  X(TxtMenuYear, "Année", "Year", "?", "?", "?", "?")                                                             \
  X(TxtMenuHour, "Heure ", "Hour ", "?", "?", "?", "?")                                                           \
  X(TxtMenuMinutes, "Minutes", "Minutes", "?", "?", "?", "?")                                                     \
  X(TxtMenuFormat, "Format", "Format", "?", "?", "?", "?")                                                        \
  X(TxtMenuDateFormats, "jj mm aaaa", "dd mm yyyy", "?", "?", "?", "?", "mm jj aaaa", "mm dd yyyy", "?", "?",     \
    "?", "?", "aaaa mm jj", "yyyy mm dd", "?", "?", "?", "?")                                                     \
  X(TxtMenuWithoutWith, "Sans", "Without", "?", "?", "?", "?", "Avec", "With", "?", "?", "?", "?")                \
  X(TxtMenuPageHint, "Appuyer sur <CONFIG> pour Changement de page", "Press <CONFIG> to change page", "?", "?",   \
    "?", "?")                                                                                                     \
  /* the legacy recording page */                                                                                 \
  X(TxtMenuStartLabel, "Départ ", "Start ", "?", "?", "?", "?")                                                   \
  X(TxtMenuStartChoices, "Manuel", "Manual", "?", "?", "?", "?", "Déclencheur", "Trigger", "?", "?", "?", "?",    \
    "Attente", "Wait", "?", "?", "?", "?", "Automatique", "Automatic", "?", "?", "?", "?")                        \
  X(TxtMenuPreTriggerLong, "Pré-déclenchement", "Pre-trigger", "?", "?", "?", "?")                                \
  X(TxtMenuAfterPlotEnd, "Après fin tracé", "After the plot", "?", "?", "?", "?")                                 \
  X(TxtMenuAfterEndChoices, "Arrêt", "Stop", "?", "?", "?", "?", "Réarmement", "Re-arm", "?", "?", "?", "?",      \
    "Change configuration", "Change setup", "?", "?", "?", "?")                                                   \
  X(TxtMenuNoSaving, "Sans sauvegarde", "No saving", "?", "?", "?", "?")                                          \
  X(TxtMenuClockSources, "Interne", "Internal", "?", "?", "?", "?", "Externe", "External", "?", "?", "?", "?")    \
  X(TxtMenuPeriodValues, "1", "2", "5", "10", "20", "50", "100", "200", "500", "1000", "2000", "5000", "10000",   \
    "^", "^", "^", "^", "^")                                                                                      \
  X(TxtMenuPeriodUnits, "µs", "ms", " s", " min", " h", " d")                                                     \
  X(TxtMenuExternalClock, " externe (VL16)", " external (VL16)", "?", "?", "?", "?")                              \
  X(TxtMenuBlocks, "Bloc(s)", "Block(s)", "?", "?", "?", "?")                                                     \
  X(TxtMenuBlockCounts, "1", "2", "4", "8", "16", "32", "64", "128", "256", "^", "^", "^")                        \
  X(TxtMenuResetShort, "RAZ", "Reset", "?", "?", "?", "?")                                                        \
  X(TxtMenuBlocksLower, "blocs", "blocks", "?", "?", "?", "?")                                                    \
  X(TxtMenuTriggerSource, "Déclencheur", "Trigger", "?", "?", "?", "?")                                           \
  X(TxtMenuDirect, "Direct", "Direct", "?", "?", "?", "?")                                                        \
  X(TxtMenuManual, "Manuel", "Manual", "?", "?", "?", "?")                                                        \
  X(TxtMenuPreTriggerShort, "Pré-décl.", "Pre-trig.", "?", "?", "?", "?")                                         \
  X(TxtMenuTriggerInhibit, "Inhib.décl", "Trig.inhib", "?", "?", "?", "?")                                        \
  X(TxtMenuNoYes, "non", "no", "?", "?", "?", "?", "oui", "yes", "?", "?", "?", "?")                              \
  X(TxtMenuSaveFile, "Sauver fichier ", "Save file ", "?", "?", "?", "?")                                         \
  X(TxtMenuPlotAfter, "Tracer", "Plot", "?", "?", "?", "?")                                                       \
  X(TxtMenuMaximum, "Maximum", "Maximum", "?", "?", "?", "?")                                                     \
  X(TxtMenuSampleLimit, "limite échantillons", "sample limit", "?", "?", "?", "?")                                \
  X(TxtMenuKiloSamples, " k échant.", " k samples", "?", "?", "?", "?")                                           \
  X(TxtMenuSampleUnits, " k échant.", " k samples", "?", "?", "?", "?", " M échant.", " M samples", "?", "?",     \
    "?", "?")                                                                                                     \
  X(TxtMenuExtraChannels, "Voies supplémentaire", "Extra channels", "?", "?", "?", "?")                           \
  X(TxtMenuSaveMathFile, "Sauve fichier math", "Save math file", "?", "?", "?", "?")                              \
  X(TxtMenuTypeLabel, "Type", "Type", "?", "?", "?", "?")                                                         \
  X(TxtMenuStorage, "Sauvegarde", "Saving", "?", "?", "?", "?")                                                   \
  X(TxtMenuImpossibleSpaced, "Impossible ", "Impossible ", "?", "?", "?", "?")                                    \
  X(TxtMenuSamplePeriod, "Période acquisition", "Sampling period", "?", "?", "?", "?")                            \
  X(TxtMenuRealTimeSaving, "Sauvegarde\ntemps réel", "Real-time\nsaving", "?", "?", "?", "?")                     \
  /* the logic channel page and the logic pattern keys of a condition */                                        \
  X(TxtMenuLogicPageTitle, "Voies logiques ", "Logic channels ", "?", "?", "?", "?")                              \
  X(TxtMenuLogicChange, "Changer voies logiques", "Change logic channels", "?", "?", "?", "?")                    \
  X(TxtMenuLogicValidity, "Validité logique", "Logic channels on", "?", "?", "?", "?")                           \
  X(TxtMenuLogicChannel, "Voie logique", "Logic channel", "?", "?", "?", "?")                                    \
  X(TxtMenuName, "Nom", "Name", "?", "?", "?", "?")                                                               \
  X(TxtMenuLogicCount, "Nb de voies", "Nb of channels", "?", "?", "?", "?")                                      \
  X(TxtMenuLogicHeight, "Hauteur voies logiques", "Logic channels height", "?", "?", "?", "?")                   \
  X(TxtMenuMm, " mm", "^", "^", "^", "^", "^")                                                                    \
  X(TxtMenuLogicPosition, "Position voies logiques", "Logic channels position", "?", "?", "?", "?")              \
  X(TxtMenuTopBottom, "haut", "top", "?", "?", "?", "?", "bas", "bottom", "?", "?", "?", "?")                    \
  X(TxtMenuLogicNoticeHead, "ATTENTION uniquement", "WARNING only", "?", "?", "?", "?")                          \
  X(TxtMenuLogicNoticeTail, "sont visualisées", "are shown", "?", "?", "?", "?")                                  \
  X(TxtMenuLogicGround, "Ground : 5,17,4,3", "^", "^", "^", "^", "^")                                             \
  X(TxtMenuLogicSupply, "12 V : 16", "^", "^", "^", "^", "^")                                                     \
  X(TxtMenuLogicAlarmA, "Alarm A : 14", "^", "^", "^", "^", "^")                                                  \
  X(TxtMenuLogicAlarmB, "Alarm B : 1", "^", "^", "^", "^", "^")                                                   \
  X(TxtMenuLogicLow, "0", "^", "^", "^", "^", "^")                                                                \
  X(TxtMenuLogicHigh, "1", "^", "^", "^", "^", "^")                                                               \
  X(TxtMenuLogicAny, "X", "^", "^", "^", "^", "^")                                                                \
  X(TxtMenuAndOr, "AND", "^", "^", "^", "^", "^", "OR", "^", "^", "^", "^", "^")

QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_MENU)
