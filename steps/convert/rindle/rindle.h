// The project-parameter step: the project file's "[$]" settings are merged
// into the project parameters that the later steps read.
#pragma once

#include "core/unit_list.h"

// Reads the file of the first "PRJ" entry of the file list and merges its
// "[$]" parameters into PrjParam (a key already there gets the new value);
// its "[tb]" lists go to TableList. False when the file cannot be read
// (reported by then).
bool _PrjFile2PrjParam(cUnitList* FileList, cUnit* PrjParam, cULList* TableList);

// The step's work. Returns 0, or 1 when the project file cannot be read.
int Rindle(cUnitList* FileList, cUnit* PrjParam);
