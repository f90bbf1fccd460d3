// Setup rules, defaults and checks: what the start-up calls.
#pragma once

void SetChannelByteLimits();  // the two engine limits (250) of this edition
void InitSetupDefaults();     // the factory image
void CheckSetup();            // repairs any image
void ApplySetup();            // takes the checked setup into the engine
