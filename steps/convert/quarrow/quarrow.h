// The netlist step's own work: every netlist of the file list is read into
// the unit array and the connection array.
#pragma once

#include "core/connection.h"
#include "core/unit_list.h"

class cQuarrow {
 public:
  // Reads every FTYPE "NET" entry of `FileList` in order and appends each
  // reader's units to `UA` and its connections to `CA`. False when a netlist
  // cannot be opened or read, or when the file list names none (reported
  // by then); the step must then save nothing.
  bool _link(cUnitList* FileList, cUnitList* UA, cConList* CA, cUnit* PrjParam);
};
