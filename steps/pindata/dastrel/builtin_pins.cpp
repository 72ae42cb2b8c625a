// The built-in pin lists at work: each worker finds the part's package key
// from its MODEL, names the pins from the package's list (by number or by
// ball), adds the package pins that the netlist lacks, and copies the
// catalogue values of the family's pin-definition table by pin name.
#include "steps/pindata/dastrel/builtin_pins.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "core/keys.h"
#include "core/part_pin.h"
#include "core/text.h"
#include "core/unit_list.h"
#include "devices/cable_connector_tables.h"
#include "devices/lvds_serializer_tables.h"
#include "devices/regulator_tables.h"
#include "devices/spi_flash_tables.h"
#include "platform/platform.h"
#include "steps/pindata/dastrel/device_db.h"

namespace {

// The connector configurations of the part attribute CLTYPE, and the package
// text every connector gets.
constexpr char TX_BASE[] = "TX_BASE";
constexpr char TX_MEDIUM[] = "TX_MEDIUM";
constexpr char TX_FULL[] = "TX_FULL";
constexpr char CL_connector[] = "CL_connector";

// The THC63LVD transmitter's list holds "VCC" at pins 1 and 17; these two
// pins are its mode inputs, and are named so whether the netlist connects
// them or not: an open mode input is no open supply.
constexpr char kModePin1[] = "1";
constexpr char kModePin17[] = "17";

void MarkPart(cObject* part, const std::string& package) {
  part->attributes->SetData(stDBHIT, OK);
  part->attributes->SetData(PACKAGE, package);
}

void AddMissing(cObject* part, cUnitList* UA, const std::string& pin, const char* name) {
  cUnit* u = _MakeLibPinUnit(part->attributes, pin);
  u->SetData(NAME, name);
  u->SetData(R_TERMS, NonConnect);
  UA->Add(u);
}

// Names by number or by ball, as the package is.
void NamePins(cObject* part, const PackageRow& pkg) {
  if (pkg.balls.empty())
    _PinOrder2Name(part, pkg.pins, pkg.package);
  else
    _BallOrder2Name(part, pkg.balls, pkg.pins, pkg.package);
}

void AddMissingPins(cObject* part, cUnitList* UA, const PackageRow& pkg) {
  if (pkg.balls.empty())
    _PinOrderAddMissing(part, UA, pkg.pins);
  else
    _BallOrderAddMissing(part, UA, pkg.balls, pkg.pins);
}

// Whether the package's list has the pin as the netlist writes it: by its
// number as the naming reads it, or a ball in any letters (one written
// otherwise is named where the missing balls are added).
bool ListHas(const PackageRow& pkg, const std::string& pin) {
  if (pkg.balls.empty()) {
    const int n = String2Int(pin);
    return n >= 1 && static_cast<size_t>(n) <= pkg.pins.size();
  }
  const std::string read = PinAsRead(pin);
  return std::any_of(pkg.balls.begin(), pkg.balls.end(), [&](const char* ball) { return PinAsRead(ball) == read; });
}

// Names the part when its netlist writes the package's pins otherwise than
// the list: pads "P1" where the list numbers 1, or a ball "a1" for A1. The
// list's pins it lacks are added with their data, so a wired pin would
// stand open beside itself, an open supply or input of a part that has it
// wired, without a word.
void WarnOfPinsWrittenOtherwise(cObject* part, const PackageRow& pkg) {
  // A connector not fitted is named from its list all the same, but is on
  // no board: how its pins are written decides nothing.
  if (!IsFitted(part->attributes)) return;
  const cUnit* first = nullptr;
  int count = 0;
  for (cULPart* p = part->units->first->next; p; p = p->next) {
    if (!p->unit->Is(TYPE, Pin)) continue;
    if (ListHas(pkg, p->unit->GetData(PIN))) return;
    if (!first) first = p->unit;
    ++count;
  }
  if (!first) return;
  const std::string listed = pkg.balls.empty() ? "1" : pkg.balls[0];
  platform::MessageBox(Warning, "[dastrel] " + part->attributes->GetData(KEY) + " (MODEL " +
                                    part->attributes->GetData(MODEL) + "): none of the part's " +
                                    std::to_string(count) + " netlist pins is a pin of the built-in list of its "
                                    "package " + pkg.package + " (the netlist writes \"" + first->GetData(PIN) +
                                    "\", the list \"" + listed + "\"), so every pin of the list is judged "
                                    "unconnected; write the pin numbers as the list does");
}

// The package row of the part's model in a family, or null when the model is
// not one of the family's.
const PackageRow* PackageOf(cObject* part, const ModelTable& models, const PackageTable& packages) {
  std::string key;
  if (!ModelMatch(key, models, part->attributes->GetData(MODEL))) return nullptr;
  return FindPackage(key, packages);
}

// The catalogue values of the pin's NAME from every row of it, in table
// order, so the last such row wins.
void PinDef2Pin(cUnit* u, const PinDefTable& table) {
  const std::string name = u->GetData(NAME);
  for (const PinDefRow& row : table) {
    if (name != row.name) continue;
    u->SetData(IO, row.io);
    u->SetData(SIG, row.sig);
    u->SetData(LOGIC, row.logic);
    u->SetData(VOLT, row.volt);
    u->SetData(SETUMEI, row.setumei);
  }
}

void NameFirstPin(cUnitList* units, const char* pin, const char* name) {
  cUnit* u = units->SearchUnit(PIN, pin);
  if (!IsPlaceholder(u)) u->SetData(NAME, name);
}

bool HasModePins(const PackageRow& pkg) { return std::string(pkg.key) == CL::PKG_THC63LVD_TSSOP56_TX; }

void NameModePin(cUnit* u) {
  if (u->Is(PIN, kModePin1))
    u->SetData(NAME, CL::PIN_R_F);
  else if (u->Is(PIN, kModePin17))
    u->SetData(NAME, CL::PIN_RS);
}

void AssignPackage(cObject* part, cUnitList* UA, const PackageRow& pkg) {
  NamePins(part, pkg);
  const bool mode_pins = HasModePins(pkg);
  if (mode_pins) {
    NameFirstPin(part->units, kModePin1, CL::PIN_R_F);
    NameFirstPin(part->units, kModePin17, CL::PIN_RS);
  }
  WarnOfPinsWrittenOtherwise(part, pkg);
  cULPart* before = UA->last;
  AddMissingPins(part, UA, pkg);
  _PinDef2Pins(part->units, pkg.pindefs);
  // A pin the netlist leaves open is still a pin of the device: an open
  // supply leaves the part unpowered and an open input floats, so it carries
  // the data a connected pin of its name gets. The new pins are the units
  // appended after `before`; they join the part only at the next load.
  for (cULPart* p = before->next; p; p = p->next) {
    if (mode_pins) NameModePin(p->unit);
    p->unit->SetData(stDBHIT, OK);
    PinDef2Pin(p->unit, pkg.pindefs);
  }
}

}  // namespace

