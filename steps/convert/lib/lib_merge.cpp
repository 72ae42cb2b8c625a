// The library merge. Trying every row on every unit would be units times
// rows; most filters hold a plain condition (a key equal to a text without
// "*"), so those rows are looked up by the unit's value of that key instead.
// Rows are still applied in row order and each is confirmed by CompareUnit,
// so the result is the one the plain double walk gives.
#include "steps/convert/lib/lib_merge.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/compare.h"
#include "core/keys.h"
#include "platform/platform.h"

namespace {

struct Row {
  cUnit* filter;
  cUnit* data;
  size_t place;  // in `libs`
};

// The first entry that only an equal value can satisfy, or null: its mark
// selects the plain comparison and its pattern has no "*".
const cInfo* PlainCondition(const cUnit* filter) {
  for (const cInfo* c = filter->first->next; c; c = c->next)
    if (c->ACT != MARK_MOJITANNI && c->ACT != MARK_CONTAIN && c->VAL.find('*') == std::string::npos)
      return c;
  return nullptr;
}

// The first row number in `rows` (ascending) not below `from`, or `none`.
size_t FirstFrom(const std::vector<size_t>& rows, size_t from, size_t none) {
  auto it = std::lower_bound(rows.begin(), rows.end(), from);
  return it == rows.end() ? none : *it;
}

}  // namespace

void Add_Lib2Unit(cUnitList* UA, cULList* libs, const LibMerged& merged) {
  try {
    if (!UA || !libs) return;
    std::vector<Row> rows;
    size_t place = 0;
    for (cUnitList* l = libs->first->next; l; l = l->next, ++place) {
      if (l->count < 2) continue;
      rows.push_back({l->first->next->unit, l->first->next->next->unit, place});
    }
    // key -> value -> row numbers, and the rows that must be tried everywhere.
    std::unordered_map<std::string, std::unordered_map<std::string, std::vector<size_t>>> by_value;
    std::vector<size_t> everywhere;
    for (size_t i = 0; i < rows.size(); ++i) {
      if (const cInfo* c = PlainCondition(rows[i].filter))
        by_value[c->CAT][c->VAL].push_back(i);
      else
        everywhere.push_back(i);
    }
    const size_t none = rows.size();
    for (cULPart* p = UA->first->next; p; p = p->next) {
      cUnit* u = p->unit;
      // The unit's values are read again after every merge: a row may set
      // the very value that a later row's filter asks for.
      for (size_t from = 0;;) {
        size_t next = FirstFrom(everywhere, from, none);
        for (const auto& [cat, values] : by_value) {
          const cInfo* have = u->Find(cat);
          auto it = values.find(have ? have->VAL : std::string(NotHit));
          if (it != values.end()) next = std::min(next, FirstFrom(it->second, from, none));
        }
        if (next == none) break;
        if (CompareUnit(rows[next].filter, u) == 0) {
          u->AddRange(rows[next].data);
          if (merged) merged(u, rows[next].data, rows[next].place);
        }
        from = next + 1;
      }
    }
  } catch (...) {
    platform::ReportFailure("Add_Lib2Unit");
  }
}
