// Cleaning a path list: dropping paths that a later path contains (read from
// either end) and paths that leave a part and come straight back to it. The
// list forms serve the steps; the result pages run the same tests on paths
// they hold as unit sequences of their own.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "core/unit_list.h"

cULList* SimplifyPathList(cULList* pl);
cULList* DropContainedPaths(cULList* pl);
cULList* SimplifyRefPinPaths(cULList* pl);

namespace path_list_detail {

inline uint64_t Mix(uint64_t h, const void* u) {
  uint64_t x = reinterpret_cast<uintptr_t>(u);
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  return (h ^ x) * 0x100000001b3ULL + 0x9e3779b97f4a7c15ULL;
}

// Key of a prefix: its length and a hash of its unit pointers.
inline uint64_t PrefixKey(uint64_t hash, size_t len) {
  return hash ^ (static_cast<uint64_t>(len) * 0xc2b2ae3d27d4eb4fULL);
}

template <class Unit>
bool StartsWith(const std::vector<Unit*>& q, const std::vector<Unit*>& p, bool reversed) {
  if (q.size() < p.size()) return false;
  for (size_t k = 0; k < p.size(); ++k) {
    const Unit* qk = reversed ? q[q.size() - 1 - k] : q[k];
    if (qk != p[k]) return false;
  }
  return true;
}

template <class Unit>
bool ContainedLater(const std::vector<std::vector<Unit*>>& paths, size_t i, size_t j) {
  return StartsWith(paths[j], paths[i], false) || StartsWith(paths[j], paths[i], true);
}

}  // namespace path_list_detail

// Whether each path stays: a path goes when a later one begins with the same
// units (the same objects), read from its start or from its end. An empty
// path is in any later path.
template <class Unit>
std::vector<bool> UncontainedPaths(const std::vector<std::vector<Unit*>>& paths) {
  using namespace path_list_detail;
  std::vector<bool> keep(paths.size(), true);
  // The paths of one page are few; comparing every pair costs less than
  // hashing their prefixes.
  if (paths.size() <= 16) {
    for (size_t i = 0; i < paths.size(); ++i)
      for (size_t j = i + 1; j < paths.size() && keep[i]; ++j)
        if (ContainedLater(paths, i, j)) keep[i] = false;
    return keep;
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
    if (p.empty()) {
      keep[i] = i + 1 >= paths.size();
      continue;
    }
    uint64_t h = 0;
    for (Unit* u : p) h = Mix(h, u);
    const uint64_t key = PrefixKey(h, p.size());
    auto from = std::lower_bound(prefixes.begin(), prefixes.end(), std::make_pair(key, size_t{0}));
    auto to = std::upper_bound(from, prefixes.end(), std::make_pair(key, paths.size()));
    // The later paths first, as they were met.
    for (auto j = to; j != from && (j - 1)->second > i; --j) {
      if (ContainedLater(paths, i, (j - 1)->second)) {
        keep[i] = false;
        break;
      }
    }
  }
  return keep;
}

// Whether the path leaves a part through a pin and comes straight back to a
// part with the same KEY: three neighbours part, pin, part. The callers say
// what a unit is.
template <class Unit, class IsRef, class IsPin, class SameKey>
bool LeavesAndReturns(const std::vector<Unit*>& path, IsRef is_ref, IsPin is_pin, SameKey same_key) {
  for (size_t k = 0; k + 2 < path.size(); ++k)
    if (is_ref(path[k]) && is_pin(path[k + 1]) && is_ref(path[k + 2]) && same_key(path[k], path[k + 2])) return true;
  return false;
}
