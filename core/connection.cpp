// Connections and the connection array.
#include "core/connection.h"

#include <utility>

#include "core/chain.h"
#include "core/keys.h"

cCon::cCon(cUnit* a, cUnit* b, std::string key_a, std::string key_b, bool again_flag,
           cCon* prev_con, cCon* next_con)
    : A(a), B(b), keyA(std::move(key_a)), keyB(std::move(key_b)), again(again_flag),
      prev(prev_con), next(next_con) {}

// The member order in the class matters: `first` is declared before `last`, so it is already set
// when `last` copies it.
cConList::cConList() : first(new cCon), last(first) {}

void cConList::AppendCopy(const cCon* c) {
  // The units are dropped even when `c` has them; a null `c` still appends a connection, with two
  // empty keys.
  cCon* n = new cCon(nullptr, nullptr, c ? c->keyA : "", c ? c->keyB : "", false, last, nullptr);
  last->next = n;
  last = n;
  ++count;
}

void cConList::Add(cUnit* a, cUnit* b, const std::string& key_a, const std::string& key_b) {
  // `a` and `b` end here: AppendCopy takes only the keys from this temporary, which itself never
  // joins the list.
  cCon full(a, b, key_a, key_b, false, last, nullptr);
  AppendCopy(&full);
}

void cConList::AddRange(cConList* p) {
  if (!p) return;
  for (cCon* c = p->first->next; c; c = c->next) Add(c->A, c->B, c->keyA, c->keyB);
}

void cConList::TakeAll(cConList* from) { MoveChain(this, from); }

cUnitList* cConList::SearchConOthers(cUnit* u) {
  cUnitList* out = new cUnitList;
  if (!u) return out;
  const std::string key = u->GetData(KEY);
  for (cCon* c = first->next; c; c = c->next) {
    // An unlinked end reads as a unit without KEY.
    bool a_hit = c->A ? c->A->Is(KEY, key) : key == NotHit;
    // A hit on A skips the test of B, so a connection with `key` at both ends adds one unit, not
    // two.
    if (a_hit) {
      out->Add(c->B);
      continue;
    }
    bool b_hit = c->B ? c->B->Is(KEY, key) : key == NotHit;
    if (b_hit) out->Add(c->A);
  }
  return out;
}

void cConList::ClearAgainFlags() {
  for (cCon* c = first->next; c; c = c->next) c->again = false;
}

void cConList::InitAgain(const std::string& cat, const std::string& val) {
  for (cCon* c = first->next; c; c = c->next) {
    if (c->A) c->A->SetData(cat, val);
    if (c->B) c->B->SetData(cat, val);
  }
}
