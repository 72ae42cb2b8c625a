// Builders of small in-memory boards for the device judging tests.
#include "steps/judge/velmora/tests/judge_board.h"

#include <cctype>

#include "core/connection.h"
#include "core/keys.h"
#include "core/project.h"

namespace jb {

namespace {

// Takes the letters up to the first non-letter, so "R15" gives R and "SW1" gives SW; a key that
// starts with a digit gives an empty RTYPE. Only a whole "U" or "J" is mapped to another word.
std::string RtypeOf(const std::string& key) {
  std::string letters;
  for (char c : key) {
    // The cast is needed because isalpha is undefined for negative char values.
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    letters += c;
  }
  if (letters == "U") return RT_IC;
  if (letters == "J") return RT_CN;
  return letters;
}

void Set(cUnit* u, Entries entries) {
  for (const auto& e : entries) u->SetData(e.first, e.second);
}

}  // namespace

cUnit* Board::Add(cUnit* u) {
  m.UA->Add(u);
  return u;
}

cUnit* Board::Part(const std::string& key, Entries entries) {
  cUnit* u = new cUnit;
  u->SetData(TYPE, Ref);
  u->SetData(KEY, key);
  u->SetData(DEVKEY, key);
  u->SetData(RTYPE, RtypeOf(key));
  // Set after the defaults, so a given entry such as RTYPE "J" replaces the one derived from the
  // key.
  Set(u, entries);
  return Add(u);
}

cUnit* Board::Pin(const std::string& part, const std::string& number, const std::string& name,
                  Entries entries) {
  cUnit* owner = Unit(part);
  // A part made here gets defaults only; one that needs its own entries, such as IMP "0", has to
  // be added before its pins.
  if (owner->Is(TYPE, TYPE_NULL)) owner = Part(part);
  cUnit* u = new cUnit;
  // The qualifier is needed: inside Board, a plain Pin names the method.
  u->SetData(TYPE, ::Pin);
  u->SetData(KEY, part + "." + number);
  u->SetData(DEVKEY, part);
  u->SetData(PIN, number);
  u->SetData(RTYPE, owner->GetData(RTYPE));
  if (!name.empty()) u->SetData(NAME, name);
  Set(u, entries);
  return Add(u);
}

cUnit* Board::Net(const std::string& key, Entries entries) {
  cUnit* u = new cUnit;
  u->SetData(TYPE, ::Net);
  u->SetData(KEY, key);
  u->SetData(DEVKEY, key);
  Set(u, entries);
  return Add(u);
}

cUnit* Board::High(const std::string& key, const std::string& volt) {
  return Net(key, {{jSIG, POW}, {jLOGIC, LV_H}, {jVOLT, volt}});
}

cUnit* Board::Low(const std::string& key) { return Net(key, {{jSIG, POW}, {jLOGIC, LV_L}, {jVOLT, GND}}); }

void Board::Path(std::initializer_list<cUnit*> units) {
  cUnitList l;
  for (cUnit* u : units) l.Add(u);
  m.PathList->Add(&l);
}

void Board::Through(cUnit* pin, const std::string& series_part, cUnit* to_net) {
  cUnit* s1 = Unit(series_part + ".1");
  cUnit* s2 = Unit(series_part + ".2");
  if (s1->Is(TYPE, TYPE_NULL)) s1 = Pin(series_part, "1");
  if (s2->Is(TYPE, TYPE_NULL)) s2 = Pin(series_part, "2");
  // For pin U1.1 and part R1 this net is "N_U1.1_R1", so two series parts on one pin get separate
  // nets.
  cUnit* between = Net("N_" + pin->GetData(KEY) + "_" + series_part);
  Path({Unit(pin->GetData(DEVKEY)), pin, between, s1, Unit(series_part), s2, to_net});
}

void Board::Direct(cUnit* pin, cUnit* via_net, cUnit* far_pin) {
  Path({Unit(pin->GetData(DEVKEY)), pin, via_net, far_pin, Unit(far_pin->GetData(DEVKEY))});
}

cObjectList* Board::Objects() {
  m.ObjectList = cPrjCtrl::Make_ObjectList(m.UA, m.CA);
  return m.ObjectList;
}

cUnit* Board::Unit(const std::string& key) { return m.UA->SearchUnit(KEY, key); }

std::vector<std::string> Verdicts(cUnitList* results) {
  std::vector<std::string> out;
  // The element at first carries no record; the records start after it.
  for (cULPart* p = results->first->next; p; p = p->next)
    out.push_back(p->unit->GetData(R_TITLE) + ":" + p->unit->GetData(R_JUDGE) + ":" + p->unit->GetData(R_TARGET));
  return out;
}

// Past the end, or on an empty list, the caller gets a new blank unit, so a test can read its
// fields without a null check.
cUnit* Record(cUnitList* results, int i) {
  cULPart* p = results->first->next;
  while (p && i-- > 0) p = p->next;
  return p ? p->unit : new cUnit;
}

}  // namespace jb
