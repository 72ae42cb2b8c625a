// Sorting and selecting the units and paths shown on the result pages.
#include "steps/result/lib/page_order.h"

#include <algorithm>

#include "core/keys.h"
#include "core/text.h"
#include "platform/platform.h"

namespace {

// Orders units by KEY or pin name and picks out the parts, pins and path halves a page shows.
// Names are first cut into digit and non-digit runs, so that numbers inside them compare as
// numbers. Both sorts copy the unit pointers out of the list, sort them beside their parsed names
// and write them back into the same nodes. The selections return new lists, already sorted, and
// the net functions cut each path at the net. Failures in the sorts and list-returning selections
// are reported, not thrown on.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string RunText(const std::vector<std::string>& runs, size_t i) {
  return i < runs.size() ? runs[i] : std::string();
}

std::vector<cUnit*> Units(cUnitList* list) {
  std::vector<cUnit*> units;
  units.reserve(static_cast<size_t>(list->count));
  for (cULPart* p = list->first->next; p; p = p->next) units.push_back(p->unit);
  return units;
}

// Only the unit pointers change; links, count and sentinel stay. The vector has to hold the list's
// own units, each once, or units would be lost or doubled.
void PutBack(cUnitList* list, const std::vector<cUnit*>& units) {
  size_t i = 0;
  for (cULPart* p = list->first->next; p && i < units.size(); p = p->next) p->unit = units[i++];
}

// Top-down merge sort as the pin and path sorts define it: the first half
// gets the middle element, and a tie takes the second half's element, so
// equal elements leave in an order the callers' pages show.
template <class T, class Before>
void MergeSortHalves(std::vector<T>& v, size_t lo, size_t hi, std::vector<T>& scratch, Before before) {
  const size_t n = hi - lo;
  if (n < 2) return;
  const size_t mid = lo + (n + 1) / 2;
  MergeSortHalves(v, lo, mid, scratch, before);
  MergeSortHalves(v, mid, hi, scratch, before);
  // The first half's element is taken only when it is strictly before the other, so two equal
  // elements a, b leave as b, a, and three equal ones leave fully reversed.
  size_t a = lo, b = mid, o = lo;
  while (a < mid && b < hi) scratch[o++] = before(v[a], v[b]) ? v[a++] : v[b++];
  while (a < mid) scratch[o++] = v[a++];
  while (b < hi) scratch[o++] = v[b++];
  // The scratch uses the same indices as v, so it must be at least as long as v; one buffer serves
  // the whole recursion.
  std::copy(scratch.begin() + static_cast<long>(lo), scratch.begin() + static_cast<long>(hi),
            v.begin() + static_cast<long>(lo));
}

}  // namespace

std::vector<std::string> SplitAlnum(const std::string& text) {
  std::vector<std::string> runs;
  size_t start = 0;
  // The index runs one past the last byte so that the end of the text closes the last run. For
  // U10A the cuts fall at 1, 3 and 4, giving U, 10 and A.
  for (size_t i = 1; i <= text.size(); ++i) {
    if (i == text.size() || IsDigit(text[i]) != IsDigit(text[i - 1])) {
      runs.push_back(text.substr(start, i - start));
      start = i;
    }
  }
  return runs;
}

int RunNumber(const std::vector<std::string>& runs, size_t i) { return i < runs.size() ? String2Int(runs[i]) : -1; }

bool IsBallName(const std::string& name) { return ReadPinName(name).ball; }

bool IsNumberName(const std::string& name) { return ReadPinName(name).numeric; }

void SortUnitsByKey(cUnitList* list, const std::string& mode) {
  if (list->count == 0 || (mode != "up" && mode != "down")) return;
  try {
    // The order is a pair (first run as text, number of the second run), so
    // a stable sort gives exactly what exchanging neighbours until nothing is
    // out of order gives, without its quadratic passes.
    struct Keyed {
      std::string first;
      int second;
      cUnit* unit;
    };
    std::vector<Keyed> keyed;
    for (cUnit* u : Units(list)) {
      const std::vector<std::string> runs = SplitAlnum(u->GetData(KEY));
      keyed.push_back({RunText(runs, 0), RunNumber(runs, 1), u});
    }
    const bool up = mode == "up";
    // U2 goes before U10 because 2 < 10, and a bare U, reading -1, before both. U10A and U10B tie
    // and keep their list order. "down" swaps the operands instead of negating the result, which
    // keeps the comparison strict, as stable_sort requires.
    std::stable_sort(keyed.begin(), keyed.end(), [up](const Keyed& a, const Keyed& b) {
      if (a.first != b.first) return up ? a.first < b.first : b.first < a.first;
      return up ? a.second < b.second : b.second < a.second;
    });
    std::vector<cUnit*> units;
    for (const Keyed& k : keyed) units.push_back(k.unit);
    // The list is first written here, so a failure further up leaves it in its old order.
    PutBack(list, units);
  } catch (...) {
    platform::ReportFailure("SortUnitsByKey(cUnitList* ul, string mode)");
  }
}

cPinName ReadPinName(const std::string& name) {
  const std::vector<std::string> runs = SplitAlnum(name);
  cPinName p;
  p.row = RunText(runs, 0);
  p.row_number = RunNumber(runs, 1);
  p.number = String2Int(name);
  // AB12 gives the row AB, the row number 12 and a ball name; A1B has three runs and 1A starts
  // with a digit, so neither is one. The empty test guards name[0].
  p.ball = !name.empty() && !IsDigit(name[0]) && runs.size() == 2;
  p.numeric = !name.empty() && IsDigit(name[0]) && runs.size() == 1;
  return p;
}

