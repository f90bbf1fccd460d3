// The power-network analysis's display routines and the harmonics text file
// written beside a network-analysis record.
#pragma once
#include <atomic>
#include <cstdint>

#include "core/setup_records.h"
#include "platform/os/files.h"

// Set every 640 ms by the 5 ms chain; the network view clears it.
extern std::atomic<uint8_t> NetworkViewRefreshRequest;

// The power-network sample words the trace draws in a power-network record view.
extern uint16_t NetworkTraceWords[245];
// The measured fundamental frequency of the network (Hz; 0 while nothing measures it).
float NetworkFundamentalHz();

struct NetworkViewState {
  float PhaseAngles[3];    // angle of each phase, radians
  float PhaseOffsets[3];   // angle of phases 1..3 relative to phase 1 (entry 0 is 0)
  uint8_t ViewHold;        // 1 = the network view is not redrawn
  uint8_t ShownSeries[4];  // on-screen harmonic series of the power view (0 or 1 each)
  uint16_t LargestLevel;   // largest level of harmonics 2..50 of the shown series
  // The harmonics file.
  uint8_t HarmonicSeriesFlags[21];           // series written to the file
  plat::FileHandle HarmonicsFileHandle;      // 0 when closed
  std::atomic<uint8_t> HarmonicsFileActive;  // 1 while the file receives periodic lines
  uint32_t HarmonicsLineCountdown;           // 5 ms ticks until the next line
};
extern NetworkViewState NetworkView;
void ResetNetworkViewState();

// The physical value of channel n (even a voltage, odd a current input) of a
// value in sample units, "%-5.*f " with the decimals of its range, and its
// unit when with_unit is 1.
void FormatNetworkValue(char* text, uint8_t n, float value, uint8_t with_unit);
// Phase angles of the Fresnel diagram from the power factors and offsets.
void ComputePhaseAngles();
// Offsets of phases 2 and 3 from their zero crossings (after 3 crossings).
void ComputePhaseOffsets();
void ResetEnergyCounters();
// The periodic redraw of the network view.
void DrawNetworkView();
// When a harmonic cycle has finished: the shown series and their largest level.
void ShowHarmonicResults();
// The view reload cleared; with the harmonics shown, the cycle restarts.
void RefreshHarmonicsDisplay();
// The network view hold released; in the analysis mode the chart is stopped
// and the time-domain graph chosen.
void ResetNetworkGraphType();
// Hooks of the file manager and of the text print-out.
void EmptyNetworkHook();
uint8_t ConstantTrueHook();

// The series of the harmonics file from the harmonic source setting.
void SelectHarmonicSeries();
// At the creation of a network-analysis record (with harmonics recording on):
// the file named after the record with ".txt", its header and first line.
void CreateHarmonicsExportFile();
// Every 5 ms tick: a line of the current levels when one is due.
void WriteHarmonicsExportLine();
// With the record files: closes the file and ends its lines.
void CloseHarmonicsExportFile();
// The harmonics file name of a record path: the extension after the last "."
// of the last path element replaced by ".txt"; false when there is none.
bool HarmonicsFileName(const char* record_path, char* out, unsigned out_size);
