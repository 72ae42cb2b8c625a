// What the symbol strips of the pin and net pages read of the model: each
// unit's drawing values and each stored path as a sequence of them, taken
// from the model once per run. A page then sorts, merges and draws its strips
// from these without looking a value up again, so a page costs what it
// shows.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "core/pin_paths.h"
#include "core/unit_list.h"
#include "steps/result/lib/page_order.h"

// The values of a unit that strips read, pointing into its entries ("NotHit"
// where it has none), and what they tell.
struct cStripUnit {
  const std::string *key, *type, *devkey, *pin, *rtype, *model, *imp, *io, *jlogic, *pathend_type, *ref, *linked,
      *symbol_file, *symbol_width;
  // SymbolWidth as a number (0 when it is not one).
  int width;
  bool is_ref, is_pin, is_net;
  cPinName pin_name;
  // The start of the link every cell of the unit draws (its page, titled
  // with KEY and MODEL) on pages of the level `drawn_level`, made at the
  // unit's first drawing there: a unit is drawn on many pages.
  mutable std::string drawn_level;
  mutable std::string link_start;
};

using cStripPath = std::vector<const cStripUnit*>;

// The strip units of the model, each made when it is first asked for. They
// answer for the units as they stood then; the result pages change none of
// the values they hold.
class cStripUnits {
 public:
  const cStripUnit* Of(const cUnit* u);
  // A stored path of the path list, unit by unit, made once.
  const cStripPath& Path(cUnitList* path);
  // The paths that stretches of stored paths give, in their order.
  void Paths(const std::vector<cPathStretch>& stretches, std::vector<cStripPath>& out);

 private:
  std::unordered_map<const cUnit*, cStripUnit> units_;
  std::unordered_map<const cUnitList*, cStripPath> paths_;
};

// Drops the paths a later path contains (read from either end) and those
// that leave a part through a pin and come straight back: the steps'
// SimplifyPathList on strip paths.
void SimplifyStripPaths(std::vector<cStripPath>& paths);
