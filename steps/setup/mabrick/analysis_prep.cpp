// Pin counts, column specifications and no-connect marks, added to the unit
// array between the input converters and the pin assignment.
#include "steps/setup/mabrick/analysis_prep.h"

#include <unordered_map>
#include <vector>

#include "core/keys.h"
#include "core/number_text.h"
#include "core/text.h"

namespace {

// Each item is followed by exactly one blank, the last one too: the result
// pages split on blanks and expect that shape.
std::string Items(std::initializer_list<std::string> items) {
  std::string out;
  for (const std::string& i : items) out += i + " ";
  return out;
}

std::string Column(const std::string& key, const std::string& header) { return key + "/" + header; }

}  // namespace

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
  const std::string status = Items({PowStatus, Status, stPOWLOGIC});
  const std::string pin_detail =
      Items({KEY, MODEL, NAME, SETUMEI, IO, SIG, LOGIC, jSIG, jLOGIC, jVOLT});
  const std::string ob_detail = Items(
      {KEY, MODEL, VALUE, MODEL, MAKER, IMP, TAIATU, PACKAGE, LIBFILE, PinCount, MaxPinNum});
  const std::string pin_list = Items({
      Column(KEY, KEY),
      Column(PIN, PIN),
      Column(NAME, NAME),
      Column(stDBHIT, COLH_DB_HIT),
      Column(IO, IO),
      Column(SIG, std::string(COLH_SEIKAI) + SIG),
      Column(jSIG, std::string(COLH_KEKKA) + jSIG),
      Column(stPOW, std::string(COLH_HYOKA) + POW),
      Column(LOGIC, std::string(COLH_SEIKAI) + LOGIC),
      Column(jLOGIC, std::string(COLH_KEKKA) + jLOGIC),
      Column(stLOGIC, std::string(COLH_HYOKA) + LOGIC),
      Column(VOLT, std::string(COLH_SEIKAI) + VOLT),
      Column(jVOLT, std::string(COLH_KEKKA) + jVOLT),
      Column(Linked, Linked),
      Column(SETUMEI, COLH_TANSI_SETUMEI),
      Column(PATH_TERMS, COLH_PATH_HYOKA),
      Column(R_TERMS, COLH_SHUTAN_SHOSAI),
  });
  for (cULPart* p = ua->first->next; p; p = p->next) {
    cUnit* u = p->unit;
    if (u->Is(TYPE, Pin)) {
      u->SetData(CF_PIN_STATUS, status);
      u->SetData(CF_PIN_DETAIL, pin_detail);
    } else if (u->Is(TYPE, Ref) || u->Is(TYPE, Net)) {
      u->SetData(CF_OB_STATUS, status);
      u->SetData(CF_OB_DETAIL, ob_detail);
      u->SetData(CF_OB_PINLIST, pin_list);
    }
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
