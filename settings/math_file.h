// The name of the measurement CSV file and its name file: "mathfile" in the
// program folder (BasePath) holds the name, 10 bytes without terminator or
// header. The CSV export builds its path from the name only when the name is
// a safe file name (BuildMeasurementCsvPath, analysis/measurement_readout.h).
#pragma once
#include <cstdint>

constexpr int kMeasurementFileNameSize = 11;
constexpr int kMeasurementFileNameLength = kMeasurementFileNameSize - 1;
constexpr const char kMathFileName[] = "mathfile";

// The measurement CSV file's name (at most 10 characters); the text entry of
// the "Fichier math" item edits it.
extern char MeasurementFileName[kMeasurementFileNameSize];

// At start-up: the first 10 bytes of "mathfile" into MeasurementFileName
// (a shorter file leaves the rest of the name as it was); the eleventh byte
// is always NUL. A missing file leaves the name as it is (empty at start).
void LoadMathFile();
// Writes the 10 bytes of MeasurementFileName to "mathfile" through a
// temporary file renamed over it, so a failed write (a full volume) leaves
// the previous file whole. 0, or the system error; a failure also shows the
// "Erreur de sauvegarde" window.
uint32_t SaveMathFile();
