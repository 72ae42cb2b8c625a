// Small boards for the device judging tests, built directly in memory as the
// earlier steps leave them: parts with pin data, power nets with their judged
// level and voltage, and stored paths (part, pin, net, pin, part, ...).
#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/object.h"
#include "core/pin_paths.h"
#include "core/step_frame.h"
#include "core/unit.h"

namespace jb {

using Entries = std::initializer_list<std::pair<std::string, std::string>>;

class Board {
 public:
  cModel m;

  // A part; its RTYPE is taken from the key's letters ("R1" R, "U4" IC,
  // "J1" CN, "C1" C, "L1" L) unless given.
  cUnit* Part(const std::string& key, Entries entries = {});
  // A pin of a part (made when missing) with the part's RTYPE and the NAME
  // given.
  cUnit* Pin(const std::string& part, const std::string& number, const std::string& name = "",
             Entries entries = {});
  cUnit* Net(const std::string& key, Entries entries = {});
  // Power nets: jSIG "POW" with jLOGIC "H" (and jVOLT) or "L".
  cUnit* High(const std::string& key, const std::string& volt = "3.3");
  cUnit* Low(const std::string& key);
  // A stored path of units already on the board.
  void Path(std::initializer_list<cUnit*> units);
  // A path from the pin through a series part of the given kind (its two
  // pins numbered 1 and 2) to the net: own part, pin, net, R.1, R, R.2, net.
  void Through(cUnit* pin, const std::string& series_part, cUnit* to_net);
  // A path from the pin over a net straight to a far pin and its part.
  void Direct(cUnit* pin, cUnit* via_net, cUnit* far_pin);

  // The object list as the load builds it; the index of the path list.
  cObjectList* Objects();
  cPathIndex Index() { return cPathIndex(m.PathList); }
  cUnit* Unit(const std::string& key);

 private:
  cUnit* Add(cUnit* u);
};

// The records of a result list as "TITLE:JUDGE:TARGET" lines.
std::vector<std::string> Verdicts(cUnitList* results);
// The record at position i (0 = first).
cUnit* Record(cUnitList* results, int i);

}  // namespace jb
