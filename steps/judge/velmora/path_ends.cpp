// Classification of the paths through a pin into end words, and the words'
// place in the pin's R_TERMS.
#include "steps/judge/velmora/path_ends.h"

#include <exception>
#include <unordered_set>
#include <utility>

#include "core/html_fragments.h"
#include "core/keys.h"
#include "core/path_list.h"
#include "core/text.h"
#include "devices/differential_pairs.h"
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

// Series code, direction code of the far pin's IO and the letters the word
// gives the far part.
std::string SignatureHead(const std::string& io, int inductors, int capacitors, int resistors,
                          const std::string& letters) {
  std::string series;
  if (inductors > 0 || capacitors > 0 || resistors > 0) {
    series = "_";
    if (inductors > 0) series += "L";
    if (capacitors > 0) series += "C";
    if (resistors > 0) series += "R";
    series += "_";
  }
  const char* direction = io == Out ? DIR_o : io == IO ? DIR_io : io == In ? DIR_i : DIR_unknown;
  return series + direction + letters;
}

// U is IC: the rules name the far part by the letters IC.
std::string CountedLetters(const cUnit* far_pin) {
  const std::string rtype = far_pin->GetData(RTYPE);
  return rtype == RT_U ? RT_IC : rtype;
}

// The signature as the rules count it: "_R_io-IC" for U7.3 too.
std::string CountedSignature(const cUnit* far_pin, int inductors, int capacitors, int resistors) {
  return SignatureHead(far_pin->GetData(IO), inductors, capacitors, resistors, CountedLetters(far_pin));
}

}  // namespace

std::string PathSignature(const cUnit* far_pin, int inductors, int capacitors, int resistors) {
  try {
    return SignatureHead(far_pin->GetData(IO), inductors, capacitors, resistors, far_pin->GetData(RTYPE)) + "|" +
           far_pin->GetData(KEY) + "[" + far_pin->GetData(NAME) + "]";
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
      if (!at->next && IsEndPart(rtype)) {
        s.device_end = true;
        // A part not fitted drives and takes nothing, whatever data its pins
        // carry (a user database names them too): it counts as a part whose
        // pins no table names, with no direction, and never as a second
        // device beside the fitted one.
        if (!IsFitted(u) && s.pending_pin)
          s.pending_counted = SignatureHead(NotHit, s.inductors, s.capacitors, s.resistors,
                                            CountedLetters(s.pending_pin));
        return s.pending;
      }
      if (!IsFitted(u)) return OPEN;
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
      if (IsDevicePin(rtype) || (rtype == RT_CN && at->next && !at->next->next)) {
        s.pending = PathSignature(u, s.inductors, s.capacitors, s.resistors);
        s.pending_counted = CountedSignature(u, s.inductors, s.capacitors, s.resistors);
        s.pending_pin = u;
      }
      return THROUGH;
    }
    if (type == Net && u->Is(jSIG, POW)) return PowerNetWord(u, s);
    return THROUGH;
  } catch (const std::exception&) {
    platform::ReportFailure("ClassifyEndUnit(cULPart* it, cUnit* pin, int& L, int& C, int& R, string& sig)");
    return "";
  }
}

