// The two mode switches that the remote MODE command and the legacy mode
// items share.
//
// The recorder mode is spread over three setup bytes (MemoryMode, FileRecording,
// GoNoGoMode): 0 direct (0, 0, 0), 1 memory (1, 0, 0), 2 go/no-go (1, 0, 1),
// 3 file (1, 1, 0). Every setup check forces memory acquisition with file
// recording and without go/no-go, so after SetRecorderMode the setup always
// reads memory + file, whatever n was.
#pragma once
#include <cstdint>

enum RecorderMode : uint8_t {
  kRecorderModeDirect = 0,
  kRecorderModeMemory = 1,
  kRecorderModeGoNoGo = 2,
  kRecorderModeFile = 3,
};

// Writes the three mode bytes of mode n (0..3); false, and nothing written,
// for any other n.
bool WriteRecorderModeBytes(uint8_t n);
// The trace page's display mode and the chart sub-mode to 0; out of
// network-analysis mode (the trace ring and GraphType back to F(t) when it
// was on) and FFT mode; the mode bytes of n; ApplySetup; the trace screen's
// legacy id (11) and the trigger menu. Writes without ConfigMutex.
void SetRecorderMode(uint8_t n);
// The power-analysis mode request: its availability test switches the mode
// off and answers unavailable, so the request ends with "Mode Impossible"
// posted as an error window and NetworkAnalysisMode 0.
void SelectNetworkAnalysisMode();
