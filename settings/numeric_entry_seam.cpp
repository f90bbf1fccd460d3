// Stand-in for the legacy numeric editors until the core's keypad editor is
// built: a step is only reported.
#include "core/call_trace.h"
#include "settings/numeric_entry.h"

void EditNumberByKey(int direction) { NoteSeamCall("EditNumberByKey", direction); }
void EditNumericEntryByKey(const MenuItem* item, int direction) {
  (void)item;
  NoteSeamCall("EditNumericEntryByKey", direction);
}
