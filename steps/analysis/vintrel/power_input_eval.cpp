// The power-input evaluation's work.
#include "steps/analysis/vintrel/power_input_eval.h"

#include "core/keys.h"
#include "core/number_text.h"
#include "platform/platform.h"

namespace {

const char kLogicOK[] = "[LOGIC]:OK ";
const char kLogicNG[] = "[LOGIC]:x ";
const char kVoltOK[] = "[VOLT]:OK ";
const char kVoltNG[] = "[VOLT]:x ";

bool IsPowerInput(const cUnit* u) { return u->Is(TYPE, Pin) && u->Is(IO, In) && u->Is(SIG, POW); }

}  // namespace

bool _Evaluate_PowObjects(cObject* o) {
  try {
    if (o->GetType() != Part) return false;
    std::string part_text;
    for (cULPart* p = o->units->first->next; p; p = p->next) {
      cUnit* u = p->unit;
      if (!IsPowerInput(u)) continue;
      // Missing values read "NotHit" on both sides and so count as equal. A
      // voltage is compared as the number it is: the device data's 3.3V and
      // a supply declared as 3V3 are one voltage.
      const std::string volt = u->GetData(VOLT), jvolt = u->GetData(jVOLT);
      const char* logic = u->GetData(LOGIC) == u->GetData(jLOGIC) ? kLogicOK : kLogicNG;
      part_text += logic;
      std::string text = logic;
      text += SameVoltage(volt, jvolt) ? kVoltOK : kVoltNG;
      text += "(C:" + volt + "/J:" + jvolt + ")";
      u->SetData(stPOWLOGIC, text);
    }
    const char* word = part_text.find("[LOGIC]") == std::string::npos ? NON
                       : part_text.find("[LOGIC]:x") != std::string::npos ? NG
                                                                          : OK;
    o->attributes->SetData(stPOWLOGIC, word);
  } catch (...) {
    platform::ReportFailure("_Evaluate_PowObjects(cObject* o)");
  }
  return false;
}

int VintrelWork(cModel& m) {
  for (cObject* o = m.ObjectList->first->next; o; o = o->next) _Evaluate_PowObjects(o);
  return 0;
}
