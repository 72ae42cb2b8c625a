// Path-list simplification. A path is dropped when a later path with at
// least as many units begins with the same unit objects, read from either of
// its ends; and when it leaves a part through a pin and comes straight back.
#include "core/path_list.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/keys.h"
#include "platform/platform.h"

namespace {

std::vector<cUnit*> Units(const cUnitList* l) {
  std::vector<cUnit*> v;
  v.reserve(static_cast<size_t>(l->count));
  for (cULPart* p = l->first->next; p; p = p->next) v.push_back(p->unit);
  return v;
}

uint64_t Mix(uint64_t h, const cUnit* u) {
  uint64_t x = reinterpret_cast<uintptr_t>(u);
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  return (h ^ x) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL;
}

// Key of a prefix: its length and a hash of its unit pointers.
uint64_t PrefixKey(uint64_t hash, size_t len) { return hash ^ (static_cast<uint64_t>(len) * 0xc2b2ae3d27d4eb4fULL); }

bool StartsWith(const std::vector<cUnit*>& q, const std::vector<cUnit*>& p, bool reversed) {
  if (q.size() < p.size()) return false;
  for (size_t k = 0; k < p.size(); ++k) {
    const cUnit* qk = reversed ? q[q.size() - 1 - k] : q[k];
    if (qk != p[k]) return false;
  }
  return true;
}

}  // namespace

cULList* DropContainedPaths(cULList* pl) {
  cULList* out = new cULList;
  std::vector<cUnitList*> lists;
  std::vector<std::vector<cUnit*>> paths;
  for (cUnitList* l = pl->first->next; l; l = l->next) {
    lists.push_back(l);
    paths.push_back(Units(l));
  }
  // Every prefix of every path, forwards and backwards, by its key: a path
  // is contained in a later one exactly when its own key is among the later
  // path's prefix keys (checked unit by unit against collisions). One sorted
  // array rather than a table of lists: a large board has millions of them.
  std::vector<std::pair<uint64_t, size_t>> prefixes;
  for (size_t j = 0; j < paths.size(); ++j) {
    const auto& q = paths[j];
    uint64_t fwd = 0, back = 0;
    for (size_t k = 0; k < q.size(); ++k) {
      fwd = Mix(fwd, q[k]);
      back = Mix(back, q[q.size() - 1 - k]);
      prefixes.emplace_back(PrefixKey(fwd, k + 1), j);
      uint64_t bk = PrefixKey(back, k + 1);
      if (bk != PrefixKey(fwd, k + 1)) prefixes.emplace_back(bk, j);
    }
  }
  std::sort(prefixes.begin(), prefixes.end());
  for (size_t i = 0; i < paths.size(); ++i) {
    const auto& p = paths[i];
    bool contained = false;
    if (p.empty()) {
      contained = i + 1 < paths.size();  // an empty path is in any later path
    } else {
      uint64_t h = 0;
      for (cUnit* u : p) h = Mix(h, u);
      const uint64_t key = PrefixKey(h, p.size());
      auto from = std::lower_bound(prefixes.begin(), prefixes.end(), std::make_pair(key, size_t{0}));
      auto to = std::upper_bound(from, prefixes.end(), std::make_pair(key, paths.size()));
      // The later paths first, as they were met.
      for (auto j = to; j != from && (j - 1)->second > i; --j) {
        const auto& q = paths[(j - 1)->second];
        if (StartsWith(q, p, false) || StartsWith(q, p, true)) {
          contained = true;
          break;
        }
      }
    }
    if (!contained) out->Add(lists[i]);
  }
  return out;
}

namespace {

// A path that leaves a part through a pin and comes straight back to it.
bool HasDetour(const cUnitList* l) {
  for (cULPart* a = l->first->next; a && a->next && a->next->next; a = a->next) {
    const cUnit* u1 = a->unit;
    const cUnit* u2 = a->next->unit;
    const cUnit* u3 = a->next->next->unit;
    if (u1->Is(TYPE, Ref) && u2->Is(TYPE, Pin) && u3->Is(TYPE, Ref) && u1->GetData(KEY) == u3->GetData(KEY))
      return true;
  }
  return false;
}

}  // namespace

cULList* SimplifyRefPinPaths(cULList* pl) {
  cULList* out = new cULList;
  for (cUnitList* l = pl->first->next; l; l = l->next)
    if (!HasDetour(l)) out->Add(l);
  return out;
}

cULList* SimplifyPathList(cULList* pl) {
  // The paths kept by the first pass are fresh copies that nothing else
  // holds, so the second keeps them as they are instead of copying again.
  cULList* kept = DropContainedPaths(pl);
  cULList* out = new cULList;
  cULList* detours = new cULList;
  for (cUnitList* l = kept->first->next; l;) {
    cUnitList* next = l->next;
    (HasDetour(l) ? detours : out)->Append(l);
    l = next;
  }
  kept->first->next = nullptr;
  kept->last = kept->first;
  kept->count = 0;
  DeleteLists(kept);
  DeleteLists(detours);
  return out;
}
