// The legacy numeric editors that the menu records of the coefficient and
// fixed-point types step (the legacy numeric keypad of the core).
#pragma once

struct MenuItem;

// Steps the selected digit of the coefficient editor by +1 / -1 and redraws it.
void EditNumberByKey(int direction);
// Steps the selected digit of the packed numeric entry field that the item
// describes by +1 / -1.
void EditNumericEntryByKey(const MenuItem* item, int direction);
