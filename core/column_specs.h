// The column specifications that the result pages lay out their tables by,
// stored on the units themselves. The analysis preparation gives them to every
// unit of the netlist; the pin assignment gives the same ones to the pins it
// adds later, so every pin page has its rows.
#pragma once

#include "core/unit.h"

// CF_PIN_STATUS and CF_PIN_DETAIL of a pin unit.
void SetPinColumnSpecs(cUnit* pin);

// CF_OB_STATUS, CF_OB_DETAIL and CF_OB_PINLIST of a part or net unit, in this
// order.
void SetObjectColumnSpecs(cUnit* unit);
