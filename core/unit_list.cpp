// Unit lists and lists of unit lists.
#include "core/unit_list.h"

#include "core/chain.h"
#include "core/keys.h"
#include "platform/platform.h"

// Keeps doubly linked lists of unit pointers, lists of such lists, and a hash index over one key
// of a list. Each chain begins with a sentinel, so appending needs no empty-list case and forward
// searches start at first->next. Nodes are made and deleted here, but the units are shared between
// lists; only a sentinel's own unit is freed, in DeleteLists. Code that relinks nodes must keep
// last, count and both links in step, because appending, RemoveLast and the reversed copies rely
// on them.
cULPart::cULPart() : unit(new cUnit), prev(nullptr), next(nullptr) {}

cULPart::cULPart(cUnit* u, cULPart* p, cULPart* n) : unit(u), prev(p), next(n) {}

// last may copy first only because the class declares first before it; members initialise in
// declaration order.
cUnitList::cUnitList() : first(new cULPart), last(first) {}

cUnitList::cUnitList(cUnitList* prev_list) : first(new cULPart), last(first), prev(prev_list) {}

cUnitList::cUnitList(cOnSharedSentinel)
    : first(new cULPart(SharedSentinelUnit(), nullptr, nullptr)), last(first) {}

cUnit* SharedSentinelUnit() {
  // Built on the first call and never deleted, so its address stays fixed and DeleteSentinelUnit
  // can recognise it by pointer.
  static cUnit* const unit = new cUnit;
  return unit;
}

void cUnitList::Add(cUnit* u) {
  // Replacing null here lets the walks dereference p->unit without a check.
  cULPart* node = new cULPart(u ? u : new cUnit, last, nullptr);
  last->next = node;
  last = node;
  ++count;
}

cUnit* NewPlaceholderUnit() {
  cUnit* u = new cUnit;
  u->SetData(TYPE, TYPE_NULL);
  return u;
}

// A linear walk. Is reads a missing key as "NotHit", so a search for that value returns the first
// unit lacking the key. The result is never null; test a miss with IsPlaceholder.
cUnit* cUnitList::SearchUnit(const std::string& cat, const std::string& val) {
  for (cULPart* p = first->next; p; p = p->next)
    if (p->unit->Is(cat, val)) return p->unit;
  return NewPlaceholderUnit();
}

void cUnitList::AddRange(cUnitList* ul) {
  if (!ul) return;
  for (cULPart* p = ul->first->next; p; p = p->next) Add(p->unit);
}

void cUnitList::TakeAll(cUnitList* from) { MoveChain(this, from); }

void cUnitList::RemoveLast() {
  if (count <= 0 || last == first) return;
  cULPart* gone = last;
  last = gone->prev;
  last->next = nullptr;
  delete gone;
  --count;
}

void cUnitList::Clear() {
  while (count > 0 && last != first) RemoveLast();
}

// Matches by KEY text, not by node, so `it` may come from another list. If its unit has no KEY,
// the text is "NotHit" and the first keyless unit matches.
cULPart* cUnitList::FindKeyNode(cULPart* it) {
  if (!it || !it->unit) return nullptr;
  const std::string key = it->unit->GetData(KEY);
  for (cULPart* p = first->next; p; p = p->next)
    if (p->unit->Is(KEY, key)) return p;
  return nullptr;
}

void cUnitList::LinkAfter(cULPart* at, cULPart* node) {
  node->prev = at;
  // Must read at->next before it is overwritten below, or the rest of the chain is lost.
  node->next = at->next;
  if (at->next)
    at->next->prev = node;
  else
    last = node;  // inserting after the tail makes a new tail
  at->next = node;
  ++count;
}

// Without a matching KEY nothing is inserted and the caller gets no sign of it.
void cUnitList::InsertAfterKey(cULPart* it, cUnit* u) {
  cULPart* at = FindKeyNode(it);
  if (!at) return;
  LinkAfter(at, new cULPart(u ? u : new cUnit, nullptr, nullptr));
}

cULPart* cUnitList::InsertAfter(cULPart* at, cUnit* u) {
  cULPart* node = new cULPart(u ? u : new cUnit, nullptr, nullptr);
  LinkAfter(at, node);
  return node;
}

void cUnitList::InsertListAfterKey(cULPart* it, cUnitList* L) {
  if (!L) return;
  cULPart* at = FindKeyNode(it);
  if (!at) return;
  // New nodes, not L's own: L stays a list of its own that may still grow or
  // be cleared without reaching into this one.
  for (cULPart* p = L->first->next; p; p = p->next) {
    cULPart* node = new cULPart(p->unit, nullptr, nullptr);
    LinkAfter(at, node);
    // Stepping forward keeps the order of L: inserting a, b after x gives x, a, b rather than x,
    // b, a.
    at = node;
  }
}

namespace {

// A sentinel node's own unit with its entries; the shared one stays.
void DeleteSentinelUnit(cUnit* u) {
  if (!u || u == SharedSentinelUnit()) return;
  // cUnit declares no destructor that frees its entries, so they go one by one, the sentinel entry
  // included.
  for (cInfo* i = u->first; i;) {
    cInfo* next = i->next;
    delete i;
    i = next;
  }
  delete u;
}

}  // namespace

