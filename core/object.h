// Pins and objects: the view of the design by part and by net that every
// load rebuilds from the unit array and the connections (never saved).
#pragma once

#include <string>

#include "core/unit_list.h"

class cPin : public cPooledRecord {
 public:
  std::string name;
  cUnit* unit;
  cULList* paths;   // paths starting at the pin, turned so that they do
  cUnitList* units;
  cPin* prev = nullptr;
  cPin* next = nullptr;

  cPin();
  // A pin of the unit `u` with new empty lists on the shared sentinel unit.
  explicit cPin(cUnit* u);
  // Shares the source's unit and lists; the name is not copied.
  cPin(const cPin* source, cPin* prev_pin);
};

class cPinList : public cPooledRecord {
 public:
  cPin* first;  // sentinel
  cPin* last;
  int count = 0;

  cPinList();
  // Its sentinel pin and that pin's lists stand on the shared sentinel unit.
  explicit cPinList(cOnSharedSentinel);
  void Add(const cPin* p);
  // Appends the pin `p` itself, for a pin made to be stored here.
  void Append(cPin* p);
  // The pin holding the very unit `u`, else a new placeholder pin.
  cPin* U2P(const cUnit* u);
};

class cObject : public cPooledRecord {
 public:
  cUnit* attributes;
  cUnitList* units;
  cPinList* pins;
  cObject* prev = nullptr;
  cObject* next = nullptr;

  cObject();
  // An object whose attribute unit is `attributes`, with new empty lists on
  // the shared sentinel unit.
  explicit cObject(cUnit* attributes);
  // Shares the source's members and writes its ObjectType into the
  // attribute unit.
  cObject(const cObject* source, cObject* prev_obj);

  std::string GetType() const;
  void SetType(const std::string& t);
};

inline cUnit* GetFirstMember(const cObject* o) { return o->attributes; }

class cObjectList {
 public:
  cObject* first;  // sentinel
  cObject* last;
  int count = 0;

  cObjectList();
  void Add(const cObject* o);
  void AddRange(cObjectList* l);
  // Appends the object `o` itself, for an object whose attribute unit
  // already carries its ObjectType.
  void Append(cObject* o);
  // Appends the objects of `from` themselves, leaving `from` empty: what
  // AddRange gives for a list built only to be merged here.
  void TakeAll(cObjectList* from);
};

// Created by some steps and used by none; kept so their shape stays known.
class cUnitBundle {
 public:
  cULList* lists = new cULList;
  cUnitList* units = new cUnitList;
  cUnitBundle* prev = nullptr;
  cUnitBundle* next = nullptr;
};

class cUnitBundleList {
 public:
  cUnit* unit = new cUnit;
  cUnitBundle* first = new cUnitBundle;
  cUnitBundle* last = first;
  int count = 0;
};
