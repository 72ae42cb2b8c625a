// The analysis preparation (program mabrick): pin counts of every part, the
// column specifications of the result tables, and the no-connect marks of
// single-connection nets. Runs after the input converters, before the pin
// assignment.
#pragma once

#include <string>

#include "core/connection.h"
#include "core/step_frame.h"
#include "core/unit_list.h"

// PinCount and MaxPinNum on every part: its Pin units are all units of TYPE
// "Pin" with the part's DEVKEY, wherever they stand in the array.
void Add_PinCountMax2Unit(cUnitList* ua);

// The larger of the whole numbers at the start of `buf` and of *max, as
// decimal text, also stored in *max. A text without a number counts as 0.
std::string StringMax(const std::string& buf, std::string* max);

// The column specifications of pin pages (on Pin units) and of part and net
// pages (on Ref and Net units).
void _Set_ColumnFormat(cUnitList* ua);

// Marks every net with exactly one connection (R_TERMS "NonConnect") and the
// unit at its far end (NC_ENABLE "TRUE", R_TERMS "NonConnect"). True when a
// net was marked. `ca` must be linked to the units.
bool MarkNonConnectNets(cUnitList* ua, cConList* ca);

// The step's work on the loaded model.
int MabrickWork(cModel& m);
