// The live setup block.
#include "core/setup_block.h"

#include <cstring>

SetupBlock Setup;

void ResetSetupBlock() { std::memset(&Setup, 0, sizeof Setup); }
