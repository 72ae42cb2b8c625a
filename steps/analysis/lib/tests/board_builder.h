// Small boards built in memory for the analysis tests: parts, pins and nets
// connected the way the netlist converter connects them (net to pin, then
// part to pin for a pin's first net), linked and turned into objects as a
// load does.
#pragma once

#include <initializer_list>
#include <set>
#include <unordered_map>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "core/keys.h"
#include "core/project.h"
#include "core/step_frame.h"
#include "platform/platform.h"
#include "tests/support/testsupport.h"

namespace board {

using Entries = std::initializer_list<std::pair<std::string, std::string>>;

class Board {
 public:
  cModel m;

  cUnit* Part(const std::string& key, const std::string& rtype, Entries extra = {}) {
    cUnit* u = Add({{TYPE, Ref}, {KEY, key}, {DEVKEY, key}, {RTYPE, rtype}}, extra);
    return u;
  }
  // A pin keyed part.number; it carries its part's RTYPE, as the converters
  // write it.
  cUnit* Pin(cUnit* part, const std::string& number, Entries extra = {}) {
    const std::string key = part->GetData(KEY);
    return Add({{TYPE, ::Pin}, {KEY, key + "." + number}, {DEVKEY, key}, {PIN, number},
                {RTYPE, part->GetData(RTYPE)}},
               extra);
  }
  cUnit* Net(const std::string& key, std::initializer_list<cUnit*> pins, Entries extra = {}) {
    cUnit* n = Add({{TYPE, ::Net}, {KEY, key}, {DEVKEY, key}}, extra);
    for (cUnit* p : pins) {
      Connect(n, p);
      if (joined_.insert(p).second) Connect(PartOf(p), p);
    }
    return n;
  }
  // A pin on no net still hangs on its part.
  void Alone(cUnit* pin) {
    if (joined_.insert(pin).second) Connect(PartOf(pin), pin);
  }
  void Connect(cUnit* a, cUnit* b) { m.CA->Add(nullptr, nullptr, a->GetData(KEY), b->GetData(KEY)); }
  // A resistor of two pins between two new nets' worth of pins is common
  // enough to have a shorthand: returns the part, pins 1 and 2 made.
  cUnit* TwoPin(const std::string& key, const std::string& rtype, Entries extra = {}) {
    cUnit* p = Part(key, rtype, extra);
    p->SetData(PinCount, "2");
    Pin(p, "1");
    Pin(p, "2");
    return p;
  }
  cUnit* U(const std::string& key) {
    auto it = by_key_.find(key);
    return it == by_key_.end() ? m.UA->SearchUnit(KEY, key) : it->second;
  }

  // Links the connections and builds the objects, as every load does.
  void Finish() {
    cPrjCtrl::LinkCon2UA(m.UA, m.CA);
    m.ObjectList->AddRange(cPrjCtrl::Make_ObjectList(m.UA, m.CA));
  }
  cObject* Object(const std::string& key) {
    for (cObject* o = m.ObjectList->first->next; o; o = o->next)
      if (o->attributes->Is(KEY, key)) return o;
    return nullptr;
  }

