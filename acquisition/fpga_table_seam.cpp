// Stand-in until the pending FPGA word table is built: nothing is pending.
#include "acquisition/fpga_table.h"
#include "core/call_trace.h"

void UploadPendingFpgaTable() { NoteSeamCall("UploadPendingFpgaTable"); }
