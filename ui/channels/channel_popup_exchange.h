// Choices the channel popups hand back to their openers, and what their
// openers tell them; all outlive the popup that reads or writes them.
#pragma once
#include <cstdint>

// The sensor option last clicked in Wnd_Capteur (kSensor...), 0 before any;
// the window's loading also sets it to the option it checks.
enum : uint32_t { kSensorNone = 0, kSensorCurrentLoop = 1, kSensorVoltage = 2, kSensorWithout = 3 };
extern uint32_t PendingSensorChoice;
// The display-group slot 0..23 last picked in Wnd_SelectPositionVoie, -1
// before any pick; the exit key leaves it as it was.
extern int32_t SelectedGroupSlot;
// 1 once the acquisition page has opened the copy window (kWndCopieVoie) for
// the go/no-go template channels, the only use it is opened for; 0 before.
extern uint8_t TemplateChannelPick;

// Back to the start-up values (tests).
void ResetChannelPopupExchange();
