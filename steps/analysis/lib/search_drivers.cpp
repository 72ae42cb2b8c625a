// The path search drivers and their mode table.
#include "steps/analysis/lib/search_drivers.h"

#include <unordered_set>

#include "core/keys.h"
#include "core/part_pin.h"
#include "core/text.h"
#include "platform/platform.h"
#include "steps/analysis/lib/object_analysis.h"

namespace {

enum class PartFilter { Every, NotRCL, ImpNotOpen };

struct Mode {
  const char* name;
  const char* rtypes;
  const char* sigs;
  const char* value;
  const char* ios;  // null: the key is not set
  PartFilter parts;
  bool (*starts)(const cUnit* u);
  bool copy_along;  // copy the start pin's judged values along the paths
  const char* signature;
};

bool IsPowOut(const cUnit* u) { return u->Is(jIO, Out) && u->Is(jSIG, POW); }

// The power searches cross only resistors under 100 ohm. Pull-ups and
// pull-downs are rarely smaller (a DONE pull-up of 330 ohm, a clock
// terminated 100 ohm each way), and a supply rarely runs through more: with
// a higher limit the supply reaches the pulled signal, or ground reaches the
// supply through a termination, and correct wiring is judged wrong.
const char kPowerResistorLimit[] = "U100";

// A switch ends the searches as a connector does: its position is not known
// when the board is checked, and a reset button from a pulled-up line to
// ground must not make the line ground. A designer who wants it closed for
// the check joins its pins with a connection record of the project.
const Mode kGND = {SEARCH_GND, "X Q IC CN C Z D U SW ", " ", kPowerResistorLimit, nullptr, PartFilter::Every,
                   [](const cUnit* u) { return IsPowOut(u) && u->Is(jLOGIC, LV_L); }, true,
                   "cPrjPathSearch::_PathSearch_Object_GND(cObject* o, cConList* ca)"};
const Mode kPow = {SEARCH_POW, "X Q IC CN Z D U C SW ", "POW ", kPowerResistorLimit, nullptr, PartFilter::Every,
                   IsPowOut, true, "cPrjPathSearch::_PathSearch_Object_Pow(cObject* o, cConList* ca)"};
const Mode kAll = {SEARCH_ALL, "X Q IC CN Z D U SW ", "POW ", "", nullptr, PartFilter::NotRCL,
                   [](const cUnit*) { return true; }, false,
                   "cPrjPathSearch::_PathSearch_Object_ActOut(cObject* o, cConList* ca)"};
const Mode kIn = {In, "X Q IC CN Z D U ", "POW ", "", "Out IO ", PartFilter::ImpNotOpen,
                  [](const cUnit* u) { return u->Is(IO, In); }, false,
                  "cPrjPathSearch::_PathSearch_Object_In(cObject* o, cConList* ca)"};
const Mode kOut = {Out, "X Q IC CN Z D U ", "POW ", "", "In IO ", PartFilter::ImpNotOpen,
                   [](const cUnit* u) { return u->Is(IO, Out); }, false,
                   "cPrjPathSearch::_PathSearch_Object_Out(cObject* o, cConList* ca)"};
const Mode kInOut = {SEARCH_INOUT, "X Q IC CN Z D U ", "POW ", "", "In IO Out ",
                     PartFilter::ImpNotOpen, [](const cUnit* u) { return u->Is(IO, IO); }, false,
                     "cPrjPathSearch::_PathSearch_Object_InOut(cObject* o, cConList* ca)"};
const Mode kNotHit = {NotHit, "X Q IC CN Z D U ", "POW ", "", nullptr, PartFilter::Every,
                      [](const cUnit* u) {
                        return u->Is(IO, NotHit) && u->Is(TYPE, Pin) &&
                               (u->Is(RTYPE, RT_IC) || u->Is(RTYPE, RT_U));
                      },
                      false, "cPrjPathSearch::_PathSearch_Object_NotHit(cObject* o, cConList* ca)"};

bool PassesFilter(const cUnit* part, PartFilter f) {
  switch (f) {
    case PartFilter::NotRCL:
      return !part->Is(RTYPE, RT_C) && !part->Is(RTYPE, RT_R) && !part->Is(RTYPE, RT_L);
    case PartFilter::ImpNotOpen:
      return IsFitted(part);
    case PartFilter::Every:
      break;
  }
  return true;
}

cULList* SearchMode(cObject* o, cConList* ca, const Mode& mode, cSearchState* state) {
  cULList* result = new cULList;
  try {
    cConSAIKI engine;
    engine.conList = ca;
    engine.cond = new cUnit;
    engine.cond->SetData(RTYPE, mode.rtypes);
    engine.cond->SetData(SIG, mode.sigs);
    engine.cond->SetData(VALUE, mode.value);
    if (mode.ios) engine.cond->SetData(IO, mode.ios);
    engine.start = o->attributes;
    if (!state || state->ca != ca) state = new cSearchState(ca);
    engine.state = state;
    if (!PassesFilter(engine.start, mode.parts)) return result;
    for (cULPart* p = o->units->first->next; p; p = p->next) {
      cUnit* u = p->unit;
      if (u->Is(SearchStatus, End) || !mode.starts(u)) continue;
      state->ResetPassed();
      state->MarkPassed(engine.start);
      engine.PathSearch(u);
      if (mode.copy_along) cPrjPathSearch::_Assign_PathInfo2Object(engine.paths);
      MovePaths(result, engine.paths);
      u->SetData(SearchStatus, End);
    }
  } catch (...) {
    platform::ReportFailure(mode.signature);
    return new cULList;
  }
  return result;
}

}  // namespace

