/*
 * Defines the single keypad exchange record, zeroed: texts empty, flags 0.
 */
#include "ui/shell/num_pad_exchange.h"

NumPadExchangeRecord NumPadExchange = {};
