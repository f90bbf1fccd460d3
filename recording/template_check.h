// The go/no-go template's check of the newest trace column.
//
// Stand-in: the go/no-go template owns this name (template_check_seam.cpp
// goes when it is built).
#pragma once
#include <cstdint>

// The channel the template is built on (the cursor channel follows it).
extern uint8_t TemplateChannel;

// Checks the newest row of the trace ring against the template lines.
void CheckTemplateOnTrace();
