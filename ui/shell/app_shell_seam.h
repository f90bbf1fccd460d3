// What only the shell's stand-in offers, for tests: the message-window
// stack, the popup stack and the progress window as plain state. Goes away
// with the stand-in.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Closes the message window on top as its own close button would: its
// closed handler runs (with closed = true); without one it is removed.
void CloseTopMessageWindow();
size_t MessageWindowDepth();
std::vector<uint32_t> PopupStackIds();
const char16_t* ProgressWindowText();
void RunProgressCancel();
// Forgets pages, popups, message windows and queued calls.
void ResetShellStandIn();
