// The pin assignment's drivers: which objects each family's worker gets, in
// which order the families run, and where the device databases are found.
#include "steps/pindata/dastrel/pin_assign.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/keys.h"
#include "core/part_pin.h"
#include "core/text.h"
#include "devices/cable_connector_tables.h"
#include "devices/cyclone3_tables.h"
#include "devices/lvds_serializer_tables.h"
#include "devices/regulator_tables.h"
#include "devices/spartan6_tables.h"
#include "devices/spi_flash_tables.h"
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
      if (mounted && !IsFitted(o->attributes)) continue;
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

// A built-in family and the letters of the parts the device judging finds it
// as: its rules name a path's far end by them ("o-IC", "-CN").
struct FamilyLetters {
  const char* family;
  const ModelTable* table;  // none: the parallel flashes, known by their database's family names
  bool connector;           // found as CN; every other family as IC or U

  bool Knows(const std::string& model) const {
    std::string found;
    return table ? ModelMatch(found, *table, model) : MEM::CfgFlashFamily(found, model);
  }
  bool Takes(const std::string& letters) const {
    return connector ? letters == RT_CN : letters == RT_IC || letters == RT_U;
  }
  const char* Letters() const { return connector ? "CN" : "IC or U"; }
};

const FamilyLetters kFamiliesWithLetters[] = {
    {TOREX::FamilyName, &TOREX::ModelTable, false},
    {ACycIII::FamilyName, &ACycIII::ModelTable, false},
    {XSprtnVI::FamilyName, &XSprtnVI::ModelTable, false},
    {MEM::FamilyName, &MEM::ModelTable, false},
    {MEM::ParallelFamilyName, nullptr, false},
    {CL::FamilyName, &CL::ModelTable, false},
    {CLCN::FamilyName, &CLCN::ModelTable, true},
};

}  // namespace

void WarnOfUnjudgedLetters(cObjectList* OL) {
  try {
    // One line per family and letters, in the order first met: a board may
    // name dozens of connectors J.
    struct Group {
      const FamilyLetters* family;
      std::string letters;
      std::vector<std::string> keys;
    };
    std::vector<Group> groups;
    for (cObject* o = OL->first->next; o; o = o->next) {
      if (o->GetType() != Part) continue;
      const std::string letters = o->attributes->GetData(RTYPE);
      // Without letters the part is no end of any search either: nothing to compare.
      if (letters == NotHit) continue;
      const std::string model = o->attributes->GetData(MODEL);
      for (const FamilyLetters& f : kFamiliesWithLetters) {
        if (!f.Knows(model)) continue;
        if (f.Takes(letters)) break;
        auto g = std::find_if(groups.begin(), groups.end(),
                              [&](const Group& x) { return x.family == &f && x.letters == letters; });
        if (g == groups.end()) g = groups.insert(groups.end(), Group{&f, letters, {}});
        g->keys.push_back(o->attributes->GetData(KEY));
        break;
      }
    }
    for (const Group& g : groups) {
      platform::MessageBox(Warning, "[dastrel] parts named " + g.letters + " (" + NamedFew(g.keys) +
                                        ") have models of the built-in table of " + g.family->family +
                                        ", which the device rules find at a path's far end only when "
                                        "their letters are " + g.family->Letters());
    }
  } catch (...) {
    platform::ReportFailure("WarnOfUnjudgedLetters(cObjectList* OL)");
  }
}

