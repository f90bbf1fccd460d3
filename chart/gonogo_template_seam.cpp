// Stand-in for the go/no-go template until it is built: no template shown.
#include "chart/chart_columns.h"

uint16_t GoNoGoTemplateImage[4][1000] = {};
uint8_t TemplateOverlayShown = 0;
uint32_t TemplateColour = 0x00FFFF;
