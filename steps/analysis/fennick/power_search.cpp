// The power path search's work on the loaded model.
#include "steps/analysis/fennick/power_search.h"

#include "core/keys.h"
#include "steps/analysis/lib/search_drivers.h"

int FennickWork(cModel& m) {
  m.PathList->AddRange(cPrjPathSearch::_PathSearch_ObjectList(m.ObjectList, m.CA, SEARCH_GND));
  m.PathList->AddRange(cPrjPathSearch::_PathSearch_ObjectList(m.ObjectList, m.CA, SEARCH_POW));
  return 0;
}
