// The object analysis run by the path search drivers after each search of a
// part: pin logic states, the power status of IC and U parts, and switching
// their outputs on so that they become start pins of the power search.
#pragma once

#include "core/object.h"
#include "core/unit_list.h"

class cAnalysisObSys {
 public:
  // True when the analysis changed something that calls for another search
  // of the part.
  static bool _Analisys_ObSys(cObject* o);
  static bool _Analisys_AllPin_Logic(cUnitList* ua);
  // stLOGIC of a pin, and stPOW of a power pin; true when either changed.
  static bool _Analisys_Pin_Logic(cUnit* u);
  // Status of the part from its power inputs; true when it is "OK".
  static bool _Analisys_Obj_Status(cObject* o);
  static bool _Add_ActOut(cUnitList* ua);
  // Copies LOGIC, IO, SIG of an output pin into its judged entries; true
  // when any of them differed.
  static bool _Add_ActOut_Pin(cUnit* u);
};
