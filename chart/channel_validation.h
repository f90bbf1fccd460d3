// Switching a channel on or off in the setup's valid channels, and the
// legacy menus' refresh of the screen they show after a value changed.
//
// Threads: the background thread (the remote channel validation commands)
// and the user-interface thread.
#pragma once
#include <cstdint>

// Toggles channel 0..243 in the valid set (later channels are ignored): in
// power-network analysis the channel is first shifted by the phase
// configuration + 1 (twice from 4 on); a channel switched on has its paper
// trace position seeded from its current value. Then the channels on paper
// are listed anew, the channel validity recomputed and a shown legacy
// adjustment screen redrawn. flag has no effect.
void ApplyChannelValidation(uint8_t channel, uint8_t flag);
// The trace screen cleared and redrawn (legacy screen 11), or the logic
// channel count re-applied and the logic-channel menu (screen 5) or the
// trigger menu (screen 8) rebuilt.
void RefreshCurrentLegacyScreen();
