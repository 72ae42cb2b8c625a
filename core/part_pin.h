// The Pin unit of a pin that a part's device data names but its netlist
// leaves out: the pin assignment and the user-database step add such pins to
// the unit array, and the next step's load joins them to their part.
#pragma once

#include <string>

#include "core/keys.h"
#include "core/unit.h"

// A new Pin unit of `part` numbered `pin`, in no list yet: its KEY, DEVKEY,
// TYPE, RTYPE, REFNUM, REF, PIN, MODEL, MAKER, IMP and VALUE in this order,
// each read from the part as GetData gives it ("NotHit" for one it lacks),
// then the column specifications of its page.
cUnit* NewPartPinUnit(const cUnit* part, const std::string& pin);

// A part not fitted (IMP "0" in the bill of materials, exactly) is no device
// on the board: no family judges it, no pins are added to it, no path end on
// it counts as a device that drives or takes a line, and how its model or
// pins are written decides nothing.
inline bool IsFitted(const cUnit* part) { return !part->Is(IMP, "0"); }
