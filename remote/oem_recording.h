// The OEM remote recording interface: what the run control calls.
//
// Stand-in: the remote commands own these names (oem_recording_seam.cpp goes
// when they are built).
#pragma once

// Forgets the OEM remote recording state at the start of a paper recording.
void ClearOemRemoteState();
