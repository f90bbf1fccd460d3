// Texts of acquisition and trigger setup pages (ui/acquisition/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

#define QAR_TEXTS_ACQUISITION_PAGES(X)                                                                               \
  X(TxtGroups, "Groupes", "Groups", "Gruppen", "Grupos", "Gruppi", "Grupper")                                        \
  X(TxtChannelsFunctions, "Voies", "Channels", "Kanäle", "Canales", "Canali", "Kanaler", "Fonctions", "Functions",   \
    "Funktionen", "Funciones", "Funzioni", "Funktioner")                                                             \
  X(TxtLogicChannelsBox, "Voies logiques ", "Logic channels ", "Logikkanäle ", "Canales lógicos ", "Canali logici ", \
    "Logiska kanaler ")

QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_ACQUISITION_PAGES)