void DeleteLists(cULList* ll) {
  if (!ll) return;
  for (cUnitList* l = ll->first; l;) {
    cUnitList* next_list = l->next;
    for (cULPart* p = l->first; p;) {
      cULPart* next = p->next;
      // Tested before the node is deleted; the units of the other nodes belong to the model.
      if (p == l->first) DeleteSentinelUnit(p->unit);
      delete p;
      p = next;
    }
    delete l;
    l = next_list;
  }
  delete ll;
}

cUnitList* CopyUAOrderReplace(cUnitList* ua) {
  cUnitList* out = new cUnitList;
  if (!ua) return out;
  // Stops only at the sentinel, so keyless units are copied too, unlike in CopyKeyedReversed.
  for (cULPart* p = ua->last; p && p != ua->first; p = p->prev) out->Add(p->unit);
  return out;
}

cUnitList* cUnitList::CopyKeyedReversed() const {
  cUnitList* out = new cUnitList;
  // With units A, a keyless one, B, C the result is C, B.
  for (cULPart* p = last; p && !p->unit->Is(KEY, NotHit); p = p->prev) out->Add(p->unit);
  return out;
}

cULList::cULList() : first(new cUnitList), last(first) {}

cULList::cULList(cOnSharedSentinel on) : first(new cUnitList(on)), last(first) {}

// A null `p` still appends a list, empty and unnamed.
void cULList::Add(cUnitList* p) {
  cUnitList* copy = new cUnitList(last);
  if (p) {
    copy->AddRange(p);
    copy->name = p->name;
  }
  last->next = copy;
  last = copy;
  ++count;
}

void cULList::AddRange(cULList* p) {
  if (!p) return;
  for (cUnitList* l = p->first->next; l; l = l->next) Add(l);
}

void cULList::AddEmpty() { Append(new cUnitList); }

void cULList::Append(cUnitList* p) { LinkLast(this, p); }

void cULList::TakeAll(cULList* from) { MoveChain(this, from); }
cUnitIndex::cUnitIndex(cUnitList* ul, const std::string& cat) : cat_(cat) {
  // A power of two, as Probe masks instead of dividing, and at least twice the count: 20 units
  // give 64 slots, so the build itself never has to grow.
  size_t slots = 16;
  if (ul)
    while (slots < static_cast<size_t>(ul->count) * 2) slots *= 2;
  slots_.assign(slots, Slot{nullptr, 0, 0, 0, 0});
  if (!ul) return;
  for (cULPart* p = ul->first->next; p; p = p->next) Add(p->unit);
}

// Linear probing: returns the slot holding the value, or the empty slot where it would go. The
// loop ends because Add keeps at least half of the slots empty.
size_t cUnitIndex::Probe(std::string_view val, size_t hash) const {
  const size_t mask = slots_.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    const Slot& s = slots_[i];
    if (!s.unit || (s.hash == hash && std::string_view(values_.data() + s.at, s.len) == val)) return i;
  }
}

void cUnitIndex::Grow() {
  std::vector<Slot> old(slots_.size() * 2, Slot{nullptr, 0, 0, 0, 0});
  old.swap(slots_);
  const size_t mask = slots_.size() - 1;
  for (const Slot& s : old) {
    if (!s.unit) continue;
    // Stored values are distinct, so finding an empty slot is enough and no text is compared.
    size_t i = s.hash & mask;
    while (slots_[i].unit) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

void cUnitIndex::Add(cUnit* u) {
  if (!u) return;
  // Counts units whose value is a duplicate or missing too, so order is the place among all units
  // added.
  size_t order = added_++;
  const cInfo* i = u->Find(cat_);
  if (!i) {
    if (!first_missing_.unit) first_missing_ = Slot{u, order, 0, 0, 0};
    return;
  }
  const size_t hash = std::hash<std::string_view>()(i->VAL);
  Slot& s = slots_[Probe(i->VAL, hash)];
  if (s.unit) return;  // an earlier unit holds the value
  // The offset is taken before the text is appended; an offset, unlike a pointer, survives
  // reallocation of values_.
  s = Slot{u, order, hash, values_.size(), i->VAL.size()};
  values_ += i->VAL;
  // Grow replaces the slots and leaves `s` dangling, so this comes last. With 16 slots the ninth
  // distinct value triggers it.
  if (++used_ * 2 > slots_.size()) Grow();
}

cUnit* cUnitIndex::Find(std::string_view val) const {
  const Slot& s = slots_[Probe(val, std::hash<std::string_view>()(val))];
  const Slot* stored = s.unit ? &s : nullptr;
  // Both a unit lacking the key and one storing the text "NotHit" answer to this value; the
  // earlier wins, as in SearchUnit's walk.
  if (val == NotHit && first_missing_.unit && (!stored || first_missing_.order < stored->order))
    return first_missing_.unit;
  return stored ? stored->unit : nullptr;
}

cUnit* cUnitIndex::Search(std::string_view val) const {
  cUnit* u = Find(val);
  return u ? u : NewPlaceholderUnit();
}
