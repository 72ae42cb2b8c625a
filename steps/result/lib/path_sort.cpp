// The merge sort of the paths of a pin or net page and the comparison of two
// paths unit by unit.
#include "steps/result/lib/path_sort.h"

#include <list>

#include "core/keys.h"
#include "platform/platform.h"

namespace {

// Sorts a page's paths by merging runs of pointers, starting with one run per path, until a single
// run is left. ComparePaths makes each decision at the first unit where two paths differ, using
// the pin orders of page_order for pins of one part.
bool TextBefore(const std::string& a, const std::string& b, const std::string& mode) {
  if (mode == "up") return a < b;
  if (mode == "down") return b < a;
  return false;
}

using Run = std::vector<const cStripPath*>;

// When neither path goes before the other, the one from `q` is taken first.
Run MergeEach(const Run& p, const Run& q) {
  static const std::string up = "up", down = "down";
  Run out;
  out.reserve(p.size() + q.size());
  auto a = p.begin(), b = q.begin();
  while (a != p.end() && b != q.end()) out.push_back(ComparePaths(**a, **b, up, down, down, up) ? *a++ : *b++);
  out.insert(out.end(), a, p.end());
  out.insert(out.end(), b, q.end());
  return out;
}

void MergePasses(std::list<Run>& outer) {
  while (outer.size() > 1) {
    auto p = outer.begin();
    auto q = std::next(p);
    while (q != outer.end()) {
      *p = MergeEach(*p, *q);
      // Erasing from a std::list leaves `p` valid. Each pass removes at least one run, so the
      // passes end.
      outer.erase(q);
      ++p;
      // Checked before stepping two on, which would otherwise run past the end.
      if (p == outer.end() || std::next(p) == outer.end()) break;
      q = std::next(p, 2);
    }
  }
}

}  // namespace

std::vector<const cStripPath*> cSortMS::MergeSort() const {
  try {
    std::list<Run> outer;
    for (const cStripPath* path : paths_) outer.push_back({path});
    MergePasses(outer);
    return outer.empty() ? Run() : outer.front();
  } catch (...) {
    platform::ReportFailure("cSortMS::MergeSort()");
    return {};
  }
}

bool ComparePaths(const cStripPath& a, const cStripPath& b, const std::string& m0, const std::string& m1,
                  const std::string& m2, const std::string& m3) {
  static const std::string none;
  for (size_t i = 0;; ++i) {
    if (i >= a.size() || i >= b.size()) {
      // One path is the beginning of the other, or both are equal. With "down" the longer goes
      // first.
      if (m1 == "up") return a.size() < b.size();
      if (m1 == "down") return a.size() > b.size();
      return false;
    }
    const cStripUnit* u = a[i];
    const cStripUnit* v = b[i];
    if (u->key_id == v->key_id) continue;
    if (*u->type != *v->type) return TextBefore(*u->type, *v->type, m1);
    // Two different units of one type that are not pins count as a tie.
    if (!u->is_pin) return false;
    if (u->devkey_id == v->devkey_id) {
      // Only a's PIN chooses how the two names compare.
      if (u->pin_name.ball) return PinBeforeBGA(u->pin_name, v->pin_name, m0);
      if (u->pin_name.numeric) return PinBeforeInt(u->pin_name, v->pin_name, m0);
      return TextBefore(*u->pin, *v->pin, m0);
    }
    // For pins of two parts the following units decide; a missing one reads as empty text, which
    // "down" puts last.
    const cStripUnit* un = i + 1 < a.size() ? a[i + 1] : nullptr;
    const cStripUnit* vn = i + 1 < b.size() ? b[i + 1] : nullptr;
    const std::string& ru = un ? *un->rtype : none;
    const std::string& rv = vn ? *vn->rtype : none;
    if (ru != rv) return TextBefore(ru, rv, m2);
    return TextBefore(un ? *un->key : none, vn ? *vn->key : none, m3);
  }
}
