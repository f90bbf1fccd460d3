// Texts of record files, replay, templates, storage checks (recording/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

// TxtVolumeLabels is the one entry here with twelve literals: the SD card in six languages, then
// USB in the same six. X must therefore accept a variable number of arguments, 13 for this entry
// against 7 for the others. Counted from zero, a label sits at medium * 6 + language, so German
// USB is 1 * 6 + 2 = 8, "USB-Gerät". Another medium needs a full group of six at the end, or the
// positions no longer line up. TxtRecordTrigger and TxtCursorTrigger match in English, Spanish and
// Italian but differ in French, German and Swedish, so one cannot replace the other.
#define QAR_TEXTS_RECORDING(X)                                                                                         \
  X(TxtDayLetter, "J", "D", "T", "D", "G", "D")                                                                        \
  X(TxtRecordTrigger, "Déclencheur", "Trigger", "Trigger", "Disparo", "Trigger", "Trigger")                            \
  X(TxtCursorTrigger, "Déclenchement", "Trigger", "Auslösung", "Disparo", "Trigger", "Utlösning")                      \
  X(TxtRecordDating, "Datation", "Dating", "Zeitstempel", "Fechado", "Datazione", "Tidsstämpel")                       \
  X(TxtFileOpening, "Ouverture", "Opening", "Öffnen", "Apertura", "Apertura", "Öppnar")                                \
  X(TxtFileClosing, "Fermeture", "Closing", "Schließen", "Cierre", "Chiusura", "Stänger")                              \
  X(TxtWaitingForTrigger, "Attente de déclenchement", "Waiting for trigger", "Warten auf Trigger",                     \
    "Esperando disparo", "In attesa del trigger", "Väntar på trigger")                                                 \
  X(TxtTimeLeft, "reste", "left", "Rest", "resta", "resta", "kvar")                                                    \
  X(TxtRecordChecksumError, "Attention\nLe checksum du fichier est\nerroné",                                           \
    "Warning\nThe checksum of the file is\nwrong", "Achtung\nDie Prüfsumme der Datei ist\nfalsch",                     \
    "Atención\nLa suma de control del fichero es\nerrónea", "Attenzione\nIl checksum del file è\nerrato",              \
    "Varning\nFilens kontrollsumma är\nfel")                                                                           \
  X(TxtRecordWrongMode, "ATTENTION\nFichier faux  \nou vide", "WARNING\nWrong file  \nor empty",                       \
    "ACHTUNG\nFalsche Datei  \noder leer", "ATENCIÓN\nFichero erróneo  \no vacío",                                     \
    "ATTENZIONE\nFile errato  \no vuoto", "VARNING\nFel fil  \neller tom")                                             \
  X(TxtRecordBadFile, "Attention le fichier est erroné\nentête faux pour ce mode\nou le fichier est vide",             \
    "Warning the file is wrong\nheader wrong for this mode\nor the file is empty",                                     \
    "Achtung, die Datei ist fehlerhaft\nfalscher Kopf für diesen Modus\noder die Datei ist leer",                      \
    "Atención, el fichero es erróneo\ncabecera errónea para este modo\no el fichero está vacío",                       \
    "Attenzione, il file è errato\nintestazione errata per questo modo\no il file è vuoto",                            \
    "Varning, filen är felaktig\nfel huvud för detta läge\neller så är filen tom")                                     \
  X(TxtVolumeLabels, "Carte SD", "SD card", "SD-Karte", "Tarjeta SD", "Scheda SD", "SD-kort", "Périphérique USB",      \
    "USB device", "USB-Gerät", "Dispositivo USB", "Dispositivo USB", "USB-enhet")                                      \
  X(TxtNoStorageMedium, "Pas de disque ou de clé USB ", "No disk or USB key ", "Kein Datenträger oder USB-Stick ",     \
    "No hay disco ni llave USB ", "Nessun disco o chiave USB ", "Ingen disk eller USB-minne ")                         \
  X(TxtDiskTooSlow, "Enregistrement impossible\n la vitesse de transfert sur disque est trop rapide",                  \
    "Recording impossible\n the transfer rate to the disk is too fast",                                                \
    "Aufzeichnung unmöglich\n die Übertragungsrate zum Datenträger ist zu hoch",                                       \
    "Registro imposible\n la velocidad de transferencia al disco es demasiado alta",                                   \
    "Registrazione impossibile\n la velocità di trasferimento su disco è troppo alta",                                 \
    "Inspelning omöjlig\n överföringshastigheten till disken är för hög")                                              \
  X(TxtSavedChannels, "Voies Sauvées", "Saved channels", "Gespeicherte Kanäle", "Canales guardados", "Canali salvati", \
    "Sparade kanaler")                                                                                                 \
  X(TxtFileSecured, "securisé", "secured", "gesichert", "protegido", "protetto", "skyddad")                            \
  X(TxtFilesNone, "Pas de fichier", "No file", "Keine Datei", "Ningún fichero", "Nessun file", "Ingen fil")            \
  X(TxtFilesConfirm, "Confirmer", "Confirm", "Bestätigen", "Confirmar", "Confermare", "Bekräfta")                      \
  X(TxtFilesAttention, "Attention : ", "Warning: ", "Achtung: ", "Atención: ", "Attenzione: ", "Varning: ")            \
  X(TxtNoChannelToRecord, "Enregistrement impossible\n aucune voie à enregistrer",                                     \
    "Recording impossible\n no channel to record", "Aufzeichnung unmöglich\n kein Kanal aufzuzeichnen",                \
    "Registro imposible\n ningún canal que registrar", "Registrazione impossibile\n nessun canale da registrare",      \
    "Inspelning omöjlig\n ingen kanal att spela in")                                                                   \
  X(TxtNoReplayData, "Il n'y a pas", "There is none", "Nicht vorhanden", "No hay", "Non c'è", "Det finns inga")        \
  X(TxtPaperError, "Erreur papier", "Paper error", "Papierfehler", "Error de papel", "Errore carta", "Pappersfel")     \
  X(TxtCloseTheDoor, "Fermer la porte", "Close the door", "Klappe schließen", "Cerrar la puerta",                      \
    "Chiudere lo sportello", "Stäng luckan")                                                                           \
  X(TxtAddPaper, "ou rajouter du papier", "or add paper", "oder Papier nachlegen", "o añadir papel",                   \
    "o aggiungere carta", "eller fyll på papper")

// Expands the rows with their literals unchanged, spaces and line breaks included. Commas within
// quotes do not split arguments, so "Achtung, die Datei ist fehlerhaft..." still counts as one
// text. TxtRecordChecksumError, TxtRecordWrongMode and TxtRecordBadFile hold two \n in every
// language, so a place that shows them needs room for three lines. TxtAddPaper starts with "or" in
// all six languages and reads as the continuation of TxtCloseTheDoor; reword the two together and
// keep them in that order. TxtFilesAttention ends in a colon and a space, so a message can be
// joined straight after it.
QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_RECORDING)
