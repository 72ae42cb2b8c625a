// Pin counts, column specifications and no-connect marks, added to the unit
// array between the input converters and the pin assignment.
#include "steps/setup/mabrick/analysis_prep.h"

#include <unordered_map>
#include <vector>

#include "core/column_specs.h"
#include "core/keys.h"
#include "core/number_text.h"
#include "core/text.h"

std::string StringMax(const std::string& buf, std::string* max) {
  // A pin number that is no whole number (a ball name) reads as 0, so it never
  // raises the maximum, which starts at 0.
  const int a = String2Int(buf);
  const int b = String2Int(*max);
  *max = Int2String(a > b ? a : b);
  return *max;
}

void Add_PinCountMax2Unit(cUnitList* ua) {
  // One pass gathers every DEVKEY's pins in array order, so each part costs
  // the number of its own pins rather than a walk of the whole array.
  struct Counted {
    std::string count = "0";
    std::string max = "0";
  };
  std::unordered_map<std::string, Counted> by_devkey;
  for (cULPart* p = ua->first->next; p; p = p->next) {
    if (!p->unit->Is(TYPE, Pin)) continue;
    Counted& c = by_devkey[p->unit->GetData(DEVKEY)];
    c.count = StringNumSiki(c.count, "++");
    StringMax(p->unit->GetData(PIN), &c.max);
  }
  const Counted none;
  for (cULPart* p = ua->first->next; p; p = p->next) {
    cUnit* r = p->unit;
    if (!r->Is(TYPE, Ref)) continue;
    auto it = by_devkey.find(r->GetData(DEVKEY));
    const Counted& c = it == by_devkey.end() ? none : it->second;
    r->SetData(PinCount, c.count);
    r->SetData(MaxPinNum, c.max);
  }
}

void _Set_ColumnFormat(cUnitList* ua) {
  for (cULPart* p = ua->first->next; p; p = p->next) {
    cUnit* u = p->unit;
    if (u->Is(TYPE, Pin))
      SetPinColumnSpecs(u);
    else if (u->Is(TYPE, Ref) || u->Is(TYPE, Net))
      SetObjectColumnSpecs(u);
  }
}

bool MarkNonConnectNets(cUnitList* ua, cConList* ca) {
  // The first two connections touching each key, in connection order, with
  // the unit at the other end: a net is single-connection exactly when its key
  // has one. A connection whose two keys are equal touches its key once.
  struct Touches {
    int count = 0;
    cUnit* far = nullptr;
  };
  std::unordered_map<std::string, Touches> by_key;
  by_key.reserve(static_cast<size_t>(ca->count) * 2 + 1);
  auto touch = [&](const std::string& key, cUnit* far) {
    Touches& t = by_key[key];
    if (t.count < 2 && ++t.count == 1) t.far = far;
  };
  for (cCon* c = ca->first->next; c; c = c->next) {
    touch(c->keyA, c->B);
    if (c->keyB != c->keyA) touch(c->keyB, c->A);
  }
  bool marked = false;
  for (cULPart* p = ua->first->next; p; p = p->next) {
    cUnit* u = p->unit;
    if (!u->Is(TYPE, Net)) continue;
    auto it = by_key.find(u->GetData(KEY));
    if (it == by_key.end() || it->second.count != 1) continue;
    marked = true;
    if (cUnit* far = it->second.far) {
      far->SetData(NC_ENABLE, TRUE_MARK);
      far->SetData(R_TERMS, NonConnect);
    }
    u->SetData(R_TERMS, NonConnect);
  }
  return marked;
}

int MabrickWork(cModel& m) {
  Add_PinCountMax2Unit(m.UA);
  _Set_ColumnFormat(m.UA);
  MarkNonConnectNets(m.UA, m.CA);
  return 0;
}
