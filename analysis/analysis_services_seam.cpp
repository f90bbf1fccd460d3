// Stand-in for the analysis services until they are built.
#include "analysis/analysis_services.h"
#include "core/call_trace.h"

void EnterNetworkChannelsMenu() { NoteSeamCall("EnterNetworkChannelsMenu"); }
void OpenNetworkChannelsMenu() { NoteSeamCall("OpenNetworkChannelsMenu"); }
