// The power path search's work on the loaded model.
#include "steps/analysis/fennick/power_search.h"

#include "core/keys.h"
#include "steps/analysis/lib/search_drivers.h"

int FennickWork(cModel& m) {
  MovePaths(m.PathList, cPrjPathSearch::_PathSearch_ObjectList(m.ObjectList, m.CA, SEARCH_GND));
  MovePaths(m.PathList, cPrjPathSearch::_PathSearch_ObjectList(m.ObjectList, m.CA, SEARCH_POW));
  return 0;
}
