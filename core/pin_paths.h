// The stored paths that reach one pin (or part), turned so that they start
// there. The device judging classifies them; the result pages draw them.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/unit_list.h"

// The paths of a path list by the KEYs of the non-net units they pass, each
// path once per KEY and in list order. Built once per run, it lets a pin find
// its paths without walking the whole list; it answers for the list as it
// stood when built.
class cPathIndex {
 public:
  explicit cPathIndex(cULList* path_list);
  cULList* PathList() const { return list_; }
  // The paths holding a non-net unit with this KEY, in list order.
  const std::vector<cUnitList*>& Paths(const std::string& key) const;

 private:
  cULList* list_;
  std::unordered_map<std::string, std::vector<cUnitList*>> by_key_;
};

// A collected path as a stretch of the stored path it comes from: the units
// at the positions `first` to `last`, read from `last` back to `first` when
// `reversed`. An empty stretch (`first` past `last`) is a path without units.
struct cPathStretch {
  cUnitList* path;
  int first;
  int last;
  bool reversed;
};

// At most one path per stored path that holds the pin (its first non-net unit
// with the pin's KEY): own part, the pin, then away from the part to the far
// end of the stored path.
cULList* CollectPinPaths(cUnit* pin, cULList* path_list);
cULList* CollectPinPaths(cUnit* pin, const cPathIndex& index);
// The same paths as stretches, appended to `out`, for a caller that reads
// the stored paths in a form of its own; `paths` are those that may hold the
// pin, in path-list order (what an index of the list gives for its KEY).
void CollectPinPathStretches(cUnit* pin, const std::vector<cUnitList*>& paths, std::vector<cPathStretch>& out);
// A new list of the units of a stretch.
cUnitList* StretchUnits(const cPathStretch& s);
// The stretch of a stored path from position `cut` back to its first unit, as
// CopyKeyedReversed reads it: it stops before a unit without a KEY.
cPathStretch StretchBackFrom(cUnitList* path, cULPart* at, int cut);

// For a pin: the stored paths that start with its part and the pin itself,
// unchanged, and those that end with them, reversed. For a part: those that
// start at it, and those that end at it reversed. Any other unit: none.
cULList* CollectPinRefPaths(cUnit* unit, cULList* path_list);
cULList* CollectPinRefPaths(cUnit* unit, const cPathIndex& index);

// The one part a path passes strictly between the nodes `from` and `to`
// (`to` after `from`), or null when it passes none or several. The two
// parts that stand side by side where a path crosses a cable (pin of one
// connector, both connectors, pin of the other), whatever their letters, are
// the cable, not parts on the way.
const cUnit* SoleSeriesPart(const cULPart* from, const cULPart* to);
