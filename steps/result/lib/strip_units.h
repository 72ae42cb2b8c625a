// What the symbol strips of the pin and net pages read of the model: each
// unit's drawing values and each stored path as a sequence of them, taken
// from the model once per run. A page then sorts, merges and draws its strips
// from these without looking a value up again, so a page costs what it
// shows.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/pin_paths.h"
#include "core/unit_list.h"
#include "steps/result/lib/flat_maps.h"
#include "steps/result/lib/page_order.h"

// The values of a unit that strips read, and what they tell, taken from the
// unit once. The pages read a unit's view for every cell they draw of it, so
// what they decide by is held here rather than in the unit's entries.
struct cStripUnit {
  // The unit's values ("NotHit" where it has none), pointing into its
  // entries, for the orders and the first drawing.
  const std::string *key, *type, *devkey, *pin, *rtype, *model, *linked, *symbol_file;
  // KEY and DEVKEY as numbers of the run: equal texts, equal numbers.
  int key_id, devkey_id;
  // SymbolWidth as a number (0 when it is not one).
  int width;
  bool is_ref, is_pin, is_net;
  // IMP "0": an unfitted part, drawn with "[OPEN]".
  bool open;
  // RTYPE R, L or C: the label stands above the drawn body.
  bool passive;
  // A part of RTYPE U, Q or X, drawn with the IC bitmap.
  bool drawn_as_ic;
  // The spanning pictures a part takes when rows reach it after different
  // beginnings: IC-like parts (IC, U, X) and connectors (CN); none else.
  enum class Span : char { kNone, kIc, kConnector } span;
  // IO "In" or "Out": the terminal picture of an end pin.
  enum class Io : char { kOther, kIn, kOut } io;
  // The picture of a net that ends a path (passed, powered, grounded, not
  // connected), or null.
  const char* end_bitmap;
  // A pin with a PIN is labelled with it, a part with its REF; escaped.
  bool labelled;
  std::string label;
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
  // How many KEY and DEVKEY numbers have been given: every key_id is below.
  int KeyIds() const { return static_cast<int>(key_ids_.size()); }

 private:
  int KeyId(const std::string& key);

  // Units and paths in the order they were first asked for (a deque keeps
  // their places), found again by the address of the unit or path.
  std::deque<cStripUnit> units_;
  cAddressMap unit_at_;
  std::deque<cStripPath> paths_;
  cAddressMap path_at_;
  // The texts are the units' own, which the pages leave as they are.
  cTextNumbers key_ids_;
};

// Drops the paths a later path contains (read from either end) and those
// that leave a part through a pin and come straight back: the steps'
// SimplifyPathList on strip paths.
void SimplifyStripPaths(std::vector<cStripPath>& paths);
