// The judge preparation (program trellick): part units between the pins of
// every path, the simplified path list, and on every unit the link to its
// own page and the bitmap of its symbol. Runs after the power-input
// evaluation, before the device judging.
#pragma once

#include <string>

#include "core/page_names.h"
#include "core/step_frame.h"
#include "core/unit_list.h"

// Linked on every unit: "($DATA_DIR)" + its UnitPageName, "EachDevice_" +
// the safe KEY + ".html".
void _Add_LinkedPage2Unit(cUnitList* ua);

// SymbolFile and SymbolWidth of a part, pin or net unit; nothing for others.
void _Add_SymbolImage2Unit(cUnit* u);

// The step's work on the loaded model; replaces m.PathList.
int TrellickWork(cModel& m);
