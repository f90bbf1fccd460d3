// Network-analysis defaults written into the setup.
#pragma once

// Clears the network type bytes, writes the defaults and the default parameter list.
void ResetNetworkAnalysisSettings();
// Writes the network-analysis defaults into the setup.
void SetNetworkAnalysisDefaults();
