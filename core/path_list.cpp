// Path-list simplification. A path is dropped when a later path with at
// least as many units begins with the same unit objects, read from either of
// its ends; and when it leaves a part through a pin and comes straight back.
#include "core/path_list.h"

#include <cstdint>
#include <unordered_map>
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
  // Every prefix of every path, forwards and backwards, indexed by its key:
  // a path is contained in a later one exactly when its own key is among the
  // later path's prefix keys (checked unit by unit against collisions).
  std::unordered_map<uint64_t, std::vector<size_t>> prefixes;
  for (size_t j = 0; j < paths.size(); ++j) {
    const auto& q = paths[j];
    uint64_t fwd = 0, back = 0;
    for (size_t k = 0; k < q.size(); ++k) {
      fwd = Mix(fwd, q[k]);
      back = Mix(back, q[q.size() - 1 - k]);
      prefixes[PrefixKey(fwd, k + 1)].push_back(j);
      uint64_t bk = PrefixKey(back, k + 1);
      if (bk != PrefixKey(fwd, k + 1)) prefixes[bk].push_back(j);
    }
  }
  for (size_t i = 0; i < paths.size(); ++i) {
    const auto& p = paths[i];
    bool contained = false;
    if (p.empty()) {
      contained = i + 1 < paths.size();  // an empty path is in any later path
    } else {
      uint64_t h = 0;
      for (cUnit* u : p) h = Mix(h, u);
      auto it = prefixes.find(PrefixKey(h, p.size()));
      if (it != prefixes.end()) {
        for (auto j = it->second.rbegin(); j != it->second.rend() && *j > i; ++j) {
          if (StartsWith(paths[*j], p, false) || StartsWith(paths[*j], p, true)) {
            contained = true;
            break;
          }
        }
      }
    }
    if (!contained) out->Add(lists[i]);
  }
  return out;
}

cULList* SimplifyRefPinPaths(cULList* pl) {
  cULList* out = new cULList;
  for (cUnitList* l = pl->first->next; l; l = l->next) {
    bool detour = false;
    cULPart* a = l->first->next;
    for (; a && a->next && a->next->next; a = a->next) {
      cUnit* u1 = a->unit;
      cUnit* u2 = a->next->unit;
      cUnit* u3 = a->next->next->unit;
      if (u1->Is(TYPE, Ref) && u2->Is(TYPE, Pin) && u3->Is(TYPE, Ref) &&
          u1->GetData(KEY) == u3->GetData(KEY)) {
        detour = true;
        break;
      }
    }
    if (!detour) out->Add(l);
  }
  return out;
}

cULList* SimplifyPathList(cULList* pl) {
  cULList* dropped = DropContainedPaths(pl);
  return SimplifyRefPinPaths(dropped);
}
