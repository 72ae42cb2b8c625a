// Ordered lists of shared unit pointers (cUnitList) and lists of such lists
// (cULList). Units sit in many lists at once; lists never copy or free them.
// The lists stay public linked chains with sentinels: later steps splice,
// swap and sort their nodes directly.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/unit.h"

class cULList;

// Picks the constructors of the lists that a load builds for the model (the
// paths, the lists of objects and pins). Their sentinel node stands on one
// empty unit shared by all of them: a walk backwards meets it and reads it
// like any empty unit, but nothing writes to a sentinel's unit, and the
// hundreds of thousands of such lists need no unit and entry of their own.
// Code that deletes the lists it made (DeleteLists) leaves that unit alone;
// a list standing on it must never be given to code that deletes a
// sentinel's unit.
struct cOnSharedSentinel {};

// That shared empty unit.
cUnit* SharedSentinelUnit();

class cULPart : public cPooledRecord {
 public:
  cUnit* unit;
  cULPart* prev;
  cULPart* next;

  cULPart();  // a sentinel: holds a new empty unit
  cULPart(cUnit* unit, cULPart* prev, cULPart* next);
};

class cUnitList : public cPooledRecord {
 public:
  cULPart* first;  // sentinel
  cULPart* last;
  int count = 0;
  std::string name;  // the rule reader names a rule list after its system type
  cUnitList* prev = nullptr;
  cUnitList* next = nullptr;

  cUnitList();
  explicit cUnitList(cUnitList* prev_list);
  explicit cUnitList(cOnSharedSentinel);

  // Appends the unit itself (a null unit becomes a new empty unit).
  void Add(cUnit* u);
  // The first unit whose value of `cat` is `val`, else a new placeholder unit
  // of TYPE "NULL" that belongs to no list.
  cUnit* SearchUnit(const std::string& cat, const std::string& val);
  void AddRange(cUnitList* ul);
  // Appends the nodes of `from` themselves, leaving `from` empty: what
  // AddRange gives for a list that was built only to be merged here.
  void TakeAll(cUnitList* from);
  void RemoveLast();
  void Clear();
  std::string GetName() const { return name; }
  // Inserts `u` after the first node whose unit has the KEY of `it`'s unit.
  void InsertAfterKey(cULPart* it, cUnit* u);
  // Inserts the units of `L` (in new nodes of this list) after that node.
  void InsertListAfterKey(cULPart* it, cUnitList* L);
  // Inserts `u` in a new node directly after the node `at` of this list and
  // returns that node; callers walking a list insert where they stand.
  cULPart* InsertAfter(cULPart* at, cUnit* u);
  // A new list of the units from the last one backwards, stopping before the
  // first unit (from the end) without a KEY. The sentinel has none, so a list
  // of real units comes out whole and reversed; a keyless unit cuts it there.
  cUnitList* CopyKeyedReversed() const;

 private:
  void LinkAfter(cULPart* at, cULPart* node);
  cULPart* FindKeyNode(cULPart* it);
};

// Deletes a list of lists made for one use (collected or simplified paths):
// the lists, their nodes and the sentinels they own. The units they hold
// belong to the model and stay.
void DeleteLists(cULList* ll);

// A new list holding the units of `ua` from last to first.
cUnitList* CopyUAOrderReplace(cUnitList* ua);

// Lets callers step through a list's nodes.
inline cULPart*& NextLinkRef(cULPart* node) { return node->next; }

// A new unit of TYPE "NULL": what every failed lookup returns.
cUnit* NewPlaceholderUnit();
inline bool IsPlaceholder(const cUnit* u) { return u->Is("TYPE", "NULL"); }

class cULList : public cPooledRecord {
 public:
  cUnitList* first;  // sentinel list
  cUnitList* last;
  int count = 0;

  cULList();
  // Its sentinel list stands on the shared sentinel unit.
  explicit cULList(cOnSharedSentinel);

  // Appends a NEW list holding the same units and name as `p`.
  void Add(cUnitList* p);
  void AddRange(cULList* p);
  // Appends a new empty list.
  void AddEmpty();
  // Appends the list `p` itself rather than a copy, for a list made to be
  // stored here and held nowhere else.
  void Append(cUnitList* p);
  // Appends the lists of `from` themselves, leaving `from` empty: what
  // AddRange gives for a list of lists built only to be merged here.
  void TakeAll(cULList* from);
};

// Maps a key's value to the first unit of a list that carries it, built in
// one pass, so lookups by key give the same unit SearchUnit would without a
// walk per lookup. A unit added later than the build must be told with Add.
// The index keeps its own copy of every value, so a later change of a unit
// cannot make it read freed text.
class cUnitIndex {
 public:
  cUnitIndex(cUnitList* ul, const std::string& cat);
  // Records `u` unless an earlier unit already holds its value.
  void Add(cUnit* u);
  // The first unit with the value, or null.
  cUnit* Find(std::string_view val) const;
  // SearchUnit's answer: the first unit or a new placeholder.
  cUnit* Search(std::string_view val) const;

 private:
  // Open addressing over one text holding every value: a build is one pass
  // with no allocation per unit.
  struct Slot {
    cUnit* unit;  // null: an empty slot
    size_t order;
    size_t hash;
    size_t at;  // the value's place in values_
    size_t len;
  };
  size_t Probe(std::string_view val, size_t hash) const;
  void Grow();
  std::string cat_;
  std::vector<Slot> slots_;
  std::string values_;
  size_t used_ = 0;
  size_t added_ = 0;
  // Units lacking the key read "NotHit", so SearchUnit can find one of them
  // for that value; the first is kept apart with its place in the list.
  Slot first_missing_{nullptr, 0, 0, 0, 0};
};