void WarnOfModelsTakenInPart(cObjectList* OL, cDeviceDBs& dbs) {
  try {
    // Parts by what their model lacks: the line but for the parts, which
    // names the model and the database.
    cNamesByLabel groups;
    const std::pair<const ModelTable*, cDeviceDB*> fpgas[] = {{&ACycIII::ModelTable, &dbs.ACycIII},
                                                              {&XSprtnVI::ModelTable, &dbs.XSprtnVI}};
    for (cObject* o = OL->first->next; o; o = o->next) {
      if (o->GetType() != Part) continue;
      const std::string model = o->attributes->GetData(MODEL), key = o->attributes->GetData(KEY);
      // A part not fitted is judged by nothing: how its model is written
      // takes nothing from the board.
      if (!NamesADevice(model) || !IsFitted(o->attributes)) continue;
      const auto known = [&](const std::string& m) {
        return std::any_of(std::begin(kFamiliesWithLetters), std::end(kFamiliesWithLetters),
                           [&](const FamilyLetters& f) { return f.Knows(m); });
      };
      const std::string upper = UpperAscii(model);
      if (upper != model && !known(model) && known(upper)) {
        groups.Add("MODEL \"" + model + "\" is taken by a built-in family only when written in capitals (\"" +
                       upper + "\"): models are compared as written, so no pins are named and no rules judge ",
                   key);
        continue;
      }
      cDeviceDB* db = nullptr;
      for (const auto& [table, fpga_db] : fpgas) {
        std::string package;
        if (!ModelMatch(package, *table, model)) continue;
        db = fpga_db;
        break;
      }
      // A parallel flash's connected pins are named by its family, but its
      // open pins only by its own model, as an FPGA's are.
      std::string family;
      if (!db && MEM::CfgFlashFamily(family, model)) db = &dbs.CfgFlash;
      if (!db) continue;
      const std::string& containing = db->ContainingModel(model);
      // A model of the family that the database does not list (another
      // size or speed of the device) still has its connected pins named by
      // the family's rows, but no open pins: its open supply or input would
      // go unseen.
      if (containing.empty() && !family.empty() && db->ModelPins(model).empty() && !db->FirstPin(family).empty()) {
        groups.Add("MODEL \"" + model + "\": " + db->Name() +
                       " lists no pins of this model, but the connected pins take the data it lists for the family " +
                       family + ", while the unconnected pins are not added, and the rules of those pins do not judge ",
                   key);
        continue;
      }
      if (containing.empty()) continue;
      groups.Add("MODEL \"" + model + "\": " + db->Name() + " has no model of this name, but its model \"" +
                     containing + "\" contains it, so the connected pins take that model's data while the "
                     "unconnected pins are not added, and the rules of those pins do not judge ",
                 key);
    }
    for (const auto& [text, keys] : groups.Groups()) {
      const size_t n = keys.size();
      platform::MessageBox(Warning, "[dastrel] " + text + NamedFew(keys) + " (" + std::to_string(n) +
                                        (n == 1 ? " part)" : " parts)") +
                                        "; write the model as the README's list of devices gives it");
    }
  } catch (...) {
    platform::ReportFailure("WarnOfModelsTakenInPart(cObjectList* OL)");
  }
}

int DastrelWork(cModel& m) {
  // The databases lie beside the program; the current folder plays no part.
  cDeviceDBs dbs(platform::OwnProgramFolder());
  AssignPins(m.ObjectList, m.UA, dbs);
  // Pins named from a part of a database would be judged as if that were
  // all the device has: a database that is there but could not be read
  // through ends the step, and nothing is saved.
  int code = 0;
  for (const cDeviceDB* db : {&dbs.ACycIII, &dbs.XSprtnVI, &dbs.CfgFlash}) {
    // Only a part that needed it opens a database; its pins stay unnamed,
    // and the judging's word on them would otherwise point at the model.
    if (db->Missing())
      platform::MessageBox(Warning, "[dastrel] the device database " + platform::ShownPath(db->Path()) +
                                        " is missing, so the parts that need it get no pin names; build it with "
                                        "the programs (it is made from the SQL text in data/devicedb/) or put it "
                                        "beside them");
    if (!db->Failed()) continue;
    platform::MessageBox("Error", "[dastrel] *** error  " + platform::ShownPath(db->Path()) +
                                    ": the device database cannot be read: " + db->Failure());
    code = 1;
  }
  return code;
}

void AssignPins(cObjectList* OL, cUnitList* UA, cDeviceDBs& dbs) {
  Assign_TOREX(OL, UA);
  Assign_ACycIII(OL, UA, dbs.ACycIII);
  Assign_XSprtnVI(OL, UA, dbs.XSprtnVI);
  Assign_MEM(OL, UA);
  Assign_CfgFlash(OL, UA, dbs.CfgFlash);
  Assign_CL(OL, UA);
  Assign_CLCN(OL, UA);
  WarnOfConnectorsWithoutType(OL);
  WarnOfUnjudgedLetters(OL);
  WarnOfModelsTakenInPart(OL, dbs);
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
  // A parallel flash not fitted gets no pin names, as an SPI flash does not:
  // named, its pins would count as a second flash on every line it shares
  // with the fitted one.
  return Drive(OL, true, nullptr, [UA, &db](cObject* o) { Assign_CfgFlash_Part(o, UA, db); },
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
