// Stand-in for the memory-block state until the acquisition engine owns it.
#include "acquisition/block_descriptor.h"

BlockDescriptor CurrentBlock = {};
uint8_t WordsPerScan = 1;
int64_t RecordScanCount = 0;
