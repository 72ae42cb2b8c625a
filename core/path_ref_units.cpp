// Part units put between neighbouring pins of the paths, so that the judging
// and the path pictures see which part a path passes through. Used by the
// judge preparation before the path list is simplified.
#include <string>

#include "core/keys.h"
#include "core/project.h"

void cPrjCtrl::_Add_RefUnit2PathList(cUnitList* UA, cULList* PathList) {
  if (!UA || !PathList) return;
  const cUnitIndex parts(UA, KEY);
  for (cUnitList* P = PathList->first->next; P; P = P->next) {
    cULPart* n = P->first->next;
    while (n && n->next) {
      cULPart* m = n->next;
      if (!n->unit->Is(TYPE, Pin) || !m->unit->Is(TYPE, Pin)) {
        n = m;
        continue;
      }
      const std::string d1 = n->unit->GetData(DEVKEY);
      const std::string d2 = m->unit->GetData(DEVKEY);
      // Insert after the node being walked, not after the first node with the
      // same KEY: a path may pass a pin twice, and the part belongs here.
      cULPart* at = P->InsertAfter(n, parts.Search(d1));
      if (d1 != d2) P->InsertAfter(at, parts.Search(d2));
      // Go on at the second pin. Stepping onto the inserted units instead
      // gives the same walk when they are parts, but never ends when a
      // damaged design gives a pin the KEY of another pin as its DEVKEY.
      n = m;
    }
  }
}
