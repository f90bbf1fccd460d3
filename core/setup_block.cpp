// The live setup block.
#include "core/setup_block.h"

SetupBlock Setup;