namespace {

// The end word of the path as seen from the pin, with the walk's state at
// the end; "PATH_NOTMATCH" when the pin is neither second nor second to last.
std::string WalkPath(cUnit* pin, cUnitList* path, WalkState& state) {
  try {
    if (path->count < 2) return PATH_NOTMATCH;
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

}  // namespace

std::string ClassifyPath(cUnit* pin, cUnitList* path) {
  WalkState state;
  return WalkPath(pin, path, state);
}

namespace {

// The far end of a path and the part passed on the way, as seen from the
// pin at `pin_at`; `far_at` is the path's end node away from the pin.
PinPathEnd EndOf(std::string word, const WalkState& walk, const cULPart* pin_at, const cULPart* far_at,
                 bool forward) {
  PinPathEnd end;
  end.counted = walk.device_end ? walk.pending_counted : word;
  end.word = std::move(word);
  if (far_at->unit->Is(TYPE, Ref)) {
    end.far_part = far_at->unit;
    const cULPart* before = forward ? far_at->prev : far_at->next;
    if (before && before != pin_at) end.far_pin = before->unit;
    // Every collected path starts at the pin's own part, just before the pin.
    const cULPart* own = forward ? pin_at->prev : pin_at->next;
    end.own_part = own && own != far_at && own->unit->Is(TYPE, Ref) &&
                   own->unit->GetData(KEY) == end.far_part->GetData(KEY);
    if (end.own_part) end.counted.clear();
  }
  end.sole_part = forward ? SoleSeriesPart(pin_at, far_at) : SoleSeriesPart(far_at, pin_at);
  return end;
}

// Whether the path, walked from the pin at `pin_at` to `far_at`, meets the
// pin's own other half behind the part `sole`: it ends there, or passes it on
// its way over a cable. Either way the part's far side is the partner's net.
bool MeetsPartnerBehind(const cUnit* pin, const cUnit* sole, const cULPart* pin_at, const cULPart* far_at,
                        bool forward) {
  bool behind = false;
  for (const cULPart* at = pin_at; at; at = forward ? at->next : at->prev) {
    if (at->unit == sole)
      behind = true;
    else if (behind && at->unit->Is(TYPE, Pin) && ArePairHalves(pin, at->unit))
      return true;
    if (at == far_at) break;
  }
  return false;
}

// A resistor that some path of the pin crosses, alone, to the pin's own other
// half joins the pin to its partner's net: the pair's termination. The far
// pin of that path need not be the partner (a receiver beside it, or a pin
// reached over the cable the partner leads to), so the path is searched.
bool IsOwnTermination(const cUnit* pin, const PinPathEnd& end, const cULPart* pin_at, const cULPart* far_at,
                      bool forward) {
  return end.sole_part && end.sole_part->Is(RTYPE, RT_R) && (pin->Is(SIG, LVDS_P) || pin->Is(SIG, LVDS_N)) &&
         MeetsPartnerBehind(pin, end.sole_part, pin_at, far_at, forward);
}

// The ends without those behind the pair's own termination: a resistor to a
// half of another pair is no termination of this one, and stays a load.
std::vector<PinPathEnd> WithoutPairTermination(std::vector<PinPathEnd> ends,
                                               const std::unordered_set<const cUnit*>& terminations) {
  if (terminations.empty()) return ends;
  std::vector<PinPathEnd> kept;
  for (PinPathEnd& e : ends)
    if (!terminations.count(e.sole_part)) kept.push_back(std::move(e));
  return kept;
}

}  // namespace

std::vector<PinPathEnd> PinPathEnds(cUnit* pin, const cPathIndex& paths) {
  std::vector<PinPathEnd> ends;
  std::unordered_set<const cUnit*> terminations;
  cULList* found = CollectPinPaths(pin, paths);
  cULList* ref_paths = CollectPinRefPaths(pin, paths);
  found->TakeAll(ref_paths);
  DeleteLists(ref_paths);
  cULList* cleaned = SimplifyPathList(found);
  for (cUnitList* path = cleaned->first->next; path; path = path->next) {
    WalkState walk;
    std::string word = WalkPath(pin, path, walk);
    if (word == PATH_NOTMATCH) continue;
    // WalkPath has found the pin second or second to last.
    const cULPart* second = path->first->next->next;
    const bool forward = second->unit == pin;
    const cULPart* pin_at = forward ? second : path->last->prev;
    const cULPart* far_at = forward ? path->last : path->first->next;
    ends.push_back(EndOf(std::move(word), walk, pin_at, far_at, forward));
    if (IsOwnTermination(pin, ends.back(), pin_at, far_at, forward)) terminations.insert(ends.back().sole_part);
  }
  // Both lists hold copies made for this pin alone; dropping them keeps the
  // judging of a large board from growing with every pin.
  DeleteLists(cleaned);
  DeleteLists(found);
  return WithoutPairTermination(std::move(ends), terminations);
}

namespace {

std::string WithWord(const std::string& terms, const std::string& word) {
  if (terms == NotHit) return word;
  // A pin sitting on a power net shows the tie once, however many direct
  // paths reach it.
  if (terms == DirectH || terms == DirectL) return AddWordOnce(terms, word);
  return AddWord(terms, word);
}

}  // namespace

PinTerms AnalysePinPaths(cUnit* pin, const cPathIndex& paths) {
  PinTerms t;
  try {
    t.shown = pin->GetData(R_TERMS);
    t.counted = t.shown;
    // "IC_NM" only comes with the input data; such a pin keeps its words.
    if (!pin->Is(R_TERMS, IC_NM)) {
      t.ends = PinPathEnds(pin, paths);
      for (const PinPathEnd& end : t.ends) {
        t.shown = WithWord(t.shown, end.word);
        if (!end.counted.empty()) t.counted = WithWord(t.counted, end.counted);
      }
      if (!t.ends.empty()) pin->SetData(R_TERMS, t.shown);
    }
    MakePinPathIcons(pin);
  } catch (const std::exception&) {
    platform::ReportFailure("AnalysePinPaths(cUnit* u, cULList* pll)");
  }
  return t;
}
