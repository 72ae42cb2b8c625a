// Small boards built in memory for the analysis tests: parts, pins and nets
// connected the way the netlist converter connects them (net to pin, then
// part to pin for a pin's first net), linked and turned into objects as a
// load does.
#pragma once

#include <initializer_list>
#include <set>
#include <unordered_map>
#include <string>
#include <utility>

#include "core/keys.h"
#include "core/list_files.h"
#include "core/project.h"
#include "core/step_frame.h"

namespace board {

using Entries = std::initializer_list<std::pair<std::string, std::string>>;

class Board {
 public:
  cModel m;

  cUnit* Part(const std::string& key, const std::string& rtype, Entries extra = {}) {
    cUnit* u = Add({{TYPE, Ref}, {KEY, key}, {DEVKEY, key}, {RTYPE, rtype}}, extra);
    return u;
  }
  // A pin keyed part.number; it carries its part's RTYPE, as the converters
  // write it.
  cUnit* Pin(cUnit* part, const std::string& number, Entries extra = {}) {
    const std::string key = part->GetData(KEY);
    return Add({{TYPE, ::Pin}, {KEY, key + "." + number}, {DEVKEY, key}, {PIN, number},
                {RTYPE, part->GetData(RTYPE)}},
               extra);
  }
  cUnit* Net(const std::string& key, std::initializer_list<cUnit*> pins, Entries extra = {}) {
    cUnit* n = Add({{TYPE, ::Net}, {KEY, key}, {DEVKEY, key}}, extra);
    for (cUnit* p : pins) {
      Connect(n, p);
      if (joined_.insert(p).second) Connect(PartOf(p), p);
    }
    return n;
  }
  // A pin on no net still hangs on its part.
  void Alone(cUnit* pin) {
    if (joined_.insert(pin).second) Connect(PartOf(pin), pin);
  }
  void Connect(cUnit* a, cUnit* b) { m.CA->Add(nullptr, nullptr, a->GetData(KEY), b->GetData(KEY)); }
  // A resistor of two pins between two new nets' worth of pins is common
  // enough to have a shorthand: returns the part, pins 1 and 2 made.
  cUnit* TwoPin(const std::string& key, const std::string& rtype, Entries extra = {}) {
    cUnit* p = Part(key, rtype, extra);
    p->SetData(PinCount, "2");
    Pin(p, "1");
    Pin(p, "2");
    return p;
  }
  cUnit* U(const std::string& key) {
    auto it = by_key_.find(key);
    return it == by_key_.end() ? m.UA->SearchUnit(KEY, key) : it->second;
  }

  // Links the connections and builds the objects, as every load does.
  void Finish() {
    cPrjCtrl::LinkCon2UA(m.UA, m.CA);
    m.ObjectList->AddRange(cPrjCtrl::Make_ObjectList(m.UA, m.CA));
  }
  cObject* Object(const std::string& key) {
    for (cObject* o = m.ObjectList->first->next; o; o = o->next)
      if (o->attributes->Is(KEY, key)) return o;
    return nullptr;
  }

 private:
  cUnit* Add(Entries base, Entries extra) {
    cUnit* u = new cUnit;
    for (const auto& e : base) u->SetData(e.first, e.second);
    for (const auto& e : extra) u->SetData(e.first, e.second);
    m.UA->Add(u);
    by_key_.emplace(u->GetData(KEY), u);
    return u;
  }
  cUnit* PartOf(cUnit* pin) { return U(pin->GetData(DEVKEY)); }
  std::set<cUnit*> joined_;
  std::unordered_map<std::string, cUnit*> by_key_;
};

// The paths of a path list, one per line, each as the KEYs of its units.
inline std::string PathKeys(cULList* paths) {
  std::string out;
  for (cUnitList* p = paths->first->next; p; p = p->next) {
    std::string line;
    for (cULPart* n = p->first->next; n; n = n->next) line += (line.empty() ? "" : " ") + n->unit->GetData(KEY);
    out += line + "\n";
  }
  return out;
}

}  // namespace board
