// The object analysis of the path search: pin states and output activation.
#include "steps/analysis/lib/object_analysis.h"

#include "core/keys.h"
#include "platform/platform.h"

namespace {

bool IsActivePart(const cUnit* part) { return part->Is(RTYPE, RT_IC) || part->Is(RTYPE, RT_U); }

// Writes the entry and tells whether its value (or its absence) changed.
bool Update(cUnit* u, const char* cat, const std::string& val) {
  // The comparison must come before the write, which would otherwise hide the difference.
  const bool changed = !u->Is(cat, val);
  u->SetData(cat, val);
  return changed;
}

}  // namespace

// The order matters: the pin logic pass writes the stPOW entries from which the part status is
// counted. For IC and U parts the result then reports only whether an output's judged entries
// changed; for other parts it reports changed pin states.
bool cAnalysisObSys::_Analisys_ObSys(cObject* o) {
  try {
    if (o->GetType() != Part) return false;
    bool changed = _Analisys_AllPin_Logic(o->units);
    if (IsActivePart(o->attributes)) {
      _Analisys_Obj_Status(o);
      changed = _Add_ActOut(o->units);
    }
    return changed;
  } catch (...) {
    platform::ReportFailure("cAnalysisObSys::_Analisys_ObSys(cObject* o)");
    return false;
  }
}

// The loop does not stop at the first change, since every pin needs its states written.
bool cAnalysisObSys::_Analisys_AllPin_Logic(cUnitList* ua) {
  bool changed = false;
  for (cULPart* p = ua->first->next; p; p = p->next)
    if (_Analisys_Pin_Logic(p->unit)) changed = true;
  return changed;
}

// A missing LOGIC or jLOGIC, or a LOGIC of NON, gives NON. Otherwise H against H gives OK, and H
// against L gives NG.
bool cAnalysisObSys::_Analisys_Pin_Logic(cUnit* u) {
  if (!u->Is(TYPE, Pin)) return false;
  const std::string logic = u->GetData(LOGIC);
  const std::string jlogic = u->GetData(jLOGIC);
  std::string st;
  if (logic == NotHit || jlogic == NotHit || logic == NON)
    st = NON;
  else
    st = logic == jlogic ? OK : NG;
  bool changed = Update(u, stLOGIC, st);
  // stPOW has no NON state: a power pin whose logic is not judged yet counts as NG.
  if (u->Is(SIG, POW) && Update(u, stPOW, st == OK ? OK : NG)) changed = true;
  return changed;
}

// Only power inputs are counted. With none the status is NON; with two, both must be OK, and one
// good pin out of two gives NG.
bool cAnalysisObSys::_Analisys_Obj_Status(cObject* o) {
  int inputs = 0, good = 0;
  for (cULPart* p = o->units->first->next; p; p = p->next) {
    const cUnit* u = p->unit;
    if (!u->Is(TYPE, Pin) || !u->Is(IO, In) || !u->Is(SIG, POW)) continue;
    ++inputs;
    if (u->Is(stPOW, OK)) ++good;
  }
  const char* status = inputs == 0 ? NON : good == inputs ? OK : NG;
  o->attributes->SetData(Status, status);
  return status == OK;
}

bool cAnalysisObSys::_Add_ActOut(cUnitList* ua) {
  bool changed = false;
  for (cULPart* p = ua->first->next; p; p = p->next)
    if (_Add_ActOut_Pin(p->unit)) changed = true;
  return changed;
}

// Once the judged entries equal the plain ones, another call returns false, so an output asks for
// a new search only when something differed.
bool cAnalysisObSys::_Add_ActOut_Pin(cUnit* u) {
  if (!u->Is(TYPE, Pin) || !u->Is(IO, Out)) return false;
  bool changed = false;
  // Every entry is written, also when nothing differs, so the judged
  // entries exist in this order on every switched-on output.
  if (Update(u, jLOGIC, u->GetData(LOGIC))) changed = true;
  if (Update(u, jIO, u->GetData(IO))) changed = true;
  if (Update(u, jSIG, u->GetData(SIG))) changed = true;
  return changed;
}
