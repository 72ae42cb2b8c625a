// The Pin unit of a pin that a part's device data names and its netlist leaves
// out, laid out as a netlist pin is.
#include "core/part_pin.h"

#include "core/column_specs.h"
#include "core/keys.h"

cUnit* NewPartPinUnit(const cUnit* part, const std::string& pin) {
  // The part's values are read in one walk of its entries (the first entry
  // of a key counts, as for GetData), and the new unit's keys are all
  // different, so its entries are appended without a lookup: a board can
  // add tens of thousands of pins.
  enum { kKey, kRtype, kRefnum, kRef, kModel, kMaker, kImp, kValue, kCount };
  const char* const keys[kCount] = {KEY, RTYPE, REFNUM, REF, MODEL, MAKER, IMP, VALUE};
  const std::string* values[kCount] = {};
  for (cInfo* i = part->first->next; i; i = i->next)
    for (int k = 0; k < kCount; ++k)
      if (!values[k] && i->CAT == keys[k]) values[k] = &i->VAL;
  const std::string missing = NotHit;
  auto value = [&](int k) -> const std::string& { return values[k] ? *values[k] : missing; };
  cUnit* u = new cUnit;
  auto append = [u](const char* key, const std::string& val) { u->AppendInfo(new cInfo(NotHit, key, val)); };
  append(KEY, value(kKey) + "." + pin);
  append(DEVKEY, value(kKey));
  append(TYPE, Pin);
  append(RTYPE, value(kRtype));
  append(REFNUM, value(kRefnum));
  append(REF, value(kRef));
  append(PIN, pin);
  append(MODEL, value(kModel));
  append(MAKER, value(kMaker));
  append(IMP, value(kImp));
  append(VALUE, value(kValue));
  // A pin the netlist lacks still gets a page, laid out as every other pin's.
  SetPinColumnSpecs(u);
  return u;
}
