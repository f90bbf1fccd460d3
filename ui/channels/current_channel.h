// The channel being edited by the channel pages or addressed by the remote
// channel commands (0..203).
#pragma once
#include "ui/shell/app_shell.h"  // CurrentChannel
