// The signal path search's work on the loaded model.
#include "steps/analysis/grallow/signal_search.h"

#include "core/keys.h"
#include "steps/analysis/lib/search_drivers.h"

int GrallowWork(cModel& m) {
  MovePaths(m.PathList, cPrjPathSearch::_PathSearch_ObjectList(m.ObjectList, m.CA, SEARCH_ALL));
  return 0;
}
