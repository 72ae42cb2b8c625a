// The other-file step's own work: every other file and library file of the
// file list adds its connections, rules and library data to the model.
#pragma once

#include "core/connection.h"
#include "core/unit_list.h"

class cNostrel {
 public:
  // Reads every FTYPE "ETC" entry in order: its connections are appended to
  // `CA`, its library rows merged into `UA`, its rules appended to
  // `RuleList`. False when a file cannot be opened (already reported); the
  // step must then save nothing. A connection key that names no unit of the
  // netlists, or names a part, and a part given two configuration modes by two library lines
  // (the later wins), are named as a Warning, and the step goes on.
  bool _link(cUnit* PrjParam, cUnitList* FileList, cUnitList* UA, cConList* CA, cULList* RuleList);
};
