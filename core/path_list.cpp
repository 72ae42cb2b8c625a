// Path-list simplification over the linked path lists of the steps.
#include "core/path_list.h"

#include "core/chain.h"
#include "core/keys.h"

namespace {

std::vector<cUnit*> Units(const cUnitList* l) {
  std::vector<cUnit*> v;
  v.reserve(static_cast<size_t>(l->count));
  for (cULPart* p = l->first->next; p; p = p->next) v.push_back(p->unit);
  return v;
}

bool HasDetour(const cUnitList* l) {
  return LeavesAndReturns(
      Units(l), [](const cUnit* u) { return u->Is(TYPE, Ref); }, [](const cUnit* u) { return u->Is(TYPE, Pin); },
      [](const cUnit* a, const cUnit* b) { return a->GetData(KEY) == b->GetData(KEY); });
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
  ForgetChain(kept);
  DeleteLists(kept);
  DeleteLists(detours);
  return out;
}
