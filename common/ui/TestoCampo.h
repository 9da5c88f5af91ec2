#pragma once

#include "db/Valore.h"

// A field value as the windows show it: NULL as empty text, dates as
// dd/mm/yyyy (with the time when it is not midnight), decimals with the
// comma and as few decimals as needed, whole numbers and text as they are.
QString TestoCampo(const Valore &valore);
