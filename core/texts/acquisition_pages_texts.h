// Texts of acquisition and trigger setup pages (ui/acquisition/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include <cstdint>

#include "core/lang_text.h"

// Entries of the label lists below. TxtPeriodLabels entry n labels sampling
// period index n + 10; its last entry (index 39) keeps the instrument's
// "1 heure" text although the period table holds 30 min there. The paper
// lists are indexed by the paper speed index itself.
constexpr uint8_t kPeriodLabelFirstIndex = 10;
// Entry n stands for period index n + 10, so 30 entries cover indexes 10 to 39. A caller subtracts
// kPeriodLabelFirstIndex first: index 19 gives entry 9, "1 ms (1kHz)". An index below 10 has no
// label and would give a negative entry, so it must be ruled out before the subtraction. The
// number is written by hand and has to equal the number of six-string groups in TxtPeriodLabels;
// nothing in this header compares the two, so a period added to or taken from the list means
// changing this constant too.
constexpr uint8_t kPeriodLabelCount = 30;
// One count serves both TxtPaperSpeedLabels and TxtPaperScaleLabels, because the two lists run in
// parallel: entry n of the second is the time that one centimetre of paper takes at the speed in
// entry n of the first. Entry 15 is "25 mm/s" in one and "400 ms/cm" in the other, since 10 mm /
// 25 mm/s = 0.4 s; entry 0 pairs "1 mm/h" with "10 h/cm". Valid indexes are 0 to 18, with no
// offset. A speed inserted in one list needs its scale at the same place in the other, and this
// count raised.
constexpr uint8_t kPaperLabelCount = 19;

