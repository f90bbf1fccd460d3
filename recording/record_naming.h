// The names of record files and the sustained rates the storage media accept.
//
// A record is named with the setup's 12-character prefix (RecordFileStem,
// "File_Record_" by default) and a four-digit number, in the current folder of
// the recording file context: "\SD card\FolderREC\File_Record_0001.rec" (".txt"
// for a text record, ".Rec" in power-network analysis). The number follows the
// highest one of the folder's records of the same format; a name that is taken
// is never reused (the number advances past it).
#pragma once
#include <cstdint>

// Sustained sample rates (all recorded words together, per second).
constexpr uint32_t kRateSdBinary = 200000;
constexpr uint32_t kRateUsbMemory = 10000;
constexpr uint32_t kRateUsbDirect = 2000;
constexpr uint32_t kRateText = 1000;

// The number of the last name built (0 before the first).
extern int32_t LastRecordNumber;

// The sampling index in force (the port's SamplingIndex), kept in the table.
uint8_t ActivePeriodIndex();

// The rate limit of the current volume for the setup's format and mode.
uint32_t GetMaxFileSampleRate();
// 0 when the planned file recording is allowed; 1 the chart is too fast to be
// recorded; 2 the recorded channels' sample rate is above the medium's limit.
uint8_t CheckFileRecordAllowed();

// Rebuilds the working prefix from the setup's (sanitised) and finds the
// highest number of the folder's records of the current format; the prefix and
// "*" when there is none. 0, or 1 when the folder could not be listed.
uint8_t FindHighestRecordNumber();
// The next number after RecordNameBuffer's and the path of that name in
// PathBuffer (current folder + 16 characters + extension). After 9999 the
// prefix's last character advances and the folder is scanned for the new one.
// 0, or 1 when a needed scan failed (PathBuffer then holds no new name).
uint8_t NextRecordFileName(uint8_t ignored = 0);
// NextRecordFileName, advancing further while the name is taken by an existing
// file (of any case), so that creating it replaces nothing. 0, or 1 when no
// free name could be built.
uint8_t NextFreeRecordFileName();
// The same numbering for the disk ring's file, with the setup's ring stem (a
// working name of its own: the record numbering is not disturbed).
uint8_t NextFreeRingFileName();

// No record number known yet (tests).
void ResetRecordNamingState();
