// Texts of remote control and network services (remote/).
// One X line per text: X(Name, "French", "English", "German", "Spanish",
// "Italian", "Swedish"); see core/lang_text.h.
#pragma once
#include "core/lang_text.h"

#define QAR_TEXTS_REMOTE(X)                                                                       \
  X(TxtModbusPortInvalid, "Port Modbus invalide (1 à 65535)", "Invalid Modbus port (1 to 65535)", \
    "Ungültiger Modbus-Port (1 bis 65535)", "Puerto Modbus no válido (1 a 65535)",                \
    "Porta Modbus non valida (da 1 a 65535)", "Ogiltig Modbus-port (1 till 65535)")

QAR_DEFINE_LANG_TEXTS(QAR_TEXTS_REMOTE)
