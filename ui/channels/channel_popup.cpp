/*
 * Fills the shared keypad record from an entry, opens the keypad and later takes its answer once.
 * A derived popup stores the value itself, then calls PostChannelChange.
 */
#include "ui/channels/channel_popup.h"

#include <cmath>
#include <cstring>

#include "platform/xaml/control.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/element_helpers.h"
#include "ui/shell/num_pad_exchange.h"
#include "ui/shell/popup_stack.h"
#include "ui/shell/user_control_classes.h"
#include "ui/shell/wnd_num.h"

namespace {

template <size_t N>
void CopyText(char (&field)[N], const char* text) {
  // Text that is too long is cut to N - 1 characters, and null gives an empty field.
  const size_t n = text ? strnlen(text, N - 1) : 0;
  std::memcpy(field, text ? text : "", n);
  field[n] = '\0';
}

}  // namespace

plat::xaml::UserControl* ChannelPopup::OpenKeypadWindow(const KeypadEntry& entry) {
  ResetNumPadExchange();
  NumPadExchangeRecord& x = NumPadExchange;
  CopyText(x.legend, entry.legend);
  CopyText(x.signText, entry.value < 0 ? "-" : "+");
  x.value = std::fabs(entry.value);
  CopyText(x.unitText, entry.unit);
  // The unit flags exclude each other: of_input_type counts only together with channel_unit, and
  // without channel_unit the given text is used.
  x.unitGiven = entry.channel_unit ? 0 : 1;
  x.unitFromInputType = entry.channel_unit && entry.of_input_type ? 1 : 0;
  CopyText(x.rangeHint, entry.range_hint);
  x.unsignedEntry = entry.unsigned_entry ? 1 : 0;
  x.plainUnit = entry.plain_unit ? 1 : 0;
  x.hidePrefixKeys = entry.hide_prefix_keys ? 1 : 0;
  return OpenWindowForResult(kWndNum);
}

HRESULT ChannelPopup::TakeKeypadValue(Object* sender, BoolChangedEventArgs* args, double* value) {
  if (!sender || !args) return kHrInvalidArg;
  if (!args->new_value) return kHrFail;
  // Detached before the accepted check, so a cancelled keypad also lets go of the handler; the
  // earlier change to disabled leaves it attached.
  if (auto* pad = dynamic_cast<plat::xaml::Control*>(sender)) pad->IsEnabledChanged.Remove(keypad_result_.get());
  if (NumPadExchange.accepted != 1) return kHrFail;
  *value = NumPadExchange.value;
  return kHrOk;
}

void ChannelPopup::PostChannelChange() {
  PostBackgroundCall(CommitConfig);
  PostBackgroundCall(DeferredUpdateSelectedChannel);
}

HRESULT ChannelPopup::OnExitClick(Object* sender, RoutedEventArgs* args) {
  if (!sender || !args) return kHrInvalidArg;
  CloseWindow(1);
  return kHrOk;
}
