// Wnd_ChoixVoie: window 13 of the channel setup pages, minimal for now: its exit key closes it
// with the result signal.
#include "ui/channels/channel_choice_exchange.h"
#include "ui/shell/minimal_user_control.h"
#include "ui/shell/user_control_classes.h"

class Wnd_ChoixVoie final : public MinimalWindow {
 public:
  Wnd_ChoixVoie() : MinimalWindow() {}
};

uint8_t ChannelChoiceExchange = 0;

QAR_USER_CONTROL_FACTORY(Wnd_ChoixVoie)