std::vector<std::pair<std::string, std::vector<std::string>>> PartsPassedAsWires(const cUnitList* ua) {
  std::unordered_set<std::string> known(kSeriesPartTypes.begin(), kSeriesPartTypes.end());
  for (const Mode* m : {&kGND, &kPow, &kAll})
    for (const std::string& rtype : SplitAll(m->rtypes, ' '))
      if (!rtype.empty()) known.insert(rtype);
  cNamesByLabel found;
  for (const cULPart* p = ua->first->next; p; p = p->next) {
    const cUnit* u = p->unit;
    // An unfitted part ends the searches whatever its type.
    if (!u->Is(TYPE, Ref) || !u->Is(PinCount, "2") || !IsFitted(u)) continue;
    const std::string rtype = u->GetData(RTYPE);
    if (known.count(rtype)) continue;
    found.Add(rtype, u->GetData(KEY));
  }
  return found.Groups();
}

void MovePaths(cULList* to, cULList* from) {
  if (!from || from == to || !from->first->next) return;
  cUnitList* head = from->first->next;
  to->last->next = head;
  head->prev = to->last;
  to->last = from->last;
  to->count += from->count;
  from->first->next = nullptr;
  from->last = from->first;
  from->count = 0;
}

cULList* cPrjPathSearch::_PathSearch_ObjectList(cObjectList* ol, cConList* ca, const std::string& mode,
                                               cSearchState* state) {
  cULList* result = new cULList;
  try {
    if (!state || state->ca != ca) state = new cSearchState(ca);
    for (cObject* o = ol->first->next; o;) {
      MovePaths(result, _PathSearch_Object(o, ca, mode, state));
      // A change here follows only a failed search of the part: everything
      // is searched again, and the pins marked "End" are not started twice.
      o = cAnalysisObSys::_Analisys_ObSys(o) ? ol->first->next : o->next;
    }
  } catch (...) {
    platform::ReportFailure("cPrjPathSearch::_PathSearch_ObjectList(cObjectList* ol, cConList* ca, string mode)");
  }
  return result;
}

cULList* cPrjPathSearch::_PathSearch_Object(cObject* o, cConList* ca, const std::string& mode,
                                           cSearchState* state) {
  cULList* result = new cULList;
  try {
    if (o->GetType() != Part) return result;
    const Mode* m = nullptr;
    for (const Mode* candidate : {&kGND, &kPow, &kIn, &kOut, &kInOut, &kNotHit, &kAll})
      if (mode == candidate->name) {
        m = candidate;
        break;
      }
    do {
      if (m) MovePaths(result, SearchMode(o, ca, *m, state));
    } while (cAnalysisObSys::_Analisys_ObSys(o));
  } catch (...) {
    platform::ReportFailure("cPrjPathSearch::_PathSearch_Object(cObject* o, cConList* ca, string mode)");
  }
  return result;
}

cULList* cPrjPathSearch::_PathSearch_Object_GND(cObject* o, cConList* ca, cSearchState* state) {
  return SearchMode(o, ca, kGND, state);
}
cULList* cPrjPathSearch::_PathSearch_Object_Pow(cObject* o, cConList* ca, cSearchState* state) {
  return SearchMode(o, ca, kPow, state);
}
cULList* cPrjPathSearch::_PathSearch_Object_ActOut(cObject* o, cConList* ca, cSearchState* state) {
  return SearchMode(o, ca, kAll, state);
}
cULList* cPrjPathSearch::_PathSearch_Object_In(cObject* o, cConList* ca, cSearchState* state) {
  return SearchMode(o, ca, kIn, state);
}
cULList* cPrjPathSearch::_PathSearch_Object_Out(cObject* o, cConList* ca, cSearchState* state) {
  return SearchMode(o, ca, kOut, state);
}
cULList* cPrjPathSearch::_PathSearch_Object_InOut(cObject* o, cConList* ca, cSearchState* state) {
  return SearchMode(o, ca, kInOut, state);
}
cULList* cPrjPathSearch::_PathSearch_Object_NotHit(cObject* o, cConList* ca, cSearchState* state) {
  return SearchMode(o, ca, kNotHit, state);
}

void cPrjPathSearch::_Assign_PathInfo2Object(cULList* paths) {
  for (cUnitList* path = paths->first->next; path; path = path->next) _Assign_PathInfo2Object(path);
}

void cPrjPathSearch::_Assign_PathInfo2Object(cUnitList* path) {
  try {
    const cULPart* at = path->first->next ? path->first->next->next : nullptr;
    if (!at || !at->unit->Is(jIO, Out)) return;
    const cUnit* p = at->unit;
    const std::string sig = p->GetData(jSIG), logic = p->GetData(jLOGIC), volt = p->GetData(jVOLT);
    for (; at; at = at->next) {
      cUnit* u = at->unit;
      if (!(u->Is(TYPE, Pin) || u->Is(TYPE, Net)) || !u->Is(jSIG, NotHit)) continue;
      u->SetData(jSIG, sig);
      u->SetData(jLOGIC, logic);
      u->SetData(jVOLT, volt);
    }
  } catch (...) {
    platform::ReportFailure("cPrjPathSearch::_Assign_PathInfo2Object(cUnitList* path)");
  }
}