void _PinOrder2Name(cObject* part, const PinOrder& names, const std::string& package) {
  try {
    MarkPart(part, package);
    const int count = static_cast<int>(names.size());
    for (cULPart* p = part->units->first->next; p; p = p->next) {
      if (!p->unit->Is(TYPE, Pin)) continue;
      int n = String2Int(p->unit->GetData(PIN));
      if (n < 1 || n > count) continue;
      p->unit->SetData(NAME, names[static_cast<size_t>(n - 1)]);
      p->unit->SetData(stDBHIT, OK);
    }
  } catch (...) {
    platform::ReportFailure("_PinOrder2Name(cObject* o, vector<string> PinOrder, string pkg)");
  }
}

void _BallOrder2Name(cObject* part, const BallOrder& balls, const PinOrder& names,
                     const std::string& package) {
  try {
    MarkPart(part, package);
    // Positions pair only up to the shorter list; the first equal ball wins.
    const size_t count = std::min(balls.size(), names.size());
    std::unordered_map<std::string, size_t> place;
    for (size_t i = 0; i < count; ++i) place.emplace(balls[i], i);
    for (cULPart* p = part->units->first->next; p; p = p->next) {
      if (!p->unit->Is(TYPE, Pin)) continue;
      auto found = place.find(p->unit->GetData(PIN));
      if (found == place.end()) continue;
      p->unit->SetData(NAME, names[found->second]);
      p->unit->SetData(stDBHIT, OK);
    }
  } catch (...) {
    platform::ReportFailure(
        "_BallOrder2Name(cObject* o, vector<string> BallOrder, vector<string> PinOrder, string pkg)");
  }
}

void _PinOrderAddMissing(cObject* part, cUnitList* UA, const PinOrder& names) {
  try {
    // A pin is there when the naming read its number, however the netlist
    // writes it: "08" is named as pin 8, and a second pin "8" added beside
    // it would carry the same data open, an open supply on a wired part.
    std::vector<bool> named(names.size() + 1, false);
    for (cULPart* p = part->units->first->next; p; p = p->next) {
      if (!p->unit->Is(TYPE, Pin)) continue;
      const int n = String2Int(p->unit->GetData(PIN));
      if (n >= 1 && static_cast<size_t>(n) <= names.size()) named[static_cast<size_t>(n)] = true;
    }
    for (size_t k = 1; k <= names.size(); ++k)
      if (!named[k]) AddMissing(part, UA, Int2String(static_cast<int>(k)), names[k - 1]);
  } catch (...) {
    platform::ReportFailure("_PinOrderAddMissing(cObject* o, cUnitList* UA, vector<string> PinOrder)");
  }
}

