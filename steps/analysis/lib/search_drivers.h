// The path search drivers: turn a search mode ("GND", "Pow", "All", ...)
// into one engine search per start pin of every part, gather the stored
// paths, copy judged power values along power paths, and repeat a part's
// search while the object analysis switches outputs on. The power path search
// (fennick) runs GND and Pow, the signal path search (grallow) runs All.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/connection.h"
#include "core/keys.h"
#include "core/object.h"
#include "core/unit_list.h"
#include "steps/analysis/lib/path_search.h"

// The types of the two-pin parts the searches know as series parts.
inline const std::vector<std::string> kSeriesPartTypes = {RT_R, RT_L, RT_C, "FB", "F", "JP"};

// Fitted two-pin parts whose RTYPE the power and signal searches neither end
// at nor know as a series part (kSeriesPartTypes): the searches pass them
// as wires. Per such RTYPE, in the order first met, the KEYs of its parts in
// unit-array order.
std::vector<std::pair<std::string, std::vector<std::string>>> PartsPassedAsWires(const cUnitList* ua);

// Moves the paths of `from` to the end of `to`, leaving `from` empty: what
// AddRange followed by dropping `from` gives, without copying every path
// once more on its way from the engine to the path list.
void MovePaths(cULList* to, cULList* from);

// The drivers are the project control's path search operations; they live
// with the engine rather than in the core's project control.
class cPrjPathSearch {
 public:
  // All paths that the mode finds for the objects of `ol`, in search order.
  // `state` may be given for `ca`; null makes one for this call.
  static cULList* _PathSearch_ObjectList(cObjectList* ol, cConList* ca, const std::string& mode,
                                         cSearchState* state = nullptr);
  // The paths of one object. `state` is shared by the searches of one run
  // over `ca`; null makes one for this call.
  static cULList* _PathSearch_Object(cObject* o, cConList* ca, const std::string& mode,
                                     cSearchState* state = nullptr);

  static cULList* _PathSearch_Object_GND(cObject* o, cConList* ca, cSearchState* state = nullptr);
  static cULList* _PathSearch_Object_Pow(cObject* o, cConList* ca, cSearchState* state = nullptr);
  static cULList* _PathSearch_Object_ActOut(cObject* o, cConList* ca, cSearchState* state = nullptr);
  static cULList* _PathSearch_Object_In(cObject* o, cConList* ca, cSearchState* state = nullptr);
  static cULList* _PathSearch_Object_Out(cObject* o, cConList* ca, cSearchState* state = nullptr);
  static cULList* _PathSearch_Object_InOut(cObject* o, cConList* ca, cSearchState* state = nullptr);
  static cULList* _PathSearch_Object_NotHit(cObject* o, cConList* ca, cSearchState* state = nullptr);

  // Copies jSIG, jLOGIC, jVOLT of each path's start pin (when it is a judged
  // output) onto the pins and nets of the path that have no jSIG yet.
  static void _Assign_PathInfo2Object(cULList* paths);
  static void _Assign_PathInfo2Object(cUnitList* path);
};
