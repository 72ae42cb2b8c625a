// The pin assignment's drivers: which objects each family's worker gets, in
// which order the families run, and where the device databases are found.
#include "steps/pindata/dastrel/pin_assign.h"

#include <functional>

#include "core/keys.h"
#include "devices/cyclone3_tables.h"
#include "devices/spartan6_tables.h"
#include "platform/platform.h"
#include "steps/pindata/dastrel/builtin_pins.h"

namespace {

using PartWorker = std::function<void(cObject*)>;

// Gives the worker every part (never a net) that passes the driver's tests.
// A part whose IMP is exactly "0" is not mounted and skipped where `mounted`
// is asked for; `model_table`, when given, must match the part's MODEL.
// A failure in these tests ends the driver's walk.
bool Drive(cObjectList* OL, bool mounted, const ModelTable* model_table, const PartWorker& work,
           const char* signature) {
  try {
    for (cObject* o = OL->first->next; o; o = o->next) {
      if (mounted && o->attributes->Is(IMP, "0")) continue;
      if (o->GetType() != Part) continue;
      std::string key;
      if (model_table && !ModelMatch(key, *model_table, o->attributes->GetData(MODEL))) continue;
      work(o);
    }
  } catch (...) {
    platform::ReportFailure(signature);
  }
  return false;
}

}  // namespace

int DastrelWork(cModel& m) {
  // The databases lie beside the program; the current folder plays no part.
  cDeviceDBs dbs(platform::OwnProgramFolder());
  AssignPins(m.ObjectList, m.UA, dbs);
  return 0;
}

void AssignPins(cObjectList* OL, cUnitList* UA, cDeviceDBs& dbs) {
  Assign_TOREX(OL, UA);
  Assign_ACycIII(OL, UA, dbs.ACycIII);
  Assign_XSprtnVI(OL, UA, dbs.XSprtnVI);
  Assign_MEM(OL, UA);
  Assign_CfgFlash(OL, UA, dbs.CfgFlash);
  Assign_CL(OL, UA);
  Assign_CLCN(OL, UA);
}

bool Assign_TOREX(cObjectList* OL, cUnitList* UA) {
  return Drive(OL, true, nullptr, [UA](cObject* o) { Assign_TOREX_Part(o, UA); },
               "Assign_TOREX(cObjectList* OL, cUnitList* UA)");
}

bool Assign_ACycIII(cObjectList* OL, cUnitList* UA, cDeviceDB& db) {
  return Drive(OL, true, &ACycIII::ModelTable, [UA, &db](cObject* o) { Assign_ACycIII_Part(o, UA, db); },
               "Assign_ACycIII(cObjectList* OL, cUnitList* UA)");
}

bool Assign_XSprtnVI(cObjectList* OL, cUnitList* UA, cDeviceDB& db) {
  return Drive(OL, true, &XSprtnVI::ModelTable,
               [UA, &db](cObject* o) { Assign_XSprtnVI_Part(o, UA, db); },
               "Assign_XSprtnVI(cObjectList* OL, cUnitList* UA)");
}

bool Assign_MEM(cObjectList* OL, cUnitList* UA) {
  return Drive(OL, true, nullptr, [UA](cObject* o) { Assign_MEM_Part(o, UA); },
               "Assign_MEM(cObjectList* OL, cUnitList* UA)");
}

bool Assign_CfgFlash(cObjectList* OL, cUnitList* UA, cDeviceDB& db) {
  return Drive(OL, false, nullptr, [UA, &db](cObject* o) { Assign_CfgFlash_Part(o, UA, db); },
               "Assign_CfgFlash(cObjectList* OL, cUnitList* UA)");
}

bool Assign_CL(cObjectList* OL, cUnitList* UA) {
  return Drive(OL, true, nullptr, [UA](cObject* o) { Assign_CL_Part(o, UA); },
               "Assign_CL(cObjectList* OL, cUnitList* UA)");
}

bool Assign_CLCN(cObjectList* OL, cUnitList* UA) {
  return Drive(OL, false, nullptr, [UA](cObject* o) { Assign_CLCN_Part(o, UA); },
               "Assign_CLCN(cObjectList* OL, cUnitList* UA)");
}
