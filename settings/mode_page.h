// The legacy mode page ("Mode", screen 19): the four recorder modes and the
// analysis modes the instrument offers, with the message of the current mode.
// OpenModePage is declared in settings/legacy_input.h.
#pragma once
#include <cstdint>

// Set at start-up: the page offers "ANALYSE" "RESEAUX" (1) but not
// "Analyse" "FFT" (0).
extern uint8_t NetworkOptionShown;
extern uint8_t FftOptionShown;

// The main menu's "Mode": the mode page, unless the zoom window is open or a
// run is going on (then the stop-first message).
void OnMainModeItem(uintptr_t item, uint32_t index, uint32_t index4);
// "Mode" "DIRECT" / " MEMOIRE" / "GABARIT" / "FICHIER": SetRecorderMode.
void OnModeDirectItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnModeMemoryItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnModeTemplateItem(uintptr_t item, uint32_t index, uint32_t index4);
void OnModeFileItem(uintptr_t item, uint32_t index, uint32_t index4);
// "ANALYSE" "RESEAUX": the power-analysis mode request.
void OnModeNetworkItem(uintptr_t item, uint32_t index, uint32_t index4);

// Tests: the options as the start-up sets them.
void ResetModePageState();
