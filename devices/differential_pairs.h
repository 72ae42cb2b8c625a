// Which two pins are the two halves of one differential pair. The
// whole-design output check and the device judging's path ends both ask it,
// to tell a pair's own termination from a resistor that joins two pairs.
#pragma once

#include <string>

#include "core/unit.h"

// Whether two pin names name the halves of one differential pair: equal but
// for one position, where one holds "+" and the other "-", or "P" and "N"
// (both upper or both lower case), or "Y" and "Z", or "A" and "B".
bool NamesPairUp(const std::string& a, const std::string& b);

// Whether two pins are the two halves of one differential pair: pins of the
// same part, one signed "LVDS+" and the other "LVDS-", that the part's data
// pairs. The signs alone would also pair halves of two different pairs. Names
// pair them (NamesPairUp), except on a cable connector of the generic list,
// whose halves are all named alike: there its table's pairing of the pin
// numbers does.
bool ArePairHalves(const cUnit* a, const cUnit* b);
