// The order of the paths drawn as symbol strips on a pin or net page: paths
// that share their beginning end up next to each other, so the strip drawing
// can join their repeated cells.
#pragma once

#include <string>
#include <vector>

#include "steps/result/lib/strip_units.h"

// The merge sort of a page's paths; it neither copies nor frees them.
class cSortMS {
 public:
  void Add(const cStripPath* path) { paths_.push_back(path); }
  // The paths in drawing order. Passes merge neighbouring runs until one is
  // left; in a pass each merge takes the run after the current one, then the
  // current one skips a run, which waits for a later pass: with six paths
  // (1,2) and (3,5) first, then (12,35), then 4, then 6. Only paths that
  // compare unordered both ways feel the pairing.
  std::vector<const cStripPath*> MergeSort() const;

 private:
  std::vector<const cStripPath*> paths_;
};

// Whether path a goes before path b, deciding at the first unit where their
// KEYs differ. m0 orders pins of one part by name, m1 unit kinds and path
// lengths, m2 the reference types of the units after pins of two parts and
// m3 their KEYs. The strips sort with "up", "down", "down", "up".
bool ComparePaths(const cStripPath& a, const cStripPath& b, const std::string& m0, const std::string& m1,
                  const std::string& m2, const std::string& m3);
