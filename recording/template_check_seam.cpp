// Stand-in for the go/no-go template's column check.
#include "recording/template_check.h"

uint8_t TemplateChannel = 0;

void CheckTemplateOnTrace() {}
