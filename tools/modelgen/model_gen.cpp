// The synthetic model generator: deterministic, so runs compare.
#include "tools/modelgen/model_gen.h"

#include <algorithm>
#include <vector>

#include "core/keys.h"

namespace {

// Builds two kinds of made-up board in the lists of a cModel: one with random nets and paths, one
// with supply rails and trees of signal nets. Both add each part to UA before its pins and join
// units by key through CA. GenerateModel connects each pin as it is made; GenerateBoardModel
// records the joins in a NetPlan and connects them at the end. The random choices come from a seed
// fixed inside each function.
cUnit* NewUnit(std::initializer_list<std::pair<const char*, std::string>> entries) {
  cUnit* u = new cUnit;
  for (const auto& e : entries) u->SetData(e.first, e.second);
  return u;
}

// Part p takes entry p % 5, so the kinds come in turn: p = 7 is an IC with the REF "IC8".
const char* const kTypes[] = {"R", "C", "IC", "L", "CN"};

}  // namespace

void GenerateModel(cModel& m, int parts, const std::string& folder) {
  m.PrjParam->SetData(PrjDrive, "");
  m.PrjParam->SetData(PrjDir, folder);
  m.PrjParam->SetData(BUPath, "backup\\");
  m.FileList->Add(NewUnit({{FTYPE, NET}, {FILEPATH, "board.net"}, {SYMBOL, "B"}}));
  const int nets = parts * 2;
  std::vector<cUnit*> net_units(static_cast<size_t>(nets));
  for (int n = 0; n < nets; ++n) {
    std::string key = "B.N" + std::to_string(n);
    net_units[static_cast<size_t>(n)] = NewUnit({{TYPE, Net}, {KEY, key}, {DEVKEY, key}, {ALIAS, "N" + std::to_string(n)}});
    m.UA->Add(net_units[static_cast<size_t>(n)]);
  }
  unsigned seed = 12345;
  auto next = [&seed](int mod) {
    // The unsigned product may wrap. The low bits of such a sequence repeat soon, so the lowest
    // eight are dropped before the modulo. `mod` must be above zero.
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(mod));
  };
  std::vector<cUnit*> pins;
  for (int p = 0; p < parts; ++p) {
    const std::string rtype = kTypes[p % 5];
    const std::string ref = rtype + std::to_string(p + 1);
    const std::string key = "B." + ref;
    cUnit* part = NewUnit({{TYPE, Ref}, {KEY, key}, {DEVKEY, key}, {REF, ref}, {RTYPE, rtype},
                           {REFNUM, std::to_string(p + 1)}, {MODEL, "MODEL" + std::to_string(p % 50)},
                           {VALUE, "4.7K"}, {IMP, "1"}});
    m.UA->Add(part);
    pins.clear();
    for (int k = 1; k <= 10; ++k) {
      const std::string pkey = key + "." + std::to_string(k);
      cUnit* pin = NewUnit({{TYPE, Pin}, {KEY, pkey}, {DEVKEY, key}, {REF, ref}, {RTYPE, rtype},
                            {PIN, std::to_string(k)}, {MODEL, "MODEL" + std::to_string(p % 50)}});
      m.UA->Add(pin);
      pins.push_back(pin);
      // Pins 1 and 2 take nets 2p and 2p + 1 (part 3: nets 6 and 7), so no net is left without a
      // pin; pins 3 to 10 land on random nets.
      cUnit* n = net_units[static_cast<size_t>(k <= 2 ? 2 * p + k - 1 : next(nets))];
      m.CA->Add(nullptr, nullptr, n->GetData(KEY), pkey);
      m.CA->Add(nullptr, nullptr, key, pkey);
    }
    // The net that ends a path is drawn anew, so it need not be one the pin is connected to.
    for (int k = 0; k < 4; ++k) {
      cUnitList path;
      path.Add(part);
      path.Add(pins[static_cast<size_t>(k)]);
      path.Add(net_units[static_cast<size_t>(next(nets))]);
      m.PathList->Add(&path);
    }
  }
}