 private:
  cUnit* Add(Entries base, Entries extra) {
    cUnit* u = new cUnit;
    for (const auto& e : base) u->SetData(e.first, e.second);
    for (const auto& e : extra) u->SetData(e.first, e.second);
    m.UA->Add(u);
    by_key_.emplace(u->GetData(KEY), u);
    return u;
  }
  cUnit* PartOf(cUnit* pin) { return U(pin->GetData(DEVKEY)); }
  std::set<cUnit*> joined_;
  std::unordered_map<std::string, cUnit*> by_key_;
};

// A 5 V input connector J1 (its pin 2 the ground), a regulator U1 making
// 3.3 V, an IC U2 fed from it with a reset pull-up R1 and a decoupling
// capacitor C1, and a series resistor R2 from U2's output to an open net.
inline void PowerBoard(Board& b) {
  cUnit* j1 = b.Part("J1", RT_CN, {{PinCount, "2"}});
  b.Pin(j1, "1", {{jIO, Out}, {jSIG, POW}, {jLOGIC, "H"}, {jVOLT, "5.0V"}});
  b.Pin(j1, "2", {{jIO, Out}, {jSIG, POW}, {jLOGIC, "L"}, {jVOLT, "0V"}});
  cUnit* u1 = b.Part("U1", RT_U, {{PinCount, "3"}});
  b.Pin(u1, "1", {{IO, In}, {SIG, POW}, {LOGIC, "H"}});
  b.Pin(u1, "2", {{IO, In}, {SIG, POW}, {LOGIC, "L"}});
  b.Pin(u1, "3", {{IO, Out}, {SIG, POW}, {LOGIC, "H"}, {jIO, Out}, {jSIG, POW}, {jLOGIC, "H"}, {jVOLT, "3.3V"}});
  cUnit* u2 = b.Part("U2", RT_IC, {{PinCount, "4"}});
  b.Pin(u2, "1", {{IO, In}, {SIG, POW}, {LOGIC, "H"}, {VOLT, "3.3V"}});
  b.Pin(u2, "2", {{IO, In}, {SIG, POW}, {LOGIC, "L"}});
  b.Pin(u2, "3", {{IO, In}, {SIG, "SIG"}, {LOGIC, "H"}});
  b.Pin(u2, "4", {{IO, Out}, {SIG, "SIG"}, {LOGIC, "H"}});
  b.TwoPin("R1", RT_R, {{VALUE, "10K"}});
  b.TwoPin("R2", RT_R, {{VALUE, "33"}});
  b.TwoPin("C1", RT_C, {{VALUE, "0.1uF"}});
  b.Net("VIN", {b.U("J1.1"), b.U("U1.1")});
  b.Net("GND", {b.U("J1.2"), b.U("U1.2"), b.U("U2.2"), b.U("C1.2")});
  b.Net("VCC3", {b.U("U1.3"), b.U("U2.1"), b.U("R1.1"), b.U("C1.1")});
  b.Net("RST", {b.U("R1.2"), b.U("U2.3")});
  b.Net("SO", {b.U("U2.4"), b.U("R2.1")});
  b.Net("SO2", {b.U("R2.2")}, {{R_TERMS, NonConnect}});
  b.Finish();
}


// Writes the board's seven list files into `folder`backup/ under the prefix,
// as a step before would have left them.
inline bool SaveBoard(Board& b, const std::string& folder, const std::string& prefix) {
  b.m.PrjParam->SetData(PrjDrive, "");
  b.m.PrjParam->SetData(PrjDir, folder);
  b.m.PrjParam->SetData(BUPath, BACKUP_DIR);
  platform::MakeDir(folder + "backup");
  return cPrjCtrl::Save_AllList(b.m.UA, b.m.CA, b.m.PrjParam, b.m.FileList, b.m.ObjectList, b.m.PathList,
                                b.m.RuleList, b.m.AllResultList, BackupFolder(b.m.PrjParam), prefix);
}

// A test that saves a board into a scratch project folder and runs the real
// step programs on it.
class SavedBoardRun : public testing::Test {
 protected:
  ts::TempDir dir;
  // The lines of a list file the steps left in backup/ under the prefix,
  // without the seal, which names the file.
  std::string File(const std::string& prefix, const char* list) {
    return ts::Unsealed(ts::ReadText(dir / "backup/" + prefix + list));
  }
  ts::RunResult Step(const std::string& program, const std::string& in, const std::string& out) {
    return ts::Run(program, {dir.path(), "backup/", in, out}, dir.path());
  }
  // The step's exit code; a step that passes prints nothing.
  int QuietStep(const std::string& program, const std::string& in, const std::string& out) {
    ts::RunResult r = Step(program, in, out);
    EXPECT_EQ(r.err, "");
    return r.code;
  }
};

// The paths of a path list, one per line, each as the KEYs of its units.
inline std::string PathKeys(cULList* paths) {
  std::string out;
  for (cUnitList* p = paths->first->next; p; p = p->next) {
    std::string line;
    for (cULPart* n = p->first->next; n; n = n->next) line += (line.empty() ? "" : " ") + n->unit->GetData(KEY);
    out += line + "\n";
  }
  return out;
}

// A saved path-list file in the form of PathKeys.
inline std::string PathFileKeys(const std::string& file_text) {
  std::string out, line;
  for (size_t at = 0; (at = file_text.find("PLKEY:", at)) != std::string::npos;) {
    at += 6;
    const size_t end = file_text.find(',', at);
    line += (line.empty() ? "" : " ") + file_text.substr(at, end - at);
    if (file_text.compare(end, 2, ",;") == 0) {
      out += line + "\n";
      line.clear();
    }
    at = end;
  }
  return out;
}

}  // namespace board
