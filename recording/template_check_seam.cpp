// Stand-in for the go/no-go template's column check.
#include "recording/template_check.h"

void CheckTemplateOnTrace() {}
