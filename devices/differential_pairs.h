// Which two pins are the two halves of one differential pair. The
// whole-design output check and the device judging's path ends both ask it,
// to tell a pair's own termination from a resistor that joins two pairs.
#pragma once

#include <string>

#include "core/unit.h"

// Whether two pin names name the halves of one differential pair, compared
// character by character (CP932): equal but for one character, where one
// holds "+" and the other "-", or "P" and "N", "Y" and "Z", "A" and "B"
// (each both upper or both lower case), or "T" and "C"; or one is the other
// with an "n" before it (Q0/nQ0) or a "#" after it (CLK0/CLK0#).
bool NamesPairUp(const std::string& a, const std::string& b);

// Whether two pins are the two halves of one differential pair: pins of the
// same part, one signed "LVDS+" and the other "LVDS-", that the part's data
// pairs. The signs alone would also pair halves of two different pairs. Names
// pair them (NamesPairUp), except on a cable connector of the generic list
// (the model of either pin is one of the family's), whose halves are all
// named alike: there its table's pairing of the pin numbers, each read whole,
// does.
bool ArePairHalves(const cUnit* a, const cUnit* b);