namespace {

// Collects pins per net, then connects them as the netlist converter does:
// net to pin, then part to pin for a pin's first net.
class NetPlan {
 public:
  explicit NetPlan(cModel& m) : m_(m) {}
  // Returns an index shared by nets_ and members_, so the two must grow together; it stays valid
  // as nets are added.
  size_t NewNet(const std::string& key, std::initializer_list<std::pair<const char*, std::string>> extra = {}) {
    cUnit* n = NewUnit({{TYPE, Net}, {KEY, key}, {DEVKEY, key}, {ALIAS, key}});
    for (const auto& e : extra) n->SetData(e.first, e.second);
    m_.UA->Add(n);
    nets_.push_back(n);
    members_.emplace_back();
    return nets_.size() - 1;
  }
  // Only records the pin: CA gets nothing until Connect. `net` must come from NewNet.
  void Join(size_t net, cUnit* part, cUnit* pin) { members_[net].push_back({part, pin}); }
  size_t count() const { return nets_.size(); }
  void Connect() {
    for (size_t n = 0; n < nets_.size(); ++n) {
      // A net's pin count is final only when every join is recorded, so Connect has to run last,
      // and once.
      if (members_[n].size() == 1) nets_[n]->SetData(R_TERMS, NonConnect);
      for (const auto& pp : members_[n]) {
        m_.CA->Add(nullptr, nullptr, nets_[n]->GetData(KEY), pp.second->GetData(KEY));
        m_.CA->Add(nullptr, nullptr, pp.first->GetData(KEY), pp.second->GetData(KEY));
      }
    }
  }

 private:
  cModel& m_;
  std::vector<cUnit*> nets_;
  std::vector<std::vector<std::pair<cUnit*, cUnit*>>> members_;
};

}  // namespace

