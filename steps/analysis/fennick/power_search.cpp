// The power path search's work on the loaded model.
#include "steps/analysis/fennick/power_search.h"

#include <string>

#include "core/keys.h"
#include "core/text.h"
#include "platform/platform.h"
#include "steps/analysis/lib/search_drivers.h"

namespace {

// A designator convention of another house (J for a connector) would
// otherwise wire the board silently: a two-pin header between a supply and
// ground makes the supply a short.
void WarnOfPartsPassedAsWires(const cUnitList* ua) {
  std::string series;
  for (size_t i = 0; i < kSeriesPartTypes.size(); ++i)
    series += (i == 0 ? "" : i + 1 == kSeriesPartTypes.size() ? " and " : ", ") + kSeriesPartTypes[i];
  for (const auto& [rtype, keys] : PartsPassedAsWires(ua)) {
    platform::MessageBox(Warning, "[fennick] two-pin parts of type \"" + rtype + "\" (" + NamedFew(keys) +
                                      ") are passed as wires by the power and signal searches: they end "
                                      "at a connector named CN or a switch named SW, and " + series +
                                      " are the series parts they know");
  }
}

}  // namespace

int FennickWork(cModel& m) {
  WarnOfPartsPassedAsWires(m.UA);
  MovePaths(m.PathList, cPrjPathSearch::_PathSearch_ObjectList(m.ObjectList, m.CA, SEARCH_GND));
  MovePaths(m.PathList, cPrjPathSearch::_PathSearch_ObjectList(m.ObjectList, m.CA, SEARCH_POW));
  return 0;
}
