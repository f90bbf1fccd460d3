// Stand-in for the trace page, chart, replay and power-analysis names the
// status bar and the home page use.
#include <algorithm>
#include <iterator>

#include "ui/shell/status_services.h"

uint8_t TemplateEditMode = 0;
uint8_t ChannelZoomSaved[kChannelZoomCount] = {};
uint8_t GraduatedTimeAxis = 0;
uint8_t ReplayRedrawSuppressed = 0;
double ReplayLength = 0.0;
uint8_t EnergyParamShown = 0;

void ResetStatusServicesState() {
  TemplateEditMode = 0;
  std::fill(std::begin(ChannelZoomSaved), std::end(ChannelZoomSaved), uint8_t(0));
  GraduatedTimeAxis = 0;
  ReplayRedrawSuppressed = 0;
  ReplayLength = 0.0;
  EnergyParamShown = 0;
}
