// The user's words for the shared file state: the error window of a failed file
// operation, the load-error text of a refused record, and the file progress
// line of the run status zone while a record file is written.
#pragma once
#include <cstdint>

// Copies the current-language text of a RecordFileState value into out (at least
// 64 bytes) and returns out: " " for 0 and 1, "Disque plein" from 7 on.
char* GetFileErrorText(uint8_t state, char* out);
// The current-language message of a record that could not be loaded, by reader
// state (three lines): 8 the checksum, 9 the other mode, any other the bad file.
const char* GetRecordLoadErrorText(uint8_t state);

// Posts the error window (main-window code 16) with the text of RecordFileState
// and asks for tone sequence 3.
void PostFileErrorText();

// Builds status lines `line` and `line` + 1: mode 1 "Ouverture", mode 2
// "Fermeture", mode 0 the two-line progress of a record being written (name and
// sampling clock; scans written and time left, or the wait for the trigger) or the
// text of the file state. Returns 1 when both lines were used.
uint8_t BuildFileProgressText(uint8_t line, uint8_t mode);
// While a record file exists (FileRecordState not 0): the progress lines at 1
// (0 when the setup records to a file).
void SetFileProgressMode(uint8_t mode);
// SetFileProgressMode(0), except in memory mode while no run is going on.
void ClearFileProgressUnlessRecording();

// A count as "%5.3f %c" in thousands (K), millions (M) or thousand millions (G).
void FormatByteSizeText(char* text, uint64_t count);
