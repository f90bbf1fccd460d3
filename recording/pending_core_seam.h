// Temporary: the two names of the core and the buzzer that the file error texts
// use, until ui/shell/app_shell.h and acquisition/buzzer.h land (then this file
// goes and those headers are included instead).
#pragma once
#include <cstdint>

#include "platform/os/window.h"

extern plat::WindowHandle MainWindow;
extern volatile uint8_t PendingToneSequence;
