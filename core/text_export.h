// Export of the shown data to a record file, cut into background steps.
#pragma once
#include <atomic>
#include <cstdint>

// 0 idle, 1 prepare, 2 write a chunk, 3 finish.
extern std::atomic<uint8_t> TextExportState;
extern std::atomic<uint8_t> AbortRequested;   // set by the cancel routines of the progress popups
extern std::atomic<uint8_t> ProgressPercent;  // 0..100, shown by the save and copy progress popups

// 1: the memory (or record) window is exported in chunks; 0: the chart's trace ring.
extern uint8_t ExportFromMemory;
// The working buffer of a running export (4,002,040 bytes), null otherwise.
extern uint8_t* ExportBuffer;
constexpr uint32_t kExportBufferSize = 4002040;
// Words gathered for the current chunk, and the window's scans at the start.
extern uint64_t ExportChunkWords;
extern uint64_t WindowScans;
// (While the export reads the chart or the memory, DisplayWordsFrozen,
// acquisition/frame_chain.h, keeps the 5 ms step off the display words.)

// The save window's export (after its own overwrite question): the shown data
// into the file named in PathBuffer, unless a run is going on.
void StartTextExport();
void StartTextExportChecked();
// Opens the save file named in PathBuffer (an existing one is refused with
// "Le fichier existe déjà") and arms the export.
void PrepareTextExport();
// The composition of the plot page's text (the plot configuration page and
// its dot-density item): the setup summary composed in the style (1 the file
// rows) into the text print buffer, unless a text print job holds it.
void WriteTextExport(uint8_t style);
// One step of the export (every background pass).
void TextExportStep();
// Cancel routine of the save progress popup: AbortRequested = 1, state 3.
void CancelExport();

// ---- the text form of a record line (also used by the real-time text record) ----
// The raw words of the line being formatted, by channel.
extern uint16_t ExportLineValues[244];
// Appends the time column of one text line (text records only): the line
// counter times the block's sampling period, in seconds, and a TAB; the line
// counter (TextTimeCounter) advances.
void FormatExportTimeColumn(char* line);
// Appends the value columns of the recorded channels (0..243) for the words of
// ExportLineValues, each with its SI prefix and no unit, then a TAB.
void FormatExportValues(char* line);

// Closes what a save leaves besides the save file: the marker trailer of a
// record, the harmonics export.
void CloseSaveFiles();

// The export of the shown data as at start: idle, not cancelled, no progress,
// from the chart (tests).
void ResetShownDataExportState();
