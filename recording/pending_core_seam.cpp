// Temporary stand-in (see pending_core_seam.h).
#include "recording/pending_core_seam.h"

plat::WindowHandle MainWindow = nullptr;
volatile uint8_t PendingToneSequence = 0;
