// Pins, pin lists, objects and the object list.
#include "core/object.h"

#include "core/chain.h"
#include "core/keys.h"

cPin::cPin() : unit(new cUnit), paths(new cULList), units(new cUnitList) {}

cPin::cPin(cUnit* u)
    : unit(u), paths(new cULList(cOnSharedSentinel{})), units(new cUnitList(cOnSharedSentinel{})) {}

// The copy holds the same unit and list pointers, so a path added through one pin shows in the
// other. Only the back link is set here; Add links forward.
cPin::cPin(const cPin* source, cPin* prev_pin)
    : unit(source->unit), paths(source->paths), units(source->units), prev(prev_pin) {}

// The header declares first ahead of last, so first is set when last copies it; with last on the
// sentinel, Add needs no empty case.
cPinList::cPinList() : first(new cPin), last(first) {}

cPinList::cPinList(cOnSharedSentinel) : first(new cPin(SharedSentinelUnit())), last(first) {}

void cPinList::Add(const cPin* p) {
  cPin* n = new cPin(p, last);
  last->next = n;
  last = n;
  ++count;
}

void cPinList::Append(cPin* p) { LinkLast(this, p); }

cPin* cPinList::U2P(const cUnit* u) {
  for (cPin* p = first->next; p; p = p->next)
    if (p->unit == u) return p;
  // The placeholder stays outside the list, so count is unchanged and each miss returns a
  // different pin.
  cPin* placeholder = new cPin;
  placeholder->unit = NewPlaceholderUnit();
  return placeholder;
}

cObject::cObject() : attributes(new cUnit), units(new cUnitList), pins(new cPinList) {}

cObject::cObject(cUnit* a)
    : attributes(a), units(new cUnitList(cOnSharedSentinel{})), pins(new cPinList(cOnSharedSentinel{})) {}

cObject::cObject(const cObject* source, cObject* prev_obj)
    : attributes(source->attributes), units(source->units), pins(source->pins), prev(prev_obj) {
  // The attribute unit is the source's own, so the type is written back where it was just read.
  attributes->SetData(ObjectType, source->GetType());
}

std::string cObject::GetType() const { return attributes->GetData(ObjectType); }

void cObject::SetType(const std::string& t) { attributes->SetData(ObjectType, t); }

cObjectList::cObjectList() : first(new cObject), last(first) {}

void cObjectList::Add(const cObject* o) {
  cObject* n = new cObject(o, last);
  last->next = n;
  last = n;
  ++count;
}

void cObjectList::AddRange(cObjectList* l) {
  if (!l) return;
  // Add grows this list during the walk, so a non-empty l must be another list for the loop to
  // end.
  for (cObject* o = l->first->next; o; o = o->next) Add(o);
}

void cObjectList::Append(cObject* o) { LinkLast(this, o); }

void cObjectList::TakeAll(cObjectList* from) { MoveChain(this, from); }
