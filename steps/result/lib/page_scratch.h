// Releasing what one page builds for itself (collected paths, strip cells,
// column sets, pin lists) once its text is made, so the memory of a run does
// not grow with the number of pages. Only page-local objects may be given
// here: units of the model are never released.
#pragma once

#include "core/unit_list.h"

// The unit's entries and the unit.
void ReleaseUnit(cUnit* u);
// The list's nodes, its sentinel node and, with `units`, the units it holds;
// the list object itself stays (it may live on the stack).
void ReleaseNodes(cUnitList* l, bool units);
