// The order of page content: natural order of part keys, pin-name order of a
// device's pins, and the paths through a net cut at the net. The page writers
// of the result-page step call the selections; the path sort reuses the pin
// comparisons.
#pragma once

#include <string>
#include <vector>

#include "core/pin_paths.h"
#include "core/unit_list.h"

// The runs of a name: maximal stretches of digit bytes or of non-digit bytes
// (U10A gives U, 10, A). An empty text gives no runs.
std::vector<std::string> SplitAlnum(const std::string& text);

// Natural order by KEY ("up" or "down"; any other mode leaves the list as it
// is), stable: only the first run (as text) and the number of the second run
// count. The units move between the list's nodes; the nodes stay.
void SortUnitsByKey(cUnitList* list, const std::string& mode);

// Order by PIN: by ball name when the first unit's PIN looks like a ball (two
// runs, a letter first), else by the number of the PIN. A merge sort whose
// ties come out as its merge leaves them.
void SortPinsByName(cUnitList* list, const std::string& mode);

// A pin name as the orders read it, taken apart once: its first run and the
// number of its second run (-1 without one), the name read as a number, and
// whether it is a ball name or a plain number.
struct cPinName {
  std::string row;
  int row_number = -1;
  int number = 0;
  bool ball = false;
  bool numeric = false;
};
cPinName ReadPinName(const std::string& name);

// The number order and the ball order (first run as text, then the number of
// the second run) of two pin names.
bool PinBeforeInt(const cPinName& a, const cPinName& b, const std::string& mode);
bool PinBeforeBGA(const cPinName& a, const cPinName& b, const std::string& mode);

// The parts (TYPE "Ref") of the reference type, in a new list sorted "up".
cUnitList* SelectUnitsByRType(cUnitList* list, const std::string& rtype);
// The same for several reference types in one walk of the list: a new list
// per type, in the order of `rtypes`.
std::vector<cUnitList*> SelectUnitsByRTypes(cUnitList* list, const std::vector<std::string>& rtypes);
// The pins of the device (DEVKEY equal to the device's), sorted "up".
cUnitList* SelectPinsOfDevice(const cUnit* device, cUnitList* list);

// Each path holding the net, cut at its first unit with the net's KEY: the
// part before it reversed (from the net back), then the net and the rest.
cULList* CollectNetPaths(const cUnit* net, cULList* paths);
// The same over the paths that may hold the net, in path-list order: the
// page writer passes the paths its index holds for the net's KEY.
cULList* CollectNetPaths(const cUnit* net, const std::vector<cUnitList*>& candidates);
// The same paths as stretches of the stored paths, appended to `out`.
void CollectNetPathStretches(const cUnit* net, const std::vector<cUnitList*>& candidates,
                             std::vector<cPathStretch>& out);

// The number of a run as the comparisons read it; a run that is not there
// reads -1, so a name without a second run goes before those that have one
// (GND before GND2).
int RunNumber(const std::vector<std::string>& runs, size_t i);

// Whether a pin name is a ball name (A1, AB12) or a plain number (7, 128).
bool IsBallName(const std::string& name);
bool IsNumberName(const std::string& name);
