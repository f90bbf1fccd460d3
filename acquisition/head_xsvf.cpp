/*
 * Answers any request to reprogram the head with failure code 1, touching neither file nor
 * hardware.
 */
#include "acquisition/head_xsvf.h"

namespace {
constexpr uint8_t kHeadNotProgrammed = 1;
}

uint8_t RunHeadXsvf() { return kHeadNotProgrammed; }
