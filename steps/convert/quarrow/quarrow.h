// The netlist step's own work: every netlist of the file list is read into
// the unit array and the connection array.
#pragma once

#include "core/connection.h"
#include "core/unit_list.h"

class cQuarrow {
 public:
  // Reads every FTYPE "NET" entry of `FileList` in order and appends each
  // reader's units to `UA` and its connections to `CA`. A net whose key
  // would be a part's or a pin's, and a pin token without a "." whose key
  // would be a part's, gets a key of its own, with a Warning naming both. False when a netlist cannot be opened or read, when the
  // file list names none, or when two netlists would give parts the same
  // keys (reported by then); the step must then save nothing.
  bool _link(cUnitList* FileList, cUnitList* UA, cConList* CA, cUnit* PrjParam);
};
