// Classification of the paths through a pin into end words, and the words'
// place in the pin's R_TERMS.
#include "steps/judge/velmora/path_ends.h"

#include <exception>

#include "core/html_fragments.h"
#include "core/keys.h"
#include "core/path_list.h"
#include "core/text.h"
#include "platform/platform.h"

namespace {

bool OneOf(const std::string& v, std::initializer_list<const char*> words) {
  for (const char* w : words)
    if (v == w) return true;
  return false;
}

// Parts at which a path ends on a device pin: the word is that pin's
// signature. CN pins are signed only right before their part (see below).
bool IsEndPart(const std::string& rtype) {
  return OneOf(rtype, {RT_IC, RT_D, RT_Q, RT_X, RT_Z, RT_CN, RT_U});
}

bool IsDevicePin(const std::string& rtype) { return OneOf(rtype, {RT_IC, RT_D, RT_Q, RT_X, RT_Z, RT_U}); }

std::string PowerNetWord(const cUnit* net, const WalkState& s) {
  const int r = s.resistors, l = s.inductors, c = s.capacitors;
  if (net->Is(jLOGIC, LV_H)) {
    if (r == 0 && l == 0 && c == 0) return DirectH;
    if (r > 0 && c == 0) return PU;
    return NM;
  }
  if (r == 0 && l == 0 && c == 0) return DirectL;
  if (r > 0 && l == 0 && c == 0) return PD;
  if (r == 0 && l == 0 && c > 0) return PATHCAP;
  return NM;
}

}  // namespace

std::string PathSignature(const cUnit* far_pin, int inductors, int capacitors, int resistors) {
  try {
    std::string series;
    if (inductors > 0 || capacitors > 0 || resistors > 0) {
      series = "_";
      if (inductors > 0) series += "L";
      if (capacitors > 0) series += "C";
      if (resistors > 0) series += "R";
      series += "_";
    }
    const std::string io = far_pin->GetData(IO);
    const char* direction = io == Out ? DIR_o : io == IO ? DIR_io : io == In ? DIR_i : DIR_unknown;
    return series + direction + far_pin->GetData(RTYPE) + "|" + far_pin->GetData(KEY) + "[" +
           far_pin->GetData(NAME) + "]";
  } catch (const std::exception&) {
    platform::ReportFailure("PathSignature(cUnit* u, int L, int C, int R)");
    return "";
  }
}

std::string ClassifyEndUnit(const cULPart* at, const cUnit* pin, WalkState& s) {
  try {
    const cUnit* u = at->unit;
    const std::string type = u->GetData(TYPE);
    if (type == Ref) {
      const std::string rtype = u->GetData(RTYPE);
      // A device at the far end gives its pin's signature whatever its IMP.
      if (!at->next && IsEndPart(rtype)) return s.pending;
      if (u->Is(IMP, "0")) return OPEN;
      if (rtype == RT_R)
        ++s.resistors;
      else if (rtype == RT_L)
        ++s.inductors;
      else if (rtype == RT_C)
        ++s.capacitors;
      return THROUGH;
    }
    if (type == Pin) {
      if (u == pin) return THROUGH;
      const std::string rtype = u->GetData(RTYPE);
      // A connector pin signs the path only where the connector ends it; a
      // connector passed in the middle (a cable) does not.
      if (IsDevicePin(rtype) || (rtype == RT_CN && at->next && !at->next->next))
        s.pending = PathSignature(u, s.inductors, s.capacitors, s.resistors);
      return THROUGH;
    }
    if (type == Net && u->Is(jSIG, POW)) return PowerNetWord(u, s);
    return THROUGH;
  } catch (const std::exception&) {
    platform::ReportFailure("ClassifyEndUnit(cULPart* it, cUnit* pin, int& L, int& C, int& R, string& sig)");
    return "";
  }
}

std::string ClassifyPath(cUnit* pin, cUnitList* path) {
  try {
    if (path->count < 2) return PATH_NOTMATCH;
    WalkState state;
    const cULPart* second = path->first->next->next;
    const cULPart* second_last = path->last->prev;
    if (second->unit == pin) {
      for (const cULPart* at = second; at; at = at->next) {
        std::string v = ClassifyEndUnit(at, pin, state);
        if (v != THROUGH) return v;
      }
    } else if (second_last->unit == pin) {
      // Walking back also meets the list's sentinel, an empty unit that
      // passes through.
      for (const cULPart* at = second_last; at; at = at->prev) {
        std::string v = ClassifyEndUnit(at, pin, state);
        if (v != THROUGH) return v;
      }
    } else {
      return PATH_NOTMATCH;
    }
    return NM;
  } catch (const std::exception&) {
    platform::ReportFailure("ClassifyPath(cUnit* pin, cUnitList* ul)");
    return "";
  }
}

void AnalysePinPaths(cUnit* pin, const cPathIndex& paths) {
  try {
    cULList* found = CollectPinPaths(pin, paths);
    cULList* ref_paths = CollectPinRefPaths(pin, paths);
    found->TakeAll(ref_paths);
    DeleteLists(ref_paths);
    cULList* cleaned = SimplifyPathList(found);
    // "IC_NM" only comes with the input data; such a pin keeps its words.
    if (!pin->Is(R_TERMS, IC_NM)) {
      for (cUnitList* path = cleaned->first->next; path; path = path->next) {
        const std::string word = ClassifyPath(pin, path);
        if (word == PATH_NOTMATCH) continue;
        const std::string terms = pin->GetData(R_TERMS);
        if (terms == NotHit)
          pin->SetData(R_TERMS, word);
        else if (terms == DirectH || terms == DirectL)
          // A pin sitting on a power net shows the tie once, however many
          // direct paths reach it.
          pin->SetData(R_TERMS, AddWordOnce(terms, word));
        else
          pin->SetData(R_TERMS, AddWord(terms, word));
      }
    }
    // Both lists hold copies made for this pin alone; dropping them keeps
    // the judging of a large board from growing with every pin.
    DeleteLists(cleaned);
    DeleteLists(found);
    MakePinPathIcons(pin);
  } catch (const std::exception&) {
    platform::ReportFailure("AnalysePinPaths(cUnit* u, cULList* pll)");
  }
}
