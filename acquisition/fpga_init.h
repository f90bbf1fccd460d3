// The steps of the FPGA bring-up and the bitstream file.
//
// The bitstream is a Xilinx .bit file: a 13-byte preamble, the text fields
// "a" (design), "b" (part), "c" (date), "d" (time), each a key byte, a 16-bit
// big-endian length and that many bytes, then "e" with a 32-bit big-endian
// length and the configuration data. The loader sends the whole file, header
// included, over SPI in slave-serial mode.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr const char* kBitstreamPath = "\\flashdisk\\xcqar810.bit";
constexpr size_t kBitstreamPreambleSize = 13;
// The largest bitstream file taken (the FPGA's own bitstreams are a few MB).
constexpr uint32_t kBitstreamMaxBytes = 64u * 1024u * 1024u;

// Bus pins, clock and timing of the processor's external bus.
void InitExternalBus();
// The slave-serial download of the bitstream file. Sets FpgaLoadErrorFlag and
// FpgaMissingFlag when the file is missing or malformed, or the FPGA does not
// take it (INIT_B never rises, the SPI controller never gets ready).
void LoadFpgaBitstream();
// The clock-and-reset writes of the external bus clock.
void SetupFpgaBusClock();
// "<date> <time>" of the bitstream file's header into text (at least
// kBitstreamVersionTextSize bytes); text is left unchanged when the file
// cannot be read or its header is malformed.
constexpr size_t kBitstreamVersionTextSize = 64;
void ReadBitstreamVersionText(char* text);

// The header of a bitstream file, its texts as offsets into the file.
struct BitstreamHeader {
  size_t field_offset[4] = {};  // start of the text of "a", "b", "c", "d"
  size_t field_length[4] = {};  // up to its NUL (or the end of its field)
  size_t data_offset = 0;       // first configuration byte
  uint32_t data_length = 0;     // the length of field "e"
};
// Walks the header; false when it is malformed: no preamble, a key out of
// order, or a field or the configuration data running past the end of the
// file.
bool ParseBitstreamHeader(const uint8_t* file, size_t size, BitstreamHeader* out);

// Waits of the bring-up that gave up (each bounded).
struct FpgaBringUpGiveUps {
  uint32_t init_b_timeouts = 0;     // INIT_B did not rise after PROG_B
  uint32_t spi_ready_timeouts = 0;  // the SPI controller never reported ready
  uint32_t bad_headers = 0;         // bitstream header walks that failed
};
extern FpgaBringUpGiveUps FpgaBringUpStats;
// Bounds of the waits.
constexpr int kInitBWaitMs = 100;       // 1 ms apart
constexpr int kSpiReadyPolls = 100000;  // status reads per word

// The FPGA taken as present, the engine's blocks detached from it (tests).
void ResetFpgaInitState();
// Maps the FPGA's register window (the bring-up's first step).
void MapFpgaRegisterWindow();
