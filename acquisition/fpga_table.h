// The pending list of FPGA control words (the display trigger's capture mode).
//
// Stand-in: the acquisition engine owns this name (fpga_table_seam.cpp goes
// when it is built).
#pragma once

// When a pending word table exists, writes it through the FPGA memory port
// from address 0 and frees it.
void UploadPendingFpgaTable();
