/*
 * Changes a key's opacity together with its enabled state; a null key, or a child whose enabling
 * fails, keeps the opacity it had.
 */
#include "ui/trace/trace_keys.h"

#include "platform/xaml/control.h"
#include "platform/xaml/panel.h"
#include "ui/shell/element_helpers.h"

void EnableTraceKey(plat::xaml::Control* key, uint8_t enabled) {
  if (!key) return;
  EnableButton(key, enabled);
  key->SetOpacity(enabled != 0 ? 1.0f : kTraceKeyOffOpacity);
}

void EnableTraceBarKey(plat::xaml::Panel* bar, int i, uint8_t enabled) {
  if (HrFailed(EnableChild(bar, i, enabled))) return;
  SetChildOpacity(bar, i, enabled != 0 ? 1.0f : kTraceKeyOffOpacity);
}
