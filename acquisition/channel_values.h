// The place of a channel's raw word in its display range: RawToDisplayWord
// and RawToDisplayWordWithSource, with the rest of the channel scales in
// acquisition/channel_scales.h. (The latest raw words themselves are
// RawChannelWords and LogicInputWord, acquisition/frame_input.h.)
#pragma once
#include "acquisition/channel_scales.h"
