// Path-list simplification over the linked path lists of the steps.
#include "core/path_list.h"

#include "core/keys.h"

namespace {

std::vector<cUnit*> Units(const cUnitList* l) {
  std::vector<cUnit*> v;
  v.reserve(static_cast<size_t>(l->count));
  for (cULPart* p = l->first->next; p; p = p->next) v.push_back(p->unit);
  return v;
}

}  // namespace

cULList* DropContainedPaths(cULList* pl) {
  std::vector<cUnitList*> lists;
  std::vector<std::vector<cUnit*>> paths;
  for (cUnitList* l = pl->first->next; l; l = l->next) {
    lists.push_back(l);
    paths.push_back(Units(l));
  }
  const std::vector<bool> keep = UncontainedPaths(paths);
  cULList* out = new cULList;
  for (size_t i = 0; i < lists.size(); ++i)
    if (keep[i]) out->Add(lists[i]);
  return out;
}

cULList* SimplifyRefPinPaths(cULList* pl) {
  cULList* out = new cULList;
  for (cUnitList* l = pl->first->next; l; l = l->next) {
    const bool detour = LeavesAndReturns(
        Units(l), [](const cUnit* u) { return u->Is(TYPE, Ref); }, [](const cUnit* u) { return u->Is(TYPE, Pin); },
        [](const cUnit* a, const cUnit* b) { return a->GetData(KEY) == b->GetData(KEY); });
    if (!detour) out->Add(l);
  }
  return out;
}

cULList* SimplifyPathList(cULList* pl) {
  cULList* dropped = DropContainedPaths(pl);
  return SimplifyRefPinPaths(dropped);
}
