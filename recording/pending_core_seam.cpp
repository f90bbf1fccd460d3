// Temporary stand-in (see pending_core_seam.h).
#include "recording/pending_core_seam.h"

// Weak, so that the core's own definitions take over as soon as they exist.
__attribute__((weak)) plat::WindowHandle MainWindow = nullptr;
__attribute__((weak)) volatile uint8_t PendingToneSequence = 0;
