// The column specifications of pin, part and net pages, built once and shared
// by the steps that create units a page is written for.
#include "core/column_specs.h"

#include <initializer_list>
#include <string>

#include "core/keys.h"

namespace {

// Each item is followed by exactly one blank, the last one too: the result
// pages split on blanks and expect that shape.
std::string Items(std::initializer_list<std::string> items) {
  std::string out;
  for (const std::string& i : items) out += i + " ";
  return out;
}

std::string Column(const std::string& key, const std::string& header) { return key + "/" + header; }

struct Specs {
  std::string status = Items({PowStatus, Status, stPOWLOGIC});
  std::string pin_detail = Items({KEY, MODEL, NAME, SETUMEI, IO, SIG, LOGIC, jSIG, jLOGIC, jVOLT});
  std::string ob_detail =
      Items({KEY, MODEL, VALUE, MODEL, MAKER, IMP, TAIATU, PACKAGE, LIBFILE, PinCount, MaxPinNum});
  std::string pin_list = Items({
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
};

const Specs& TheSpecs() {
  static const Specs specs;
  return specs;
}

}  // namespace

void SetPinColumnSpecs(cUnit* pin) {
  const Specs& s = TheSpecs();
  pin->SetData(CF_PIN_STATUS, s.status);
  pin->SetData(CF_PIN_DETAIL, s.pin_detail);
}

void SetObjectColumnSpecs(cUnit* unit) {
  const Specs& s = TheSpecs();
  unit->SetData(CF_OB_STATUS, s.status);
  unit->SetData(CF_OB_DETAIL, s.ob_detail);
  unit->SetData(CF_OB_PINLIST, s.pin_list);
}
