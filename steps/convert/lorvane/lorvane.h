// The bill-of-materials step's own work: every bill of materials of the file
// list is merged into the parts it names, and each part's values are then
// copied to its pins.
#pragma once

#include <string>
#include <vector>

#include "core/unit_list.h"

class cLorvane {
 public:
  // False when a bill of materials cannot be opened (already reported); the
  // step must then save nothing. A bill of materials that does not meet its
  // netlist (rows of parts the netlist lacks, parts without a row, or no
  // netlist of its SYMBOL), a netlist whose SYMBOL no bill of materials has,
  // and a part in two rows (the later row's values are used) are named as a
  // Warning, and the run goes on.
  bool Conv(cUnitList* FileList, cUnitList* UA, cUnit* PrjParam);
  // Appends the rows of every FTYPE "BOM" entry, file after file, and keeps
  // each file's designators for the warnings of Conv.
  bool _link(cUnitList* FileList, cUnit* PrjParam, cULList* BomList);
  // MODEL, MAKER, VALUE and IMP of each Ref unit onto every other unit with
  // its DEVKEY ("NotHit" for a value the part lacks).
  void _CopyRefDataToDevKey(cUnitList* UA);

 private:
  struct BomFile {
    std::string path, symbol;
    std::string prefix;             // of the keys its rows make
    std::vector<std::string> refs;  // the designators of its rows, in order
    std::vector<std::string> keys;  // the part key each of them makes
    std::vector<int> lines;         // the line of each of them
    std::vector<bool> sets_model;   // whether it has a Model column
    std::vector<bool> no_model;     // whether its Model cell is empty, or beyond the row
    std::vector<bool> not_fitted;   // whether its IMP is 0
  };
  std::vector<BomFile> boms_;
  // `folder`: the project folder, which the netlists' paths are relative to.
  void WarnOfUnmetParts(cUnitList* FileList, cUnitList* UA, const std::string& folder) const;
  void WarnOfDoubledRows(cUnitList* UA) const;
  void WarnOfEmptyModels(cUnitList* UA) const;
};
