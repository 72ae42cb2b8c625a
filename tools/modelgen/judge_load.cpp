// The judging overlay of the synthetic board.
#include "tools/modelgen/judge_load.h"

#include <string>
#include <vector>

#include "core/keys.h"
#include "core/project.h"

namespace {

// One device to lay over a generated IC: the model, an optional mode with its key, and names for
// pins 0 to 9 by position.
struct Family {
  const char* model;
  const char* mode_key;
  const char* mode;
  const char* names[10];
};

// ICs take these entries in turn: with six of them, IC 7 gets entry 1. A null mode_key leaves the
// mode unset.
const Family kFamilies[] = {
    {"EP3C10E144C8N", ACycIII_ConfigMode, "AS",
     {"nCONFIG", "nSTATUS", "CONF_DONE", "nCE", "TDI", "VCCIO1", "IO", "IO", "DCLK", "TCK"}},
    {"XC6SLX9-2TQG144C", XSprtnVI_ConfigMode, "MasterSerial",
     {"PROGRAM_B_2", "DONE_2", "IO_L1P_CCLK_2", "TDI", "IO_L3P_D0_DIN_MISO_MISO1_2", "SUSPEND", "IO", "IO",
      "TMS", "IO_L65P_INIT_B_2"}},
    {"M25P16-VMN6TP", nullptr, nullptr, {"nCS", "SO", "nWP", "VSS", "SI", "SCLK", "nHOLD", "VCC", "NC", "NC"}},
    {"XC6220B331MR", nullptr, nullptr, {"CE", "VIN", "VOUT", "VSS", "NC", "NC", "NC", "NC", "NC", "NC"}},
    {"DS90CR285MTD", nullptr, nullptr,
     {"nPWR DWN", "TxIN", "TxIN", "R/F", "RS", "TxCLK IN", "GND", "VCC", "TxOUT0+", "TxOUT0-"}},
    {"HDR-EC26", nullptr, nullptr, {"100OHM1", "X0+", "X0-", "SerTC+", "SHIELD", "Y1+", "Y1-", "Z0+", "Z0-", "100OHM2"}},
};

// KEY and DEVKEY are the same here. With jSIG at POW, the net stays out of the NotHit nets that
// AddJudgeLoad gathers for signal paths.
cUnit* NewNet(cModel& m, const std::string& key, const char* logic, const char* volt) {
  cUnit* u = new cUnit;
  u->SetData(TYPE, Net);
  u->SetData(KEY, key);
  u->SetData(DEVKEY, key);
  u->SetData(jSIG, POW);
  u->SetData(jLOGIC, logic);
  u->SetData(jVOLT, volt);
  m.UA->Add(u);
  return u;
}

// The order of the units is the order of the path, from the starting device to its end.
void AddPath(cModel& m, std::initializer_list<cUnit*> units) {
  cUnitList l;
  for (cUnit* u : units) l.Add(u);
  m.PathList->Add(&l);
}

}  // namespace

void AddJudgeLoad(cModel& m) {
  cUnit* vcc = NewNet(m, "B.VCC33", LV_H, "3.3");
  NewNet(m, "B.GND", LV_L, GND);
  std::vector<cUnit*> ics, resistors, nets;
  std::vector<std::vector<cUnit*>> ic_pins, r_pins;
  // Pins belong to the last Ref seen, so they must follow it in UA; a Ref that is neither IC nor
  // resistor clears this and its pins are skipped. It is set again after each emplace_back, which
  // may move the inner vectors.
  std::vector<cUnit*>* current = nullptr;
  for (cULPart* p = m.UA->first->next; p; p = p->next) {
    cUnit* u = p->unit;
    if (u->Is(TYPE, Ref)) {
      current = nullptr;
      if (u->Is(RTYPE, RT_IC)) {
        ics.push_back(u);
        ic_pins.emplace_back();
        current = &ic_pins.back();
      } else if (u->Is(RTYPE, RT_R)) {
        resistors.push_back(u);
        r_pins.emplace_back();
        current = &r_pins.back();
      }
    } else if (u->Is(TYPE, Pin) && current) {
      current->push_back(u);
    } else if (u->Is(TYPE, Net) && u->Is(jSIG, NotHit)) {
      nets.push_back(u);
    }
  }
  // Given any IC, this needs a resistor and a NotHit net, as their counts are divisors, two pins
  // per resistor used, and ten pins on IC 0.
  for (size_t i = 0; i < ics.size(); ++i) {
    const Family& f = kFamilies[i % (sizeof kFamilies / sizeof kFamilies[0])];
    ics[i]->SetData(MODEL, f.model);
    if (f.mode_key) ics[i]->SetData(f.mode_key, f.mode);
    for (size_t k = 0; k < 10 && k < ic_pins[i].size(); ++k) {
      cUnit* pin = ic_pins[i][k];
      pin->SetData(NAME, f.names[k]);
      pin->SetData(IO, k == 1 ? Out : k == 2 ? In : IO);
      pin->SetData(BANK, "B" + std::to_string(k % 4 + 1));
      pin->SetData(jVOLT, "3.3");
      if (k == 5) pin->SetData(SIG, POW);
    }
    // The ICs of the generated board are devices of the first families, so
    // the final pass leaves them to their judges.
    ics[i]->SetData(stDBHIT, OK);
    cUnit* r = resistors[i % resistors.size()];
    const auto& rp = r_pins[i % resistors.size()];
    const auto& ip = ic_pins[i];
    cUnit* next = ics[(i + 1) % ics.size()];
    const auto& np = ic_pins[(i + 1) % ics.size()];
    cUnit* net = nets[i % nets.size()];
    AddPath(m, {ics[i], ip[0], net, rp[0], r, rp[1], vcc});
    // Output pin 1 drives input pin 2 of the next IC; the last IC wraps round to the first.
    AddPath(m, {ics[i], ip[1], nets[(i + 7) % nets.size()], np[2], next});
    // Pin 9 of IC 0 fans out to pin 3 of every IC, itself included.
    AddPath(m, {ics[0], ic_pins[0][9], nets[(i + 13) % nets.size()], ip[3], ics[i]});
  }
  // Built last, so it is made from UA with the added nets and the new device data.
  m.ObjectList = cPrjCtrl::Make_ObjectList(m.UA, m.CA);
}