void _BallOrderAddMissing(cObject* part, cUnitList* UA, const BallOrder& balls,
                          const PinOrder& names) {
  try {
    cUnitIndex existing(part->units, PIN);
    // A ball the netlist writes another way ("a1" for A1) is wired: added,
    // it would stand open beside the wired pin, with the data the wired one
    // lacks. It is named instead, since the naming compares balls as written.
    std::unordered_map<std::string, std::string> read;  // PinAsRead -> the netlist's pin
    for (cULPart* p = part->units->first->next; p; p = p->next)
      if (p->unit->Is(TYPE, Pin)) read.emplace(PinAsRead(p->unit->GetData(PIN)), p->unit->GetData(PIN));
    std::vector<std::string> respelled;
    const size_t count = std::min(balls.size(), names.size());
    for (size_t i = 0; i < count; ++i) {
      if (existing.Find(balls[i])) continue;
      auto wired = read.find(PinAsRead(balls[i]));
      if (wired == read.end())
        AddMissing(part, UA, balls[i], names[i]);
      else
        respelled.push_back("\"" + std::string(balls[i]) + "\" as \"" + wired->second + "\"");
    }
    if (!respelled.empty())
      platform::MessageBox(Warning, "[dastrel] " + part->attributes->GetData(KEY) + " (MODEL " +
                                        part->attributes->GetData(MODEL) + "): the netlist writes balls of its "
                                        "package otherwise than the built-in list (" + NamedFew(respelled) +
                                        "), so those pins get no name or data and are not added as unconnected; "
                                        "write the pin numbers as the list does");
  } catch (...) {
    platform::ReportFailure(
        "_BallOrderAddMissing(cObject* o, cUnitList* UA, vector<string> BallOrder, vector<string> PinOrder)");
  }
}

void _PinDef2Pins(cUnitList* units, const PinDefTable& table) {
  try {
    for (cULPart* p = units->first->next; p; p = p->next)
      if (p->unit->Is(TYPE, Pin)) PinDef2Pin(p->unit, table);
  } catch (...) {
    platform::ReportFailure("_PinDef2Pins(cUnitList* ul, vector<vector<string>> PinDef)");
  }
}

void Assign_TOREX_Part(cObject* part, cUnitList* UA) {
  try {
    if (const PackageRow* pkg = PackageOf(part, TOREX::ModelTable, TOREX::Packages))
      AssignPackage(part, UA, *pkg);
  } catch (...) {
    platform::ReportFailure("Assign_TOREX_Part(cObject* o, cUnitList* UA)");
  }
}

void Assign_MEM_Part(cObject* part, cUnitList* UA) {
  try {
    if (const PackageRow* pkg = PackageOf(part, MEM::ModelTable, MEM::Packages))
      AssignPackage(part, UA, *pkg);
  } catch (...) {
    platform::ReportFailure("Assign_MEM_Part(cObject* o, cUnitList* UA)");
  }
}

void Assign_CL_Part(cObject* part, cUnitList* UA) {
  try {
    if (const PackageRow* pkg = PackageOf(part, CL::ModelTable, CL::Packages)) AssignPackage(part, UA, *pkg);
  } catch (...) {
    platform::ReportFailure("Assign_CL_Part(cObject* o, cUnitList* UA)");
  }
}

void WarnOfConnectorsWithoutType(cObjectList* OL) {
  try {
    cNamesByLabel parts;  // by CLTYPE
    for (cObject* o = OL->first->next; o; o = o->next) {
      if (o->GetType() != Part || !IsFitted(o->attributes)) continue;
      std::string key;
      if (!ModelMatch(key, CLCN::ModelTable, o->attributes->GetData(MODEL))) continue;
      const std::string type = o->attributes->GetData(CLTYPE);
      if (type == TX_BASE || type == TX_MEDIUM || type == TX_FULL) continue;
      parts.Add(type, o->attributes->GetData(KEY));
    }
    for (const auto& [type, keys] : parts.Groups()) {
      const std::string written =
          type == NotHit ? "no CLTYPE" : "the CLTYPE \"" + (type == NON ? std::string() : type) + "\"";
      platform::MessageBox(Warning, "[dastrel] cable connectors with " + written + " (" + NamedFew(keys) +
                                        "): their pins get the generic names LVDS+ and LVDS-, so no connector "
                                        "rule judges them; set CLTYPE to " + TX_BASE + ", " + TX_MEDIUM + " or " +
                                        TX_FULL + " with a [>] line of a library file");
    }
  } catch (...) {
    platform::ReportFailure("WarnOfConnectorsWithoutType(cObjectList* OL)");
  }
}

void Assign_CLCN_Part(cObject* part, cUnitList* UA) {
  try {
    std::string key;
    if (!ModelMatch(key, CLCN::ModelTable, part->attributes->GetData(MODEL))) return;
    const std::string type = part->attributes->GetData(CLTYPE);
    const PinOrder& names = type == TX_BASE     ? CLCN::PinOrder_TX_BASE
                            : type == TX_MEDIUM ? CLCN::PinOrder_TX_MEDIUM
                            : type == TX_FULL   ? CLCN::PinOrder_TX_FULL
                                                : CLCN::PinOrder_generic;
    AssignPackage(part, UA, PackageRow{key.c_str(), CL_connector, names, {}, CLCN::PinDefTable});
  } catch (...) {
    platform::ReportFailure("Assign_CLCN_Part(cObject* o, cUnitList* UA)");
  }
}