#define QAR_TEXTS_ACQUISITION_PAGES(X)                                                                                 \
  X(TxtGroups, "Groupes", "Groups", "Gruppen", "Grupos", "Gruppi", "Grupper")                                          \
  X(TxtChannelsFunctions, "Voies", "Channels", "Kanäle", "Canales", "Canali", "Kanaler", "Fonctions", "Functions",     \
    "Funktionen", "Funciones", "Funzioni", "Funktioner")                                                               \
  X(TxtLogicChannelsBox, "Voies logiques ", "Logic channels ", "Logikkanäle ", "Canales lógicos ", "Canali logici ",   \
    "Logiska kanaler ")                                                                                                \
  X(TxtFunctionsValid, "Fonc valid", "Func valid", "Funk gültig", "Func válid", "Funz valid", "Funk giltig")           \
  X(TxtMinSamplingPeriod, "Période d'échantillonage min. :", "Min. sampling period:", "Min. Abtastperiode:",           \
    "Período de muestreo mín.:", "Periodo di campionamento min.:", "Min. samplingsperiod:")                            \
  X(TxtPins, "broches", "pins", "Pins", "pines", "pin", "stift")                                                       \
  X(TxtAnd, "et", "and", "und", "y", "e", "och")                                                                       \
  X(TxtLegendChannels, "Voies ", "Channels ", "Kanäle ", "Canales ", "Canali ", "Kanaler ")                            \
  X(TxtPin, "broche", "pin", "Pin", "pin", "pin", "stift")                                                             \
  X(TxtSelectGroup, "Sélectionner le groupe", "Select the group", "Gruppe wählen", "Seleccionar el grupo",             \
    "Seleziona il gruppo", "Välj gruppen")                                                                             \
  X(TxtDeselectGroup, "Désélectionner le groupe", "Deselect the group", "Gruppe abwählen", "Deseleccionar el grupo",   \
    "Deseleziona il gruppo", "Avmarkera gruppen")                                                                      \
  X(TxtResetChannels, "Réinitialiser les voies", "Reset the channels", "Kanäle zurücksetzen", "Reiniciar los canales", \
    "Azzera i canali", "Återställ kanalerna")                                                                          \
  X(TxtTooManyChannels, "Trop de voies sélectionnées", "Too many channels selected", "Zu viele Kanäle gewählt",        \
    "Demasiados canales seleccionados", "Troppi canali selezionati", "För många kanaler valda")                        \
  X(TxtAfterAcquisition, "Suite acquisition", "After acquisition", "Nach Erfassung", "Tras adquisición",               \
    "Dopo acquisizione", "Efter insamling")                                                                            \
  X(TxtGraphicPlot, "Tracé graphique", "Graphic plot", "Grafikdruck", "Trazado gráfico", "Traccia grafica",            \
    "Grafisk plott")                                                                                                   \
  X(TxtTextPlot, "Tracé texte", "Text plot", "Textdruck", "Trazado texto", "Traccia testo", "Textplott")               \
  X(TxtPlotSetup, "Configuration\ntracé", "Plot\nsetup", "Druck-\neinstellung", "Configurar\ntrazado",                 \
    "Configura\ntraccia", "Plott-\ninställning")                                                                       \
  X(TxtEraseBlocks, "Effacer\nles blocs", "Erase\nthe blocks", "Blöcke\nlöschen", "Borrar\nlos bloques",               \
    "Cancella\ni blocchi", "Radera\nblocken")                                                                          \
  X(TxtStartKey, "Départ ", "Start ", "Start ", "Inicio ", "Avvio ", "Start ")                                         \
  X(TxtStopKey, "Arrêt", "Stop", "Stopp", "Parada", "Arresto", "Stopp")                                                \
  X(TxtEditTemplate, "Modif gabarit", "Edit template", "Vorlage ändern", "Editar plantilla", "Modifica modello",       \
    "Ändra mall")                                                                                                      \
  X(TxtRealtimeSave, "Sauvegarde\ntemps réel", "Real-time\nsave", "Echtzeit-\nspeicherung", "Guardado\ntiempo real",   \
    "Salvataggio\ntempo reale", "Realtids-\nsparning")                                                                 \
  X(TxtMaximumSize, "Taille maximum", "Maximum size", "Maximale Größe", "Tamaño máximo", "Dimensione massima",         \
    "Maximal storlek")                                                                                                 \
  X(TxtSaveInFile, "Sauvegarde\ndans fichier", "Save\nto file", "In Datei\nspeichern", "Guardar\nen archivo",          \
    "Salva\nin file", "Spara\ntill fil")                                                                               \
  X(TxtBlockCount, "Nombre de blocs", "Number of blocks", "Anzahl Blöcke", "Número de bloques", "Numero di blocchi",   \
    "Antal block")                                                                                                     \
  X(TxtSaveImpossible, "Sauvegarde impossible", "Saving impossible", "Speichern unmöglich", "Guardado imposible",      \
    "Salvataggio impossibile", "Sparning omöjlig")                                                                     \
  X(TxtFileSize, "Taille du fichier", "File size", "Dateigröße", "Tamaño del archivo", "Dimensione del file",          \
    "Filstorlek")                                                                                                      \
  X(TxtSamplesWord, "échantillons", "samples", "Abtastwerte", "muestras", "campioni", "sampel")                        \
  X(TxtPerChannelWord, "/voie", "/channel", "/Kanal", "/canal", "/canale", "/kanal")                                   \
  X(TxtAcquisitionTime, "Temps acquisition", "Acquisition time", "Erfassungszeit", "Tiempo adquisición",               \
    "Tempo acquisizione", "Insamlingstid")                                                                             \
  X(TxtInhibitPreTrigger, "Inhibition des déclencheurs en pré-déclenchement", "Triggers inhibited during pre-trigger", \
    "Trigger in Vortrigger gesperrt", "Disparos inhibidos en pre-disparo", "Trigger inibiti in pre-trigger",           \
    "Trigger spärrade under förtrigger")                                                                               \
  X(TxtChannelOne, "voie", "channel", "Kanal", "canal", "canale", "kanal")                                             \
  X(TxtChannelMany, "voies", "channels", "Kanäle", "canales", "canali", "kanaler")                                     \
  X(TxtActiveOne, "active", "active", "aktiv", "activo", "attivo", "aktiv")                                            \
  X(TxtActiveMany, "actives", "active", "aktiv", "activos", "attivi", "aktiva")                                        \
  X(TxtTriggerChannelsOff, "Des voies utilisées pour le déclenchement sont inactives",                                 \
    "Channels used for the trigger are inactive", "Für den Trigger benutzte Kanäle sind inaktiv",                      \
    "Canales usados para el disparo están inactivos", "Canali usati per il trigger sono inattivi",                     \
    "Kanaler som används för trigger är inaktiva")                                                                     \
  X(TxtNoTemplateChannel, "Pas de voie gabarit", "No template channel", "Kein Vorlagenkanal",                          \
    "Ningún canal plantilla", "Nessun canale modello", "Ingen mallkanal")                                              \
  X(TxtTemplateChannelOne, "voie gabarit", "template channel", "Vorlagenkanal", "canal plantilla", "canale modello",   \
    "mallkanal")                                                                                                       \
  X(TxtTemplateChannelMany, "voies gabarit", "template channels", "Vorlagenkanäle", "canales plantilla",               \
    "canali modello", "mallkanaler")                                                                                   \
  X(TxtTemplateNotRecorded, "Certaines voies ne sont pas enregistrées", "Some channels are not recorded",              \
    "Einige Kanäle werden nicht aufgezeichnet", "Algunos canales no se registran",                                     \
    "Alcuni canali non sono registrati", "Vissa kanaler registreras inte")                                             \
  X(TxtTemplateNotValid, "Certaines voies ne sont pas validées", "Some channels are not enabled",                      \
    "Einige Kanäle sind nicht aktiviert", "Algunos canales no están validados", "Alcuni canali non sono abilitati",    \
    "Vissa kanaler är inte aktiverade")                                                                                \
  X(TxtStartManual, "Départ manuel", "Manual start", "Manueller Start", "Inicio manual", "Avvio manuale",              \
    "Manuell start")                                                                                                   \
  X(TxtOnChannels, "sur voies", "on channels", "auf Kanälen", "en canales", "su canali", "på kanaler")                 \
  X(TxtStartOnChannel, "Départ sur voie", "Start on channel", "Start auf Kanal", "Inicio en canal", "Avvio su canale", \
    "Start på kanal")                                                                                                  \
  X(TxtStartOnGlitch, "Départ sur parasites", "Start on glitch", "Start bei Störung", "Inicio en parásitos",           \
    "Avvio su disturbi", "Start vid störning")                                                                         \
  X(TxtStartOnLogic, "Départ sur voies logiques", "Start on logic channels", "Start auf Logikkanälen",                 \
    "Inicio en canales lógicos", "Avvio su canali logici", "Start på logiska kanaler")                                 \
  X(TxtStartOnDelay, "Départ sur délai", "Start after delay", "Start nach Verzögerung", "Inicio tras retardo",         \
    "Avvio dopo ritardo", "Start efter fördröjning")                                                                   \
  X(TxtStartOnDate, "Départ sur date", "Start on date", "Start am Datum", "Inicio en fecha", "Avvio su data",          \
    "Start vid datum")                                                                                                 \
  X(TxtStartDateLabel, "Date et heure", "Date and time", "Datum und Uhrzeit", "Fecha y hora", "Data e ora",            \
    "Datum och tid")                                                                                                   \
  X(TxtStartAutomatic, "Départ automatique", "Automatic start", "Automatischer Start", "Inicio automático",            \
    "Avvio automatico", "Automatisk start")                                                                            \
  X(TxtStopManual, "Arrêt manuel", "Manual stop", "Manueller Stopp", "Parada manual", "Arresto manuale",               \
    "Manuellt stopp")                                                                                                  \
  X(TxtStopOnChannel, "Arrêt sur voie", "Stop on channel", "Stopp auf Kanal", "Parada en canal", "Arresto su canale",  \
    "Stopp på kanal")                                                                                                  \
  X(TxtStopOnGlitch, "Arrêt sur parasites", "Stop on glitch", "Stopp bei Störung", "Parada en parásitos",              \
    "Arresto su disturbi", "Stopp vid störning")                                                                       \
  X(TxtStopOnLogic, "Arrêt sur voies logiques", "Stop on logic channels", "Stopp auf Logikkanälen",                    \
    "Parada en canales lógicos", "Arresto su canali logici", "Stopp på logiska kanaler")                               \
  X(TxtStopOnDelay, "Arrêt sur délai", "Stop after delay", "Stopp nach Verzögerung", "Parada tras retardo",            \
    "Arresto dopo ritardo", "Stopp efter fördröjning")                                                                 \
  X(TxtStopOnDate, "Arrêt sur date", "Stop on date", "Stopp am Datum", "Parada en fecha", "Arresto su data",           \
    "Stopp vid datum")                                                                                                 \
  X(TxtStopDateLabel, "Date et heure de l'arrêt", "Stop date and time", "Datum und Uhrzeit des Stopps",                \
    "Fecha y hora de parada", "Data e ora di arresto", "Datum och tid för stopp")                                      \
  X(TxtStopPaperLength, "Arrêt longueur papier", "Stop on paper length", "Stopp nach Papierlänge",                     \
    "Parada por longitud de papel", "Arresto a lunghezza carta", "Stopp vid papperslängd")                             \
  X(TxtStopAutomatic, "Arrêt automatique", "Automatic stop", "Automatischer Stopp", "Parada automática",               \
    "Arresto automatico", "Automatiskt stopp")                                                                         \
  X(TxtOrWord, "ou", "or", "oder", "o", "o", "eller")                                                                  \
  X(TxtNoTrigger, "Pas de déclencheur", "No trigger", "Kein Trigger", "Sin disparo", "Nessun trigger",                 \
    "Ingen trigger")                                                                                                   \
  X(TxtOnEdge, "Sur front", "On edge", "Auf Flanke", "En flanco", "Su fronte", "På flank")                             \
  X(TxtEraseBlocksQuestion, "Attention!\nLes blocs vont être effacés", "Warning!\nThe blocks will be erased",          \
    "Achtung!\nDie Blöcke werden gelöscht", "¡Atención!\nLos bloques serán borrados",                                  \
    "Attenzione!\nI blocchi saranno cancellati", "Varning!\nBlocken kommer att raderas")                               \
  X(TxtMaxSamplesLegend, "Nombre maximum d'échantillons", "Maximum number of samples", "Maximale Anzahl Abtastwerte",  \
    "Número máximo de muestras", "Numero massimo di campioni", "Maximalt antal sampel")                                \
  X(TxtNoRecordedChannel, "Aucune voie enregistrée\n en mémoire", "No channel recorded\n in memory",                   \
    "Kein Kanal\n im Speicher", "Ningún canal grabado\n en memoria", "Nessun canale registrato\n in memoria",          \
    "Ingen kanal inspelad\n i minnet")                                                                                 \
  X(TxtOnLevel, "Sur niveau", "On level", "Auf Pegel", "En nivel", "Su livello", "På nivå")                            \
  X(TxtPeriodLabels, "1 µs (1MHz)", "^", "^", "^", "^", "^", "2 µs (500kHz)", "^", "^", "^", "^", "^",                 \
    "5 µs (200kHz)", "^", "^", "^", "^", "^", "10 µs (100kHz)", "^", "^", "^", "^", "^", "20 µs (50kHz)", "^", "^",    \
    "^", "^", "^", "50 µs (20kHz)", "^", "^", "^", "^", "^", "100 µs (10kHz)", "^", "^", "^", "^", "^",                \
    "200 µs (5kHz)", "^", "^", "^", "^", "^", "500 µs (2kHz)", "^", "^", "^", "^", "^", "1 ms (1kHz)", "^", "^", "^",  \
    "^", "^", "2 ms (500 Hz)", "^", "^", "^", "^", "^", "5 ms (200 Hz)", "^", "^", "^", "^", "^", "10 ms (100 Hz)",    \
    "^", "^", "^", "^", "^", "20 ms (50 Hz)", "^", "^", "^", "^", "^", "50 ms (20 Hz)", "^", "^", "^", "^", "^",       \
    "100 ms (10 Hz)", "^", "^", "^", "^", "^", "200 ms (5 Hz)", "^", "^", "^", "^", "^", "500 ms (2 Hz)", "^", "^",    \
    "^", "^", "^", "1 s (1 Hz)", "^", "^", "^", "^", "^", "2 s (0.5 Hz)", "^", "^", "^", "^", "^", "5 s (0.2 Hz)",     \
    "^", "^", "^", "^", "^", "10 s (0.1 Hz)", "^", "^", "^", "^", "^", "20 s (50 mHz)", "^", "^", "^", "^", "^",       \
    "30 s (33 mHz)", "^", "^", "^", "^", "^", "1 min (16 mHz)", "^", "^", "^", "^", "^", "2 min (8 mHz)", "^", "^",    \
    "^", "^", "^", "5 min (3.3 mHz)", "^", "^", "^", "^", "^", "10 min (1.6 mHz)", "^", "^", "^", "^", "^",            \
    "20 min (0.8 mHz)", "^", "^", "^", "^", "^", "1 heure (0.3 mHz)", "1 hour (0.3 mHz)", "1 Stunde (0.3 mHz)",        \
    "1 hora (0.3 mHz)", "1 ora (0.3 mHz)", "1 timme (0.3 mHz)")                                                        \
  X(TxtPaperSpeedLabels, "1 mm/h", "^", "^", "^", "^", "^", "2 mm/h", "^", "^", "^", "^", "^", "5 mm/h", "^", "^",     \
    "^", "^", "^", "10 mm/h", "^", "^", "^", "^", "^", "20 mm/h", "^", "^", "^", "^", "^", "1 mm/min", "^", "^", "^",  \
    "^", "^", "2 mm/min", "^", "^", "^", "^", "^", "5 mm/min", "^", "^", "^", "^", "^", "10 mm/min", "^", "^", "^",    \
    "^", "^", "20 mm/min", "^", "^", "^", "^", "^", "1 mm/s", "^", "^", "^", "^", "^", "2 mm/s", "^", "^", "^", "^",   \
    "^", "5 mm/s", "^", "^", "^", "^", "^", "10 mm/s", "^", "^", "^", "^", "^", "20 mm/s", "^", "^", "^", "^", "^",    \
    "25 mm/s", "^", "^", "^", "^", "^", "50 mm/s", "^", "^", "^", "^", "^", "100 mm/s", "^", "^", "^", "^", "^",       \
    "200 mm/s", "^", "^", "^", "^", "^")                                                                               \
  X(TxtPaperScaleLabels, "10 h/cm", "^", "^", "^", "^", "^", "5 h/cm", "^", "^", "^", "^", "^", "2 h/cm", "^", "^",    \
    "^", "^", "^", "1 h/cm", "^", "^", "^", "^", "^", "30 min/cm", "^", "^", "^", "^", "^", "10 min/cm", "^", "^",     \
    "^", "^", "^", "5 min/cm", "^", "^", "^", "^", "^", "2 min/cm", "^", "^", "^", "^", "^", "1 min/cm", "^", "^",     \
    "^", "^", "^", "30 s/cm", "^", "^", "^", "^", "^", "10 s/cm", "^", "^", "^", "^", "^", "5 s/cm", "^", "^", "^",    \
    "^", "^", "2 s/cm", "^", "^", "^", "^", "^", "1 s/cm", "^", "^", "^", "^", "^", "500 ms/cm", "^", "^", "^", "^",   \
    "^", "400 ms/cm", "^", "^", "^", "^", "^", "200 ms/cm", "^", "^", "^", "^", "^", "100 ms/cm", "^", "^", "^", "^",  \
    "^", "50 ms/cm", "^", "^", "^", "^", "^")                                                                          \
  /* the start and stop condition popups */                                                                            \
  X(TxtStartCombination, "Combinaison\nvoies analogiques", "Analog channels\ncombination",                             \
    "Kombination\nAnalogkanäle", "Combinación\ncanales analógicos", "Combinazione\ncanali analogici",                  \
    "Kombination\nanaloga kanaler")                                                                                    \
  X(TxtGlitchSource, "Parasite", "Glitch", "Störung", "Parásito", "Disturbo", "Störning")                              \
  X(TxtRisingEdge, "Front montant", "Rising edge", "Steigende Flanke", "Flanco ascendente", "Fronte di salita",        \
    "Stigande flank")                                                                                                  \
  X(TxtFallingEdge, "Front descendant", "Falling edge", "Fallende Flanke", "Flanco descendente", "Fronte di discesa",  \
    "Fallande flank")                                                                                                  \
  X(TxtStartWaitKinds, "Attente délai", "Waiting for delay", "Warten auf Verzögerung", "Espera de retardo",            \
    "Attesa ritardo", "Väntar på fördröjning", "Attente date", "Waiting for date", "Warten auf Datum",                 \
    "Espera de fecha", "Attesa data", "Väntar på datum")                                                               \
  X(TxtStopWaitKinds, "Attente délai", "Wait delay", "Verzögerung", "Retardo", "Ritardo", "Fördröjning",               \
    "Attente date", "Wait date", "Datum", "Fecha", "Data", "Datum")                                                    \
  X(TxtOutsideZone, "en dehors de la zone d'acquisition", "outside the acquisition zone",                              \
    "außerhalb des Erfassungsbereichs", "fuera de la zona de adquisición", "fuori dalla zona di acquisizione",         \
    "utanför insamlingszonen")                                                                                         \
  X(TxtPaperLengthMode, "Longueur papier", "Paper length", "Papierlänge", "Longitud de papel", "Lunghezza carta",      \
    "Papperslängd")                                                                                                    \
  X(TxtPreTriggerWord, "Pré-déclenchement", "Pre-trigger", "Vortrigger", "Predisparo", "Pre-trigger", "Förtrigger")    \
  X(TxtInhibitTrigger, "Inhibition déclenchement", "Trigger inhibit", "Triggersperre", "Inhibición disparo",           \
    "Inibizione trigger", "Triggerspärr")                                                                              \
  X(TxtDatePassed, "La date est passée", "The date is past", "Das Datum ist vorbei", "La fecha ha pasado",             \
    "La data è passata", "Datumet har passerat")                                                                       \
  X(TxtSlopeAny, "Pente (ou)", "Slope (or)", "Steigung (oder)", "Pendiente (o)", "Pendenza (o)", "Lutning (eller)")    \
  X(TxtSlopeHeading, "Pente", "Slope", "Steigung", "Pendiente", "Pendenza", "Lutning")                                 \
  X(TxtPeriodHeading, "Période", "Period", "Periode", "Período", "Periodo", "Period")                                  \
  X(TxtSlopeChannel, "Pente voie", "Slope channel", "Steigung Kanal", "Pendiente canal", "Pendenza canale",            \
    "Lutning kanal")

// The list's name is passed without parentheses, so it is not expanded here; the macro from
// core/lang_text.h receives the name and can supply its own X for the rows. A new text therefore
// needs only a new row in the list above, and no second declaration to keep in step. The line has
// to stay below the list and after the include. Names must be unique within the list, since each
// row's first argument is the identifier the text is known by.
QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_ACQUISITION_PAGES)