void GenerateBoardModel(cModel& m, int parts, const std::string& folder) {
  m.PrjParam->SetData(PrjDrive, "");
  m.PrjParam->SetData(PrjDir, folder);
  m.PrjParam->SetData(BUPath, "backup\\");
  m.FileList->Add(NewUnit({{FTYPE, NET}, {FILEPATH, "board.net"}, {SYMBOL, "B"}}));
  unsigned seed = 4242;
  auto next = [&seed](int mod) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<unsigned>(mod));
  };
  NetPlan plan(m);
  int number = 0;
  // One counter serves all kinds of part, so numbers don't repeat: the connector is CN1, the first
  // regulator U2.
  auto add_part = [&](const std::string& rtype, int pins, const std::string& value, const std::string& model) {
    const std::string ref = rtype + std::to_string(++number);
    const std::string key = "B." + ref;
    cUnit* u = NewUnit({{TYPE, Ref}, {KEY, key}, {DEVKEY, key}, {REF, ref}, {RTYPE, rtype},
                        {REFNUM, std::to_string(number)}, {MODEL, model}, {VALUE, value}, {IMP, "1"},
                        {PinCount, std::to_string(pins)}});
    m.UA->Add(u);
    return u;
  };
  // REF, RTYPE and MODEL are read from the part so that its pins agree with it; `extra` is set
  // last and wins over them.
  auto add_pin = [&](cUnit* part, int k, std::initializer_list<std::pair<const char*, std::string>> extra) {
    const std::string key = part->GetData(KEY);
    cUnit* p = NewUnit({{TYPE, Pin}, {KEY, key + "." + std::to_string(k)}, {DEVKEY, key},
                        {REF, part->GetData(REF)}, {RTYPE, part->GetData(RTYPE)}, {PIN, std::to_string(k)},
                        {MODEL, part->GetData(MODEL)}});
    for (const auto& e : extra) p->SetData(e.first, e.second);
    m.UA->Add(p);
    return p;
  };

  const size_t vin = plan.NewNet("B.VIN");
  const size_t gnd = plan.NewNet("B.GND");
  cUnit* j1 = add_part("CN", 2, "", "PWR2");
  plan.Join(vin, j1, add_pin(j1, 1, {{jIO, Out}, {jSIG, POW}, {jLOGIC, "H"}, {jVOLT, "5.0V"}}));
  plan.Join(gnd, j1, add_pin(j1, 2, {{jIO, Out}, {jSIG, POW}, {jLOGIC, "L"}, {jVOLT, "0V"}}));
  std::vector<size_t> vcc;
  // 499 parts give one rail, 5,000 give 20. There must be at least one, as any_vcc would otherwise
  // call next(0), a division by zero.
  for (int r = 0; r < std::max(1, parts / 250); ++r) {
    vcc.push_back(plan.NewNet("B.VCC" + std::to_string(r)));
    cUnit* u = add_part("U", 3, "", "XC6220B331MR");
    plan.Join(vin, u, add_pin(u, 1, {{NAME, "VIN"}, {IO, In}, {SIG, POW}, {LOGIC, "H"}}));
    plan.Join(gnd, u, add_pin(u, 2, {{NAME, "VSS"}, {IO, In}, {SIG, POW}, {LOGIC, "L"}}));
    plan.Join(vcc.back(), u,
              add_pin(u, 3, {{NAME, "VOUT"}, {IO, Out}, {SIG, POW}, {LOGIC, "H"}, {VOLT, "3.3V"}, {jIO, Out},
                             {jSIG, POW}, {jLOGIC, "H"}, {jVOLT, "3.3V"}}));
  }
  auto any_vcc = [&]() { return vcc[static_cast<size_t>(next(static_cast<int>(vcc.size())))]; };
  // Signal nets are driven by IC outputs; a series resistor or ferrite
  // leads from one of them to a net of its own, so the passive parts make
  // small trees of nets as on a real board, not one web over the whole board.
  std::vector<size_t> signals;
  // A signal can be wanted before any IC exists: with one regulator the loop below starts at i =
  // 2, a resistor. The first net is then made here, which also keeps next from getting zero.
  auto any_signal = [&]() {
    if (signals.empty()) signals.push_back(plan.NewNet("B.S" + std::to_string(plan.count())));
    return signals[static_cast<size_t>(next(static_cast<int>(signals.size())))];
  };
  // count() includes the supply nets and grows with every net, so names don't repeat.
  auto new_signal = [&]() {
    signals.push_back(plan.NewNet("B.S" + std::to_string(plan.count())));
    return signals.back();
  };
  // The connector and the regulators count towards `parts`: at 5,000 they are 21, and i = 21 to
  // 4999 adds the other 4,979. Below two parts the loop adds nothing, but the connector and one
  // regulator remain.
  for (int i = static_cast<int>(vcc.size()) + 1; i < parts; ++i) {
    switch (i % 10) {
      case 0: case 1: case 2: {  // series resistor or pull-up
        const bool pull_up = next(4) == 0;
        cUnit* r = add_part("R", 2, pull_up ? "10K" : "33", "RES");
        plan.Join(any_signal(), r, add_pin(r, 1, {}));
        plan.Join(pull_up ? any_vcc() : new_signal(), r, add_pin(r, 2, {}));
        break;
      }
      case 3: case 4: case 5: {  // decoupling capacitor
        cUnit* c = add_part("C", 2, "0.1uF", "CAP");
        plan.Join(any_vcc(), c, add_pin(c, 1, {}));
        plan.Join(gnd, c, add_pin(c, 2, {}));
        break;
      }
      case 6: {  // ferrite in a signal line
        cUnit* l = add_part("L", 2, "", "FB");
        plan.Join(any_signal(), l, add_pin(l, 1, {}));
        plan.Join(new_signal(), l, add_pin(l, 2, {}));
        break;
      }
      default: {
        cUnit* ic = add_part("IC", 30, "", "IC" + std::to_string(i % 7));
        // Drawn once per IC, so both supply pins sit on the same rail.
        const size_t supply = any_vcc();
        for (int k = 1; k <= 30; ++k) {
          if (k <= 2) {
            plan.Join(supply, ic, add_pin(ic, k, {{IO, In}, {SIG, POW}, {LOGIC, "H"}, {VOLT, "3.3V"}}));
          } else if (k <= 4) {
            plan.Join(gnd, ic, add_pin(ic, k, {{IO, In}, {SIG, POW}, {LOGIC, "L"}}));
          } else if (k <= 17) {
            // Inputs are chosen before this IC's outputs make their nets, so it can't drive
            // itself.
            plan.Join(any_signal(), ic, add_pin(ic, k, {{IO, In}, {SIG, "SIG"}, {LOGIC, "H"}}));
          } else {
            plan.Join(new_signal(), ic, add_pin(ic, k, {{IO, Out}, {SIG, "SIG"}, {LOGIC, "H"}}));
          }
        }
      }
    }
  }
  plan.Connect();
}
