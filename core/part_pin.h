// The Pin unit of a pin that a part's device data names but its netlist
// leaves out: the pin assignment and the user-database step add such pins to
// the unit array, and the next step's load joins them to their part.
#pragma once

#include <string>

#include "core/unit.h"

// A new Pin unit of `part` numbered `pin`, in no list yet: its KEY, DEVKEY,
// TYPE, RTYPE, REFNUM, REF, PIN, MODEL, MAKER, IMP and VALUE in this order,
// each read from the part as GetData gives it ("NotHit" for one it lacks),
// then the column specifications of its page.
cUnit* NewPartPinUnit(const cUnit* part, const std::string& pin);
