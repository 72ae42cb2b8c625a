// The file-list step: the project file's "[+]" records become the file list
// that every later converter walks for the input files of its kind.
#pragma once

#include "core/unit_list.h"

class cKibbel {
 public:
  // Appends the project file's own entry (FTYPE "PRJ") and one entry per
  // "[+]" record of it. Returns 0, or 1 when the project file cannot be read
  // (reported by then). A record of a kind no step reads is appended all
  // the same, with a warning naming the project file and the record.
  static int Kibbel(cUnitList* FileList, cUnit* PrjParam);
};
