// The message records of the legacy screens: each names a static six-language
// text, the number of its lines and the first screen line of its box. Code
// that has something to report points CurrentMessageBox (core/main_window.h)
// at one of them and posts it with PostCurrentMessageBox.
#pragma once
#include <cstdint>

#include "core/main_window.h"

enum MessageRecordId : uint8_t {
  kMsgRecDiskError,             // "Erreur disque"
  kMsgRecDiskErrorSpaced,       // "Erreur disque " (the file manager's)
  kMsgRecFileFull,              // "Le fichier\nest plein !"
  kMsgRecDiskFull,              // "Disque plein"
  kMsgRecTextFile,              // "Attention : Fichier Texte:"
  kMsgRecBadFileName,           // "Nom de fichier trop long ou faux"
  kMsgRecPleaseWait,            // "Attendez svp . . ."
  kMsgRecImpossible,            // "Impossible"
  kMsgRecBadRecord,             // "Attention le fichier est erroné"
  kMsgRecChecksum,              // "Attention" / the checksum of the file
  kMsgRecWrongMode,             // "ATTENTION" / wrong file or empty
  kMsgRecAttention,             // "Attention" (two lines)
  kMsgRecUpdateMissing,         // "Fichier release absent ou corrompu"
  kMsgRecStartCalibration,      // "Lancer l'etalonnage"
  kMsgRecFactoryCoefficients,   // "Récupération des coefficients usine"
  kMsgRecApplySignal,           // "Appliquer le signal"
  kMsgRecElectricalAdjustment,  // "Ajustage électrique"
  kMsgRecRestartRecorder,       // "Relancer l'enregistreur"
  kMsgRecSaveError,             // "Erreur de sauvegarde"
  kMsgRecWriteOk,               // "Ecriture OK "
  kMsgRecImpossibleMode,        // "Mode Impossible"
  kMsgRecFftAnalysis,           // "ANALYSE FFT"
  kMsgRecModeMemory,            // "Mode\nmémoire"
  kMsgRecModeTemplate,          // "Mode\ngabarit"
  kMsgRecModeFile,              // "Mode\nfichier"
  kMsgRecModeDirect,            // "Mode\ndirect "
  kMsgRecSaving,                // "       Sauvegarde      "
  kMsgRecPrintConfiguration,    // "Impression configuration"
  kMsgRecPrintConfiguration2,   // the same text, the caption print's second record
  kMsgRecConfigurationDiffers,  // "La configuration actuelle"
  kMsgRecCopyFile,              // "Copier le fichier"
  kMsgRecWantToChange,          // "Voulez vous changer "
  kMsgRecCannotOpen,            // "Impossible d'ouvrir"
  kMsgRecPowerOff,              // "Voulez vous arrêter l'enregistreur ?"
  kMsgRecAttentionThe,          // "Attention : la"
  kMessageRecordCount
};

extern const MessageBoxRecord MessageRecords[kMessageRecordCount];

inline const MessageBoxRecord* MessageRecord(MessageRecordId id) { return &MessageRecords[id]; }

// CurrentMessageBox = the record, then PostCurrentMessageBox.
bool PostMessageRecord(MessageRecordId id);
