// Texts of acquisition and trigger setup pages (ui/acquisition/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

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
    "Demasiados canales seleccionados", "Troppi canali selezionati", "För många kanaler valda")

QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_ACQUISITION_PAGES)