bool PinBeforeInt(const cPinName& a, const cPinName& b, const std::string& mode) {
  if (mode == "up") return a.number < b.number;
  if (mode == "down") return a.number > b.number;
  return false;
}

// Rows compare as text and only equal rows by number: A2, A10, AA1, B1 is the "up" order.
bool PinBeforeBGA(const cPinName& a, const cPinName& b, const std::string& mode) {
  if (mode == "up") return (a.row == b.row && a.row_number < b.row_number) || a.row < b.row;
  if (mode == "down") return (a.row == b.row && a.row_number > b.row_number) || b.row < a.row;
  return false;
}

void SortPinsByName(cUnitList* list, const std::string& mode) {
  if (list->count == 0) return;
  try {
    struct Named {
      cPinName name;
      cUnit* unit;
    };
    std::vector<Named> named;
    for (cUnit* u : Units(list)) named.push_back({ReadPinName(u->GetData(PIN)), u});
    std::vector<Named> scratch(named.size());
    // Decided once, before the sort moves the first pin, so that every pair is compared by the
    // same rule even when the device mixes both kinds of name.
    const bool ball = named.front().name.ball;
    MergeSortHalves(named, 0, named.size(), scratch, [&](const Named& a, const Named& b) {
      return ball ? PinBeforeBGA(a.name, b.name, mode) : PinBeforeInt(a.name, b.name, mode);
    });
    std::vector<cUnit*> units;
    for (const Named& n : named) units.push_back(n.unit);
    PutBack(list, units);
  } catch (...) {
    platform::ReportFailure("SortPinsByName(cUnitList* ul, string mode)");
  }
}

std::vector<cUnitList*> SelectUnitsByRTypes(cUnitList* list, const std::vector<std::string>& rtypes) {
  std::vector<cUnitList*> out;
  try {
    for (size_t i = 0; i < rtypes.size(); ++i) out.push_back(new cUnitList);
    for (cULPart* p = list->first->next; p; p = p->next) {
      if (!p->unit->Is(TYPE, Ref)) continue;
      const std::string rtype = p->unit->GetData(RTYPE);
      // No early exit: a type given twice in `rtypes` gets the unit in both of its lists.
      for (size_t i = 0; i < rtypes.size(); ++i)
        if (rtype == rtypes[i]) out[i]->Add(p->unit);
    }
    for (cUnitList* l : out) SortUnitsByKey(l, "up");
    return out;
  } catch (...) {
    platform::ReportFailure("SelectUnitsByRType(cUnitList* ul, string rtype)");
    out.clear();
    // Even after a failure there is one list per type, so callers can index the result by type and
    // SelectUnitsByRType can take front().
    for (size_t i = 0; i < rtypes.size(); ++i) out.push_back(new cUnitList);
    return out;
  }
}

cUnitList* SelectUnitsByRType(cUnitList* list, const std::string& rtype) {
  return SelectUnitsByRTypes(list, {rtype}).front();
}

cUnitList* SelectPinsOfDevice(const cUnit* device, cUnitList* list) {
  cUnitList* out = new cUnitList;
  try {
    const std::string devkey = device->GetData(DEVKEY);
    for (cULPart* p = list->first->next; p; p = p->next)
      if (p->unit->Is(TYPE, Pin) && p->unit->Is(DEVKEY, devkey)) out->Add(p->unit);
    SortPinsByName(out, "up");
    return out;
  } catch (...) {
    platform::ReportFailure("SelectPinsOfDevice(cUnit* dev, cUnitList* ul)");
    return new cUnitList;
  }
}

namespace {

// Cuts one path at its first unit with the KEY and gives both halves: the
// part before the cut reversed (from the cut unit back), then the rest.
void AddNetHalves(const std::string& key, cUnitList* path, std::vector<cPathStretch>& out) {
  int cut = 0;
  cULPart* at = path->first->next;
  while (at && !at->unit->Is(KEY, key)) {
    at = at->next;
    ++cut;
  }
  if (!at) return;
  out.push_back(StretchBackFrom(path, at, cut));
  // `cut` counts from 0 behind the sentinel. In a path A, N, B, C cut at N it is 1, and this half
  // runs from 1 to 3. A path holding the net always adds two stretches, even when the net comes
  // first.
  out.push_back({path, cut, path->count - 1, false});
}

}  // namespace

cULList* CollectNetPaths(const cUnit* net, cULList* paths) {
  std::vector<cUnitList*> all;
  for (cUnitList* path = paths->first->next; path; path = path->next) all.push_back(path);
  return CollectNetPaths(net, all);
}

void CollectNetPathStretches(const cUnit* net, const std::vector<cUnitList*>& candidates,
                             std::vector<cPathStretch>& out) {
  // Nothing is caught here; a failure passes to the caller.
  const std::string key = net->GetData(KEY);
  for (cUnitList* path : candidates) AddNetHalves(key, path, out);
}

cULList* CollectNetPaths(const cUnit* net, const std::vector<cUnitList*>& candidates) {
  try {
    std::vector<cPathStretch> stretches;
    CollectNetPathStretches(net, candidates, stretches);
    cULList* out = new cULList;
    // Each stretch becomes a list of its own, two for each path that holds the net.
    for (const cPathStretch& s : stretches) out->Append(StretchUnits(s));
    return out;
  } catch (...) {
    platform::ReportFailure("CollectNetPaths(cUnit* net, cULList* pl)");
    return new cULList;
  }
}
