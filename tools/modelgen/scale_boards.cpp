// The scale boards of the user-database step and the pin assignment.
#include "tools/modelgen/scale_boards.h"

#include <vector>

#include "core/keys.h"
#include "tools/modelgen/model_gen.h"

namespace {

// Supplies the boards and the database text for two scale runs. The user-database board is built
// here unit by unit, with model names that fit the SQL's DEV numbering, so the two must change
// together. The pin assignment board is GenerateModel's result with some MODEL values replaced
// afterwards.
cUnit* NewUnit(std::initializer_list<std::pair<const char*, std::string>> entries) {
  cUnit* u = new cUnit;
  for (const auto& e : entries) u->SetData(e.first, e.second);
  return u;
}

}  // namespace

// The later inserts read the earlier tables, so their order matters. Joining 300 models with 40
// numbers gives 12,000 rows in lib_pin_assign and as many in lib_ic_pin.
std::string UserDbScaleSql() {
  return R"(
    CREATE TABLE lib_u2c (UMODEL, CMODEL);
    CREATE TABLE lib_ic (IMODEL, MAKER, PINS, PACKAGE, ICSETUMEI);
    CREATE TABLE lib_pin_assign (PAMODEL, PAPIN, PANAME);
    CREATE TABLE lib_ic_pin (PMODEL, NAME, IO, SIG, LOGIC, PINSETUMEI);
    WITH RECURSIVE d(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM d WHERE i < 299)
      INSERT INTO lib_u2c SELECT 'DEV' || i || '-TR', 'C' || i FROM d;
    INSERT INTO lib_ic SELECT CMODEL, 'Maker', 40, 'QFN-40', '部品 ' || CMODEL FROM lib_u2c;
    WITH RECURSIVE n(j) AS (SELECT 1 UNION ALL SELECT j + 1 FROM n WHERE j < 40)
      INSERT INTO lib_pin_assign SELECT CMODEL, '' || j, 'P' || j FROM lib_u2c, n;
    INSERT INTO lib_ic_pin SELECT PAMODEL, PANAME, 'In', 'SIG', 'H', 'pin ' || PANAME FROM lib_pin_assign;
  )";
}

void FillUserDbBoard(cModel& m, int parts, const std::string& folder) {
  m.PrjParam->SetData(PrjDrive, "");
  m.PrjParam->SetData(PrjDir, folder);
  m.PrjParam->SetData(BUPath, "backup\\");
  m.FileList->Add(NewUnit({{FTYPE, DB}, {FILEPATH, "big.db"}}));
  std::vector<cUnit*> nets;
  for (int n = 0; n < 2 * parts; ++n) {
    const std::string key = "N" + std::to_string(n);
    nets.push_back(NewUnit({{TYPE, Net}, {KEY, key}, {DEVKEY, key}}));
    m.UA->Add(nets.back());
  }
  for (int i = 0; i < parts; ++i) {
    const std::string key = "U" + std::to_string(i);
    // "DEV2-" begins "DEV2-TR" but, thanks to the dash, not "DEV29-TR". Numbers 300 to 399 have no
    // entry.
    const std::string model = "DEV" + std::to_string(i % 400) + "-";
    cUnit* part = NewUnit({{TYPE, Ref}, {KEY, key}, {DEVKEY, key}, {MODEL, model}});
    m.UA->Add(part);
    for (int j = 1; j <= 10; ++j) {
      const std::string pin_key = key + "." + std::to_string(j);
      cUnit* pin = NewUnit({{TYPE, Pin}, {KEY, pin_key}, {DEVKEY, key}, {PIN, std::to_string(j)}, {MODEL, model}});
      m.UA->Add(pin);
      // The pin numbers run on from part to part and wrap round the nets, so each net gets five
      // pins: with 5,000 parts, i = 1000, j = 1 gives net 1 again.
      cUnit* net = nets[static_cast<size_t>(i * 10 + j) % nets.size()];
      m.CA->Add(net, pin, net->GetData(KEY), pin_key);
      m.CA->Add(part, pin, key, pin_key);
    }
  }
}

void GeneratePinAssignmentBoard(cModel& m, int parts, const std::string& folder) {
  GenerateModel(m, parts, folder);
  const char* const models[] = {"EP3C10E144C8N", "XC6SLX9-2TQG144C", "M25P16-VMN6TP", "XC6220B331MR",
                                "DS90CR285MTD",  "HDR-EC26LFDT-SL",  "PC28F256P30BFE"};
  // The walk relies on GenerateModel's order, nets first and then each part followed by its pins:
  // a pin belongs to the last part counted. Part 13 gets models[3]; parts 7 to 9 of each ten keep
  // their model.
  int part = -1;
  for (cULPart* p = m.UA->first->next; p; p = p->next) {
    if (p->unit->Is(TYPE, Ref)) ++part;
    if (part >= 0 && part % 10 < 7 && !p->unit->Is(TYPE, Net)) p->unit->SetData(MODEL, models[part % 10]);
  }
}
