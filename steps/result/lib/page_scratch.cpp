// Releasing page-local lists and cells.
#include "steps/result/lib/page_scratch.h"

void ReleaseUnit(cUnit* u) {
  if (!u) return;
  for (cInfo* i = u->first; i;) {
    cInfo* next = i->next;
    delete i;
    i = next;
  }
  delete u;
}

void ReleaseNodes(cUnitList* l, bool units) {
  if (!l) return;
  for (cULPart* p = l->first; p;) {
    cULPart* next = p->next;
    // The sentinel's unit is the list's own, whatever `units` says.
    if (units || p == l->first) ReleaseUnit(p->unit);
    delete p;
    p = next;
  }
  l->first = l->last = nullptr;
  l->count = 0;
}
