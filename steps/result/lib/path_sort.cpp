// The merge sort of the paths of a pin or net page and the comparison of two
// paths unit by unit.
#include "steps/result/lib/path_sort.h"

#include <list>

#include "core/keys.h"
#include "platform/platform.h"
#include "steps/result/lib/page_order.h"

cList::cList() : first(new Node), last(first) {}

cList::~cList() {
  for (Node* n = first; n;) {
    Node* next = n->next;
    delete n;
    n = next;
  }
}

void cList::Add(cUnitList* item) {
  Node* n = new Node;
  n->item = item;
  n->prev = last;
  last->next = n;
  last = n;
  ++count;
}

void cList::RemoveLast() {
  if (last == first) return;
  Node* n = last;
  last = n->prev;
  last->next = nullptr;
  --count;
  delete n;
}

void cList::Remove(Node* node) {
  if (!node || node == first) return;
  Node* p = first->next;
  while (p && p != node) p = p->next;
  if (!p) return;
  if (node == last) {
    RemoveLast();
    return;
  }
  node->prev->next = node->next;
  node->next->prev = node->prev;
  --count;
  delete node;
}

namespace {

bool TextBefore(const std::string& a, const std::string& b, const std::string& mode) {
  if (mode == "up") return a < b;
  if (mode == "down") return b < a;
  return false;
}

cList* MergeEach(cList* p, cList* q) {
  cList* out = new cList;
  cList::Node* a = p->first->next;
  cList::Node* b = q->first->next;
  while (a && b) {
    if (ComparePaths(a->item, b->item, "up", "down", "down", "up")) {
      out->Add(a->item);
      a = a->next;
    } else {
      out->Add(b->item);
      b = b->next;
    }
  }
  for (; a; a = a->next) out->Add(a->item);
  for (; b; b = b->next) out->Add(b->item);
  return out;
}

// Passes over the lists until one is left. In a pass each merge takes the
// list after the current one, then the current one skips a list, which waits
// for a later pass: with six lists (1,2) and (3,5) first, then (12,35), then
// 4, then 6. Only paths that compare unordered both ways feel the pairing.
void MergePasses(std::list<cList*>& outer) {
  while (outer.size() > 1) {
    auto p = outer.begin();
    auto q = std::next(p);
    while (q != outer.end()) {
      cList* merged = MergeEach(*p, *q);
      delete *p;
      delete *q;
      *p = merged;
      outer.erase(q);
      ++p;
      if (p == outer.end() || std::next(p) == outer.end()) break;
      q = std::next(p, 2);
    }
  }
}

}  // namespace

cList* cSortMS::MergeSort() {
  try {
    std::list<cList*> outer;
    for (Node* n = first->next; n; n = n->next) {
      cList* one = new cList;
      one->Add(n->item);
      outer.push_back(one);
    }
    MergePasses(outer);
    return outer.empty() ? new cList : outer.front();
  } catch (...) {
    platform::ReportFailure("cSortMS::MergeSort()");
    return new cList;
  }
}

bool ComparePaths(cUnitList* a, cUnitList* b, const std::string& m0, const std::string& m1, const std::string& m2,
                  const std::string& m3) {
  try {
    cULPart* x = a->first->next;
    cULPart* y = b->first->next;
    for (;; x = x->next, y = y->next) {
      if (!x || !y) {
        if (m1 == "up") return a->count < b->count;
        if (m1 == "down") return a->count > b->count;
        return false;
      }
      const cUnit* u = x->unit;
      const cUnit* v = y->unit;
      if (u->GetData(KEY) == v->GetData(KEY)) continue;
      const std::string tu = u->GetData(TYPE), tv = v->GetData(TYPE);
      if (tu != tv) return TextBefore(tu, tv, m1);
      if (tu != Pin) return false;
      if (u->GetData(DEVKEY) == v->GetData(DEVKEY)) {
        // Only a's PIN chooses how the two names compare.
        const std::string name = u->GetData(PIN);
        if (IsBallName(name)) return PinBeforeBGA(u, v, m0);
        if (IsNumberName(name)) return PinBeforeInt(u, v, m0);
        return TextBefore(name, v->GetData(PIN), m0);
      }
      const cUnit* un = x->next ? x->next->unit : nullptr;
      const cUnit* vn = y->next ? y->next->unit : nullptr;
      const std::string ru = un ? un->GetData(RTYPE) : "", rv = vn ? vn->GetData(RTYPE) : "";
      if (ru != rv) return TextBefore(ru, rv, m2);
      return TextBefore(un ? un->GetData(KEY) : "", vn ? vn->GetData(KEY) : "", m3);
    }
  } catch (...) {
    platform::ReportFailure("ComparePaths(cUnitList* a, cUnitList* b, string m0, string m1, string m2, string m3)");
    return false;
  }
}
