// Collection of the paths through a pin, directly over a path list or through
// an index of the list by unit KEY.
#include "core/pin_paths.h"

#include <exception>

#include "core/keys.h"
#include "platform/platform.h"

namespace {

// The stretch of the path as seen from the pin, or false when the pin is not
// on it with its own part beside it.
bool TurnAtPin(const std::string& key, cUnitList* path, cPathStretch* turned) {
  int i = 0;
  cULPart* at = path->first->next;
  while (at && (at->unit->Is(TYPE, Net) || !at->unit->Is(KEY, key))) {
    at = at->next;
    ++i;
  }
  // Only the first occurrence of the pin counts. A pin ending its path has
  // nothing after it to turn towards; the path search never stores one.
  if (!at || !at->next) return false;
  const std::string devkey = at->unit->GetData(DEVKEY);
  if (at->next->unit->Is(DEVKEY, devkey)) {
    // Own part, the pin, and back along the path to its first unit.
    *turned = StretchBackFrom(path, at->next, i + 1);
    return true;
  }
  if (at->prev != path->first && at->prev->unit->Is(DEVKEY, devkey)) {
    *turned = {path, i - 1, path->count - 1, false};
    return true;
  }
  return false;
}

template <class Paths>
void StretchesAt(cUnit* pin, const Paths& paths, std::vector<cPathStretch>& out) {
  const std::string key = pin->GetData(KEY);
  cPathStretch turned;
  for (cUnitList* path : paths)
    if (TurnAtPin(key, path, &turned)) out.push_back(turned);
}

template <class Paths>
cULList* CollectAt(cUnit* pin, const Paths& paths) {
  cULList* out = new cULList;
  try {
    std::vector<cPathStretch> stretches;
    StretchesAt(pin, paths, stretches);
    for (const cPathStretch& s : stretches) out->Append(StretchUnits(s));
    return out;
  } catch (const std::exception&) {
    platform::ReportFailure("CollectPinPaths(cUnit* pin, cULList* pll)");
    return new cULList;
  }
}

template <class Paths>
cULList* CollectRefAt(cUnit* u, const Paths& paths) {
  cULList* out = new cULList;
  try {
    const bool is_pin = u->Is(TYPE, Pin);
    if (!is_pin && !u->Is(TYPE, Ref)) return out;
    const std::string devkey = u->GetData(DEVKEY);
    for (cUnitList* path : paths) {
      if (path->count < 2) continue;
      cULPart* head = path->first->next;
      cULPart* tail = path->last;
      if (is_pin) {
        if (head->unit->Is(DEVKEY, devkey) && head->next->unit == u) out->Add(path);
        if (tail->unit->Is(DEVKEY, devkey) && tail->prev->unit == u) out->Append(CopyUAOrderReplace(path));
      } else {
        if (head->unit == u) out->Add(path);
        if (tail->unit == u) out->Append(CopyUAOrderReplace(path));
      }
    }
    return out;
  } catch (const std::exception&) {
    platform::ReportFailure("CollectPinRefPaths(cUnit* u, cULList* pll)");
    return new cULList;
  }
}

// The lists of a path list as a range, in order.
struct AllPaths {
  cULList* list;
  struct It {
    cUnitList* l;
    cUnitList* operator*() const { return l; }
    It& operator++() {
      l = l->next;
      return *this;
    }
    bool operator!=(const It& o) const { return l != o.l; }
  };
  It begin() const { return {list ? list->first->next : nullptr}; }
  It end() const { return {nullptr}; }
};

}  // namespace

cPathIndex::cPathIndex(cULList* path_list) : list_(path_list) {
  if (!path_list) return;
  for (cUnitList* path : AllPaths{path_list}) {
    for (cULPart* p = path->first->next; p; p = p->next) {
      if (p->unit->Is(TYPE, Net)) continue;
      std::vector<cUnitList*>& v = by_key_[p->unit->GetData(KEY)];
      // A path passing the same KEY twice is listed once.
      if (v.empty() || v.back() != path) v.push_back(path);
    }
  }
}

const std::vector<cUnitList*>& cPathIndex::Paths(const std::string& key) const {
  static const std::vector<cUnitList*> none;
  auto it = by_key_.find(key);
  return it == by_key_.end() ? none : it->second;
}

cULList* CollectPinPaths(cUnit* pin, cULList* path_list) { return CollectAt(pin, AllPaths{path_list}); }

cULList* CollectPinPaths(cUnit* pin, const cPathIndex& index) {
  return CollectAt(pin, index.Paths(pin->GetData(KEY)));
}

void CollectPinPathStretches(cUnit* pin, const std::vector<cUnitList*>& paths, std::vector<cPathStretch>& out) {
  StretchesAt(pin, paths, out);
}

cPathStretch StretchBackFrom(cUnitList* path, cULPart* at, int cut) {
  int first = cut + 1;
  for (cULPart* p = at; p != path->first && !p->unit->Is(KEY, NotHit); p = p->prev) --first;
  return {path, first, cut, true};
}

cUnitList* StretchUnits(const cPathStretch& s) {
  cUnitList* out = new cUnitList;
  std::vector<cUnit*> units;
  int i = 0;
  for (cULPart* p = s.path->first->next; p && i <= s.last; p = p->next, ++i)
    if (i >= s.first) units.push_back(p->unit);
  if (s.reversed)
    for (auto u = units.rbegin(); u != units.rend(); ++u) out->Add(*u);
  else
    for (cUnit* u : units) out->Add(u);
  return out;
}

cULList* CollectPinRefPaths(cUnit* unit, cULList* path_list) {
  return CollectRefAt(unit, AllPaths{path_list});
}

cULList* CollectPinRefPaths(cUnit* unit, const cPathIndex& index) {
  return CollectRefAt(unit, index.Paths(unit->GetData(KEY)));
}

const cUnit* SoleSeriesPart(const cULPart* from, const cULPart* to) {
  const cUnit* sole = nullptr;
  for (const cULPart* at = from->next; at && at != to; at = at->next) {
    if (!at->unit->Is(TYPE, Ref)) continue;
    // Two parts side by side stand for a wire straight from a pin of one to
    // a pin of the other (a cable's "[&]" line), whatever letters the board
    // gives its connectors: J1 and J3 are as much a cable as CN1 and CN3.
    const cULPart* next = at->next;
    if (next && next != to && next->unit->Is(TYPE, Ref)) {
      at = next;
      continue;
    }
    if (sole) return nullptr;
    sole = at->unit;
  }
  return sole;
}
